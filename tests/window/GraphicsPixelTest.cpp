// The drawing surface and the canvas, checked on the pixels they produce.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <numbers>

#include "diagrams/Graphics.h"
#include "window/Canvas.h"

namespace orrelux {
namespace {

constexpr double Pi = std::numbers::pi;

// A white picture with a surface over it.
struct Surface {
    explicit Surface(int w = 100, int h = 100) : image(w, h, QImage::Format_ARGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
        g = std::make_unique<Graphics>(&painter, w, h);
    }
    QImage& done() {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
    std::unique_ptr<Graphics> g;
};

bool isWhite(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// The rectangle of non-white pixels.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isWhite(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(GraphicsPixelTest, ArcAnglesGrowClockwiseOnScreen) {
    struct Case {
        double start, sweep;
        QPoint inside, outside;
    };
    const Case cases[] = {
        {0, Pi / 2, {70, 60}, {70, 40}},           // right towards down
        {Pi / 2, Pi / 2, {40, 70}, {60, 70}},      // down towards left
        {3 * Pi / 2, Pi / 2, {60, 30}, {40, 30}},  // up towards right
        {Pi, Pi, {50, 30}, {50, 70}},              // the upper half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.sweep);
        Surface s;
        ArcShape arc;
        arc.StartAngle = c.start;
        arc.ArcAngle = c.sweep;
        arc.Width = 80;
        arc.Height = 80;
        arc.FillColor = QColor(200, 0, 0);
        s.g->DrawObject(arc, 50, 50);
        const QImage& image = s.done();
        EXPECT_EQ(image.pixelColor(c.inside), QColor(200, 0, 0));
        EXPECT_TRUE(isWhite(image, c.outside.x(), c.outside.y()));
    }
}

TEST(GraphicsPixelTest, FillsHaveNoOutline) {
    Surface s;
    s.g->SetPenWidth(6);
    s.g->SetForeColor(QColor(0, 0, 200));
    s.g->FillRect(20, 20, 40, 30);
    s.g->FillOval(20, 60, 30, 30);
    s.g->FillPolygon({70, 20, 90, 20, 80, 40});
    const QImage& image = s.done();
    // The rectangle covers exactly its box.
    EXPECT_TRUE(isWhite(image, 19, 35));
    EXPECT_EQ(image.pixelColor(20, 35), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(59, 35), QColor(0, 0, 200));
    EXPECT_TRUE(isWhite(image, 60, 35));
    EXPECT_TRUE(isWhite(image, 40, 19));
    EXPECT_TRUE(isWhite(image, 40, 50));
    // The oval stays inside its bounding box.
    EXPECT_EQ(image.pixelColor(35, 75), QColor(0, 0, 200));
    EXPECT_TRUE(isWhite(image, 18, 75));
    EXPECT_TRUE(isWhite(image, 35, 58));
    EXPECT_TRUE(isWhite(image, 35, 91));
    // The polygon too.
    EXPECT_TRUE(isWhite(image, 80, 18));
    EXPECT_TRUE(isWhite(image, 68, 21));
}

QRect stringInk(double size, double x, double y, const QString& text = "H") {
    Surface s(200, 120);
    s.g->SetTextSize(size);
    s.g->DrawString(text, x, y);
    return inkBox(s.done());
}

TEST(GraphicsPixelTest, DrawStringSitsOnItsBaselineAtAPixelSize) {
    QFont font("Helvetica");
    font.setPixelSize(40);
    const double capHeight = QFontMetricsF(font).capHeight();

    const QRect big = stringInk(40, 20, 80);
    ASSERT_FALSE(big.isEmpty());
    // The baseline runs through y = 80: the letter stands on it.
    EXPECT_NEAR(big.bottom(), 79, 1);
    EXPECT_NEAR(big.top(), 80 - capHeight, 2);
    EXPECT_GE(big.left(), 20);
    EXPECT_LE(big.left(), 25);
    // A text size is in pixels: the capital of a 40-pixel Helvetica is about
    // 0.72 of 40 pixels high, and half as high at 20 pixels.
    EXPECT_NEAR(big.height(), 0.72 * 40, 3);
    const QRect small = stringInk(20, 20, 80);
    EXPECT_NEAR(small.height() * 2.0, big.height(), 3);
    EXPECT_NEAR(small.bottom(), 79, 1);
}

TEST(GraphicsPixelTest, RotatedStringTurnsClockwiseAboutItsAnchor) {
    Surface s(120, 120);
    StringShape text;
    text.Text = "HHHH";
    text.TextSize = 20;
    text.Rotation = Pi / 2;
    s.g->DrawObject(text, 60, 60);
    const QRect ink = inkBox(s.done());
    ASSERT_FALSE(ink.isEmpty());
    // The text runs downwards, centred on the anchor, its letters standing to
    // the right of the anchor (their "up" turned towards +x).
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_NEAR(ink.center().y(), 60, 3);
    EXPECT_GE(ink.left(), 59);
}

TEST(CanvasPixelTest, BackdropThenPaintHandlerOnTheCanvasSize) {
    Canvas canvas;
    canvas.resize(60, 40);
    QImage backdrop(20, 10, QImage::Format_ARGB32);
    backdrop.fill(QColor(255, 0, 0));
    canvas.SetBackdrop(backdrop);
    int surfaceWidth = 0, surfaceHeight = 0;
    canvas.SetPaintHandler([&](Canvas&, Graphics& g) {
        surfaceWidth = g.Width();
        surfaceHeight = g.Height();
        g.SetForeColor(QColor(0, 160, 0));
        g.FillRect(0, 0, 10, 10);
        g.FillRect(40, 20, 20, 20);
    });
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    canvas.render(&image);
    EXPECT_EQ(surfaceWidth, 60);
    EXPECT_EQ(surfaceHeight, 40);
    EXPECT_EQ(canvas.PaintCount(), 1);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 160, 0));    // handler over backdrop
    EXPECT_EQ(image.pixelColor(15, 5), QColor(255, 0, 0));   // backdrop at the top left
    EXPECT_EQ(image.pixelColor(50, 30), QColor(0, 160, 0));  // laid out from the surface
    EXPECT_NE(image.pixelColor(15, 15), QColor(255, 0, 0));
}

TEST(CanvasPixelTest, MouseDownHandsThePressPosition) {
    Canvas canvas;
    canvas.resize(60, 40);
    int calls = 0;
    QPoint at;
    canvas.SetMouseDownHandler([&](Canvas& c, int x, int y) {
        EXPECT_EQ(&c, &canvas);
        ++calls;
        at = QPoint(x, y);
        return false;
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 7), QPointF(12, 7), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, QPoint(12, 7));
}

}  // namespace
}  // namespace orrelux
