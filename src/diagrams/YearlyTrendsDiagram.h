#pragma once
// The Yearly Trends diagram: nine charts of the planet's year, chosen in the
// tab's quantity menu.
//   0-3  hours of daylight, local-noon star angle, percent of peak energy and
//        total daily energy over the 365 sols at two latitudes (red and blue);
//   4-7  the yearly range of the same four quantities at every whole degree
//        of latitude (green);
//   8    the star distance over the year (magenta).
//
// The drawing knows nothing of widgets: it draws on the surface it is given,
// lays itself out from that surface's width and height, and reports what the
// tab's ten latitude controls should do; the tab applies that around the paint.
// Every per-tab value is read at the diagram's own tab index, 4.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "diagrams/Graphics.h"
#include "diagrams/YearChartKit.h"
#include "model/OrreluxModel.h"

namespace orrelux {

inline constexpr std::int64_t YearlyTrendsTab = 4;

// What the diagram reads of its tab's controls.
struct YearlyTrendsInputs {
    TrendVariable chart = 0;            // YearlyTrendsPopupMenu list index
    std::int64_t latitude1Value = 270;  // YearlyLatScrollBar1 value; latitude value/2 - 90
    std::int64_t latitude2Value = 90;   // YearlyLatScrollBar2 value
    QString legend1 = QString::fromUtf8("45.0\u00BAN");  // YearlyLatOutLabel1 caption
    QString legend2 = QString::fromUtf8("45.0\u00BAS");  // YearlyLatOutLabel2 caption
};

// The tab's latitude controls, in the order they are shown or hidden.
inline constexpr std::array<std::string_view, 10> YearlyTrendsLatitudeControls = {
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};

// Calls setVisible for each control of the list, in its order, as the rule
// says: all shown, all hidden, or none touched.
void ApplyControlVisibility(ControlVisibility rule, std::span<const std::string_view> controls,
                            const std::function<void(std::string_view, bool)>& setVisible);

// The orbit of semi-major axis 1 with the tab's eccentricity, for the flux.
struct UnitOrbit {
    double a = 1;
    double b = 1;
    double c = 0;
};
UnitOrbit UnitOrbitOf(double eccentricity);

// The yearly extremes and range of a quantity by latitude index 0..180
// (latitude i - 90), in the quantity's unit.
struct LatitudeExtremes {
    std::array<double, 181> LatitudeMax{};
    std::array<double, 181> LatitudeMin{};
    std::array<double, 181> LatitudeRange{};
};

// Fills the extremes for a range chart (4 hours, 5 noon angle, 6 percent of
// peak, 7 total daily energy) from the declinations dec[1..365] (element 0
// is not read): every sol, then every whole-degree latitude. The flux of a
// sol (chart 7) is computed once per sol; the latitudes' and each sol's
// trigonometry once. For chart 7 only the values that can be a latitude's
// largest or smallest are worked out exactly (see DailySolarEnergyWhEnclosure);
// the extremes are the same values. Any other chart, or fewer than 366
// declinations, leaves the starting values (maxima -9999, minima 9999) and
// their difference.
void FillLatitudeExtremes(TrendVariable chart, std::span<const double> dec, const UnitOrbit& orbit,
                          double pi, LatitudeExtremes& out);

// The working values of one paint, made afresh at its start.
struct YearlyTrendsPaint {
    ChartFrame frame;
    UnitOrbit orbit;
    std::array<double, 3> SeriesLatitude{};                // entries 1 and 2
    std::array<std::array<double, 366>, 3> SeriesValue{};  // [series][sol]
    LatitudeExtremes extremes;
    SeriesColors colors{};
    StringShape LabelShape;
};

// Draws the chart chosen in the inputs. Recomputes the tab's year of
// declinations and distances in the model (yDec, rDistance, the solstice and
// equinox sols, the season lengths) and writes nothing else. Returns what the
// tab's latitude controls should do: shown for the year charts (an index
// below 4), hidden for every other index.
ControlVisibility DrawYearlyTrends(Graphics& g, OrreluxModel& state, const YearlyTrendsInputs& in);

// The same, with the paint's working values left in work for inspection.
ControlVisibility DrawYearlyTrends(Graphics& g, OrreluxModel& state, const YearlyTrendsInputs& in,
                                   YearlyTrendsPaint& work);

}  // namespace orrelux
