#include <gtest/gtest.h>

#include "support/OrbitTestSupport.h"
#include "diagrams/ParameterReadout.h"

namespace orrelux::test {
namespace {

TEST(ParameterReadout, ChosenLinesKeepTheirOrderWithoutGaps) {
    OrreluxModel m = OpenedModel();
    Recording r;
    r.g.SetForeColor(QColor(100, 100, 100));
    ParameterReadout(r.g, 700, 40, ReadoutPre | ReadoutObl | ReadoutEcc, m, 4);
    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[0].text, U("Obl = 23.5\u00BA"));
    EXPECT_EQ(strings[1].text, U("Ecc = 0.017"));
    EXPECT_EQ(strings[2].text, U("Pre = 256\u00BA"));
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(strings[k].args[0], 700);
        EXPECT_DOUBLE_EQ(strings[k].args[1], 40 + 20.0 * k);
        EXPECT_EQ(strings[k].color, QColor(100, 100, 100));  // the caller's colour
    }
    // The block sets no colour, font or size of its own.
    EXPECT_EQ(r.calls.size(), 4u);
}

TEST(ParameterReadout, DistanceIsInUnitsOfTheSemiMajorAxis) {
    OrreluxModel m = OpenedModel();
    // At the perihelion the distance is 1 - e, whatever the length unit.
    EXPECT_EQ(ParameterReadoutText(m, 1, ReadoutDis, {210, 0, 3.57, 210}), "Dis = 0.983 AU");
    EXPECT_EQ(ParameterReadoutText(m, 1, ReadoutDis, {1000, 0, 17, 1000}), "Dis = 0.983 AU");
    // On a surface of no size there is no distance to show.
    EXPECT_EQ(ParameterReadoutText(m, 1, ReadoutDis, {0, 0, 0, 0}), "Dis = ");
}

TEST(ParameterReadout, DeclinationUsesItsDigitPattern) {
    OrreluxModel m = OpenedModel();
    m.Declination = 5.0;
    EXPECT_EQ(ParameterReadoutText(m, 1, ReadoutDec), "Dec = 5.00\u00BA");
    m.Declination = -23.0712;
    EXPECT_EQ(ParameterReadoutText(m, 1, ReadoutDec), "Dec = -23.07\u00BA");
}

}  // namespace
}  // namespace orrelux::test
