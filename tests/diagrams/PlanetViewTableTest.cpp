/*
 * Tests the per-latitude value table. For one mode, FillLatitudeValueTable fills that mode's
 * column and a grey level at each latitude step, and ValueText formats one step's value as text.
 * SolState opens a model and places the planet at a sol. Its Fill builds tables, and its Flux
 * recomputes the star's flux by hand so expected values can be worked out here. Step i stands for
 * latitude i/2 - 90, so step 0 is -90, step 180 the equator and step 360 +90.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/PlanetViewTestSupport.h"

namespace orrelux::test {
namespace {

// The Planet View's tab brought up to date for a sol, as the frame does
// before it fills the table.
struct SolState {
    // The opened model; tests may change its declination or settings after construction.
    OrreluxModel m = OpenedModel();
    // The planet's place, which Fill passes to FillLatitudeValueTable; it must be recomputed when
    // the model's settings change, as StarAboveAPole does.
    SolPosition planet;

    explicit SolState(std::int64_t sol = 1) {
        planet = m.CalculateSolPosition(PlanetViewTab, 1000, sol);
    }

    // A fresh table on each call, so every column the mode does not select stays at zero.
    LatitudeValueTable Fill(std::int64_t mode) const {
        LatitudeValueTable t;
        FillLatitudeValueTable(t, m, mode, planet);
        return t;
    }
    // The star's flux worked out from the planet's place, as a person would.
    double Flux() const {
        const double dx = planet.X - m.cFocus[PlanetViewTab];
        const double a = m.MajorEllipticalAxis[PlanetViewTab];
        // Scales 1367 by (a/r)² and by 24/Pi, where r is the planet's distance from the focus
        // cFocus; for example, r = a gives 1367 * 24 / Pi.
        return (a * (1367 * a)) * (24 / m.Pi) / (dx * dx + planet.Y * planet.Y);
    }
};

TEST(LatitudeValueTable, StartingParametersAtSolOne) {
    const SolState s;
    EXPECT_NEAR(s.m.Declination, -23.069, 5e-4);
    EXPECT_NEAR(s.Flux(), 1.08e4, 0.01e4);

    struct Row {
        std::int64_t mode, step;
        double value, tolerance;
        std::int64_t grey;
        const char* text;
    };
    // The grey is the value scaled to 0..255 and truncated: 255 * 8.639 / 24 = 91.8 gives 91, 255
    // * 21.931 / 90 = 62.1 gives 62, 255 * 0.3735 = 95.2 gives 95, and 255 * 2975 / 13600 = 55.8
    // gives 55.
    const Row rows[] = {
        {HoursDaylight, 270, 8.639, 5e-4, 91, "8.6 hr"},
        {HoursDaylight, 0, 24, 0, 255, "24 hr"},
        {HoursDaylight, 359, 0, 0, 0, "0 hr"},
        {LocalNoonSunAngle, 270, 21.931, 5e-4, 62, "21.9\u00BA"},
        {LocalNoonSunAngle, 359, -22.569, 5e-4, 0, "-22.6\u00BA"},
        {PeakSolarEnergy, 270, 0.3735, 5e-5, 95, "37%"},
        {PeakSolarEnergy, 359, 0, 0, 0, "0%"},
        {TotalDailySolarEnergy, 270, 2975, 0.5, 55, "2,975 Wh/m^2"},
        {TotalDailySolarEnergy, 0, 13303, 0.5, 249, "13,303 Wh/m^2"},
        {TotalDailySolarEnergy, 360, 0, 0, 0, "0 Wh/m^2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " step " << row.step);
        const LatitudeValueTable t = s.Fill(row.mode);
        const std::size_t i = static_cast<std::size_t>(row.step);
        // PeakSolarEnergy shares NoonAngleTable with LocalNoonSunAngle, so only the hours and
        // daily-energy modes have their own columns.
        const double value = row.mode == HoursDaylight           ? t.DaylightHoursTable[i]
                             : row.mode == TotalDailySolarEnergy ? t.DailyEnergyTable[i]
                                                                 : t.NoonAngleTable[i];
        EXPECT_NEAR(value, row.value, row.tolerance);
        EXPECT_EQ(t.GreyLevelTable[i], row.grey);
        EXPECT_EQ(ValueText(t, row.mode, row.step), row.text);
    }
}

TEST(LatitudeValueTable, OnlyTheSelectedColumnIsFilled) {
    const SolState s;
    // Modes -1, 0 and anything above TotalDailySolarEnergy must leave every column and grey at
    // zero and give empty text.
    for (std::int64_t mode = -1; mode <= 7; ++mode) {
        SCOPED_TRACE(mode);
        const LatitudeValueTable t = s.Fill(mode);
        for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
            if (mode != HoursDaylight) {
                EXPECT_EQ(t.DaylightHoursTable[i], 0);
            }
            if (mode != LocalNoonSunAngle && mode != PeakSolarEnergy) {
                EXPECT_EQ(t.NoonAngleTable[i], 0);
            }
            if (mode != TotalDailySolarEnergy) {
                EXPECT_EQ(t.DailyEnergyTable[i], 0);
            }
            if (mode < HoursDaylight || mode > TotalDailySolarEnergy) {
                EXPECT_EQ(t.GreyLevelTable[i], 0);
            }
        }
        if (mode < HoursDaylight || mode > TotalDailySolarEnergy) {
            EXPECT_EQ(ValueText(t, mode, 270), "");
        }
    }
    // Steps outside 0..360 give empty text instead of reading past the table.
    EXPECT_EQ(ValueText(s.Fill(HoursDaylight), HoursDaylight, 361), "");
    EXPECT_EQ(ValueText(s.Fill(HoursDaylight), HoursDaylight, -1), "");
}

TEST(LatitudeValueTable, StarInTheEquatorialPlane) {
    SolState s;
    // Fill reads the declination straight from the model, so setting it here takes effect without
    // recomputing the planet's place.
    s.m.Declination = 0;
    const LatitudeValueTable hours = s.Fill(HoursDaylight);
    const LatitudeValueTable noon = s.Fill(LocalNoonSunAngle);
    const LatitudeValueTable energy = s.Fill(TotalDailySolarEnergy);
    // With the declination at zero, each pole gets 0 hours and no energy, by the pole rules
    // checked in EveryStepFollowsTheRules.
    for (std::size_t i : {0u, 360u}) {
        EXPECT_EQ(hours.DaylightHoursTable[i], 0) << i;
        EXPECT_EQ(energy.DailyEnergyTable[i], 0) << i;
    }
    for (std::size_t i = 1; i < 360; ++i) {
        SCOPED_TRACE(i);
        // Just short of 12 hours with the program's ten-digit pi.
        EXPECT_LT(hours.DaylightHoursTable[i], 12);
        EXPECT_NEAR(hours.DaylightHoursTable[i], 12, 1e-8);
        EXPECT_EQ(hours.GreyLevelTable[i], 127);
        // The noon angle is 90 - |L|; for example, step 90 (L = -45) gives 45.
        EXPECT_DOUBLE_EQ(noon.NoonAngleTable[i], 90 - std::fabs(static_cast<double>(i) / 2 - 90));
    }
    EXPECT_EQ(noon.GreyLevelTable[180], 255);
}

TEST(LatitudeValueTable, StarAboveAPole) {
    for (double D : {90.0, -90.0}) {
        SCOPED_TRACE(D);
        // Obliquity 90 and precession 90 (or 270) put the star over a pole at sol 4.
        SolState s(4);
        s.m.UpdateVariableOutput(PlanetViewTab, ObliquityKind, 180);
        s.m.UpdateVariableOutput(PlanetViewTab, PrecessionKind, D > 0 ? 90 : 270);
        s.planet = s.m.CalculateSolPosition(PlanetViewTab, 1000, 4);
        // An exact match, because the rules for D = ±90 below are taken only at exactly ±90.
        ASSERT_EQ(s.m.Declination, D);
        const double Fr = s.Flux();
        const LatitudeValueTable hours = s.Fill(HoursDaylight);
        const LatitudeValueTable noon = s.Fill(LocalNoonSunAngle);
        const LatitudeValueTable energy = s.Fill(TotalDailySolarEnergy);
        for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
            SCOPED_TRACE(i);
            const double L = static_cast<double>(i) / 2 - 90;
            // The lit hemisphere; at +90 the equator is dark, at -90 it is too.
            const bool lit = D > 0 ? i > 180 : i < 180;
            EXPECT_EQ(hours.DaylightHoursTable[i], lit ? 24 : 0);
            EXPECT_EQ(noon.NoonAngleTable[i], D > 0 ? L : -L);
            if (!lit) {
                EXPECT_EQ(noon.GreyLevelTable[i], 0);
            }
            // With the star over a pole, a lit latitude sees it at the constant height |L| all
            // day, giving Fr * Pi * sin|L|.
            const double expected = lit ? Fr * s.m.Pi * std::sin(std::fabs(L) * s.m.DtR) : 0;
            EXPECT_NEAR(energy.DailyEnergyTable[i], expected, 1e-9 * Fr);
            const std::int64_t grey = energy.GreyLevelTable[i];
            EXPECT_EQ(grey, std::min<std::int64_t>(
                                255, std::int64_t(255 * energy.DailyEnergyTable[i] / 13600)));
        }
        // Far above the white level at the lit pole: capped at 255.
        EXPECT_GT(energy.DailyEnergyTable[D > 0 ? 360 : 0], 2 * 13600);
        EXPECT_EQ(energy.GreyLevelTable[D > 0 ? 360 : 0], 255);
    }
}

#if defined(ORRELUX_SANITIZE)
// Sanitized builds check only every tenth step; the boundary steps are still added below.
constexpr std::size_t kStepStride = 10;
#else
constexpr std::size_t kStepStride = 1;
#endif

// The table over every latitude step and a range of declinations against the
// rules worked out step by step.
TEST(LatitudeValueTable, EveryStepFollowsTheRules) {
    SolState s;
    const double Fr = s.Flux();
    const double dtr = s.m.DtR;
    for (double D : {-90.0, -89.99, -66.5, -23.069, -1e-9, 0.0, 0.5, 23.5, 45.0, 89.99, 90.0}) {
        SCOPED_TRACE(D);
        s.m.Declination = D;
        const LatitudeValueTable hours = s.Fill(HoursDaylight);
        const LatitudeValueTable noon = s.Fill(LocalNoonSunAngle);
        const LatitudeValueTable peak = s.Fill(PeakSolarEnergy);
        const LatitudeValueTable energy = s.Fill(TotalDailySolarEnergy);
        auto check = [&](std::size_t i) {
            SCOPED_TRACE(i);
            const double L = static_cast<double>(i) / 2 - 90;
            double h;
            // At the poles and at D = ±90, tan is infinite, so the daylight hours are set by rule
            // instead of by the formula.
            if (i == 360)
                h = D <= 0 ? 0 : 24;
            else if (i == 0)
                h = D >= 0 ? 0 : 24;
            else if (D == 90)
                h = i <= 180 ? 0 : 24;
            else if (D == -90)
                h = i >= 180 ? 0 : 24;
            else {
                // The sunrise hour angle is acos(-tanL * tanD), and it is doubled to give hours at
                // 15 degrees an hour. For example, L = 45 and D = 23.5 give x = -0.4348, acos =
                // 115.77 degrees and h = 15.44 hours. x < -1 means polar day (24 hours) and x > 1
                // means polar night (0 hours).
                const double x = -std::tan(L * dtr) * std::tan(D * dtr);
                h = x < -1 ? 24 : x > 1 ? 0 : 2 * ((std::acos(x) / dtr) / 15);
            }
            EXPECT_NEAR(hours.DaylightHoursTable[i], h, 1e-9);
            EXPECT_EQ(hours.GreyLevelTable[i],
                      std::int64_t((255 * hours.DaylightHoursTable[i]) / 24));

            // The noon elevation, measured from the southern horizon below the equator and from
            // the northern horizon above it. Past 90 it folds back, so L = 10 and D = 23.5 give
            // 103.5, which becomes 76.5. A negative value means the star stays below the horizon
            // at noon, and the grey is then 0.
            double A = i < 180 ? (90 + L) - D : (90 - L) + D;
            if (A > 90) A = 180 - A;
            EXPECT_NEAR(noon.NoonAngleTable[i], A, 1e-9);
            EXPECT_EQ(noon.GreyLevelTable[i],
                      A > 0 ? std::int64_t((255 * noon.NoonAngleTable[i]) / 90) : 0);

            // The peak is the sine of the noon angle, taken as zero when the star is below the
            // horizon.
            const double sine = std::sin(A * dtr);
            EXPECT_NEAR(peak.NoonAngleTable[i], sine > 0 ? sine : 0, 1e-12);
            EXPECT_EQ(peak.GreyLevelTable[i],
                      sine > 0 ? std::int64_t(255 * peak.NoonAngleTable[i]) : 0);

            double q;
            if (i == 0)
                q = D < 0 ? (-Fr * s.m.Pi) * std::sin(D * dtr) : 0;
            else if (i == 360)
                q = D > 0 ? (Fr * s.m.Pi) * std::sin(D * dtr) : 0;
            else if (D == -90)
                q = i < 180 ? (-Fr * s.m.Pi) * std::sin(L * dtr) : 0;
            else if (D == 90)
                q = i > 180 ? (Fr * s.m.Pi) * std::sin(L * dtr) : 0;
            else {
                double x = -std::tan(L * dtr) * std::tan(D * dtr);
                // The hour angle is clamped to 0..Pi, so polar night and polar day fall to the
                // same formula as every other latitude.
                x = x < -1 ? -1 : x > 1 ? 1 : x;
                const double ha = std::acos(x);
                q = (std::cos(L * dtr) * std::cos(D * dtr) * std::sin(ha) +
                     std::sin(L * dtr) * std::sin(D * dtr) * ha) *
                    Fr;
            }
            // The formula can go negative where the latitude gets no sun, so the table is expected
            // to clamp those values to zero.
            EXPECT_NEAR(energy.DailyEnergyTable[i], q < 0 ? 0 : q, 1e-9 * Fr);
            EXPECT_GE(energy.DailyEnergyTable[i], 0);
            EXPECT_GE(energy.GreyLevelTable[i], 0);
            EXPECT_LE(energy.GreyLevelTable[i], 255);
        };
        for (std::size_t i = 0; i < LatitudeStepCount; i += kStepStride) check(i);
        // Steps 1, 179, 180, 181, 359 and 360 sit next to the poles and the equator and are
        // checked whatever the stride.
        for (std::size_t i : {1u, 179u, 180u, 181u, 359u, 360u}) check(i);
    }
}

}  // namespace
}  // namespace orrelux::test
