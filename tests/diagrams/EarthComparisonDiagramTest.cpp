/*
 * Checks `DrawEarthComparison`, which paints one chart comparing the planet on tab 5 with Earth,
 * chosen by `in.chart`. It returns a `ControlVisibility` rule for the latitude controls and leaves
 * its working series in `EarthComparisonPaint`. Those series are per-sol declinations (`pDec`,
 * `eDec`), chart values (`pValue`, `eValue`), per-latitude range tables and the frame. Charts 0 to
 * 3 are year charts at one latitude, 4 to 7 are range charts across latitudes, and 8 is the star
 * distance. Index 9 and above draw nothing after the background. Expected values come from the
 * model's own `CalculateYearOfDeclinations`, `FillBodyYear`, the `SolarQuantities` functions and
 * `ReferenceExtremes`. Comparisons are often exact or byte-for-byte, so the painter must do the
 * same arithmetic in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diagrams/EarthComparisonDiagram.h"
#include "model/SolarQuantities.h"
#include "support/OrbitTestSupport.h"
#include "support/RangeReference.h"
#include "support/Sweep.h"

namespace orrelux::test {
namespace {

const QColor kRed(255, 0, 0);
const QColor kEarthBlue(100, 100, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The scroll values 0..last to sweep (every tenth and the ends under the sanitizers).
std::vector<std::int64_t> SweepValues(std::int64_t last) { return test::SweepValues(0, last, {}); }

class EarthComparison : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    // One 800 x 700 recording is reused. `Draw` clears it, so after each paint `r.calls` holds
    // only that paint's calls.
    Recording r{800, 700};
    EarthComparisonInputs in;
    EarthComparisonPaint work;
    // Holds the rule returned by the latest `Draw`.
    ControlVisibility rule = ControlVisibility::Keep;

    void Draw(TrendVariable chart) {
        in.chart = chart;
        r.calls.clear();
        rule = DrawEarthComparison(r.g, m, in, work);
    }
    // Writes scroll values to tab 5, the diagram's own tab. Obliquity is halved into degrees (47 →
    // 23.5º, 180 → 90º), eccentricity is divided by 1000 (17 → 0.017, 300 → 0.3), and precession
    // reads as degrees.
    void SetPlanet(int obliquityValue, int eccentricityValue, int precessionValue) {
        m.UpdateVariableOutput(5, ObliquityKind, obliquityValue);
        m.UpdateVariableOutput(5, EccentricityKind, eccentricityValue);
        m.UpdateVariableOutput(5, PrecessionKind, precessionValue);
    }
    std::vector<GraphicsCall> PlanetLines() const { return r.Find(GraphicsOp::DrawLine, kRed); }
    std::vector<GraphicsCall> EarthLines() const {
        return r.Find(GraphicsOp::DrawLine, kEarthBlue);
    }
    // An `ASSERT` inside this void helper returns only from the helper. A missing string skips
    // that string's other checks, but the test goes on.
    void ExpectAt(const char* text, double x, double y, const QColor& color) const {
        const GraphicsCall* call = r.String(U(text));
        ASSERT_NE(call, nullptr) << text;
        EXPECT_EQ(call->args, (std::vector<double>{x, y})) << text;
        EXPECT_EQ(call->color, color) << text;
        EXPECT_EQ(call->textSize, 16) << text;
        EXPECT_EQ(call->font, U("Helvetica")) << text;
    }
};

// Reduces calls to their arguments, so whole curves can be compared with one `EXPECT_EQ`.
std::vector<std::vector<double>> Args(const std::vector<GraphicsCall>& calls) {
    std::vector<std::vector<double>> args;
    for (const auto& c : calls) args.push_back(c.args);
    return args;
}

// --- The paint as a whole -------------------------------------------------------------

TEST_F(EarthComparison, EveryPaintStartsWhiteAndWritesTheLatitudeAndBothDistances) {
    // The model's own year, its solstices and seasons are not the diagram's.
    m.yDec.fill(7);
    m.SolWinterSolstice = 77;
    m.solsSummer = 78;
    for (TrendVariable chart : {0, 5, 8, 9}) {
        SCOPED_TRACE(chart);
        // Zeroed before each paint, so the distance checks below prove that this paint wrote them.
        m.rDistance.fill(0);
        m.eDistance.fill(0);
        Draw(chart);
        EXPECT_EQ(m.yDec[172], 7);
        EXPECT_EQ(m.SolWinterSolstice, 77);
        EXPECT_EQ(m.solsSummer, 78);
        ASSERT_GE(r.calls.size(), 3u);
        EXPECT_EQ(r.calls[1].op, GraphicsOp::FillRect);
        EXPECT_EQ(r.calls[1].color, kWhite);
        EXPECT_EQ(r.calls[1].args, (std::vector<double>{0, 0, 800, 700}));
        EXPECT_EQ(r.calls[2].op, GraphicsOp::TextFont);
        EXPECT_EQ(r.calls[2].text, U("Helvetica"));
        // Sol 4 is perihelion, where the unit-axis distance is 1 - e. That gives 0.983 for the
        // planet and 1 - 0.0167 = 0.9833 for Earth.
        EXPECT_EQ(m.rDistance[4], 1 - 0.017);
        EXPECT_NEAR(m.eDistance[4], 0.9833, 1e-12);
        EXPECT_EQ(m.rDistance[0], 0);  // element 0 is not written
        EXPECT_EQ(m.eDistance[0], 0);
    }
    // An index past the menu's items draws nothing after the background.
    EXPECT_EQ(r.calls.size(), 3u);

    // The latitude is value / 2 - 90. For example 271 gives 45.5, and 0 and 360 give the south and
    // north poles.
    const struct {
        int value;
        double latitude;
        const char* text;
    } latitudes[] = {{0, -90, "90.0\u00BAS"},
                     {180, 0, "0\u00BA"},
                     {360, 90, "90.0\u00BAN"},
                     {271, 45.5, "45.5\u00BAN"}};
    for (const auto& c : latitudes) {
        in.latitudeValue = c.value;
        Draw(0);
        EXPECT_EQ(m.Latitude[5], c.latitude) << c.value;
        EXPECT_EQ(m.LatitudeOut[5], c.text) << c.value;
        EXPECT_NE(r.String(U("Lat = ") + U(c.text)), nullptr) << c.value;
    }
    // Only the diagram's own tab is written.
    for (int tab = 1; tab <= 4; ++tab) {
        // The other tabs keep the opened model's 45º.
        EXPECT_EQ(m.Latitude[static_cast<std::size_t>(tab)], 45);
        EXPECT_EQ(m.LatitudeOut[static_cast<std::size_t>(tab)], "45.0\u00BAN");
    }
}

TEST_F(EarthComparison, LatitudeControlsFollowTheChart) {
    const struct {
        TrendVariable chart;
        ControlVisibility rule;
    } cases[] = {{0, ControlVisibility::Show},  {1, ControlVisibility::Show},
                 {2, ControlVisibility::Show},  {3, ControlVisibility::Show},
                 {-1, ControlVisibility::Show}, {4, ControlVisibility::Hide},
                 {5, ControlVisibility::Hide},  {6, ControlVisibility::Hide},
                 {7, ControlVisibility::Hide},  {8, ControlVisibility::Hide},
                 {9, ControlVisibility::Keep},  {100, ControlVisibility::Keep}};
    for (const auto& c : cases) {
        Draw(c.chart);
        EXPECT_EQ(rule, c.rule) << c.chart;
    }

    std::vector<std::string> order;
    std::vector<bool> visible;
    const auto record = [&](std::string_view name, bool v) {
        order.emplace_back(name);
        visible.push_back(v);
    };
    // `ApplyControlVisibility` calls `record` once per control in list order, with false for Hide.
    ApplyControlVisibility(ControlVisibility::Hide, EarthComparisonLatitudeControls, record);
    EXPECT_EQ(order,
              (std::vector<std::string>{"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE",
                                        "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"}));
    EXPECT_EQ(visible, std::vector<bool>(5, false));
}

TEST_F(EarthComparison, ASecondPaintDrawsTheSameAndLeavesTheSameState) {
    SetPlanet(100, 120, 200);
    in.latitudeValue = 123;
    // Each chart is painted twice with the same `work`. Identical calls and model state show that
    // nothing builds up across paints.
    for (TrendVariable chart : {0, 3, 7, 8}) {
        Draw(chart);
        const std::vector<GraphicsCall> first = r.calls;
        const OrreluxModel before = m;
        Draw(chart);
        ASSERT_EQ(r.calls.size(), first.size()) << chart;
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(r.calls[k].op, first[k].op) << chart << " call " << k;
            EXPECT_EQ(r.calls[k].args, first[k].args) << chart << " call " << k;
            EXPECT_EQ(r.calls[k].text, first[k].text) << chart << " call " << k;
            EXPECT_EQ(r.calls[k].color, first[k].color) << chart << " call " << k;
        }
        EXPECT_EQ(m.rDistance, before.rDistance);
        EXPECT_EQ(m.eDistance, before.eDistance);
        EXPECT_EQ(m.Latitude, before.Latitude);
        EXPECT_EQ(m.LatitudeOut, before.LatitudeOut);
    }
}

TEST_F(EarthComparison, ReadsItsOwnTabWhateverTheOtherTabsHold) {
    // Extreme values on tabs 4 and 1 must leave tab 5's defaults untouched.
    m.UpdateVariableOutput(4, ObliquityKind, 0);
    m.UpdateVariableOutput(1, EccentricityKind, 300);
    Draw(0);
    EXPECT_NE(r.String(U("Obl = 23.5\u00BA")), nullptr);
    EXPECT_NE(r.String(U("Ecc = 0.017")), nullptr);
    EXPECT_EQ(m.rDistance[4], 1 - 0.017);
    // Obliquity value 0, eccentricity value 300 and precession 90 read as 0.0º, 0.3 and 90º.
    SetPlanet(0, 300, 90);
    Draw(0);
    EXPECT_NE(r.String(U("Obl = 0.0\u00BA")), nullptr);
    EXPECT_NE(r.String(U("Pre = 90\u00BA")), nullptr);
    EXPECT_EQ(m.rDistance[4], 1 - 0.3);
}

// --- The two years --------------------------------------------------------------------

TEST_F(EarthComparison, BothYearsWithTheStartingParameters) {
    Draw(0);
    // Sol 4: both bodies at perihelion.
    EXPECT_EQ(work.pDec[4], 23.5 * std::sin(256 * m.DtR));
    EXPECT_NEAR(work.eDec[4], -22.802, 5e-4);
    EXPECT_EQ(m.rDistance[4], 1 - 0.017);
    EXPECT_NEAR(m.eDistance[4], 1 - 0.0167, 1e-15);
    EXPECT_NEAR(m.eDistance[186], 1.0167, 1e-6);

    // Element 0 is never written, so searches start at sol 1.
    const auto begin = work.pDec.begin() + 1, end = work.pDec.end();
    EXPECT_EQ(std::max_element(begin, end) - work.pDec.begin(), 172);
    EXPECT_EQ(std::min_element(begin, end) - work.pDec.begin(), 355);
    const auto far = std::max_element(m.eDistance.begin() + 1, m.eDistance.end());
    const auto near = std::min_element(m.eDistance.begin() + 1, m.eDistance.end());
    // Aphelion falls about half a year after the sol-4 perihelion, and rounding lets it land on
    // either sol.
    EXPECT_TRUE(far - m.eDistance.begin() == 186 || far - m.eDistance.begin() == 187);
    EXPECT_EQ(near - m.eDistance.begin(), 4);

    double largestDec = 0, largestDistance = 0;
    for (std::size_t j = 1; j <= 365; ++j) {
        largestDec = std::max(largestDec, std::fabs(work.pDec[j] - work.eDec[j]));
        largestDistance = std::max(largestDistance, std::fabs(m.rDistance[j] - m.eDistance[j]));
    }
    // The only difference between the two years is the planet's 0.017 eccentricity against Earth's
    // 0.0167. That difference is worth at most 0.0069º of declination and 0.0003 of distance.
    EXPECT_NEAR(largestDec, 0.0069, 5e-5);
    EXPECT_LE(largestDistance, 0.017 - 0.0167 + 1e-12);
    EXPECT_NEAR(work.pDec[80], -0.040, 5e-4);
    EXPECT_NEAR(work.eDec[80], -0.047, 5e-4);
}

TEST_F(EarthComparison, ThePlanetsYearIsTheModelsYearForEveryEccentricity) {
    Recording none(800, 700);
    // A null recorder draws nothing, which keeps the sweep cheap. Chart 9 fills only the years.
    none.g.SetRecorder(nullptr);
    in.chart = 9;  // the years only
    for (std::int64_t ecc : SweepValues(300)) {
        // Obliquity and precession run along with it, through their ends.
        const int obliquity = ecc == 300 ? 180 : (ecc * 7) % 181;
        const int precession = ecc == 300 ? 360 : (ecc * 13) % 361;
        SetPlanet(obliquity, ecc, precession);
        DrawEarthComparison(none.g, m, in, work);
        // Copied because `CalculateYearOfDeclinations` overwrites `m.rDistance`. Exact equality
        // then requires identical arithmetic.
        const auto rDistance = m.rDistance;
        m.CalculateYearOfDeclinations(5);
        for (std::size_t j = 1; j <= 365; ++j) {
            ASSERT_EQ(work.pDec[j], m.yDec[j]) << "ecc " << ecc << " sol " << j;
            ASSERT_EQ(rDistance[j], m.rDistance[j]) << "ecc " << ecc << " sol " << j;
        }
    }
}

TEST_F(EarthComparison, EarthsYearIsThePlanetRuleWithEarthsFigures) {
    Draw(9);
    // Loading Earth's figures into tab 5 makes the model's own year Earth's year.
    m.Eccentricity[5] = 0.0167;
    m.Obliquity[5] = 23.5;
    m.Precession[5] = 256;
    m.CalculateYearOfDeclinations(5);
    for (std::size_t j = 1; j <= 365; ++j) {
        ASSERT_EQ(work.eDec[j], m.yDec[j]) << j;
        ASSERT_EQ(m.eDistance[j], m.rDistance[j]) << j;
    }

    // Earth's year follows the constants it is computed with, also when they
    // change between paints.
    OrreluxModel unopened;
    // Earth's year is filled with 0 for both constants here, matching what this unopened model
    // passes in. Then it is filled with the opened model's `m.Pi` and `m.DtR`.
    unopened.SetTabDefaults();
    DrawEarthComparison(r.g, unopened, in, work);
    BodyYear fresh;
    FillBodyYear(EarthOrbit(), 23.5, 256, 0, 0, fresh);
    // `memcmp` compares bytes, so every value, including any NaN, must match bit for bit.
    EXPECT_EQ(std::memcmp(work.eDec.data(), fresh.dec.data(), sizeof fresh.dec), 0);
    Draw(9);
    FillBodyYear(EarthOrbit(), 23.5, 256, m.Pi, m.DtR, fresh);
    EXPECT_EQ(std::memcmp(work.eDec.data(), fresh.dec.data(), sizeof fresh.dec), 0);
    EXPECT_EQ(std::memcmp(m.eDistance.data(), fresh.distance.data(), sizeof fresh.distance), 0);
}

// --- Year charts ----------------------------------------------------------------------

TEST_F(EarthComparison, YearChartFrameLegendAndReadout) {
    for (TrendVariable chart = 0; chart <= 3; ++chart) {
        SCOPED_TRACE(chart);
        Draw(chart);
        // The legend sits 100 left of the frame's right edge (760 → 660) and starts 20 below its
        // top (70 → 90), with 20 between lines.
        ExpectAt("Planet", 660, 90, kRed);
        ExpectAt("Earth", 660, 110, kEarthBlue);
        ExpectAt("Lat = 45.0\u00BAN", 660, 130, ReadoutGrey);
        ExpectAt("Obl = 23.5\u00BA", 660, 150, ReadoutGrey);
        ExpectAt("Ecc = 0.017", 660, 170, ReadoutGrey);
        ExpectAt("Pre = 256\u00BA", 660, 190, ReadoutGrey);
        // The sol axis without the season layer.
        EXPECT_EQ(r.Find(GraphicsOp::FillRect, MonthBandColor).size(), 6u);
        EXPECT_TRUE(r.Find(GraphicsOp::DrawLine, SeasonColor).empty());
        EXPECT_TRUE(r.Find(GraphicsOp::DrawStringShape, SeasonColor).empty());
        EXPECT_NE(r.String(U("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)")),
                  nullptr);
    }

    // Laid out from the surface: on the canvas the legend moves with the frame.
    Recording canvas(700, 685);
    DrawEarthComparison(canvas.g, m, in, work);
    // On the canvas `right` = 665 and `top` = 68.5, giving 565 and 88.5.
    EXPECT_EQ(canvas.String(U("Planet"))->args, (std::vector<double>{565, 68.5 + 20}));
    EXPECT_EQ(canvas.String(U("Pre = 256\u00BA"))->args, (std::vector<double>{565, 68.5 + 120}));
}

TEST_F(EarthComparison, YearChartTitlesAndAxes) {
    const struct {
        TrendVariable chart;
        const char* title;
        double x;
        const char* axisTitle;
        double ys;
    } charts[] = {
        {0, "Hours of Daylight During Year", 260, "Hours of Daylight", 525.0 / 24},
        {1, "Local Noon Sun Angle During Year", 245, "Local Noon Sun Angle", 525.0 / 90},
        {2, "Local Noon Solar Energy During Year", 245, "Percent of Peak Solar Energy", 5.25},
        {3, "Total Daily Solar Energy During Year", 245, "Total Daily Solar Energy [kWh/m^2]", 7.5},
    };
    for (const auto& c : charts) {
        Draw(c.chart);
        const GraphicsCall* title = r.String(U(c.title));
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_EQ(title->args, (std::vector<double>{c.x, 40}));
        EXPECT_EQ(title->textSize, 24);
        EXPECT_EQ(title->color, kBlack);
        const auto shapes = r.Find(GraphicsOp::DrawStringShape);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].text, U(c.axisTitle));
        EXPECT_EQ(work.frame.ys, c.ys);
        // The frame's legend and read-out come before the header.
        EXPECT_LT(r.String(U("Pre = 256\u00BA")), title);
    }
}

TEST_F(EarthComparison, YearChartSeriesAtTheTabsLatitude) {
    // A NaN marks a planet value the case does not check.
    constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int latitudeValue;
        TrendVariable chart;
        std::size_t sol;
        double planet, earth, tolerance;
    } cases[] = {
        {270, 3, 172, 11.661, 11.667, 5e-4},  // 45ºN: Earth's orbit is a little rounder
        {270, 2, 172, 93.04, 93.04, 5e-3},   {270, 0, 172, 15.436, 15.436, 5e-3},
        {270, 1, 172, 68.5, 68.5, 5e-3},     {360, 3, 172, kAny, 12.669, 5e-4},  // the north pole
        {360, 2, 172, kAny, 39.87, 5e-3},    {0, 3, 355, kAny, 13.517, 5e-4},    // the south pole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.latitudeValue << " chart " << c.chart);
        in.latitudeValue = c.latitudeValue;
        Draw(c.chart);
        if (!std::isnan(c.planet)) {
            EXPECT_NEAR(work.pValue[c.sol], c.planet, c.tolerance);
        }
        EXPECT_NEAR(work.eValue[c.sol], c.earth, c.tolerance);
        // Index 0 of both series is never written.
        EXPECT_EQ(work.pValue[0], 0);
        EXPECT_EQ(work.eValue[0], 0);
    }

    // With the starting parameters the two series nearly coincide.
    const struct {
        TrendVariable chart;
        double within;
    } close[] = {{0, 1e-3}, {1, 1e-2}};
    // Latitude value 270 is 45ºN.
    in.latitudeValue = 270;
    for (const auto& c : close) {
        Draw(c.chart);
        for (std::size_t sol = 1; sol <= 365; ++sol)
            EXPECT_LT(std::fabs(work.pValue[sol] - work.eValue[sol]), c.within) << sol;
    }
}

TEST_F(EarthComparison, YearSeriesAreTheQuantitiesAsWrittenAtEveryLatitude) {
    Recording none(800, 700);
    none.g.SetRecorder(nullptr);
    SetPlanet(133, 250, 17);
    // The planet's star flux uses the unit orbit for tab 5's eccentricity.
    const UnitOrbit planetOrbit = UnitOrbitOf(m.Eccentricity[5]);
    for (std::int64_t value : SweepValues(360)) {
        in.latitudeValue = value;
        const double L = static_cast<double>(value) / 2 - 90;
        for (TrendVariable chart = 0; chart <= 3; ++chart) {
            in.chart = chart;
            DrawEarthComparison(none.g, m, in, work);
            for (std::size_t sol = 1; sol <= 365; ++sol) {
                const double E = SolOrbitAngle(static_cast<double>(sol), m.Pi);
                const double Fp = StarFlux(E, planetOrbit.a, planetOrbit.b, planetOrbit.c);
                // Earth's flux uses a = 1, b = sqrt(1 - 0.0167²) = sqrt(0.99972111) and c =
                // 0.0167.
                const double Fe = StarFlux(E, 1.0, std::sqrt(0.99972111), 0.0167);
                double planet = 0, earth = 0;
                switch (chart) {
                    case 0:
                        planet = DaylightHours(L, work.pDec[sol]);
                        earth = DaylightHours(L, work.eDec[sol]);
                        break;
                    case 1:
                        planet = NoonSunAngle(L, work.pDec[sol]);
                        earth = NoonSunAngle(L, work.eDec[sol]);
                        break;
                    case 2:
                        planet = PeakEnergyPercent(L, work.pDec[sol]);
                        earth = PeakEnergyPercent(L, work.eDec[sol]);
                        break;
                    default:
                        planet = DailySolarEnergy(L, work.pDec[sol], Fp);
                        earth = DailySolarEnergy(L, work.eDec[sol], Fe);
                        break;
                }
                ASSERT_EQ(work.pValue[sol], planet)
                    << value << " chart " << chart << " sol " << sol;
                ASSERT_EQ(work.eValue[sol], earth) << value << " chart " << chart << " sol " << sol;
            }
        }
    }
}

TEST_F(EarthComparison, AtThePolesTheSeriesFollowTheSignOfTheDeclination) {
    SetPlanet(133, 250, 17);
    for (int value : {0, 360}) {
        in.latitudeValue = value;
        // Value 360 is the north pole (sign +1) and 0 is the south pole (sign -1).
        const double sign = value == 360 ? 1 : -1;
        Draw(0);
        // Copied because the next `Draw` overwrites `pValue` and `eValue`.
        const auto hours = std::pair{work.pValue, work.eValue};
        Draw(1);
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            for (const auto& [dec, h, angle] :
                 {std::tuple{work.pDec[sol], hours.first[sol], work.pValue[sol]},
                  std::tuple{work.eDec[sol], hours.second[sol], work.eValue[sol]}}) {
                const double toward = sign * dec;  // the declination toward this pole
                // At a pole the sun is up all day only when the declination leans toward that
                // pole, and the noon angle then equals that declination.
                EXPECT_EQ(h, toward > 0 ? 24 : 0) << value << " sol " << sol;
                EXPECT_EQ(angle, toward > 0 ? toward : 0) << value << " sol " << sol;
            }
        }
    }
}

TEST_F(EarthComparison, CurveStepDrawsThePlanetThenEarth) {
    Draw(3);
    const auto planet = PlanetLines();
    const auto earth = EarthLines();
    // 364 segments join the 365 sols.
    ASSERT_EQ(planet.size(), 364u);
    ASSERT_EQ(earth.size(), 364u);
    EXPECT_LT(r.IndexOf(GraphicsOp::DrawLine, kRed), r.IndexOf(GraphicsOp::DrawLine, kEarthBlue));
    EXPECT_EQ(planet.back().penWidth, 2);
    EXPECT_EQ(earth.back().penWidth, 2);
    EXPECT_EQ(planet.front().args[0], 80);
    EXPECT_EQ(earth.back().args[2], 760);
    // The frame is 680 wide between 80 and 760.
    const double xs = 680.0 / 364;
    for (std::size_t s : {2u, 172u, 365u}) {
        const auto& line = earth[s - 2];
        // Segment ends are truncated pixels: sol 365 gives trunc(365 * 1.868 + 79) = trunc(760.87)
        // = 760.
        EXPECT_EQ(line.args[2], std::trunc(static_cast<double>(s) * xs + 80 - 1)) << s;
        EXPECT_EQ(line.args[3], std::trunc(595 - work.eValue[s] * 7.5)) << s;
        EXPECT_EQ(planet[s - 2].args[3], std::trunc(595 - work.pValue[s] * 7.5)) << s;
    }
    // Nothing after Earth's curve.
    EXPECT_EQ(r.calls.back().op, GraphicsOp::DrawLine);
    EXPECT_EQ(r.calls.back().color, kEarthBlue);
}

TEST_F(EarthComparison, NoChartChosenLeavesTwoFlatLinesOnTheBottomEdge) {
    // Chart -1 still shows the latitude controls, but it has no axis, so `ys` stays 0 and every
    // value maps to the bottom edge, 595.
    Draw(-1);
    EXPECT_EQ(rule, ControlVisibility::Show);
    EXPECT_EQ(work.frame.ys, 0);
    EXPECT_NE(r.String(U("Planet")), nullptr);
    EXPECT_TRUE(r.Find(GraphicsOp::DrawStringShape).empty());
    for (const auto& lines : {PlanetLines(), EarthLines()}) {
        ASSERT_EQ(lines.size(), 364u);
        for (const auto& l : lines) {
            EXPECT_EQ(l.args[1], 595);
            EXPECT_EQ(l.args[3], 595);
        }
    }
}

TEST_F(EarthComparison, TheTabsParametersMoveOnlyThePlanetsCurve) {
    // Changing tab 5 must change the planet's curve and leave Earth's curve identical on year,
    // range and distance charts.
    for (TrendVariable chart : {0, 3, 5, 7, 8}) {
        SCOPED_TRACE(chart);
        SetPlanet(47, 17, 256);
        Draw(chart);
        const auto planet = Args(PlanetLines());
        const auto earth = Args(EarthLines());
        SetPlanet(120, 210, 30);
        Draw(chart);
        EXPECT_NE(Args(PlanetLines()), planet);
        EXPECT_EQ(Args(EarthLines()), earth);
    }
    // The latitude moves both year curves and neither distance curve.
    SetPlanet(47, 17, 256);
    Draw(0);
    auto planet = Args(PlanetLines());
    auto earth = Args(EarthLines());
    in.latitudeValue = 100;
    Draw(0);
    EXPECT_NE(Args(PlanetLines()), planet);
    EXPECT_NE(Args(EarthLines()), earth);
    // The distance curves do not depend on latitude.
    Draw(8);
    planet = Args(PlanetLines());
    earth = Args(EarthLines());
    in.latitudeValue = 300;
    Draw(8);
    EXPECT_EQ(Args(PlanetLines()), planet);
    EXPECT_EQ(Args(EarthLines()), earth);
}

TEST_F(EarthComparison, PlanetWithoutTilt) {
    std::vector<std::vector<std::vector<double>>> earthCurves;
    for (TrendVariable chart : {4, 5, 6}) {
        Draw(chart);
        earthCurves.push_back(Args(EarthLines()));
    }
    SetPlanet(0, 17, 256);
    Draw(0);
    for (std::size_t sol = 1; sol <= 365; ++sol) {
        // With no tilt the declination is 0 all year, which gives 12 hours of daylight and a 45º
        // noon angle at 45ºN.
        ASSERT_EQ(work.pDec[sol], 0);
        EXPECT_NEAR(work.pValue[sol], 12, 2e-9);
    }
    Draw(1);
    for (std::size_t sol = 1; sol <= 365; ++sol) EXPECT_EQ(work.pValue[sol], 45);
    for (TrendVariable chart : {4, 5, 6}) {
        Draw(chart);
        // Without seasons the planet's hour, angle and energy ranges are 0 at every latitude, so
        // its curve lies on 595.
        for (double range : work.planetRanges.LatitudeRange) ASSERT_EQ(range, 0) << chart;
        for (const auto& l : PlanetLines()) EXPECT_EQ(l.args[1], 595);
        EXPECT_EQ(Args(EarthLines()), earthCurves[static_cast<std::size_t>(chart - 4)]) << chart;
        EXPECT_GT(work.earthRanges.LatitudeRange[0], 0) << chart;  // Earth keeps its seasons
    }
    Draw(7);
    EXPECT_EQ(work.planetRanges.LatitudeRange[0], 0);
    EXPECT_EQ(work.planetRanges.LatitudeRange[180], 0);
    // Chart 7's planet range is 0 at both poles but not at the equator.
    EXPECT_GT(work.planetRanges.LatitudeRange[90], 0);  // the star distance still varies
}

// --- Range charts ---------------------------------------------------------------------

TEST_F(EarthComparison, RangeChartsFrameLegendReadoutAndTitles) {
    // Title x values for charts 4 to 7 in order.
    const double titleX[] = {190, 185, 180, 185};
    for (TrendVariable chart = 4; chart <= 7; ++chart) {
        SCOPED_TRACE(chart);
        Draw(chart);
        const GraphicsCall* title = r.String(U(ChartHeaderRowOf(chart)->title));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->args, (std::vector<double>{titleX[chart - 4], 40}));
        ExpectAt("Planet", 660, 90, kRed);
        ExpectAt("Earth", 660, 110, kEarthBlue);
        ExpectAt("Obl = 23.5\u00BA", 660, 130, ReadoutGrey);
        ExpectAt("Ecc = 0.017", 660, 150, ReadoutGrey);
        ExpectAt("Pre = 256\u00BA", 660, 170, ReadoutGrey);
        // Range charts have no latitude read-out, so obliquity moves up to 130.
        EXPECT_EQ(r.String(U("Lat = 45.0\u00BAN")), nullptr);
        EXPECT_NE(r.String(U("Latitude")), nullptr);
        EXPECT_NE(r.String(U("-90")), nullptr);

        const auto planet = PlanetLines();
        const auto earth = EarthLines();
        // 180 segments join the 181 latitude entries, indices 0 to 180.
        ASSERT_EQ(planet.size(), 180u);
        ASSERT_EQ(earth.size(), 180u);
        EXPECT_LT(r.IndexOf(GraphicsOp::DrawLine, kRed),
                  r.IndexOf(GraphicsOp::DrawLine, kEarthBlue));
        EXPECT_EQ(earth.front().penWidth, 2);
        EXPECT_EQ(earth.front().args[0], 80);
        // Segment 90 starts at 80 + 90 * 680 / 180 = 420.
        EXPECT_EQ(earth[90].args[0], 420);
        EXPECT_DOUBLE_EQ(earth.back().args[2], 760);
        for (std::size_t i = 0; i < 180; ++i) {
            // Planet segment `i` starts at entry `i` and Earth's ends at entry `i + 1`.
            EXPECT_EQ(planet[i].args[1], 595 - work.planetRanges.LatitudeRange[i] * work.frame.ys);
            EXPECT_EQ(earth[i].args[3],
                      595 - work.earthRanges.LatitudeRange[i + 1] * work.frame.ys);
        }
        for (const auto* ranges : {&work.planetRanges, &work.earthRanges}) {
            for (std::size_t i = 0; i <= 180; ++i) {
                EXPECT_GE(ranges->LatitudeRange[i], 0);
                EXPECT_EQ(ranges->LatitudeRange[i],
                          ranges->LatitudeMax[i] - ranges->LatitudeMin[i]);
            }
        }
    }
}

TEST_F(EarthComparison, HoursRangeAtThePolesAndTheEquator) {
    // Day length at a pole swings from 0 to 24 hours over the year, and at the equator it does not
    // change.
    Draw(4);
    for (const auto* ranges : {&work.earthRanges, &work.planetRanges}) {
        EXPECT_EQ(ranges->LatitudeRange[0], 24);
        EXPECT_EQ(ranges->LatitudeRange[180], 24);
        EXPECT_EQ(ranges->LatitudeRange[90], 0);
    }
    // Earth's curve starts and ends on the frame's top edge.
    const auto earth = EarthLines();
    // A range of 24 times `ys` = 525 / 24 reaches 595 - 525 = 70, the top edge.
    EXPECT_EQ(earth.front().args[1], 70);
    EXPECT_EQ(earth.back().args[3], 70);
}

TEST_F(EarthComparison, RangeTablesAreTheArithmeticAsWritten) {
    const struct {
        int obliquity, eccentricity, precession;  // scroll values
    } planets[] = {{47, 17, 256}, {0, 0, 0}, {180, 300, 90}, {133, 250, 17}, {47, 300, 360}};
    for (const auto& p : planets) {
        SetPlanet(p.obliquity, p.eccentricity, p.precession);
        for (TrendVariable chart = 4; chart <= 7; ++chart) {
            SCOPED_TRACE(testing::Message() << "obliquity " << p.obliquity << " chart " << chart);
            Draw(chart);
            const LatitudeExtremes planet =
                ReferenceExtremes(chart, work.pDec, UnitOrbitOf(m.Eccentricity[5]), m.Pi);
            const LatitudeExtremes earth = ReferenceExtremes(chart, work.eDec, EarthOrbit(), m.Pi);
            // The whole range structs are compared byte for byte, including the max and min
            // tables.
            EXPECT_EQ(std::memcmp(&work.planetRanges, &planet, sizeof planet), 0);
            EXPECT_EQ(std::memcmp(&work.earthRanges, &earth, sizeof earth), 0);
        }
    }
}

// --- Star distance --------------------------------------------------------------------

TEST_F(EarthComparison, DistanceChart) {
    Draw(8);
    const GraphicsCall* title = r.String(U("Distance to Star"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->args, (std::vector<double>{320, 40}));
    EXPECT_EQ(title->font, U("Helvetica"));
    EXPECT_EQ(title->textSize, 24);
    // The title is drawn before the month bands.
    EXPECT_LT(title - r.calls.data(), r.IndexOf(GraphicsOp::FillRect, MonthBandColor));
    EXPECT_TRUE(r.Find(GraphicsOp::DrawLine, SeasonColor).empty());
    EXPECT_NE(r.String(U("1.4")), nullptr);
    const auto axisTitle = r.Find(GraphicsOp::DrawStringShape);
    ASSERT_EQ(axisTitle.size(), 1u);
    EXPECT_EQ(axisTitle[0].text, U("Distance to Star [AU = Astronomical Units]"));
    ExpectAt("Planet", 660, 90, kRed);
    ExpectAt("Earth", 660, 110, kEarthBlue);
    ExpectAt("Lat = 45.0\u00BAN", 660, 130, ReadoutGrey);
    ExpectAt("Obl = 23.5\u00BA", 660, 150, ReadoutGrey);
    ExpectAt("Ecc = 0.017", 660, 170, ReadoutGrey);
    ExpectAt("Pre = 256\u00BA", 660, 190, ReadoutGrey);

    const auto planet = PlanetLines();
    const auto earth = EarthLines();
    ASSERT_EQ(planet.size(), 364u);
    ASSERT_EQ(earth.size(), 364u);
    EXPECT_LT(r.IndexOf(GraphicsOp::DrawLine, kRed), r.IndexOf(GraphicsOp::DrawLine, kEarthBlue));
    EXPECT_EQ(earth.front().penWidth, 2);
    EXPECT_EQ(earth.front().args[0], 80);
    EXPECT_DOUBLE_EQ(earth.back().args[2], 760);
    // The axis spans 0.6 to 1.4 AU, so `ys` = 525 / 0.8 = 656.25.
    const double ys = 525 / (1.4 - 0.6);
    EXPECT_EQ(earth[3].args[1], 595 - (m.eDistance[4] - 0.6) * ys);
    EXPECT_EQ(planet[3].args[1], 595 - (m.rDistance[4] - 0.6) * ys);

    // A circular orbit: the planet's line half-way up; Earth's swings about it.
    m.UpdateVariableOutput(5, EccentricityKind, 0);
    Draw(8);
    for (const auto& l : PlanetLines()) {
        // A distance of 1 maps to 595 - 0.4 * 656.25 = 332.5.
        EXPECT_NEAR(l.args[1], 332.5, 1e-9);
        EXPECT_NEAR(l.args[3], 332.5, 1e-9);
    }
    // The most eccentric orbit stays inside the frame.
    m.UpdateVariableOutput(5, EccentricityKind, 300);
    Draw(8);
    for (const auto& l : PlanetLines()) {
        EXPECT_GT(l.args[1], 70);
        EXPECT_LT(l.args[1], 595);
    }
    // At eccentricity 0.3 the sol-4 distance is 0.7, which maps to 595 - 0.1 * 656.25 = 595 -
    // 0.125 * 525.
    EXPECT_NEAR(PlanetLines()[3].args[1], 595 - 0.125 * 525, 1e-9);
}

}  // namespace
}  // namespace orrelux::test
