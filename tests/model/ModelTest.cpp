#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/NumberFormat.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

TEST(ModelState, StartsEmptyAndTheOpeningStepSetsTabDefaults) {
    OrreluxModel fresh;
    EXPECT_EQ(fresh.Pi, 0.0);
    EXPECT_EQ(fresh.DtR, 0.0);
    EXPECT_TRUE(fresh.CR.empty());

    const OrreluxModel m = OpenedModel();
    EXPECT_EQ(m.CR, "\r");
    EXPECT_EQ(m.Pi, 3.141592654);
    EXPECT_EQ(m.DtR, 0.017453292522222223);
    EXPECT_NE(m.DtR, std::numbers::pi / 180);
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(m.Latitude[tab], 45.0);
        EXPECT_EQ(m.Obliquity[tab], 23.5);
        EXPECT_EQ(m.Eccentricity[tab], 0.017);
        EXPECT_EQ(m.Precession[tab], 256.0);
        EXPECT_EQ(m.LatitudeOut[tab], "45.0\u00BAN");
        EXPECT_EQ(m.ObliquityOut[tab], "23.5\u00BA");
        EXPECT_EQ(m.EccentricityOut[tab], "0.017");
        EXPECT_EQ(m.PrecessionOut[tab], "256\u00BA");
    }
    EXPECT_EQ(m.Latitude[0], 0.0);
    EXPECT_EQ(m.Obliquity[0], 0.0);
    EXPECT_TRUE(m.LatitudeOut[0].empty());
    EXPECT_TRUE(m.PrecessionOut[0].empty());
    EXPECT_TRUE(m.VariableOut.empty());
    EXPECT_EQ(m.yDec.size(), 367u);
    EXPECT_EQ(m.rDistance.size(), 366u);
    EXPECT_EQ(m.EllipseX.size(), 361u);
    EXPECT_EQ(m.SunSolNight.size(), 25u);
}

// --- Scroll units and display strings -----------------------------------------------------

struct ConversionCase {
    std::int64_t kind;
    std::int64_t value;
    double stored;
    const char* text;
};

class UpdateVariableOutputTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UpdateVariableOutputTest, StoresValueAndDisplayString) {
    const auto& c = GetParam();
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(2, c.kind, c.value);
    const double stored[] = {m.Latitude[2], m.Obliquity[2], m.Eccentricity[2], m.Precession[2]};
    const std::string texts[] = {m.LatitudeOut[2], m.ObliquityOut[2], m.EccentricityOut[2],
                                 m.PrecessionOut[2]};
    EXPECT_EQ(stored[c.kind], c.stored);
    EXPECT_EQ(texts[c.kind], c.text);
    // Other tabs keep their values and strings.
    for (int tab : {1, 3, 4, 5}) {
        EXPECT_EQ(m.Latitude[tab], 45.0);
        EXPECT_EQ(m.ObliquityOut[tab], "23.5\u00BA");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScrollUnits, UpdateVariableOutputTest,
    ::testing::Values(
        ConversionCase{0, 270, 45, "45.0\u00BAN"}, ConversionCase{0, 90, -45, "45.0\u00BAS"},
        ConversionCase{0, 180, 0, "0\u00BA"}, ConversionCase{0, 0, -90, "90.0\u00BAS"},
        ConversionCase{0, 360, 90, "90.0\u00BAN"}, ConversionCase{0, 181, 0.5, "0.5\u00BAN"},
        ConversionCase{0, 179, -0.5, "0.5\u00BAS"}, ConversionCase{1, 47, 23.5, "23.5\u00BA"},
        ConversionCase{1, 180, 90, "90.0\u00BA"}, ConversionCase{1, 0, 0, "0.0\u00BA"},
        ConversionCase{2, 17, 0.017, "0.017"}, ConversionCase{2, 0, 0, "0.000"},
        ConversionCase{2, 100, 0.1, "0.100"}, ConversionCase{2, 300, 0.3, "0.300"},
        ConversionCase{3, 256, 256, "256\u00BA"}, ConversionCase{3, 360, 360, "360\u00BA"},
        ConversionCase{3, 0, 0, "0\u00BA"}));

TEST(UpdateVariableOutput, IgnoresUnknownKindsAndTabs) {
    for (auto [tab, kind] : {std::pair<std::int64_t, std::int64_t>{2, 4},
                             {2, -1},
                             {0, 1},
                             {6, 1},
                             {-1, 0},
                             {1000, 2}}) {
        const OrreluxModel before = OpenedModel();
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(tab, kind, 5);
        EXPECT_EQ(m.Latitude, before.Latitude);
        EXPECT_EQ(m.Obliquity, before.Obliquity);
        EXPECT_EQ(m.Eccentricity, before.Eccentricity);
        EXPECT_EQ(m.Precession, before.Precession);
        EXPECT_EQ(m.LatitudeOut, before.LatitudeOut);
        EXPECT_EQ(m.ObliquityOut, before.ObliquityOut);
    }
}

// --- Number formatter ------------------------------------------------------------------------

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, RendersPattern) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(FormatCase{45, "#.0", "45.0"}, FormatCase{0.5, "#.0", "0.5"},
                      FormatCase{0, "#.0", "0.0"}, FormatCase{23.5, "-##.0", "23.5"},
                      FormatCase{-23.07, "-##.0", "-23.1"}, FormatCase{0, "-##.0", "0.0"},
                      FormatCase{0.017, "0.##0", "0.017"}, FormatCase{0, "0.##0", "0.000"},
                      FormatCase{0.983, "#.##0", "0.983"}, FormatCase{1.0169, "#.##0", "1.017"},
                      FormatCase{256, "###", "256"}, FormatCase{0, "###", "0"},
                      FormatCase{-23.069, "-##.#0", "-23.07"}, FormatCase{5, "-##.#0", "5.00"},
                      FormatCase{12.5, "##.#", "12.5"}, FormatCase{12, "##.#", "12"},
                      FormatCase{-3.25, "-##.#", "-3.3"}, FormatCase{-0.01, "-##.#", "0"},
                      FormatCase{0.0125, "#.##0", "0.013"}, FormatCase{2.675, "-##.#0", "2.68"},
                      FormatCase{0.04, "##.#", "0"}, FormatCase{12345, "##,###", "12,345"},
                      FormatCase{999, "##,###", "999"},
                      FormatCase{1234567.4, "##,###", "1,234,567"},
                      FormatCase{-1500, "##,###", "-1,500"}, FormatCase{99.96, "#.0", "100.0"}));

TEST(FormatNumber, NonFiniteValuesGivePlainText) {
    EXPECT_EQ(FormatNumber(std::nan(""), "#.0"), "NaN");
    EXPECT_EQ(FormatNumber(INFINITY, "###"), "Inf");
    EXPECT_EQ(FormatNumber(-INFINITY, "-##.0"), "-Inf");
    EXPECT_EQ(FormatNumber(1e300, "##,###").substr(0, 2), "1,");
}

// --- Orbit geometry ------------------------------------------------------------------------

TEST(FocusAngle, QuadrantsAndTheStarItself) {
    const double pi = TenDigitPi;
    EXPECT_EQ(FocusAngle(1, 0, pi), 0.0);
    EXPECT_EQ(FocusAngle(0, 1, pi), pi / 2);
    EXPECT_EQ(FocusAngle(-1, 0, pi), pi);
    EXPECT_EQ(FocusAngle(0, -1, pi), (3 * pi) / 2);
    EXPECT_EQ(FocusAngle(0, 0, pi), -999.0);
    EXPECT_EQ(FocusAngle(1, -0.0, pi), 0.0);  // negative zero counts as y >= 0
    EXPECT_EQ(FocusAngle(1, -1, pi), 2 * pi - std::atan(1.0));
    EXPECT_EQ(FocusAngle(-1, -1, pi), std::atan(1.0) + pi);
    EXPECT_EQ(FocusAngle(-1, 1, pi), pi - std::atan(1.0));
}

TEST(OrbitGeometry, OrbitalParameters) {
    OrreluxModel m = OpenedModel();
    m.CalculateOrbitalParameters(1, 1000);
    EXPECT_EQ(m.MajorEllipticalAxis[1], 1000.0);
    EXPECT_EQ(m.cFocus[1], 17.0);
    EXPECT_NEAR(m.MinorEllipticalAxis[1], 999.855, 0.0005);
    m.UpdateVariableOutput(1, EccentricityKind, 0);
    m.CalculateOrbitalParameters(1, 1000);
    EXPECT_EQ(m.MinorEllipticalAxis[1], 1000.0);
    EXPECT_EQ(m.cFocus[1], 0.0);
    EXPECT_EQ(m.MajorEllipticalAxis[0], 0.0);
}

TEST(OrbitGeometry, SolPositionAndDeclination) {
    OrreluxModel m = OpenedModel();
    auto p4 = m.CalculateSolPosition(3, 1000, 4);
    EXPECT_EQ(p4.E, 0.0);
    EXPECT_EQ(p4.X, 1000.0);
    EXPECT_EQ(p4.Y, 0.0);
    EXPECT_EQ(m.ThetaFocus[3], 0.0);
    EXPECT_NEAR(m.Declination, -22.802, 0.0005);

    m.CalculateSolPosition(3, 1000, 172);
    EXPECT_NEAR(m.Declination, 23.5, 0.0005);

    auto p1 = m.CalculateSolPosition(3, 1000, 1);
    EXPECT_LT(p1.E, 0.0);
    EXPECT_NEAR(m.Declination, -23.069, 0.0005);

    // The orbit diagram wraps a negative angle by one turn before placing the planet.
    auto wrapped = m.CalculateSolPosition(1, 210, 1, true);
    EXPECT_EQ(wrapped.E, SolOrbitAngle(1, m.Pi) + 2 * m.Pi);
    EXPECT_NEAR(wrapped.X, 209.720, 0.0005);
    EXPECT_NEAR(wrapped.Y, -10.839, 0.0005);
    EXPECT_NEAR(m.ThetaFocus[1], 6.23, 0.005);
}

TEST(OrbitGeometry, SolOrbitAngleOrder) {
    EXPECT_EQ(SolOrbitAngle(4, TenDigitPi), 0.0);
    EXPECT_EQ(SolOrbitAngle(365, TenDigitPi), (((365.0 - 4) / 365) * 2) * TenDigitPi);
    EXPECT_LT(SolOrbitAngle(1, TenDigitPi), 0.0);
}

TEST(OrbitGeometry, DeclinationAtTheStarIsComputedFromTheMarker) {
    OrreluxModel m = OpenedModel();
    m.CalculateOrbitalParameters(1, 0);
    m.CalculateDeclination(1, 0, 0);
    EXPECT_EQ(m.ThetaFocus[1], -999.0);
    EXPECT_EQ(m.Declination, std::sin(256 * m.DtR - -999.0) * 23.5);
}

// --- The year of declinations ----------------------------------------------------------------

struct YearCase {
    const char* name;
    std::int64_t obliquityValue, eccentricityValue, precessionValue;
    std::int64_t spring, summer, fall, winter;
    std::int64_t solsSpring, solsSummer, solsFall, solsWinter;
};

class YearOfDeclinationsTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearOfDeclinationsTest, SolsticesEquinoxesAndSeasons) {
    const auto& c = GetParam();
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(4, ObliquityKind, c.obliquityValue);
    m.UpdateVariableOutput(4, EccentricityKind, c.eccentricityValue);
    m.UpdateVariableOutput(4, PrecessionKind, c.precessionValue);
    m.CalculateYearOfDeclinations(4);
    EXPECT_EQ(m.solSpringEquinox, c.spring);
    EXPECT_EQ(m.solSummerSolistice, c.summer);
    EXPECT_EQ(m.solFallEquinox, c.fall);
    EXPECT_EQ(m.SolWinterSolstice, c.winter);
    EXPECT_EQ(m.solsSpring, c.solsSpring);
    EXPECT_EQ(m.solsSummer, c.solsSummer);
    EXPECT_EQ(m.solsFall, c.solsFall);
    EXPECT_EQ(m.solsWinter, c.solsWinter);
    EXPECT_EQ(m.yDec[0], m.yDec[365]);
    EXPECT_EQ(m.yDec[366], m.yDec[1]);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, YearOfDeclinationsTest,
    ::testing::Values(YearCase{"Starting", 47, 17, 256, 80, 172, 265, 355, 92, 93, 90, 90},
                      YearCase{"Circular", 47, 0, 256, 81, 172, 264, 355, 91, 92, 91, 91},
                      YearCase{"Precession0", 47, 17, 0, 186, 279, 4, 94, 93, 90, 90, 92},
                      YearCase{"Precession360", 47, 17, 360, 187, 279, 4, 94, 92, 90, 90, 93},
                      YearCase{"Eccentric", 47, 300, 256, 64, 167, 281, 359, 103, 114, 78, 70},
                      YearCase{"Obliquity90", 180, 17, 256, 80, 172, 265, 355, 92, 93, 90, 90},
                      YearCase{"Obliquity0", 0, 17, 256, -999, 1, 365, 1, 1000, 364, 1, -635}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YearOfDeclinations, Distances) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(1);
    EXPECT_NEAR(m.rDistance[4], 0.983, 1e-12);
    EXPECT_NEAR(m.rDistance[186], 1.017, 0.0005);
    EXPECT_EQ(m.rDistance[0], 0.0);

    m.UpdateVariableOutput(1, EccentricityKind, 0);
    m.CalculateYearOfDeclinations(1);
    for (int j = 1; j <= 365; ++j) EXPECT_NEAR(m.rDistance[j], 1.0, 1e-15) << j;

    m.UpdateVariableOutput(1, EccentricityKind, 300);
    m.CalculateYearOfDeclinations(1);
    EXPECT_NEAR(m.rDistance[4], 0.7, 1e-12);

    m.UpdateVariableOutput(1, ObliquityKind, 180);
    m.UpdateVariableOutput(1, EccentricityKind, 17);
    m.CalculateYearOfDeclinations(1);
    EXPECT_NEAR(m.yDec[355], -90, 0.01);
}

TEST(YearOfDeclinations, LeavesOrbitFiguresAlone) {
    OrreluxModel m = OpenedModel();
    m.CalculateOrbitalParameters(2, 210);
    m.CalculateYearOfDeclinations(2);
    EXPECT_EQ(m.MajorEllipticalAxis[2], 210.0);
}

// --- Projected latitude circles ---------------------------------------------------------------

TEST(LatitudeCircles, ViewsFromAboveAndBelow) {
    OrreluxModel m = OpenedModel();
    for (std::int64_t view : {ViewFromAbove, ViewFromBelow}) {
        SCOPED_TRACE(view);
        m.CalculateLatidueCircleParameters(1, 75, 45, view);
        EXPECT_NEAR(m.rLong, 53.033, 0.0005);
        EXPECT_NEAR(m.rShort, 48.634, 0.0005);
        EXPECT_NEAR(m.xEllCenter, -20.519, 0.0005);
        EXPECT_NEAR(m.yEllCenter, -5.116, 0.0005);
        EXPECT_EQ(m.AmountLatitudeCircleToDraw, view == ViewFromAbove ? 100 : 0);
        m.CalculateEllipse();
        EXPECT_NEAR(m.EllipseX[0], 0, 1e-12);
        EXPECT_NEAR(m.EllipseY[0], 48.634, 0.0005);
        EXPECT_NEAR(m.EllipseX[90], 53.033, 0.0005);
        EXPECT_NEAR(m.EllipseY[180], -48.634, 0.0005);
        EXPECT_NEAR(m.EllipseX[270], -53.033, 0.0005);
        EXPECT_NE(m.EllipseX[360], 0.0);
        EXPECT_NEAR(m.EllipseX[360], 4.35e-8, 0.01e-8);
        m.RotateEllipse(1, view);
        EXPECT_NEAR(m.EllipseX[0], -47.190, 0.0005);
        EXPECT_NEAR(m.EllipseY[0], -11.766, 0.0005);
        EXPECT_NEAR(m.EllipseX[90], -12.830, 0.0005);
        EXPECT_NEAR(m.EllipseY[90], 51.458, 0.0005);
        EXPECT_NEAR(m.EllipseX[180], 47.190, 0.0005);
        EXPECT_NEAR(m.EllipseY[270], -51.458, 0.0005);
    }
}

TEST(LatitudeCircles, ViewFromTheSide) {
    OrreluxModel m = OpenedModel();
    m.CalculateLatidueCircleParameters(1, 75, 45, ViewFromSide);
    EXPECT_NEAR(m.rLong, 53.033, 0.0005);
    EXPECT_NEAR(m.rShort, 5.116, 0.0005);
    EXPECT_NEAR(m.xEllCenter, -20.519, 0.0005);
    EXPECT_NEAR(m.yEllCenter, 48.634, 0.0005);
    EXPECT_EQ(m.AmountLatitudeCircleToDraw, 5);
    m.CalculateEllipse();
    m.RotateEllipse(1, ViewFromSide);
    EXPECT_NEAR(m.EllipseX[0], -1.989, 0.0005);
    EXPECT_NEAR(m.EllipseY[0], 4.714, 0.0005);
    EXPECT_NEAR(m.EllipseX[90], 48.862, 0.0005);
    EXPECT_NEAR(m.EllipseY[90], 20.615, 0.0005);
}

struct AmountCase {
    std::int64_t view;
    std::int64_t obliquityValue;
    std::int64_t precession;
    double latitude;
    std::int64_t amount;
};

class LatitudeCircleAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(LatitudeCircleAmountTest, Threshold) {
    const auto& c = GetParam();
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(1, ObliquityKind, c.obliquityValue);
    m.UpdateVariableOutput(1, PrecessionKind, c.precession);
    m.CalculateLatidueCircleParameters(1, 75, c.latitude, c.view);
    EXPECT_EQ(m.AmountLatitudeCircleToDraw, c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, LatitudeCircleAmountTest,
    ::testing::Values(AmountCase{0, 47, 256, 43.5, 100}, AmountCase{0, 47, 256, 43.0, 5},
                      AmountCase{0, 47, 256, 0, 50}, AmountCase{0, 47, 256, -7.0, 5},
                      AmountCase{0, 47, 256, -7.5, 0}, AmountCase{0, 0, 256, 0, 100},
                      AmountCase{0, 0, 256, 20, 100}, AmountCase{0, 0, 256, 19.5, 5},
                      AmountCase{0, 0, 256, -0.5, 0}, AmountCase{2, 47, 256, -43.5, 100},
                      AmountCase{2, 47, 256, -43.0, 5}, AmountCase{2, 47, 256, 0, 50},
                      AmountCase{2, 47, 256, 7.0, 5}, AmountCase{2, 47, 256, 7.5, 0},
                      AmountCase{1, 47, 256, -84.5, 0}, AmountCase{1, 47, 256, -84.0, 5},
                      AmountCase{1, 47, 256, 85, 5}, AmountCase{1, 47, 0, 67, 0},
                      AmountCase{1, 47, 0, 66, 5}, AmountCase{1, 47, 0, -80, 5},
                      AmountCase{1, 47, 360, 67, 0}, AmountCase{1, 47, 360, 66, 5},
                      AmountCase{1, 47, 180, -67, 0}, AmountCase{1, 47, 180, -66, 5},
                      AmountCase{1, 47, 90, 89, 5}, AmountCase{1, 47, 270, -89, 5},
                      AmountCase{1, 0, 0, 80, 5}));

TEST(LatitudeCircles, SideViewAtPrecessionZeroLeavesPointsUnturned) {
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(1, PrecessionKind, 0);
    m.CalculateLatidueCircleParameters(1, 75, 45, ViewFromSide);
    m.CalculateEllipse();
    const auto x = m.EllipseX;
    const auto y = m.EllipseY;
    m.RotateEllipse(1, ViewFromSide);
    for (int i = 0; i <= 360; ++i) {
        EXPECT_NEAR(m.EllipseX[i], x[i], 1e-7);
        EXPECT_NEAR(m.EllipseY[i], y[i], 1e-7);
    }
}

TEST(LatitudeCircles, EdgeOnCirclesStayFiniteWhereRoundingLiftsTheArcsine) {
    for (std::int64_t obliquityValue : {59, 78, 151, 159, 161, 172}) {
        for (std::int64_t precession : {90, 270}) {
            OrreluxModel m = OpenedModel();
            m.UpdateVariableOutput(1, ObliquityKind, obliquityValue);
            m.UpdateVariableOutput(1, PrecessionKind, precession);
            m.CalculateLatidueCircleParameters(1, 75, 30, ViewFromSide);
            ASSERT_TRUE(std::isfinite(m.rShort)) << obliquityValue << " " << precession;
            EXPECT_NEAR(m.rShort, 0, 1e-6);
            m.CalculateEllipse();
            m.RotateEllipse(1, ViewFromSide);
            for (int i = 0; i <= 360; ++i) {
                ASSERT_TRUE(std::isfinite(m.EllipseX[i]) && std::isfinite(m.EllipseY[i]));
            }
        }
    }
}

TEST(LatitudeCircles, ZeroRadiusKeepsPointsAtTheCentre) {
    OrreluxModel m = OpenedModel();
    m.CalculateLatidueCircleParameters(1, 0, 45, ViewFromAbove);
    m.CalculateEllipse();
    m.RotateEllipse(1, ViewFromAbove);
    for (int i = 0; i <= 360; ++i) {
        EXPECT_EQ(m.EllipseX[i], 0.0);
        EXPECT_EQ(m.EllipseY[i], 0.0);
    }
}

TEST(LatitudeCircles, OutOfRangeTabOrViewChangesNothing) {
    OrreluxModel m = OpenedModel();
    m.CalculateLatidueCircleParameters(1, 75, 45, ViewFromAbove);
    const double rLong = m.rLong;
    m.CalculateLatidueCircleParameters(1, 10, 0, 3);
    m.CalculateLatidueCircleParameters(7, 10, 0, ViewFromAbove);
    EXPECT_EQ(m.rLong, rLong);
    m.CalculateYearOfDeclinations(0);
    m.CalculateSolPosition(6, 1000, 1);
    EXPECT_EQ(m.solSpringEquinox, 0);
    EXPECT_EQ(m.Declination, 0.0);
}
