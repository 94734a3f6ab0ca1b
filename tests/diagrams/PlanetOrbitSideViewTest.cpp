#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/OrbitTestSupport.h"
#include "support/Sweep.h"
#include "diagrams/OrbitLatitudeCircles.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "diagrams/PlanetShading.h"

namespace orrelux::test {
namespace {

const QColor kStar(240, 240, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kSelected(255, 120, 0);

class SideView : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r;
    PlanetOrbitInputs in;

    SideView() { in.view = ViewFromSide; }

    void Draw() {
        r.calls.clear();
        DrawPlanetOrbit(r.g, m, in);
    }
    void Set(std::int64_t obliquityScroll, std::int64_t precession) {
        m.UpdateVariableOutput(1, ObliquityKind, obliquityScroll);
        m.UpdateVariableOutput(1, PrecessionKind, precession);
    }
};

TEST_F(SideView, StarAndPlanetOrderFollowsTheHalfOfTheOrbit) {
    struct Case {
        std::int64_t sol;
        bool starFirst;
    };
    for (const Case c : {Case{3, true}, Case{4, false}, Case{186, false}, Case{187, true}}) {
        SCOPED_TRACE(c.sol);
        in.sol = c.sol;
        Draw();
        const long star = r.IndexOf(GraphicsOp::FillOval, kStar);
        const long planet = r.IndexOf(GraphicsOp::FillOval, LitSideColor);
        const long night = r.IndexOf(GraphicsOp::FillPolygon, NightSideColor);
        const long outline = r.IndexOf(GraphicsOp::DrawOval, QColor(0, 0, 0));
        const long circle = r.IndexOf(GraphicsOp::DrawLine, kSelected);
        ASSERT_GE(star, 0);
        ASSERT_GE(circle, 0);
        EXPECT_EQ(star < planet, c.starFirst);
        EXPECT_LT(planet, night);
        EXPECT_LT(night, outline);
        // Near side: circles over the axis; far side: under the outline, star last.
        EXPECT_EQ(circle > outline, c.starFirst);
        if (!c.starFirst) {
            for (std::size_t k = static_cast<std::size_t>(star) + 1; k < r.calls.size(); ++k)
                EXPECT_NE(r.calls[k].op, GraphicsOp::DrawLine) << k;
        }
    }
}

TEST_F(SideView, OrbitLineAndPerpendicular) {
    Draw();
    const auto orbit = r.Find(GraphicsOp::DrawLine, QColor(150, 255, 150));
    ASSERT_EQ(orbit.size(), 1u);
    EXPECT_EQ(orbit[0].args, (std::vector<double>{190, 292, 610, 292}));
    EXPECT_EQ(orbit[0].penWidth, 2);
    const auto star = r.Find(GraphicsOp::FillOval, kStar);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].args, (std::vector<double>{353, 242, 100, 100}));

    const auto cyan = r.Find(GraphicsOp::DrawLine, kCyan);
    ASSERT_EQ(cyan.size(), 4u);  // both halves, then each again around the axis
    EXPECT_NEAR(cyan[0].args[0], 609.720, 5e-4);
    EXPECT_EQ(cyan[0].args[1], 217);
    EXPECT_EQ(cyan[0].args[3], 167);
    EXPECT_EQ(cyan[1].args[1], 367);
    EXPECT_EQ(cyan[1].args[3], 417);

    in.perpendicular = false;
    Draw();
    EXPECT_TRUE(r.Find(GraphicsOp::DrawLine, kCyan).empty());
}

struct AxisCase {
    const char* name;
    std::int64_t obliquityScroll;
    std::int64_t precession;
    // Line colours after the perpendicular, in order: 'c' cyan, 'r' red.
    const char* order;
    // The red lines as offsets from the planet's centre (609.720, 292).
    std::vector<std::array<double, 4>> red;
};

TEST_F(SideView, AxisInItsTwoCases) {
    const double px = 609.720;
    const AxisCase cases[] = {
        {"case A, starting parameters",
         47,
         256,
         "crrc",
         {{638.738 - px, 223.220 - 292, 658.083 - px, 177.367 - 292},
          {580.566 - px, 361.102 - 292, 561.357 - px, 406.633 - 292}}},
        {"case B, precession 0", 47, 0, "rccr", {{0, -75, 0, -114.634}, {0, 68.780, 0, 114.634}}},
        {"case B, obliquity 90, precession 90",
         180,
         90,
         "rccr",
         {{-75, 0, -125, 0}, {75, 0, 125, 0}}},
        {"case A, obliquity 90, precession 250",
         180,
         250,
         "crrc",
         {{70.477, 0, 117.462, 0}, {-75, 0, -117.462, 0}}},
        {"case B, obliquity 90, precession 0: no north half", 180, 0, "ccr", {{0, 0, 0, 0}}},
        {"obliquity 0: the axis covers the perpendicular", 0, 256, "r", {{0, 75, 0, 125}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.obliquityScroll, c.precession);
        Draw();
        // The axis lines follow the perpendicular's two halves.
        std::string order;
        std::vector<GraphicsCall> red;
        int cyanSeen = 0;
        for (const auto& call : r.calls) {
            if (call.op != GraphicsOp::DrawLine) continue;
            if (call.color == kCyan && ++cyanSeen <= 2) continue;
            if (call.color == kCyan) order += 'c';
            if (call.color == kRed) {
                order += 'r';
                red.push_back(call);
            }
        }
        if (c.obliquityScroll == 0) {
            // Case A draws the north half first; at obliquity 0 it lies on the
            // perpendicular's top half, and the south half on its bottom half.
            EXPECT_EQ(order, "rr");
            EXPECT_EQ(cyanSeen, 2);
            ASSERT_EQ(red.size(), 2u);
            EXPECT_NEAR(red[0].args[1], 292 - 75, 1e-9);
            EXPECT_NEAR(red[0].args[3], 292 - 125, 1e-9);
            EXPECT_NEAR(red[1].args[1], 292 + 75, 1e-9);
            EXPECT_NEAR(red[1].args[3], 292 + 125, 1e-9);
            for (const auto& line : red) {
                EXPECT_NEAR(line.args[0], px, 5e-4);
                EXPECT_NEAR(line.args[2], px, 5e-4);
            }
            continue;
        }
        EXPECT_EQ(order, c.order);
        ASSERT_EQ(red.size(), c.red.size());
        for (std::size_t k = 0; k < red.size(); ++k) {
            EXPECT_EQ(red[k].penWidth, 2);
            EXPECT_NEAR(red[k].args[0], px + c.red[k][0], 2e-3) << k;
            EXPECT_NEAR(red[k].args[1], 292 + c.red[k][1], 2e-3) << k;
            EXPECT_NEAR(red[k].args[2], px + c.red[k][2], 2e-3) << k;
            EXPECT_NEAR(red[k].args[3], 292 + c.red[k][3], 2e-3) << k;
        }
    }
}

TEST_F(SideView, NightSidePolygonBySolAndOrder) {
    struct Case {
        std::int64_t sol;
        long terminatorMiddleX;  // terminator sample 90 (the widest point)
        long limbMiddleX;        // limb sample 90
        long topX;               // terminator sample 0, at the bottom of the disc
    };
    const Case cases[] = {
        {1, 609, 683, 609},    // near side: right half and a sliver left of it
        {4, 609, 684, 610},    // terminator on the vertical diameter
        {95, 475, 474, 400},   // far side: a sliver on the right
        {96, 322, 323, 397},   // the sliver moves to the left
        {278, 325, 474, 400},  // near side: nearly all dark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sol);
        in.sol = c.sol;
        Draw();
        const auto fills = r.Find(GraphicsOp::FillPolygon, NightSideColor);
        ASSERT_EQ(fills.size(), 1u);
        const auto& xy = fills[0].args;
        ASSERT_EQ(xy.size(), 360u);
        EXPECT_EQ(xy[90], c.terminatorMiddleX);
        EXPECT_EQ(xy[91], 292);
        EXPECT_EQ(xy[270], c.limbMiddleX);
        EXPECT_EQ(xy[0], c.topX);
        EXPECT_EQ(xy[1], 367);
        EXPECT_EQ(xy[181], 217);
    }
}

// --- Latitude circles from the side ------------------------------------------------

struct Pass {
    std::size_t segments = 0;
    std::size_t first = 0;  // index of its first line
};

// Splits the lines into passes: a pass is a chain of segments joined end to start.
std::vector<Pass> Passes(const std::vector<GraphicsCall>& lines) {
    std::vector<Pass> passes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool joined = k > 0 && lines[k].args[0] == lines[k - 1].args[2] &&
                            lines[k].args[1] == lines[k - 1].args[3];
        if (!joined) passes.push_back({0, k});
        ++passes.back().segments;
    }
    return passes;
}

struct SideCircleCase {
    const char* name;
    std::int64_t obliquityScroll;
    std::int64_t precession;
    double latitude;
    SideLatitudeCircle circle;
    std::size_t pass1, pass2;
    const char* label;  // null: none
    int labelPass;      // 1: after segment 61 of pass 1; 2: after segment 121 of pass 2
};

TEST(SideLatitudeCircles, WalksByPrecessionAndLabels) {
    using C = SideLatitudeCircle;
    const SideCircleCase cases[] = {
        {"defaults, 45N", 47, 256, 45, C::SelectedLatitude, 83, 83, "45.0\u00BAN", 1},
        {"defaults, equator", 47, 256, 0, C::Equator, 81, 81, "0\u00BA", 1},
        {"precession 180, 80N", 47, 180, 80, C::SelectedLatitude, 179, 179, "45.0\u00BAN", 1},
        {"precession 0, 80S", 47, 0, -80, C::SelectedLatitude, 180, 180, "45.0\u00BAN", 2},
        {"precession 0, 80N hidden", 47, 0, 80, C::SelectedLatitude, 0, 0, nullptr, 0},
        {"precession 0, 45N", 47, 0, 45, C::SelectedLatitude, 47, 47, nullptr, 0},
        {"precession 360, 45N", 47, 360, 45, C::SelectedLatitude, 47, 47, nullptr, 0},
        {"obliquity 0, equator", 0, 256, 0, C::Equator, 81, 81, "0\u00BA", 1},
        {"obliquity 0, 45N", 0, 256, 45, C::SelectedLatitude, 77, 77, "45.0\u00BAN", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(1, ObliquityKind, c.obliquityScroll);
        m.UpdateVariableOutput(1, PrecessionKind, c.precession);
        const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, 1, 800, 685);
        Recording r;
        LatitudeCircleWalk walk;
        DrawLatitudeCircle(r.g, m, 1, L.PlanetRadius, c.latitude, ViewFromSide, 400 + L.X, 292,
                           c.circle, walk);
        const auto lines = r.Find(GraphicsOp::DrawLine);
        const auto passes = Passes(lines);
        if (c.pass1 == 0) {
            EXPECT_TRUE(r.calls.empty());
            continue;
        }
        ASSERT_EQ(passes.size(), 2u);
        EXPECT_EQ(passes[0].segments, c.pass1);
        EXPECT_EQ(passes[1].segments, c.pass2);
        const auto labels = r.Find(GraphicsOp::DrawString);
        if (!c.label) {
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, U(c.label));
        const auto& at =
            c.labelPass == 1 ? lines[passes[0].first + 60] : lines[passes[1].first + 120];
        EXPECT_DOUBLE_EQ(labels[0].args[0], at.args[2] - 12);
        EXPECT_DOUBLE_EQ(labels[0].args[1], at.args[3] - 6);
    }
}

TEST(SideLatitudeCircles, DeclinationLabel) {
    struct Case {
        double declination;
        const char* label;
    };
    for (const Case c :
         {Case{-23.07, "23.1\u00BAS"}, Case{12.34, "12.3\u00BAN"}, Case{0, "0\u00BA"}}) {
        OrreluxModel m = OpenedModel();
        m.Declination = c.declination;
        Recording r;
        LatitudeCircleWalk walk;
        DrawLatitudeCircle(r.g, m, 1, 75, c.declination, ViewFromSide, 609.72, 292,
                           SideLatitudeCircle::Declination, walk);
        const auto labels = r.Find(GraphicsOp::DrawString);
        ASSERT_EQ(labels.size(), 1u) << c.declination;
        EXPECT_EQ(labels[0].text, U(c.label));
    }
}

TEST(SideLatitudeCircles, PrecessionNinetyDrawsEdgeOnWhereTheArcsineArgumentExceedsOne) {
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(1, ObliquityKind, 59);  // 29.5
    m.UpdateVariableOutput(1, PrecessionKind, 90);
    Recording r;
    LatitudeCircleWalk walk;
    DrawLatitudeCircle(r.g, m, 1, 75, 45, ViewFromSide, 609.72, 292,
                       SideLatitudeCircle::SelectedLatitude, walk);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_FALSE(lines.empty());
    // Every point lies on one straight line through the circle's centre.
    const double x0 = lines.front().args[0], y0 = lines.front().args[1];
    const double x1 = lines.back().args[2], y1 = lines.back().args[3];
    for (const auto& line : lines) {
        for (int k : {0, 2}) {
            const double x = line.args[k], y = line.args[k + 1];
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
            const double cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
            EXPECT_NEAR(cross / std::hypot(x1 - x0, y1 - y0), 0, 1e-6);
        }
    }
}

// --- The obliquity hold ------------------------------------------------------------

TEST_F(SideView, ObliquityNinetyIsHeldWhileTheCirclesAreProjected) {
    in.showSpecialLatitudes = true;
    auto circleLines = [&] {
        std::vector<std::vector<double>> found;
        for (const auto& call : r.calls) {
            // The declination itself depends on the obliquity, so its circle
            // differs; the equator and the selected latitude do not.
            const bool circle = call.color == kSelected || call.color == QColor(0, 0, 255);
            if (circle && (call.op == GraphicsOp::DrawLine || call.op == GraphicsOp::DrawString))
                found.push_back(call.args);
        }
        return found;
    };
    for (std::int64_t sol : {1, 100}) {
        SCOPED_TRACE(sol);
        in.sol = sol;
        Set(180, 250);
        Draw();
        EXPECT_EQ(m.Obliquity[1], 90);
        const auto held = circleLines();
        EXPECT_FALSE(held.empty());
        // The axis outside the hold still sees 90: its hidden half starts at
        // the end of the horizontal diameter.
        const auto red = r.Find(GraphicsOp::DrawLine, kRed);
        ASSERT_EQ(red.size(), 2u);
        EXPECT_DOUBLE_EQ(red[1].args[0], 400 + LayOutPlanetOrbit(m, 1, sol, 800, 685).X - 75);
        EXPECT_EQ(red[1].args[1], 292);

        m.Obliquity[1] = 89.9;
        Draw();
        EXPECT_EQ(m.Obliquity[1], 89.9);  // only 90 is held and restored
        EXPECT_EQ(circleLines(), held);
    }
}

// --- Sweep ---------------------------------------------------------------------------

bool AllFinite(const std::vector<GraphicsCall>& calls, std::string* what) {
    for (const auto& call : calls)
        for (double v : call.args)
            if (!std::isfinite(v)) {
                *what = GraphicsOpName(call.op);
                return false;
            }
    return true;
}

// The scroll values where the diagram's behaviour turns: the ends, the
// default, right angles and the obliquities whose edge-on circles round the
// arcsine's argument above one; the sols of perihelion and aphelion, where
// the star and the planet change order, and of the default solstices and
// equinoxes.
const std::initializer_list<std::int64_t> kSpecialObliquities = {0,   47,  59,  78,  90,
                                                                 151, 159, 161, 172, 180};
const std::initializer_list<std::int64_t> kSpecialPrecessions = {0, 90, 180, 256, 270, 360};
const std::initializer_list<std::int64_t> kSpecialSols = {1,   3,   4,   80,  95,  96, 172,
                                                          186, 187, 265, 278, 355, 365};

class PlanetOrbitSweep : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r;
    PlanetOrbitInputs in;
    std::string what;

    PlanetOrbitSweep() { in.showSpecialLatitudes = true; }

    // Draws, then checks what reached the surface and what the model
    // computed on the way: the layout, the declination, the year and every
    // latitude circle the view projects, whether it was drawn or not.
    bool Check(std::int64_t view, std::int64_t sol, std::int64_t obl, std::int64_t pre) {
        m.UpdateVariableOutput(1, ObliquityKind, obl);
        m.UpdateVariableOutput(1, PrecessionKind, pre);
        in.view = view;
        in.sol = sol;
        r.calls.clear();
        DrawPlanetOrbit(r.g, m, in);
        return AllFinite(r.calls, &what) && ComputedValuesFinite(view, sol);
    }

    bool ComputedValuesFinite(std::int64_t view, std::int64_t sol) {
        const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, sol, 800, 685);
        for (double v : {L.E, L.X, L.Y, L.PlanetRadius, m.Declination, m.ThetaFocus[1],
                         m.MajorEllipticalAxis[1], m.MinorEllipticalAxis[1], m.cFocus[1]})
            if (!std::isfinite(v)) return Fail("layout or declination");
        for (std::size_t j = 0; j <= 366; ++j)
            if (!std::isfinite(m.yDec[j])) return Fail("year of declinations");
        for (double latitude : CircleLatitudes(view))
            if (!CircleFinite(L.PlanetRadius, latitude, view)) return false;
        return true;
    }

    // The latitudes of the circles the view projects, as the diagram picks them.
    std::vector<double> CircleLatitudes(std::int64_t view) const {
        const double obliquity = m.Obliquity[1];
        std::vector<double> latitudes;
        if (in.showSpecialLatitudes) {
            latitudes.push_back(0);
            if (view == ViewFromSide)
                latitudes.push_back(m.Declination);
            else
                latitudes.push_back(view == ViewFromBelow ? -(90 - obliquity) : 90 - obliquity);
        }
        latitudes.push_back(m.Latitude[1]);
        return latitudes;
    }

    // Projects one circle as the diagram does (from the side with an
    // obliquity of 90 held at 89.9) and checks every value it computed.
    bool CircleFinite(double R, double latitude, std::int64_t view) {
        const double obliquity = m.Obliquity[1];
        if (view == ViewFromSide && obliquity == 90) m.Obliquity[1] = 89.9;
        m.CalculateLatidueCircleParameters(1, R, latitude, view);
        m.CalculateEllipse();
        m.RotateEllipse(1, view);
        m.Obliquity[1] = obliquity;
        for (double v : {m.rLong, m.rShort, m.xEllCenter, m.yEllCenter})
            if (!std::isfinite(v)) return Fail("circle parameters at latitude " + Text(latitude));
        for (std::size_t i = 0; i <= 360; ++i)
            if (!std::isfinite(m.EllipseX[i]) || !std::isfinite(m.EllipseY[i]))
                return Fail("circle point at latitude " + Text(latitude));
        return true;
    }

    bool Fail(const std::string& part) {
        what = part;
        return false;
    }
    static std::string Text(double v) { return std::to_string(v); }

    // Every obliquity and precession in the side view at one sol.
    void SweepSideView(std::int64_t sol) {
        for (std::int64_t obl : SweepValues(0, 180, kSpecialObliquities))
            for (std::int64_t pre : SweepValues(0, 360, kSpecialPrecessions))
                ASSERT_TRUE(Check(ViewFromSide, sol, obl, pre))
                    << what << " obl " << obl << " pre " << pre << " sol " << sol;
    }
};

TEST_F(PlanetOrbitSweep, SideViewNearOrderHasOnlyFiniteValues) { SweepSideView(3); }

TEST_F(PlanetOrbitSweep, SideViewFarOrderHasOnlyFiniteValues) { SweepSideView(4); }

TEST_F(PlanetOrbitSweep, EverySolInEveryViewHasOnlyFiniteValues) {
    // A grid of the other parameters with the latitude at its extremes and
    // in between.
    for (std::int64_t lat : {0, 180, 360}) {
        m.UpdateVariableOutput(1, LatitudeKind, lat);
        for (std::int64_t view : {0, 1, 2})
            for (std::int64_t sol : SweepValues(1, 365, kSpecialSols))
                for (std::int64_t obl : {0, 59, 180})
                    for (std::int64_t pre : {0, 90, 270, 360})
                        ASSERT_TRUE(Check(view, sol, obl, pre))
                            << what << " view " << view << " sol " << sol << " obl " << obl
                            << " pre " << pre << " lat " << lat;
    }
}

// A circle whose projection is not a number leaves nothing on the surface:
// its walk never starts. The sweep's check of the computed values sees it.
TEST_F(PlanetOrbitSweep, SeesACircleThatNeverReachesTheSurface) {
    m.Latitude[1] = std::nan("");
    in.view = ViewFromSide;
    r.calls.clear();
    DrawPlanetOrbit(r.g, m, in);
    EXPECT_TRUE(AllFinite(r.calls, &what));
    EXPECT_FALSE(ComputedValuesFinite(ViewFromSide, in.sol));
    EXPECT_NE(what.find("circle"), std::string::npos) << what;
}

}  // namespace
}  // namespace orrelux::test
