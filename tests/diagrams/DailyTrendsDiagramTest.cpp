/*
 * Checks the Daily Trends diagram by drawing into a recording graphics object and comparing each
 * call's operation, arguments, colour and order with exact expected values. It covers the layout
 * of the sky dome for a given canvas size, the frame's background and read-out, the dome with its
 * rim dots and grid, and the north/south and east/west views of the star's daily path with their
 * suns, hour labels and pole letters. Most tests share a fixture that opens the model, sets the
 * latitude through its scroll value and clears the recording before each draw. One test paints
 * onto a real image to check the fill colours, and a sweep compares the path ellipse with the
 * closed form of the daily circle.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/OrbitTestSupport.h"
#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/DiagramColors.h"
#include "diagrams/YearChartKit.h"

namespace orrelux::test {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// The colour of the dome's vertical line and of every grid chord.
const QColor kGridGrey(180, 180, 180);
const QColor kRimBlue(0, 0, 255);
const QColor kRimRed(255, 0, 0);

#if defined(ORRELUX_SANITIZE)
// Under the sanitizers the geometry sweep takes every tenth scroll value and every tenth half
// degree instead of every one.
constexpr int kSweepStep = 10;
#else
constexpr int kSweepStep = 1;
#endif

// The east/west view's hour at the k-th sun: (6 - k) mod 24.
QString HourOfSun(std::size_t k) {
    // The second modulo keeps the hour in 0 to 23 once k passes 6: k = 7 gives (-1 % 24 + 24) % 24
    // = 23, and k = 12 gives 18.
    return QString::number(((6 - static_cast<int>(k)) % 24 + 24) % 24);
}

// True only when no recorded argument is NaN or infinite; the pole and vertical-declination cases
// rely on it.
bool AllFinite(const std::vector<GraphicsCall>& calls) {
    for (const auto& c : calls)
        for (double v : c.args)
            if (!std::isfinite(v)) return false;
    return true;
}

// A diagram at the canvas's layout size with the latitude set through its
// scroll value, as the latitude scroll bar's handler leaves the model.
class DailyTrends : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    // The recording's size matches the layout below, so the frame and the views agree on the
    // centre (350, 342).
    Recording r{700, 685};
    DailyTrendsInputs in;
    DailyTrendsLayout layout = LayOutDailyTrends(700, 685);

    // The value is stored both in the inputs and in the model through its update handler, so the
    // read-out and the geometry see the same latitude; by the sweep's mapping, latitude = value /
    // 2 - 90, so 270 is 45 north and 90 is 45 south.
    void SetLatitudeValue(std::int64_t value) {
        in.latitudeValue = value;
        m.UpdateVariableOutput(DailyTrendsTab, LatitudeKind, value);
    }
    // The worked example: latitude 45 north, declination 23.5.
    void WorkedExample() {
        SetLatitudeValue(270);
        m.Declination = 23.5;
    }
    void Draw() {
        // Clearing first makes every Find, String and index see only the calls of this one draw.
        r.calls.clear();
        DrawDailyTrends(r.g, m, in);
    }
    void DrawView(std::int64_t view) {
        // Draws one view alone, without the frame's background, read-out or dome, so the recorded
        // calls begin with the view's own output.
        r.calls.clear();
        if (view == NorthSouthView)
            DrawNorthSouthView(r.g, m, layout, in);
        else
            DrawEastWestView(r.g, m, layout, in);
    }
    std::vector<GraphicsCall> Suns() const {
        std::vector<GraphicsCall> suns;
        // Suns are the only filled ovals a view draws, so filtering on FillOval yields them in
        // drawing order.
        for (const auto& c : r.calls)
            if (c.op == GraphicsOp::FillOval) suns.push_back(c);
        return suns;
    }
};

// --- Layout and frame -------------------------------------------------------------------

TEST(DailyTrendsLayout, DomeFollowsTheSmallerRatioAndTheCentreIsTruncated) {
    // The dome radius is 300 * min(W / 700, H / 687) and the centre is the truncated half of each
    // side: 685 / 687 * 300 = 299.127 with centre (350, 342), 701 / 700 * 300 = 300.429 with
    // centre x 350, and 1200 x 687 gives exactly 300.
    struct Case {
        int W, H;
        double R;
        std::int64_t cx, cy;
    } const cases[] = {
        {700, 685, 299.127, 350, 342},   // the canvas at its layout size
        {800, 700, 305.677, 400, 350},   // the export's picture
        {701, 1000, 300.429, 350, 500},  // width-bound, odd width
        {1200, 687, 300.0, 600, 343},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        const DailyTrendsLayout L = LayOutDailyTrends(c.W, c.H);
        EXPECT_NEAR(L.DomeRadius, c.R, 5e-4);
        EXPECT_EQ(L.DomeCenterX, c.cx);
        EXPECT_EQ(L.DomeCenterY, c.cy);
    }
}

TEST_F(DailyTrends, BackgroundReadoutAndModelForTheSol) {
    // Sol 4 and sol 186 are compared because they give different declinations and distances in the
    // read-out.
    for (std::int64_t sol : {4, 186}) {
        in.sol = sol;
        Draw();
        ASSERT_GE(r.calls.size(), 2u);
        // The background is the second recorded call, a white fill of the whole canvas.
        EXPECT_EQ(r.calls[1].op, GraphicsOp::FillRect);
        EXPECT_EQ(r.calls[1].args, (std::vector<double>{0, 0, 700, 685}));
        EXPECT_EQ(r.calls[1].color, kWhite);
        EXPECT_EQ(m.DateOut, std::to_string(sol));
        // Drawing refreshes the Daily Trends orbit figures at index 3: focus 17 on an axis of 1000
        // is the eccentricity 0.017 shown in the read-out.
        EXPECT_DOUBLE_EQ(m.MajorEllipticalAxis[3], 1000);
        EXPECT_NEAR(m.cFocus[3], 17, 1e-9);

        const std::string dis = sol == 4 ? "Dis = 0.983 AU" : "Dis = 1.017 AU";
        const QString lines[] = {
            U(("Sol = " + std::to_string(sol)).c_str()),
            U(("Dec = " + std::string(sol == 4 ? "-22.80" : "22.85") + "\u00BA").c_str()),
            U("Lat = 45.0\u00BAN"),
            U("Obl = 23.5\u00BA"),
            U("Ecc = 0.017"),
            U("Pre = 256\u00BA"),
            U(dis.c_str())};
        const auto strings = r.Find(GraphicsOp::DrawString);
        ASSERT_GE(strings.size(), 7u);
        // The seven read-out lines sit at x 10 and 20 pixels apart from a baseline of 25, so line
        // k is at y = 25 + 20k and the distance line is at 145.
        for (std::size_t k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(strings[k].text, lines[k]);
            EXPECT_DOUBLE_EQ(strings[k].args[0], 10);
            EXPECT_DOUBLE_EQ(strings[k].args[1], 25 + 20.0 * k);
            EXPECT_EQ(strings[k].color, ReadoutGrey);
            EXPECT_EQ(strings[k].font, U("Helvetica"));
            EXPECT_EQ(strings[k].textSize, 16);
        }
    }
    // Only the Daily Trends tab's orbit figures are touched.
    EXPECT_EQ(m.MajorEllipticalAxis[1], 0);
    EXPECT_EQ(m.MajorEllipticalAxis[2], 0);
}

TEST_F(DailyTrends, EachViewDrawsItsReadoutAndDome) {
    struct Case {
        std::int64_t view;
        bool readout, dome;
        const char* caption;
    } const cases[] = {
        {NorthSouthView, true, true, "Looking into diagram is East,"},
        {EastWestView, true, true, "Looking into diagram is North,"},
        {MapViewFromAbove, true, false, nullptr},
        {DailySolarDeclination, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        in.view = c.view;
        // DateOut is cleared first so each view must set it again; with the default sol it becomes
        // "1".
        m.DateOut.clear();
        Draw();
        EXPECT_EQ(m.DateOut, "1");
        // The declination graph draws a read-out of its own, without the latitude.
        EXPECT_EQ(r.String(U("Lat = 45.0\u00BAN")) != nullptr, c.readout);
        EXPECT_EQ(r.Find(GraphicsOp::DrawArc, SkyColor).size(), c.dome ? 1u : 0u);
        EXPECT_EQ(r.Find(GraphicsOp::DrawArc, GroundColor).size(), c.dome ? 1u : 0u);
        EXPECT_EQ(r.String(U("Looking into diagram is East,")) != nullptr,
                  c.view == NorthSouthView);
        EXPECT_EQ(r.String(U("Looking into diagram is North,")) != nullptr, c.view == EastWestView);
    }
}

TEST_F(DailyTrends, RepaintWithUnchangedControlsIsIdentical) {
    // The grid and the hour labels are switched on so the most calls possible are compared between
    // the two paints.
    in.directionGrid = true;
    in.showTime = true;
    for (std::int64_t view : {0, 1}) {
        in.view = view;
        Draw();
        const auto first = r.calls;
        Draw();
        ASSERT_EQ(first.size(), r.calls.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].op, r.calls[i].op);
            EXPECT_EQ(first[i].args, r.calls[i].args);
            EXPECT_EQ(first[i].text, r.calls[i].text);
        }
    }
}

// --- Sky dome ---------------------------------------------------------------------------

TEST_F(DailyTrends, DomeHalvesOnTheExactMiddleAndLinesOnTheTruncatedCentre) {
    ArcShape arc;
    // The last argument leaves the grid off, so only the horizon and vertical lines are drawn.
    DrawSkyDome(r.g, m, layout, arc, false);
    const double R = layout.DomeRadius;

    const auto arcs = r.Find(GraphicsOp::DrawArc);
    ASSERT_EQ(arcs.size(), 2u);
    // args: x, y, width, height, start, sweep
    EXPECT_EQ(arcs[0].args, (std::vector<double>{350, 342.5, 2 * R, 2 * R, -m.Pi, m.Pi}));
    EXPECT_EQ(arcs[0].color, SkyColor);
    EXPECT_EQ(arcs[1].args, (std::vector<double>{350, 342.5, 2 * R, 2 * R, 0, m.Pi}));
    EXPECT_EQ(arcs[1].color, GroundColor);

    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 2u);
    // The horizon runs from 350 - R to 350 + R with R = 299.127.
    EXPECT_NEAR(lines[0].args[0], 50.873, 5e-4);
    EXPECT_NEAR(lines[0].args[2], 649.127, 5e-4);
    EXPECT_EQ(lines[0].args[1], 342);
    EXPECT_EQ(lines[0].args[3], 342);
    EXPECT_EQ(lines[0].color, HorizonColor);
    EXPECT_EQ(lines[0].penWidth, 2);
    EXPECT_EQ(lines[1].args, (std::vector<double>{350, 342 - R, 350, 342 + R}));
    EXPECT_EQ(lines[1].color, kGridGrey);
    EXPECT_EQ(lines[1].penWidth, 1);

    // Rim dots: 360 blue, 72 small red, 36 large red, in that order.
    const auto dots = r.Find(GraphicsOp::FillOval);
    // 468 = 360 + 72 + 36; small dots are 2 pixels wide and the large red ones 4, and the last
    // large dot is the one at 350 degrees.
    ASSERT_EQ(dots.size(), 468u);
    for (std::size_t k = 0; k < dots.size(); ++k) {
        const bool large = k >= 432;
        EXPECT_EQ(dots[k].color, k < 360 ? kRimBlue : kRimRed) << k;
        EXPECT_EQ(dots[k].args[2], large ? 4 : 2) << k;
    }
    // The dot at 0 degrees tops the vertical line; 90 and 270 end the horizon.
    EXPECT_EQ(dots[0].args, (std::vector<double>{349, 41, 2, 2}));
    EXPECT_EQ(dots[90].args, (std::vector<double>{648, 341, 2, 2}));
    // With the ten-digit pi the cosine of 270 degrees is a tiny positive
    // number: that dot's row truncates to 341.
    EXPECT_EQ(dots[270].args, (std::vector<double>{49, 340, 2, 2}));
    EXPECT_EQ(dots[432].args, (std::vector<double>{348, 40, 4, 4}));
    EXPECT_EQ(dots[467].args[0], std::trunc(350 + R * std::sin(350 * m.DtR)) - 2);

    // What the views find afterwards.
    EXPECT_EQ(r.g.ForeColor(), kRimRed);
    EXPECT_EQ(r.g.PenWidth(), 1);
    EXPECT_EQ(arc.FillColor, GroundColor);
    EXPECT_EQ(arc.StartAngle, 0);
}

TEST_F(DailyTrends, GridHasThirtyThreeChordsAndNoneThroughTheCentre) {
    ArcShape arc;
    // The last argument turns the grid on.
    DrawSkyDome(r.g, m, layout, arc, true);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    // 35 lines are the horizon, the vertical, 17 rows and 16 columns.
    ASSERT_EQ(lines.size(), 35u);
    const double R = layout.DomeRadius;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const auto& a = lines[k].args;
        EXPECT_EQ(lines[k].color, kGridGrey);
        EXPECT_EQ(lines[k].penWidth, 1);
        // Row k lies at 10(k - 1) degrees from the top, so k = 2 is 10 degrees, k = 18 is 170
        // degrees, and k = 10, at 90 degrees, falls on the horizon row.
        if (k < 19) {
            // Rows of equal altitude, symmetric about the vertical.
            const double t = 10.0 * static_cast<double>(k - 1) * m.DtR;
            EXPECT_EQ(a[1], a[3]);
            EXPECT_DOUBLE_EQ(a[1], 342 - R * std::cos(t));
            EXPECT_DOUBLE_EQ(a[0] + a[2], 700);
        } else {
            // Columns, symmetric about the horizon, never through the centre.
            EXPECT_EQ(a[0], a[2]);
            EXPECT_NE(a[0], 350);
            // Each column's two ends sum to 684, twice the truncated centre 342.
            EXPECT_NEAR(a[1] + a[3], 684, 1e-9);
        }
    }
    // The chord at 90 degrees lies on the horizon.
    EXPECT_NEAR(lines[10].args[1], 342, 1e-6);
}

TEST_F(DailyTrends, SkyAboveAndGroundBelowOnThePicture) {
    QImage image(700, 685, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(&painter, 700, 685);
    ArcShape arc;
    DrawSkyDome(g, m, layout, arc, false);
    painter.end();
    EXPECT_EQ(image.pixelColor(250, 200), SkyColor);
    EXPECT_EQ(image.pixelColor(250, 500), GroundColor);
    // The horizon pen is 2 pixels wide, so it covers both rows 341 and 342.
    EXPECT_EQ(image.pixelColor(200, 341), HorizonColor);
    EXPECT_EQ(image.pixelColor(200, 342), HorizonColor);
    EXPECT_EQ(image.pixelColor(20, 20), kWhite);  // outside the disc
}

// --- North/south view -------------------------------------------------------------------

TEST_F(DailyTrends, NorthSouthWorkedExample) {
    WorkedExample();
    in.showTime = true;
    // At 45 north with declination 23.5 the path is the chord from the upper culmination (459, 63)
    // to the lower one (71, 451), drawn in black.
    DrawView(NorthSouthView);

    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{459, 63, 71, 451}));
    EXPECT_EQ(lines[0].color, kBlack);

    // 14 suns, the two of each step in turn; both of step 0 on the middle.
    const auto suns = Suns();
    // Seven steps with an upper and a lower sun each; every sun's box is its centre less 4 with a
    // size of 10.
    ASSERT_EQ(suns.size(), 14u);
    const int upper[7][2] = {{265, 257}, {315, 206}, {362, 159}, {402, 119},
                             {433, 88},  {452, 69},  {459, 63}};
    const int lower[7][2] = {{265, 257}, {214, 307}, {167, 354}, {127, 394},
                             {96, 425},  {77, 444},  {71, 451}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& u = suns[2 * static_cast<std::size_t>(i)];
        const auto& l = suns[2 * static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(u.args, (std::vector<double>{upper[i][0] - 4.0, upper[i][1] - 4.0, 10, 10}));
        EXPECT_EQ(l.args, (std::vector<double>{lower[i][0] - 4.0, lower[i][1] - 4.0, 10, 10}));
        EXPECT_EQ(u.color, SunAboveColor);
        // A lower sun takes the above colour only while its centre row is above the horizon row
        // 342.
        EXPECT_EQ(l.color, lower[i][1] < 342 ? SunAboveColor : NorthSouthSunBelowColor);
    }

    // 24 hour numbers, each once, black; p = q = 9.
    std::multiset<QString> hours;
    // Excluding the zenith and pole letters leaves only the hour labels.
    for (const auto& c : r.calls)
        if (c.op == GraphicsOp::DrawString && c.text.size() <= 2 && c.text != U("Z") &&
            c.text != U("N") && c.text != U("S")) {
            hours.insert(c.text);
            EXPECT_EQ(c.color, kBlack);
        }
    ASSERT_EQ(hours.size(), 24u);
    for (int h = 0; h < 24; ++h) EXPECT_EQ(hours.count(QString::number(h)), 1u) << h;

    // Upper labels sit at (x - 9, y - 6.75) and lower ones at (x + 9, y + 13.5); noon goes to (x +
    // 9, y - 9), so 459 + 9 = 468 and 63 - 9 = 54, and midnight to (x - 9, y + 13.5), so 71 - 9 =
    // 62.
    EXPECT_EQ(r.String(U("18"))->args, (std::vector<double>{256, 257 - 6.75}));
    EXPECT_EQ(r.String(U("6"))->args, (std::vector<double>{274, 257 + 13.5}));
    EXPECT_EQ(r.String(U("17"))->args, (std::vector<double>{306, 206 - 6.75}));
    EXPECT_EQ(r.String(U("5"))->args, (std::vector<double>{223, 307 + 13.5}));
    EXPECT_EQ(r.String(U("12"))->args, (std::vector<double>{468, 54}));
    EXPECT_EQ(r.String(U("0"))->args, (std::vector<double>{62, 451 + 13.5}));
}

TEST_F(DailyTrends, NorthSouthNoonAndMidnightLabelsSwapSidesSouthOfTheEquator) {
    // South of the equator the noon and midnight labels take mirrored offsets: noon at (x - 9, y -
    // 9), midnight at (x + 9, y + 13.5).
    SetLatitudeValue(90);  // 45 south
    m.Declination = -10;
    in.showTime = true;
    DrawView(NorthSouthView);
    const auto suns = Suns();
    ASSERT_EQ(suns.size(), 14u);
    // Adding 4 back to a default sun's box gives its centre, since the box is the centre less 4.
    const double ux = suns[12].args[0] + 4, uy = suns[12].args[1] + 4;
    const double lx = suns[13].args[0] + 4, ly = suns[13].args[1] + 4;
    EXPECT_EQ(r.String(U("12"))->args, (std::vector<double>{ux - 9, uy - 9}));
    EXPECT_EQ(r.String(U("0"))->args, (std::vector<double>{lx + 9, ly + 13.5}));
}

TEST_F(DailyTrends, SunSizeSliderSetsTheSunBoxAndZeroDrawsNone) {
    WorkedExample();
    in.showTime = true;
    for (std::int64_t view : {0, 1}) {
        SCOPED_TRACE(view);
        // With size 0 no suns are drawn, and no hour labels appear with them.
        in.sunSize = 0;
        DrawView(view);
        EXPECT_TRUE(Suns().empty());
        // Only the captions and letters are written.
        EXPECT_EQ(r.Find(GraphicsOp::DrawString).size(), 6u);
        // The path is still drawn: one chord in the north/south view and 360 segments in the
        // east/west view.
        EXPECT_EQ(r.Find(GraphicsOp::DrawLine).size(), view == 0 ? 1u : 360u);

        in.sunSize = 16;
        DrawView(view);
        const auto suns = Suns();
        ASSERT_FALSE(suns.empty());
        // The first sun of either view: (265, 257) and (624, 257).
        const double x = view == 0 ? 265 : 624;
        // A box is offset by (size - 2) / 2 from the centre: 7 for size 16, 1.5 for size 5, and 4
        // for the default 10.
        EXPECT_EQ(suns[0].args, (std::vector<double>{x - 7, 257 - 7, 16, 16}));

        in.sunSize = 5;
        DrawView(view);
        EXPECT_EQ(Suns()[0].args, (std::vector<double>{x - 1.5, 257 - 1.5, 5, 5}));
    }
}

TEST_F(DailyTrends, SunsOnTheHorizonRowOfAnOddHeight) {
    // A quarter degree south of the equator at 45 north puts the 6 and 18
    // o'clock suns on the horizon row: above by the half height, below by the
    // truncated centre, and the lower one is drawn over the upper.
    SetLatitudeValue(270);
    m.Declination = -0.25;
    DrawView(NorthSouthView);
    const auto suns = Suns();
    ASSERT_EQ(suns.size(), 14u);
    EXPECT_EQ(suns[0].args, suns[1].args);
    EXPECT_EQ(suns[0].args[1] + 4, 342);
    EXPECT_EQ(suns[0].color, SunAboveColor);
    EXPECT_EQ(suns[1].color, NorthSouthSunBelowColor);

    // An even height: both tests agree on below.
    Recording even(700, 686);
    DrawNorthSouthView(even.g, m, LayOutDailyTrends(700, 686), in);
    const auto evenSuns = even.Find(GraphicsOp::FillOval);
    // With height 686 the centre truncates to 343, the sun's row lands there, and both tests count
    // it as below.
    EXPECT_EQ(evenSuns[0].args[1] + 4, 343);
    EXPECT_EQ(evenSuns[0].color, NorthSouthSunBelowColor);
}

TEST_F(DailyTrends, PoleLettersFollowTheScrollEnds) {
    struct Case {
        std::int64_t value;
        const char *nsLeft, *nsRight, *ewLeft, *ewRight;
    } const cases[] = {
        {360, "S", "S", "S", "S"}, {0, "N", "N", "N", "N"}, {270, "N", "S", "W", "E"},
        {359, "N", "S", "W", "E"}, {1, "N", "S", "W", "E"},
    };
    const double R = layout.DomeRadius;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SetLatitudeValue(c.value);
        for (std::int64_t view : {0, 1}) {
            DrawView(view);
            const auto strings = r.Find(GraphicsOp::DrawString);
            ASSERT_GE(strings.size(), 6u);
            // Captions, then left, right and zenith letters.
            EXPECT_EQ(strings[3].text, U(view == 0 ? c.nsLeft : c.ewLeft));
            EXPECT_EQ(strings[4].text, U(view == 0 ? c.nsRight : c.ewRight));
            EXPECT_EQ(strings[5].text, U("Z"));
            // The left letter sits 18 pixels outside the rim and the right one 6, both on row 348;
            // the zenith letter sits 12 above the top of the rim.
            EXPECT_EQ(strings[3].args, (std::vector<double>{(350 - R) - 18, 348}));
            EXPECT_EQ(strings[4].args, (std::vector<double>{(350 + R) + 6, 348}));
            EXPECT_EQ(strings[5].args, (std::vector<double>{344, (342 - R) - 12}));
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(strings[static_cast<std::size_t>(k)].color, ReadoutGrey);
        }
    }
}

TEST_F(DailyTrends, CaptionsOfTheSideViews) {
    for (std::int64_t view : {0, 1}) {
        DrawView(view);
        const auto strings = r.Find(GraphicsOp::DrawString);
        ASSERT_GE(strings.size(), 3u);
        // Both side views write the same three caption positions; only the directions in the first
        // two lines differ.
        EXPECT_EQ(strings[0].text, U(view == 0 ? "Looking into diagram is East,"
                                               : "Looking into diagram is North,"));
        EXPECT_EQ(strings[0].args, (std::vector<double>{480, 30}));
        EXPECT_EQ(strings[1].text,
                  U(view == 0 ? "out of diagram is West." : "out of diagram is South."));
        EXPECT_EQ(strings[1].args, (std::vector<double>{500, 50}));
        EXPECT_EQ(strings[2].text, U("Green is the horizon, light blue is sky above horizon, "
                                     "and brown is below horizon."));
        EXPECT_EQ(strings[2].args, (std::vector<double>{20, 670}));
        EXPECT_EQ(strings[2].textSize, 16);
    }
}

// --- East/west view ---------------------------------------------------------------------

TEST_F(DailyTrends, EastWestWorkedExample) {
    WorkedExample();
    // The culminations are computed directly; the ellipse's centre row is their midpoint, (63.687
    // + 451.630) / 2 = 257.659, its half height is half their gap, 193.971, and its half width is
    // R cos 23.5° = 274.317.
    const Culminations c = CulminationPoints(45, 23.5, layout.DomeRadius, 350, 342, m.DtR);
    EXPECT_NEAR(c.Ux, 459.630, 5e-4);
    EXPECT_NEAR(c.Uy, 63.687, 5e-4);
    EXPECT_NEAR(c.Lx, 71.687, 5e-4);
    EXPECT_NEAR(c.Ly, 451.630, 5e-4);
    const PathEllipse e = PathEllipseThrough(c);
    EXPECT_NEAR(e.PathCenterY, 257.659, 5e-4);
    EXPECT_NEAR(e.PathHalfWidth, 274.317, 5e-4);
    EXPECT_NEAR(e.PathHalfHeight, 193.971, 5e-4);

    in.showTime = true;
    DrawView(EastWestView);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 360u);
    // The path starts at the truncated east end, 350 + 274.317 = 624.3, on row 257, and goes round
    // in 360 segments, one per degree.
    EXPECT_EQ(lines[0].args[0], 624);
    EXPECT_EQ(lines[0].args[1], 257);
    for (std::size_t k = 1; k < lines.size(); ++k) {  // one unbroken path
        EXPECT_EQ(lines[k].args[0], lines[k - 1].args[2]);
        EXPECT_EQ(lines[k].args[1], lines[k - 1].args[3]);
    }
    EXPECT_EQ(lines[359].args[2], 624);  // closed
    EXPECT_EQ(lines[359].args[3], 257);

    const auto suns = Suns();
    ASSERT_EQ(suns.size(), 24u);
    struct Sun {
        std::size_t k;
        int x, y;
        const char* label;
        int dx, dy;
    } const expected[] = {{0, 624, 257, "6", 12, 6},    {1, 614, 307, "5", -3, 22},
                          {6, 349, 451, "0", -3, 22},   {7, 279, 445, "23", -6, 22},
                          {12, 75, 257, "18", -15, 6},  {18, 350, 63, "12", -6, -10},
                          {21, 543, 120, "9", -3, -10}, {23, 614, 207, "7", -3, -10}};
    for (const auto& s : expected) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(suns[s.k].args, (std::vector<double>{s.x - 4.0, s.y - 4.0, 10, 10}));
        const auto* label = r.String(U(s.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->args, (std::vector<double>{double(s.x + s.dx), double(s.y + s.dy)}));
        EXPECT_EQ(label->color, kBlack);
    }
    // Yellow at 0, 15 and 165 to 345; the nine of 30 to 150 grey.
    for (std::size_t k = 0; k < 24; ++k) {
        // Suns 2 to 10, at 30 to 150 degrees, lie below the horizon and take the grey colour.
        const bool below = k >= 2 && k <= 10;
        EXPECT_EQ(suns[k].color, below ? EastWestSunBelowColor : SunAboveColor) << k;
    }
    // Each sun is followed by its own label.
    std::size_t labels = 0;
    for (std::size_t i = 0; i + 1 < r.calls.size(); ++i)
        if (r.calls[i].op == GraphicsOp::FillOval) {
            // The search skips any calls between a sun and the next string, so it only checks that
            // the first string after each sun is that sun's hour.
            std::size_t j = i + 1;
            while (j < r.calls.size() && r.calls[j].op != GraphicsOp::DrawString) ++j;
            ASSERT_LT(j, r.calls.size());
            EXPECT_EQ(r.calls[j].text, HourOfSun(labels));
            ++labels;
        }
}

TEST_F(DailyTrends, BothViewsThroughTheFrameWithTheSolsDeclination) {
    // Precession 90 puts the declination of sol 4 exactly at the obliquity.
    m.Precession[3] = 90;
    m.PrecessionOut[3] = "90\u00BA";
    in.sol = 4;
    in.view = NorthSouthView;
    Draw();
    EXPECT_EQ(m.Declination, 23.5);
    EXPECT_NE(r.String(U("Dec = 23.50\u00BA")), nullptr);
    const auto lines = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(lines.size(), 3u);  // horizon, vertical, path
    EXPECT_EQ(lines[2].args, (std::vector<double>{459, 63, 71, 451}));

    in.view = EastWestView;
    Draw();
    const auto path = r.Find(GraphicsOp::DrawLine);
    ASSERT_EQ(path.size(), 362u);
    EXPECT_EQ(path[2].args[0], 624);
    EXPECT_EQ(path[2].args[1], 257);
    // The dome lies under the view.
    EXPECT_LT(r.IndexOf(GraphicsOp::DrawArc, GroundColor), r.IndexOf(GraphicsOp::DrawLine, kBlack));
}

// --- Poles and vertical declinations ----------------------------------------------------

TEST_F(DailyTrends, DegeneratePathsStayFinite) {
    const double R = layout.DomeRadius;
    struct Case {
        std::int64_t latitudeValue;
        double D;
    } const cases[] = {{360, 23.5}, {360, -23.5}, {0, 23.5}, {0, -23.5}, {270, 90},
                       {270, -90},  {360, 90},    {0, -90},  {180, 90},  {180, 0}};
    in.showTime = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitudeValue << " / " << c.D);
        SetLatitudeValue(c.latitudeValue);
        m.Declination = c.D;
        const double L = m.Latitude[3];

        DrawView(NorthSouthView);
        EXPECT_TRUE(AllFinite(r.calls));
        const auto segment = r.Find(GraphicsOp::DrawLine);
        ASSERT_EQ(segment.size(), 1u);
        if (std::fabs(L) == 90) {
            // At either pole the north/south chord is horizontal.
            EXPECT_EQ(segment[0].args[1], segment[0].args[3]);
        }

        DrawView(EastWestView);
        EXPECT_TRUE(AllFinite(r.calls));
        const auto path = r.Find(GraphicsOp::DrawLine);
        ASSERT_EQ(path.size(), 360u);
        // m0 is the ellipse's centre row, 342 - R sin L sin D, the same form the sweep test checks
        // for PathCenterY.
        const double m0 = 342 - R * std::sin(L * m.DtR) * std::sin(c.D * m.DtR);
        for (const auto& line : path) {
            if (std::fabs(L) == 90) {
                // A horizontal segment at the height of the declination.
                EXPECT_NEAR(line.args[1], m0, 1);
                EXPECT_NEAR(line.args[3], m0, 1);
            }
            if (std::fabs(c.D) == 90) {
                // One point.
                EXPECT_NEAR(line.args[0], 350, 1);
                EXPECT_NEAR(line.args[1], m0, 1);
            }
        }
        // At a pole every sun takes the colour of its row.
        if (std::fabs(L) == 90 && std::fabs(c.D) < 90) {
            for (const auto& sun : Suns())
                EXPECT_EQ(sun.color, m0 < 342.5 ? SunAboveColor : EastWestSunBelowColor);
        }
    }
}

// The path ellipse from the culminations matches its geometric form over
// every latitude of the scroll bar and every half degree of declination.
TEST(DailyTrendsGeometry, PathEllipseMatchesTheDailyCircle) {
    const OrreluxModel m = OpenedModel();
    // The radius of the 700 x 685 layout; the centre (350, 342) is its truncated middle.
    const double R = 299.127;
    for (int value = 0; value <= 360; value += kSweepStep) {
        // Values 0 to 360 map to latitudes -90 to 90, and d from -180 to 180 gives declinations in
        // half degrees.
        const double L = value / 2.0 - 90;
        for (int d = -180; d <= 180; d += kSweepStep) {
            const double D = d / 2.0;
            const Culminations c = CulminationPoints(L, D, R, 350, 342, m.DtR);
            const PathEllipse e = PathEllipseThrough(c);
            const double l = L * m.DtR, dr = D * m.DtR;
            // The closed forms are: half width R|cos D|, half height R|cos L cos D|, and centre
            // row 342 - R sin L sin D.
            ASSERT_NEAR(e.PathHalfWidth, R * std::fabs(std::cos(dr)), 1e-6) << L << " " << D;
            ASSERT_NEAR(e.PathHalfHeight, R * std::fabs(std::cos(l) * std::cos(dr)), 1e-6)
                << L << " " << D;
            ASSERT_NEAR(e.PathCenterY, 342 - R * std::sin(l) * std::sin(dr), 1e-6) << L << " " << D;
            // Noon lies on the rim, L - D from the zenith.
            ASSERT_NEAR(std::hypot(c.Ux - 350, c.Uy - 342), R, 1e-6);
        }
    }
}

}  // namespace
}  // namespace orrelux::test
