/*
 * Draws the Planet View frame. It lays out the disc from the surface size and sets the tab's
 * latitude from the clamped step. It then works out the planet's place on the sol at scale 1000
 * and prints the parameter read-out. Next it fills the latitude table for the chosen quantity and
 * hands the table to the equator or pole view. The title goes on last, after the view has read the
 * model's latitude.
 */
#include "diagrams/PlanetViewDiagram.h"

#include <algorithm>
#include <cstddef>

#include "diagrams/YearChartKit.h"  // ReadoutGrey
#include "diagrams/ParameterReadout.h"
#include "diagrams/PlanetViewSupport.h"
#include "model/NumberFormat.h"
#include "model/SolarQuantities.h"

namespace orrelux {

using planet_view::Text;

namespace {

// The semi-major axis the diagram works the orbit out at.
constexpr double kOrbitScale = 1000;
// The daily energy shown white, in Wh/m².
constexpr double kWhiteEnergy = 13600;

// The Planet View tab's element in every per-tab array of the model.
constexpr std::size_t kTab = static_cast<std::size_t>(PlanetViewTab);

// Half-degree steps: step 0 is -90, 180 is 0 and 360 is 90.
double LatitudeOfStep(std::int64_t step) { return static_cast<double>(step) / 2 - 90; }

struct Title {
    const char* text;
    double k;  // the title starts k pixels left of the middle
};

// Titles of the illumination modes (both views, baseline 30) and of the
// shaded modes seen from the equator (baseline 30).
constexpr Title kTitles[] = {
    {"Illuminated Planet at Local Noon", 110},
    {"Illuminated Planet at Sunrise", 95},
    {"Illuminated Planet at Sunset", 95},
    {"Hours of Daylight", 80},
    {"Local Noon Sun Angle", 100},
    {"Solar Energy at Local Noon", 120},
    {"Total Daily Solar Energy", 110},
};

// Titles of the shaded modes seen from a pole (baseline 60), north and south.
constexpr const char* kPoleTitles[4][2] = {
    {"Hours of Daylight in Northern Hemisphere", "Hours of Daylight in Southern Hemisphere"},
    {"Local Noon Sun Angle in Northern Hemisphere", "Local Noon Sun Angle in Southern Hemisphere"},
    {"Local Noon Solar Energy in Northern Hemisphere",
     "Local Noon Solar Energy in Southern Hemisphere"},
    {"Total Solar Energy in Northern Hemisphere", "Total Solar Energy in Southern Hemisphere"},
};

void DrawTitle(Graphics& g, const OrreluxModel& m, const PlanetViewInputs& in,
               const PlanetViewLayout& layout) {
    const std::int64_t mode = in.PlanetViewVariable;
    if (mode < IlluminationAtLocalNoon || mode > TotalDailySolarEnergy) return;
    g.SetTextSize(20);
    g.SetForeColor(planet_view::Black);
    const double middle = static_cast<double>(layout.W) / 2;
    // Pole view with a shaded mode (3 to 6): the row is mode - 3, and a latitude of 0 or more
    // picks the northern title, so the equator counts as north.
    if (in.PlanetViewpoint != ViewFromEquator && mode > IlluminationAtSunset) {
        const int hemisphere = m.Latitude[kTab] >= 0 ? 0 : 1;
        g.DrawString(Text(kPoleTitles[mode - HoursDaylight][hemisphere]), middle - 200, 60);
        return;
    }
    // The seven entries line up with modes 0 to 6, so the mode indexes the table directly.
    const Title& title = kTitles[mode];
    g.DrawString(Text(title.text), middle - title.k, 30);
}

}  // namespace

PlanetViewLayout LayOutPlanetView(int W, int H) {
    PlanetViewLayout layout;
    layout.W = std::max(W, 0);
    layout.H = std::max(H, 0);
    const double w = layout.W;
    const double h = layout.H;
    // The disc fits both sides: at 700 x 687 both terms give 215, and at 1400 x 687 the height
    // wins with 215 against 430.
    layout.DiscRadius = std::min((w * 215) / 700, (h * 215) / 687);
    layout.DiscCenterX = Int(w / 2);
    layout.DiscCenterY = Int(h / 2);
    return layout;
}

// --- Latitude value table -------------------------------------------------------------

void FillLatitudeValueTable(LatitudeValueTable& table, const OrreluxModel& m, std::int64_t mode,
                            const SolPosition& planet) {
    const AngleTrig D = TrigOf(m.Declination);
    switch (mode) {
        case HoursDaylight:
            for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
                // Grey is the share of 24 hours, truncated: 12 hours gives 255*12/24 = 127.5,
                // stored as 127.
                const double hours = DaylightHours(TrigOf(LatitudeOfStep(std::int64_t(i))), D);
                table.DaylightHoursTable[i] = hours;
                table.GreyLevelTable[i] = Int((255 * hours) / 24);
            }
            break;
        case LocalNoonSunAngle:
            for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
                // Negative where the star stays below the horizon all sol.
                const double A = NoonSunAngleUnclipped(LatitudeOfStep(std::int64_t(i)), D.degrees);
                table.NoonAngleTable[i] = A;
                // Grey scales 90 degrees to 255, so 45 degrees gives 127; a star that never rises
                // shows black but keeps its negative angle for the text.
                table.GreyLevelTable[i] = A > 0 ? Int((255 * A) / 90) : 0;
            }
            break;
        case PeakSolarEnergy:
            for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
                const double s = PeakEnergyFraction(LatitudeOfStep(std::int64_t(i)), D.degrees);
                // Negative fractions are clipped to 0 in both columns; the value goes in
                // NoonAngleTable, and ValueText turns it into a percentage.
                table.NoonAngleTable[i] = s > 0 ? s : 0;
                table.GreyLevelTable[i] = s > 0 ? Int(255 * s) : 0;
            }
            break;
        case TotalDailySolarEnergy: {
            // The flux depends only on the planet's place, so it is worked out once for every
            // latitude.
            const double Fr = StarFlux(planet.E, m.MajorEllipticalAxis[kTab],
                                       m.MinorEllipticalAxis[kTab], m.cFocus[kTab]);
            for (std::size_t i = 0; i < LatitudeStepCount; ++i) {
                const double energy =
                    DailySolarEnergyWh(TrigOf(LatitudeOfStep(std::int64_t(i))), D, Fr);
                table.DailyEnergyTable[i] = energy;
                // kWhiteEnergy maps to 255 and anything above it is capped there; 6800 Wh/m² gives
                // 127.
                table.GreyLevelTable[i] =
                    std::min<std::int64_t>(Int((255 * energy) / kWhiteEnergy), 255);
            }
            break;
        }
        default: break;
    }
}

std::string ValueText(const LatitudeValueTable& table, std::int64_t mode, std::int64_t step) {
    // A step outside 0..360 would index past the arrays, so it yields no text.
    if (step < 0 || step >= LatitudeStepCount) return {};
    const std::size_t i = static_cast<std::size_t>(step);
    switch (mode) {
        case HoursDaylight: return FormatNumber(table.DaylightHoursTable[i], "##.#") + " hr";
        case LocalNoonSunAngle: return FormatNumber(table.NoonAngleTable[i], "-##.#") + "\u00BA";
        case PeakSolarEnergy: return FormatNumber(table.NoonAngleTable[i] * 100, "###") + "%";
        case TotalDailySolarEnergy:
            return FormatNumber(table.DailyEnergyTable[i], "##,###") + " Wh/m^2";
        default: return {};
    }
}

// --- Frame ------------------------------------------------------------------------------

void DrawPlanetView(Graphics& g, OrreluxModel& m, const PlanetViewInputs& given) {
    // The latitude step indexes the tables: keep it inside them.
    PlanetViewInputs in = given;
    // A step of 400 becomes 360 and -5 becomes 0, so every table lookup in the views stays in
    // range.
    in.latitudeStep = std::clamp<std::int64_t>(in.latitudeStep, 0, LatitudeStepCount - 1);

    // Working storage of this drawing.
    LatitudeValueTable table;
    NightSidePoints nightSide{};
    ArcShape HalfDiscArc;

    g.SetTextFont(QStringLiteral("Helvetica"));
    const PlanetViewLayout layout = LayOutPlanetView(g.Width(), g.Height());
    g.SetForeColor(planet_view::White);
    g.FillRect(0, 0, layout.W, layout.H);

    // The latitude is written before anything reads it: the views and DrawTitle both take it from
    // the model.
    m.UpdateVariableOutput(PlanetViewTab, LatitudeKind, in.latitudeStep);
    const SolPosition planet = m.CalculateSolPosition(PlanetViewTab, kOrbitScale, in.sol);
    m.DateOut = std::to_string(in.sol);

    g.SetTextSize(16);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, 10, 30, ReadoutAllLines, m, PlanetViewTab,
                     ReadoutDistance{planet.X, planet.Y, m.cFocus[kTab], kOrbitScale});

    // This runs after CalculateSolPosition, because the daily-energy mode reads planet.E and the
    // tab's orbit figures worked out at kOrbitScale.
    FillLatitudeValueTable(table, m, in.PlanetViewVariable, planet);

    // The line width grows with the disc: R = 215 gives 2.15.
    g.SetPenWidth((3 * layout.DiscRadius) / 300);
    if (in.PlanetViewpoint == ViewFromEquator)
        DrawEquatorView(g, m, in, layout, table, HalfDiscArc);
    else
        DrawPoleView(g, m, in, layout, table, nightSide);

    // Drawn last, the title lies on top of the view's drawing.
    DrawTitle(g, m, in, layout);
}

}  // namespace orrelux
