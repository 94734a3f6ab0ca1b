/*
 * Draws the figures for the documentation into QImages, picking the builder by file name in
 * DrawFigure, which returns a null image for an unknown name. Figures are laid out in page units:
 * blankFigure sizes the image at Scale pixels per unit and sets the device pixel ratio to match,
 * so all painting works in page units. The charts sample model quantities over latitude or over
 * sols and hand the series to drawChart, which shares the text helper with the sky views. The
 * orbit figure runs the program's own Planet's Orbit drawing code on a model given the same setup
 * as its tab.
 */
#include "DocumentFigures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "diagrams/Graphics.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"

namespace orrelux::docs {

namespace {

// Figures are drawn in page units (1/96 inch) at this many pixels per unit.
constexpr double Scale = 3;

// Shared palette; Red, Black and Blue mark the three declinations in every figure that shows them.
const QColor Ink(40, 40, 40);
const QColor GridGrey(215, 215, 215);
const QColor Red(210, 30, 30);
const QColor Blue(30, 70, 200);
const QColor Black(0, 0, 0);
const QColor SkyColor(245, 245, 255);  // as on the Daily Trends tab
const QColor GroundColor(245, 225, 200);
const QColor HorizonColor(0, 200, 0);
const QColor SunAbove(255, 200, 0);
const QColor SunBelow(160, 160, 160);

// Sizes are in page units; a 640 by 290 figure becomes a 1920 by 870 pixel image, with fractional
// pixels truncated.
QImage blankFigure(int width, int height) {
    QImage image(int(width * Scale), int(height * Scale), QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(Scale);
    return image;
}

// The pixel size is truncated to an integer, so 10.5 becomes 10.
QFont figureFont(double pixels, bool bold = false) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    return font;
}

// A 600 by 100 box is centred on the anchor point, and each alignment flag moves the matching edge
// onto it: with x = 100 and AlignRight the box runs from -200 to 100, so the text ends at x.
void text(QPainter& p, double x, double y, const QString& s, Qt::Alignment align, double size = 11,
          const QColor& color = Ink) {
    p.setFont(figureFont(size));
    p.setPen(color);
    const QRectF box(x - 300, y - 50, 600, 100);
    QRectF where = box;
    if (align & Qt::AlignLeft) where.setLeft(x);
    if (align & Qt::AlignRight) where.setRight(x);
    if (align & Qt::AlignTop) where.setTop(y);
    if (align & Qt::AlignBottom) where.setBottom(y);
    p.drawText(where, int(align), s);
}

// --- Line charts -------------------------------------------------------------------------

struct Series {
    QColor color;
    QString label;
    std::vector<QPointF> points;  // in data units
};

// Ticks and gridlines fall at from, from + step and so on up to to; label formats each tick value.
struct Axis {
    double from, to, step;
    QString title;
    std::function<QString(double)> label;
};

void drawChart(QPainter& p, const QRectF& plot, const Axis& x, const Axis& y,
               const std::vector<Series>& series) {
    // Maps data linearly onto the plot rectangle; y is inverted because screen y grows downwards,
    // so on a 0 to 24 axis with plot bottom 242 and height 230, 6 maps to 242 - 57.5 = 184.5.
    auto px = [&](double v) { return plot.left() + (v - x.from) / (x.to - x.from) * plot.width(); };
    auto py = [&](double v) {
        return plot.bottom() - (v - y.from) / (y.to - y.from) * plot.height();
    };

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(GridGrey, 0.6));
    // The 1e-9 tolerance keeps the last line at to from being lost when repeated additions of step
    // overshoot slightly.
    for (double v = x.from; v <= x.to + 1e-9; v += x.step)
        p.drawLine(QPointF(px(v), plot.top()), QPointF(px(v), plot.bottom()));
    for (double v = y.from; v <= y.to + 1e-9; v += y.step)
        p.drawLine(QPointF(plot.left(), py(v)), QPointF(plot.right(), py(v)));
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    for (double v = x.from; v <= x.to + 1e-9; v += x.step)
        text(p, px(v), plot.bottom() + 3, x.label(v), Qt::AlignHCenter | Qt::AlignTop, 10);
    for (double v = y.from; v <= y.to + 1e-9; v += y.step)
        text(p, plot.left() - 5, py(v), y.label(v), Qt::AlignRight | Qt::AlignVCenter, 10);
    text(p, plot.center().x(), plot.bottom() + 18, x.title, Qt::AlignHCenter | Qt::AlignTop, 11);
    // The y title is drawn rotated a quarter turn about a point 38 units left of the plot; save
    // and restore keep the rotation from reaching later drawing.
    p.save();
    p.translate(plot.left() - 38, plot.center().y());
    p.rotate(-90);
    text(p, 0, 0, y.title, Qt::AlignHCenter | Qt::AlignVCenter, 11);
    p.restore();

    p.save();
    // The clip is one unit larger than the plot, so lines along the border are not cut in half,
    // while data outside the axis ranges is cut off.
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const Series& s : series) {
        QPolygonF line;
        for (const QPointF& v : s.points) line << QPointF(px(v.x()), py(v.y()));
        p.setPen(QPen(s.color, 1.6));
        p.drawPolyline(line);
    }
    p.restore();

    // Legend, to the right of the plot.
    double ly = plot.top() + 6;
    for (const Series& s : series) {
        p.setPen(QPen(s.color, 2));
        p.drawLine(QPointF(plot.right() + 12, ly + 6), QPointF(plot.right() + 32, ly + 6));
        text(p, plot.right() + 38, ly + 6, s.label, Qt::AlignLeft | Qt::AlignVCenter, 10);
        ly += 20;
    }
}

QString plain(double v) { return QString::number(v); }
QString degrees(double v) { return QString::number(v) + QChar(0x00BA); }
// Zero gets no hemisphere letter; others show the magnitude plus N or S, so -30 gives 30, the
// mark, and S.
QString latitude(double v) {
    if (v == 0) return QStringLiteral("0") + QChar(0x00BA);
    return QString::number(std::fabs(v)) + QChar(0x00BA) +
           (v > 0 ? QStringLiteral("N") : QStringLiteral("S"));
}

// The three declinations of the solstices and an equinox with Earth's obliquity.
struct Declination {
    double value;
    QColor color;
    QString label;
};
// Built once on first use; the order here fixes the order of chart legends and of the sky-view
// paths.
const std::vector<Declination>& solsticeDeclinations() {
    static const std::vector<Declination> list = {
        {23.5, Red, QStringLiteral("D = 23.5") + QChar(0x00BA)},
        {0, Black, QStringLiteral("D = 0") + QChar(0x00BA)},
        {-23.5, Blue,
         QStringLiteral("D = ") + QChar(0x2212) + QStringLiteral("23.5") + QChar(0x00BA)},
    };
    return list;
}

// Each declination gets 361 samples at half-degree steps: step 0 gives -90, step 180 gives 0 and
// step 360 gives 90.
QImage byLatitude(const Axis& y, const std::function<double(double L, double D)>& quantity) {
    QImage image = blankFigure(640, 290);
    QPainter p(&image);
    std::vector<Series> series;
    for (const Declination& d : solsticeDeclinations()) {
        Series s{d.color, d.label, {}};
        for (int step = 0; step <= 360; ++step) {
            const double L = step / 2.0 - 90;  // the program's latitude steps
            s.points.emplace_back(L, quantity(L, d.value));
        }
        series.push_back(std::move(s));
    }
    drawChart(p, QRectF(60, 12, 460, 230), Axis{-90, 90, 30, QStringLiteral("Latitude"), latitude},
              y, series);
    return image;
}

// --- The figures ---------------------------------------------------------------------------

QImage daylightByLatitude() {
    return byLatitude(Axis{0, 24, 6, QStringLiteral("Hours of daylight"), plain},
                      [](double L, double D) { return DaylightHours(L, D); });
}

QImage energyByLatitude() {
    // A circular orbit: the same flux on every sol.
    const double F = StarFlux(0, 1, 1, 0);
    // F is computed once and captured by value, so every sample uses the same flux.
    return byLatitude(
        Axis{0, 14, 2, QStringLiteral("kWh/m") + QChar(0x00B2) + QStringLiteral(" per sol"), plain},
        [F](double L, double D) { return DailySolarEnergy(L, D, F); });
}

// The parameters are written to model slot 1 after SetConstants, so that call cannot overwrite
// them, and the year is computed for slot 1; yDec is read at sols 1 to 365.
Series yearOfDeclinations(double obliquity, double eccentricity, double precession,
                          const QColor& color, const QString& label) {
    OrreluxModel m;
    m.SetConstants();
    m.Obliquity[1] = obliquity;
    m.Eccentricity[1] = eccentricity;
    m.Precession[1] = precession;
    m.CalculateYearOfDeclinations(1);
    Series s{color, label, {}};
    for (int sol = 1; sol <= 365; ++sol)
        s.points.emplace_back(sol, m.yDec[static_cast<std::size_t>(sol)]);
    return s;
}

// The x axis ends at 350, so the points for sols 351 to 365 lie beyond the plot and are removed by
// drawChart's clip.
QImage declinationYear() {
    QImage image = blankFigure(640, 210);
    QPainter p(&image);
    const QChar deg(0x00BA);
    std::vector<Series> series = {
        yearOfDeclinations(
            23.5, 0.017, 256, Blue,
            QStringLiteral("Earth: 23.5") + deg + QStringLiteral(", 0.017, 256") + deg),
        yearOfDeclinations(45, 0.2, 0, Red,
                           QStringLiteral("45") + deg + QStringLiteral(", 0.2, 0") + deg),
    };
    drawChart(p, QRectF(60, 8, 420, 160), Axis{0, 350, 50, QStringLiteral("Sol"), plain},
              Axis{-50, 50, 25, QStringLiteral("Declination"), degrees}, series);
    return image;
}

// One sky view of the Daily Trends tab, drawn for the three declinations at
// latitude L: looking east, the declination circles seen edge-on; looking
// north, seen face-on.
void skyView(QPainter& p, QPointF c, double R, double L, bool lookingEast) {
    // For L = 45 and D = 0 at noon, up and south are both about 0.707, so looking east the point
    // sits at c + (0.707R, -0.707R); at w = 90 up is 0, which puts it on the horizon.
    p.setRenderHint(QPainter::Antialiasing);
    const double dtr = SolarDtR;
    p.setPen(Qt::NoPen);
    p.setBrush(SkyColor);
    // Angles are in sixteenths of a degree: 0 to 180 degrees fills the upper half as sky, and the
    // next 180 the lower half as ground.
    p.drawPie(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 0, 180 * 16);
    p.setBrush(GroundColor);
    p.drawPie(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(180, 180, 180), 0.8));
    p.drawLine(QPointF(c.x(), c.y() - R), QPointF(c.x(), c.y() + R));
    p.setPen(QPen(HorizonColor, 2));
    p.drawLine(QPointF(c.x() - R, c.y()), QPointF(c.x() + R, c.y()));

    text(p, c.x(), c.y() - R - 3, QStringLiteral("Z"), Qt::AlignHCenter | Qt::AlignBottom, 12);
    text(p, c.x() - R - 5, c.y(), lookingEast ? QStringLiteral("N") : QStringLiteral("W"),
         Qt::AlignRight | Qt::AlignVCenter, 12);
    text(p, c.x() + R + 5, c.y(), lookingEast ? QStringLiteral("S") : QStringLiteral("E"),
         Qt::AlignLeft | Qt::AlignVCenter, 12);

    for (const Declination& d : solsticeDeclinations()) {
        const double D = d.value;
        // The star's place at hour angle w (degrees from local noon): its
        // height above the horizon and its offsets towards south and west.
        auto place = [&](double w) {
            const double up = std::sin(L * dtr) * std::sin(D * dtr) +
                              std::cos(L * dtr) * std::cos(D * dtr) * std::cos(w * dtr);
            const double south = std::sin(L * dtr) * std::cos(D * dtr) * std::cos(w * dtr) -
                                 std::cos(L * dtr) * std::sin(D * dtr);
            const double west = std::cos(D * dtr) * std::sin(w * dtr);
            // Looking east, south is to the right; looking north, west is to the left.
            const double across = lookingEast ? south : -west;
            return QPointF(c.x() + R * across, c.y() - R * up);
        };
        QPolygonF path;
        // Steps of 3 degrees from 0 to 360 give 121 points, closing the circle, including the part
        // below the horizon.
        for (int w = 0; w <= 360; w += 3) path << place(w);
        p.setPen(QPen(d.color, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
        for (int hour = 0; hour < 24; ++hour) {
            // One marker per hour, 15 degrees of hour angle apart, with hour 12 at noon; a marker
            // is filled as above the horizon only when it lies higher than the centre line.
            const QPointF at = place(15.0 * (hour - 12));
            p.setPen(QPen(d.color, 0.6));
            p.setBrush(at.y() < c.y() ? SunAbove : SunBelow);
            p.drawEllipse(at, 3.2, 3.2);
        }
        const QPointF noon = place(0);
        text(p, noon.x() + (lookingEast ? 6 : 0), noon.y() - 5, d.label,
             (lookingEast ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom, 10, d.color);
    }
}

// Both views are drawn for latitude 45, with centres 320 units apart and radius 120 so that they
// fit in 640 by 300.
QImage skyViews() {
    QImage image = blankFigure(640, 300);
    QPainter p(&image);
    const double R = 120;
    skyView(p, QPointF(160, 150), R, 45, true);
    skyView(p, QPointF(480, 150), R, 45, false);
    text(p, 160, 290, QStringLiteral("Looking east (North/South View)"),
         Qt::AlignHCenter | Qt::AlignBottom, 11);
    text(p, 480, 290, QStringLiteral("Looking north (East/West View)"),
         Qt::AlignHCenter | Qt::AlignBottom, 11);
    return image;
}

// The program's own Planet's Orbit diagram, seen from the side on sol 172
// with Earth's settings and the special latitudes shown.
QImage orbitSideView() {
    // Painting happens at ratio 2 in the canvas's own 700 by 685 coordinates; the inner block ends
    // the painter before the ratio changes.
    const int W = 700, H = 685;  // the diagram canvas of the Planet's Orbit tab
    QImage image(W * 2, H * 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Graphics g(&painter, W, H);
        OrreluxModel m;
        m.SetParagraphSeparator();
        m.SetTabDefaults();
        m.SetConstants();
        PlanetOrbitInputs in;
        in.tab = 1;
        in.sol = 172;
        in.view = ViewFromSide;
        in.showSpecialLatitudes = true;
        in.perpendicular = true;
        DrawPlanetOrbit(g, m, in);
    }
    // Shown 440 page units wide.
    image.setDevicePixelRatio(2.0 * W / 440);
    return image;
}

}  // namespace

// The table is built on the first call; each lookup redraws its figure, and a name not in the
// table returns a null QImage.
QImage DrawFigure(const QString& name) {
    static const std::map<QString, std::function<QImage()>> figures = {
        {QStringLiteral("sky-views.png"), skyViews},
        {QStringLiteral("declination-year.png"), declinationYear},
        {QStringLiteral("daylight-by-latitude.png"), daylightByLatitude},
        {QStringLiteral("energy-by-latitude.png"), energyByLatitude},
        {QStringLiteral("orbit-side-view.png"), orbitSideView},
    };
    const auto found = figures.find(name);
    return found == figures.end() ? QImage() : found->second();
}

}  // namespace orrelux::docs
