// The Planet View seen from a point in the planet's equatorial plane: the
// axis stands vertical, every latitude is a horizontal chord, and the star
// lies far off to the right (or, at sunset, to the left), raised by the
// declination.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <QRect>

#include "diagrams/DiagramColors.h"
#include "diagrams/KeptLayer.h"
#include "diagrams/YearChartKit.h"  // ReadoutGrey
#include "diagrams/PlanetViewDiagram.h"
#include "diagrams/PlanetViewSupport.h"
#include "model/NumberFormat.h"

namespace orrelux {

using namespace planet_view;

namespace {

constexpr std::size_t kTab = static_cast<std::size_t>(PlanetViewTab);

// A crossing this close to the rim, as a share of the radius, is on it: a
// latitude at the edge of polar day or night still has its sunrise there.
constexpr double kRimTolerance = 1e-9;

// Everything the view works with.
struct EquatorScene {
    Graphics& g;
    const OrreluxModel& m;
    const PlanetViewInputs& in;
    const LatitudeValueTable& table;
    double W, H;    // surface size
    double R;       // disc radius
    double cx, cy;  // truncated centre of the line work
    std::int64_t icx, icy;
    double dtr;
    double D;  // declination, radians
    double L;  // selected latitude, radians
};

// The disc's lit and dark halves, or its shading by the table's grey levels.
void DrawDisc(EquatorScene& s, ArcShape& arc) {
    Graphics& g = s.g;
    const double pi = s.m.Pi;
    const double x = s.W / 2;
    const double y = s.H / 2;
    switch (s.in.PlanetViewVariable) {
        case IlluminationAtLocalNoon:
        case IlluminationAtSunrise:
            // Lit half toward (cos D, -sin D): right, and up for a northern star.
            DayNightHalves(g, arc, x, y, s.R, -pi / 2 - s.D, LitSideColor, NightSideColor, pi);
            break;
        case IlluminationAtSunset:
            // Lit half toward (-cos D, -sin D): the star has gone round to the left.
            DayNightHalves(g, arc, x, y, s.R, -pi / 2 + s.D, NightSideColor, LitSideColor, pi);
            break;
        case HoursDaylight:
        case LocalNoonSunAngle:
        case PeakSolarEnergy:
        case TotalDailySolarEnergy: {
            // One chord per half degree of latitude from the south pole up,
            // each in its step's grey.
            const double p = g.PenWidth();
            std::vector<ColouredLine> chords(LatitudeStepCount);
            for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
                const int k =
                    static_cast<int>(std::clamp<std::int64_t>(s.table.GreyLevelTable[i], 0, 255));
                const double lambda = static_cast<double>(i) / 2 - 90;
                const double h = s.R * std::cos(lambda * s.dtr);
                const double chordY = s.cy - s.R * std::sin(lambda * s.dtr);
                chords[i] = {QColor(k, k, k), (s.cx - h) + p / 4, (s.cx + h) - p / 2,
                             chordY - p / 3};
            }
            g.DrawColouredLines(chords);
            break;
        }
        default: break;
    }
}

// Meridians every 30 degrees on the visible half, each a half ellipse from
// the north pole down to the south pole.
void DrawLongitudes(EquatorScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(LongitudeColor);
    g.SetPenWidth(1);
    for (double phi = -60; phi <= 60; phi += 30) {
        const double a = s.R * std::sin(phi * s.dtr);
        std::int64_t px = 0;
        std::int64_t py = Int(-s.R);
        for (int j = 2; j <= 180; j += 2) {
            const std::int64_t x = Int(std::sin(j * s.dtr) * a);
            const std::int64_t y = Int(-s.R * std::cos(j * s.dtr));
            g.DrawLine(static_cast<double>(s.icx + px), static_cast<double>(s.icy + py),
                       static_cast<double>(s.icx + x), static_cast<double>(s.icy + y));
            px = x;
            py = y;
        }
    }
}

void DrawAxisAndOutline(EquatorScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(AxisColor);
    g.SetPenWidth(2);
    g.DrawLine(s.cx, s.cy + s.R, s.cx, (s.cy + s.R) + 60);
    g.DrawLine(s.cx, s.cy - s.R, s.cx, (s.cy - s.R) - 60);
    g.SetForeColor(Black);
    g.DrawOval(s.W / 2 - s.R, s.H / 2 - s.R, 2 * s.R + 1, 2 * s.R + 1);
}

// Sunrise or sunset: the observer stands where the selected latitude's chord
// crosses the terminator, the diameter at right angles to the star.
void DrawTerminatorLocation(EquatorScene& s, bool sunset) {
    Graphics& g = s.g;
    // Offsets from the centre. The crossing's x follows from the chord's
    // height and the declination directly: x = y tan D, mirrored at sunset.
    // Where cos D is zero (never with the program's pi) x is infinite or
    // undefined and the crossing is off the disc.
    const double y = std::sin(s.L) * (-s.R);
    const double shift = (y * std::sin(s.D)) / std::cos(s.D);
    const double x = sunset ? -shift : shift;

    g.SetForeColor(StarBeamColor);
    g.SetPenWidth(6);
    if (s.R * (1 + kRimTolerance) >= std::sqrt(x * x + y * y)) {
        const double px = s.cx + x;
        const double py = s.cy + y;
        const double bx = StarBeamLength * std::cos(s.D);
        const double by = StarBeamLength * std::sin(s.D);
        g.DrawLine(px, py, sunset ? px - bx : px + bx, py - by);
        g.SetForeColor(Magenta);
        g.FillOval(px - 4, py - 4, 9, 9);
    } else {
        g.SetTextSize(16);
        g.SetForeColor(Black);
        g.DrawString(Text(sunset ? "No Sunset" : "No Sunrise"), static_cast<double>(s.icx - 30),
                     (s.cy + y) - 4);
    }
}

// Local noon and the shaded modes: the observer at the right end of the
// selected latitude's chord, with its horizon, zenith, the star's beam and
// the value of the shaded quantity.
void DrawNoonLocation(EquatorScene& s) {
    Graphics& g = s.g;
    const double px = std::cos(s.L) * s.R + s.cx;
    const double py = s.cy - std::sin(s.L) * s.R;

    const double latitude = s.m.Latitude[kTab];
    const double hx = 60 * std::cos((latitude + 90) * s.dtr);
    const double hy = 60 * std::sin((latitude + 90) * s.dtr);
    g.SetForeColor(HorizonColor);
    g.SetPenWidth(3);
    g.DrawLine((px + hx) + 1, (py - hy) + 1, (px - hx) + 1, (py + hy) + 1);

    const double zx = 60 * std::cos(s.L) + px;
    const double zy = py - 60 * std::sin(s.L);
    g.SetForeColor(Magenta);
    g.DrawLine(px, py, zx, zy);

    g.SetForeColor(StarBeamColor);
    g.SetPenWidth(6);
    g.DrawLine(px, py, px + StarBeamLength * std::cos(s.D), py - StarBeamLength * std::sin(s.D));

    const std::int64_t mode = s.in.PlanetViewVariable;
    const QString value = Text(ValueText(s.table, mode, s.in.latitudeStep));
    g.SetTextSize(16);
    if (mode > IlluminationAtSunset) {
        g.SetForeColor(ReadoutGrey);
        g.DrawString(value, 10, 170);
    }
    g.SetForeColor(SelectedLatitudeColor);
    g.DrawString(value, zx + 8, zy);
}

void DrawLegend(EquatorScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(ReadoutGrey);
    g.SetTextSize(16);
    g.DrawString(Text("Orange Line is Selected Latitude"), 20, s.H - 70);
    g.DrawString(Text("Green Line is Local Horizon"), 20, s.H - 50);
    g.DrawString(Text("Magenta Line is Local Zenith"), 20, s.H - 30);
    g.DrawString(Text("Yellow Line is Beam of Sun Light Hitting Location"), 20, s.H - 10);
}

// The equator, the tropics and the polar circles with their labels.
void DrawReferenceLatitudes(EquatorScene& s) {
    Graphics& g = s.g;
    const double O = s.m.Obliquity[kTab];
    const double labelY = static_cast<double>(s.icy + 4);
    g.SetPenWidth(1);
    g.SetTextSize(16);

    g.SetForeColor(TropicColor);
    g.DrawLine(s.cx - s.R, s.cy, s.cx + s.R, s.cy);
    g.DrawString(Text("0\u00BA"), (s.cx - s.R) - 20, labelY);
    {
        const double h = std::cos(O * s.dtr) * s.R;
        const double v = std::sin(O * s.dtr) * s.R;
        g.DrawLine(s.cx - h, s.cy + v, s.cx + h, s.cy + v);
        g.DrawLine(s.cx - h, s.cy - v, s.cx + h, s.cy - v);
        const std::string number = FormatNumber(O, "##.#");
        g.DrawString(Text(number + "\u00BAN"), (s.cx - h) - 50, (s.cy - v) + 4);
        g.DrawString(Text(number + "\u00BAS"), (s.cx - h) - 50, (s.cy + v) + 4);
    }

    g.SetForeColor(LongitudeColor);
    {
        const double h = std::cos((90 - O) * s.dtr) * s.R;
        const double v = std::sin((90 - O) * s.dtr) * s.R;
        g.DrawLine(s.cx - h, s.cy + v, s.cx + h, s.cy + v);
        g.DrawLine(s.cx - h, s.cy - v, s.cx + h, s.cy - v);
        const std::string number = FormatNumber(90 - O, "##.#");
        g.DrawString(Text(number + "\u00BAN"), (s.cx - h) - 60, (s.cy - v) + 4);
        g.DrawString(Text(number + "\u00BAS"), (s.cx - h) - 60, (s.cy + v) + 4);
    }
}

void DrawLatitudeChord(EquatorScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(SelectedLatitudeColor);
    g.SetPenWidth(2);
    const double h = std::cos(s.L) * s.R;
    const double y = s.cy - std::sin(s.L) * s.R;
    g.DrawLine(s.cx - h, y, h + s.cx, y);
}

// The same scene drawn on another surface.
EquatorScene OnSurface(const EquatorScene& s, Graphics& g) {
    return EquatorScene{g,    s.m,  s.in,  s.table, s.W,   s.H, s.R,
                        s.cx, s.cy, s.icx, s.icy,   s.dtr, s.D, s.L};
}

// The disc with room for the pens around it, further room on the left for
// labels and above and below for the axis; empty (drawn directly) for a
// disc with no place on the surface.
QRect AroundDisc(const EquatorScene& s, double labels, double axis) {
    const double x = std::min(s.cx, s.W / 2);
    const double y = std::min(s.cy, s.H / 2);
    const double left = std::floor(x - s.R) - 4 - labels;
    const double top = std::floor(y - s.R) - 4 - axis;
    const double right = std::ceil(x + s.R) + 6;
    const double bottom = std::ceil(y + s.R) + 6 + axis;
    if (!(left > -1e6 && top > -1e6 && right < 1e6 && bottom < 1e6)) return {};
    return QRect(QPoint(PixelInt(left), PixelInt(top)), QPoint(PixelInt(right), PixelInt(bottom)));
}

}  // namespace

void DrawEquatorView(Graphics& g, const OrreluxModel& m, const PlanetViewInputs& in,
                     const PlanetViewLayout& layout, const LatitudeValueTable& table,
                     ArcShape& HalfDiscArc) {
    EquatorScene s{g,
                   m,
                   in,
                   table,
                   static_cast<double>(layout.W),
                   static_cast<double>(layout.H),
                   layout.DiscRadius,
                   static_cast<double>(layout.DiscCenterX),
                   static_cast<double>(layout.DiscCenterY),
                   layout.DiscCenterX,
                   layout.DiscCenterY,
                   m.DtR,
                   m.Declination * m.DtR,
                   m.Latitude[kTab] * m.DtR};

    DrawDisc(s, HalfDiscArc);
    {
        // The meridians, the axis and the outline stay the same while the
        // sol moves: they are kept as a layer.
        const double inputs[] = {s.R, s.cx, s.cy, s.W, s.H, s.dtr, in.longitudes ? 1.0 : 0.0};
        // The layer sets its own colours; starting it in one colour, not in
        // the shading's last grey, lets it be kept whatever the shading.
        g.SetForeColor(Black);
        DrawKeptLayer(g, QStringLiteral("equator view frame"), inputs, AroundDisc(s, 0, 64),
                      [&](Graphics& layer) {
                          EquatorScene on = OnSurface(s, layer);
                          if (in.longitudes) DrawLongitudes(on);
                          DrawAxisAndOutline(on);
                      });
    }

    switch (in.PlanetViewVariable) {
        case IlluminationAtSunrise: DrawTerminatorLocation(s, false); break;
        case IlluminationAtSunset: DrawTerminatorLocation(s, true); break;
        case IlluminationAtLocalNoon:
        case HoursDaylight:
        case LocalNoonSunAngle:
        case PeakSolarEnergy:
        case TotalDailySolarEnergy: DrawNoonLocation(s); break;
        default: break;
    }

    DrawLegend(s);
    if (in.referenceLatitudes) {
        const double inputs[] = {s.R, s.cx, s.cy, s.dtr, m.Obliquity[kTab]};
        DrawKeptLayer(g, QStringLiteral("equator view references"), inputs, AroundDisc(s, 80, 4),
                      [&](Graphics& layer) {
                          EquatorScene on = OnSurface(s, layer);
                          DrawReferenceLatitudes(on);
                      });
    }
    DrawLatitudeChord(s);
}

}  // namespace orrelux
