// Draws the small Tavimo logo (150 x 55) that the program ships beside itself:
// a star with an orbiting planet, and the maker's name.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// A five-pointed star centred on (cx, cy).
QPolygonF starShape(double cx, double cy, double outer, double inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return star;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QImage logo(150, 55, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor ink(28, 52, 110);
    const QColor gold(240, 170, 20);
    const QPointF centre(27, 27.5);

    // The orbit: a tilted ellipse around the star.
    p.save();
    p.translate(centre);
    p.rotate(-20);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-23, -11, 46, 22));
    // The planet on the orbit, lit from the star.
    const double a = 2.4;
    const QPointF planet(23 * std::cos(a), 11 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 200));
    p.drawEllipse(planet, 4.2, 4.2);
    p.restore();

    // The star.
    p.setPen(QPen(QColor(200, 120, 0), 0.8));
    p.setBrush(gold);
    p.drawPolygon(starShape(centre.x(), centre.y(), 10, 4.2));

    // The maker's name.
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(27);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(53, 0, 97, 55), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tavimo"));
    p.end();
    return logo.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
