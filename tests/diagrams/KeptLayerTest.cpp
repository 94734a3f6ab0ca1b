/*
 * Checks that kept layers, pictures that DrawKeptLayer and DrawKeptCalls paint once and paint
 * again later, look the same as painting every primitive directly. They must also run their step
 * again whenever its inputs, its starting drawing state or the surface size change, and leave the
 * surface's drawing state as the step left it. Each check paints the same thing up to three ways:
 * with a recorder attached as the reference, once to make the kept picture, and once more to reuse
 * it. The first paint may differ from the reference by at most 2 in any colour channel. The repeat
 * must equal the first exactly. The run counts assume that nothing was kept earlier under the same
 * name.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/EarthComparisonDiagram.h"
#include "diagrams/YearlyTrendsDiagram.h"
#include "diagrams/KeptLayer.h"
#include "support/OrbitTestSupport.h"

namespace orrelux::test {
namespace {

// The largest difference of any colour channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    // Images of different sizes give 256, one more than any channel difference can be, so every
    // tolerance check below fails for them.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading scan lines as QRgb relies on the 32-bit formats the callers create; alpha is
        // never compared.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // For example, pixels (10, 20, 30) and (12, 19, 30) differ by 2, the largest of 2, 1
            // and 0.
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

// The diagram painted as the screen and the export paint it, through kept
// pictures where they apply.
QImage Painted(OrreluxModel& m, const DailyTrendsInputs& in, int W = 800, int H = 700) {
    QImage image(W, H, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(&painter, W, H);
    DrawDailyTrends(g, m, in);
    return image;
}

// The same, with every primitive painted directly: a surface that also
// records never uses a kept picture.
QImage PaintedDirectly(OrreluxModel& m, const DailyTrendsInputs& in, int W = 800, int H = 700) {
    QImage image(W, H, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(&painter, W, H);
    // The recorded calls are never read; only the recorder's presence matters, and the vector
    // outlives the drawing.
    std::vector<GraphicsCall> calls;
    g.SetRecorder(&calls);
    DrawDailyTrends(g, m, in);
    return image;
}

// Kept pictures change nothing a user could see, the first time (painted
// into the picture) and later (the kept picture painted), for every input
// that decides them.
TEST(KeptLayer, PaintsWhatTheStepsPaint) {
    OrreluxModel m = OpenedModel();
    // The odd sizes 701x686 and 700x685 make sure a picture kept at one surface size is never
    // shown at another.
    struct Case {
        std::int64_t view, latitudeValue, sol, sunSize;
        bool grid, time;
        int W, H;
    } const cases[] = {
        {MapViewFromAbove, 270, 1, 10, true, true, 800, 700},
        {MapViewFromAbove, 270, 200, 10, true, true, 800, 700},  // another sol: the ground kept
        {MapViewFromAbove, 360, 200, 10, true, true, 800, 700},  // the pole's letters
        {MapViewFromAbove, 100, 200, 16, false, true, 700, 685},
        {MapViewFromAbove, 100, 201, 5, true, false, 701, 686},
        {NorthSouthView, 270, 1, 16, true, true, 800, 700},
        {NorthSouthView, 270, 150, 16, true, true, 800, 700},  // another sol: the dome kept
        {EastWestView, 100, 150, 10, false, true, 700, 685},
        {EastWestView, 330, 151, 5, true, false, 800, 700},
        {DailySolarDeclination, 270, 1, 10, false, false, 800, 700},
        {DailySolarDeclination, 270, 300, 10, false, false, 800, 700},
        {DailySolarDeclination, 270, 300, 10, false, false, 700, 685},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " lat " << c.latitudeValue
                                        << " sol " << c.sol << " " << c.W << "x" << c.H);
        DailyTrendsInputs in;
        in.view = c.view;
        in.latitudeValue = c.latitudeValue;
        in.sol = c.sol;
        in.sunSize = c.sunSize;
        in.directionGrid = c.grid;
        in.showTime = c.time;
        // Sets the model's latitude for the daily-trends tab to the same value the inputs carry,
        // so that both paints read one consistent state.
        m.UpdateVariableOutput(DailyTrendsTab, LatitudeKind, c.latitudeValue);
        // The direct paint comes first and leaves no picture behind. The first kept paint then
        // makes the picture, and the second one must reuse it.
        const QImage direct = PaintedDirectly(m, in, c.W, c.H);
        const QImage first = Painted(m, in, c.W, c.H);
        const QImage again = Painted(m, in, c.W, c.H);
        // Up to 2 per channel is allowed for edge blending that differs between a picture drawn
        // once and primitives drawn on the surface.
        EXPECT_LE(LargestDifference(first, direct), 2);
        EXPECT_EQ(again, first);
    }
    // A change of the orbit redraws the year of dots.
    DailyTrendsInputs in;
    // The other inputs keep their defaults. After the precession change, a picture of the year of
    // dots kept by the cases above must not be shown.
    in.view = DailySolarDeclination;
    m.UpdateVariableOutput(DailyTrendsTab, PrecessionKind, 90);
    EXPECT_LE(LargestDifference(Painted(m, in), PaintedDirectly(m, in)), 2);
    // The earlier paints made many kept layers; their number must stay at or below this bound.
    EXPECT_LE(KeptLayerCount(), 64u);
}

TEST(KeptLayer, LeavesTheStepsDrawingStateAndKeepsBySize) {
    const double inputs[] = {1, 2};
    int runs = 0;
    // The step changes the foreground colour and text size. The checks below expect these on g
    // after each call, including the second pass, where the step does not run.
    auto step = [&](Graphics& g) {
        ++runs;
        g.SetForeColor(QColor(10, 20, 30));
        g.SetTextSize(22);
        g.FillRect(5, 5, 10, 10);
    };
    QImage image(40, 40, QImage::Format_RGB32);
    for (int i = 0; i < 2; ++i) {
        // The white fill shows that the kept picture leaves every pixel outside the step's
        // rectangle unchanged, on both passes.
        image.fill(Qt::white);
        QPainter painter(&image);
        Graphics g(&painter, 40, 40);
        DrawKeptLayer(g, QStringLiteral("state test"), inputs, QRect(0, 0, 40, 40), step);
        EXPECT_EQ(g.ForeColor(), QColor(10, 20, 30));
        EXPECT_EQ(g.TextSize(), 22);
        // Ending the painter finishes its painting before the pixels are read.
        painter.end();
        // (10, 10) lies inside FillRect(5, 5, 10, 10), which covers 5 to 14 on each axis; (20, 20)
        // lies outside it.
        EXPECT_EQ(image.pixelColor(10, 10), QColor(10, 20, 30));
        EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
    }
    EXPECT_EQ(runs, 1);

    // Another drawing state at the start, other inputs or another surface
    // size paint anew.
    {
        QPainter painter(&image);
        Graphics g(&painter, 40, 40);
        // Pen width 3 gives a starting state unlike the earlier calls, so the step runs (run 2).
        // The inputs {1, 3} below make run 3.
        g.SetPenWidth(3);
        DrawKeptLayer(g, QStringLiteral("state test"), inputs, QRect(0, 0, 40, 40), step);
        const double other[] = {1, 3};
        DrawKeptLayer(g, QStringLiteral("state test"), other, QRect(0, 0, 40, 40), step);
    }
    EXPECT_EQ(runs, 3);
    // The surface is one pixel wider while the rectangle stays the same, which is still enough to
    // make the step run again (run 4).
    QImage larger(41, 40, QImage::Format_RGB32);
    {
        QPainter painter(&larger);
        Graphics g(&painter, 41, 40);
        DrawKeptLayer(g, QStringLiteral("state test"), inputs, QRect(0, 0, 40, 40), step);
    }
    EXPECT_EQ(runs, 4);

    // A recording surface always gets the step's own calls.
    Recording r(40, 40);
    // Even though a picture for these inputs exists, the recording surface runs the step and
    // records its FillRect.
    DrawKeptLayer(r.g, QStringLiteral("state test"), inputs, QRect(0, 0, 40, 40), step);
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(r.Find(GraphicsOp::FillRect).size(), 1u);
}

TEST(KeptLayer, MovableStampLooksTheSameEverywhere) {
    const double inputs[] = {7};
    int runs = 0;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Graphics g(&painter, 60, 40);
        // The colour is set once, before both placements; the step sets none of its own.
        g.SetForeColor(QColor(255, 200, 0));
        for (int x : {10, 33}) {
            // Only the lambda for x = 10 runs; the placement at 33 shows that same picture moved
            // 23 pixels right.
            DrawKeptLayer(
                g, QStringLiteral("stamp test"), inputs, QRect(x - 8, 12, 16, 16),
                [&](Graphics& s) {
                    ++runs;
                    // For x = 10 the oval's box is (7.5, 17.5, 7, 7), centred on (11, 21), the
                    // pixel checked at the end.
                    s.FillOval((x - 3.5) + 1, (20 - 3.5) + 1, 7, 7);
                },
                LayerPlace::Movable);
        }
    }
    EXPECT_EQ(runs, 1);
    for (int y = 12; y < 28; ++y)
        for (int dx = -8; dx < 8; ++dx)
            ASSERT_EQ(image.pixel(10 + dx, y), image.pixel(33 + dx, y)) << dx << " " << y;
    EXPECT_EQ(image.pixelColor(11, 21), QColor(255, 200, 0));
}

TEST(KeptLayer, KeptCallsFollowEveryCallOfTheStep) {
    int painted = 0;
    QString text = QStringLiteral("Sols");
    QColor colour(10, 20, 30);
    double width = 1;
    // No inputs array is given: the key must follow what the step itself calls, that is its text,
    // colour and pen width.
    auto step = [&](Graphics& g) {
        // Only runs whose surface has a painter are counted, whatever other runs DrawKeptCalls
        // makes.
        if (g.Painter()) ++painted;
        g.SetForeColor(colour);
        g.SetPenWidth(width);
        g.DrawString(text, 5, 20);
        g.DrawLine(0, 30, 40, 30);
    };
    QImage image(40, 40, QImage::Format_RGB32);
    auto paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        Graphics g(&painter, 40, 40);
        DrawKeptCalls(g, QStringLiteral("calls test"), QRect(0, 0, 40, 40), step);
        EXPECT_EQ(g.ForeColor(), colour);
    };
    paint();
    paint();
    // The second identical paint reuses the picture.
    EXPECT_EQ(painted, 1);
    // Another text, colour or pen paints anew.
    text = QStringLiteral("Sol");
    paint();
    colour = QColor(10, 20, 31);
    paint();
    width = 2;
    paint();
    // Each of the three changes paints once: 1 + 3 = 4. An unchanged repeat then stays at 4.
    EXPECT_EQ(painted, 4);
    paint();
    EXPECT_EQ(painted, 4);

    Recording r(40, 40);
    DrawKeptCalls(r.g, QStringLiteral("calls test"), QRect(0, 0, 40, 40), step);
    EXPECT_EQ(r.Find(GraphicsOp::DrawLine).size(), 1u);
}

// A chart painted with its kept layers, against the same with every
// primitive painted directly.
// Returns the largest difference found.
template <typename Inputs, typename Draw>
int ExpectKeptChartsLookTheSame(const Inputs& in, Draw draw, int W, int H) {
    auto paint = [&](bool directly) {
        QImage image(W, H, QImage::Format_RGB32);
        QPainter painter(&image);
        Graphics g(&painter, W, H);
        std::vector<GraphicsCall> calls;
        if (directly) g.SetRecorder(&calls);
        draw(g, in);
        return image;
    };
    const QImage direct = paint(true);
    const QImage first = paint(false);
    const QImage again = paint(false);
    const int difference = LargestDifference(first, direct);
    EXPECT_LE(difference, 2);
    EXPECT_EQ(again, first);
    return difference;
}

TEST(KeptLayer, YearChartsPaintWhatTheirStepsPaint) {
    OrreluxModel m = OpenedModel();
    int largest = 0;
    // Each chart and latitude is checked for both the yearly and the Earth-comparison diagram,
    // each at its own surface size.
    for (std::int64_t chart : {0, 3, 7}) {
        for (std::int64_t latitude : {270, 10, 181}) {
            SCOPED_TRACE(testing::Message() << "chart " << chart << " latitude " << latitude);
            YearlyTrendsInputs yearly;
            yearly.chart = chart;
            yearly.latitude1Value = latitude;
            largest = std::max(largest, ExpectKeptChartsLookTheSame(
                                            yearly,
                                            [&](Graphics& g, const YearlyTrendsInputs& in) {
                                                DrawYearlyTrends(g, m, in);
                                            },
                                            700, 687));
            EarthComparisonInputs earth;
            earth.chart = chart;
            earth.latitudeValue = latitude;
            largest = std::max(largest, ExpectKeptChartsLookTheSame(
                                            earth,
                                            [&](Graphics& g, const EarthComparisonInputs& in) {
                                                DrawEarthComparison(g, m, in);
                                            },
                                            700, 685));
        }
    }
    // Another orbit redraws the frame: the season labels move.
    m.UpdateVariableOutput(YearlyTrendsTab, PrecessionKind, 90);
    m.UpdateVariableOutput(EarthComparisonTab, ObliquityKind, 40);
    YearlyTrendsInputs yearly;
    ExpectKeptChartsLookTheSame(
        yearly, [&](Graphics& g, const YearlyTrendsInputs& in) { DrawYearlyTrends(g, m, in); }, 800,
        700);
    EarthComparisonInputs earth;
    ExpectKeptChartsLookTheSame(
        earth, [&](Graphics& g, const EarthComparisonInputs& in) { DrawEarthComparison(g, m, in); },
        800, 700);
    // Writes the worst difference into the test report as a property.
    RecordProperty("LargestDifference", largest);
}

}  // namespace
}  // namespace orrelux::test
