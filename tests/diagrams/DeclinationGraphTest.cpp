/*
 * Checks how the daily solar declination view draws through the Daily Trends frame. Each test
 * records the graphics calls on a `Recording`, then filters them by op and colour. The fixture
 * opens a model and selects the declination view. Tests change the model on the Daily Trends tab
 * with `UpdateVariableOutput` before calling `Draw`, because each draw reads the model's state at
 * that moment. Some draws also write back into the model, such as the year of declinations, the
 * sol's declination and the season lengths. The helpers turn recorded pixels back into plot
 * quantities using the `ChartFrame` edges and `xs`, the sol-to-pixel scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/DeclinationGraph.h"
#include "diagrams/YearChartKit.h"
#include "support/OrbitTestSupport.h"

namespace orrelux::test {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

// Returns false at the first NaN or infinite argument of any call, and true for an empty list.
bool AllFinite(const std::vector<GraphicsCall>& calls) {
    for (const auto& c : calls)
        for (double v : c.args)
            if (!std::isfinite(v)) return false;
    return true;
}

class DeclinationChart : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    DailyTrendsInputs in;

    // Set in the constructor so that every `Draw` in every test renders the declination view.
    DeclinationChart() { in.view = DailySolarDeclination; }

    // The whole diagram, through the Daily Trends frame.
    Recording Draw(int W = 700, int H = 685) {
        // The default 700 x 685 is the canvas size. The layout cases also draw at 800 x 700.
        Recording r(W, H);
        DrawDailyTrends(r.g, m, in);
        return r;
    }
    // Writes the raw scroll value to the Daily Trends tab. For precession the read-out shows the
    // value as degrees, so 256 reads "Pre = 256º".
    void SetPrecession(std::int64_t value) {
        m.UpdateVariableOutput(DailyTrendsTab, PrecessionKind, value);
    }
    // The obliquity scroll value is halved into degrees: the default 47 reads 23.5º, and 180 gives
    // 90º.
    void SetObliquityValue(std::int64_t value) {
        m.UpdateVariableOutput(DailyTrendsTab, ObliquityKind, value);
    }
    // The y of the line across the plot: the black line from left to right
    // that is neither the top nor the bottom edge.
    static std::vector<double> ZeroLines(const Recording& r, const ChartFrame& f) {
        // Keeps only black horizontal lines that run exactly from `left` to `right`, leaving out
        // the top and bottom edges. The comparisons are exact `==`, so they depend on the drawing
        // using these same frame values. At 700 x 685 the result is {325}.
        std::vector<double> rows;
        for (const auto& l : r.Find(GraphicsOp::DrawLine, kBlack))
            if (l.args[0] == f.left && l.args[2] == f.right && l.args[1] == l.args[3] &&
                l.args[1] != f.top && l.args[1] != f.bottom)
                rows.push_back(l.args[1]);
        return rows;
    }
    // Label sol of each season band, from the anchor of its name.
    static std::map<QString, double> LabelSols(const Recording& r, const ChartFrame& f) {
        // Only names starting with "NH " are kept, which leaves out the "Sols" length labels and
        // the axis title. A name's anchor sits 20 pixels left of its label sol, so adding 20 and
        // dividing by `xs` gives the sol back. For example, sol 310 at 700 x 685 is anchored at
        // about 556.7, and (556.7 + 20 - 70) / 1.6346 rounds to 310.
        std::map<QString, double> sols;
        for (const auto& s : r.Find(GraphicsOp::DrawStringShape))
            if (s.text.startsWith(U("NH ")))
                sols[s.text] = std::round((s.args[0] + 20 - f.left) / f.xs);
        return sols;
    }
};

TEST_F(DeclinationChart, LayoutOnTheCanvasAndTheExportPicture) {
    // In both rows `left` = 0.1 W, `right` = 0.95 W, `top` = 0.1 H and `bottom` = 0.85 H. Also
    // `titleX` = W/2 - 100, `titleY` = `top` - 30, `readoutX` = W - 150, and `zeroLine` is the
    // truncated mid-height, for example trunc((68.5 + 582.25) / 2) = 325.
    struct Case {
        int W, H;
        double left, right, top, bottom;
        double titleX, titleY, zeroLine, readoutX;
    } const cases[] = {
        {700, 685, 70, 665, 68.5, 582.25, 250, 38.5, 325, 550},
        {800, 700, 80, 760, 70, 595, 300, 40, 332, 650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        const Recording r = Draw(c.W, c.H);
        EXPECT_TRUE(AllFinite(r.calls));
        ChartFrame f(c.W, c.H);
        EXPECT_DOUBLE_EQ(f.left, c.left);
        EXPECT_DOUBLE_EQ(f.right, c.right);
        EXPECT_DOUBLE_EQ(f.top, c.top);
        EXPECT_DOUBLE_EQ(f.bottom, c.bottom);
        // Puts sol s at s * `xs` + `left`, so sol 364 lands on `right`. At 700 wide, `xs` = 595 /
        // 364 ≈ 1.6346.
        f.xs = (f.right - f.left) / 364;

        const GraphicsCall* title = r.String(U("Daily Solar Declination"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->args, (std::vector<double>{c.titleX, c.titleY}));
        EXPECT_EQ(title->textSize, 24);
        EXPECT_EQ(title->color, kBlack);
        EXPECT_EQ(title->font, U("Helvetica"));

        EXPECT_EQ(ZeroLines(r, f), std::vector<double>{c.zeroLine});

        // The axis title is turned, half-way between the surface's left side
        // and the plot, and takes the season lines' colour.
        const auto shapes = r.Find(GraphicsOp::DrawStringShape);
        ASSERT_FALSE(shapes.empty());
        // The axis title is the last turned string. The season labels come before it.
        const GraphicsCall& axisTitle = shapes.back();
        EXPECT_EQ(axisTitle.text, U("Declination (Degrees)"));
        // Half the left margin: 35 on the canvas and 40 at 800 wide.
        EXPECT_EQ(axisTitle.args[0], 0.5 * c.left);
        EXPECT_EQ(axisTitle.args[1], (c.top + c.bottom) / 2);
        // The same turn and position arguments the season labels use, with size 16 instead of 30.
        EXPECT_EQ(axisTitle.args[2], -1.57);
        EXPECT_EQ(axisTitle.args[3], 16);
        EXPECT_EQ(axisTitle.color, SeasonColor);

        // Five read-out lines, no latitude and no distance.
        const QString lines[] = {U("Sol = 1"), U("Dec = -23.07\u00BA"), U("Obl = 23.5\u00BA"),
                                 U("Ecc = 0.017"), U("Pre = 256\u00BA")};
        const auto grey = r.Find(GraphicsOp::DrawString, ReadoutGrey);
        ASSERT_EQ(grey.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(grey[k].text, lines[k]);
            EXPECT_EQ(grey[k].args, (std::vector<double>{c.readoutX, c.top + 30 + 20.0 * k}));
            EXPECT_EQ(grey[k].textSize, 16);
            EXPECT_EQ(grey[k].font, U("Helvetica"));
        }
        // No sky dome, no disc.
        EXPECT_TRUE(r.Find(GraphicsOp::DrawArc).empty());
    }
}

TEST_F(DeclinationChart, AxesOnTheCanvas) {
    const Recording r = Draw();
    const ChartFrame f(700, 685);
    // 595 is `right` - `left` on the canvas.
    const double xs = 595.0 / 364;

    // Untruncated month bands.
    const auto bands = r.Find(GraphicsOp::FillRect, MonthBandColor);
    ASSERT_EQ(bands.size(), 6u);
    // The first band starts at sol 1 (x ≈ 71.63), spans 31 sols and runs the full plot height,
    // 582.25 - 68.5 = 513.75.
    EXPECT_EQ(bands[0].args, (std::vector<double>{1 * xs + 70, 68.5, 31 * xs, 513.75}));
    EXPECT_EQ(bands[5].args[0], 305 * xs + 70);

    // Month labels under the plot, truncated.
    std::vector<double> monthX;
    for (const auto& s : r.Find(GraphicsOp::DrawString, kBlack))
        if (s.textSize == 14 && s.args[1] == 1.05 * 582.25) monthX.push_back(s.args[0]);
    EXPECT_EQ(monthX,
              (std::vector<double>{68, 119, 165, 215, 264, 315, 364, 415, 465, 514, 565, 614}));

    // Value axis from -90 to 90 in steps of 15.
    std::vector<double> tickY;
    std::vector<QString> labels;
    for (const auto& l : r.Find(GraphicsOp::DrawLine, kBlack))
        if (l.args[0] == 70 && l.args[2] == 65) tickY.push_back(l.args[1]);
    for (const auto& s : r.Find(GraphicsOp::DrawString, kBlack))
        if (s.args[0] == 45) labels.push_back(s.text);
    EXPECT_EQ(tickY, (std::vector<double>{582, 539, 496, 453, 411, 368, 325, 282, 239, 196, 154,
                                          111, 68}));
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels.front(), U("-90"));
    EXPECT_EQ(labels[6], U("0"));
    EXPECT_EQ(labels.back(), U("90"));

    const GraphicsCall* solTitle =
        r.String(U("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)"));
    ASSERT_NE(solTitle, nullptr);
    // Centred on the plot minus 250: 367.5 - 250 = 117.5. The baseline is 1.11 * `bottom`.
    EXPECT_EQ(solTitle->args, (std::vector<double>{(70 + 665) / 2.0 - 250, 1.11 * 582.25}));
    EXPECT_EQ(solTitle->textSize, 16);
    (void)f;
}

TEST_F(DeclinationChart, SeasonLinesAndLabelsOverTheAxes) {
    const Recording r = Draw();
    ChartFrame f(700, 685);
    f.xs = (f.right - f.left) / 364;
    // These are the opened model's season sols. The member names are used here exactly as spelled.
    EXPECT_EQ(m.SolWinterSolstice, 355);
    EXPECT_EQ(m.solSpringEquinox, 80);
    EXPECT_EQ(m.solSummerSolistice, 172);
    EXPECT_EQ(m.solFallEquinox, 265);

    const auto seasons = r.Find(GraphicsOp::DrawLine, SeasonColor);
    ASSERT_EQ(seasons.size(), 4u);
    // The lines are drawn in the order winter, spring, summer, fall.
    const double sols[] = {355, 80, 172, 265};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seasons[i].args, (std::vector<double>{f.left + f.xs * sols[i], f.top,
                                                        f.left + f.xs * sols[i], f.bottom}));
        EXPECT_EQ(seasons[i].penWidth, 2);
    }
    // The season lines lie over the frame, the axes and both titles.
    const long firstSeason = r.IndexOf(GraphicsOp::DrawLine, SeasonColor);
    long lastBlack = -1;
    for (std::size_t i = 0; i < r.calls.size(); ++i)
        if (r.calls[i].color == kBlack && r.calls[i].op != GraphicsOp::ForeColor)
            lastBlack = static_cast<long>(i);
    EXPECT_LT(lastBlack, firstSeason);
    EXPECT_LT(r.IndexOf(GraphicsOp::FillRect, MonthBandColor), firstSeason);
    // The frame is drawn with pen height 1 set.
    const auto heights = r.Find(GraphicsOp::PenHeight);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights[0].args[0], 1);

    // Each band's name 20 pixels left of its label sol and its length 20
    // pixels right, turned, in the season colour, size 30.
    const auto shapes = r.Find(GraphicsOp::DrawStringShape);
    // Eight band strings, a name then a length for each band, plus the axis title last.
    ASSERT_EQ(shapes.size(), 9u);
    const QString texts[] = {
        U("NH Fall / SH Spring"),   U("90 Sols"), U("NH Spring / SH Fall"),   U("92 Sols"),
        U("NH Summer / SH Winter"), U("93 Sols"), U("NH Winter / SH Summer"), U("90 Sols")};
    // The lengths 90 + 92 + 93 + 90 add up to 365.
    const double labelSols[] = {310, 126, 218, 40};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shapes[i].text, texts[i]);
        // `i / 2` picks the band. Even `i` is the name, 20 pixels left of the label sol; odd `i`
        // is the length, 20 pixels right.
        const double x = labelSols[i / 2] * f.xs + f.left + (i % 2 == 0 ? -20 : 20);
        EXPECT_DOUBLE_EQ(shapes[i].args[0], x);
        EXPECT_EQ(shapes[i].args[1], (f.top + f.bottom) / 2);
        EXPECT_EQ(shapes[i].args[2], -1.57);
        EXPECT_EQ(shapes[i].args[3], 30);
        EXPECT_EQ(shapes[i].color, SeasonColor);
    }
}

// Each case sets its precession before drawing, so the fixture model carried between cases does
// not change the result. At 256 the sols match the previous test; 0 and 350 move them.
TEST_F(DeclinationChart, SeasonLabelSolsFollowThePrecession) {
    ChartFrame f(700, 685);
    f.xs = (f.right - f.left) / 364;
    struct Case {
        std::int64_t precession;
        const char* band;
        double sol;
    } const cases[] = {
        {256, "NH Fall / SH Spring", 310},   {256, "NH Spring / SH Fall", 126},
        {256, "NH Summer / SH Winter", 218}, {256, "NH Winter / SH Summer", 40},
        {0, "NH Summer / SH Winter", 322},   {0, "NH Fall / SH Spring", 49},
        {350, "NH Fall / SH Spring", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.precession << " " << c.band);
        SetPrecession(c.precession);
        const Recording r = Draw();
        const auto sols = LabelSols(r, f);
        ASSERT_EQ(sols.count(U(c.band)), 1u);
        EXPECT_EQ(sols.at(U(c.band)), c.sol);
    }
}

TEST_F(DeclinationChart, FlatYearAtObliquityZero) {
    SetObliquityValue(0);
    const Recording r = Draw();
    ChartFrame f(700, 685);
    f.xs = (f.right - f.left) / 364;
    // With no tilt every declination is 0, which maps to mid-height: 582.25 - 90 * 2.854 = 325.375
    // on the canvas.
    const double zero = f.bottom - 90 * ((f.bottom - f.top) / 180);

    // No season labels; the axis title is still drawn, light green.
    const auto shapes = r.Find(GraphicsOp::DrawStringShape);
    // Zero obliquity removes all eight season strings.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].text, U("Declination (Degrees)"));
    EXPECT_EQ(shapes[0].color, SeasonColor);

    for (const auto& dot : r.Find(GraphicsOp::FillOval))
        EXPECT_DOUBLE_EQ(dot.args[1] + dot.args[3] / 2, zero);
    // Summer and winter at sol 1, fall at sol 365, spring missing, far off
    // the surface.
    const auto seasons = r.Find(GraphicsOp::DrawLine, SeasonColor);
    ASSERT_EQ(seasons.size(), 4u);
    EXPECT_EQ(seasons[0].args[0], f.left + f.xs);
    // Sol -999 puts x at about 70 - 1633 = -1563, left of the surface.
    EXPECT_EQ(seasons[1].args[0], f.left + f.xs * -999);
    EXPECT_LT(seasons[1].args[0], 0);
    EXPECT_EQ(seasons[2].args[0], f.left + f.xs);
    EXPECT_EQ(seasons[3].args[0], f.left + f.xs * 365);
    // The far-off spring line is still a finite number.
    EXPECT_TRUE(AllFinite(r.calls));
}

TEST_F(DeclinationChart, DotsAndTheCrossHairOnTheSolsDot) {
    in.sol = 100;
    const Recording r = Draw();
    ChartFrame f(700, 685);
    f.xs = (f.right - f.left) / 364;
    const double ys = (f.bottom - f.top) / 180;

    const auto red = r.Find(GraphicsOp::FillOval, kRed);
    const auto blue = r.Find(GraphicsOp::FillOval, kBlue);
    // Sols 10, 20, … 360 are the 36 tenth sols; the other 329 are blue.
    EXPECT_EQ(red.size(), 36u);
    EXPECT_EQ(blue.size(), 329u);
    const auto dots = r.Find(GraphicsOp::FillOval);
    ASSERT_EQ(dots.size(), 365u);
    for (std::size_t s = 1; s <= 365; ++s) {
        const GraphicsCall& dot = dots[s - 1];
        const bool tenth = s % 10 == 0;
        // Dot arguments are a top-left corner and a size, so the centre is the corner plus half
        // the size.
        const double size = tenth ? 4 : 2;
        EXPECT_EQ(dot.color, tenth ? kRed : kBlue) << s;
        EXPECT_EQ(dot.args[2], size);
        EXPECT_DOUBLE_EQ(dot.args[0] + size / 2, static_cast<double>(s) * f.xs + f.left) << s;
        // The value is mapped from -90 at `bottom` up to 90 at `top` through `ys`. `yDec` is
        // indexed by sol from 1 to 365.
        EXPECT_DOUBLE_EQ(dot.args[1] + size / 2, f.bottom - (m.yDec[s] + 90) * ys) << s;
    }
    // One colour set for every dot.
    const long firstDot = r.IndexOf(GraphicsOp::FillOval, kBlue);
    long colours = 0;
    // Starts one call before the first dot so the colour set for sol 1 is counted. A count of 365
    // means exactly one colour call per dot.
    for (std::size_t i = static_cast<std::size_t>(firstDot) - 1; i < r.calls.size(); ++i)
        if (r.calls[i].op == GraphicsOp::ForeColor &&
            (r.calls[i].color == kRed || r.calls[i].color == kBlue))
            ++colours;
    EXPECT_EQ(colours, 365);

    // The cross-hair: up from the axis to the sol's dot, then across to the
    // value axis, in magenta over the dots.
    const auto hair = r.Find(GraphicsOp::DrawLine, kMagenta);
    ASSERT_EQ(hair.size(), 2u);
    const double xc = 100 * f.xs + f.left;
    // `m.Declination` is the sol's declination, which the draw writes into the model.
    const double yc = f.bottom - (m.Declination + 90) * ys;
    EXPECT_EQ(hair[0].args, (std::vector<double>{xc, f.bottom, xc, yc}));
    EXPECT_EQ(hair[1].args, (std::vector<double>{f.left, yc, xc, yc}));
    EXPECT_EQ(hair[0].penWidth, 1);
    // `dots[99]` is sol 100, a tenth sol of size 4, so its centre is its top + 2.
    EXPECT_NEAR(yc, dots[99].args[1] + 2, 1e-9);
    EXPECT_LT(r.IndexOf(GraphicsOp::FillOval, kBlue), r.IndexOf(GraphicsOp::DrawLine, kMagenta));
    // The read-out text is drawn last, after the cross-hair.
    EXPECT_EQ(r.calls.back().op, GraphicsOp::DrawString);
}

TEST_F(DeclinationChart, WritesTheYearAndTheSolsDeclination) {
    in.sol = 200;
    // This model computes the same year and sol position directly, for comparison with the state
    // the draw leaves behind.
    OrreluxModel reference = OpenedModel();
    reference.CalculateYearOfDeclinations(DailyTrendsTab);
    reference.CalculateSolPosition(DailyTrendsTab, 1000, 200);

    // Cleared first, so the "200" can only come from this draw.
    m.DateOut.clear();
    Draw();
    EXPECT_EQ(m.DateOut, "200");
    EXPECT_EQ(m.yDec, reference.yDec);
    EXPECT_EQ(m.rDistance, reference.rDistance);
    EXPECT_EQ(m.Declination, reference.Declination);
    // The draw passes 1000 as the axis argument, as the reference call does.
    EXPECT_EQ(m.MajorEllipticalAxis[3], 1000);
    EXPECT_EQ(m.solsFall, 90);
    EXPECT_EQ(m.solsSpring, 92);
    EXPECT_EQ(m.solsSummer, 93);
    EXPECT_EQ(m.solsWinter, 90);
}

TEST_F(DeclinationChart, ExtremeOrbitsStayFiniteAndInsideTheValueRange) {
    // At eccentricity value 300 the read-out shows 0.3 in the comparison tests.
    SetObliquityValue(180);  // 90 degrees
    m.UpdateVariableOutput(DailyTrendsTab, EccentricityKind, 300);
    // Both ends of the precession range and sols at both ends of the year are covered.
    for (std::int64_t precession : {0, 90, 256, 360}) {
        for (std::int64_t sol : {1, 4, 186, 365}) {
            SCOPED_TRACE(testing::Message() << precession << " sol " << sol);
            SetPrecession(precession);
            in.sol = sol;
            const Recording r = Draw();
            ASSERT_TRUE(AllFinite(r.calls));
            const ChartFrame f(700, 685);
            for (const auto& dot : r.Find(GraphicsOp::FillOval)) {
                const double y = dot.args[1] + dot.args[3] / 2;
                // The 1e-9 slack allows for rounding at the frame edges.
                EXPECT_GE(y, f.top - 1e-9);
                EXPECT_LE(y, f.bottom + 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace orrelux::test
