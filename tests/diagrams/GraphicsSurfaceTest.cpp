// The drawing surface's own costs: what it does when nothing records, and
// the state it leaves the processor's vector registers in after painting.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "diagrams/Graphics.h"
#include "model/VectorState.h"

// Every allocation of this test program is counted.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace orrelux::test {
namespace {

// One call of each kind the surface offers, with everything it is handed
// made beforehand.
struct EveryCall {
    QString text = QStringLiteral("Sizes and distances not to scale.");
    QString font = QStringLiteral("Helvetica");
    std::vector<double> polygon{10, 10, 60, 10, 35, 50};
    std::vector<QLineF> lines{QLineF(5, 5, 40, 8), QLineF(40, 8, 70, 30)};
    ArcShape arc;
    QColor orange{255, 127, 0};

    EveryCall() {
        arc.ArcAngle = 3.141592654;
        arc.Width = arc.Height = 40;
        arc.FillColor = QColor(245, 245, 200);
    }

    std::vector<std::function<void(Graphics&)>> Calls() {
        return {
            [this](Graphics& g) { g.SetForeColor(orange); },
            [](Graphics& g) { g.SetPenWidth(2); },
            [this](Graphics& g) { g.SetTextFont(font); },
            [](Graphics& g) { g.SetTextSize(16); },
            [](Graphics& g) { g.SetBold(false); },
            [](Graphics& g) { g.DrawLine(1, 2, 30, 40); },
            [this](Graphics& g) { g.DrawLines(lines); },
            [](Graphics& g) { g.FillRect(0, 0, 80, 60); },
            [](Graphics& g) { g.DrawRect(5, 5, 50, 40); },
            [](Graphics& g) { g.FillOval(10, 10, 30, 20); },
            [](Graphics& g) { g.DrawOval(10, 10, 30, 20); },
            [this](Graphics& g) { g.DrawString(text, 20, 30); },
            [this](Graphics& g) { g.FillPolygon(polygon); },
            [this](Graphics& g) { g.DrawObject(arc, 40, 30); },
        };
    }
};

TEST(GraphicsSurface, WithoutPainterOrRecorderItAllocatesNothing) {
    EveryCall every;
    const auto calls = every.Calls();
    Graphics g(nullptr, 800, 685);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const long before = allocations.load();
        calls[k](g);
        EXPECT_EQ(allocations.load() - before, 0) << "call " << k;
    }
}

TEST(GraphicsSurface, RecordsEachSegmentOfABatchAsALine) {
    std::vector<GraphicsCall> recorded;
    Graphics g(nullptr, 800, 685);
    g.SetRecorder(&recorded);
    const std::vector<QLineF> lines{QLineF(5, 5, 40, 8), QLineF(40, 8, 70, 30)};
    g.DrawLines(lines);
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].op, GraphicsOp::DrawLine);
    EXPECT_EQ(recorded[0].args, (std::vector<double>{5, 5, 40, 8}));
    EXPECT_EQ(recorded[1].args, (std::vector<double>{40, 8, 70, 30}));
}

TEST(GraphicsSurface, ABatchOfSegmentsPaintsWhatSingleLinesPaint) {
    // Thin and wide pens, and a segment with no place on the surface.
    // Then a curve of whole-pixel segments that cross and turn back, as the
    // charts' curves and the star's path are, longer than the painter's own
    // batches.
    std::vector<QLineF> lines{QLineF(5.3, 5.1, 40.7, 8.2), QLineF(40.7, 8.2, 70.1, 30.9),
                              QLineF(70.1, 30.9, 20, 55.5), QLineF(std::nan(""), 0, 10, 10),
                              QLineF(20, 55.5, 5.3, 5.1)};
    QPointF from(2, 30);
    for (int k = 1; k <= 60; ++k) {
        const QPointF to(2 + k + (k % 7 == 0 ? -3 : 0), std::trunc(30 + 25 * std::sin(k / 6.0)));
        lines.emplace_back(from, to);
        from = to;
    }
    for (double width : {1.0, 0.5, 2.0, 3.5}) {
        SCOPED_TRACE(width);
        QImage single(80, 60, QImage::Format_RGB32), batch(80, 60, QImage::Format_RGB32);
        for (QImage* image : {&single, &batch}) {
            image->fill(Qt::black);
            QPainter painter(image);
            Graphics g(&painter, 80, 60);
            g.SetForeColor(QColor(100, 100, 255));
            g.SetPenWidth(width);
            if (image == &batch)
                g.DrawLines(lines);
            else
                for (const QLineF& l : lines) g.DrawLine(l.x1(), l.y1(), l.x2(), l.y2());
        }
        EXPECT_TRUE(single == batch);
    }
}

// A pen width or text size that is not a finite number is ignored, as a
// coordinate that is not is: the earlier one stays in force, for what is
// recorded and for what is painted.
TEST(GraphicsSurface, APenWidthOrTextSizeThatIsNoNumberLeavesTheEarlierOne) {
    const QString text = QStringLiteral("Sol = 172");
    // Rectangle and oval outlines in pen 3, and a string at size 20.
    auto draw = [&](Graphics& g, double bad, bool setBad) {
        g.SetForeColor(QColor(255, 127, 0));
        g.SetPenWidth(3);
        g.SetTextSize(20);
        if (setBad) {
            g.SetPenWidth(bad);
            g.SetTextSize(bad);
        }
        g.DrawRect(5, 5, 50, 40);
        g.DrawOval(60, 10, 30, 20);
        g.DrawString(text, 10, 80);
    };
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(bad);
        std::vector<GraphicsCall> recorded;
        Graphics recorder(nullptr, 100, 100);
        recorder.SetRecorder(&recorded);
        draw(recorder, bad, true);
        EXPECT_EQ(recorder.PenWidth(), 3);
        EXPECT_EQ(recorder.TextSize(), 20);
        // The calls are recorded as made, with the earlier values in force.
        ASSERT_EQ(recorded.size(), 8u);
        EXPECT_EQ(recorded[3].op, GraphicsOp::PenWidth);
        EXPECT_EQ(std::isnan(recorded[3].args[0]), std::isnan(bad));
        EXPECT_EQ(recorded[3].penWidth, 3);
        for (std::size_t k = 5; k < 8; ++k) {
            EXPECT_EQ(recorded[k].penWidth, 3) << recorded[k].op;
            EXPECT_EQ(recorded[k].textSize, 20) << recorded[k].op;
        }

        QImage plain(100, 100, QImage::Format_RGB32), ignored(100, 100, QImage::Format_RGB32);
        for (QImage* image : {&plain, &ignored}) {
            image->fill(Qt::black);
            QPainter painter(image);
            Graphics g(&painter, 100, 100);
            draw(g, bad, image == &ignored);
        }
        EXPECT_TRUE(plain == ignored);
        EXPECT_NE(plain.pixel(6, 20), qRgb(0, 0, 0));  // the outline is there
    }
    // A string shape's size that is not finite is the default size, as 0 is.
    for (double bad : {std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        QImage shaped(100, 40, QImage::Format_RGB32), plain(100, 40, QImage::Format_RGB32);
        for (QImage* image : {&shaped, &plain}) {
            image->fill(Qt::black);
            QPainter painter(image);
            Graphics g(&painter, 100, 40);
            StringShape shape;
            shape.FillColor = QColor(255, 255, 255);
            shape.Text = text;
            shape.TextSize = image == &shaped ? bad : 0;
            g.DrawObject(shape, 50, 30);
        }
        EXPECT_TRUE(shaped == plain);
        QImage black(100, 40, QImage::Format_RGB32);
        black.fill(Qt::black);
        EXPECT_FALSE(plain == black);  // the text is there
    }
}

TEST(GraphicsSurface, APictureAtItsOwnSizeOnWholePixelsPaintsWhatScalingPaints) {
    // A picture with soft, half-transparent edges, as the shading rings are.
    QImage picture(37, 29, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 40));
        p.drawEllipse(QRectF(1.3, 2.6, 33.1, 24.2));
        p.setBrush(QColor(20, 220, 140, 128));
        p.drawRect(QRectF(5, 5, 12, 9));
    }
    struct Case {
        double x, y;
        QPointF shift;  // the painter's own translation
    };
    for (const Case& c : {Case{10, 7, {}}, Case{0, 0, {3, 2}}, Case{-5, -4, {}}, Case{50, 40, {}},
                          Case{10.5, 7, {}}, Case{10, 7, {0.5, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " shifted " << c.shift.x());
        QImage surface(80, 60, QImage::Format_RGB32), plain(80, 60, QImage::Format_RGB32);
        for (QImage* image : {&surface, &plain}) {
            image->fill(QColor(30, 60, 90));
            QPainter painter(image);
            painter.translate(c.shift);
            if (image == &surface) {
                Graphics g(&painter, 80, 60);
                g.DrawPicture(picture, c.x, c.y, picture.width(), picture.height());
                EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
            } else {
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                painter.drawImage(QRectF(c.x, c.y, picture.width(), picture.height()), picture);
            }
        }
        EXPECT_TRUE(surface == plain);
    }
}

// The surface copies ovals and strings it has drawn before from pictures and
// layouts it keeps. Each time, the pixels must be those the painter draws
// directly: tiny dots away from the diagonal, fills and wide outlines at
// fractional places, ovals partly off the surface, strings whose top lies
// above it and strings a hair short of a 1/64 pixel step.
TEST(GraphicsSurface, RepeatedOvalsAndStringsPaintWhatThePainterPaints) {
    struct Oval {
        double x, y, w, h, penWidth;  // penWidth 0: a fill
    };
    const Oval ovals[] = {
        {327, 41, 2, 2, 0},           {30, 300, 2, 2, 0},      {402.25, 17.5, 6, 6, 0},
        {191, 83.03, 418, 417.94, 2}, {353, 242, 100, 100, 0}, {560.7, 500.3, 61.1, 40.2, 3},
        {600, 650, 150, 80, 2},       {-20, 600, 60, 60, 0},   {120.5, 420.5, 149, 149, 1},
    };
    struct Text {
        double x, y;
        const char* text;
    };
    const Text texts[] = {
        {20, 30, "Sol = 95"},
        {388.90374291551973, 13.490854915058009, "10.0\u00BAN"},
        {571.05, 290.19, "45.0\u00BAN"},
        {100 + 1.0 / 64 - 1e-12, 200, "Red line is Planet's axis of rotation."},
        {-3.5, 400, "Sizes and distances not to scale."},
    };
    const QColor colour(0, 0, 255);
    const QString font = QStringLiteral("Helvetica");

    QImage expected(700, 687, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Oval& o : ovals) {
            if (o.penWidth == 0) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(QRectF(o.x, o.y, o.w, o.h));
            } else {
                painter.setPen(QPen(colour, o.penWidth));
                painter.setBrush(Qt::NoBrush);
                const double half = o.penWidth / 2;
                painter.drawEllipse(
                    QRectF(o.x + half, o.y + half, o.w - o.penWidth, o.h - o.penWidth));
            }
        }
        QFont f(font);
        f.setPixelSize(16);
        painter.setFont(f);
        painter.setPen(colour);
        for (const Text& t : texts) painter.drawText(QPointF(t.x, t.y), QString::fromUtf8(t.text));
    }

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        QImage image(700, 687, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Graphics g(&painter, 700, 687);
            g.SetForeColor(colour);
            for (const Oval& o : ovals) {
                if (o.penWidth == 0) {
                    g.FillOval(o.x, o.y, o.w, o.h);
                } else {
                    g.SetPenWidth(o.penWidth);
                    g.DrawOval(o.x, o.y, o.w, o.h);
                }
            }
            g.SetTextFont(font);
            g.SetTextSize(16);
            for (const Text& t : texts) g.DrawString(QString::fromUtf8(t.text), t.x, t.y);
        }
        EXPECT_TRUE(image == expected);
    }
}

TEST(GraphicsSurface, PaintingLeavesTheVectorRegistersClean) {
    if (!UpperVectorStateInUse())
        GTEST_SKIP() << "the processor does not report the registers in use";
    EveryCall every;
    const auto calls = every.Calls();
    QImage image(80, 60, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(&painter, 80, 60);
    EXPECT_EQ(UpperVectorStateInUse(), false) << "after the surface is made";
    // Twice: the second time some shapes come from the surface's pictures.
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < calls.size(); ++k) {
            calls[k](g);
            EXPECT_EQ(UpperVectorStateInUse(), false) << "call " << k << ", round " << round;
        }
}

}  // namespace
}  // namespace orrelux::test
