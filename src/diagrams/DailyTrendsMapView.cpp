#include "diagrams/Truncation.h"
#include "diagrams/DailyTrendsMapView.h"

#include <algorithm>
#include <cmath>

#include "diagrams/KeptLayer.h"
#include "diagrams/YearChartKit.h"

namespace orrelux {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// An hourly sun below the horizon.
const QColor kSunBelowColor(200, 200, 200);

// The ground disc's sweep: just short of a full turn.
constexpr double kDiscSweep = 6.283;

// Suns up to this diameter are stamped (the slider gives at most 16).
constexpr std::int64_t kLargestStampedSun = 64;

// The label of the map view's sun k: the hour north of the equator (and on
// it), the hour south of it, and where the label stands from the sun's
// centre. Hours run 6, 7, 8, ... clockwise from the east end in the north and
// 6, 5, 4, ... in the south.
struct MapHourLabel {
    const char* northern;
    const char* southern;
    int dx;
    int dy;
};
constexpr MapHourLabel kMapHourLabels[24] = {
    {"6", "6", 8, 8},      {"7", "5", -4, 18},    {"8", "4", -4, 18},    {"9", "3", -4, 18},
    {"10", "2", -8, 18},   {"11", "1", -8, 18},   {"12", "00", -8, 18},  {"13", "23", -8, 18},
    {"14", "22", -8, 18},  {"15", "21", -8, 18},  {"16", "20", -8, 18},  {"17", "19", -8, 18},
    {"18", "18", -18, 8},  {"19", "17", -8, -12}, {"20", "16", -8, -12}, {"21", "15", -8, -12},
    {"22", "14", -8, -12}, {"23", "13", -8, -12}, {"0", "12", -4, -12},  {"1", "11", -4, -12},
    {"2", "10", -4, -12},  {"3", "9", -4, -12},   {"4", "8", -4, -12},   {"5", "7", -4, -12},
};

// The four compass letters round the disc. At a pole every direction along
// the horizon is south (north pole) or north (south pole).
void CompassLetters(Graphics& g, double latitude, double R, double cx, double cy) {
    g.SetForeColor(ReadoutGrey);
    const double northX = cx - 6, northY = (cy - R) - 12;
    const double eastX = (cx + R) + 6, eastY = cy + 6;
    const double southX = cx - 6, southY = (cy + R) + 18;
    const double westX = (cx - R) - 18, westY = cy + 6;
    if (latitude == 90 || latitude == -90) {
        const QString letter = latitude == 90 ? QStringLiteral("S") : QStringLiteral("N");
        g.DrawString(letter, westX, westY);
        g.DrawString(letter, eastX, eastY);
        g.DrawString(letter, northX, northY);
        g.DrawString(letter, southX, southY);
        return;
    }
    g.DrawString(QStringLiteral("N"), northX, northY);
    g.DrawString(QStringLiteral("E"), eastX, eastY);
    g.DrawString(QStringLiteral("S"), southX, southY);
    g.DrawString(QStringLiteral("W"), westX, westY);
}

// Circles of altitude 80, 70, ..., 10 degrees, then the diameters every 10
// degrees between the cross's arms.
void DirectionGrid(Graphics& g, double R, double cx, double cy, double dtr) {
    g.SetForeColor(kWhite);
    g.SetPenWidth(1);
    for (int r = 10; r <= 80; r += 10) {
        const double rho = real(Int(std::sin(static_cast<double>(r) * dtr) * R));
        double px = cx + rho;
        double py = cy;
        for (int j = 1; j <= 360; ++j) {
            const double t = static_cast<double>(j) * dtr;
            const double x = cx + rho * std::cos(t);
            const double y = cy + rho * std::sin(t);
            g.DrawLine(px, py, x, y);
            px = x;
            py = y;
        }
    }
    for (int a = 10; a <= 170; a += 10) {
        const double t = static_cast<double>(a) * dtr;
        const double ux = R * std::cos(t);
        const double uy = R * std::sin(t);
        g.DrawLine(cx + ux, cy + uy, cx - ux, cy - uy);
    }
}

}  // namespace

HourlyFlags HourlyAboveHorizonFlags(double latitude, double declination, double dtr) {
    // The side view's frame: a 20-pixel margin each side of the sky circle.
    constexpr std::int64_t margin = 20;
    const double h = static_cast<double>(FlagReferenceWidth - 2 * margin) / 2;
    const std::int64_t c = Int(static_cast<double>(margin) + h);
    const Culminations ends = CulminationPoints(latitude, declination, h, real(c), real(c), dtr);
    const PathEllipse path = PathEllipseThrough(ends);
    const double m = path.PathCenterY;
    const double b = path.PathHalfHeight;

    // The side view's step H is the map view's sun k = H/15 + 12 (mod 24).
    HourlyFlags flags{};
    for (int H = 0; H <= 350; H += 15) {
        const double offset = std::sin(static_cast<double>(H) * dtr) * b;
        const std::int64_t y = latitude >= 0 ? Int(m + offset) : Int(m - offset);
        const double step = static_cast<double>(H) / 15;
        const std::int64_t k = step < 12 ? Int(step + 12) : Int(step - 12);
        flags[static_cast<std::size_t>(k)] = y < c ? 1 : 0;
    }
    return flags;
}

void SunAboveBelowHorizon(OrreluxModel& state, std::int64_t tab) {
    if (!OrreluxModel::IsSimulationTab(tab)) return;
    const HourlyFlags flags = HourlyAboveHorizonFlags(state.Latitude[static_cast<std::size_t>(tab)],
                                                      state.Declination, state.DtR);
    for (std::size_t k = 0; k < flags.size(); ++k) state.SunSolNight[k] = flags[k];
}

void DrawMapView(Graphics& g, OrreluxModel& state, const DailyTrendsLayout& layout,
                 ArcShape& domeArc, const DailyTrendsInputs& in) {
    const int W = layout.W;
    const int H = layout.H;
    const double R = layout.DomeRadius;
    const double cx = real(layout.DomeCenterX);
    const double cy = real(layout.DomeCenterY);
    const double dtr = state.DtR;
    const double L = state.Latitude[static_cast<std::size_t>(DailyTrendsTab)];
    const double D = state.Declination;

    // Captions.
    g.SetForeColor(kBlack);
    g.SetTextSize(16);
    g.DrawString(QStringLiteral("Looking down from zenith."), W - 220, 30);
    g.DrawString(QStringLiteral("Use to navigate by sun and shadow."), W - 260, 50);

    // The ground, the cross, the letters and the grid change only with the
    // surface's size, the grid's switch and the poles: they are kept from
    // one paint to the next.
    domeArc.ArcAngle = kDiscSweep;
    domeArc.StartAngle = 0;
    domeArc.Width = 2 * R;
    domeArc.Height = domeArc.Width;
    domeArc.FillColor = MapDiscColor;
    const double letters = L == 90 ? 1 : L == -90 ? -1 : 0;
    const double ground[] = {
        R, cx, cy, dtr, in.directionGrid ? 1.0 : 0.0, letters, domeArc.ArcAngle};
    // The disc with the letters round it.
    const QRect around(PixelInt(std::floor(cx - R)) - 40, PixelInt(std::floor(cy - R)) - 40,
                       PixelInt(std::ceil(2 * R)) + 80, PixelInt(std::ceil(2 * R)) + 80);
    DrawKeptLayer(g, QStringLiteral("map ground"), ground, around, [&](Graphics& layer) {
        // The ground, on the surface's exact middle.
        layer.DrawObject(domeArc, static_cast<double>(W) / 2, static_cast<double>(H) / 2);

        // The cross through the centre: east-west, then north-south.
        layer.SetForeColor(kWhite);
        layer.SetPenWidth(1);
        layer.DrawLine(cx - R, cy, cx + R, cy);
        layer.DrawLine(cx, cy - R, cx, cy + R);

        CompassLetters(layer, L, R, cx, cy);

        if (in.directionGrid) DirectionGrid(layer, R, cx, cy, dtr);
    });

    // The path: the star's daily circle seen from above, the side views'
    // construction with the latitude turned by a quarter.
    const Culminations ends = CulminationPoints(90 - L, D, R, cx, cy, dtr);
    const PathEllipse path = PathEllipseThrough(ends);
    const double m = path.PathCenterY;
    const double a = path.PathHalfWidth;
    const double b = path.PathHalfHeight;
    g.SetForeColor(kBlack);
    DrawDailyPath(g, path, cx, dtr);

    const std::int64_t s = in.sunSize;
    if (!(s > 0)) return;

    SunAboveBelowHorizon(state, DailyTrendsTab);
    // Every sun and every label stands on whole pixels and looks the same
    // wherever it stands: each is painted once and then stamped.
    const double half = real(s) / 2;
    const double sunSize[] = {real(s)};
    const int sunBox = ClampPixel(std::min(s, kLargestStampedSun)) + 2;
    const double hemisphere = L >= 0 ? 1 : -1;
    for (int i = 0; i <= 350; i += 15) {
        const std::size_t k = static_cast<std::size_t>(i / 15);
        const double t = static_cast<double>(i) * dtr;
        const std::int64_t x = Int(std::cos(t) * a + cx);
        const std::int64_t y = Int(std::sin(t) * b + m);
        // On the equator the path lies flat along the east-west line: every
        // sun is drawn as above the horizon.
        g.SetForeColor(state.SunSolNight[k] == 1 || L == 0 ? SunAboveColor : kSunBelowColor);
        const auto sun = [&](Graphics& surface) {
            surface.FillOval((real(x) - half) + 1, (real(y) - half) + 1, real(s), real(s));
        };
        if (s <= kLargestStampedSun) {
            const QRect sunAt(ClampPixel(x) - sunBox, ClampPixel(y) - sunBox, 2 * sunBox,
                              2 * sunBox);
            DrawKeptLayer(g, QStringLiteral("map sun"), sunSize, sunAt, sun, LayerPlace::Movable);
        } else {
            sun(g);
        }
        if (in.showTime) {
            g.SetForeColor(kBlack);
            g.SetTextSize(16);
            const MapHourLabel& label = kMapHourLabels[k];
            const std::int64_t lx = x + label.dx;
            const std::int64_t ly = y + label.dy;
            const double which[] = {real(static_cast<std::int64_t>(k)), hemisphere};
            const QRect labelAt(ClampPixel(lx) - 4, ClampPixel(ly) - 20, 40, 28);
            DrawKeptLayer(
                g, QStringLiteral("map hour label"), which, labelAt,
                [&](Graphics& stamp) {
                    stamp.DrawString(QString::fromLatin1(L >= 0 ? label.northern : label.southern),
                                     real(lx), real(ly));
                },
                LayerPlace::Movable);
        }
    }
}

}  // namespace orrelux
