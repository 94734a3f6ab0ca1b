/*
 * Exercises the shared chart-drawing helpers by drawing onto a Recording, which keeps each
 * graphics call with its operation, arguments, colour, pen and text settings, and then checking
 * the coordinates, order and leftover surface settings of those calls. ChartFrame holds the plot
 * rectangle and the x and y scales; the axis helpers write xs or ys into it, and the curve helpers
 * read them back, so a test has to set a scale before it draws a curve. One test paints onto a
 * real QImage to check how the rotated axis title is placed.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

#include "diagrams/YearChartKit.h"
#include "support/OrbitTestSupport.h"

namespace orrelux::test {
namespace {

// Black is the colour expected for the frame border, the axis lines and the header text, so tests
// use it to tell these calls apart from the season layer's calls.
const QColor kBlack(0, 0, 0);

// Gathers argument number arg from every call, keeping their order, so a whole row of x positions
// or widths can be compared in one check.
std::vector<double> Xs(const std::vector<GraphicsCall>& calls, std::size_t arg) {
    std::vector<double> values;
    for (const auto& c : calls) values.push_back(c.args[arg]);
    return values;
}

// --- Frame and sol axis ---------------------------------------------------------------

TEST(YearChartKit, FrameOfTheExportPicture) {
    // At 800x700 the plot spans x 80 to 760 and y 70 to 595, which leaves 680 by 525 pixels; both
    // scales stay 0 until an axis sets them.
    const ChartFrame f(800, 700);
    EXPECT_DOUBLE_EQ(f.left, 80);
    EXPECT_DOUBLE_EQ(f.right, 760);
    EXPECT_DOUBLE_EQ(f.top, 70);
    EXPECT_DOUBLE_EQ(f.bottom, 595);
    EXPECT_EQ(f.tickLength, 5);
    EXPECT_EQ(f.labelOffset, 25);
    EXPECT_EQ(f.xs, 0);
    EXPECT_EQ(f.ys, 0);

    Recording r(800, 700);
    // The border is four black lines of width 1, drawn bottom, left, top and right in that order;
    // other tests rely on these four coming first among the lines.
    ChartFrameBorder(r.g, f);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::vector<double>> edges = {
        {80, 595, 760, 595}, {80, 70, 80, 595}, {80, 70, 760, 70}, {760, 70, 760, 595}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].args, edges[k]) << k;
        EXPECT_EQ(lines[k].color, kBlack);
        EXPECT_EQ(lines[k].penWidth, 1);
    }
}

TEST(YearChartKit, SolAxisOnTheExportPicture) {
    OrreluxModel m = OpenedModel();
    Recording r(800, 700);
    ChartFrame f(800, 700);
    StringShape label;
    SolAxis(r.g, f, SeasonLayer::Off, m, 4, label);
    // The sol axis sets the x scale so that sols 0 to 364 span the 680 pixels, giving about 1.868
    // pixels per sol.
    EXPECT_EQ(f.xs, 680.0 / 364);

    // The twelve months make six coloured bands, one for every other month, each running from the
    // frame top (70) down 525 pixels to the bottom.
    const auto bands = r.Find(GraphicsOp::FillRect, MonthBandColor);
    ASSERT_EQ(bands.size(), 6u);
    EXPECT_EQ(Xs(bands, 0), (std::vector<double>{81, 192, 306, 420, 535, 649}));
    // Here the band edges land on whole pixels, so the widths come out as 58, 58, 57, 57, 56 and
    // 56 rather than the unrounded spans that BandEdges::Exact keeps.
    EXPECT_EQ(Xs(bands, 2), (std::vector<double>{58, 58, 57, 57, 56, 56}));
    for (const auto& band : bands) {
        EXPECT_EQ(band.args[1], 70);
        EXPECT_EQ(band.args[3], 525);
    }

    // Ticks below the bottom edge (the border's four lines come first).
    const auto lines = r.Find(GraphicsOp::DrawLine);
    // The four border lines are followed by one tick per month, twelve ticks in all.
    ASSERT_EQ(lines.size(), 4u + 12u);
    const std::vector<double> ticks = {81, 139, 192, 250, 306, 363, 420, 477, 535, 591, 649, 705};
    std::vector<GraphicsCall> tickLines(lines.begin() + 4, lines.end());
    EXPECT_EQ(Xs(tickLines, 0), ticks);
    for (const auto& t : tickLines) {
        EXPECT_EQ(t.args[0], t.args[2]);
        // Each tick is a 5-pixel line, the frame's tickLength, hanging below the bottom edge from
        // y 595 to 600.
        EXPECT_EQ(t.args[1], 595);
        EXPECT_EQ(t.args[3], 600);
    }

    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_EQ(strings.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(strings[i].text, QString::number(MonthStartSols[i]));
        // Each month's number is drawn 3 pixels left of its tick, and its baseline sits below the
        // ticks.
        EXPECT_EQ(strings[i].args[0], ticks[i] - 3);
        EXPECT_DOUBLE_EQ(strings[i].args[1], 624.75);
        EXPECT_EQ(strings[i].textSize, 14);
        EXPECT_EQ(strings[i].font, U("Helvetica"));
    }
    // The thirteenth string is the axis title; it is drawn larger, size 16 against 14 for the tick
    // labels.
    EXPECT_EQ(strings[12].text,
              U("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)"));
    EXPECT_DOUBLE_EQ(strings[12].args[0], 170);
    EXPECT_DOUBLE_EQ(strings[12].args[1], 660.45);
    EXPECT_EQ(strings[12].textSize, 16);
}

// Checks the painting order: the season markers and their labels have to come after the last month
// band and before the black border, so the bands never cover them.
TEST(YearChartKit, SolAxisDrawsItsSeasonLayerBetweenBandsAndBorder) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(4);
    Recording r(800, 700);
    ChartFrame f(800, 700);
    StringShape label;
    SolAxis(r.g, f, SeasonLayer::On, m, 4, label);
    // Finds the index of the last FillRect call, meaning the last month band drawn.
    const long lastBand = [&] {
        long last = -1;
        for (std::size_t i = 0; i < r.calls.size(); ++i)
            if (r.calls[i].op == GraphicsOp::FillRect) last = static_cast<long>(i);
        return last;
    }();
    const long firstMarker = r.IndexOf(GraphicsOp::DrawLine, SeasonColor);
    const long firstLabel = r.IndexOf(GraphicsOp::DrawStringShape, SeasonColor);
    const long border = r.IndexOf(GraphicsOp::DrawLine, kBlack);
    EXPECT_LT(lastBand, firstMarker);
    EXPECT_LT(firstMarker, firstLabel);
    EXPECT_LT(firstLabel, border);
    // Eight season shapes are drawn, a name and a length in sols for each of the four seasons.
    EXPECT_EQ(r.Find(GraphicsOp::DrawStringShape).size(), 8u);
}

TEST(YearChartKit, MonthBandsCanKeepExactEdges) {
    Recording r(800, 700);
    ChartFrame f(800, 700);
    SetSolScale(f);
    // With BandEdges::Exact the band edges are left unrounded, so x and width equal the month
    // start sols times xs plus left, with no truncation.
    MonthBands(r.g, f, BandEdges::Exact);
    const auto bands = r.Find(GraphicsOp::FillRect);
    ASSERT_EQ(bands.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const double x1 = static_cast<double>(MonthStartSols[2 * k]) * f.xs + f.left;
        const double x2 = static_cast<double>(MonthStartSols[2 * k + 1]) * f.xs + f.left;
        EXPECT_EQ(bands[k].args[0], x1);
        EXPECT_EQ(bands[k].args[2], x2 - x1);
    }
}

// --- Latitude axis --------------------------------------------------------------------

TEST(YearChartKit, LatitudeAxisOnTheExportPicture) {
    Recording r(800, 700);
    ChartFrame f(800, 700);
    LatitudeAxis(r.g, f);
    // The latitude axis uses its own x scale, 680 pixels over 180 degrees, which is about 3.778
    // pixels per degree.
    EXPECT_EQ(f.xs, 680.0 / 180);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 4u + 19u);
    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_EQ(strings.size(), 20u);
    // Ticks fall every 10 degrees and are truncated; for example the tick for -80 is at 10 times
    // 3.778 plus 80, which is 117.78 and truncates to 117.
    const double expectedTicks[] = {80, 117, 155, 193};
    for (int k = 0; k < 19; ++k) {
        const auto& tick = lines[static_cast<std::size_t>(4 + k)];
        if (k < 4) {
            EXPECT_EQ(tick.args[0], expectedTicks[k]);
        }
        EXPECT_EQ(tick.args[0], std::trunc(k * 10 * f.xs + 80));
        EXPECT_EQ(strings[static_cast<std::size_t>(k)].text, QString::number(k * 10 - 90));
        EXPECT_EQ(strings[static_cast<std::size_t>(k)].args[0], tick.args[0] - 3);
    }
    // The last of the 19 ticks, for +90 degrees, lands exactly on the right edge at 760.
    EXPECT_EQ(lines.back().args[0], 760);
    EXPECT_EQ(strings.back().text, U("Latitude"));
    // The "Latitude" title is placed at a fractional x, so it is compared within a tolerance
    // instead of exactly.
    EXPECT_NEAR(strings.back().args[0], 370.73, 5e-3);
    EXPECT_DOUBLE_EQ(strings.back().args[1], 660.45);
}

// --- Value axis -----------------------------------------------------------------------

struct AxisCase {
    // The canvas width and height used to build both the Recording and the frame.
    int W, H;
    // Points at a shared axis table row; its span sets the y scale.
    const ValueAxisRow* row;
    std::vector<double> ticks;  // y of each tick, first label first
    std::vector<const char*> labels;
    double zeroLine;  // y of the line across the plot, or -1 for none
};

// Each case builds a fresh frame at its own size and then checks tick positions, labels and the
// optional line across the plot. An empty ticks or labels list skips that part of the check.
TEST(YearChartKit, ValueAxisRows) {
    const AxisCase cases[] = {
        {800, 700, &HoursAxis, {595, 463, 332, 201, 70}, {"0", "6", "12", "18", "24"}, 595},
        {800,
         700,
         &StarDistanceAxis,
         {595, 529, 463, 398, 332, 266, 201, 135, 70},
         {"0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4"},
         -1},
        {700, 687, &HoursAxis, {583, 455, 326, 197, 68}, {"0", "6", "12", "18", "24"}, 583},
        // The span is the machine difference of 1.4 and 0.6, not 0.8: here
        // the top label lands one pixel above the frame's top edge.
        {1000, 900, &StarDistanceAxis, {765, 680, 596, 511, 427, 343, 258, 174, 89}, {}, -1},
        {800, 700, &EnergyAxis, {}, {}, 595},
        // The declination row: the line at 0 half-way up.
        {700,
         685,
         &DeclinationAxis,
         {582, 539, 496, 453, 411, 368, 325, 282, 239, 196, 154, 111, 68},
         {"-90", "-75", "-60", "-45", "-30", "-15", "0", "15", "30", "45", "60", "75", "90"},
         325},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " span " << c.row->span);
        Recording r(c.W, c.H);
        ChartFrame f(c.W, c.H);
        ValueAxis(r.g, f, *c.row);
        // The value axis sets ys to the plot height divided by the row's span; for example, Hours
        // gives 525 / 24 = 21.875.
        EXPECT_EQ(f.ys, (f.bottom - f.top) / c.row->span);
        const auto lines = r.Find(GraphicsOp::DrawLine);
        const auto strings = r.Find(GraphicsOp::DrawString);
        std::vector<double> ticks;
        std::vector<double> across;
        for (const auto& l : lines) {
            // A tick is a short line that ends 5 pixels left of the frame; any other line is
            // counted as the line drawn across the plot.
            if (l.args[2] == f.left - 5)
                ticks.push_back(l.args[1]);
            else
                across.push_back(l.args[1]);
        }
        if (!c.ticks.empty()) {
            EXPECT_EQ(ticks, c.ticks);
        }
        // Every tick has exactly one label, drawn 25 pixels left of the frame with its baseline 5
        // pixels below its tick.
        ASSERT_EQ(strings.size(), ticks.size());
        for (std::size_t k = 0; k < strings.size(); ++k) {
            EXPECT_EQ(strings[k].args[0], f.left - 25);
            EXPECT_EQ(strings[k].args[1], ticks[k] + 5);
            if (!c.labels.empty()) {
                EXPECT_EQ(strings[k].text, U(c.labels[k]));
            }
        }
        // A row with no line across the plot, such as star distance, must draw only ticks; any
        // other row draws exactly one such line at the expected y.
        if (c.zeroLine < 0) {
            EXPECT_TRUE(across.empty());
        } else {
            ASSERT_EQ(across.size(), 1u);
            EXPECT_EQ(across[0], c.zeroLine);
        }
    }
    // The star distance span is computed as 1.4 - 0.6 in doubles, which is not equal to the
    // literal 0.8; the tick positions above depend on this.
    EXPECT_NE(StarDistanceAxis.span, 0.8);
    EXPECT_EQ(StarDistanceAxis.span, 1.4 - 0.6);
}

TEST(YearChartKit, HoursAxisScaleOnTheExportPicture) {
    ChartFrame f(800, 700);
    Recording r(800, 700);
    ValueAxis(r.g, f, HoursAxis);
    // 525 / 24 is exact in binary, so an exact comparison holds here.
    EXPECT_EQ(f.ys, 21.875);
    ValueAxis(r.g, f, StarDistanceAxis);
    // A second call replaces ys; 525 divided by the span of about 0.8 gives 656.25, compared with
    // a tolerance because the span is not exactly 0.8.
    EXPECT_DOUBLE_EQ(f.ys, 656.25);
}

// --- Titles and header ----------------------------------------------------------------

TEST(YearChartKit, VerticalAxisTitleTakesTheSurfacesSettings) {
    Recording r(800, 700);
    const ChartFrame f(800, 700);
    r.g.SetForeColor(QColor(10, 20, 30));
    r.g.SetTextFont(U("Helvetica"));
    r.g.SetTextSize(16);
    StringShape label;
    // The title sets only what it needs on the shape, so a field it leaves alone, such as Bold,
    // keeps whatever value it already had.
    label.Bold = true;  // what the title does not set carries over
    VerticalAxisTitle(r.g, f, label, U("Hours of Daylight"));
    const auto shapes = r.Find(GraphicsOp::DrawStringShape);
    ASSERT_EQ(shapes.size(), 1u);
    // The anchor is at half the frame's left margin (40) and half-way between top and bottom
    // (332.5), with a rotation of -1.57 radians and the surface's text size of 16.
    EXPECT_EQ(shapes[0].args, (std::vector<double>{40, 332.5, -1.57, 16}));
    EXPECT_EQ(shapes[0].color, QColor(10, 20, 30));
    EXPECT_EQ(shapes[0].text, U("Hours of Daylight"));
    EXPECT_EQ(label.TextFont, U("Helvetica"));
    EXPECT_TRUE(label.Bold);
}

// The rotated text stands on its anchor: centred along its length, its
// baseline through the anchor, reading from bottom to top.
TEST(YearChartKit, VerticalAxisTitleReadsBottomToTopCentredOnItsAnchor) {
    // This test paints real pixels so the rotation's direction and the anchor's placement can be
    // seen in the ink, not only in the recorded arguments.
    QImage image(200, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(&painter, 200, 400);
    ChartFrame f(200, 400);
    // With left at 200, the anchor's x of left / 2 becomes 100, which is the image's middle
    // column.
    f.left = 200;  // anchor at x 100
    f.top = 0;
    f.bottom = 400;  // anchor at y 200
    g.SetForeColor(kBlack);
    g.SetTextFont(U("Helvetica"));
    g.SetTextSize(16);
    StringShape label;
    VerticalAxisTitle(g, f, label, U("W.........."));
    painter.end();
    // Tracks the bounding box of dark pixels and counts how many fall above and below the anchor's
    // row, 200.
    int minX = 200, maxX = -1, minY = 400, maxY = -1;
    long inkTop = 0, inkBottom = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                (y < 200 ? inkTop : inkBottom) += 1;
            }
    ASSERT_GE(maxX, 0);
    EXPECT_GT(maxY - minY, 3 * (maxX - minX));  // upright
    EXPECT_NEAR((minY + maxY) / 2.0, 200, 3);   // centred along its length
    // Rotated text lies to the left of its baseline, so its ink must not reach past x 101 and must
    // stay within one text size (16 pixels) of it.
    EXPECT_LE(maxX, 101);                       // the glyphs stand left of the baseline
    EXPECT_GE(minX, 100 - 16);
    // The wide "W" is drawn first and the thin dots after it; reading from bottom to top puts the
    // W below the anchor, so most of the ink is there.
    EXPECT_GT(inkBottom, 2 * inkTop);  // the "W" comes first, at the bottom
}

TEST(YearChartKit, ChartHeaderRowsAndOffsets) {
    struct HeaderCase {
        TrendVariable chart;
        double yearly, earth;
        const ValueAxisRow* axis;
    } cases[] = {
        {0, 140, 140, &HoursAxis},   {1, 155, 155, &AngleAxis},  {2, 155, 155, &PercentAxis},
        {3, 155, 155, &EnergyAxis},  {4, 200, 210, &HoursAxis},  {5, 215, 215, &AngleAxis},
        {6, 225, 220, &PercentAxis}, {7, 220, 215, &EnergyAxis}, {8, 80, 80, &StarDistanceAxis},
    };
    for (const auto& c : cases) {
        // The header table covers charts 0 to 8; for any index outside that range the lookup
        // returns a null pointer.
        const ChartHeaderRow* row = ChartHeaderRowOf(c.chart);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->offsetYearlyTrends, c.yearly) << c.chart;
        EXPECT_EQ(row->offsetEarthComparison, c.earth) << c.chart;
        EXPECT_EQ(row->axis, c.axis) << c.chart;
    }
    EXPECT_EQ(ChartHeaderRowOf(-1), nullptr);
    EXPECT_EQ(ChartHeaderRowOf(9), nullptr);

    Recording r(800, 700);
    ChartFrame f(800, 700);
    StringShape label;
    r.g.SetTextFont(U("Helvetica"));
    // Chart 6 drawn as an Earth comparison uses its Earth offset, 220.
    ChartHeader(r.g, f, label, *ChartHeaderRowOf(6), TrendDiagram::EarthComparison);
    const auto title = r.Find(GraphicsOp::DrawString).front();
    EXPECT_EQ(title.text, U("Range of Local Noon Solar Energy During Year"));
    // At 800 wide, the title's x of 180 is 400 minus the offset of 220; the title's baseline is at
    // y 40.
    EXPECT_EQ(title.args, (std::vector<double>{180, 40}));
    EXPECT_EQ(title.textSize, 24);
    EXPECT_EQ(title.color, kBlack);
    const auto shape = r.Find(GraphicsOp::DrawStringShape);
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0].text, U("Range of Percent of Peak Solar Energy"));
    EXPECT_EQ(shape[0].color, kBlack);
    EXPECT_EQ(shape[0].args[3], 16);
    // The header also sets the row's value axis: Percent spans 100, so ys is 525 / 100 = 5.25.
    EXPECT_DOUBLE_EQ(f.ys, 5.25);
}

// --- What each operation leaves behind ------------------------------------------------

struct LeftCase {
    const char* name;
    // Runs one drawing helper on a surface that has already been set to non-default settings.
    std::function<void(Graphics&, ChartFrame&, StringShape&, const OrreluxModel&)> op;
    // Expected settings; an empty colour or font, or a negative number, means "unchanged".
    QColor color;
    double pen;
    const char* font;
    double size;
};

// Each helper is run on a surface set to colour (1,2,3), pen 7, Courier and size 9, and the test
// then checks which settings the helper leaves behind. A later call that relies on a setting must
// set it itself unless the table shows the setting carries over.
TEST(YearChartKit, EachOperationLeavesTheSurfaceAsItSays) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(4);
    // Arrays of zeros are enough here, since only the surface's settings afterwards are checked,
    // not where the curve lies.
    static const double values[366] = {};
    static const double ranges[181] = {};
    const LeftCase cases[] = {
        {"border",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) {
             ChartFrameBorder(g, f);
         },
         kBlack, 1, nullptr, -1},
        {"sol axis off",
         [](Graphics& g, ChartFrame& f, StringShape& s, const OrreluxModel& m) {
             SolAxis(g, f, SeasonLayer::Off, m, 4, s);
         },
         kBlack, 1, "Helvetica", 16},
        {"sol axis on",
         [](Graphics& g, ChartFrame& f, StringShape& s, const OrreluxModel& m) {
             SolAxis(g, f, SeasonLayer::On, m, 4, s);
         },
         kBlack, 1, "Helvetica", 16},
        {"month bands",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) { MonthBands(g, f); },
         MonthBandColor, -1, nullptr, -1},
        {"latitude axis",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) { LatitudeAxis(g, f); },
         kBlack, 1, "Helvetica", 16},
        {"value axis",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) {
             ValueAxis(g, f, AngleAxis);
         },
         kBlack, 1, "Helvetica", 14},
        {"axis title",
         [](Graphics& g, ChartFrame& f, StringShape& s, const OrreluxModel&) {
             VerticalAxisTitle(g, f, s, U("t"));
         },
         QColor(), -1, nullptr, -1},
        {"header",
         [](Graphics& g, ChartFrame& f, StringShape& s, const OrreluxModel&) {
             ChartHeader(g, f, s, *ChartHeaderRowOf(3), TrendDiagram::YearlyTrends);
         },
         kBlack, 1, "Helvetica", 16},
        {"markers",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel& m) {
             SeasonMarkers(g, f, m);
         },
         SeasonColor, 2, nullptr, -1},
        {"band labels",
         [](Graphics& g, ChartFrame& f, StringShape& s, const OrreluxModel& m) {
             SeasonBandLabels(g, f, s, m, 4);
         },
         QColor(), -1, nullptr, -1},
        {"year curve",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) {
             YearCurve(g, f, values);
         },
         QColor(), -1, nullptr, -1},
        {"range curve",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel&) {
             RangeCurve(g, f, ranges);
         },
         QColor(), -1, nullptr, -1},
        {"distance curve",
         [](Graphics& g, ChartFrame& f, StringShape&, const OrreluxModel& m) {
             DistanceCurve(g, f, m.rDistance);
         },
         QColor(), -1, nullptr, -1},
    };
    const QColor startColor(1, 2, 3);
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r(800, 700);
        r.g.SetForeColor(startColor);
        r.g.SetPenWidth(7);
        r.g.SetTextFont(U("Courier"));
        r.g.SetTextSize(9);
        ChartFrame f(800, 700);
        // The sol scale is set in advance because the season and curve helpers read xs but do not
        // set it.
        f.xs = 680.0 / 364;
        StringShape label;
        c.op(r.g, f, label, m);
        // An invalid QColor, a null font or a negative number means the helper must leave that
        // setting exactly as it was.
        EXPECT_EQ(r.g.ForeColor(), c.color.isValid() ? c.color : startColor);
        EXPECT_EQ(r.g.PenWidth(), c.pen >= 0 ? c.pen : 7);
        EXPECT_EQ(r.g.TextFont(), c.font ? U(c.font) : U("Courier"));
        EXPECT_EQ(r.g.TextSize(), c.size >= 0 ? c.size : 9);
    }
}

// --- Seasons --------------------------------------------------------------------------

TEST(YearChartKit, BandMiddleSol) {
    // An ordinary band such as 80 to 172 has its middle at the plain average, 126; a band whose
    // start is after its end crosses the end of the year, and those cases expect the values listed
    // here.
    struct Case {
        std::int64_t start, end, middle;
    } cases[] = {
        {80, 172, 126}, {300, 20, 332}, {350, 80, 40}, {355, 10, 5},
        {4, 94, 49},    {279, 4, 322},  {359, 84, 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandMiddleSol(c.start, c.end), c.middle) << c.start << " " << c.end;
}

TEST(YearChartKit, SeasonLayerWithTheStartingParameters) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(4);
    Recording r(800, 700);
    ChartFrame f(800, 700);
    SetSolScale(f);
    StringShape label;
    SeasonMarkers(r.g, f, m);
    SeasonBandLabels(r.g, f, label, m, 4);

    const auto markers = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(markers.size(), 4u);
    // There are four markers, at sols 355, 80, 172 and 265, each a width-2 line in the season
    // colour running from the frame top to the bottom.
    const double sols[] = {355, 80, 172, 265};
    for (std::size_t k = 0; k < 4; ++k) {
        const double x = 80 + f.xs * sols[k];
        EXPECT_EQ(markers[k].args, (std::vector<double>{x, 70, x, 595}));
        EXPECT_EQ(markers[k].penWidth, 2);
        EXPECT_EQ(markers[k].color, SeasonColor);
    }

    const auto labels = r.Find(GraphicsOp::DrawStringShape);
    ASSERT_EQ(labels.size(), 8u);
    // The season lengths follow from the marker sols: 265 to 355 is 90, 80 to 172 is 92, 172 to
    // 265 is 93, and 355 to 80 across the end of the year is 10 + 80 = 90.
    struct Expected {
        const char* text;
        double middle;
        double shift;
    } expected[] = {
        {"NH Fall / SH Spring", 310, -20},   {"90 Sols", 310, 20},
        {"NH Spring / SH Fall", 126, -20},   {"92 Sols", 126, 20},
        {"NH Summer / SH Winter", 218, -20}, {"93 Sols", 218, 20},
        {"NH Winter / SH Summer", 40, -20},  {"90 Sols", 40, 20},
    };
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(labels[k].text, U(expected[k].text));
        // The name is drawn 20 pixels left of the band's middle and the length 20 pixels right of
        // it, both rotated and centred vertically at 332.5.
        EXPECT_EQ(labels[k].args[0], expected[k].middle * f.xs + 80 + expected[k].shift);
        EXPECT_EQ(labels[k].args[1], 332.5);
        EXPECT_EQ(labels[k].args[2], -1.57);
        EXPECT_EQ(labels[k].args[3], 30);
        EXPECT_EQ(labels[k].color, SeasonColor);
    }
    EXPECT_EQ(label.TextFont, U("Helvetica"));
}

// With obliquity 0 there are no seasons, so the markers take fallback sols and no band labels are
// drawn at all.
TEST(YearChartKit, ObliquityZeroDrawsMarkersButNoBandLabels) {
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(4, ObliquityKind, 0);
    m.CalculateYearOfDeclinations(4);
    Recording r(800, 700);
    ChartFrame f(800, 700);
    StringShape label;
    SolAxis(r.g, f, SeasonLayer::On, m, 4, label);
    EXPECT_TRUE(r.Find(GraphicsOp::DrawStringShape).empty());
    const auto markers = r.Find(GraphicsOp::DrawLine, SeasonColor);
    ASSERT_EQ(markers.size(), 4u);
    // Both solstices at sol 1, the spring equinox missing, the fall equinox at 365.
    EXPECT_EQ(markers[0].args[0], 80 + f.xs);
    // A missing equinox is stored as sol -999, so its marker falls far to the left of the frame.
    EXPECT_EQ(markers[1].args[0], 80 + f.xs * -999);
    EXPECT_EQ(markers[2].args[0], 80 + f.xs);
    EXPECT_EQ(markers[3].args[0], 80 + f.xs * 365);
    // Sol 365 at about 1.868 pixels per sol gives x ≈ 761.9, which is just beyond the right edge
    // at 760.
    EXPECT_GT(markers[3].args[0], f.right);
}

// --- Curves ---------------------------------------------------------------------------

TEST(YearChartKit, YearCurveRunsAcrossTheFrameOnWholePixels) {
    Recording r(800, 700);
    ChartFrame f(800, 700);
    SetSolScale(f);
    ValueAxis(r.g, f, HoursAxis);
    // Clears the axis calls so that only the curve's lines are counted.
    r.calls.clear();
    std::array<double, 366> v{};
    // Values rise in even steps from sol 1 to sol 365, reaching 24 hours at the end, so the curve
    // should end at the frame top.
    for (std::size_t s = 1; s <= 365; ++s) v[s] = 24.0 * static_cast<double>(s) / 365;
    v[0] = 1e9;  // never read
    YearCurve(r.g, f, v);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    // Sols 1 to 365 give 365 points, which means 364 segments from x 80 to 760.
    ASSERT_EQ(lines.size(), 364u);
    EXPECT_EQ(lines.front().args[0], 80);
    EXPECT_EQ(lines.front().args[1], std::trunc(595 - v[1] * 21.875));
    EXPECT_EQ(lines.back().args[2], 760);
    EXPECT_EQ(lines.back().args[3], 70);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Every end point of a year curve is truncated to a whole pixel, and each segment starts
        // where the previous one ended.
        for (double a : lines[k].args) EXPECT_EQ(a, std::trunc(a));
        if (k > 0) {
            EXPECT_EQ(lines[k].args[0], lines[k - 1].args[2]);
        }
    }
}

TEST(YearChartKit, RangeAndDistanceCurvesRunFromEdgeToEdgeUntruncated) {
    Recording r(800, 700);
    ChartFrame f(800, 700);
    // Sets both scales by hand so the range curve can be drawn without drawing any axes first.
    f.xs = 680.0 / 180;
    f.ys = 21.875;
    std::array<double, 181> R{};
    for (std::size_t i = 0; i <= 180; ++i) R[i] = 0.1 * static_cast<double>(i);
    RangeCurve(r.g, f, R);
    auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 180u);
    // A range curve has one point per degree, 0 to 180, drawn as 180 segments without truncation;
    // its first point sits on the bottom edge because R[0] is 0.
    EXPECT_EQ(lines.front().args, (std::vector<double>{80, 595, 80 + f.xs, 595 - R[1] * f.ys}));
    EXPECT_DOUBLE_EQ(lines.back().args[2], 760);
    // Index 90 is the equator, at 80 + 90 × 3.778 = 420.
    EXPECT_EQ(lines[90].args[0], 420);
    EXPECT_EQ(lines[17].args[3], 595 - R[18] * f.ys);

    r.calls.clear();
    SetSolScale(f);
    // The star distance axis is needed for ys and its 0.6 base; the calls it draws are then
    // cleared.
    ValueAxis(r.g, f, StarDistanceAxis);
    r.calls.clear();
    std::array<double, 366> circle;
    // For a distance of 1.0 the curve sits (1.0 - 0.6) × 656.25 = 262.5 above 595, which is y
    // 332.5, half-way up the plot.
    circle.fill(1.0);
    DistanceCurve(r.g, f, circle);
    lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 364u);
    EXPECT_EQ(lines.front().args[0], 80);
    EXPECT_DOUBLE_EQ(lines.back().args[2], 760);
    for (const auto& l : lines) {
        EXPECT_NEAR(l.args[1], 332.5, 1e-9);
        EXPECT_NEAR(l.args[3], 332.5, 1e-9);
    }
}

}  // namespace
}  // namespace orrelux::test
