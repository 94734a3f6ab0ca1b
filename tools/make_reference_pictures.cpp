// Draws the three reference pictures of the Overview tab into a folder:
//   PlanetsSolarIntensity.png    the Sun's radiation reaching the eight planets
//   PlanetOrbitalParameters.png  a table of the planets' orbital parameters
//   MilankovitchCycles.png       Earth's orbital cycles as idealised curves
//
// Each picture is drawn at twice the size of the rectangle the Overview page
// scales it into when the page has its designed size (962 x 561), in that
// rectangle's aspect ratio, so it stays sharp on the page and on a larger
// window. The orbital-parameters page places its picture 50 pixels down at
// the full height of the canvas, so the picture's bottom 100 rows (50 on the
// page) fall below the canvas: they are left empty.
//
// Usage: make_reference_pictures OUTPUT_FOLDER
//
// Sources of the data below:
// - Semi-major axes (mean distances, AU) and eccentricities at epoch J2000:
//   E. M. Standish, "Keplerian Elements for Approximate Positions of the Major
//   Planets", JPL Solar System Dynamics Group, table for 1800 AD to 2050 AD.
// - Sidereal orbital periods (days) and obliquities to the orbit (degrees):
//   D. R. Williams, "Planetary Fact Sheet", NASA Goddard Space Flight Center.
// - The astronomical unit: 149 597 870.7 km (IAU 2012 Resolution B2).
// - The solar intensity at Earth's mean distance: the program's own
//   SolarConstant, 1367 W/m²; at a distance of a AU it is 1367 / a² W/m²
//   (inverse-square law).
// - Earth's orbital cycles (ranges and periods as usually quoted from
//   A. Berger and M. F. Loutre, "Insolation values for the climate of the last
//   10 million years", Quaternary Science Reviews 10 (1991) 297-317, and
//   J. Laskar et al., "A long-term numerical solution for the insolation
//   quantities of the Earth", Astronomy & Astrophysics 428 (2004) 261-285):
//   eccentricity 0.000055 to 0.0679 with periods of about 100 and 405
//   thousand years; obliquity 22.1º to 24.5º with a period of about 41
//   thousand years; the precession of the seasons against perihelion (the
//   angle the program calls precession) through 0º to 360º every 19 to 23
//   thousand years, while the axis alone turns against the stars in about
//   26 thousand years. The curves are idealised: regular cycles of those
//   sizes and periods, not Earth's computed history, and the picture says so.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "model/SolarQuantities.h"

namespace {

// ---- Data ---------------------------------------------------------------------

struct Planet {
    const char* name;
    double a;             // semi-major axis, AU
    double e;             // eccentricity
    double periodDays;    // sidereal orbital period, days
    double obliquity;     // axial tilt to the orbit, degrees
    int obliquityDigits;  // decimals shown
    QColor colour;
};

const Planet kPlanets[] = {
    {"Mercury", 0.38709927, 0.20563593, 87.969, 0.034, 2, QColor(150, 140, 130)},
    {"Venus", 0.72333566, 0.00677672, 224.701, 177.4, 1, QColor(215, 170, 60)},
    {"Earth", 1.00000261, 0.01671123, 365.256, 23.44, 1, QColor(40, 110, 210)},
    {"Mars", 1.52371034, 0.09339410, 686.980, 25.19, 1, QColor(200, 80, 40)},
    {"Jupiter", 5.20288700, 0.04838624, 4332.589, 3.13, 1, QColor(190, 130, 80)},
    {"Saturn", 9.53667594, 0.05386179, 10759.22, 26.73, 1, QColor(200, 170, 90)},
    {"Uranus", 19.18916464, 0.04725744, 30685.4, 97.77, 1, QColor(70, 180, 190)},
    {"Neptune", 30.06992276, 0.00859048, 60189.0, 28.32, 1, QColor(50, 80, 200)},
};

constexpr double kKilometresPerAU = 149597870.7;
constexpr double kDaysPerEarthYear = 365.256;

// Earth's orbital cycles.
constexpr double kEccentricityMin = 0.000055;
constexpr double kEccentricityMax = 0.0679;
constexpr double kEccentricityPeriods[] = {100, 405};  // thousand years
constexpr double kObliquityMin = 22.1;                 // degrees
constexpr double kObliquityMax = 24.5;
constexpr double kObliquityPeriod = 41;
// The seasons against perihelion; the axis against the stars alone takes
// kAxialPrecessionPeriod.
constexpr double kPrecessionPeriodMin = 19;
constexpr double kPrecessionPeriodMax = 23;
constexpr double kAxialPrecessionPeriod = 26;
constexpr double kTimeSpan = 1000;  // thousand years shown

// Irradiance at a distance of a AU.
double Intensity(double a) { return orrelux::SolarConstant / (a * a); }

// ---- Drawing helpers -------------------------------------------------------------

const QColor kPageColour(243, 242, 232);  // the picture pages' background
const QColor kInk(20, 20, 20);
const QColor kGrey(95, 95, 95);
const QColor kGrid(215, 215, 210);
const QColor kFaintGrid(235, 235, 230);

QFont Font(int pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

enum class Align { Left, Centre, Right };

// Text with its baseline at y, placed against x as asked.
void Text(QPainter& p, const QString& text, double x, double y, Align align = Align::Left) {
    const double width = QFontMetricsF(p.font()).horizontalAdvance(text);
    if (align == Align::Centre) x -= width / 2;
    if (align == Align::Right) x -= width;
    p.drawText(QPointF(x, y), text);
}

// Text turned a quarter left (reading upwards), centred on (x, y).
void UpwardText(QPainter& p, const QString& text, double x, double y) {
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    Text(p, text, 0, 0, Align::Centre);
    p.restore();
}

// A number lined up on its decimal point at x (or ending there without one).
void DecimalText(QPainter& p, const QString& number, double x, double y) {
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if (point < 0) {
        Text(p, number, x, y, Align::Right);
        return;
    }
    Text(p, number.left(point), x, y, Align::Right);
    Text(p, number.mid(point), x, y);
}

QString Fixed(double value, int decimals) {
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

// A value to three significant figures (no fewer than the whole number),
// without exponent.
QString Significant3(double value) {
    int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
    // Rounding may carry into the next power of ten (0.99999 to 1.00).
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(rounded))));
    return Fixed(rounded, decimals);
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

void Dot(QPainter& p, double x, double y, double r, const QColor& colour) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, y), r, r);
}

QImage NewPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kPageColour);
    return picture;
}

void Begin(QPainter& p, QImage& picture) {
    p.begin(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---- PlanetsSolarIntensity: 2 x (962 x 441) --------------------------------------

QImage DrawSolarIntensity() {
    QPainter p;
    QImage picture = NewPicture(1924, 882);
    Begin(p, picture);

    p.setPen(kInk);
    p.setFont(Font(44, true));
    Text(p, U("The Sun's radiation reaching the planets of the solar system"), 962, 58,
         Align::Centre);

    // The chart: distance against intensity, both on logarithmic scales, on
    // which the inverse-square law is a straight line.
    const double L = 210, T = 110, R = 1170, B = 720;
    const double aMin = 0.3, aMax = 40, iMin = 0.5, iMax = 20000;
    auto X = [&](double a) {
        return L + (std::log(a) - std::log(aMin)) / (std::log(aMax) - std::log(aMin)) * (R - L);
    };
    auto Y = [&](double intensity) {
        return B -
               (std::log(intensity) - std::log(iMin)) / (std::log(iMax) - std::log(iMin)) * (B - T);
    };
    p.fillRect(QRectF(L, T, R - L, B - T), Qt::white);

    // Grid: faint lines at every unit of each decade, stronger at the labels.
    for (double decade = 0.1; decade < aMax; decade *= 10)
        for (int k = 1; k <= 9; ++k) {
            const double a = decade * k;
            if (a < aMin || a > aMax) continue;
            p.setPen(QPen(kFaintGrid, 1.5));
            p.drawLine(QPointF(X(a), T), QPointF(X(a), B));
        }
    for (double decade = 0.1; decade < iMax; decade *= 10)
        for (int k = 1; k <= 9; ++k) {
            const double i = decade * k;
            if (i < iMin || i > iMax) continue;
            p.setPen(QPen(kFaintGrid, 1.5));
            p.drawLine(QPointF(L, Y(i)), QPointF(R, Y(i)));
        }
    p.setFont(Font(30));
    for (double a : {0.3, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 40.0}) {
        p.setPen(QPen(kGrid, 2));
        p.drawLine(QPointF(X(a), T), QPointF(X(a), B));
        p.setPen(kInk);
        Text(p, QLocale(QLocale::English).toString(a), X(a), B + 38, Align::Centre);
    }
    for (double i : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
        p.setPen(QPen(kGrid, 2));
        p.drawLine(QPointF(L, Y(i)), QPointF(R, Y(i)));
        p.setPen(kInk);
        Text(p, QLocale(QLocale::English).toString(i, 'f', 0), L - 12, Y(i) + 10, Align::Right);
    }
    // The right-hand scale: the same intensity as a factor of Earth's.
    for (double factor : {0.001, 0.01, 0.1, 1.0, 10.0}) {
        const double y = Y(orrelux::SolarConstant * factor);
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(R, y), QPointF(R + 10, y));
        Text(p, QLocale(QLocale::English).toString(factor), R + 16, y + 10);
    }
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(L, T, R - L, B - T));

    p.setFont(Font(32, true));
    Text(p, U("Mean distance from the Sun (AU: Earth's distance = 1)"), (L + R) / 2, B + 88,
         Align::Centre);
    UpwardText(p, U("Solar intensity (W/m²)"), 50, (T + B) / 2);
    UpwardText(p, U("Factor of Earth's intensity"), R + 140, (T + B) / 2);

    // The inverse-square law.
    p.setPen(QPen(QColor(230, 120, 0), 4));
    p.drawLine(QPointF(X(aMin), Y(Intensity(aMin))), QPointF(X(aMax), Y(Intensity(aMax))));
    p.setFont(Font(32));
    p.setPen(QColor(190, 90, 0));
    Text(p,
         U("intensity = %1 W/m² ÷ (distance in AU)²")
             .arg(QLocale(QLocale::English).toString(orrelux::SolarConstant, 'f', 0)),
         R - 24, T + 52, Align::Right);

    // The planets on the line.
    p.setFont(Font(30, true));
    for (const Planet& planet : kPlanets) {
        const double x = X(planet.a), y = Y(Intensity(planet.a));
        Dot(p, x, y, 11, planet.colour);
        p.setPen(kInk);
        // Above the line, or below it where the name would reach the frame.
        const double width = QFontMetricsF(p.font()).horizontalAdvance(U(planet.name));
        if (x + 16 + width < R - 8)
            Text(p, U(planet.name), x + 16, y - 16);
        else
            Text(p, U(planet.name), x - 16, y + 42, Align::Right);
    }

    // The table of values.
    const double c0 = 1372, cDistance = 1600, cIntensity = 1740, cFactor = 1880;
    p.setFont(Font(30, true));
    p.setPen(kInk);
    Text(p, U("Planet"), c0, 185);
    Text(p, U("Distance"), cDistance, 148, Align::Right);
    Text(p, U("(AU)"), cDistance, 185, Align::Right);
    Text(p, U("W/m²"), cIntensity, 185, Align::Right);
    Text(p, U("Factor"), cFactor, 148, Align::Right);
    Text(p, U("× Earth"), cFactor, 185, Align::Right);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(c0, 202), QPointF(cFactor + 10, 202));
    p.setFont(Font(30));
    double y = 250;
    for (const Planet& planet : kPlanets) {
        const double intensity = Intensity(planet.a);
        Dot(p, c0 + 9, y - 10, 9, planet.colour);
        p.setPen(kInk);
        Text(p, U(planet.name), c0 + 28, y);
        Text(p, Fixed(planet.a, 2), cDistance, y, Align::Right);
        Text(p, Significant3(intensity), cIntensity, y, Align::Right);
        Text(p, Significant3(intensity / orrelux::SolarConstant), cFactor, y, Align::Right);
        y += 56;
    }
    p.setFont(Font(26));
    p.setPen(kGrey);
    Text(p, U("Factor = 1 ÷ (distance in AU)²"), c0, 716);
    Text(p, U("Distances: NASA JPL, mean values"), c0, 756);

    p.setFont(Font(28, false, true));
    p.setPen(kInk);
    Text(p,
         U("To find the energy at another distance, multiply the total daily solar energy "
           "computed for Earth's distance by the factor."),
         962, 866, Align::Centre);
    p.end();
    return picture;
}

// ---- PlanetOrbitalParameters: 2 x (762 x 561), bottom 100 rows empty --------------

QImage DrawOrbitalParameters() {
    QPainter p;
    QImage picture = NewPicture(1524, 1122);
    Begin(p, picture);

    p.setPen(kInk);
    p.setFont(Font(44, true));
    Text(p, U("Orbital parameters of the planets in the solar system"), 762, 66, Align::Centre);

    const double left = 30, right = 1494, top = 110, headerBottom = 262, rowHeight = 66;
    const double bottom = headerBottom + 8 * rowHeight + 16;
    p.fillRect(QRectF(left, top, right - left, bottom - top), Qt::white);

    // Columns: planet, distance in AU, distance in million km, period,
    // eccentricity, obliquity. Numbers line up on their decimal points.
    const double namesX = 56;
    const double centres[] = {425, 660, 905, 1130, 1350};
    const double points[] = {410, 680, 900, 1110, 1370};  // decimal points
    const QStringList headers[] = {
        {U("Mean distance"), U("from the Sun"), U("(AU)")},
        {U("Mean distance"), U("from the Sun"), U("(million km)")},
        {U("Orbital period"), U("(Earth years)")},
        {U("Eccentricity"), U("(0 = circle)")},
        {U("Obliquity"), U("(axial tilt)")},
    };
    p.setFont(Font(30, true));
    Text(p, U("Planet"), namesX, 236);
    for (int c = 0; c < 5; ++c) {
        const QStringList& lines = headers[c];
        double y = 236 - 38 * static_cast<double>(lines.size() - 1);
        for (const QString& line : lines) {
            Text(p, line, centres[c], y, Align::Centre);
            y += 38;
        }
    }
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(left, headerBottom), QPointF(right, headerBottom));

    p.setFont(Font(32));
    double y = headerBottom;
    for (const Planet& planet : kPlanets) {
        const bool earth = QLatin1String(planet.name) == QLatin1String("Earth");
        if (earth) p.fillRect(QRectF(left, y + 4, right - left, rowHeight), QColor(255, 250, 205));
        const double baseline = y + 50;
        Dot(p, namesX + 10, baseline - 11, 10, planet.colour);
        p.setPen(kInk);
        Text(p, U(planet.name), namesX + 32, baseline);
        DecimalText(p, Fixed(planet.a, 3), points[0], baseline);
        DecimalText(p, Fixed(planet.a * kKilometresPerAU / 1e6, 1), points[1], baseline);
        const double years = planet.periodDays / kDaysPerEarthYear;
        DecimalText(p, years < 10 ? Fixed(years, 3) : Fixed(years, years < 100 ? 2 : 1), points[2],
                    baseline);
        DecimalText(p, Fixed(planet.e, 3), points[3], baseline);
        DecimalText(p, Fixed(planet.obliquity, planet.obliquityDigits) + U("º"), points[4],
                    baseline);
        y += rowHeight;
    }
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, right - left, bottom - top));

    p.setFont(Font(28));
    p.setPen(kInk);
    Text(p, U("Eccentricity: 0 is a circle; the larger the number, the more stretched the orbit."),
         left, bottom + 52);
    Text(p,
         U("Obliquity: the tilt of the axis of rotation from upright to the orbit. Above 90º a "
           "planet"),
         left, bottom + 90);
    Text(p,
         U("spins the other way round: Venus is almost upside down and Uranus rolls on its side."),
         left, bottom + 128);
    p.setFont(Font(24));
    p.setPen(kGrey);
    Text(p,
         U("Sources: NASA JPL (mean distances and eccentricities, J2000); NASA Planetary Fact "
           "Sheet (periods and obliquities)."),
         left, bottom + 176);
    p.end();
    return picture;
}

// ---- MilankovitchCycles: 2 x (962 x 401) ----------------------------------------

struct Curve {
    std::vector<QPointF> points;  // time, value
    double wrap = 0;              // a value that starts again from 0 (0: none)
};

Curve EccentricityCurve() {
    // Two cycles added, then scaled so that the curve spans Earth's range.
    Curve curve;
    double low = 1e9, high = -1e9;
    for (int k = 0; k <= 4000; ++k) {
        const double t = kTimeSpan * k / 4000;
        double v = 0;
        v += std::cos(2 * std::numbers::pi * t / kEccentricityPeriods[0]);
        v += 0.8 * std::cos(2 * std::numbers::pi * t / kEccentricityPeriods[1]);
        curve.points.emplace_back(t, v);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    for (QPointF& point : curve.points)
        point.setY(kEccentricityMin +
                   (point.y() - low) / (high - low) * (kEccentricityMax - kEccentricityMin));
    return curve;
}

Curve ObliquityCurve() {
    Curve curve;
    const double middle = (kObliquityMin + kObliquityMax) / 2;
    const double half = (kObliquityMax - kObliquityMin) / 2;
    for (int k = 0; k <= 4000; ++k) {
        const double t = kTimeSpan * k / 4000;
        curve.points.emplace_back(
            t, middle + half * std::cos(2 * std::numbers::pi * t / kObliquityPeriod));
    }
    return curve;
}

Curve PrecessionCurve() {
    // A full turn in a time that itself varies slowly between 19 and 23
    // thousand years.
    Curve curve;
    curve.wrap = 360;
    const double middle = (kPrecessionPeriodMin + kPrecessionPeriodMax) / 2;
    const double half = (kPrecessionPeriodMax - kPrecessionPeriodMin) / 2;
    const int steps = 20000;
    const double dt = kTimeSpan / steps;
    double turns = 0;
    for (int k = 0; k <= steps; ++k) {
        const double t = dt * k;
        curve.points.emplace_back(t, 360 * (turns - std::floor(turns)));
        const double period = middle + half * std::sin(2 * std::numbers::pi * t / 250);
        turns += dt / period;
    }
    return curve;
}

struct Panel {
    QString name;
    QStringList lines;
    Curve curve;
    double low, high;  // value axis
    std::vector<double> ticks;
    int tickDecimals;
    QString unit;
    QColor colour;
};

QImage DrawMilankovitchCycles() {
    QPainter p;
    QImage picture = NewPicture(1924, 802);
    Begin(p, picture);

    p.setPen(kInk);
    p.setFont(Font(44, true));
    Text(p, U("Earth's Milankovitch cycles (idealised curves)"), 962, 54, Align::Centre);

    const double L = 200, R = 1330, panelHeight = 180, gap = 22, firstTop = 86;
    Panel panels[] = {
        {U("Eccentricity"),
         {U("how stretched the orbit is,"), U("from 0.000055 to 0.0679;"),
          U("cycles of about 100 and 405"), U("thousand years")},
         EccentricityCurve(),
         0,
         0.075,
         {0, 0.02, 0.04, 0.06},
         2,
         {},
         QColor(30, 90, 200)},
        {U("Obliquity"),
         {U("the tilt of the axis of rotation,"), U("from 22.1º to 24.5º;"),
          U("a cycle of about 41 thousand years")},
         ObliquityCurve(),
         21.8,
         24.8,
         {22, 23, 24},
         0,
         U("º"),
         QColor(20, 140, 60)},
        {U("Precession"),
         {U("the direction the axis leans,"), U("measured from perihelion: a full"),
          U("turn every %1 to %2 thousand years")
              .arg(kPrecessionPeriodMin)
              .arg(kPrecessionPeriodMax),
          U("(axis against the stars: %1 thousand)").arg(kAxialPrecessionPeriod)},
         PrecessionCurve(),
         0,
         360,
         {0, 90, 180, 270, 360},
         0,
         U("º"),
         QColor(200, 50, 50)},
    };

    double top = firstTop;
    for (const Panel& panel : panels) {
        const double bottom = top + panelHeight;
        auto X = [&](double t) { return L + t / kTimeSpan * (R - L); };
        auto Y = [&](double v) {
            return bottom - (v - panel.low) / (panel.high - panel.low) * panelHeight;
        };
        p.fillRect(QRectF(L, top, R - L, panelHeight), Qt::white);
        p.setPen(QPen(kGrid, 1.5));
        for (double t = 100; t < kTimeSpan; t += 100)
            p.drawLine(QPointF(X(t), top), QPointF(X(t), bottom));
        p.setFont(Font(28));
        for (double tick : panel.ticks) {
            p.setPen(QPen(kGrid, 1.5));
            p.drawLine(QPointF(L, Y(tick)), QPointF(R, Y(tick)));
            p.setPen(kInk);
            Text(p, Fixed(tick, panel.tickDecimals) + panel.unit, L - 12, Y(tick) + 10,
                 Align::Right);
        }

        // The curve, broken where it starts a new turn; the drop back to 0
        // is a thin line.
        p.save();
        p.setClipRect(QRectF(L, top - 2, R - L, panelHeight + 4));
        QPainterPath path;
        QPainterPath drops;
        const std::vector<QPointF>& points = panel.curve.points;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const QPointF at(X(points[k].x()), Y(points[k].y()));
            if (k == 0) {
                path.moveTo(at);
            } else if (panel.curve.wrap > 0 && points[k].y() < points[k - 1].y()) {
                // The angle passed a full turn: reach 360, start again from 0.
                path.lineTo(X(points[k].x()), Y(panel.curve.wrap));
                drops.moveTo(X(points[k].x()), Y(panel.curve.wrap));
                drops.lineTo(X(points[k].x()), Y(0));
                path.moveTo(X(points[k].x()), Y(0));
                path.lineTo(at);
            } else {
                path.lineTo(at);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(panel.colour.lighter(160), 1.5));
        p.drawPath(drops);
        p.setPen(QPen(panel.colour, 3.5));
        p.drawPath(path);
        p.restore();

        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(L, top, R - L, panelHeight));

        // What the panel shows, at its right.
        p.setFont(Font(32, true));
        p.setPen(panel.colour.darker(115));
        Text(p, panel.name, R + 40, top + 32);
        p.setFont(Font(30));
        p.setPen(kInk);
        double y = top + 72;
        for (const QString& line : panel.lines) {
            Text(p, line, R + 40, y);
            y += 36;
        }
        top = bottom + gap;
    }

    const double axisY = top - gap;
    p.setFont(Font(28));
    p.setPen(kInk);
    for (double t = 0; t <= kTimeSpan; t += 100)
        Text(p, Fixed(t, 0), L + t / kTimeSpan * (R - L), axisY + 36, Align::Centre);
    p.setFont(Font(30, true));
    Text(p, U("Time (thousands of years)"), (L + R) / 2, axisY + 80, Align::Centre);
    p.setFont(Font(26, false, true));
    p.setPen(kGrey);
    Text(p, U("Idealised: regular cycles of Earth's"), R + 40, axisY + 76);
    Text(p, U("sizes and periods; the real ones vary."), R + 40, axisY + 110);
    p.end();
    return picture;
}

// The periods of the table follow from the distances by Kepler's third law
// (period in years = a^1.5) to within 1%: a check on the typed data.
bool DataAgreeWithKepler() {
    for (const Planet& planet : kPlanets) {
        const double years = planet.periodDays / kDaysPerEarthYear;
        if (std::abs(years / std::pow(planet.a, 1.5) - 1) > 0.01) {
            std::fprintf(stderr, "%s: period and distance disagree\n", planet.name);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_reference_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    if (!DataAgreeWithKepler()) return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool saved = true;
    saved = DrawSolarIntensity().save(folder + "PlanetsSolarIntensity.png", "PNG") && saved;
    saved = DrawOrbitalParameters().save(folder + "PlanetOrbitalParameters.png", "PNG") && saved;
    saved = DrawMilankovitchCycles().save(folder + "MilankovitchCycles.png", "PNG") && saved;
    return saved ? 0 : 1;
}
