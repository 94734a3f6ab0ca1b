#include "model/SolarQuantities.h"

#include <cmath>

namespace orrelux {

namespace {
constexpr double Pi = 3.141592654;

struct HourAngle {
    double h;
    double sinH;
};
HourAngle hourAngleOf(double x) {
    const double h = std::acos(x);
    return {h, std::sin(h)};
}
// Where the star never sets (x clamped to -1) or never rises (x clamped to 1).
const HourAngle& neverSets() {
    static const HourAngle angle = hourAngleOf(-1);
    return angle;
}
const HourAngle& neverRises() {
    static const HourAngle angle = hourAngleOf(1);
    return angle;
}
}  // namespace

AngleTrig TrigOf(double degrees) {
    const double radians = degrees * SolarDtR;
    return {degrees, std::sin(radians), std::cos(radians), std::tan(radians)};
}

double StarFlux(double E, double a, double b, double c) {
    const double X = a * std::cos(E) - c;
    const double Y = std::sin(E) * b;
    return (((SolarConstant * a) * a) * (24 / Pi)) / ((X * X) + (Y * Y));
}

double DaylightHours(const AngleTrig& L, const AngleTrig& D) {
    if (L.degrees == 90) return D.degrees <= 0 ? 0 : 24;
    if (L.degrees == -90) return D.degrees < 0 ? 24 : 0;
    if (D.degrees == 90) return L.degrees <= 0 ? 0 : 24;
    if (D.degrees == -90) return L.degrees >= 0 ? 0 : 24;
    const double x = D.tan * (-L.tan);
    if (x < -1) return 24;  // the star never sets
    if (x > 1) return 0;    // the star never rises
    return 2 * ((std::acos(x) / SolarDtR) / 15);
}

double DaylightHours(double L, double D) {
    if (L == 90) return D <= 0 ? 0 : 24;
    if (L == -90) return D < 0 ? 24 : 0;
    if (D == 90) return L <= 0 ? 0 : 24;
    if (D == -90) return L >= 0 ? 0 : 24;
    const double x = std::tan(D * SolarDtR) * (-std::tan(L * SolarDtR));
    if (x < -1) return 24;  // the star never sets
    if (x > 1) return 0;    // the star never rises
    return 2 * ((std::acos(x) / SolarDtR) / 15);
}

double NoonSunAngleUnclipped(double L, double D) {
    double A = L < 0 ? (90 + L) - D : D + (90 - L);
    if (A > 90) A = 180 - A;  // culminates on the far side of the zenith
    return A;
}

double NoonSunAngle(double L, double D) {
    double A = L < 0 ? (90 + L) - D : D + (90 - L);
    if (A > 90)
        A = 180 - A;  // culminates on the far side of the zenith
    else if (A < 0)
        A = 0;  // stays below the horizon at noon
    return A;
}

double PeakEnergyFraction(double L, double D) { return std::sin(NoonSunAngle(L, D) * SolarDtR); }

double PeakEnergyPercent(double L, double D) { return 100 * PeakEnergyFraction(L, D); }

double DailySolarEnergyWh(const AngleTrig& L, const AngleTrig& D, double F) {
    double Q;
    if (L.degrees == -90) {
        Q = D.degrees < 0 ? D.sin * ((-F) * Pi) : 0;
    } else if (L.degrees == 90) {
        Q = D.degrees > 0 ? D.sin * (F * Pi) : 0;
    } else if (D.degrees == -90) {
        Q = L.degrees < 0 ? L.sin * ((-F) * Pi) : 0;
    } else if (D.degrees == 90) {
        Q = L.degrees > 0 ? L.sin * (F * Pi) : 0;
    } else {
        const double x = D.tan * (-L.tan);
        // The hour angle of sunset and its sine; where the star never sets
        // or never rises they are those of the clamped -1 or 1, worked out once.
        double h, sinH;
        if (x <= -1) {
            h = neverSets().h;
            sinH = neverSets().sinH;
        } else if (x >= 1) {
            h = neverRises().h;
            sinH = neverRises().sinH;
        } else {
            h = std::acos(x);
            sinH = std::sin(h);
        }
        Q = solar_detail::InsolationWh(h, sinH, L, D, F);
    }
    return Q < 0 ? 0 : Q;
}

double DailySolarEnergyWh(double L, double D, double F) {
    double Q;
    if (L == -90) {
        Q = D < 0 ? std::sin(D * SolarDtR) * ((-F) * Pi) : 0;
    } else if (L == 90) {
        Q = D > 0 ? std::sin(D * SolarDtR) * (F * Pi) : 0;
    } else if (D == -90) {
        Q = L < 0 ? std::sin(L * SolarDtR) * ((-F) * Pi) : 0;
    } else if (D == 90) {
        Q = L > 0 ? std::sin(L * SolarDtR) * (F * Pi) : 0;
    } else {
        double x = std::tan(D * SolarDtR) * (-std::tan(L * SolarDtR));
        if (x < -1)
            x = -1;
        else if (x > 1)
            x = 1;
        const double h = std::acos(x);  // hour angle of sunset
        Q = ((h * (std::sin(D * SolarDtR) * std::sin(L * SolarDtR))) +
             (std::sin(h) * (std::cos(D * SolarDtR) * std::cos(L * SolarDtR)))) *
            F;
    }
    return Q < 0 ? 0 : Q;
}

double DailySolarEnergy(const AngleTrig& L, const AngleTrig& D, double F) {
    return DailySolarEnergyWh(L, D, F) / 1000;
}

double DailySolarEnergy(double L, double D, double F) {
    // The division by 1000 is the last arithmetic step; a negative result
    // gives 0 either way, so clipping before it changes nothing.
    return DailySolarEnergyWh(L, D, F) / 1000;
}

}  // namespace orrelux
