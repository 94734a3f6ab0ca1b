#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"
#include "support/OpenedModel.h"

namespace orrelux {
namespace {

constexpr double F0 = 10443.11;  // the flux of a circular orbit

struct SolarCase {
    double L, D;
    double hours, noon, percent, energy;  // energy in kWh/m² with F0
};

TEST(SolarQuantities, ValuesAtLatitudeAndDeclination) {
    const SolarCase cases[] = {
        {45, 23.5, 15.4364, 68.5, 93.0418, 12.048},
        {-45, 23.5, 8.5636, 21.5, 36.6501, 2.7976},
        {45, -23.5, 8.5636, 21.5, 36.6501, 2.7976},
        {0, 0, 12, 90, 100, 10.443},
        {80, -23.5, 0, 0, 0, 0},
        {90, 23.5, 24, 23.5, 39.8749, 13.082},
        {-90, -23.5, 24, 23.5, 39.8749, 13.082},
        {90, 0, 0, 0, 0, 0},
        {-90, 0, 0, 0, 0, 0},
        {89.5, 0, 12, 0.5, 0.8727, 0.0911},
        {0, 90, 0, 0, 0, 0},
        {10, 23.5, 12.5863, 76.5, 97.2370, NAN},
        {-10, -23.5, 12.5863, 76.5, 97.2370, NAN},
    };
    for (const SolarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D);
        EXPECT_NEAR(DaylightHours(c.L, c.D), c.hours, 1e-4);
        EXPECT_NEAR(NoonSunAngle(c.L, c.D), c.noon, 1e-9);
        EXPECT_NEAR(PeakEnergyPercent(c.L, c.D), c.percent, 1e-4);
        if (!std::isnan(c.energy)) {
            EXPECT_NEAR(DailySolarEnergy(c.L, c.D, F0), c.energy, 5e-4);
        }
        // The energy in Wh/m² is the same value before the division.
        EXPECT_EQ(DailySolarEnergyWh(c.L, c.D, F0) / 1000, DailySolarEnergy(c.L, c.D, F0));
    }
}

TEST(SolarQuantities, EquatorHasTwelveHoursOnEverySol) {
    for (double D = -89.5; D < 90; D += 0.5) EXPECT_NEAR(DaylightHours(0, D), 12, 2e-9) << D;
}

TEST(SolarQuantities, NoonAngleBeforeAndAfterTheClip) {
    EXPECT_DOUBLE_EQ(NoonSunAngleUnclipped(10, 23.5), 76.5);  // 103.5 folded about the zenith
    EXPECT_DOUBLE_EQ(NoonSunAngleUnclipped(80, -23.5), -13.5);
    EXPECT_EQ(NoonSunAngle(80, -23.5), 0);
    // A star that never rises gives no energy, whatever the flux.
    EXPECT_EQ(DailySolarEnergy(80, -23.5, 21312.47), 0);
}

TEST(SolarQuantities, PolesAndAStarOverAPoleUseTheWholeSolOfSunshine) {
    // A pole in polar day and the star over a pole: F × pi × sin(elevation).
    const double Pi = 3.141592654;
    EXPECT_DOUBLE_EQ(DailySolarEnergyWh(90, 23.5, F0), std::sin(23.5 * SolarDtR) * (F0 * Pi));
    EXPECT_DOUBLE_EQ(DailySolarEnergyWh(-90, -23.5, F0), std::sin(-23.5 * SolarDtR) * ((-F0) * Pi));
    EXPECT_DOUBLE_EQ(DailySolarEnergyWh(30, 90, F0), std::sin(30 * SolarDtR) * (F0 * Pi));
    EXPECT_DOUBLE_EQ(DailySolarEnergyWh(-30, -90, F0), std::sin(-30 * SolarDtR) * ((-F0) * Pi));
    EXPECT_EQ(DailySolarEnergyWh(-30, 90, F0), 0);
    EXPECT_EQ(DaylightHours(30, 90), 24);
    EXPECT_EQ(DaylightHours(-30, 90), 0);
    EXPECT_EQ(DaylightHours(30, -90), 0);
    EXPECT_EQ(DaylightHours(-30, -90), 24);
    // The largest energy the charts can ask for: a pole with the star in its
    // zenith at the perihelion of an orbit with eccentricity 0.3.
    const double e = 0.3;
    const double F = StarFlux(0, 1, std::sqrt((1 - e * e) * 1.0), e);
    EXPECT_NEAR(DailySolarEnergy(90, 90, F), 66.96, 5e-3);
}

TEST(SolarQuantities, StarFluxOverTheYear) {
    struct FluxCase {
        double e;
        int sol;
        double flux;
    } cases[] = {
        {0.017, 4, 10807.44},
        {0.017, 186, 10096.91},
        {0.3, 4, 21312.47},
        {0.3, 186, 6179.46},
    };
    for (const FluxCase& c : cases) {
        const double a = 1, cf = c.e * a, b = std::sqrt((1 - c.e * c.e) * (a * a));
        EXPECT_NEAR(StarFlux(SolOrbitAngle(c.sol, TenDigitPi), a, b, cf), c.flux, 0.005)
            << c.e << " " << c.sol;
    }
    for (int sol = 1; sol <= 365; ++sol)
        EXPECT_NEAR(StarFlux(SolOrbitAngle(sol, TenDigitPi), 1, 1, 0), F0, 0.005) << sol;
}

TEST(SolarQuantities, UseTheProgramsTenDigitPi) { EXPECT_EQ(SolarDtR, OpenedModel().DtR); }

TEST(SolarQuantities, PrecomputedTrigonometryGivesTheSameBits) {
    // Half-degree latitudes against special declinations and a whole year of
    // the starting parameters' declinations.
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(4);
    std::vector<double> declinations = {-90.0, -23.44, -0.5, 0.0, 7.25, 23.5, 66.0, 90.0};
    declinations.insert(declinations.end(), m.yDec.begin() + 1, m.yDec.begin() + 366);
    int differences = 0;
    for (int l2 = -180; l2 <= 180; ++l2)
        for (double D : declinations) {
            const double l = l2 / 2.0;
            const AngleTrig L = TrigOf(l), Dt = TrigOf(D);
            differences += DaylightHours(L, Dt) != DaylightHours(l, D);
            differences += DailySolarEnergy(L, Dt, F0) != DailySolarEnergy(l, D, F0);
            differences += DailySolarEnergyWh(L, Dt, F0) != DailySolarEnergyWh(l, D, F0);
        }
    EXPECT_EQ(differences, 0);
}

// Sweeps take every step in the optimised build and every tenth under the
// sanitizers.
#if defined(ORRELUX_SANITIZE)
constexpr int kSweepStride = 10;
#else
constexpr int kSweepStride = 1;
#endif

TEST(SolarQuantities, TheSineOfTheHourAngleLiesWellWithinTheEnclosuresMargin) {
    // sqrt(1 - x*x) against the library's sin(acos(x)), densely over (-1, 1)
    // and close to both ends, where the root is most sensitive.
    std::vector<double> xs;
    for (int k = -100000; k <= 100000; k += kSweepStride) xs.push_back(k / 100001.0);
    for (int k = 1; k <= 60; ++k) {
        const double near = 1 - std::ldexp(1.0, -k);
        xs.push_back(near);
        xs.push_back(-near);
        xs.push_back(std::nextafter(1.0, 0.0) - std::ldexp(1.0, -k - 60));
    }
    double worst = 0;
    for (double x : xs) {
        if (!(x > -1 && x < 1)) continue;
        worst = std::max(worst, std::fabs(std::sin(std::acos(x)) - std::sqrt(1 - x * x)));
    }
    EXPECT_LT(worst, solar_detail::HourAngleSineMargin / 20) << worst;
}

TEST(SolarQuantities, EnclosureHoldsTheDailyEnergy) {
    // Half-degree latitudes; declinations in quarter degrees with the values
    // next to the poles that an obliquity of 90 can give; three fluxes.
    std::vector<double> declinations = {-90, 90, -89.999999995, 89.999999995, -1e-12, 0};
    for (int d4 = -360; d4 <= 360; d4 += kSweepStride) declinations.push_back(d4 / 4.0);
    const double fluxes[] = {6179.46, 10443.11, 21312.47};
    long exactOnes = 0, enclosed = 0;
    for (int l2 = -180; l2 <= 180; ++l2) {
        const AngleTrig L = TrigOf(l2 / 2.0);
        for (double D : declinations) {
            const AngleTrig Dt = TrigOf(D);
            for (double F : fluxes) {
                const double value = DailySolarEnergyWh(L, Dt, F);
                const EnergyEnclosure e = DailySolarEnergyWhEnclosure(L, Dt, F);
                if (e.exact) {
                    ++exactOnes;
                    ASSERT_EQ(e.lo, value) << l2 << " " << D << " " << F;
                    ASSERT_EQ(e.hi, value) << l2 << " " << D << " " << F;
                    ASSERT_EQ(std::signbit(e.lo), std::signbit(value));
                } else {
                    ++enclosed;
                    ASSERT_LE(e.lo, value) << l2 << " " << D << " " << F;
                    ASSERT_GE(e.hi, value) << l2 << " " << D << " " << F;
                    ASSERT_LE(e.hi - e.lo, 3e-6 * F) << l2 << " " << D << " " << F;
                }
            }
        }
    }
    // Both kinds occur: poles and polar days and nights, and the rest.
    EXPECT_GT(exactOnes, 0);
    EXPECT_GT(enclosed, 1000);
}

}  // namespace
}  // namespace orrelux
