#pragma once
// The solar quantities that the year charts, the range charts and the planet
// view plot: the star's daily flux, the hours of daylight, the star's angle
// above the horizon at local noon, that angle as a percentage of the peak
// energy, and the total solar energy that one square metre of horizontal
// ground at the top of the atmosphere receives during one sol.
//
// Pure functions: no state, no allocation. Angles are in degrees (north and
// above the horizon positive); trigonometry uses the ten-digit pi the whole
// program uses. The branch order and the exact comparisons of every rule are
// part of it: callers pass latitudes that hit 90, -90 and 0 exactly.

#include <cmath>

namespace orrelux {

// The star's irradiance in W/m² at the distance of the orbit's semi-major axis.
inline constexpr double SolarConstant = 1367;

// Degrees to radians with the ten-digit pi (the state's DtR).
inline constexpr double SolarDtR = 3.141592654 / 180;

// An angle with its sine, cosine and tangent, for callers that evaluate a
// rule over a grid and want each angle's trigonometry computed once. The
// overloads that take it compute from these the very values the plain
// overloads compute from the degrees, so both give the same bits.
struct AngleTrig {
    double degrees = 0;
    double sin = 0;
    double cos = 0;
    double tan = 0;
};
AngleTrig TrigOf(double degrees);

// Daily flux factor in Wh/m² of a sol with orbit angle E (radians) on an
// orbit with semi-axes a and b and the star at distance c from the centre:
// SolarConstant × (a/r)² × 24/pi.
double StarFlux(double E, double a, double b, double c);

// Hours of daylight, 0 to 24, at latitude L with the star at declination D.
double DaylightHours(double L, double D);
double DaylightHours(const AngleTrig& L, const AngleTrig& D);

// The star's angle at local noon folded about the zenith, -90 to 90: negative
// while the star stays below the horizon all sol (its depth at noon).
double NoonSunAngleUnclipped(double L, double D);
// The same, 0 whenever the star stays below the horizon at noon.
double NoonSunAngle(double L, double D);

// The noon energy as a share of its peak, 0 to 1: sin(noon angle).
double PeakEnergyFraction(double L, double D);
// The same as a percentage: 100 × sin(noon angle).
double PeakEnergyPercent(double L, double D);

// Total daily solar energy on horizontal ground, with F the StarFlux of the
// same sol: in Wh/m², and in kWh/m² (the same value divided by 1000).
double DailySolarEnergyWh(double L, double D, double F);
double DailySolarEnergyWh(const AngleTrig& L, const AngleTrig& D, double F);
double DailySolarEnergy(double L, double D, double F);
double DailySolarEnergy(const AngleTrig& L, const AngleTrig& D, double F);

namespace solar_detail {

// The daily insolation integral away from the pole cases, in Wh/m², from the
// hour angle of sunset h and its sine (before negative results are cut to 0).
inline double InsolationWh(double h, double sinH, const AngleTrig& L, const AngleTrig& D,
                           double F) {
    return ((h * (D.sin * L.sin)) + (sinH * (D.cos * L.cos))) * F;
}

// How far sqrt(1 - x*x) may lie from sin(acos(x)) for |x| < 1: the rounding
// of 1 - x*x moves the root by at most sqrt(2^-52), about 1.5e-8 (near
// x = ±1), and the two library functions and the root add a few units in the
// last place. The margin is far wider than that; widening it only lets a few
// more values be worked out exactly.
inline constexpr double HourAngleSineMargin = 1e-6;

}  // namespace solar_detail

// Two numbers that enclose DailySolarEnergyWh(L, D, F): lo <= value <= hi. At
// the poles, with the star over a pole and where the star never sets or never
// rises both are the value itself (exact). Elsewhere they come without the
// sine of the hour angle, the rule's most costly step, and lie within about
// 1e-6 × F of the value. For callers that look for the largest and smallest
// of many values and work out the exact value only where it can be one of
// them (the value in kWh/m² is the one in Wh/m² divided by 1000, which keeps
// their order).
struct EnergyEnclosure {
    double lo = 0;
    double hi = 0;
    bool exact = false;  // lo and hi are the value, bit for bit
};

inline EnergyEnclosure DailySolarEnergyWhEnclosure(const AngleTrig& L, const AngleTrig& D,
                                                   double F) {
    const double x = D.tan * (-L.tan);
    if (L.degrees == -90 || L.degrees == 90 || D.degrees == -90 || D.degrees == 90 ||
        !(x > -1 && x < 1)) {
        // No sine to spare (and a value that is not a number stays one).
        const double Q = DailySolarEnergyWh(L, D, F);
        return {Q, Q, true};
    }
    const double h = std::acos(x);
    // sin(acos(x)) = sqrt(1 - x²) in exact arithmetic: enclose the library's
    // value with the margin. The rest of the rule is monotone in the sine
    // (each rounded step is), rising or falling with the sign of
    // cos D × cos L × F, so its values at the two ends enclose the value.
    const double s = std::sqrt(1 - x * x);
    const double sLow = s - solar_detail::HourAngleSineMargin;
    const double sHigh = s + solar_detail::HourAngleSineMargin;
    double a = solar_detail::InsolationWh(h, sLow < 0 ? 0 : sLow, L, D, F);
    double b = solar_detail::InsolationWh(h, sHigh, L, D, F);
    a = a < 0 ? 0 : a;
    b = b < 0 ? 0 : b;
    return a <= b ? EnergyEnclosure{a, b, false} : EnergyEnclosure{b, a, false};
}

}  // namespace orrelux
