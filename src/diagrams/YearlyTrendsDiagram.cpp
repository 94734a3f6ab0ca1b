#include "diagrams/YearlyTrendsDiagram.h"

#include <cmath>
#include <limits>

#include <QRect>

#include "diagrams/KeptLayer.h"
#include "diagrams/ParameterReadout.h"
#include "model/SolarQuantities.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRangeGreen(0, 200, 0);
const QColor kMagenta(255, 0, 255);

constexpr unsigned kOrbitLines = ReadoutObl | ReadoutEcc | ReadoutPre;
constexpr std::size_t kTab = static_cast<std::size_t>(YearlyTrendsTab);

// Everything one paint works with.
struct Scene {
    Graphics& g;
    OrreluxModel& m;
    const YearlyTrendsInputs& in;
    YearlyTrendsPaint& w;
};

// --- Year charts (0 to 3) -------------------------------------------------------------

void drawYearChartFrame(Scene& s) {
    Graphics& g = s.g;
    YearlyTrendsPaint& w = s.w;
    ChartFrame& f = w.frame;
    w.SeriesLatitude[1] = static_cast<double>(s.in.latitude1Value) / 2 - 90;
    w.SeriesLatitude[2] = static_cast<double>(s.in.latitude2Value) / 2 - 90;
    w.colors[1] = kRed;
    w.colors[2] = kBlue;
    // The tab shows its latitude controls between the season markers and
    // labels; nothing on the surface depends on when.
    SolAxis(g, f, SeasonLayer::On, s.m, YearlyTrendsTab, w.LabelShape);
    g.SetForeColor(kRed);
    g.DrawString(s.in.legend1, f.right - 90, f.top + 20);
    g.SetForeColor(kBlue);
    g.DrawString(s.in.legend2, f.right - 90, f.top + 40);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 60, kOrbitLines, s.m, YearlyTrendsTab);
}

double yearQuantity(TrendVariable chart, double L, double D, double F) {
    switch (chart) {
        case 0: return DaylightHours(L, D);
        case 1: return NoonSunAngle(L, D);
        case 2: return PeakEnergyPercent(L, D);
        default: return DailySolarEnergy(L, D, F);
    }
}

void drawYearChart(Scene& s) {
    Graphics& g = s.g;
    YearlyTrendsPaint& w = s.w;
    const TrendVariable chart = s.in.chart;
    if (chart >= 0 && chart <= 3) {
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            const double D = s.m.yDec[sol];
            const double F = chart == 3 ? StarFlux(SolOrbitAngle(static_cast<double>(sol), s.m.Pi),
                                                   w.orbit.a, w.orbit.b, w.orbit.c)
                                        : 0;
            for (std::size_t k = 1; k <= 2; ++k)
                w.SeriesValue[k][sol] = yearQuantity(chart, w.SeriesLatitude[k], D, F);
        }
    }
    // With no chart chosen the two all-zero series lie on the bottom edge.
    g.SetPenWidth(2);
    for (std::size_t k = 1; k <= 2; ++k) {
        g.SetForeColor(w.colors[k]);
        YearCurve(g, w.frame, w.SeriesValue[k]);
    }
}

// --- Range charts (4 to 7) ------------------------------------------------------------

void drawRangeChart(Scene& s) {
    Graphics& g = s.g;
    YearlyTrendsPaint& w = s.w;
    ChartFrame& f = w.frame;
    LatitudeAxis(g, f);
    g.SetTextSize(16);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 20, kOrbitLines, s.m, YearlyTrendsTab);
    ChartHeader(g, f, w.LabelShape, *ChartHeaderRowOf(s.in.chart), TrendDiagram::YearlyTrends);
    FillLatitudeExtremes(s.in.chart, s.m.yDec, w.orbit, s.m.Pi, w.extremes);
    g.SetPenWidth(2);
    g.SetForeColor(w.colors[1]);
    RangeCurve(g, f, w.extremes.LatitudeRange);
}

// --- Star distance (8) ----------------------------------------------------------------

void drawDistanceChart(Scene& s) {
    Graphics& g = s.g;
    YearlyTrendsPaint& w = s.w;
    ChartFrame& f = w.frame;
    const ChartHeaderRow& row = *ChartHeaderRowOf(8);
    ChartHeaderTitle(g, row, TrendDiagram::YearlyTrends);
    SolAxis(g, f, SeasonLayer::On, s.m, YearlyTrendsTab, w.LabelShape);
    ChartHeaderAxis(g, f, w.LabelShape, row);
    g.SetForeColor(kMagenta);
    g.SetPenWidth(2);
    DistanceCurve(g, f, s.m.rDistance);
    g.SetTextSize(16);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 20, kOrbitLines, s.m, YearlyTrendsTab);
}

// One pass of a quantity over the latitude grid for one sol.
template <typename Quantity> void takeExtremes(LatitudeExtremes& out, Quantity quantity) {
    for (std::size_t i = 0; i <= 180; ++i) {
        const double v = quantity(i);
        if (v > out.LatitudeMax[i]) out.LatitudeMax[i] = v;
        if (v < out.LatitudeMin[i]) out.LatitudeMin[i] = v;
    }
}

// The yearly extremes of the total daily energy, latitude by latitude. Each
// value is first enclosed cheaply (in Wh/m², whose order the division by 1000
// keeps); only the values whose enclosure reaches the largest lower end (or
// the smallest upper end) of the year can be its largest (or smallest), and
// only those are worked out exactly, in sol order. The largest and smallest
// are the same values, taken by the same rule (the first of equal values
// stays), as over every value in turn.
void takeEnergyExtremes(const std::array<AngleTrig, 181>& latitude, std::span<const double> dec,
                        const UnitOrbit& orbit, double pi, LatitudeExtremes& out) {
    std::array<AngleTrig, 366> declination;
    std::array<double, 366> flux{};
    for (std::size_t sol = 1; sol <= 365; ++sol) {
        declination[sol] = TrigOf(dec[sol]);
        flux[sol] =
            StarFlux(SolOrbitAngle(static_cast<double>(sol), pi), orbit.a, orbit.b, orbit.c);
    }
    // The enclosures of one latitude's year, held as three plain tables.
    std::array<double, 366> low{};
    std::array<double, 366> high{};
    std::array<bool, 366> exact{};
    for (std::size_t i = 0; i <= 180; ++i) {
        const AngleTrig& L = latitude[i];
        double largestLow = -std::numeric_limits<double>::infinity();
        double smallestHigh = std::numeric_limits<double>::infinity();
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            const EnergyEnclosure e = DailySolarEnergyWhEnclosure(L, declination[sol], flux[sol]);
            low[sol] = e.lo;
            high[sol] = e.hi;
            exact[sol] = e.exact;
            if (e.lo > largestLow) largestLow = e.lo;
            if (e.hi < smallestHigh) smallestHigh = e.hi;
        }
        double& largest = out.LatitudeMax[i];
        double& smallest = out.LatitudeMin[i];
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            const bool mayBeLargest = high[sol] >= largestLow;
            const bool mayBeSmallest = low[sol] <= smallestHigh;
            if (!mayBeLargest && !mayBeSmallest) continue;
            const double v =
                exact[sol] ? low[sol] / 1000 : DailySolarEnergy(L, declination[sol], flux[sol]);
            if (mayBeLargest && v > largest) largest = v;
            if (mayBeSmallest && v < smallest) smallest = v;
        }
    }
}

}  // namespace

void ApplyControlVisibility(ControlVisibility rule, std::span<const std::string_view> controls,
                            const std::function<void(std::string_view, bool)>& setVisible) {
    if (rule == ControlVisibility::Keep) return;
    for (std::string_view name : controls) setVisible(name, rule == ControlVisibility::Show);
}

UnitOrbit UnitOrbitOf(double eccentricity) {
    UnitOrbit orbit;
    const double e = eccentricity;
    orbit.a = 1;
    orbit.c = e * orbit.a;
    orbit.b = std::sqrt((1 - e * e) * (orbit.a * orbit.a));
    return orbit;
}

void FillLatitudeExtremes(TrendVariable chart, std::span<const double> dec, const UnitOrbit& orbit,
                          double pi, LatitudeExtremes& out) {
    out.LatitudeMax.fill(-9999);
    out.LatitudeMin.fill(9999);
    if (chart >= 4 && chart <= 7 && dec.size() >= 366) {
        // The latitudes' trigonometry once per paint, each sol's once per sol:
        // the same arguments and arithmetic, so the same bits.
        std::array<AngleTrig, 181> latitude;
        std::array<double, 181> L;
        for (std::size_t i = 0; i <= 180; ++i) {
            L[i] = static_cast<double>(static_cast<int>(i) - 90);
            latitude[i] = TrigOf(L[i]);
        }
        if (chart == 7) takeEnergyExtremes(latitude, dec, orbit, pi, out);
        for (std::size_t sol = 1; chart != 7 && sol <= 365; ++sol) {
            const double D = dec[sol];
            switch (chart) {
                case 4: {
                    const AngleTrig d = TrigOf(D);
                    takeExtremes(out, [&](std::size_t i) { return DaylightHours(latitude[i], d); });
                    break;
                }
                case 5:
                    takeExtremes(out, [&](std::size_t i) { return NoonSunAngle(L[i], D); });
                    break;
                default:
                    takeExtremes(out, [&](std::size_t i) { return PeakEnergyPercent(L[i], D); });
                    break;
            }
        }
    }
    for (std::size_t i = 0; i <= 180; ++i)
        out.LatitudeRange[i] = out.LatitudeMax[i] - out.LatitudeMin[i];
}

ControlVisibility DrawYearlyTrends(Graphics& g, OrreluxModel& state, const YearlyTrendsInputs& in) {
    YearlyTrendsPaint work;
    return DrawYearlyTrends(g, state, in, work);
}

ControlVisibility DrawYearlyTrends(Graphics& g, OrreluxModel& state, const YearlyTrendsInputs& in,
                                   YearlyTrendsPaint& work) {
    work = YearlyTrendsPaint{};
    work.colors.fill(QColor(0, 0, 0));
    Scene s{g, state, in, work};

    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    work.orbit = UnitOrbitOf(state.Eccentricity[kTab]);
    work.frame = ChartFrame(g.Width(), g.Height());
    g.SetForeColor(kWhite);
    g.FillRect(0, 0, static_cast<double>(g.Width()), static_cast<double>(g.Height()));
    g.SetTextSize(16);
    g.SetTextFont(kFont);

    if (in.chart < 4) {
        // Everything but the curves stays the same while the latitudes
        // move: it is kept as a layer.
        DrawKeptCalls(g, QStringLiteral("yearly trends year chart"),
                      QRect(0, 0, g.Width(), g.Height()), [&](Graphics& layer) {
                          Scene on{layer, state, in, work};
                          drawYearChartFrame(on);
                          if (in.chart >= 0)
                              ChartHeader(layer, work.frame, work.LabelShape,
                                          *ChartHeaderRowOf(in.chart), TrendDiagram::YearlyTrends);
                      });
        drawYearChart(s);
        return ControlVisibility::Show;
    }
    work.colors[1] = kRangeGreen;
    if (in.chart < 8)
        drawRangeChart(s);
    else if (in.chart == 8)
        drawDistanceChart(s);
    return ControlVisibility::Hide;
}

}  // namespace orrelux
