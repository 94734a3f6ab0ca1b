/*
 * Computes orbit geometry, a year of declinations and projected latitude circles, and writes each
 * result into the OrreluxModel state for the caller to read. UpdateVariableOutput turns slider
 * integers into per-tab parameters and their display strings. CalculateSolPosition sets the tab's
 * orbit axes and then the declination of one sol. The year and circle computations are keyed by
 * the bits of their inputs: UpdateYearOfDeclinations skips an unchanged year, and
 * ProjectLatitudeCircle reuses up to eight recent circles. SetConstants must run first, since Pi
 * and DtR feed every angle and both keys.
 */
#include "model/OrreluxModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "model/NumberFormat.h"

namespace orrelux {

namespace {
// MissingValue as a double, so the angle functions can return the marker.
constexpr double kMissing = static_cast<double>(MissingValue);

// The last projected circles kept: a repaint projects up to three.
constexpr std::size_t kProjectedCircles = 8;

// The bits are compared, not the values: 0.0 and -0.0 give different keys.
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint64_t bitsOf(std::int64_t v) { return static_cast<std::uint64_t>(v); }
}  // namespace

// --- Pure rules -------------------------------------------------------------------

double SolOrbitAngle(double sol, double pi) { return (((sol - 4) / 365) * 2) * pi; }

// Picks the arctangent branch by quadrant so the result lies in [0, 2*pi). For example, dx = 1, y
// = -1 gives 2*pi - pi/4 = 7*pi/4, and dx = -1, y = -1 gives pi/4 + pi = 5*pi/4.
double FocusAngle(double dx, double y, double pi) {
    if (dx > 0) {
        if (y >= 0) return std::atan(y / dx);
        return 2 * pi - std::atan(std::fabs(y) / dx);
    }
    if (dx < 0) {
        if (y >= 0) return pi - std::atan(y / std::fabs(dx));
        return std::atan(y / dx) + pi;
    }
    if (y > 0) return pi / 2;
    if (y < 0) return (3 * pi) / 2;
    // dx = y = 0 puts the planet on the star, which gives no direction.
    return kMissing;
}

// Places sol j on the ellipse about its centre, shifts it by c to the star, and takes declination
// = obliquity * sin(precession - theta). At sol 4, E = 0, so X = a, Y = 0 and theta = 0; with
// precession 90 the declination equals the obliquity.
DeclinationAndDistance SolDeclinationAndDistance(std::int64_t sol, double a, double b, double c,
                                                 double obliquity, double precession, double pi,
                                                 double dtr) {
    const double E = SolOrbitAngle(static_cast<double>(sol), pi);
    const double X = std::cos(E) * a;
    const double Y = std::sin(E) * b;
    const double theta = FocusAngle(X - c, Y, pi);
    DeclinationAndDistance result;
    result.declination = std::sin(precession * dtr - theta) * obliquity;
    // The distance is measured from the star, not from the ellipse centre.
    result.distance = std::sqrt((X - c) * (X - c) + Y * Y);
    return result;
}

// A southern latitude is formatted by its absolute value with an S suffix. Only an exact 0 gives
// the unsigned "0º".
std::string LatitudeText(double latitude) {
    if (latitude > 0) return FormatNumber(latitude, "#.0") + "\u00BAN";
    if (latitude < 0) return FormatNumber(std::fabs(latitude), "#.0") + "\u00BAS";
    return "0\u00BA";
}

// --- Opening step -------------------------------------------------------------------

void OrreluxModel::SetParagraphSeparator() { CR = std::string(1, '\r'); }

// These strings are what UpdateVariableOutput would produce for the same values, for example
// latitude slider 270 gives 270/2 - 90 = 45.
void OrreluxModel::SetTabDefaults() {
    for (int tab = FirstSimulationTab; tab <= LastSimulationTab; ++tab) {
        Latitude[tab] = 45.0;
        LatitudeOut[tab] = "45.0\u00BAN";
        Obliquity[tab] = 23.5;
        ObliquityOut[tab] = "23.5\u00BA";
        Eccentricity[tab] = 0.017;
        EccentricityOut[tab] = "0.017";
        Precession[tab] = 256.0;
        PrecessionOut[tab] = "256\u00BA";
    }
}

void OrreluxModel::SetConstants() {
    Pi = TenDigitPi;
    // DtR is derived from Pi, so Pi must be set first.
    DtR = Pi / 180;
}

// --- Parameter conversion -------------------------------------------------------------

void OrreluxModel::UpdateVariableOutput(std::int64_t tab, std::int64_t kind, std::int64_t value) {
    // Each kind scales the integer differently. Latitude 200 gives 10.0ºN, obliquity 47 gives
    // 23.5, eccentricity 17 gives 0.017, and precession is taken as is. An unknown kind changes
    // nothing.
    if (!IsSimulationTab(tab)) return;
    const double v = static_cast<double>(value);
    switch (kind) {
        case LatitudeKind:
            Latitude[tab] = v / 2 - 90;
            LatitudeOut[tab] = LatitudeText(Latitude[tab]);
            break;
        case ObliquityKind:
            Obliquity[tab] = v / 2;
            ObliquityOut[tab] = FormatNumber(Obliquity[tab], "-##.0") + "\u00BA";
            break;
        case EccentricityKind:
            Eccentricity[tab] = v / 1000;
            EccentricityOut[tab] = FormatNumber(Eccentricity[tab], "0.##0");
            break;
        case PrecessionKind:
            Precession[tab] = v;
            PrecessionOut[tab] = FormatNumber(Precession[tab], "###") + "\u00BA";
            break;
        default: break;
    }
}

// --- Orbit geometry and declination -----------------------------------------------------

void OrreluxModel::CalculateOrbitalParameters(std::int64_t tab, double a) {
    // Semi-axes and focus distance from the tab's eccentricity. With a = 100 and e = 0.017, c =
    // 1.7 and b = 100 * sqrt(1 - 0.000289), about 99.986.
    if (!IsSimulationTab(tab)) return;
    const double e = Eccentricity[tab];
    MajorEllipticalAxis[tab] = a;
    cFocus[tab] = a * e;
    MinorEllipticalAxis[tab] = std::sqrt((a * a) * (1 - e * e));
}

// Reads cFocus, so CalculateOrbitalParameters must have run for this tab first. The declination
// goes into the one shared Declination field, not a per-tab slot.
void OrreluxModel::CalculateDeclination(std::int64_t tab, double x, double y) {
    if (!IsSimulationTab(tab)) return;
    const double dx = x - cFocus[tab];
    ThetaFocus[tab] = kMissing;
    ThetaFocus[tab] = FocusAngle(dx, y, Pi);
    Declination = std::sin(Precession[tab] * DtR - ThetaFocus[tab]) * Obliquity[tab];
}

// The last two slots stay 0; only six values define a year.
OrreluxModel::Inputs OrreluxModel::yearInputs(std::int64_t tab) const {
    return Inputs{{bitsOf(tab), bitsOf(Eccentricity[tab]), bitsOf(Obliquity[tab]),
                   bitsOf(Precession[tab]), bitsOf(Pi), bitsOf(DtR), 0, 0}};
}

void OrreluxModel::UpdateYearOfDeclinations(std::int64_t tab) {
    if (!IsSimulationTab(tab)) return;
    // A skip needs both an earlier run and a bit-for-bit equal key.
    if (yearDone_ && yearDoneFor_ == yearInputs(tab)) return;
    CalculateYearOfDeclinations(tab);
}

void OrreluxModel::CalculateYearOfDeclinations(std::int64_t tab) {
    if (!IsSimulationTab(tab)) return;
    yearDone_ = true;
    // The key is stored before the computation, and nothing in the computation can return early.
    yearDoneFor_ = yearInputs(tab);
    const double e = Eccentricity[tab];
    const double a = 1;
    const double c = e * a;
    // Unit semi-major axis, so rDistance comes out in semi-major-axis units.
    const double b = std::sqrt((1 - e * e) * (a * a));

    for (std::int64_t j = 1; j <= 365; ++j) {
        const auto sol =
            SolDeclinationAndDistance(j, a, b, c, Obliquity[tab], Precession[tab], Pi, DtR);
        yDec[j] = sol.declination;
        rDistance[j] = sol.distance;
    }

    SolWinterSolstice = MissingValue;
    solSummerSolistice = MissingValue;
    solSpringEquinox = MissingValue;
    solFallEquinox = MissingValue;
    // The strict comparisons keep the first sol among equal extremes. With zero obliquity every
    // declination is 0, so both solstices land on sol 1.
    double highest = -1.0;
    double lowest = 91.0;

    // Wrapped copies let yDec[i - 1] at sol 1 and yDec[k + 1] at sol 365 read across the year's
    // end.
    yDec[0] = yDec[365];
    yDec[366] = yDec[1];

    for (std::int64_t i = 1; i <= 365; ++i) {
        if (yDec[i] > highest) {
            solSummerSolistice = i;
            highest = yDec[i];
        }
        if (yDec[i] < lowest) {
            SolWinterSolstice = i;
            lowest = yDec[i];
        }
        // An exact zero is classed by the previous sol: a negative predecessor means spring, and
        // anything else means fall.
        if (yDec[i] == 0) {
            if (yDec[i - 1] < 0)
                solSpringEquinox = i;
            else
                solFallEquinox = i;
        }
    }

    // The fallback looks for a sign change and takes the sol nearer zero, with a tie going to k.
    // For yDec[k] = -0.3 and yDec[k + 1] = 0.5, k is chosen. A later crossing overwrites an
    // earlier one. Index 366 is sol 1 of the next year.
    if (solSpringEquinox == MissingValue) {
        for (std::int64_t k = 1; k <= 365; ++k) {
            if (yDec[k] < 0 && yDec[k + 1] > 0)
                solSpringEquinox = yDec[k + 1] >= std::fabs(yDec[k]) ? k : k + 1;
        }
        if (solSpringEquinox == 366) solSpringEquinox = 1;
    }
    if (solFallEquinox == MissingValue) {
        for (std::int64_t k = 1; k <= 365; ++k) {
            if (yDec[k] > 0 && yDec[k + 1] < 0)
                solFallEquinox = std::fabs(yDec[k + 1]) >= yDec[k] ? k : k + 1;
        }
        if (solFallEquinox == 366) solFallEquinox = 1;
    }

    const std::int64_t fall = solFallEquinox;
    const std::int64_t winter = SolWinterSolstice;
    const std::int64_t spring = solSpringEquinox;
    const std::int64_t summer = solSummerSolistice;
    // The gap from one event to the next, wrapped over the year's end. Fall 266 and winter 355
    // give 89; winter 355 and spring 80 give 365 - 355 + 80 = 90.
    solsFall = fall < winter ? winter - fall : 365 - fall + winter;
    solsWinter = winter < spring ? spring - winter : 365 - winter + spring;
    solsSpring = spring < summer ? summer - spring : 365 - spring + summer;
    solsSummer = summer < fall ? fall - summer : 365 - summer + fall;
}

SolPosition OrreluxModel::CalculateSolPosition(std::int64_t tab, double scale, std::int64_t sol,
                                               bool wrapNegativeAngle) {
    SolPosition position;
    // E is set before the tab check, so an invalid tab still returns E, with X and Y left at 0.
    // Sols 1 to 3 give a negative E, for example sol 1 gives about -0.0516.
    position.E = SolOrbitAngle(static_cast<double>(sol), Pi);
    if (!IsSimulationTab(tab)) return position;
    CalculateOrbitalParameters(tab, scale);
    if (wrapNegativeAngle && position.E < 0) position.E = position.E + 2 * Pi;
    position.X = MajorEllipticalAxis[tab] * std::cos(position.E);
    position.Y = MinorEllipticalAxis[tab] * std::sin(position.E);
    CalculateDeclination(tab, position.X, position.Y);
    return position;
}

// --- Projected latitude circles ------------------------------------------------------------

void OrreluxModel::CalculateLatidueCircleParameters(std::int64_t tab, double radius,
                                                    double latitude, std::int64_t view) {
    if (!IsSimulationTab(tab)) return;
    // An unknown view leaves every circle field as it was.
    if (view != ViewFromAbove && view != ViewFromSide && view != ViewFromBelow) return;

    const double e = Obliquity[tab];
    const double P = Precession[tab];
    const double er = e * DtR;
    const double Pr = P * DtR;
    const double phi = latitude;
    const double phir = phi * DtR;
    const double R = radius;

    // The side view tilts the circle by tc = asin(d/R), where d/R = sqrt(sin²P·sin²e + cos²e). The
    // minor radius shrinks by cos tc.
    if (view == ViewFromSide) {
        const double xp = std::sin(Pr) * std::sin(er) * R;
        const double yp = R * std::cos(er);
        const double d = std::sqrt(xp * xp + yp * yp);
        rLong = R * std::cos(phir);
        // Rounding can lift d/R one unit in the last place above 1, where the
        // exact value is 1: the circle is then seen edge-on.
        const double tc = std::asin(std::clamp(d / R, -1.0, 1.0));
        rShort = std::cos(tc) * rLong;
        const double tcDeg = tc / DtR;
        xEllCenter = std::sin(Pr) * std::sin(er) * R * std::sin(phir);
        yEllCenter = std::cos(er) * R * std::sin(phir);

        // Exact comparisons: zero obliquity or precession exactly 90 or 270 takes this branch. A
        // precession outside 0 to 360 falls to the final else.
        if (e == 0 || P == 90 || P == 270) {
            AmountLatitudeCircleToDraw = 5;
        } else if ((P >= 0 && P < 90) || (P > 270 && P <= 360)) {
            AmountLatitudeCircleToDraw = (phi >= 0 && phi > tcDeg) ? 0 : 5;
        } else if (P > 90 && P < 270) {
            AmountLatitudeCircleToDraw = (phi < 0 && phi <= -tcDeg) ? 0 : 5;
        } else {
            AmountLatitudeCircleToDraw = 5;
        }
        return;
    }

    // From above or below, the tilt is the obliquity itself, and the centre moves along sin P and
    // cos P.
    rLong = R * std::cos(phir);
    rShort = std::cos(er) * rLong;
    xEllCenter = std::sin(Pr) * std::sin(er) * R * std::sin(phir);
    yEllCenter = std::cos(Pr) * std::sin(er) * R * std::sin(phir);

    if (phi == 0) {
        AmountLatitudeCircleToDraw = e > 0 ? 50 : 100;
    } else if (view == ViewFromAbove) {
        if (phi > 0)
            AmountLatitudeCircleToDraw = phi >= e + 20 ? 100 : 5;
        else
            AmountLatitudeCircleToDraw = phi <= (1 - std::cos(er)) * (-90) ? 0 : 5;
    } else {
        if (phi < 0)
            AmountLatitudeCircleToDraw = phi <= -(e + 20) ? 100 : 5;
        else
            AmountLatitudeCircleToDraw = phi >= (1 - std::cos(er)) * 90 ? 0 : 5;
    }
}

// 361 points at whole degrees; points 0 and 360 coincide and close the outline. Point 0 lies at
// (0, rShort).
void OrreluxModel::CalculateEllipse() {
    for (int i = 0; i <= 360; ++i) {
        EllipseX[i] = std::sin(i * DtR) * rLong;
        EllipseY[i] = std::cos(i * DtR) * rShort;
    }
}

// Each point becomes a radius and a bearing measured clockwise from +Y, and is turned by rot.
// Obliquity exactly 90 is handled apart because tan(er) has no finite value there.
void OrreluxModel::RotateEllipse(std::int64_t tab, std::int64_t view) {
    if (!IsSimulationTab(tab)) return;
    const double er = Obliquity[tab] * DtR;
    const double Pr = Precession[tab] * DtR;
    double rot = Pr;
    if (view == ViewFromSide)
        rot = Obliquity[tab] == 90 ? Pi / 2 : std::atan(std::sin(Pr) * std::tan(er));

    for (int i = 0; i <= 360; ++i) {
        const double X = EllipseX[i];
        const double Y = EllipseY[i];
        const double r = std::sqrt(Y * Y + X * X);
        if (r == 0) {
            // A point at the centre has no bearing; it stays where it is.
            EllipseX[i] = 0;
            EllipseY[i] = 0;
            continue;
        }
        double bearing;
        if (X >= 0 && Y >= 0)
            bearing = std::atan(X / Y);
        else if (X >= 0)
            bearing = Pi - std::atan(X / (-Y));
        else if (Y >= 0)
            bearing = 2 * Pi - std::atan((-X) / Y);
        else
            bearing = std::atan(X / Y) + Pi;
        EllipseX[i] = std::sin(bearing + rot) * r;
        EllipseY[i] = std::cos(bearing + rot) * r;
    }
}

// Obliquity, precession, Pi and DtR are in the key because the three steps read them.
OrreluxModel::Inputs OrreluxModel::circleInputs(std::int64_t tab, double radius, double latitude,
                                                std::int64_t view) const {
    return Inputs{{bitsOf(tab), bitsOf(view), bitsOf(radius), bitsOf(latitude),
                   bitsOf(Obliquity[tab]), bitsOf(Precession[tab]), bitsOf(Pi), bitsOf(DtR)}};
}

void OrreluxModel::ProjectLatitudeCircle(std::int64_t tab, double radius, double latitude,
                                         std::int64_t view) {
    // With an invalid tab or view, CalculateEllipse still rebuilds the arrays from the current
    // rLong and rShort.
    if (!IsSimulationTab(tab) ||
        (view != ViewFromAbove && view != ViewFromSide && view != ViewFromBelow)) {
        // Nothing to remember: the steps leave (part of) the state as it is.
        CalculateLatidueCircleParameters(tab, radius, latitude, view);
        CalculateEllipse();
        RotateEllipse(tab, view);
        return;
    }
    const Inputs inputs = circleInputs(tab, radius, latitude, view);
    // The clock advances on every valid call, so a larger lastUse means more recent use.
    ++projectionClock_;
    for (ProjectedCircle& c : projectedCircles_) {
        if (!(c.inputs == inputs)) continue;
        rLong = c.rLong;
        rShort = c.rShort;
        xEllCenter = c.xEllCenter;
        yEllCenter = c.yEllCenter;
        AmountLatitudeCircleToDraw = c.amount;
        EllipseX = c.x;
        EllipseY = c.y;
        c.lastUse = projectionClock_;
        return;
    }
    CalculateLatidueCircleParameters(tab, radius, latitude, view);
    CalculateEllipse();
    RotateEllipse(tab, view);
    ProjectedCircle* slot = nullptr;
    // Until eight entries exist, each new circle gets a new slot. After that, the entry with the
    // smallest lastUse is replaced, the first one on a tie.
    if (projectedCircles_.size() < kProjectedCircles) {
        slot = &projectedCircles_.emplace_back();
    } else {
        slot = &*std::min_element(projectedCircles_.begin(), projectedCircles_.end(),
                                  [](const ProjectedCircle& a, const ProjectedCircle& b) {
                                      return a.lastUse < b.lastUse;
                                  });
    }
    *slot = ProjectedCircle{inputs,     rLong,      rShort,
                            xEllCenter, yEllCenter, AmountLatitudeCircleToDraw,
                            EllipseX,   EllipseY,   projectionClock_};
}

}  // namespace orrelux
