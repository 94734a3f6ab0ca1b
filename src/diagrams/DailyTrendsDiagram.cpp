/*
 * Draws the Daily Trends tab: a sky dome sized to the canvas, and one of four views chosen by
 * in.view. The north/south view shows the star's daily circle edge-on as a line with hourly suns,
 * the east/west view shows it as an ellipse, and the other two are a map from above and a
 * declination graph. DrawDailyTrends clears the surface, asks the model for the planet's position
 * at the sol and writes DateOut, then draws the readout and, for the two side views, the dome
 * through a kept layer before the view itself. The star's culmination points on the dome's rim,
 * computed from latitude and declination, feed both side views.
 */
#include "diagrams/Truncation.h"
#include "diagrams/DailyTrendsDiagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <QLineF>
#include <QRect>

#include "diagrams/DailyTrendsMapView.h"
#include "diagrams/DeclinationGraph.h"
#include "diagrams/DiagramColors.h"
#include "diagrams/KeptLayer.h"
#include "diagrams/ParameterReadout.h"
#include "diagrams/YearChartKit.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kDomeLineGrey(180, 180, 180);
const QColor kRimBlue(0, 0, 255);
const QColor kRimRed(255, 0, 0);

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Picks this tab's entries out of the model's per-tab arrays, such as Latitude and cFocus.
const std::size_t kTab = static_cast<std::size_t>(DailyTrendsTab);

// The caption lines common to both side views: what lies into and out of the
// diagram, and the colour key.
void ViewCaption(Graphics& g, int W, int H, const char* into, const char* outOf) {
    // The two direction lines stand at fixed offsets from the right edge and the colour key 15
    // pixels above the bottom, so they follow the canvas size.
    g.SetForeColor(ReadoutGrey);
    g.SetTextSize(16);
    g.DrawString(text(into), W - 220, 30);
    g.DrawString(text(outOf), W - 200, 50);
    g.DrawString(
        text("Green is the horizon, light blue is sky above horizon, and brown is below horizon."),
        20, H - 15);
}

// The letters at the two ends of the horizon and the zenith's "Z". At the
// poles every direction along the horizon is south (north pole) or north
// (south pole).
void DirectionLetters(Graphics& g, const DailyTrendsLayout& L, std::int64_t latitudeValue,
                      const char* left, const char* right) {
    g.SetForeColor(ReadoutGrey);
    // latitudeValue 360 puts "S" at both ends and 0 puts "N" at both ends; these are the two pole
    // cases named above. Every other value keeps the letters passed in.
    if (latitudeValue == 360) {
        left = "S";
        right = "S";
    } else if (latitudeValue == 0) {
        left = "N";
        right = "N";
    }
    const double R = L.DomeRadius;
    const double cx = real(L.DomeCenterX);
    const double cy = real(L.DomeCenterY);
    // The side letters stand 18 pixels outside the left rim and 6 outside the right rim, with the
    // baseline 6 below the horizon; "Z" stands 12 above the top of the dome.
    g.DrawString(text(left), (cx - R) - 18, cy + 6);
    g.DrawString(text(right), (cx + R) + 6, cy + 6);
    g.DrawString(text("Z"), cx - 6, (cy - R) - 12);
}

// A filled hourly sun of diameter s whose box starts at ((x - s/2) + 1, (y - s/2) + 1).
void HourlySun(Graphics& g, std::int64_t x, std::int64_t y, std::int64_t s) {
    // The +1 on both corners is part of the fixed placement. For example, x = 100, y = 50 and s =
    // 10 fill a 10 by 10 box from (96, 46).
    const double half = real(s) / 2;
    g.FillOval((real(x) - half) + 1, (real(y) - half) + 1, real(s), real(s));
}

// --- North/south view hour labels ----------------------------------------------------

// Row i names the two hours whose places coincide in the view: the first
// text goes above and left of its sun, the second below and right.
struct HourPair {
    // Null entries are never drawn: row 6 of both tables uses only its first text, and row 0 of
    // the lower table uses neither.
    const char* first;
    const char* second;
};
// Row i belongs to the sun at 15i degrees from the midpoint of the edge-on line. Row 0 is the
// midpoint, where 6 and 18 coincide, and row 6 is the end, where noon (upper) or midnight (lower)
// stands alone.
constexpr HourPair kUpperHours[7] = {{"18", "6"},  {"17", "7"},  {"16", "8"},    {"15", "9"},
                                     {"14", "10"}, {"13", "11"}, {"12", nullptr}};
constexpr HourPair kLowerHours[7] = {{nullptr, nullptr}, {"19", "5"}, {"20", "4"},   {"21", "3"},
                                     {"22", "2"},        {"23", "1"}, {"0", nullptr}};

// --- East/west view hour labels ------------------------------------------------------

// The local solar hour of the sun at angle 15k along the path, and where its
// label stands from the sun's centre.
struct EastWestLabel {
    const char* text;
    // Pixel offsets added to the sun's truncated centre to give the label's baseline point.
    int dx;
    int dy;
};
// Indexed by angle / 15 for path angles 0, 15, ..., 345. Angle 0 is the east end (hour 6), 90 is
// the lowest point (hour 0) and 270 the highest (hour 12). The night hours get dy 22 and stand
// below their suns, the day hours get dy -10 and stand above.
constexpr EastWestLabel kEastWestLabels[24] = {
    {"6", 12, 6},    {"5", -3, 22},   {"4", -3, 22},   {"3", -3, 22},   {"2", -3, 22},
    {"1", -3, 22},   {"0", -3, 22},   {"23", -6, 22},  {"22", -6, 22},  {"21", -6, 22},
    {"20", -6, 22},  {"19", -6, 22},  {"18", -15, 6},  {"17", -6, -10}, {"16", -6, -10},
    {"15", -6, -10}, {"14", -6, -10}, {"13", -6, -10}, {"12", -6, -10}, {"11", -6, -10},
    {"10", -6, -10}, {"9", -3, -10},  {"8", -3, -10},  {"7", -3, -10},
};

}  // namespace

// The radius is the smaller of 300/700 of the width and 300/687 of the height, so the dome fits
// either way. A 700 x 687 canvas gives 300 from both; 962 x 561 gives min(412.3, 245.0) = 245.0,
// with the centre truncated to (481, 280).
DailyTrendsLayout LayOutDailyTrends(int W, int H) {
    DailyTrendsLayout L;
    L.W = W;
    L.H = H;
    const double w = W;
    const double h = H;
    L.DomeRadius = std::min((w * 300) / 700, (h * 300) / 687);
    L.DomeCenterX = Int(w / 2);
    L.DomeCenterY = Int(h / 2);
    return L;
}

// The upper culmination lies at latitude - declination degrees from the zenith, with x growing
// with the sine and y falling with the cosine. The lower one lies at latitude + 180 + declination,
// on the far side of the dome. For latitude 40 and declination 10, the upper point is at 30
// degrees, (cx + 0.5R, cy - 0.866R), and the lower at 230 degrees, (cx - 0.766R, cy + 0.643R).
Culminations CulminationPoints(double latitude, double declination, double R, double cx, double cy,
                               double dtr) {
    Culminations c;
    c.Ux = std::sin((latitude - declination) * dtr) * R + cx;
    c.Uy = cy - std::cos((latitude - declination) * dtr) * R;
    c.Lx = std::sin(((latitude + 180) + declination) * dtr) * R + cx;
    c.Ly = cy - std::cos(((latitude + 180) + declination) * dtr) * R;
    return c;
}

// Starts at the east end (angle 0) and adds 360 one-degree chords in a single DrawLines call. Each
// vertex is truncated with the same formula as the east/west suns, so every 15th vertex is exactly
// a sun's centre.
void DrawDailyPath(Graphics& g, const PathEllipse& e, double cx, double dtr) {
    const double m = e.PathCenterY;
    const double a = e.PathHalfWidth;
    const double b = e.PathHalfHeight;
    std::array<QLineF, 360> chords;
    double px = real(Int(cx + a));
    double py = real(Int(m));
    for (int k = 1; k <= 360; ++k) {
        const double t = static_cast<double>(k) * dtr;
        const double x = real(Int(std::cos(t) * a + cx));
        const double y = real(Int(std::sin(t) * b + m));
        chords[static_cast<std::size_t>(k - 1)] = QLineF(px, py, x, y);
        px = x;
        py = y;
    }
    g.DrawLines(chords);
}

// The two culminations are the ends of the daily circle's diameter; seen from east or west that
// circle becomes an ellipse centred halfway between them. The half-width is half their distance
// and the half-height half their vertical separation. For points (130, 40) and (10, 200), the
// distance is 200, so the half-width is 100, the half-height 80 and the centre y 120.
PathEllipse PathEllipseThrough(const Culminations& c) {
    PathEllipse e;
    e.PathCenterY = (c.Uy + c.Ly) / 2;
    e.PathHalfWidth = std::sqrt(std::pow(c.Ux - c.Lx, 2) + std::pow(c.Uy - c.Ly, 2)) / 2;
    e.PathHalfHeight = std::fabs(c.Uy - c.Ly) / 2;
    return e;
}

// --- Sky dome ------------------------------------------------------------------------

void DrawSkyDome(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& L,
                 ArcShape& domeArc, bool directionGrid) {
    const double R = L.DomeRadius;
    const double cx = real(L.DomeCenterX);
    const double cy = real(L.DomeCenterY);
    const double dtr = state.DtR;
    // The half discs stand on the surface's exact middle, the lines on the
    // truncated centre.
    const double middleX = static_cast<double>(L.W) / 2;
    const double middleY = static_cast<double>(L.H) / 2;

    // Sky, then ground.
    domeArc.ArcAngle = state.Pi;
    domeArc.StartAngle = -state.Pi;
    domeArc.Width = 2 * R;
    domeArc.Height = domeArc.Width;
    domeArc.FillColor = SkyColor;
    g.DrawObject(domeArc, middleX, middleY);
    domeArc.StartAngle = 0;
    domeArc.FillColor = GroundColor;
    g.DrawObject(domeArc, middleX, middleY);

    // Horizon and the line from the zenith to the nadir.
    g.SetForeColor(HorizonColor);
    g.SetPenWidth(2);
    // A 2-pixel horizon, then a 1-pixel grey line from zenith to nadir drawn over the horizon.
    g.DrawLine(cx - R, cy, cx + R, cy);
    g.SetForeColor(kDomeLineGrey);
    g.SetPenWidth(1);
    g.DrawLine(cx, cy - R, cx, cy + R);

    // Chords every 10 degrees: rows of equal altitude, then columns either side.
    if (directionGrid) {
        // 17 level chords at 10 to 170 degrees from the zenith. i = 9 gives 90 degrees, a grey
        // chord lying along the horizon itself.
        for (int i = 1; i <= 17; ++i) {
            const double t = static_cast<double>(10 * i) * dtr;
            g.DrawLine(cx + R * std::sin(t), cy - R * std::cos(t), cx - R * std::sin(t),
                       cy - R * std::cos(t));
        }
        // Vertical chords at 10 to 80 degrees to the right of the zenith line; the next loop
        // mirrors them to the left.
        for (int i = 1; i <= 8; ++i) {
            const double t = static_cast<double>(10 * i) * dtr;
            g.DrawLine(cx + R * std::sin(t), cy - R * std::cos(t), cx + R * std::sin(t),
                       cy + R * std::cos(t));
        }
        for (int i = 1; i <= 8; ++i) {
            const double t = static_cast<double>(10 * i) * dtr;
            g.DrawLine(cx - R * std::sin(t), cy - R * std::cos(t), cx - R * std::sin(t),
                       cy + R * std::cos(t));
        }
    }

    // Rim dots: every degree blue, every 5th small red, every 10th large red.
    auto rimDots = [&](int step, double size) {
        for (int theta = 0; theta <= 359; theta += step) {
            const double t = static_cast<double>(theta) * dtr;
            const std::int64_t x = Int(cx + R * std::sin(t));
            const std::int64_t y = Int(cy - R * std::cos(t));
            const double half = size / 2;
            g.FillOval(real(x) - half, real(y) - half, size, size);
        }
    };
    g.SetForeColor(kRimBlue);
    rimDots(1, 2);
    g.SetForeColor(kRimRed);
    rimDots(5, 2);
    g.SetForeColor(kRimRed);
    rimDots(10, 4);
}

// --- North/south view ----------------------------------------------------------------

void DrawNorthSouthView(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& L,
                        const DailyTrendsInputs& in) {
    const int W = L.W;
    const int H = L.H;
    const double R = L.DomeRadius;
    const double dtr = state.DtR;

    // East lies into the diagram here, so the daily circle is seen edge-on as a line between its
    // culminations.
    ViewCaption(g, W, H, "Looking into diagram is East,", "out of diagram is West.");
    DirectionLetters(g, L, in.latitudeValue, "N", "S");

    // Culminations on the rim, truncated.
    const Culminations c = CulminationPoints(state.Latitude[kTab], state.Declination, R,
                                             real(L.DomeCenterX), real(L.DomeCenterY), dtr);
    // The ends are truncated once, and the line, the midpoint and every sun position are derived
    // from these whole-pixel values.
    const std::int64_t Ux = Int(c.Ux);
    const std::int64_t Uy = Int(c.Uy);
    const std::int64_t Lx = Int(c.Lx);
    const std::int64_t Ly = Int(c.Ly);

    // The daily circle seen edge-on.
    g.SetForeColor(kBlack);
    g.DrawLine(real(Ux), real(Uy), real(Lx), real(Ly));

    g.SetTextSize(16);

    const std::int64_t s = in.sunSize;
    // A sun size of zero or less leaves only the edge-on line, with no suns and no labels.
    if (!(s > 0)) return;

    // dx and dy run from the lower culmination to the upper one; (mx, my) is the midpoint of the
    // line.
    const std::int64_t dx = Ux - Lx;
    const std::int64_t dy = Uy - Ly;
    const double mx = real(Ux + Lx) / 2;
    const double my = real(Uy + Ly) / 2;
    const double halfHeight = static_cast<double>(H) / 2;
    const std::int64_t cy = L.DomeCenterY;

    for (int i = 0; i <= 6; ++i) {
        // Each sun stands at the projection of its place on the circle onto the line. For i = 2
        // the sine is 0.5, so the sun is halfway from the midpoint to the upper end; i = 6 reaches
        // the end itself.
        const double sine = std::sin(static_cast<double>(i * 15) * dtr);

        // Upper half: the hours from 6 through noon to 18.
        std::int64_t x = Int(mx + (real(dx) * sine) / 2);
        std::int64_t y = Int(my + (real(dy) * sine) / 2);
        // In the upper pass the sun counts as above the horizon when it is higher on the surface
        // than half the surface height.
        g.SetForeColor(halfHeight > real(y) ? SunAboveColor : NorthSouthSunBelowColor);
        HourlySun(g, x, y, s);
        if (in.showTime) {
            g.SetForeColor(kBlack);
            const double lat = state.Latitude[kTab];
            // The label offsets scale with latitude in 5-degree steps. At latitude 40, p =
            // Int(50/5) = 10 and q = 8, so the first label of a pair moves 10 left and 6 up and
            // the second 10 right and 12 down.
            const double p = real(Int((90 - std::fabs(lat)) / 5));
            const double q = real(Int(std::fabs(lat) / 5));
            const HourPair& hours = kUpperHours[i];
            // Rows 0 to 5 label two coinciding hours. The noon sun gets a single label, set to its
            // left for southern latitudes and to its right otherwise.
            if (i < 6) {
                g.DrawString(text(hours.first), real(x) - p, real(y) - 0.75 * q);
                g.DrawString(text(hours.second), real(x) + p, real(y) + 1.5 * q);
            } else if (lat < 0) {
                g.DrawString(text(hours.first), real(x) - q, real(y) - p);
            } else {
                g.DrawString(text(hours.first), real(x) + q, real(y) - p);
            }
        }

        // Lower half: the hours from 18 through midnight to 6.
        x = Int(mx - (real(dx) * sine) / 2);
        y = Int(my - (real(dy) * sine) / 2);
        // In the lower pass the test is against the dome's truncated centre y rather than half the
        // surface height.
        g.SetForeColor(y < cy ? SunAboveColor : NorthSouthSunBelowColor);
        HourlySun(g, x, y, s);
        if (in.showTime) {
            g.SetForeColor(kBlack);
            const double lat = state.Latitude[kTab];
            const double p = real(Int((90 - std::fabs(lat)) / 5));
            const double q = real(Int(std::fabs(lat) / 5));
            const HourPair& hours = kLowerHours[i];
            if (i == 0) {
                // Both suns of 6 and 18 o'clock were labelled above.
            } else if (i < 6) {
                g.DrawString(text(hours.first), real(x) - p, real(y) - 0.75 * q);
                g.DrawString(text(hours.second), real(x) + p, real(y) + 1.5 * q);
            } else if (lat < 0) {
                g.DrawString(text(hours.first), real(x) + q, real(y) + 1.5 * p);
            } else {
                g.DrawString(text(hours.first), real(x) - q, real(y) + 1.5 * p);
            }
        }
    }
}

// --- East/west view ------------------------------------------------------------------

void DrawEastWestView(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& L,
                      const DailyTrendsInputs& in) {
    const int W = L.W;
    const int H = L.H;
    const double R = L.DomeRadius;
    const double cx = real(L.DomeCenterX);
    const double dtr = state.DtR;

    // North lies into the diagram here, so the daily circle is seen as the ellipse through the two
    // culminations.
    ViewCaption(g, W, H, "Looking into diagram is North,", "out of diagram is South.");
    DirectionLetters(g, L, in.latitudeValue, "W", "E");

    const Culminations c =
        CulminationPoints(state.Latitude[kTab], state.Declination, R, cx, real(L.DomeCenterY), dtr);
    const PathEllipse e = PathEllipseThrough(c);
    const double m = e.PathCenterY;
    const double a = e.PathHalfWidth;
    const double b = e.PathHalfHeight;

    // The path: 360 chords of the ellipse from its east end.
    g.SetForeColor(kBlack);
    DrawDailyPath(g, e, cx, dtr);

    const std::int64_t s = in.sunSize;
    if (!(s > 0)) return;

    g.SetTextSize(16);
    const double halfHeight = static_cast<double>(H) / 2;
    // Angles 0 to 345 in steps of 15 give the 24 hourly suns; 350 is only the loop's bound.
    for (int i = 0; i <= 350; i += 15) {
        const double t = static_cast<double>(i) * dtr;
        const std::int64_t x = Int(std::cos(t) * a + cx);
        const std::int64_t y = Int(std::sin(t) * b + m);
        // A sun counts as above the horizon when its truncated y is higher on the surface than
        // half the surface height.
        g.SetForeColor(halfHeight > real(y) ? SunAboveColor : EastWestSunBelowColor);
        HourlySun(g, x, y, s);
        if (in.showTime) {
            g.SetForeColor(kBlack);
            // i / 15 runs from 0 to 23, one label per sun.
            const EastWestLabel& label = kEastWestLabels[i / 15];
            g.DrawString(text(label.text), real(x + label.dx), real(y + label.dy));
        }
    }
}

// --- The whole diagram ---------------------------------------------------------------

void DrawDailyTrends(Graphics& g, OrreluxModel& state, const DailyTrendsInputs& in) {
    // Holds this call's drawing shapes; the dome arc is handed to the sky dome and to the map
    // view.
    DailyTrendsObjects objects;

    const int W = g.Width();
    const int H = g.Height();
    g.SetForeColor(kWhite);
    g.FillRect(0, 0, W, H);

    const DailyTrendsLayout layout = LayOutDailyTrends(W, H);

    g.SetTextFont(kFont);
    g.SetTextSize(16);
    g.SetForeColor(ReadoutGrey);

    // The planet on its orbit at a semi-major axis of 1000 and the declination.
    const SolPosition planet = state.CalculateSolPosition(DailyTrendsTab, 1000, in.sol);
    // DateOut becomes the sol number as text.
    state.DateOut = std::to_string(in.sol);

    // The readout is drawn only for views ordered before DailySolarDeclination.
    if (in.view < DailySolarDeclination) {
        const ReadoutDistance distance{planet.X, planet.Y, state.cFocus[kTab], 1000};
        ParameterReadout(g, 10, 25, ReadoutAllLines, state, DailyTrendsTab, distance);
    }

    if (in.view < MapViewFromAbove) {
        // The dome stays the same while the sol moves: it is kept as a layer.
        const double inputs[] = {
            layout.DomeRadius, real(layout.DomeCenterX),    real(layout.DomeCenterY), state.Pi,
            state.DtR,         in.directionGrid ? 1.0 : 0.0};
        DrawKeptLayer(g, QStringLiteral("daily trends sky dome"), inputs, QRect(0, 0, W, H),
                      [&](Graphics& layer) {
                          DrawSkyDome(layer, state, layout, objects.DomeArc, in.directionGrid);
                      });
        // The side view is drawn after the dome layer, so its path, suns and labels lie on top of
        // it.
        if (in.view == NorthSouthView)
            DrawNorthSouthView(g, state, layout, in);
        else if (in.view == EastWestView)
            DrawEastWestView(g, state, layout, in);
    }
    // The map view receives the same dome arc object that the sky dome uses for its half discs.
    if (in.view == MapViewFromAbove) {
        DrawMapView(g, state, layout, objects.DomeArc, in);
    } else if (in.view == DailySolarDeclination) {
        DeclinationGraph(g, state, in, objects.RotatedTextShape);
    }
}

}  // namespace orrelux
