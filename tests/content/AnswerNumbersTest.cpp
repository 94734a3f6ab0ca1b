// Every number the answers and key ideas quote, recomputed with the model and
// the solar quantities for the settings the text names.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/BigIdeasTexts.h"
#include "diagrams/ParameterReadout.h"
#include "diagrams/PlanetViewDiagram.h"
#include "model/NumberFormat.h"
#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"
#include "support/KeplerSeasons.h"
#include "support/OpenedModel.h"
#include "support/Sweep.h"

namespace orrelux {
namespace {

constexpr int kTab = 1;  // the model tab the orbits are computed on

struct Orbit {
    double obliquity, eccentricity, precession;
};

// A year of declinations, solstices, equinoxes and seasons for the orbit.
OrreluxModel YearOf(const Orbit& orbit) {
    OrreluxModel m = OpenedModel();
    m.Obliquity[kTab] = orbit.obliquity;
    m.Eccentricity[kTab] = orbit.eccentricity;
    m.Precession[kTab] = orbit.precession;
    m.CalculateYearOfDeclinations(kTab);
    return m;
}

// The star's daily flux on a sol, for an orbit with semi-major axis 1.
double Flux(double eccentricity, std::int64_t sol) {
    const double a = 1;
    const double c = eccentricity * a;
    const double b = std::sqrt((1 - eccentricity * eccentricity) * (a * a));
    return StarFlux(SolOrbitAngle(static_cast<double>(sol), TenDigitPi), a, b, c);
}

// Total daily solar energy in Wh/m² at a latitude on a sol of the year.
double Energy(const OrreluxModel& year, const Orbit& orbit, double latitude, std::int64_t sol) {
    return DailySolarEnergyWh(latitude, year.yDec[static_cast<std::size_t>(sol)],
                              Flux(orbit.eccentricity, sol));
}

// What the Planet View shows on a sol: its declination line ("Dec = 90.00º")
// and the chosen quantity at a latitude ("0 hr", "21,312 Wh/m^2").
struct Shown {
    QString dec, value;
};
Shown PlanetViewShows(const Orbit& orbit, std::int64_t mode, double latitude, std::int64_t sol) {
    OrreluxModel m = OpenedModel();
    m.Obliquity[PlanetViewTab] = orbit.obliquity;
    m.Eccentricity[PlanetViewTab] = orbit.eccentricity;
    m.Precession[PlanetViewTab] = orbit.precession;
    const SolPosition planet = m.CalculateSolPosition(PlanetViewTab, 1000, sol);
    LatitudeValueTable table;
    FillLatitudeValueTable(table, m, mode, planet);
    const auto step = static_cast<std::int64_t>((latitude + 90) * 2);
    return {QString::fromStdString(ParameterReadoutText(m, PlanetViewTab, ReadoutDec)),
            QString::fromStdString(ValueText(table, mode, step))};
}

// The sols of a year whose declination line reads `dec`.
std::set<int> SolsReading(const Orbit& orbit, const QString& dec) {
    std::set<int> sols;
    for (int sol = 1; sol <= 365; ++sol)
        if (PlanetViewShows(orbit, HoursDaylight, 0, sol).dec == "Dec = " + dec) sols.insert(sol);
    return sols;
}

// A negative number as the texts print it, with a typographic minus.
QString Minus(QString text) { return text.replace('-', QChar(0x2212)); }

// A number as the text quotes it, in the Planet View's pattern.
QString Wh(double value) {
    return QString::fromStdString(FormatNumber(value, "##,###")) + " Wh/m^2";
}
QString Whole(double value) { return QString::fromStdString(FormatNumber(value, "#")); }
QString Sol(std::int64_t sol) { return QStringLiteral("Sol %1").arg(sol); }

// The whole answer n of a tab, heading and paragraphs.
QString Answer(int tab, int n) { return AnswerText(tab, n); }

#define EXPECT_QUOTES(text, part) \
    EXPECT_TRUE((text).contains(part)) << "missing: " << (part).toStdString()

TEST(AnswerNumbers, DaylightHoursOnSol1AndSol313) {
    const Orbit orbit{10, 0.1, 30};
    const OrreluxModel year = YearOf(orbit);
    const QString answer = Answer(1, 1);
    // Sol 1: 85ºN and everything poleward are lit all sol; 84.5ºN is not.
    for (double lat = 85; lat <= 90; lat += 0.5)
        EXPECT_EQ(DaylightHours(lat, year.yDec[1]), 24) << lat;
    const double below = DaylightHours(84.5, year.yDec[1]);
    EXPECT_LT(below, 24);
    EXPECT_EQ(FormatNumber(below, "#.0"), "23.5");
    EXPECT_QUOTES(answer, QStringLiteral("85ºN looks fully lit"));
    EXPECT_QUOTES(answer, QStringLiteral("84.5ºN"));
    EXPECT_QUOTES(answer, QStringLiteral("about 23.5 hours"));
    // Sol 313 is the northern summer solstice with declination 10º.
    EXPECT_EQ(year.solSummerSolistice, 313);
    EXPECT_EQ(FormatNumber(year.yDec[313], "#.000"), "10.000");
    EXPECT_QUOTES(
        answer,
        QStringLiteral("Sol 313 is the northern summer solstice, when the declination is 10º"));
    for (double lat = 80.5; lat <= 90; lat += 0.5)
        EXPECT_EQ(DaylightHours(lat, year.yDec[313]), 24) << lat;
    EXPECT_GT(DaylightHours(80, year.yDec[313]), 23.95);  // the star just touches the horizon
    EXPECT_LT(DaylightHours(79.5, year.yDec[313]), 22);
    EXPECT_QUOTES(answer, QStringLiteral("north of 80ºN (90º minus 10º)"));
}

// Answers 3, 5 and 7 of Planet's Orbit: the sols on which each pole faces the
// star and the sols between them.
TEST(AnswerNumbers, SolsOnWhichThePolesFaceTheStar) {
    struct Case {
        int answer;
        Orbit orbit;
    };
    const Case cases[] = {{3, {90, 0, 0}}, {5, {90, 0.1, 0}}, {7, {90, 0, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const OrreluxModel year = YearOf(c.orbit);
        const QString answer = Answer(1, c.answer);
        const std::int64_t north = year.solSummerSolistice;
        const std::int64_t south = year.SolWinterSolstice;
        EXPECT_QUOTES(answer, "North Pole faces the star" +
                                  QString(c.answer == 3 ? " directly on " : " on ") + Sol(north));
        EXPECT_QUOTES(
            answer, "South Pole" + QString(c.answer == 5 ? " on " : " faces it on ") + Sol(south));
        const std::int64_t southToNorth = (north - south + 365) % 365;
        const std::int64_t northToSouth = 365 - southToNorth;
        if (c.answer == 3) {
            EXPECT_QUOTES(answer, QStringLiteral("From Sol %1 to Sol %2 there are %3 sols")
                                      .arg(south)
                                      .arg(north)
                                      .arg(southToNorth));
            EXPECT_QUOTES(answer, QStringLiteral("from Sol %1 round to Sol %2 there are %3 sols")
                                      .arg(north)
                                      .arg(south)
                                      .arg(northToSouth));
        } else if (c.answer == 5) {
            const QString share1 =
                QString::fromStdString(FormatNumber(100.0 * southToNorth / 365, "#.0"));
            const QString share2 =
                QString::fromStdString(FormatNumber(100.0 * northToSouth / 365, "#.0"));
            EXPECT_QUOTES(
                answer, QStringLiteral("From Sol %1 to Sol %2 there are %3 sols (%4% of the year)")
                            .arg(south)
                            .arg(north)
                            .arg(southToNorth)
                            .arg(share1));
            EXPECT_QUOTES(answer,
                          QStringLiteral("only %1 sols (%2%)").arg(northToSouth).arg(share2));
            // The longer half holds the northern winter and spring.
            EXPECT_GT(year.solsWinter + year.solsSpring, year.solsSummer + year.solsFall);
            // The declination line rounds to two decimals: beside each
            // solstice another sol reads ±90.00º too. Counting from it moves
            // a half by a sol or two, and the halves stay unequal.
            const std::set<int> northern = SolsReading(c.orbit, QStringLiteral("90.00º"));
            const std::set<int> southern = SolsReading(c.orbit, QStringLiteral("-90.00º"));
            ASSERT_EQ(northern.size(), 2u);
            ASSERT_EQ(southern.size(), 2u);
            EXPECT_TRUE(northern.count(static_cast<int>(north)));
            EXPECT_TRUE(southern.count(static_cast<int>(south)));
            for (int n : northern) {
                for (int s : southern) {
                    const std::int64_t half = (n - s + 365) % 365;
                    EXPECT_LE(std::abs(half - southToNorth), 2) << n << " " << s;
                    EXPECT_GT(half - (365 - half), 20) << n << " " << s;
                }
            }
            auto pair = [](const std::set<int>& sols) {
                return QStringLiteral("Sols %1 and %2").arg(*sols.begin()).arg(*sols.rbegin());
            };
            EXPECT_QUOTES(answer, "shows 90.00º on " + pair(northern) + " and " +
                                      Minus("-90.00º on ") + pair(southern));
            EXPECT_QUOTES(answer, QStringLiteral("closest to 90º on Sol %1 and to %2 on Sol %3")
                                      .arg(north)
                                      .arg(Minus("-90º"))
                                      .arg(south));
        } else {
            EXPECT_EQ(std::min(southToNorth, northToSouth), 182);
            EXPECT_EQ(std::max(southToNorth, northToSouth), 183);
            EXPECT_QUOTES(answer,
                          QStringLiteral("182 sols apart one way and 183 sols the other way"));
        }
        // Either pole faces the star with it overhead for the whole sol.
        EXPECT_GT(year.yDec[static_cast<std::size_t>(north)], 89.99);
        EXPECT_LT(year.yDec[static_cast<std::size_t>(south)], -89.99);
    }
}

// Obliquity 90º puts the polar circle on the equator: every other latitude
// has a sol of 24 hours of daylight, and on Sol 4 and Sol 186 the star stays
// on the equator's horizon.
TEST(AnswerNumbers, PolarCircleAtObliquity90) {
    const Orbit orbit{90, 0, 90};
    const OrreluxModel year = YearOf(orbit);
    EXPECT_NEAR(NoonSunAngle(0, year.yDec[4]), 0, 0.01);
    EXPECT_NEAR(NoonSunAngle(0, year.yDec[186]), 0, 0.01);
    EXPECT_GT(year.yDec[4], 0);    // due north on Sol 4
    EXPECT_LT(year.yDec[186], 0);  // due south on Sol 186
    for (int step = -179; step <= 179; ++step) {
        const double lat = step / 2.0;
        double longest = 0;
        for (int sol = 1; sol <= 365; ++sol)
            longest = std::max(longest, DaylightHours(lat, year.yDec[sol]));
        EXPECT_EQ(longest == 24, lat != 0) << lat;
    }
    EXPECT_QUOTES(Answer(1, 8), QStringLiteral("90º minus the obliquity of 90º gives 0º"));

    // From the equator the star's daily circle has a radius of 90º less the
    // declination's size: on Sol 4 none at all, on Sol 186 a few thousandths
    // of a degree, so every hourly sun sits on one point of the horizon.
    EXPECT_EQ(year.yDec[4], 90);
    EXPECT_LT(90 - std::fabs(year.yDec[186]), 0.005);
    EXPECT_QUOTES(Answer(1, 8),
                  QStringLiteral("stand still at one point of the horizon, due north"));
    EXPECT_QUOTES(Answer(1, 8), QStringLiteral("all 24 hourly suns sit on that one point"));
    // Answer 3 of Planet View: the solstices of obliquity 90º, eccentricity
    // 0 and precession 0º leave the equator all but no energy.
    const Orbit upright{90, 0, 0};
    const OrreluxModel solstices = YearOf(upright);
    for (std::int64_t sol : {solstices.solSummerSolistice, solstices.SolWinterSolstice}) {
        EXPECT_LT(90 - std::fabs(solstices.yDec[static_cast<std::size_t>(sol)]), 0.005) << sol;
        EXPECT_LT(Energy(solstices, upright, 0, sol), 1) << sol;
        EXPECT_EQ(PlanetViewShows(upright, TotalDailySolarEnergy, 0, sol).value, "0 Wh/m^2");
    }
    EXPECT_QUOTES(Answer(2, 3),
                  QStringLiteral("the star stands still at one point of the horizon for 24 hours"));
}

// Obliquity 50º: the star passes overhead at noon from 50ºS to 50ºN, whatever
// the eccentricity and precession, and never beyond.
TEST(AnswerNumbers, TropicCirclesAtObliquity50) {
    for (double e : {0.0, 0.1, 0.3}) {
        for (double p : {0.0, 90.0, 180.0, 256.0}) {
            SCOPED_TRACE(testing::Message() << "e " << e << " p " << p);
            const OrreluxModel year = YearOf({50, e, p});
            auto highestNoon = [&](double lat) {
                double highest = 0;
                for (int sol = 1; sol <= 365; ++sol)
                    highest = std::max(highest, NoonSunAngle(lat, year.yDec[sol]));
                return highest;
            };
            // The sols sample the year, so the noon star comes within a few
            // tenths of a degree of the zenith.
            for (double lat : {-50.0, -20.0, 0.0, 35.0, 50.0})
                EXPECT_GT(highestNoon(lat), 89.5) << lat;
            for (double lat : {-52.0, 52.0, 70.0}) EXPECT_LE(highestNoon(lat), 88.0 + 1e-9) << lat;
        }
    }
    EXPECT_NEAR(NoonSunAngle(50, 50), 90, 1e-9);
    EXPECT_NEAR(NoonSunAngle(-50, -50), 90, 1e-9);
    EXPECT_QUOTES(Answer(1, 9), QStringLiteral("from 50ºS to 50ºN"));
}

// Obliquity 45º: 45ºN is both a tropic and a polar circle.
TEST(AnswerNumbers, TropicAndPolarCircleAtObliquity45) {
    for (const Orbit& orbit : {Orbit{45, 0, 0}, Orbit{45, 0.2, 135}, Orbit{45, 0.017, 256}}) {
        SCOPED_TRACE(testing::Message() << orbit.eccentricity << " " << orbit.precession);
        const OrreluxModel year = YearOf(orbit);
        EXPECT_NEAR(year.yDec[static_cast<std::size_t>(year.solSummerSolistice)], 45, 0.05);
        EXPECT_NEAR(year.yDec[static_cast<std::size_t>(year.SolWinterSolstice)], -45, 0.05);
    }
    // At the solstices: 24 hours with the star overhead at noon, then no
    // daylight, the star only touching the horizon at noon; at the equinoxes
    // 12 hours.
    EXPECT_NEAR(DaylightHours(45, 45), 24, 1e-6);
    EXPECT_NEAR(NoonSunAngle(45, 45), 90, 1e-9);
    EXPECT_NEAR(DaylightHours(45, -45), 0, 1e-6);
    EXPECT_NEAR(NoonSunAngleUnclipped(45, -45), 0, 1e-9);
    EXPECT_NEAR(DaylightHours(45, 0), 12, 1e-6);
    EXPECT_NEAR(DaylightHours(-45, -45), 24, 1e-6);
    EXPECT_QUOTES(Answer(1, 10), QStringLiteral("only touches it at local noon"));
}

TEST(AnswerNumbers, DaylightAcrossThePlanetByObliquity) {
    // Obliquity 0º: 12 hours everywhere but the poles, on every sol.
    for (const Orbit& orbit : {Orbit{0, 0, 0}, Orbit{0, 0.3, 90}}) {
        const OrreluxModel year = YearOf(orbit);
        for (int sol = 1; sol <= 365; ++sol) {
            EXPECT_EQ(year.yDec[sol], 0) << sol;
            for (int step = -179; step <= 179; step += 10)
                EXPECT_NEAR(DaylightHours(step / 2.0, 0), 12, 1e-6);
            EXPECT_EQ(DailySolarEnergyWh(90, year.yDec[sol], Flux(orbit.eccentricity, sol)), 0);
            EXPECT_EQ(DailySolarEnergyWh(-90, year.yDec[sol], Flux(orbit.eccentricity, sol)), 0);
        }
    }
    // Obliquity 90º: at the solstices each hemisphere is wholly lit or dark,
    // and every latitude off the equator has a sol of full darkness.
    const OrreluxModel year = YearOf({90, 0, 0});
    const double north = year.yDec[static_cast<std::size_t>(year.solSummerSolistice)];
    for (int step = 1; step <= 180; ++step) {
        const double lat = step / 2.0;
        EXPECT_EQ(DaylightHours(lat, north), 24) << lat;
        EXPECT_EQ(DaylightHours(-lat, north), 0) << lat;
        double shortest = 24;
        for (int sol = 1; sol <= 365; ++sol)
            shortest = std::min(shortest, DaylightHours(lat, year.yDec[sol]));
        EXPECT_EQ(shortest, 0) << lat;
    }
    EXPECT_QUOTES(
        Answer(2, 3),
        QStringLiteral(
            "every latitude away from the equator has at least one sol of full darkness"));
}

// The equator has 12 hours of daylight on every sol whose declination is not
// exactly 90º or -90º.
TEST(AnswerNumbers, EquatorKeepsTwelveHours) {
    for (double o : {0.0, 23.5, 60.0, 90.0}) {
        for (double e : {0.0, 0.3}) {
            for (double p : {0.0, 45.0, 256.0}) {
                const OrreluxModel year = YearOf({o, e, p});
                for (int sol = 1; sol <= 365; ++sol) {
                    if (std::fabs(year.yDec[sol]) == 90) continue;
                    EXPECT_NEAR(DaylightHours(0, year.yDec[sol]), 12, 1e-6)
                        << o << " " << e << " " << p;
                }
            }
        }
    }
    // The star over a pole stands at the height of the latitude all sol.
    for (double lat : {0.5, 20.0, 45.0, 89.5, 90.0}) EXPECT_NEAR(NoonSunAngle(lat, 90), lat, 1e-9);
    EXPECT_QUOTES(Answer(3, 3), QStringLiteral("12 hours each"));

    // At obliquity 90º and precession 90º: exactly 90º on Sol 4, where the
    // program counts no daylight at the equator; a hair short of -90º on Sol
    // 186, where it counts 12 hours.
    const Orbit orbit{90, 0, 90};
    const OrreluxModel year = YearOf(orbit);
    ASSERT_EQ(year.yDec[4], 90);
    EXPECT_EQ(DaylightHours(0, year.yDec[4]), 0);
    EXPECT_NEAR(DaylightHours(0, year.yDec[186]), 12, 1e-6);
    EXPECT_EQ(PlanetViewShows(orbit, HoursDaylight, 0, 4).value, "0 hr");
    EXPECT_EQ(PlanetViewShows(orbit, HoursDaylight, 0, 186).value, "12 hr");
    const Shown aphelion = PlanetViewShows(orbit, HoursDaylight, 0, 186);
    EXPECT_EQ(aphelion.dec, "Dec = -90.00º");
    const QString answer = Answer(3, 3);
    EXPECT_QUOTES(answer, QStringLiteral("gives the equator 0 hours of daylight on Sol 4, when "
                                         "the declination is exactly 90º"));
    EXPECT_QUOTES(answer,
                  "On Sol 186 the declination is " +
                      Minus(QString::fromStdString(FormatNumber(year.yDec[186], "-#.000"))) +
                      "º (read as " + Minus(aphelion.dec.mid(6)) +
                      "), the star’s tiny circle is cut in half by the horizon, and the "
                      "program gives 12 hours");
}

// Eccentricity leaves the yearly range of declinations alone: the same range
// of daylight hours and noon angles, reached on other sols.
TEST(AnswerNumbers, EccentricityKeepsTheRangeOfDeclinations) {
    const OrreluxModel circle = YearOf({23.5, 0, 256});
    const OrreluxModel ellipse = YearOf({23.5, 0.3, 256});
    auto range = [](const OrreluxModel& m) {
        return std::minmax_element(m.yDec.begin() + 1, m.yDec.begin() + 366);
    };
    EXPECT_NEAR(*range(circle).first, *range(ellipse).first, 0.01);
    EXPECT_NEAR(*range(circle).second, *range(ellipse).second, 0.01);
    bool differs = false;
    for (int sol = 1; sol <= 365; ++sol)
        differs = differs || std::fabs(circle.yDec[sol] - ellipse.yDec[sol]) > 0.5;
    EXPECT_TRUE(differs);
}

// At 50ºS with obliquity 50º and precession 180º: the noon star angle line
// reads 90º on five sols, the declination line reads -50.00º on the two
// whose noon star comes within 0.01º of the zenith, and the southern summer
// solstice is the closest of all. All of them are lit all sol.
TEST(AnswerNumbers, TropicCircleAt50South) {
    const Orbit orbit{50, 0, 180};
    const OrreluxModel year = YearOf(orbit);
    std::set<int> overhead, readsNinety, readsLatitude;
    for (int sol = 1; sol <= 365; ++sol) {
        if (NoonSunAngle(-50, year.yDec[sol]) > 89.99) overhead.insert(sol);
        const Shown shown = PlanetViewShows(orbit, LocalNoonSunAngle, -50, sol);
        if (shown.value == "90º") readsNinety.insert(sol);
        if (shown.dec == "Dec = -50.00º") readsLatitude.insert(sol);
    }
    EXPECT_EQ(readsLatitude, overhead);
    ASSERT_EQ(overhead.size(), 2u);
    ASSERT_FALSE(readsNinety.empty());
    EXPECT_EQ(*readsNinety.rbegin() - *readsNinety.begin() + 1,
              static_cast<int>(readsNinety.size()));  // one run of sols
    EXPECT_TRUE(overhead.count(static_cast<int>(year.SolWinterSolstice)));
    for (int sol : readsNinety) {
        EXPECT_EQ(DaylightHours(-50, year.yDec[sol]), 24) << sol;
        EXPECT_LE(NoonSunAngle(-50, year.yDec[sol]),
                  NoonSunAngle(-50, year.yDec[static_cast<std::size_t>(year.SolWinterSolstice)]));
    }
    const QString answer = Answer(2, 6);
    EXPECT_QUOTES(
        answer,
        QStringLiteral("around the southern summer solstice, Sol %1").arg(year.SolWinterSolstice));
    EXPECT_QUOTES(answer, QStringLiteral("shows 90º on Sols %1 to %2")
                              .arg(*readsNinety.begin())
                              .arg(*readsNinety.rbegin()));
    EXPECT_QUOTES(
        answer,
        Minus("shows -50.00º, the latitude itself, on ") +
            QStringLiteral("Sols %1 and %2").arg(*overhead.begin()).arg(*overhead.rbegin()));
}

// The greatest daily energy of the simulation: a pole facing the star at the
// perihelion of the most eccentric orbit, against Earth's North Pole.
TEST(AnswerNumbers, GreatestTotalDailySolarEnergy) {
    const Orbit north{90, 0.3, 90};
    const Orbit south{90, 0.3, 270};
    const double northPole = Energy(YearOf(north), north, 90, 4);
    const double southPole = Energy(YearOf(south), south, -90, 4);
    EXPECT_EQ(Wh(northPole), Wh(southPole));
    // No latitude, sol or precession of that orbit does better.
    for (double p = 0; p < 360; p += 15) {
        const Orbit orbit{90, 0.3, p};
        const OrreluxModel year = YearOf(orbit);
        for (int sol = 1; sol <= 365; ++sol)
            for (int step = 0; step <= 360; step += 10)
                EXPECT_LE(Energy(year, orbit, step / 2.0 - 90, sol), northPole + 1e-6);
    }
    const Orbit earth{23.5, 0.017, 256};
    const OrreluxModel earthYear = YearOf(earth);
    const double earthNorth = Energy(earthYear, earth, 90, earthYear.solSummerSolistice);
    EXPECT_LT(earthNorth / northPole, 0.2);

    EXPECT_QUOTES(Answer(2, 8),
                  "receives " + Wh(northPole) + " on Sol 4 with obliquity 90º, eccentricity 0.3");
    EXPECT_QUOTES(Answer(2, 8), "North Pole receives " + Wh(earthNorth) +
                                    " at its summer solstice, less than a fifth");
    EXPECT_QUOTES(Answer(4, 5),
                  "North Pole receives " + Wh(northPole) + " on Sol 4 with a precession of 90º");
}

// Season lengths: a quarter of the year on a circular orbit; 68 to 120 sols at
// the largest eccentricity, whatever the obliquity.
TEST(AnswerNumbers, DurationOfSeasons) {
    auto lengths = [](const OrreluxModel& m) {
        return std::array<std::int64_t, 4>{m.solsSpring, m.solsSummer, m.solsFall, m.solsWinter};
    };
    for (double o : {5.0, 23.5, 90.0}) {
        for (int p = 0; p < 360; p += 5) {
            for (std::int64_t days : lengths(YearOf({o, 0, static_cast<double>(p)})))
                EXPECT_TRUE(days == 91 || days == 92) << o << " " << p;
        }
    }
    for (double o : {5.0, 23.5, 45.0, 90.0}) {
        std::int64_t shortest = 365, longest = 0;
        for (int p = 0; p < 360; ++p) {
            const auto l = lengths(YearOf({o, 0.3, static_cast<double>(p)}));
            shortest = std::min(shortest, *std::min_element(l.begin(), l.end()));
            longest = std::max(longest, *std::max_element(l.begin(), l.end()));
        }
        EXPECT_EQ(shortest, 68) << o;
        EXPECT_EQ(longest, 120) << o;
    }
    // With perihelion in the middle of the northern summer, summer is the
    // shortest season and winter, around aphelion, the longest.
    const OrreluxModel year = YearOf({23.5, 0.3, 45});
    EXPECT_LT(year.solSummerSolistice, 366);
    EXPECT_GT(year.solSummerSolistice, year.solFallEquinox);  // summer runs over the new year
    EXPECT_EQ(year.solsSummer, 68);
    const auto seasons = lengths(year);
    EXPECT_EQ(*std::max_element(seasons.begin(), seasons.end()), year.solsWinter);
    EXPECT_TRUE(year.SolWinterSolstice < 186 && 186 < year.solSpringEquinox);
    // So the season around perihelion passes in fewer sols than the one around aphelion.
    EXPECT_QUOTES(Answer(3, 1), QStringLiteral("the quarter around perihelion is shorter than the "
                                               "quarter around aphelion"));

    const QString answer = Answer(4, 1);
    EXPECT_QUOTES(answer, QStringLiteral("91 or 92 sols"));
    EXPECT_QUOTES(answer, QStringLiteral("as short as 68 sols or as long as 120 sols"));

    // The program steps the planet evenly around the centre of the ellipse:
    // it covers as much of its orbit in a sol at aphelion as at perihelion,
    // and its seasons spread less than a real planet's on the same ellipse.
    const double e = 0.3;
    const double b = std::sqrt(1 - e * e);
    auto stepAround = [b](double E) {  // the sol-long step centred on orbit angle E
        const double half = TenDigitPi / 365;
        return std::hypot(std::cos(E + half) - std::cos(E - half),
                          b * (std::sin(E + half) - std::sin(E - half)));
    };
    EXPECT_NEAR(stepAround(SolOrbitAngle(4, TenDigitPi)), stepAround(TenDigitPi), 1e-12);
    const SeasonRange real = KeplerSeasonRange(e);
    EXPECT_LT(real.shortest, 68 - 10);
    EXPECT_GT(real.longest, 120 + 10);
    const QString simpler = QStringLiteral("but by less than a real planet’s would");
    EXPECT_QUOTES(answer, QStringLiteral("it steps the planet evenly around the centre of the "
                                         "ellipse, so its seasons change length only because "
                                         "the star sits off-centre, and by less than a real "
                                         "planet’s would"));
    const QString body = BigIdeasParagraphs(1)[4];
    EXPECT_QUOTES(body, QStringLiteral("they step the planet evenly around the centre of the "
                                       "ellipse, so it moves as fast at aphelion as at "
                                       "perihelion"));
    EXPECT_QUOTES(body, simpler);
}

// The obliquity does not move the solstices and equinoxes.
TEST(AnswerNumbers, ObliquityKeepsTheTimingOfSeasons) {
    const OrreluxModel reference = YearOf({10, 0.017, 256});
    for (double o : {23.5, 45.0, 90.0}) {
        const OrreluxModel year = YearOf({o, 0.017, 256});
        EXPECT_EQ(year.solSummerSolistice, reference.solSummerSolistice) << o;
        EXPECT_EQ(year.SolWinterSolstice, reference.SolWinterSolstice) << o;
        EXPECT_EQ(year.solSpringEquinox, reference.solSpringEquinox) << o;
        EXPECT_EQ(year.solFallEquinox, reference.solFallEquinox) << o;
    }
}

// Obliquity 0º and eccentricity 0.3: the equator at perihelion and aphelion.
TEST(AnswerNumbers, SeasonsFromDistanceAlone) {
    const Orbit orbit{0, 0.3, 0};
    const OrreluxModel year = YearOf(orbit);
    const double perihelion = Energy(year, orbit, 0, 4);
    const double aphelion = Energy(year, orbit, 0, 186);
    EXPECT_NEAR(perihelion, Flux(0.3, 4), 1e-6);  // 12 hours with the star overhead at noon
    const QString answer = Answer(4, 3);
    EXPECT_QUOTES(answer, "equator receives " + Wh(perihelion) +
                              " at perihelion (Sol 4) but only " + Wh(aphelion) +
                              " at aphelion (Sol 186)");
    // The chart prints no values; its axis gives them to about a kWh/m²,
    // and the Planet View prints them whole.
    EXPECT_QUOTES(answer, "on its axis you read about " + Whole(perihelion / 1000) + " and " +
                              Whole(aphelion / 1000) + " kWh/m^2");
    EXPECT_EQ(PlanetViewShows(orbit, TotalDailySolarEnergy, 0, 4).value, Wh(perihelion));
    EXPECT_EQ(PlanetViewShows(orbit, TotalDailySolarEnergy, 0, 186).value, Wh(aphelion));
    EXPECT_QUOTES(answer, QStringLiteral("The Planet View tab shows the exact values: choose "
                                         "Total Daily Solar Energy in its view menu"));
    EXPECT_QUOTES(answer, Whole(100 * (1 - aphelion / perihelion)) + "% less");
    EXPECT_GT(1 - aphelion / perihelion, 0.70);
    // The same swing is smaller away from the equator.
    EXPECT_LT(Energy(year, orbit, 60, 4) - Energy(year, orbit, 60, 186), perihelion - aphelion);
}

// Earth's Milankovitch cycles, with the settings the controls can reach:
// obliquity 22.0º to 24.5º, eccentricity 0 to 0.068, any precession.
TEST(AnswerNumbers, MilankovitchExtremesAtThePoles) {
    // A pole's energy on its own summer solstice.
    auto solstice = [](const Orbit& orbit, bool northPole) {
        const OrreluxModel year = YearOf(orbit);
        const std::int64_t sol = northPole ? year.solSummerSolistice : year.SolWinterSolstice;
        return Energy(year, orbit, northPole ? 90 : -90, sol);
    };
    double highest = 0, lowest = 1e9;
    for (double o = 22.0; o <= 24.5; o += 0.5) {
        for (int e = 0; e <= 68; e += 4) {
            for (int p = 0; p < 360; p += 10) {
                const Orbit orbit{o, e / 1000.0, static_cast<double>(p)};
                for (bool north : {true, false}) {
                    const double q = solstice(orbit, north);
                    highest = std::max(highest, q);
                    lowest = std::min(lowest, q);
                }
            }
        }
    }
    const double northHigh = solstice({24.5, 0.068, 90}, true);
    const double southHigh = solstice({24.5, 0.068, 270}, false);
    const double northLow = solstice({22.0, 0.068, 270}, true);
    const double southLow = solstice({22.0, 0.068, 90}, false);
    EXPECT_EQ(Wh(highest), Wh(northHigh));
    EXPECT_EQ(Wh(highest), Wh(southHigh));
    EXPECT_EQ(Wh(lowest), Wh(northLow));
    EXPECT_EQ(Wh(lowest), Wh(southLow));
    // The summer solstice falls at perihelion, or at aphelion.
    EXPECT_EQ(YearOf({24.5, 0.068, 90}).solSummerSolistice, 4);
    EXPECT_EQ(YearOf({22.0, 0.068, 270}).solSummerSolistice, 186);

    const Orbit earth{23.5, 0.017, 256};
    const double earthNorth = solstice(earth, true);
    const double earthSouth = solstice(earth, false);
    EXPECT_LT(lowest, earthNorth);
    EXPECT_LT(earthNorth, earthSouth);
    EXPECT_LT(earthSouth, highest);

    const QString answer = Answer(5, 1);
    EXPECT_QUOTES(answer, "on its summer solstice is " + Wh(highest));
    EXPECT_QUOTES(answer, "The smallest is " + Wh(lowest));
    EXPECT_QUOTES(answer, Whole(100 * (1 - lowest / highest)) + "% less than the largest");
    EXPECT_QUOTES(answer, "North Pole receives " + Wh(earthNorth) +
                              " on its summer solstice and the South Pole " + Wh(earthSouth));
    EXPECT_QUOTES(Answer(5, 3), "The pole then receives " + Wh(highest));

    // Answer 2: a pole's solstice energy at obliquity 90º against the same
    // pole's today, over the orbits the answer speaks of.
    struct Ratios {
        double lowest = 1e9, highest = 0;
    };
    auto ratios = [&](std::initializer_list<double> eccentricities, int precessionStep) {
        Ratios r;
        for (double e : eccentricities) {
            for (int p = 0; p < 360; p += precessionStep) {
                for (bool north : {true, false}) {
                    const double q = solstice({90, e, static_cast<double>(p)}, north) /
                                     (north ? earthNorth : earthSouth);
                    r.lowest = std::min(r.lowest, q);
                    r.highest = std::max(r.highest, q);
                }
            }
        }
        return r;
    };
    const Ratios circular = ratios({0.0}, 90);
    EXPECT_GE(circular.lowest, 2.4);  // about two and a half
    EXPECT_LE(circular.highest, 2.6);
    const Ratios earthsRange = ratios({0.0, 0.017, 0.034, 0.051, 0.068}, 10);
    EXPECT_GE(earthsRange.lowest, 2.0);  // two to three
    EXPECT_LE(earthsRange.highest, 3.0);
    const double atAphelion[] = {solstice({90, 0.3, 270}, true) / earthNorth,
                                 solstice({90, 0.3, 90}, false) / earthSouth};
    const double atPerihelion[] = {solstice({90, 0.3, 90}, true) / earthNorth,
                                   solstice({90, 0.3, 270}, false) / earthSouth};
    for (double q : atAphelion) EXPECT_NEAR(q, 1.5, 0.1);
    for (double q : atPerihelion) EXPECT_EQ(std::round(q), 5) << q;
    // No orbit of the simulation leaves that range.
    const Ratios all = ratios({0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, 10);
    EXPECT_NEAR(all.lowest, 1.5, 0.1);
    EXPECT_EQ(std::round(all.highest), 5);
    EXPECT_QUOTES(Answer(5, 2),
                  QStringLiteral("roughly one and a half to five times as much daily "
                                 "radiation on its summer solstice as Earth’s poles do now: "
                                 "about two and a half times on a circular orbit, two to "
                                 "three times with an eccentricity in Earth’s range, and, "
                                 "with an eccentricity of 0.3, one and a half times with the "
                                 "summer solstice at aphelion but five times with it at "
                                 "perihelion"));
    // The coldest northern summer is the one at aphelion with the smallest
    // obliquity and the largest eccentricity.
    EXPECT_QUOTES(
        Answer(5, 2),
        QStringLiteral(
            "22.0º with the controls), the largest eccentricity (0.068) and a precession of 270º"));
}

// Sweeping the precession on one sol against a year: the Planet View keeps the
// chosen sol's distance while the precession turns, so the daylight and the
// noon angle go through the year's course whatever the eccentricity, and the
// energy only on a circular orbit.
TEST(AnswerNumbers, PrecessionSweepKeepsTheChosenSolsDistance) {
    constexpr double kLatitude = 45;
    constexpr std::int64_t kSol = 4;  // perihelion
    const auto step = static_cast<std::size_t>((kLatitude + 90) * 2);
    for (const double e : {0.0, 0.017}) {
        SCOPED_TRACE(e);
        const Orbit orbit{23.5, e, 256};
        const OrreluxModel year = YearOf(orbit);
        double yearDaylight[2] = {24, 0}, yearNoon[2] = {90, 0}, yearEnergy[2] = {1e9, 0};
        for (std::int64_t sol = 1; sol <= 365; ++sol) {
            const double D = year.yDec[static_cast<std::size_t>(sol)];
            const double Q = Energy(year, orbit, kLatitude, sol);
            yearDaylight[0] = std::min(yearDaylight[0], DaylightHours(kLatitude, D));
            yearDaylight[1] = std::max(yearDaylight[1], DaylightHours(kLatitude, D));
            yearNoon[0] = std::min(yearNoon[0], NoonSunAngle(kLatitude, D));
            yearNoon[1] = std::max(yearNoon[1], NoonSunAngle(kLatitude, D));
            yearEnergy[0] = std::min(yearEnergy[0], Q);
            yearEnergy[1] = std::max(yearEnergy[1], Q);
        }

        double daylight[2] = {24, 0}, noon[2] = {90, 0}, energy[2] = {1e9, 0};
        for (const std::int64_t p : test::SweepValues(0, 359, {0, 90, 180, 270})) {
            OrreluxModel m = OpenedModel();
            m.Obliquity[PlanetViewTab] = orbit.obliquity;
            m.Eccentricity[PlanetViewTab] = e;
            m.Precession[PlanetViewTab] = static_cast<double>(p);
            const SolPosition planet = m.CalculateSolPosition(PlanetViewTab, 1000, kSol);
            LatitudeValueTable table;
            FillLatitudeValueTable(table, m, HoursDaylight, planet);
            FillLatitudeValueTable(table, m, LocalNoonSunAngle, planet);
            FillLatitudeValueTable(table, m, TotalDailySolarEnergy, planet);
            const double Q = table.DailyEnergyTable[step];
            // The energy shown is that of the declination at this precession
            // with the star at the chosen sol's distance.
            EXPECT_NEAR(Q, DailySolarEnergyWh(kLatitude, m.Declination, Flux(e, kSol)), 1e-6) << p;
            daylight[0] = std::min(daylight[0], table.DaylightHoursTable[step]);
            daylight[1] = std::max(daylight[1], table.DaylightHoursTable[step]);
            noon[0] = std::min(noon[0], table.NoonAngleTable[step]);
            noon[1] = std::max(noon[1], table.NoonAngleTable[step]);
            energy[0] = std::min(energy[0], Q);
            energy[1] = std::max(energy[1], Q);
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(daylight[i], yearDaylight[i], 0.02) << i;
            EXPECT_NEAR(noon[i], yearNoon[i], 0.2) << i;
        }
        // The year's sunniest sol at 45ºN comes near aphelion; the sweep
        // holds the planet at perihelion.
        const double nearAphelion = Flux(e, year.solSummerSolistice);
        EXPECT_NEAR(energy[1] / yearEnergy[1], Flux(e, kSol) / nearAphelion, 0.005);
        if (e == 0) {
            EXPECT_NEAR(energy[1] / yearEnergy[1], 1, 0.005);
        } else {
            EXPECT_GT(energy[1] / yearEnergy[1], 1.05);
        }
    }
    EXPECT_QUOTES(Answer(2, 5), QStringLiteral("daylight hours and noon star angle that it has "
                                               "over a year"));
    EXPECT_QUOTES(Answer(2, 5), QStringLiteral("only when the orbit is a circle (eccentricity 0)"));
    // Perihelion and aphelion: the strongest and the weakest radiation of the year.
    for (std::int64_t sol = 1; sol <= 365; ++sol) {
        EXPECT_LE(Flux(0.017, sol), Flux(0.017, 4)) << sol;
        EXPECT_GE(Flux(0.017, sol), Flux(0.017, 186)) << sol;
    }
    const double weaker = 100 * (1 - Flux(0.017, 186) / Flux(0.017, 4));
    const QString distance =
        "with Earth’s eccentricity of 0.017 the star’s radiation reaching "
        "the planet is about " +
        Whole(weaker) + "% weaker at aphelion than at perihelion";
    EXPECT_QUOTES(Answer(2, 5), distance);
}

TEST(AnswerNumbers, EarthsSeasons) {
    const OrreluxModel year = YearOf({23.5, 0.017, 256});
    EXPECT_QUOTES(
        Answer(5, 5),
        QStringLiteral("winter of %1 days, a spring of %2, a summer of %3 and a fall of %4")
            .arg(year.solsWinter)
            .arg(year.solsSpring)
            .arg(year.solsSummer)
            .arg(year.solsFall));
}

// The Overview's short axes and the inverse square law.
TEST(AnswerNumbers, OrbitShapesAndDistance) {
    OrreluxModel m = OpenedModel();
    const QString text = BigIdeasText(0, 0);
    m.Eccentricity[kTab] = 0.0167;
    m.CalculateOrbitalParameters(kTab, 1);
    EXPECT_QUOTES(text,
                  QString::fromStdString(FormatNumber(100 * m.MinorEllipticalAxis[kTab], "#.000")) +
                      "% as long");
    m.Eccentricity[kTab] = 0.3;
    m.CalculateOrbitalParameters(kTab, 1);
    EXPECT_QUOTES(
        text, "short axis is " +
                  QString::fromStdString(FormatNumber(100 * m.MinorEllipticalAxis[kTab], "#.0")) +
                  "% of the long axis");
    // Half the distance, four times the radiation: an orbit whose aphelion is
    // twice as far as its perihelion.
    const double c = 1.0 / 3.0;
    const double b = std::sqrt(1 - c * c);
    EXPECT_NEAR(StarFlux(0, 1, b, c) / StarFlux(TenDigitPi, 1, b, c), 4, 1e-8);
    EXPECT_QUOTES(text, QStringLiteral("four times as much radiation"));
}

}  // namespace
}  // namespace orrelux
