// Every number that the support documents quote is what the program computes:
// each quote below is built from the program's own model and solar quantities
// and must appear word for word in the document's source.
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "diagrams/PlanetViewDiagram.h"
#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"
#include "support/KeplerSeasons.h"

namespace orrelux {
namespace {

std::string source(const char* name) {
    QFile file(QStringLiteral(ORRELUX_DOCUMENT_SOURCE_DIR "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Rounded to `decimals` places, without trailing zeros ("1.100" -> "1.1").
std::string trimmed(double value, int decimals) {
    std::string s = fixed(value, decimals);
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string sols(std::int64_t n) { return std::to_string(n); }

void expectQuoted(const char* document, const std::vector<std::string>& quotes) {
    const std::string text = source(document);
    ASSERT_FALSE(text.empty()) << document;
    for (const std::string& quote : quotes)
        EXPECT_NE(text.find(quote), std::string::npos) << document << " should say: " << quote;
}

// The model's year for one tab's worth of parameters.
OrreluxModel year(double obliquity, double eccentricity, double precession) {
    OrreluxModel m;
    m.SetConstants();
    m.Obliquity[1] = obliquity;
    m.Eccentricity[1] = eccentricity;
    m.Precession[1] = precession;
    m.CalculateYearOfDeclinations(1);
    return m;
}

OrreluxModel earth() {
    OrreluxModel m;
    m.SetTabDefaults();
    m.SetConstants();
    m.CalculateYearOfDeclinations(1);
    return m;
}

// The daily flux factor of a sol on an orbit of that eccentricity (a = 1).
double flux(std::int64_t sol, double e) {
    return StarFlux(SolOrbitAngle(static_cast<double>(sol), TenDigitPi), 1,
                    std::sqrt((1 - e * e) * 1), e);
}

const double CircularFlux = StarFlux(0, 1, 1, 0);

// The largest difference over a year between the program's declination rule
// (obliquity × sine) and the exact one for a sphere.
double largestDeclinationDifference(double obliquity) {
    double largest = 0;
    for (int i = 0; i <= 9000; ++i) {
        const double s = std::sin(i / 100.0 * SolarDtR);
        const double exact = std::asin(std::sin(obliquity * SolarDtR) * s) / SolarDtR;
        largest = std::max(largest, std::fabs(obliquity * s - exact));
    }
    return largest;
}

// How many minutes longer than 12 hours a day on Earth lasts at a latitude
// with the declination at 0º, when sunrise and sunset are taken as the moments
// the Sun's centre is 0.833º below the horizon (the air's bending of the light
// and the Sun's half-width): cos H = (sin h - sin L sin D) / (cos L cos D),
// which with D = 0 is sin h / cos L, and the day is 2H/15 hours long.
constexpr double EarthSunriseDepth = 0.833;
long earthEquinoxDayExtraMinutes(double latitude) {
    const double rad = std::numbers::pi / 180;
    const double cosH = std::sin(-EarthSunriseDepth * rad) / std::cos(latitude * rad);
    const double hours = 2 * (std::acos(cosH) / rad) / 15;
    return std::lround((hours - 12) * 60);
}

// What the Planet View prints for one quantity at a latitude on a sol, with
// Earth's settings.
std::string planetViewShows(std::int64_t mode, double latitude, std::int64_t sol) {
    OrreluxModel m;
    m.SetTabDefaults();
    m.SetConstants();
    const SolPosition planet = m.CalculateSolPosition(PlanetViewTab, 1000, sol);
    LatitudeValueTable table;
    FillLatitudeValueTable(table, m, mode, planet);
    return ValueText(table, mode, static_cast<std::int64_t>((latitude + 90) * 2));
}

TEST(SupportDocumentNumbers, KeyTerms) {
    const OrreluxModel m = earth();
    ASSERT_DOUBLE_EQ(m.Obliquity[1], 23.5);
    ASSERT_DOUBLE_EQ(m.Eccentricity[1], 0.017);
    ASSERT_DOUBLE_EQ(m.Precession[1], 256);

    // Perihelion and aphelion: the nearest and farthest sols of the year.
    std::int64_t nearest = 1, farthest = 1;
    for (std::int64_t s = 1; s <= 365; ++s) {
        if (m.rDistance[s] < m.rDistance[nearest]) nearest = s;
        if (m.rDistance[s] > m.rDistance[farthest]) farthest = s;
    }
    // The polar circle: 24 hours at the summer solstice, none at the winter one.
    const double polar = 90 - m.Obliquity[1];
    EXPECT_EQ(DaylightHours(polar, 23.5), 24);
    EXPECT_EQ(DaylightHours(polar, -23.5), 0);
    // Beam spread 2 with the star 30º high (noon at 60ºN on an equinox).
    EXPECT_EQ(fixed(NoonSunAngle(60, 0), 2), "30.00");
    // On the polar circle itself the solstice sols fall just short of 24 and
    // 0 hours; every half degree poleward of it reaches both.
    std::int64_t longestSol = 1, shortestSol = 1;
    for (std::int64_t s = 1; s <= 365; ++s) {
        if (DaylightHours(polar, m.yDec[s]) > DaylightHours(polar, m.yDec[longestSol]))
            longestSol = s;
        if (DaylightHours(polar, m.yDec[s]) < DaylightHours(polar, m.yDec[shortestSol]))
            shortestSol = s;
    }
    const double longest = DaylightHours(polar, m.yDec[longestSol]);
    const double shortest = DaylightHours(polar, m.yDec[shortestSol]);
    EXPECT_GT(longest, 24 - 1.0 / 60);
    EXPECT_LT(longest, 24);
    EXPECT_LT(shortest, 1.0 / 60);
    EXPECT_GT(shortest, 0);
    for (double lat = polar + 0.5; lat <= 90; lat += 0.5) {
        double most = 0, least = 24;
        for (std::int64_t s = 1; s <= 365; ++s) {
            most = std::max(most, DaylightHours(lat, m.yDec[s]));
            least = std::min(least, DaylightHours(lat, m.yDec[s]));
        }
        EXPECT_EQ(most, 24) << lat;
        EXPECT_EQ(least, 0) << lat;
    }

    // The simplifications. Seasons at eccentricity 0.3, over every
    // precession, against a real planet's on the same orbit.
    std::int64_t fewest = 365, most = 0;
    for (int p = 0; p < 360; ++p) {
        const OrreluxModel y = year(23.5, 0.3, p);
        for (std::int64_t n : {y.solsSpring, y.solsSummer, y.solsFall, y.solsWinter}) {
            fewest = std::min(fewest, n);
            most = std::max(most, n);
        }
    }
    const SeasonRange real = KeplerSeasonRange(0.3);
    EXPECT_LT(real.shortest, fewest);
    EXPECT_GT(real.longest, most);
    // A day of 12 hours everywhere but at the poles with the declination at 0º.
    for (int step = 1; step < 360; ++step)
        EXPECT_NEAR(DaylightHours(step / 2.0 - 90, 0), 12, 1e-6) << step;
    EXPECT_EQ(planetViewShows(HoursDaylight, 45, m.solSpringEquinox), "12 hr");
    // The equinox sols are those whose declination comes closest to 0º, yet
    // it is not 0º on them, and near the poles their daylight shows it.
    for (const std::int64_t sol : {m.solSpringEquinox, m.solFallEquinox}) {
        const double d = std::fabs(m.yDec[static_cast<std::size_t>(sol)]);
        EXPECT_GT(d, 0) << sol;
        EXPECT_LT(d, 0.3) << sol;
        EXPECT_LE(d, std::fabs(m.yDec[static_cast<std::size_t>(sol - 1)])) << sol;
        EXPECT_LE(d, std::fabs(m.yDec[static_cast<std::size_t>(sol + 1)])) << sol;
    }
    const double fallDec = m.yDec[static_cast<std::size_t>(m.solFallEquinox)];
    const double north85 = DaylightHours(85, fallDec);
    const double north895 = DaylightHours(89.5, fallDec);
    const double south85 = DaylightHours(-85, fallDec);
    EXPECT_LT(north85, 11.95);
    EXPECT_LT(north895, 11.95);
    EXPECT_GT(south85, 12.05);
    EXPECT_EQ(planetViewShows(HoursDaylight, 85, m.solFallEquinox), fixed(north85, 1) + " hr");
    EXPECT_EQ(planetViewShows(HoursDaylight, 89.5, m.solFallEquinox), fixed(north895, 1) + " hr");
    EXPECT_EQ(planetViewShows(HoursDaylight, -85, m.solFallEquinox), fixed(south85, 1) + " hr");
    std::string fallDecText = trimmed(fallDec, 1);
    ASSERT_EQ(fallDecText.front(), '-');
    fallDecText = "−" + fallDecText.substr(1);
    // On Earth the Sun's disc and the air's bending of its light lengthen the
    // day, more the farther from the equator.
    const long longer[] = {earthEquinoxDayExtraMinutes(0), earthEquinoxDayExtraMinutes(45),
                           earthEquinoxDayExtraMinutes(60), earthEquinoxDayExtraMinutes(polar),
                           earthEquinoxDayExtraMinutes(80)};
    for (std::size_t i = 1; i < std::size(longer); ++i) EXPECT_GT(longer[i], longer[i - 1]);
    // The noon angle at 80ºN on the winter solstice: 0 on the charts, below
    // the horizon in the Planet View.
    const double winter = m.yDec[static_cast<std::size_t>(m.SolWinterSolstice)];
    EXPECT_EQ(NoonSunAngle(80, winter), 0);
    const std::string below = fixed(-NoonSunAngleUnclipped(80, winter), 1);
    EXPECT_EQ(planetViewShows(LocalNoonSunAngle, 80, m.SolWinterSolstice), "-" + below + "º");

    expectQuoted(
        "OrreluxKeyTerms.md",
        {
            "every orbit passes aphelion on sol " + sols(farthest),
            "every orbit passes perihelion on sol " + sols(nearest),
            "finds them on sols " + sols(m.solSpringEquinox) + " and " + sols(m.solFallEquinox),
            "finds them on sols " + sols(m.solSummerSolistice) + " and " +
                sols(m.SolWinterSolstice),
            "spring " + sols(m.solsSpring) + " sols, summer " + sols(m.solsSummer) + ", fall " +
                sols(m.solsFall) + " and winter " + sols(m.solsWinter),
            trimmed(polar, 1) + "ºN (the Arctic Circle)",
            "Earth's is about " + trimmed(m.Obliquity[1], 1) + "º",
            "Earth's eccentricity today is about " + trimmed(m.Eccentricity[1], 3),
            "Orrelux starts at " + trimmed(m.Precession[1], 0) + "º",
            "with a noon star angle of 30º it is " + trimmed(PeakEnergyPercent(60, 0), 2) + "%",
            "Orrelux uses Earth's value, " + trimmed(SolarConstant, 0) + " W/m²",
            "the same beam covers twice the area",
            "66.5ºN has at most " + fixed(longest, 2) + " hours of daylight, on sol " +
                sols(longestSol) + ", and at least " + fixed(shortest, 2) + " hours, on sol " +
                sols(shortestSol),
            "with eccentricity 0.3 Orrelux's seasons last " + sols(fewest) + " to " + sols(most) +
                " sols, where a real planet on the same orbit would have seasons of about " +
                fixed(real.shortest, 0) + " to " + fixed(real.longest, 0) + " days",
            "differs from it by up to " + fixed(largestDeclinationDifference(23.5), 2) +
                "º at Earth's obliquity of 23.5º, but by up to about " +
                fixed(largestDeclinationDifference(90), 0) + "º at an obliquity of 90º",
            "With the declination at 0º every latitude except the poles has 12 hours of "
            "daylight",
            "Orrelux finds them on sols " + sols(m.solSpringEquinox) + " and " +
                sols(m.solFallEquinox) +
                ", where the declination comes closest to 0º without being exactly 0º (about " +
                fallDecText + "º on sol " + sols(m.solFallEquinox) + ")",
            "Near the poles that gives noticeably less or more than 12 hours: on sol " +
                sols(m.solFallEquinox) + ", 85ºN has " + fixed(north85, 1) +
                " hours of daylight and 89.5ºN only " + fixed(north895, 1) +
                " hours, while 85ºS has " + fixed(south85, 1) + " hours",
            "so when the declination is 0º the day lasts 12 hours at every latitude except the "
            "poles",
            "show the Sun while its centre is as much as " + trimmed(EarthSunriseDepth, 3) +
                "º below the horizon, so that day lasts about " + std::to_string(longer[0]) +
                " minutes more than 12 hours at the equator, " + std::to_string(longer[1]) +
                " at 45º, " + std::to_string(longer[2]) + " at 60º, " + std::to_string(longer[3]) +
                " on the polar circles and " + std::to_string(longer[4]) + " at 80º",
            "the star is " + below +
                "º below the horizon at noon; the Planet View gives that "
                "angle as −" +
                below + "º",
        });
}

TEST(SupportDocumentNumbers, UsingDeclinationCircles) {
    const OrreluxModel m = earth();
    ASSERT_EQ(m.solSummerSolistice, 172);
    ASSERT_EQ(m.SolWinterSolstice, 355);
    // On the polar circle the solstices give 24 and 0 hours to within a
    // minute, but not exactly: the star sets, and rises, for a moment.
    const double summer = DaylightHours(66.5, m.yDec[172]);
    const double winter = DaylightHours(66.5, m.yDec[355]);
    EXPECT_GT(summer, 24 - 1.0 / 60);
    EXPECT_LT(summer, 24);
    EXPECT_LT(winter, 1.0 / 60);
    EXPECT_GT(winter, 0);

    expectQuoted(
        "UsingDeclinationCircles.md",
        {
            "that is 90º − 21.5º = " + trimmed(NoonSunAngle(45, 23.5), 2) + "º",
            "it is 90º − 68.5º = " + trimmed(NoonSunAngle(45, -23.5), 2) + "º",
            "choose the northern summer solstice, sol " + sols(m.solSummerSolistice),
            "At the winter solstice, sol " + sols(m.SolWinterSolstice),
            "the star sets for well under a minute (Orrelux gives " + fixed(summer, 3) + " hours)",
            "the star rises for well under a minute (Orrelux gives " + fixed(winter, 3) + " hours)",
        });
}

TEST(SupportDocumentNumbers, DeclinationCirclesOnAnyPlanet) {
    EXPECT_EQ(SolOrbitAngle(4, TenDigitPi), 0);
    EXPECT_LT(SolOrbitAngle(186, TenDigitPi), TenDigitPi);
    EXPECT_GT(SolOrbitAngle(186, TenDigitPi), TenDigitPi * 0.99);

    struct Planet {
        double o, e, p;
        const char* label;
    };
    const Planet planets[] = {{23.5, 0.017, 256, "23.5º, 0.017, 256º (Earth)"},
                              {23.5, 0.3, 256, "23.5º, 0.3, 256º"},
                              {23.5, 0.017, 90, "23.5º, 0.017, 90º"},
                              {45, 0.2, 0, "45º, 0.2, 0º"}};
    std::vector<std::string> quotes;
    for (const Planet& p : planets) {
        const OrreluxModel m = year(p.o, p.e, p.p);
        quotes.push_back(std::string("| ") + p.label + " | " + sols(m.solSummerSolistice) + " | " +
                         sols(m.solFallEquinox) + " | " + sols(m.SolWinterSolstice) + " | " +
                         sols(m.solSpringEquinox) + " |");
        quotes.push_back(std::string("| ") + p.label + " | " + sols(m.solsSpring) + " sols | " +
                         sols(m.solsSummer) + " sols | " + sols(m.solsFall) + " sols | " +
                         sols(m.solsWinter) + " sols |");
    }
    const OrreluxModel pole = year(23.5, 0.017, 90);
    quotes.push_back("falls at perihelion on sol " + sols(pole.solSummerSolistice));
    quotes.push_back("with Earth's 256º it falls on sol " + sols(earth().solSummerSolistice));

    // The exact rule against the program's: the largest difference over a year.
    EXPECT_LT(largestDeclinationDifference(23.5), 0.3);
    quotes.push_back("less than 0.3º for Earth's obliquity, though by up to about " +
                     fixed(largestDeclinationDifference(60), 0) + "º for an obliquity of 60º");
    quotes.push_back("The magenta circle marks the latitude equal to the declination, " +
                     trimmed(earth().yDec[172], 1) + "ºN: there the star stands overhead");
    expectQuoted("DeclinationCirclesOnAnyPlanet.md", quotes);

    // The two stars of the last rule: obliquity 90º and precession 90º.
    const OrreluxModel tilted = year(90, 0.017, 90);
    EXPECT_NEAR(tilted.yDec[4], 90, 1e-6);
    EXPECT_NEAR(tilted.yDec[186], -90, 0.05);
}

TEST(SupportDocumentNumbers, CalculatingTimeWithDeclinationCircles) {
    const double summer = DaylightHours(45, 23.5);
    const double winter = DaylightHours(45, -23.5);
    const double half = summer / 2;
    auto clock = [](double hours) {
        const int minutes = static_cast<int>(std::lround(hours * 60));
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d",
                      (minutes / 60) % 12 == 0 ? 12 : (minutes / 60) % 12, minutes % 60);
        return std::string(text);
    };
    std::vector<std::string> quotes = {
        "tan 23.5º = " + fixed(std::tan(23.5 * SolarDtR), 4),
        "cos H = −" + fixed(std::tan(23.5 * SolarDtR), 4) +
            " and H = " + fixed(summer * 15 / 2, 2) + "º",
        "2 × " + fixed(summer * 15 / 2, 2) + " ÷ 15 = " + fixed(summer, 2) + " hours",
        "12 − " + fixed(half, 2) + " = " + fixed(12 - half, 2) + " (" + clock(12 - half) +
            " in the morning)",
        "12 + " + fixed(half, 2) + " = " + fixed(12 + half, 2) + " (" + clock(12 + half) +
            " in the evening)",
        "H = " + fixed(winter * 15 / 2, 2) + "º, and the day lasts only " + fixed(winter, 2) +
            " hours",
        "−tan 80º × tan 23.5º = −" + fixed(std::tan(80 * SolarDtR), 3) + " × " +
            fixed(std::tan(23.5 * SolarDtR), 4) + " = −" +
            fixed(std::tan(80 * SolarDtR) * std::tan(23.5 * SolarDtR), 2),
    };
    const std::pair<double, const char*> rows[] = {
        {0, "0º (equator)"}, {23.5, "23.5ºN"}, {45, "45ºN"}, {66.5, "66.5ºN"}, {80, "80ºN"}};
    for (const auto& [L, label] : rows)
        quotes.push_back(std::string("| ") + label + " | " + fixed(DaylightHours(L, 23.5), 2) +
                         " hours | " + fixed(DaylightHours(L, 0), 2) + " hours | " +
                         fixed(DaylightHours(L, -23.5), 2) + " hours |");
    expectQuoted("CalculatingTimeWithDeclinationCircles.md", quotes);

    // The poles as the text describes them.
    EXPECT_EQ(DaylightHours(90, 0), 0);
    EXPECT_EQ(DaylightHours(90, 0.5), 24);
    EXPECT_EQ(DaylightHours(-90, -0.5), 24);
    EXPECT_EQ(DaylightHours(-90, 0.5), 0);
}

TEST(SupportDocumentNumbers, DeclinationCirclesAndRadiationBudgets) {
    const double F = CircularFlux;
    const OrreluxModel m = earth();
    const double perihelion = flux(4, 0.017);
    const double aphelion = flux(186, 0.017);
    std::vector<std::string> quotes = {
        "giving " + fixed(PeakEnergyPercent(45, 23.5), 2) + "%",
        "giving " + fixed(PeakEnergyPercent(45, -23.5), 2) + "%",
        "S = " + trimmed(SolarConstant, 0) + " W/m²",
        "F = 1367 × 24 ÷ π = " + fixed(F, 2) + " Wh/m²",
        "(F = " + fixed(F, 2) + " Wh/m²)",
        "the equator receives the most, " + fixed(DailySolarEnergy(0, 0, F), 2) +
            " kWh/m², exactly F ÷ 1000",
        "more than anywhere else on the planet, " + fixed(DailySolarEnergy(90, 23.5, F), 2) +
            " kWh/m²",
        fixed(perihelion, 2) + " Wh/m² at perihelion (sol 4) and " + fixed(aphelion, 2) +
            " Wh/m² at aphelion (sol 186), about " + fixed(100 * (1 - aphelion / perihelion), 0) +
            "% less",
        "45ºN receives " + fixed(DailySolarEnergy(45, m.yDec[172], flux(172, 0.017)), 2) +
            " kWh/m² at its summer solstice (sol " + sols(m.solSummerSolistice),
        "45ºS receives " + fixed(DailySolarEnergy(-45, m.yDec[355], flux(355, 0.017)), 2) +
            " kWh/m² at its summer solstice (sol " + sols(m.SolWinterSolstice),
    };
    EXPECT_EQ(fixed(DailySolarEnergy(0, 0, F), 2), fixed(F / 1000, 2));
    const std::pair<double, const char*> rows[] = {
        {0, "0º (equator)"}, {23.5, "23.5ºN"}, {45, "45ºN"}, {66.5, "66.5ºN"}, {90, "90ºN (pole)"}};
    for (const auto& [L, label] : rows)
        quotes.push_back(std::string("| ") + label + " | " +
                         fixed(DailySolarEnergy(L, 23.5, F), 2) + " | " +
                         fixed(DailySolarEnergy(L, 0, F), 2) + " | " +
                         fixed(DailySolarEnergy(L, -23.5, F), 2) + " |");
    expectQuoted("DeclinationCirclesAndRadiationBudgets.md", quotes);

    // The pole and star-over-a-pole rules: 24 hours at a constant height.
    EXPECT_NEAR(DailySolarEnergy(90, 30, F), SolarConstant * 24 * 0.5 / 1000, 1e-6);
    EXPECT_NEAR(DailySolarEnergy(30, 90, F), SolarConstant * 24 * 0.5 / 1000, 1e-6);
    EXPECT_EQ(DailySolarEnergy(-30, 90, F), 0);
    EXPECT_EQ(DailySolarEnergy(90, -10, F), 0);
}

TEST(SupportDocumentNumbers, DealingWithDistanceFromStar) {
    const OrreluxModel m = earth();
    const double summer = DailySolarEnergy(45, m.yDec[172], flux(172, 0.017));
    const std::string energy = fixed(summer, 2);
    const double mars = 1 / (1.524 * 1.524);
    const double venus = 1 / (0.723 * 0.723);
    std::vector<std::string> quotes = {
        "| 0.5 AU | " + trimmed(1 / (0.5 * 0.5), 3) + " |",
        "| 2 AU | " + trimmed(1 / (2.0 * 2.0), 3) + " |",
        "| 3 AU | " + trimmed(1 / (3.0 * 3.0), 3) + " |",
        "a total daily solar energy of " + energy + " kWh/m² at its summer solstice (sol 172)",
        "(1 ÷ 1.524)² = " + fixed(mars, 3),
        energy + " × " + fixed(mars, 3) + " = " +
            fixed(std::stod(energy) * std::stod(fixed(mars, 3)), 2) + " kWh/m²",
        "the factor is " + fixed(venus, 3) + " and it would receive " +
            fixed(std::stod(energy) * std::stod(fixed(venus, 3)), 2) + " kWh/m²",
        "1367 × " + fixed(mars, 3) + " = " + fixed(SolarConstant * std::stod(fixed(mars, 3)), 0) +
            " W/m²",
        "| Mercury | 0.3871 AU | " + fixed(1 / (0.3871 * 0.3871), 2) + " |",
        "| Venus | 0.723 AU | " + fixed(venus, 3) + " |",
        "| Mars | 1.524 AU | " + fixed(mars, 3) + " |",
        "| Jupiter | 5.203 AU | " + fixed(1 / (5.203 * 5.203), 4) + " |",
    };
    // Perihelion and aphelion in the program: its distances and the ratio of
    // its flux to the flux at 1 AU.
    const std::pair<double, const char*> orbits[] = {
        {0.017, "0.017 (Earth)"}, {0.1, "0.1"}, {0.3, "0.3 (largest in Orrelux)"}};
    for (const auto& [e, label] : orbits) {
        const OrreluxModel o = year(23.5, e, 256);
        quotes.push_back(std::string("| ") + label + " | " + trimmed(o.rDistance[4], 3) + " AU | " +
                         fixed(flux(4, e) / CircularFlux, 3) + " | " +
                         trimmed(o.rDistance[186], 3) + " AU | " +
                         fixed(flux(186, e) / CircularFlux, 3) + " |");
    }
    quotes.push_back("(2.041 ÷ 0.592 = " + fixed(flux(4, 0.3) / flux(186, 0.3), 2) + ")");
    // Mercury's factor is the one the Overview's picture of the planets
    // prints from Mercury's mean distance, 0.38709927 AU.
    EXPECT_EQ(fixed(1 / (0.3871 * 0.3871), 2), fixed(1 / (0.38709927 * 0.38709927), 2));
    expectQuoted("DealingWithDistanceFromStar.md", quotes);
}

TEST(SupportDocumentNumbers, DealingWithStarTemperature) {
    const OrreluxModel m = earth();
    const std::string energy = fixed(DailySolarEnergy(45, m.yDec[172], flux(172, 0.017)), 2);
    const double sigma = 5.67e-8;
    const double cooler = std::pow(0.8, 4);
    const double atMars = std::stod(energy) * std::stod(fixed(1 / (1.524 * 1.524), 3));
    const double aroundCoolerStar = std::stod(energy) * cooler;
    EXPECT_LT(aroundCoolerStar, atMars);  // "a little less than ... at Mars' distance"
    expectQuoted(
        "DealingWithStarTemperature.md",
        {
            "| half as hot | " + trimmed(std::pow(0.5, 4), 4) + " |",
            "| 20% cooler | " + trimmed(cooler, 4) + " |",
            "| 20% hotter | " + trimmed(std::pow(1.2, 4), 4) + " |",
            "| twice as hot | " + trimmed(std::pow(2.0, 4), 4) + " |",
            "about " + fixed(sigma * std::pow(5772.0, 4) / 1e6, 0) + " million watts",
            "solar constant, " + trimmed(SolarConstant, 0) + " W/m²",
            "energy of " + energy + " kWh/m² at its summer solstice (sol 172)",
            energy + " × " + trimmed(cooler, 4) + " = " + fixed(aroundCoolerStar, 2) + " kWh/m²",
            "0.8² = " + trimmed(0.8 * 0.8, 2) + " AU",
            "1.2² = " + trimmed(1.2 * 1.2, 2) + " AU",
            "For the Sun this is " + fixed(2898 / 5772.0, 2) + " μm",
            "A star of 3,000 K shines most brightly at " + fixed(2898 / 3000.0, 2) + " μm",
        });
    EXPECT_LT(2898 / 10000.0, 0.4);  // ultraviolet
}

}  // namespace
}  // namespace orrelux
