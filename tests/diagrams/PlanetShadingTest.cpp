#include <gtest/gtest.h>

#include "support/OrbitTestSupport.h"
#include "diagrams/PlanetShading.h"

namespace orrelux::test {
namespace {

TEST(DayNightHalves, DrawsTwoHalvesFromTheStartAngleTakenAsItIs) {
    Recording r;
    ArcShape shape;
    r.g.SetForeColor(QColor(1, 2, 3));
    DayNightHalves(r.g, shape, 609.5, 302.25, 75, -4.66, LitSideColor, NightSideColor, TenDigitPi);
    const auto arcs = r.Find(GraphicsOp::DrawArc);
    ASSERT_EQ(arcs.size(), 2u);
    // args: x, y, width, height, start, sweep
    EXPECT_EQ(arcs[0].args, (std::vector<double>{609.5, 302.25, 150, 150, -4.66, TenDigitPi}));
    EXPECT_EQ(arcs[0].color, LitSideColor);
    EXPECT_DOUBLE_EQ(arcs[1].args[4], -4.66 + TenDigitPi);
    EXPECT_EQ(arcs[1].color, NightSideColor);
    // The surface's own colour is left alone.
    EXPECT_EQ(r.g.ForeColor(), QColor(1, 2, 3));
    EXPECT_EQ(r.calls.size(), 3u);
}

TEST(NightSidePolygon, FillsTheTwoArcsTruncatedAndLeavesTheSpareEntries) {
    Recording r;
    NightSidePoints points{};
    NightSidePolygon(
        r.g, points,
        [](double i) {
            return ArcPoint{412.9 + i, -3.7};
        },
        [](double i) {
            return ArcPoint{-i - 0.5, 1000.99};
        });
    EXPECT_EQ(points[0], 0);
    EXPECT_EQ(points[361], 0);
    // Terminator sample i at entries i + 1, i + 2; limb sample i at i + 181, i + 182.
    EXPECT_EQ(points[1], 412);
    EXPECT_EQ(points[2], -3);
    EXPECT_EQ(points[181], 592);  // sample 180
    EXPECT_EQ(points[183], -2);   // limb sample 2
    EXPECT_EQ(points[184], 1000);
    EXPECT_EQ(points[359], -178);  // limb sample 178
    const auto fills = r.Find(GraphicsOp::FillPolygon, NightSideColor);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].args.size(), 360u);
    for (std::size_t k = 0; k < 360; ++k) EXPECT_EQ(fills[0].args[k], points[k + 1]);
    EXPECT_EQ(r.g.ForeColor(), NightSideColor);
}

}  // namespace
}  // namespace orrelux::test
