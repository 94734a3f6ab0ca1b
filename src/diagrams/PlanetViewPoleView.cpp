// The Planet View seen from far above the pole of the selected latitude's
// hemisphere, with the star far off to the right. Every latitude of that
// hemisphere is a circle about the centre: the pole at the centre, the
// equator on the rim.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "diagrams/DiagramColors.h"
#include "diagrams/PlanetViewDiagram.h"
#include "diagrams/PlanetViewSupport.h"
#include "model/NumberFormat.h"

namespace orrelux {

using namespace planet_view;

namespace {

constexpr std::size_t kTab = static_cast<std::size_t>(PlanetViewTab);

// How far below zero the squared half-chord of a crossing may come out and
// still count as the latitude circle touching the terminator, as a share of
// the disc's squared radius.
constexpr double kTangentTolerance = 1e-9;

struct PoleScene {
    Graphics& g;
    const OrreluxModel& m;
    const PlanetViewInputs& in;
    const LatitudeValueTable& table;
    double W, H;
    double R;
    double cx, cy;
    std::int64_t icy;
    double dtr;
    double L;       // selected latitude, degrees
    double D;       // declination, degrees
    bool north;     // seen from above the north pole
    double rL;      // radius of the selected latitude's circle
};

bool IlluminationMode(std::int64_t mode) { return mode < HoursDaylight; }

// The lit disc, the pole's name, the night side and the explanatory lines.
void DrawIlluminatedDisc(PoleScene& s, NightSidePoints& nightSide) {
    Graphics& g = s.g;
    g.SetForeColor(LitSideColor);
    g.FillOval(s.cx - s.R, s.cy - s.R, 2 * s.R, 2 * s.R);

    g.SetForeColor(Black);
    g.SetTextSize(20);
    g.DrawString(Text(s.north ? "Illuminated Planet Viewed Above North Pole"
                              : "Illuminated Planet Viewed Above South Pole"),
                 s.W / 2 - 200, 60);

    // The terminator is half an ellipse from the top of the disc to its
    // bottom with the horizontal half-axis R sin D; the limb is the left half
    // of the rim, away from the star.
    const double k = s.R * std::sin(s.D * s.dtr);
    const double side = s.north ? -1.0 : 1.0;
    NightSidePolygon(
        g, nightSide,
        [&](double i) {
            return ArcPoint{s.cx + side * (k * std::sin(i * s.dtr)),
                            s.cy - s.R * std::cos(i * s.dtr)};
        },
        [&](double i) {
            return ArcPoint{s.cx - s.R * std::sin(i * s.dtr), s.cy + s.R * std::cos(i * s.dtr)};
        });

    struct Note {
        const char* text;
        double k;
    };
    static constexpr Note kNotes[] = {
        {"Magenta dot represents location when it is local noon", 190},
        {"Magenta dot represents location when it is sunrise", 180},
        {"Magenta dot represents location when it is sunset", 180},
    };
    g.SetForeColor(Magenta);
    g.SetTextSize(16);
    const std::int64_t mode = s.in.PlanetViewVariable;
    if (mode >= IlluminationAtLocalNoon && mode <= IlluminationAtSunset) {
        g.DrawString(Text(kNotes[mode].text), s.W / 2 - kNotes[mode].k, s.H - 60);
        g.DrawString(Text("for the selected latitude at given solar illumination."),
                     s.W / 2 - 180, s.H - 30);
    }
}

// One grey circle per half degree of latitude of the hemisphere shown, the
// pole a dot. Later circles cover earlier ones where they overlap.
void DrawShadingRings(PoleScene& s) {
    Graphics& g = s.g;
    const std::int64_t first = s.north ? 180 : 0;
    const std::int64_t last = s.north ? 360 : 180;
    for (std::int64_t i = first; i <= last; ++i) {
        const int k = static_cast<int>(
            std::clamp<std::int64_t>(s.table.GreyLevelTable[static_cast<std::size_t>(i)], 0, 255));
        g.SetForeColor(QColor(k, k, k));
        if (i == 0 || i == 360) {
            g.FillOval(s.cx - 1, s.cy - 1, 2, 2);
        } else {
            const double r = OvalRadius(s.R * std::cos((static_cast<double>(i) / 2 - 90) * s.dtr));
            g.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r);
        }
    }
}

// Diameters every 30 degrees.
void DrawLongitudes(PoleScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(LongitudeColor);
    g.SetPenWidth(1);
    for (int a = 0; a <= 360; a += 30) {
        const double x = s.R * std::sin(a * s.dtr);
        const double y = s.R * std::cos(a * s.dtr);
        g.DrawLine(s.cx + x, s.cy - y, s.cx - x, s.cy + y);
    }
}

// The equator, the tropic and the polar circle of the hemisphere shown, each
// label before its circle.
void DrawReferenceLatitudes(PoleScene& s) {
    Graphics& g = s.g;
    const double O = s.m.Obliquity[kTab];
    const double labelY = static_cast<double>(s.icy + 4);
    const char* suffix = s.north ? "\u00BAN" : "\u00BAS";
    auto circle = [&](double r) {
        r = OvalRadius(r);
        g.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r);
    };

    g.SetForeColor(TropicColor);
    g.SetPenWidth(1);
    g.SetTextSize(16);
    g.DrawString(Text("0\u00BA"), s.cx - s.R - 20, labelY);
    circle(s.R);

    const double rT = s.R * std::cos(O * s.dtr);
    g.DrawString(Text(FormatNumber(O, "##.#") + suffix), s.cx - rT - 20, labelY);
    circle(rT);

    g.SetForeColor(LongitudeColor);
    const double rP = s.R * std::cos((90 - O) * s.dtr);
    g.DrawString(Text(FormatNumber(90 - O, "##.#") + suffix), s.cx - rP - 20, labelY);
    circle(rP);
}

// The selected latitude as text: "45.0ºN", "0.0º", "12.5ºS".
std::string LatitudeValueText(double L) {
    if (L > 0) return FormatNumber(L, "#.0") + "\u00BAN";
    if (L < 0) return FormatNumber(std::fabs(L), "#.0") + "\u00BAS";
    return FormatNumber(L, "#.0") + "\u00BA";
}

void DrawLatitudeRing(PoleScene& s) {
    Graphics& g = s.g;
    const std::int64_t mode = s.in.PlanetViewVariable;
    g.SetTextSize(16);
    g.SetPenWidth(1);
    const QString value = Text(IlluminationMode(mode)
                                   ? LatitudeValueText(s.L)
                                   : ValueText(s.table, mode, s.in.latitudeStep));
    if (!IlluminationMode(mode)) {
        g.SetForeColor(ReadoutGrey);
        g.DrawString(value, 10, 170);
    }
    g.SetForeColor(SelectedLatitudeColor);
    g.DrawString(value, s.cx + std::cos(15 * s.dtr) * s.rL + 3, s.cy - s.rL * std::sin(15 * s.dtr));
    const double r = OvalRadius(s.rL);
    g.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r);
}

void DrawOutline(PoleScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(Black);
    g.SetPenWidth(2);
    g.DrawOval(s.W / 2 - s.R, s.H / 2 - s.R, 2 * s.R + 1, 2 * s.R + 1);
}

struct Crossing {
    bool exists = false;
    double x = 0;  // offsets from the centre
    double y = 0;
};

// Where the selected latitude's circle meets the terminator at sunrise or
// sunset. There is none while the circle lies wholly in the lit part (the
// star does not set that sol); a circle that just touches the terminator
// meets it at the touching point.
Crossing SunriseSunsetCrossing(const PoleScene& s, bool sunset) {
    Crossing c;
    if (s.L == 0) {
        c.exists = true;
        c.y = sunset ? -s.R : s.R;
        return c;
    }
    const double R = s.R;
    const double b = std::sin(std::fabs(s.D) * s.dtr) * R;  // the terminator's half-axis
    const double q = std::pow(R * std::cos(s.L * s.dtr), 2);
    const double numerator = q - std::pow(b, 2);
    const double denominator = 1 - std::pow(b, 2) / std::pow(R, 2);
    if (!(numerator >= -kTangentTolerance * std::pow(R, 2))) return c;

    double ySquared = 0;
    if (numerator > 0 && denominator > 0) ySquared = std::min(numerator / denominator, q);
    const double yOffset = std::sqrt(ySquared);
    const double xOffset = std::sqrt(std::max(0.0, q - std::pow(yOffset, 2)));
    if (!std::isfinite(yOffset) || !std::isfinite(xOffset)) return c;

    c.exists = true;
    // The crossing lies on the side to which the terminator bulges.
    const bool left = (s.D > 0) == (s.L > 0);
    c.x = left ? -xOffset : xOffset;
    c.y = sunset ? -yOffset : yOffset;
    return c;
}

// The observer's place at local noon, sunrise or sunset with the star's beam
// and the dot, or a note where there is none that sol.
void DrawLocation(PoleScene& s) {
    Graphics& g = s.g;
    const std::int64_t mode = s.in.PlanetViewVariable;
    g.SetForeColor(StarBeamColor);
    g.SetPenWidth(6);

    auto note = [&](const char* text) {
        g.SetTextSize(16);
        g.SetForeColor(Black);
        g.DrawString(Text(text), s.cx + s.rL + 6, static_cast<double>(s.icy + 12));
    };

    // The star's elevation at local noon, not folded at the zenith.
    const double e = s.north ? 90 - (s.L - s.D) : 90 + (s.L - s.D);
    if (e < 0) {
        note("No Daylight");
        return;
    }

    double x = 0;
    double y = 0;
    if (mode == IlluminationAtLocalNoon) {
        x = std::cos(s.L * s.dtr) * s.R + s.cx;
        y = s.cy;
    } else {
        const bool sunset = mode == IlluminationAtSunset;
        const Crossing c = SunriseSunsetCrossing(s, sunset);
        if (!c.exists) {
            note(sunset ? "No Sunset" : "No Sunrise");
            return;
        }
        x = s.cx + c.x;
        y = s.cy + c.y;
    }
    g.DrawLine(x, y, x + StarBeamLength, y);
    g.SetForeColor(Magenta);
    g.FillOval(x - 4, y - 4, 9, 9);
}

}  // namespace

void DrawPoleView(Graphics& g, const OrreluxModel& m, const PlanetViewInputs& in,
                  const PlanetViewLayout& layout, const LatitudeValueTable& table,
                  NightSidePoints& nightSide) {
    const double L = m.Latitude[kTab];
    PoleScene s{g,
                m,
                in,
                table,
                static_cast<double>(layout.W),
                static_cast<double>(layout.H),
                layout.DiscRadius,
                static_cast<double>(layout.DiscCenterX),
                static_cast<double>(layout.DiscCenterY),
                layout.DiscCenterY,
                m.DtR,
                L,
                m.Declination,
                L >= 0,
                layout.DiscRadius * std::cos(L * m.DtR)};

    const std::int64_t mode = in.PlanetViewVariable;
    if (IlluminationMode(mode))
        DrawIlluminatedDisc(s, nightSide);
    else
        DrawShadingRings(s);
    if (in.longitudes) DrawLongitudes(s);
    if (in.referenceLatitudes) DrawReferenceLatitudes(s);
    DrawLatitudeRing(s);
    DrawOutline(s);
    if (mode >= IlluminationAtLocalNoon && mode <= IlluminationAtSunset) DrawLocation(s);
}

}  // namespace orrelux
