// Draws the small Tavimo logo (150 x 55) that the program ships beside itself.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QImage logo(150, 55, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.end();
    return logo.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
