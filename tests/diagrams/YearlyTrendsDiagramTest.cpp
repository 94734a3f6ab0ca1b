#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <string>
#include <vector>

#include "diagrams/YearlyTrendsDiagram.h"
#include "model/SolarQuantities.h"
#include "support/OrbitTestSupport.h"
#include "support/RangeReference.h"

namespace orrelux::test {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kMagenta(255, 0, 255);
const QColor kWhite(255, 255, 255);

class YearlyTrends : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r{800, 700};
    YearlyTrendsInputs in;
    YearlyTrendsPaint work;
    ControlVisibility rule = ControlVisibility::Keep;

    void Draw(TrendVariable chart) {
        in.chart = chart;
        r.calls.clear();
        rule = DrawYearlyTrends(r.g, m, in, work);
    }
    // The end point of a curve's segment into sol s (s = 2..365).
    static std::vector<double> PointOfSol(const std::vector<GraphicsCall>& lines, int s) {
        const auto& l = lines[static_cast<std::size_t>(s - 2)];
        return {l.args[2], l.args[3]};
    }
};

// --- The paint as a whole -------------------------------------------------------------

TEST_F(YearlyTrends, EveryPaintStartsWhiteAndRecomputesTheTabsYear) {
    for (TrendVariable chart : {0, 4, 8, 9}) {
        SCOPED_TRACE(chart);
        m.yDec.fill(0);
        m.SolWinterSolstice = 0;
        Draw(chart);
        ASSERT_GE(r.calls.size(), 2u);
        EXPECT_EQ(r.calls[0].op, GraphicsOp::ForeColor);
        EXPECT_EQ(r.calls[1].op, GraphicsOp::FillRect);
        EXPECT_EQ(r.calls[1].color, kWhite);
        EXPECT_EQ(r.calls[1].args, (std::vector<double>{0, 0, 800, 700}));
        EXPECT_NEAR(m.yDec[172], 23.5, 1e-3);
        EXPECT_EQ(m.SolWinterSolstice, 355);
    }
    // An index past the menu's items draws nothing further.
    Draw(9);
    EXPECT_EQ(r.Find(GraphicsOp::DrawLine).size(), 0u);
    EXPECT_EQ(r.Find(GraphicsOp::DrawString).size(), 0u);
}

TEST_F(YearlyTrends, LatitudeControlsFollowTheChart) {
    const struct {
        TrendVariable chart;
        ControlVisibility rule;
    } cases[] = {{0, ControlVisibility::Show},  {3, ControlVisibility::Show},
                 {-1, ControlVisibility::Show}, {4, ControlVisibility::Hide},
                 {7, ControlVisibility::Hide},  {8, ControlVisibility::Hide},
                 {9, ControlVisibility::Hide}};
    for (const auto& c : cases) {
        Draw(c.chart);
        EXPECT_EQ(rule, c.rule) << c.chart;
    }

    std::vector<std::string> order;
    std::vector<bool> visible;
    const auto record = [&](std::string_view name, bool v) {
        order.emplace_back(name);
        visible.push_back(v);
    };
    ApplyControlVisibility(ControlVisibility::Hide, YearlyTrendsLatitudeControls, record);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "YearlyLatScrollBar1", "YearlyLat1DecreaseCanvasD",
                         "YearlyLat1IncreaseCanvasD", "YearlyLatLabel1", "YearlyLatOutLabel1",
                         "YearlyLatScrollBar2", "YearlyLat2DecreaseCanvasD",
                         "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2", "YearlyLatOutLabel2"}));
    EXPECT_EQ(visible, std::vector<bool>(10, false));
    order.clear();
    visible.clear();
    ApplyControlVisibility(ControlVisibility::Show, YearlyTrendsLatitudeControls, record);
    EXPECT_EQ(visible, std::vector<bool>(10, true));
    order.clear();
    ApplyControlVisibility(ControlVisibility::Keep, YearlyTrendsLatitudeControls, record);
    EXPECT_TRUE(order.empty());
}

TEST_F(YearlyTrends, ReadsItsOwnTabWhateverTabIsSelected) {
    // Other tabs' parameters change nothing; tab 4's do.
    m.UpdateVariableOutput(1, ObliquityKind, 0);
    m.UpdateVariableOutput(5, EccentricityKind, 300);
    Draw(0);
    EXPECT_NE(r.String(U("Obl = 23.5\u00BA")), nullptr);
    EXPECT_NE(r.String(U("Ecc = 0.017")), nullptr);
    m.UpdateVariableOutput(4, ObliquityKind, 0);
    Draw(4);
    EXPECT_NE(r.String(U("Obl = 0.0\u00BA")), nullptr);
    EXPECT_EQ(m.yDec[172], 0);
}

// --- Year charts ----------------------------------------------------------------------

TEST_F(YearlyTrends, YearChartFrameLegendsAndReadout) {
    Draw(0);
    const GraphicsCall* north = r.String(U("45.0\u00BAN"));
    const GraphicsCall* south = r.String(U("45.0\u00BAS"));
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(north->args, (std::vector<double>{670, 90}));
    EXPECT_EQ(north->color, kRed);
    EXPECT_EQ(north->textSize, 16);
    EXPECT_EQ(south->args, (std::vector<double>{670, 110}));
    EXPECT_EQ(south->color, kBlue);
    const char* readout[] = {"Obl = 23.5\u00BA", "Ecc = 0.017", "Pre = 256\u00BA"};
    for (int k = 0; k < 3; ++k) {
        const GraphicsCall* line = r.String(U(readout[k]));
        ASSERT_NE(line, nullptr) << readout[k];
        EXPECT_EQ(line->args, (std::vector<double>{660, 130 + 20.0 * k}));
        EXPECT_EQ(line->color, ReadoutGrey);
    }
    // The legends are whatever the read-out labels hold.
    in.legend1 = U("anything");
    Draw(1);
    EXPECT_NE(r.String(U("anything")), nullptr);
    // With the season layer: eight season labels on the sol axis.
    EXPECT_EQ(r.Find(GraphicsOp::DrawStringShape, SeasonColor).size(), 8u);
}

TEST_F(YearlyTrends, YearChartSeriesWithTheStartingParameters) {
    struct SeriesCase {
        TrendVariable chart;
        std::size_t sol;
        double red, blue;
        double tolerance;
    } cases[] = {
        {0, 1, 8.639, 15.361, 5e-4},   {0, 172, 15.436, 8.564, 5e-4}, {0, 355, 8.564, 15.436, 5e-4},
        {1, 172, 68.5, 21.5, 5e-3},    {1, 355, 21.5, 68.5, 5e-3},    {2, 172, 93.04, 36.65, 5e-3},
        {3, 172, 11.661, 2.708, 5e-4}, {3, 355, 2.892, 12.456, 5e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chart " << c.chart << " sol " << c.sol);
        Draw(c.chart);
        EXPECT_EQ(work.SeriesLatitude[1], 45);
        EXPECT_EQ(work.SeriesLatitude[2], -45);
        EXPECT_NEAR(work.SeriesValue[1][c.sol], c.red, c.tolerance);
        EXPECT_NEAR(work.SeriesValue[2][c.sol], c.blue, c.tolerance);
    }
}

TEST_F(YearlyTrends, YearChartCurvesAndTitles) {
    Draw(0);
    const auto red = r.Find(GraphicsOp::DrawLine, kRed);
    const auto blue = r.Find(GraphicsOp::DrawLine, kBlue);
    ASSERT_EQ(red.size(), 364u);
    ASSERT_EQ(blue.size(), 364u);
    EXPECT_EQ(PointOfSol(red, 172), (std::vector<double>{400, 257}));
    EXPECT_EQ(PointOfSol(blue, 172), (std::vector<double>{400, 407}));
    EXPECT_EQ(red.front().args[0], 80);
    EXPECT_EQ(blue.back().args[2], 760);
    EXPECT_EQ(red.front().penWidth, 2);
    // Red first, blue over it.
    EXPECT_LT(r.IndexOf(GraphicsOp::DrawLine, kRed), r.IndexOf(GraphicsOp::DrawLine, kBlue));

    const struct {
        TrendVariable chart;
        const char* title;
        double x;
    } titles[] = {{0, "Hours of Daylight During Year", 260},
                  {1, "Local Noon Sun Angle During Year", 245},
                  {2, "Local Noon Solar Energy During Year", 245},
                  {3, "Total Daily Solar Energy During Year", 245}};
    for (const auto& t : titles) {
        Draw(t.chart);
        const GraphicsCall* title = r.String(U(t.title));
        ASSERT_NE(title, nullptr) << t.title;
        EXPECT_EQ(title->args, (std::vector<double>{t.x, 40}));
        EXPECT_EQ(title->textSize, 24);
    }
}

TEST_F(YearlyTrends, YearChartOnTheCanvasAndSpecialLatitudes) {
    Recording canvas(700, 687);
    in.latitude1Value = 180;  // the equator
    in.latitude2Value = 0;    // the south pole
    m.UpdateVariableOutput(4, ObliquityKind, 0);
    DrawYearlyTrends(canvas.g, m, in, work);
    const auto red = canvas.Find(GraphicsOp::DrawLine, kRed);
    const auto blue = canvas.Find(GraphicsOp::DrawLine, kBlue);
    ASSERT_EQ(red.size(), 364u);
    for (const auto& l : red) EXPECT_EQ(l.args[1], 326);   // 12 hours
    for (const auto& l : blue) EXPECT_EQ(l.args[1], 583);  // 0 hours on the bottom edge
    EXPECT_EQ(red.front().args[0], 70);
    EXPECT_EQ(red.back().args[2], 665);
    EXPECT_EQ(canvas.String(U("Hours of Daylight During Year"))->args[0], 210);
    // Obliquity 0: markers but no season labels.
    EXPECT_TRUE(canvas.Find(GraphicsOp::DrawStringShape, SeasonColor).empty());
    EXPECT_EQ(canvas.Find(GraphicsOp::DrawLine, SeasonColor).size(), 4u);
}

TEST_F(YearlyTrends, NoChartChosenLeavesTwoFlatLinesOnTheBottomEdge) {
    Draw(-1);
    EXPECT_EQ(work.frame.ys, 0);
    EXPECT_EQ(r.Find(GraphicsOp::DrawStringShape).size(), 8u);  // season labels, no axis title
    EXPECT_EQ(r.String(U("Hours of Daylight During Year")), nullptr);
    const auto red = r.Find(GraphicsOp::DrawLine, kRed);
    const auto blue = r.Find(GraphicsOp::DrawLine, kBlue);
    ASSERT_EQ(red.size(), 364u);
    ASSERT_EQ(blue.size(), 364u);
    for (const auto& l : blue) {
        EXPECT_EQ(l.args[1], 595);
        EXPECT_EQ(l.args[3], 595);
    }
}

// --- Range charts ---------------------------------------------------------------------

TEST_F(YearlyTrends, RangeChartsWithTheStartingParameters) {
    Draw(4);
    const auto& R = work.extremes.LatitudeRange;
    EXPECT_EQ(R[0], 24);
    EXPECT_EQ(R[180], 24);
    EXPECT_NEAR(R[90], 0, 1e-8);
    Draw(7);
    EXPECT_NEAR(R[0], 13.525, 5e-4);
    EXPECT_NEAR(R[90], 1.300, 5e-4);
    EXPECT_NEAR(R[180], 12.662, 5e-4);
    for (std::size_t i = 0; i <= 180; ++i) {
        EXPECT_GE(R[i], 0);
        EXPECT_EQ(R[i], work.extremes.LatitudeMax[i] - work.extremes.LatitudeMin[i]);
    }

    const auto green = r.Find(GraphicsOp::DrawLine, kGreen);
    ASSERT_EQ(green.size(), 180u);
    EXPECT_EQ(green.front().args[0], 80);
    EXPECT_DOUBLE_EQ(green.back().args[2], 760);
    EXPECT_EQ(green[90].args[0], 420);
    EXPECT_EQ(green.front().args[1], 595 - R[0] * 7.5);
    EXPECT_EQ(green.front().penWidth, 2);

    const char* readout[] = {"Obl = 23.5\u00BA", "Ecc = 0.017", "Pre = 256\u00BA"};
    for (int k = 0; k < 3; ++k) {
        const GraphicsCall* line = r.String(U(readout[k]));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->args, (std::vector<double>{660, 90 + 20.0 * k}));
        EXPECT_EQ(line->color, ReadoutGrey);
    }
    EXPECT_EQ(r.String(U("45.0\u00BAN")), nullptr);  // no legends
    EXPECT_EQ(r.String(U("Range of Total Daily Solar Energy During Year"))->args[0], 180);
    EXPECT_NE(r.String(U("Latitude")), nullptr);
}

TEST_F(YearlyTrends, RangeTitlesUseTheirOwnOffsets) {
    const double x[] = {200, 185, 175, 180};
    for (TrendVariable chart = 4; chart <= 7; ++chart) {
        Draw(chart);
        const GraphicsCall* title = r.String(U(ChartHeaderRowOf(chart)->title));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->args[0], x[chart - 4]);
    }
}

TEST_F(YearlyTrends, AtObliquityZeroOnlyTheEnergyVaries) {
    m.UpdateVariableOutput(4, ObliquityKind, 0);
    for (TrendVariable chart : {4, 5, 6}) {
        Draw(chart);
        for (double range : work.extremes.LatitudeRange) EXPECT_EQ(range, 0) << chart;
    }
    Draw(7);
    EXPECT_EQ(work.extremes.LatitudeRange[0], 0);
    EXPECT_EQ(work.extremes.LatitudeRange[180], 0);
    // The flux still follows the star distance: (10807.44 - 10096.91)/1000.
    EXPECT_NEAR(work.extremes.LatitudeRange[90], 0.7105, 5e-4);
}

TEST(YearlyTrendsRanges, ComputingTrigonometryAheadGivesTheSameBytes) {
    struct Parameters {
        int obliquity, eccentricity, precession;  // scroll values
    } parameters[] = {{47, 17, 256}, {0, 0, 0}, {180, 300, 90}, {133, 250, 17}};
    for (const auto& p : parameters) {
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(4, ObliquityKind, p.obliquity);
        m.UpdateVariableOutput(4, EccentricityKind, p.eccentricity);
        m.UpdateVariableOutput(4, PrecessionKind, p.precession);
        m.CalculateYearOfDeclinations(4);
        const UnitOrbit orbit = UnitOrbitOf(m.Eccentricity[4]);
        for (TrendVariable chart = 4; chart <= 7; ++chart) {
            SCOPED_TRACE(testing::Message() << "obliquity " << p.obliquity << " chart " << chart);
            LatitudeExtremes fast;
            FillLatitudeExtremes(chart, m.yDec, orbit, m.Pi, fast);
            const LatitudeExtremes slow = ReferenceExtremes(chart, m.yDec, orbit, m.Pi);
            EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0);
        }
    }
}

// Sweeps take every value in the optimised build and every tenth (with the
// ends) under the sanitizers.
#if defined(ORRELUX_SANITIZE)
constexpr int kSweepStride = 10;
#else
constexpr int kSweepStride = 1;
#endif

TEST(YearlyTrendsRanges, EnergyExtremesAreTheFullEvaluationsForEveryObliquity) {
    // The energy chart works out exactly only the values that can be a
    // latitude's extreme; over every obliquity (eccentricity and precession
    // running along with it) the tables are the same bytes as evaluating all.
    std::vector<int> obliquities;
    for (int o = 0; o <= 180; o += kSweepStride) obliquities.push_back(o);
    if (obliquities.back() != 180) obliquities.push_back(180);
    for (int o : obliquities) {
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(4, ObliquityKind, o);
        m.UpdateVariableOutput(4, EccentricityKind, (o * 37) % 301);
        m.UpdateVariableOutput(4, PrecessionKind, (o * 53) % 361);
        m.CalculateYearOfDeclinations(4);
        const UnitOrbit orbit = UnitOrbitOf(m.Eccentricity[4]);
        LatitudeExtremes fast;
        FillLatitudeExtremes(7, m.yDec, orbit, m.Pi, fast);
        const LatitudeExtremes slow = ReferenceExtremes(7, m.yDec, orbit, m.Pi);
        ASSERT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << "obliquity value " << o;
    }
}

// The energy range chart's shortcut encloses each value between two numbers
// worked out without the hour angle's sine, with a margin for how far the
// root it uses may lie from that sine. Near the poles, and on either side of
// where the star stops setting or rising (the hour angle's cosine at +-1,
// where the two differ most), over every sol of the steepest year with a
// long orbit: every value lies in its enclosure (a margin much smaller
// misses some), the enclosure is no wider than the margin makes it (a margin
// much larger would be seen), and the chart's extremes are the plain loop's.
TEST(YearlyTrendsRanges, EnergyEnclosuresHoldEveryValueNearThePoles) {
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(4, ObliquityKind, 180);
    m.UpdateVariableOutput(4, EccentricityKind, 300);
    ASSERT_EQ(m.Obliquity[4], 90);
    ASSERT_DOUBLE_EQ(m.Eccentricity[4], 0.3);
    m.CalculateYearOfDeclinations(4);
    const UnitOrbit orbit = UnitOrbitOf(m.Eccentricity[4]);

    int inexact = 0;
    auto check = [&](double L, int sol) {
        const double D = m.yDec[static_cast<std::size_t>(sol)];
        const double F = StarFlux(SolOrbitAngle(sol, m.Pi), orbit.a, orbit.b, orbit.c);
        const double value = DailySolarEnergyWh(L, D, F);
        const AngleTrig l = TrigOf(L), d = TrigOf(D);
        const EnergyEnclosure e = DailySolarEnergyWhEnclosure(l, d, F);
        if (!(e.lo <= value && value <= e.hi)) {
            ADD_FAILURE() << std::setprecision(17) << "latitude " << L << " sol " << sol << ": "
                          << e.lo << " " << value << " " << e.hi;
            return false;
        }
        if (e.exact) return true;
        ++inexact;
        // The margin, 1e-6 of the sine, moves the value by at most
        // 1e-6 x |cos D cos L| x F on each side.
        if (!(e.hi - e.lo <= 2 * 1.01e-6 * std::fabs(d.cos * l.cos) * F + 1e-9)) {
            ADD_FAILURE() << std::setprecision(17) << "latitude " << L << " sol " << sol
                          << ": enclosure " << e.hi - e.lo << " wide";
            return false;
        }
        return true;
    };

    // Near both poles, every sol.
    for (double L : {90.0, 90 - 1e-9, 89.9999, 89.99, 89.9, 89.5, 89.0, 88.0})
        for (double sign : {1.0, -1.0})
            for (int sol = 1; sol <= 365; ++sol)
                if (!check(sign * L, sol)) return;
    // Where the star stops setting or rising on each sol (about 90 - |D|,
    // nearest the poles at the equinoxes; found from the shortcut's own
    // condition), and a few steps of the last digit either side.
    for (int sol = 1; sol <= 365; ++sol) {
        const AngleTrig d = TrigOf(m.yDec[static_cast<std::size_t>(sol)]);
        auto sets = [&](double L) {
            const double x = d.tan * (-TrigOf(L).tan);
            return x > -1 && x < 1;
        };
        double lo = 0, hi = 90;
        if (!sets(lo) || sets(hi)) continue;
        for (int k = 0; k < 80; ++k) {
            const double mid = (lo + hi) / 2;
            (sets(mid) ? lo : hi) = mid;
        }
        for (double sign : {1.0, -1.0}) {
            double below = lo, above = hi;
            for (int k = 0; k < 24; ++k) {
                if (!check(sign * below, sol) || (above <= 90 && !check(sign * above, sol))) return;
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 91.0);
            }
        }
    }
    EXPECT_GT(inexact, 1000);  // the shortcut is taken, not only the exact cases

    LatitudeExtremes fast;
    FillLatitudeExtremes(7, m.yDec, orbit, m.Pi, fast);
    const LatitudeExtremes slow = ReferenceExtremes(7, m.yDec, orbit, m.Pi);
    EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0);
}

TEST(YearlyTrendsRanges, TooFewDeclinationsLeaveTheStartingValues) {
    LatitudeExtremes out;
    const std::array<double, 10> shortYear{};
    FillLatitudeExtremes(4, shortYear, UnitOrbitOf(0), TenDigitPi, out);
    EXPECT_EQ(out.LatitudeMax[0], -9999);
    EXPECT_EQ(out.LatitudeMin[180], 9999);
}

// --- Star distance --------------------------------------------------------------------

TEST_F(YearlyTrends, DistanceChart) {
    Draw(8);
    const GraphicsCall* title = r.String(U("Distance to Star"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->args, (std::vector<double>{320, 40}));
    // The title comes before the sol axis.
    EXPECT_LT(title - r.calls.data(), r.IndexOf(GraphicsOp::FillRect, MonthBandColor));
    const char* readout[] = {"Obl = 23.5\u00BA", "Ecc = 0.017", "Pre = 256\u00BA"};
    for (int k = 0; k < 3; ++k) {
        const GraphicsCall* line = r.String(U(readout[k]));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->args, (std::vector<double>{660, 90 + 20.0 * k}));
    }
    EXPECT_NE(r.String(U("1.4")), nullptr);
    const auto axisTitle = r.Find(GraphicsOp::DrawStringShape, QColor(0, 0, 0));
    ASSERT_EQ(axisTitle.size(), 1u);
    EXPECT_EQ(axisTitle[0].text, U("Distance to Star [AU = Astronomical Units]"));

    const auto curve = r.Find(GraphicsOp::DrawLine, kMagenta);
    ASSERT_EQ(curve.size(), 364u);
    // Lowest distance (largest y) at sol 4, highest at sols 186 and 187.
    const auto first = m.rDistance.begin() + 1, last = m.rDistance.end();
    const auto nearest = std::min_element(first, last) - m.rDistance.begin();
    const auto farthest = std::max_element(first, last) - m.rDistance.begin();
    EXPECT_EQ(nearest, 4);
    EXPECT_NEAR(m.rDistance[4], 0.983, 1e-9);
    EXPECT_NEAR(m.rDistance[186], 1.017, 1e-6);
    EXPECT_NEAR(m.rDistance[187], 1.017, 1e-6);
    EXPECT_TRUE(farthest == 186 || farthest == 187) << farthest;
    const double xs = 680.0 / 364;
    // The start of the segment from sol 4 is the curve's lowest point.
    double lowestY = -1, lowestX = 0;
    for (const auto& l : curve)
        if (l.args[1] > lowestY) {
            lowestY = l.args[1];
            lowestX = l.args[0];
        }
    EXPECT_DOUBLE_EQ(lowestX, 80 + 3 * xs);

    // A circular orbit: a flat line half-way up the frame.
    m.UpdateVariableOutput(4, EccentricityKind, 0);
    Draw(8);
    for (const auto& l : r.Find(GraphicsOp::DrawLine, kMagenta)) {
        EXPECT_NEAR(l.args[1], 332.5, 1e-9);
        EXPECT_NEAR(l.args[3], 332.5, 1e-9);
    }
}

}  // namespace
}  // namespace orrelux::test
