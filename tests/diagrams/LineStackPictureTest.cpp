#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "diagrams/Graphics.h"
#include "diagrams/LineStackPicture.h"

namespace orrelux::test {
namespace {

QColor Grey(int k) { return QColor(k, k, k); }

// Chords of a disc of radius 100 at half-degree steps, as the planet view
// shades it: they lie about 0.9 pixel apart near the middle, and ever closer
// towards the poles, so they overlap. Their greys rise smoothly from south
// to north.
std::vector<ColouredLine> DiscChords(double width) {
    std::vector<ColouredLine> chords;
    for (int i = 0; i <= 360; ++i) {
        const double lambda = (i / 2.0 - 90) * 3.141592654 / 180;
        const double h = 100 * std::cos(lambda);
        const double y = 120.3 - 100 * std::sin(lambda);
        chords.push_back(
            {Grey(40 + i / 2), (150 - h) + width / 4, (150 + h) - width / 2, y - width / 3});
    }
    return chords;
}

QImage Paint(const std::vector<ColouredLine>& lines, double width, bool asPicture) {
    QImage image(300, 240, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    if (!asPicture) painter.scale(1.0000001, 1);  // not pixel for pixel: line by line
    Graphics g(&painter, image.width(), image.height());
    g.SetPenWidth(width);
    g.DrawColouredLines(lines);
    painter.end();
    return image;
}

TEST(LineStack, RecordsEachLineInItsColourAndEndsInTheLastOne) {
    const std::vector<ColouredLine> lines = {{Grey(10), 5, 50, 20.5}, {Grey(200), 8, 40, 21.2}};
    for (bool painting : {false, true}) {
        QImage image(60, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        std::vector<GraphicsCall> calls;
        Graphics g(painting ? &painter : nullptr, 60, 40);
        g.SetPenWidth(2.5);
        g.SetRecorder(&calls);
        g.DrawColouredLines(lines);
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].op, GraphicsOp::ForeColor);
        EXPECT_EQ(calls[1].op, GraphicsOp::DrawLine);
        EXPECT_EQ(calls[1].args, (std::vector<double>{5, 20.5, 50, 20.5}));
        EXPECT_EQ(calls[1].color, Grey(10));
        EXPECT_EQ(calls[3].args, (std::vector<double>{8, 21.2, 40, 21.2}));
        EXPECT_EQ(calls[3].color, Grey(200));
        EXPECT_EQ(calls[3].penWidth, 2.5);
        EXPECT_EQ(g.ForeColor(), Grey(200));
    }
}

TEST(LineStack, LaterLinesCoverEarlierOnesAndEdgesBlendIn) {
    // A dark band over a light one, both on whole rows: rows 10-11 and 11-13.
    bool ok = false;
    const std::vector<ColouredLine> lines = {{Grey(200), 2, 30, 11}, {Grey(20), 10.5, 20, 12}};
    const LineStackPicture p = PaintLineStack(lines, 2, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(p.left, 2);
    EXPECT_EQ(p.top, 10);
    ASSERT_EQ(p.image.size(), QSize(28, 3));
    auto at = [&](int x, int y) { return p.image.pixel(x - p.left, y - p.top); };
    EXPECT_EQ(at(5, 10), qRgba(200, 200, 200, 255));
    EXPECT_EQ(at(5, 11), qRgba(200, 200, 200, 255));
    EXPECT_EQ(at(15, 11), qRgba(20, 20, 20, 255));  // the later band on top
    EXPECT_EQ(at(15, 12), qRgba(20, 20, 20, 255));
    EXPECT_EQ(at(5, 12), 0u);                       // below the first band only
    EXPECT_EQ(at(10, 12), qRgba(10, 10, 10, 128));  // half of the pixel covered
    EXPECT_EQ(at(10, 11), qRgba(110, 110, 110, 255));
}

TEST(LineStack, NothingFromLinesWithoutLengthOrPlace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const LineStackPicture p = PaintLineStack(
        std::vector<ColouredLine>{
            {Grey(1), 5, 5, 3}, {Grey(1), nan, 4, 3}, {Grey(1), 1, 4, HUGE_VAL}},
        2, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(p.image.isNull());
    PaintLineStack(std::vector<ColouredLine>{{Grey(1), -1e8, 1e8, 3}}, 2, ok);
    EXPECT_FALSE(ok);  // no picture that large: drawn line by line instead
}

TEST(LineStack, PictureLooksLikeTheLinesDrawnOneByOne) {
    const double width = 2.144;
    const std::vector<ColouredLine> chords = DiscChords(width);
    const QImage picture = Paint(chords, width, true);
    const QImage direct = Paint(chords, width, false);
    long total = 0;
    long pixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int d = std::abs(qRed(picture.pixel(x, y)) - qRed(direct.pixel(x, y)));
            if (d == 0) continue;
            total += d;
            ++pixels;
        }
    // Inside the disc the picture mixes overlapping lines as the painter
    // does, line by line. At the rim, where many short chords overlap at the
    // poles, the painter blends each chord's edge over the last, which
    // darkens the edge a little more with every chord; the picture covers
    // each point once, so its edges stay as soft as one chord's.
    EXPECT_LT(double(total) / (300 * 240), 0.5);
    EXPECT_LT(pixels, 300 * 240 / 10);
    auto near = [&](int x, int y) {
        EXPECT_NEAR(qRed(picture.pixel(x, y)), qRed(direct.pixel(x, y)), 3) << x << ", " << y;
    };
    for (int y = 25; y <= 215; ++y) near(150, y);
    for (int y = 90; y <= 150; ++y) {
        near(60, y);
        near(240, y);
    }
}

}  // namespace
}  // namespace orrelux::test
