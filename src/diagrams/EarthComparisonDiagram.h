#pragma once
// The Earth Comparison diagram: nine charts that set the planet of the tab
// (red) against Earth (light blue), whose orbit and axis are fixed, chosen in
// the tab's quantity menu.
//   0-3  hours of daylight, local-noon star angle, percent of peak energy and
//        total daily energy over the 365 sols, both bodies at the tab's one
//        latitude;
//   4-7  the yearly range of the same four quantities at every whole degree
//        of latitude, for both bodies;
//   8    both bodies' star distance over the year.
//
// The drawing knows nothing of widgets: it draws on the surface it is given,
// lays itself out from that surface's width and height, and reports what the
// tab's five latitude controls should do; the tab applies that around the
// paint. Every per-tab value is read at the diagram's own tab index, 5.

#include <array>
#include <cstdint>
#include <string_view>

#include "diagrams/Graphics.h"
#include "diagrams/YearChartKit.h"
#include "diagrams/YearlyTrendsDiagram.h"
#include "model/OrreluxModel.h"

namespace orrelux {

inline constexpr std::int64_t EarthComparisonTab = 5;

// What the diagram reads of its tab's controls.
struct EarthComparisonInputs {
    TrendVariable chart = 0;           // VariablePopupMenu list index
    std::int64_t latitudeValue = 270;  // LatitudeScrollBarE value; latitude value/2 - 90
};

// The tab's latitude controls, in the order they are shown or hidden.
inline constexpr std::array<std::string_view, 5> EarthComparisonLatitudeControls = {
    "LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE", "LatitudeDecreaseCanvasE",
    "LatitudeIncreaseCanvasE"};

// Earth's fixed orbit and axis. Its eccentricity, 0.0167, is not the 0.017
// at which the tab's planet starts.
inline constexpr double EarthFocusOffset = 0.0167;
inline constexpr double EarthMinorAxisSquared = 0.99972111;  // 1 - 0.0167²
inline constexpr double EarthObliquity = 23.5;
inline constexpr double EarthPrecession = 256;
UnitOrbit EarthOrbit();

// A body's declination (degrees, north positive) and star distance (in units
// of the semi-major axis) for sols 1..365; element 0 is not used.
struct BodyYear {
    std::array<double, 366> dec{};
    std::array<double, 366> distance{};
};

// The year of a body on the given unit orbit, sol by sol, by the model's rule
// for one sol's declination and distance.
void FillBodyYear(const UnitOrbit& orbit, double obliquity, double precession, double pi,
                  double dtr, BodyYear& out);

// The working values of one paint, made afresh at its start.
struct EarthComparisonPaint {
    ChartFrame frame;
    std::array<double, 366> pDec{};    // the planet's declinations, sols 1..365
    std::array<double, 366> eDec{};    // Earth's
    std::array<double, 366> pValue{};  // the planet's series of a year chart
    std::array<double, 366> eValue{};  // Earth's
    LatitudeExtremes planetRanges;     // pMax, pMin, pRange by latitude index 0..180
    LatitudeExtremes earthRanges;      // eMax, eMin, eRange
    SeriesColors colors{};             // 1 the planet, 2 Earth
    StringShape LabelShape;
};

// Draws the chart chosen in the inputs. Writes the tab's Latitude and
// LatitudeOut from the latitude scroll value, and the planet's and Earth's
// star distances of sols 1..365 into rDistance and eDistance; nothing else.
// Returns what the tab's latitude controls should do: shown for the year
// charts (an index below 4), hidden for the range and distance charts (4 to
// 8), left as they are for any higher index, which draws nothing after the
// white background.
ControlVisibility DrawEarthComparison(Graphics& g, OrreluxModel& state,
                                      const EarthComparisonInputs& in);

// The same, with the paint's working values left in work for inspection.
ControlVisibility DrawEarthComparison(Graphics& g, OrreluxModel& state,
                                      const EarthComparisonInputs& in, EarthComparisonPaint& work);

}  // namespace orrelux
