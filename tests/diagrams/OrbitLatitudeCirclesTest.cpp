/*
 * Checks DrawLatitudeCircle in the views from above and below against a table of uses, obliquity
 * and latitude scrolls. For each case it counts the line segments drawn and checks any label's
 * text and position. For partial drawings it checks that both passes start at ellipse point 180
 * and end at the expected points. The second test checks that the Antarctic circle at obliquity
 * scroll 180 records exactly the calls of the equator.
 */
#include <gtest/gtest.h>

#include "support/OrbitTestSupport.h"
#include "diagrams/OrbitLatitudeCircles.h"
#include "diagrams/PlanetOrbitDiagram.h"

namespace orrelux::test {
namespace {

// --- Views from above and below -------------------------------------------------------

struct AboveBelowCase {
    const char* name;
    LatitudeCircleUse use;
    // Scroll positions given to UpdateVariableOutput for tab 1. The circle's own latitude comes
    // separately, in latitude.
    std::int64_t obliquityScroll;
    std::int64_t latitudeScroll;  // sets Latitude and LatitudeOut
    double latitude;              // passed to the circle
    // The expected number of DrawLine calls, as the case names show: 360 for a whole circle, 180
    // for a half, 0 when hidden.
    std::size_t segments;
    std::size_t pass1;      // segments of the first pass of a partial drawing (0: not partial)
    std::int64_t pass1End;  // the point the first pass ends on
    std::int64_t pass2End;
    const char* label;  // null: no label
    // An expected label x of 0 means the position is not checked, only the text.
    double labelX, labelY;
};

std::int64_t viewOf(LatitudeCircleUse use) {
    // Relies on the uses drawn from above having enumerator values no greater than 3, and all
    // others being drawn from below.
    return static_cast<int>(use) <= 3 ? ViewFromAbove : ViewFromBelow;
}

TEST(LatitudeCirclesAboveAndBelow, WholeHalfAndPartialDrawingsWithTheirLabels) {
    using U_ = LatitudeCircleUse;
    const AboveBelowCase cases[] = {
        {"above 45N whole", U_::AboveSelectedLatitude, 47, 270, 45, 360, 0, 0, 0, "45.0\u00BAN",
         571.05, 290.19},
        {"above equator half", U_::AboveEquator, 47, 270, 0, 180, 0, 0, 0, "0\u00BA", 535.45,
         332.02},
        {"above Arctic whole", U_::AboveArcticCircle, 47, 270, 66.5, 360, 0, 0, 0, "66.5\u00BAN",
         596.68, 271.39},
        {"below 45N hidden", U_::BelowSelectedLatitude, 47, 270, 45, 0, 0, 0, 0, nullptr, 0, 0},
        {"below equator half", U_::BelowEquator, 47, 270, 0, 180, 0, 0, 0, "0\u00BA", 666.64,
         284.42},
        {"below Antarctic whole", U_::BelowAntarcticCircle, 47, 270, -66.5, 360, 0, 0, 0,
         "66.5\u00BAS", 598.59, 285.49},
        {"above 40N obl 50 partial", U_::AboveSelectedLatitude, 100, 260, 40, 232, 116, 296, 64,
         "40.0\u00BAN", 597.72, 296.84},
        {"above Arctic obl 50 partial", U_::AboveArcticCircle, 100, 260, 40, 232, 116, 296, 64,
         "40\u00BAN", 597.42, 246.48},
        {"above 5S partial", U_::AboveSelectedLatitude, 47, 170, -5, 106, 53, 233, 127,
         "5.0\u00BAS", 528.71, 279.63},
        {"below 5S partial", U_::BelowSelectedLatitude, 47, 170, -5, 156, 78, 258, 102, "5\u00BAS",
         663.74, 286.30},
        {"above 30S hidden", U_::AboveSelectedLatitude, 47, 120, -30, 0, 0, 0, 0, nullptr, 0, 0},
        {"below 30S partial", U_::BelowSelectedLatitude, 47, 120, -30, 298, 149, 329, 31,
         "30\u00BAS", 0, 0},
        {"above 5N obl 0 beyond rim", U_::AboveSelectedLatitude, 0, 190, 5, 0, 0, 0, 0,
         "5.0\u00BAN", 525.22, 278.76},
        {"above equator obl 0 whole", U_::AboveEquator, 0, 270, 0, 360, 0, 0, 0, "0\u00BA", 0, 0},
        {"above Arctic obl 0 at centre", U_::AboveArcticCircle, 0, 270, 90, 360, 0, 0, 0,
         "90\u00BAN", 0, 0},
        {"below Antarctic obl 0 at centre", U_::BelowAntarcticCircle, 0, 270, -90, 360, 0, 0, 0,
         "90\u00BAS", 0, 0},
        {"below latitude 0 obl 0 whole", U_::BelowSelectedLatitude, 0, 180, 0, 360, 0, 0, 0,
         "0\u00BA", 672.31, 283.00},
        {"above Arctic obl 90 not drawn", U_::AboveArcticCircle, 180, 270, 0, 0, 0, 0, 0, nullptr,
         0, 0},
        {"below Antarctic obl 90 half", U_::BelowAntarcticCircle, 180, 270, -0.0, 180, 0, 0, 0,
         "0\u00BA", 603.93, 300.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, so that no scroll carries over from the previous case.
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(1, ObliquityKind, c.obliquityScroll);
        m.UpdateVariableOutput(1, LatitudeKind, c.latitudeScroll);
        const std::int64_t view = viewOf(c.use);
        // The 800x685 layout at sol 1 puts the planet at 400 + L.X. Its y is mirrored between
        // views: 292 - L.Y from above, 292 + L.Y from below.
        const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, 1, 800, 685);
        const double px = 400 + L.X;
        const double py = view == ViewFromAbove ? 292 - L.Y : 292 + L.Y;
        Recording r;
        LatitudeCircleWalk walk;
        DrawLatitudeCircle(r.g, m, 1, L.PlanetRadius, c.latitude, view, px, py, c.use, walk);

        const auto lines = r.Find(GraphicsOp::DrawLine);
        EXPECT_EQ(lines.size(), c.segments);
        const auto labels = r.Find(GraphicsOp::DrawString);
        if (!c.label) {
            EXPECT_TRUE(labels.empty());
        } else {
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0].text, U(c.label));
            if (c.labelX != 0) {
                EXPECT_NEAR(labels[0].args[0], c.labelX, 5e-3);
                EXPECT_NEAR(labels[0].args[1], c.labelY, 5e-3);
            }
        }
        // Endpoints are checked only when the count matched, so that lines[c.pass1] stays in
        // range.
        if (c.pass1 != 0 && lines.size() == c.segments) {
            // Both passes leave point 180 and stop where the circle meets the rim.
            const bool below = view == ViewFromBelow;
            // Gives ellipse point n on screen. From below, EllipseX is added rather than
            // subtracted, and the y terms change sign.
            auto point = [&](std::int64_t n) {
                const auto k = static_cast<std::size_t>(n);
                const double x =
                    below ? -m.xEllCenter + m.EllipseX[k] : -m.xEllCenter - m.EllipseX[k];
                const double y =
                    below ? m.yEllCenter - m.EllipseY[k] : -m.yEllCenter - m.EllipseY[k];
                return std::pair{px + x, py + y};
            };
            const auto start = point(180);
            const auto end1 = point(c.pass1End);
            const auto end2 = point(c.pass2End);
            // For example, "above 40N obl 50 partial" draws 232 segments: 116 from point 180 to
            // point 296, then 116 more from 180 to point 64.
            EXPECT_DOUBLE_EQ(lines[0].args[0], start.first);
            EXPECT_DOUBLE_EQ(lines[c.pass1 - 1].args[2], end1.first);
            EXPECT_DOUBLE_EQ(lines[c.pass1 - 1].args[3], end1.second);
            EXPECT_DOUBLE_EQ(lines[c.pass1].args[0], start.first);
            EXPECT_DOUBLE_EQ(lines.back().args[2], end2.first);
            EXPECT_DOUBLE_EQ(lines.back().args[3], end2.second);
        }
    }
}

TEST(LatitudeCirclesAboveAndBelow, AntarcticHalfAtObliquityNinetyRepeatsTheEquator) {
    OrreluxModel m = OpenedModel();
    // Obliquity scroll 180, the scroll the planet tests read as obliquity 90.
    m.UpdateVariableOutput(1, ObliquityKind, 180);
    const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, 1, 800, 685);
    Recording equator, antarctic;
    LatitudeCircleWalk walk;
    DrawLatitudeCircle(equator.g, m, 1, 75, 0, ViewFromBelow, 400 + L.X, 292 + L.Y,
                       LatitudeCircleUse::BelowEquator, walk);
    // At obliquity 90, -(90 - 90) is negative zero. This latitude must still draw exactly what
    // latitude 0 draws.
    DrawLatitudeCircle(antarctic.g, m, 1, 75, -(90 - m.Obliquity[1]), ViewFromBelow, 400 + L.X,
                       292 + L.Y, LatitudeCircleUse::BelowAntarcticCircle, walk);
    // The calls are compared one by one in op, arguments and text, not only in number.
    ASSERT_EQ(equator.calls.size(), antarctic.calls.size());
    for (std::size_t k = 0; k < equator.calls.size(); ++k) {
        EXPECT_EQ(equator.calls[k].op, antarctic.calls[k].op);
        EXPECT_EQ(equator.calls[k].args, antarctic.calls[k].args);
        EXPECT_EQ(equator.calls[k].text, antarctic.calls[k].text);
    }
}

}  // namespace
}  // namespace orrelux::test
