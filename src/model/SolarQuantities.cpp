#include "model/SolarQuantities.h"

#include <cmath>

namespace orrelux {

namespace {
constexpr double Pi = 3.141592654;
}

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

double DaylightHours(double L, double D) { return DaylightHours(TrigOf(L), TrigOf(D)); }

double NoonSunAngleUnclipped(double L, double D) {
    double A = L < 0 ? (90 + L) - D : D + (90 - L);
    if (A > 90) A = 180 - A;  // culminates on the far side of the zenith
    return A;
}

double NoonSunAngle(double L, double D) {
    const double A = NoonSunAngleUnclipped(L, D);
    return A < 0 ? 0 : A;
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
        double x = D.tan * (-L.tan);
        if (x < -1)
            x = -1;
        else if (x > 1)
            x = 1;
        const double h = std::acos(x);  // hour angle of sunset
        Q = ((h * (D.sin * L.sin)) + (std::sin(h) * (D.cos * L.cos))) * F;
    }
    return Q < 0 ? 0 : Q;
}

double DailySolarEnergyWh(double L, double D, double F) {
    return DailySolarEnergyWh(TrigOf(L), TrigOf(D), F);
}

double DailySolarEnergy(const AngleTrig& L, const AngleTrig& D, double F) {
    return DailySolarEnergyWh(L, D, F) / 1000;
}

double DailySolarEnergy(double L, double D, double F) {
    return DailySolarEnergyWh(L, D, F) / 1000;
}

}  // namespace orrelux
