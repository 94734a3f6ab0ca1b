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

}  // namespace orrelux
