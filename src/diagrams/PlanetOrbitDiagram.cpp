/*
 * Paints the Planet's Orbit diagram. DrawPlanetOrbit clears the surface to black and stops for a
 * tab that is not a simulation tab. Otherwise it lays out the scene with LayOutPlanetOrbit, draws
 * the read-out and the season banner, then the chosen view, and finally the notes at the bottom. A
 * Scene bundles the surface, the model, the inputs, the layout and the working state of the circle
 * walks and the shading for one drawing. The views paint in layers, so the order of calls decides
 * what covers what. Drawing also writes to the model: DateOut, the projected circles, the walk
 * arrays and, briefly, the tab's obliquity.
 */
#include "diagrams/PlanetOrbitDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/OrbitLatitudeCircles.h"
#include "diagrams/ParameterReadout.h"
#include "diagrams/PlanetShading.h"
#include "diagrams/Truncation.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Holds an obliquity of exactly 90 at 89.9 for as long as it lives and puts
// 90 back when it ends, however the scope is left. Only a value it changed is
// restored.
class ObliquityHold {
public:
    explicit ObliquityHold(double& obliquity) : obliquity_(obliquity) {
        if (obliquity_ == 90) {
            obliquity_ = 89.9;
            held_ = true;
        }
    }
    ~ObliquityHold() {
        if (held_) obliquity_ = 90;
    }
    ObliquityHold(const ObliquityHold&) = delete;
    ObliquityHold& operator=(const ObliquityHold&) = delete;

private:
    double& obliquity_;
    bool held_ = false;
};

// Everything one drawing works with.
struct Scene {
    Graphics& g;
    OrreluxModel& m;
    const PlanetOrbitInputs& in;
    std::size_t t;  // the tab's element of the per-tab arrays
    int W;
    int H;
    PlanetOrbitLayout L;
    LatitudeCircleWalk walk;
    NightSidePoints nightSide{};
    ArcShape shape;

    double cx() const { return static_cast<double>(L.cx); }
    double cy() const { return static_cast<double>(L.cy); }
    double a() const { return m.MajorEllipticalAxis[t]; }
    double b() const { return m.MinorEllipticalAxis[t]; }
    double obliquity() const { return m.Obliquity[t]; }
    double precession() const { return m.Precession[t]; }
};

// The star sits on the orbit's axis at (sx, cy); the layout makes sy equal to cy.
void drawStar(Scene& s) {
    const double r = s.L.StarRadius;
    s.g.SetForeColor(QColor(240, 240, 0));
    s.g.FillOval(static_cast<double>(s.L.sx) - r, s.cy() - r, 2 * r, 2 * r);
}

// --- Read-out, notes ------------------------------------------------------------------

void drawReadout(Scene& s) {
    // DateOut is overwritten with the sol number before the Sol line reads it.
    s.m.DateOut = std::to_string(s.in.sol);
    // The distance line measures from the planet (X, Y) to the focus offset cFocus and divides by
    // OrbitScale.
    const ReadoutDistance distance{s.L.X, s.L.Y, s.m.cFocus[s.t], s.L.OrbitScale};
    // Three calls, at baselines 30, 50 and 70, let the Dec line take its own colour. The lines of
    // the last call continue 20 pixels apart from 70.
    ParameterReadout(s.g, 20, 30, ReadoutSol, s.m, s.in.tab);
    // The declination matches the side view's magenta declination circle.
    if (s.in.showSpecialLatitudes && s.in.view == ViewFromSide)
        s.g.SetForeColor(QColor(255, 0, 255));
    ParameterReadout(s.g, 20, 50, ReadoutDec, s.m, s.in.tab);
    // White is set again before the remaining lines, whether or not magenta was set.
    s.g.SetForeColor(QColor(255, 255, 255));
    ParameterReadout(s.g, 20, 70, ReadoutLat | ReadoutObl | ReadoutEcc | ReadoutPre | ReadoutDis,
                     s.m, s.in.tab, distance);
}

void drawNotes(Scene& s) {
    Graphics& g = s.g;
    const double H = s.H;
    g.SetTextFont(kFont);
    g.SetTextSize(16);
    g.SetForeColor(QColor(150, 255, 150));
    // The perihelion and aphelion notes appear on sols 4 and 186, and only when the eccentricity
    // is positive.
    const double e = s.m.Eccentricity[s.t];
    if (s.in.sol == 4 && e > 0)
        g.DrawString(text("At perihelion (closest to star)."), 20, H - 120);
    else if (s.in.sol == 186 && e > 0)
        g.DrawString(text("At aphelion (farthest from star)."), 20, H - 120);

    g.SetForeColor(QColor(255, 255, 255));
    g.DrawString(text("Sizes and distances not to scale."), 20, H - 100);
    // From below, the pole facing the viewer, drawn as the blue dot, is the south pole.
    g.DrawString(s.in.view == ViewFromBelow ? text("Blue dot is the South Pole (90\u00BAS).")
                                            : text("Blue dot is the North Pole (90\u00BAN)."),
                 20, H - 80);
    g.DrawString(text("Red line is Planet's axis of rotation."), 20, H - 60);
    g.DrawString(text("Orange circle is the selected latitude."), 20, H - 40);

    // The cyan note is worded for the side view's line or for the other views' cross.
    if (s.in.perpendicular) {
        if (s.in.view == ViewFromSide)
            g.DrawString(text("Cyan line is Planet-centered perpendicular line to Planet's orbit."),
                         20, H - 20);
        else
            g.DrawString(
                text("Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit."),
                20, H - 20);
    }
}

// --- Views from above and below -------------------------------------------------------

// The two views differ only in the mirrored side of the orbit the planet is
// drawn on, the shading's start angle, the polar circle and the pole shown.
void drawViewFromAboveOrBelow(Scene& s, bool below) {
    Graphics& g = s.g;
    OrreluxModel& m = s.m;
    const double R = s.L.PlanetRadius;
    const double px = s.cx() + s.L.X;
    const double py = below ? s.cy() + s.L.Y : s.cy() - s.L.Y;
    const double theta = m.ThetaFocus[s.t];
    const double O = s.obliquity() * m.DtR;
    const double P = s.precession() * m.DtR;

    // Axis points as offsets from the planet's centre: n lies at R·sin O, e lies 50 pixels further
    // out, k is at the full radius R, and f is e reversed. Example: O 25°, P 0, R 75 gives ny ≈
    // 31.7, ey ≈ 52.8 and nx = 0.
    const double nx = std::sin(P) * (std::sin(O) * R);
    const double ny = std::cos(P) * (std::sin(O) * R);
    const double ex = std::sin(P) * (std::sin(O) * (50 + R));
    const double ey = std::cos(P) * (std::sin(O) * (50 + R));
    const double kx = std::sin(P) * (-R);
    const double ky = std::cos(P) * (-R);
    const double fx = std::sin(P) * (std::sin(O) * (-(50 + R)));
    const double fy = std::cos(P) * (std::sin(O) * (-(50 + R)));
    // L is the length of f, (50 + R)·sin O. The far half of the axis is drawn only when L reaches
    // past the disc; with R 75 that means sin O > 0.6, or O above about 36.9°.
    const double L = std::sqrt(fx * fx + fy * fy);

    // Star and orbit.
    drawStar(s);
    g.SetForeColor(QColor(150, 255, 150));
    g.SetPenWidth(2);
    g.DrawOval(s.cx() - s.a(), s.cy() - s.b(), 2 * s.a(), 2 * s.b());

    // Planet, its lit half toward the star.
    const double start = below ? theta + m.Pi / 2 : m.Pi / 2 - theta;
    DayNightHalves(g, s.shape, px, py, R, start, LitSideColor, NightSideColor, m.Pi);

    // Latitude circles.
    const std::int64_t view = s.in.view;
    // The equator comes first, then the polar circle at ±(90 - obliquity). An obliquity of 23.5
    // gives 66.5 or -66.5, labelled "66.5ºN" or "66.5ºS".
    if (s.in.showSpecialLatitudes) {
        g.SetForeColor(QColor(100, 100, 255));
        g.SetPenWidth(1);
        DrawLatitudeCircle(
            g, m, s.in.tab, R, 0, view, px, py,
            below ? LatitudeCircleUse::BelowEquator : LatitudeCircleUse::AboveEquator, s.walk);
        if (below)
            DrawLatitudeCircle(g, m, s.in.tab, R, -(90 - s.obliquity()), view, px, py,
                               LatitudeCircleUse::BelowAntarcticCircle, s.walk);
        else
            DrawLatitudeCircle(g, m, s.in.tab, R, 90 - s.obliquity(), view, px, py,
                               LatitudeCircleUse::AboveArcticCircle, s.walk);
    }
    g.SetForeColor(QColor(255, 127, 0));
    // The 16-point size applies to the selected latitude's label.
    g.SetTextSize(16);
    g.SetPenWidth(1);
    DrawLatitudeCircle(
        g, m, s.in.tab, R, m.Latitude[s.t], view, px, py,
        below ? LatitudeCircleUse::BelowSelectedLatitude : LatitudeCircleUse::AboveSelectedLatitude,
        s.walk);

    // Outline.
    g.SetForeColor(QColor(0, 0, 0));
    g.SetPenWidth(1);
    g.DrawOval(px - R, py - R, 2 * R, 2 * R);

    // Where the perpendicular to the orbit meets the view.
    if (s.in.perpendicular) {
        g.SetForeColor(QColor(0, 200, 200));
        g.SetPenWidth(1);
        // Two crossing lines at the planet's centre, spanning 8 pixels each way.
        g.DrawLine(px + 4, py - 4, px - 4, py + 4);
        g.DrawLine(px + 4, py + 4, px - 4, py - 4);
    }

    // The pole facing the viewer, the axis from it, and the part of the
    // other half of the axis that shows beyond the disc.
    const double side = below ? 1.0 : -1.0;  // x sign of the pole's offsets
    g.SetForeColor(QColor(0, 0, 255));
    g.FillOval(px + side * nx - 2, py - ny - 2, 6, 6);
    g.SetForeColor(QColor(255, 0, 0));
    g.SetPenWidth(2);
    g.DrawLine(px + side * nx, py - ny, px + side * ex, py - ey);
    g.SetForeColor(QColor(255, 0, 0));
    g.SetPenWidth(2);
    if (L > R) g.DrawLine(px + side * kx, py - ky, px + side * fx, py - fy);

    // Legend of the special latitudes.
    if (s.in.showSpecialLatitudes) {
        g.SetTextFont(kFont);
        g.SetTextSize(18);
        g.SetForeColor(QColor(100, 100, 255));
        const double x = s.W - 400;
        g.DrawString(text("Blue half circle represents the Equator (0\u00BA),"), x, s.H - 80);
        g.DrawString(below ? text("the other is the Antarctic Circle (90\u00BA - obliquity).")
                           : text("the other is the Arctic Circle (90\u00BA - obliquity)."),
                     x, s.H - 60);
    }
}

// --- View from the side ---------------------------------------------------------------

void drawSideNightSide(Scene& s, bool nearSide) {
    const OrreluxModel& m = s.m;
    const double R = s.L.PlanetRadius;
    const double X = s.L.X;
    const double px = s.cx() + X;
    const double cy = s.cy();
    const double scale = s.L.OrbitScale;
    const double pi = m.Pi;
    const double dtr = m.DtR;

    // Half-width of the terminator: the whole radius with the planet straight
    // in front of or behind the orbit centre, none at the ends of the orbit.
    const double k = R * std::cos(((-X / scale) * pi) / 2);
    // The limb arc uses the sign of X. On the near side the terminator takes the opposite sign,
    // and on the far side the same sign.
    const double limbSign = X >= 0 ? 1.0 : -1.0;
    const double terminatorSign = nearSide ? -limbSign : limbSign;

    // NightSidePolygon is given the terminator and limb points as functions of an angle i in
    // degrees; the limb is at R - 1, one pixel inside the outline.
    NightSidePolygon(
        s.g, s.nightSide,
        [&](double i) {
            return ArcPoint{px + terminatorSign * k * std::cos((90 - i) * dtr),
                            cy + R * std::sin((90 - i) * dtr)};
        },
        [&](double i) {
            return ArcPoint{px + limbSign * (R - 1) * std::cos((i - 90) * dtr),
                            cy + (R - 1) * std::sin((i - 90) * dtr)};
        });
}

// Draws the equator (blue), the declination (magenta) and the selected latitude (orange). Each
// call projects its circle again and overwrites the walk.
void drawSideCircles(Scene& s) {
    Graphics& g = s.g;
    OrreluxModel& m = s.m;
    const double R = s.L.PlanetRadius;
    const double px = s.cx() + s.L.X;
    const double cy = s.cy();
    const std::int64_t view = s.in.view;

    // The circles are projected with an obliquity of 90 held at 89.9; 90 comes back when hold
    // leaves scope at the end of this function.
    ObliquityHold hold(m.Obliquity[s.t]);
    if (s.in.showSpecialLatitudes) {
        g.SetForeColor(QColor(0, 0, 255));
        g.SetPenWidth(1);
        DrawLatitudeCircle(g, m, s.in.tab, R, 0, view, px, cy, SideLatitudeCircle::Equator, s.walk);
        g.SetForeColor(QColor(255, 0, 255));
        g.SetPenWidth(1);
        DrawLatitudeCircle(g, m, s.in.tab, R, m.Declination, view, px, cy,
                           SideLatitudeCircle::Declination, s.walk);
    }
    g.SetForeColor(QColor(255, 120, 0));
    g.SetPenWidth(1);
    DrawLatitudeCircle(g, m, s.in.tab, R, m.Latitude[s.t], view, px, cy,
                       SideLatitudeCircle::SelectedLatitude, s.walk);
}

void drawSideAxis(Scene& s) {
    Graphics& g = s.g;
    const OrreluxModel& m = s.m;
    const double R = s.L.PlanetRadius;
    const double px = s.cx() + s.L.X;
    const double cy = s.cy();
    const double O = s.obliquity();
    const double P = s.precession();
    const double dtr = m.DtR;

    // The tips lie 50 + R from the centre along the projected axis. Example: O 25, P 90, R 75
    // gives dx ≈ 52.8 and dy ≈ 113.3.
    const double dx = std::sin(P * dtr) * (std::sin(O * dtr) * (50 + R));
    const double dy = std::cos(O * dtr) * (50 + R);
    const double tnx = px - dx, tny = cy - dy;  // north tip
    const double tsx = px + dx, tsy = cy + dy;  // south tip
    const double qnx = px - std::sin(P * dtr) * (std::sin(O * dtr) * R);
    const double qny = cy - R * std::cos(O * dtr);
    const double qsx = px + std::sin(P * dtr) * (std::sin(O * dtr) * R);
    const double qsy = cy + std::cos(O * dtr) * R;
    // t is the angle of the projected axis from the vertical, atan(sin P·tan O). The l points are
    // where that axis meets the disc edge, and the far half is drawn outward from them.
    const double t = std::atan(std::sin(P * dtr) * std::tan(O * dtr));
    const double lnx = px - R * std::sin(t), lny = cy - R * std::cos(t);
    const double lsx = px + R * std::sin(t), lsy = cy + R * std::cos(t);
    // len is the distance to a tip. It can fall below R; O 90 with P 0 gives len 0, and then no
    // far half is drawn.
    const double len = std::sqrt(dx * dx + dy * dy);

    // The cyan segments are drawn inside the axis branches only when the obliquity is above 0.
    const bool perpendicularAgain = s.in.perpendicular && O > 0;
    auto perpendicularTop = [&] {
        g.SetForeColor(QColor(0, 255, 255));
        g.DrawLine(px, cy - R, px, cy - (R + 50));
    };
    auto perpendicularBottom = [&] {
        g.SetForeColor(QColor(0, 255, 255));
        g.DrawLine(px, cy + R, px, cy + (R + 50));
    };

    g.SetPenWidth(2);
    if (P > 90 && P < 270) {
        // The north half is in front of the planet.
        if (perpendicularAgain) perpendicularTop();
        g.SetForeColor(QColor(255, 0, 0));
        g.DrawLine(qnx, qny, tnx, tny);
        if (len > R) {
            g.SetForeColor(QColor(255, 0, 0));
            // At O = 90 the far half starts at the disc's left or right edge on the orbit line,
            // chosen by P above 180, instead of at the l point.
            if (O == 90)
                g.DrawLine(P > 180 ? px - R : px + R, cy, tsx, tsy);
            else
                g.DrawLine(lsx, lsy, tsx, tsy);
        }
        if (perpendicularAgain) perpendicularBottom();
    } else {
        // The south half is in front of the planet.
        g.SetForeColor(QColor(255, 0, 0));
        if (len > R) {
            if (O == 90)
                g.DrawLine(P > 180 ? px + R : px - R, cy, tnx, tny);
            else
                g.DrawLine(lnx, lny, tnx, tny);
        }
        if (perpendicularAgain) perpendicularTop();
        if (perpendicularAgain) perpendicularBottom();
        g.SetForeColor(QColor(255, 0, 0));
        g.DrawLine(qsx, qsy, tsx, tsy);
    }
}

void drawViewFromSide(Scene& s) {
    Graphics& g = s.g;
    const double R = s.L.PlanetRadius;
    const double px = s.cx() + s.L.X;
    const double cy = s.cy();
    // On the near half of the orbit the planet passes in front of the star.
    const bool nearSide = s.L.E >= s.m.Pi;

    auto litDisc = [&] {
        g.SetForeColor(LitSideColor);
        g.FillOval(px - R, cy - R, 2 * R, 2 * R);
    };
    auto outline = [&] {
        g.SetForeColor(QColor(0, 0, 0));
        g.SetPenWidth(1);
        g.DrawOval(px - R, cy - R, 2 * R, 2 * R);
    };
    auto perpendicular = [&] {
        if (!s.in.perpendicular) return;
        g.SetPenWidth(2);
        g.SetForeColor(QColor(0, 255, 255));
        g.DrawLine(px, cy - R, px, cy - (R + 50));
        g.DrawLine(px, cy + R, px, cy + (R + 50));
    };

    // The orbit seen edge-on.
    g.SetForeColor(QColor(150, 255, 150));
    g.SetPenWidth(2);
    g.DrawLine(s.cx() - s.a(), cy, s.a() + s.cx(), cy);

    // On the near side the star goes first so the planet covers it, and the circles go last over
    // the axis and outline. On the far side the circles lie under the outline, and the star is
    // drawn last, over the planet.
    if (nearSide) {
        drawStar(s);
        litDisc();
        drawSideNightSide(s, true);
        outline();
        perpendicular();
        drawSideAxis(s);
        drawSideCircles(s);
    } else {
        litDisc();
        drawSideNightSide(s, false);
        drawSideCircles(s);
        outline();
        perpendicular();
        drawSideAxis(s);
        drawStar(s);
    }

    if (s.in.showSpecialLatitudes) {
        // The legend is placed 420 pixels from the right edge, above the notes.
        const double x = s.W - 420;
        g.SetForeColor(QColor(255, 0, 255));
        g.SetTextSize(16);
        g.DrawString(text("Magenta line represents the declination - the latitude"), x, s.H - 200);
        g.DrawString(text("with the star directly overhead at local noon that sol."), x, s.H - 180);
        g.SetForeColor(QColor(100, 100, 255));
        g.DrawString(text("Blue line represents the Equator (0\u00BA)."), x, s.H - 160);
    }
}

}  // namespace

// Sizes fit an 800 × 685 design, each being the smaller of its width-based and height-based
// values. Example: W 1600, H 685 gives OrbitScale min(420, 210) = 210, PlanetRadius 75 and
// StarRadius 50.
PlanetOrbitLayout LayOutPlanetOrbit(OrreluxModel& state, std::int64_t tab, std::int64_t sol, int W,
                                    int H) {
    PlanetOrbitLayout L;
    const double w = W;
    const double h = H;
    L.OrbitScale = std::min((w * 210) / 800, (h * 210) / 685);
    // CalculateSolPosition gives E, X and Y; the side view later compares E with π to choose the
    // near side.
    const SolPosition position = state.CalculateSolPosition(tab, L.OrbitScale, sol, true);
    L.E = position.E;
    L.X = position.X;
    L.Y = position.Y;
    L.StarRadius = std::min((w * 50) / 800, (h * 50) / 685);
    L.PlanetRadius = std::min((w * 75) / 800, (h * 75) / 685);
    L.cx = Int(w / 2);
    L.cy = Int(h / 2 - 50);
    // A tab outside the simulation tabs puts the star at the centre.
    const double focus =
        OrreluxModel::IsSimulationTab(tab) ? state.cFocus[static_cast<std::size_t>(tab)] : 0.0;
    L.sx = Int(focus + real(L.cx));
    L.sy = L.cy;
    return L;
}

void SeasonBanner(Graphics& g, OrreluxModel& state, std::int64_t tab, std::int64_t sol) {
    // The declinations are updated and yellow is set before the early returns, so both happen even
    // when no banner is drawn.
    state.UpdateYearOfDeclinations(tab);
    g.SetForeColor(QColor(255, 255, 0));
    if (!OrreluxModel::IsSimulationTab(tab)) return;
    if (!(state.Obliquity[static_cast<std::size_t>(tab)] > 0)) return;

    const char* first = nullptr;
    const char* second = nullptr;
    // The first match, in the order summer, winter, spring, fall, picks the banner; any other sol
    // draws nothing.
    if (sol == state.solSummerSolistice) {
        first = "N. Hemisphere Summer Solstice";
        second = "S. Hemisphere Winter Solistice";
    } else if (sol == state.SolWinterSolstice) {
        first = "N. Hemisphere Winter Solstice";
        second = "S. Hemisphere Summer Solistice";
    } else if (sol == state.solSpringEquinox) {
        first = "N. Hemisphere Spring Equinox";
        second = "S. Hemisphere Fall Equinox";
    } else if (sol == state.solFallEquinox) {
        first = "N. Hemisphere Fall Equinox";
        second = "S. Hemisphere Spring Equinox";
    } else {
        return;
    }
    const double x = g.Width() - 240;
    g.DrawString(text(first), x, 30);
    g.DrawString(text(second), x, 50);
}

void DrawPlanetOrbit(Graphics& g, OrreluxModel& state, const PlanetOrbitInputs& in) {
    const int W = g.Width();
    const int H = g.Height();

    g.SetForeColor(QColor(0, 0, 0));
    // The surface is cleared first, so a tab that is not a simulation tab leaves it black.
    g.FillRect(0, 0, W, H);
    // Only the simulation tabs own orbit parameters.
    if (!OrreluxModel::IsSimulationTab(in.tab)) return;

    // The walk, the night-side points and the shape start empty for each drawing.
    Scene s{g,
            state,
            in,
            static_cast<std::size_t>(in.tab),
            W,
            H,
            LayOutPlanetOrbit(state, in.tab, in.sol, W, H),
            {},
            {},
            {}};

    g.SetTextFont(kFont);
    g.SetTextSize(16);
    g.SetForeColor(QColor(255, 255, 255));
    drawReadout(s);
    // The banner leaves yellow as the current colour; each view sets its own colours before
    // drawing.
    SeasonBanner(g, state, in.tab, in.sol);

    switch (in.view) {
        case ViewFromAbove: drawViewFromAboveOrBelow(s, false); break;
        case ViewFromSide: drawViewFromSide(s); break;
        case ViewFromBelow: drawViewFromAboveOrBelow(s, true); break;
        default: break;
    }

    // The notes come last, so they are painted over the view.
    drawNotes(s);
}

}  // namespace orrelux
