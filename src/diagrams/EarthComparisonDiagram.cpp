#include "diagrams/EarthComparisonDiagram.h"

#include <bit>
#include <cmath>

#include <QRect>

#include "diagrams/KeptLayer.h"
#include "diagrams/ParameterReadout.h"
#include "model/SolarQuantities.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kPlanetRed(255, 0, 0);
const QColor kEarthBlue(100, 100, 255);

constexpr unsigned kOrbitLines = ReadoutObl | ReadoutEcc | ReadoutPre;
constexpr unsigned kAllLines = ReadoutLat | kOrbitLines;
constexpr std::size_t kTab = static_cast<std::size_t>(EarthComparisonTab);

// Earth's year and range tables depend on nothing but the program's pi and
// degree factor, so they are worked out once for those and handed out as
// copies: the very values a paint would compute afresh. Diagrams are drawn
// on the GUI thread only.
class EarthReference {
public:
    void Year(double pi, double dtr, BodyYear& out) {
        refresh(pi, dtr);
        out = year_;
    }

    // The yearly extremes of range chart 4 to 7.
    void Ranges(TrendVariable chart, double pi, double dtr, LatitudeExtremes& out) {
        refresh(pi, dtr);
        const auto k = static_cast<std::size_t>(chart - 4);
        if (!haveRanges_[k]) {
            FillLatitudeExtremes(chart, year_.dec, EarthOrbit(), pi, ranges_[k]);
            haveRanges_[k] = true;
        }
        out = ranges_[k];
    }

private:
    void refresh(double pi, double dtr) {
        const auto piBits = std::bit_cast<std::uint64_t>(pi);
        const auto dtrBits = std::bit_cast<std::uint64_t>(dtr);
        if (valid_ && piBits == piBits_ && dtrBits == dtrBits_) return;
        FillBodyYear(EarthOrbit(), EarthObliquity, EarthPrecession, pi, dtr, year_);
        haveRanges_.fill(false);
        piBits_ = piBits;
        dtrBits_ = dtrBits;
        valid_ = true;
    }

    bool valid_ = false;
    std::uint64_t piBits_ = 0;
    std::uint64_t dtrBits_ = 0;
    BodyYear year_;
    std::array<bool, 4> haveRanges_{};
    std::array<LatitudeExtremes, 4> ranges_{};
};

EarthReference& earthReference() {
    static EarthReference reference;
    return reference;
}

// Everything one paint works with.
struct Scene {
    Graphics& g;
    OrreluxModel& m;
    const EarthComparisonInputs& in;
    EarthComparisonPaint& w;
    UnitOrbit planetOrbit;
};

// "Planet" over "Earth" at the top right of the plot, in the current font and size.
void drawLegend(Scene& s) {
    const ChartFrame& f = s.w.frame;
    s.g.SetForeColor(s.w.colors[1]);
    s.g.DrawString(QStringLiteral("Planet"), f.right - 100, f.top + 20);
    s.g.SetForeColor(s.w.colors[2]);
    s.g.DrawString(QStringLiteral("Earth"), f.right - 100, f.top + 40);
}

// --- Year charts (0 to 3) -------------------------------------------------------------

// The sol axis, the legend, the read-out and the chart's header. All but the
// read-out, which shows the latitude, stay the same while the latitude
// moves: they are kept as layers.
void drawYearChartFrame(Scene& s) {
    Graphics& g = s.g;
    ChartFrame& f = s.w.frame;
    const QRect whole(0, 0, g.Width(), g.Height());
    DrawKeptCalls(g, QStringLiteral("earth comparison sol axis"), whole, [&](Graphics& layer) {
        Scene on{layer, s.m, s.in, s.w, s.planetOrbit};
        SolAxis(layer, f, SeasonLayer::Off, s.m, EarthComparisonTab, s.w.LabelShape);
        drawLegend(on);
    });
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 60, kAllLines, s.m, EarthComparisonTab);
    const TrendVariable chart = s.in.chart;
    if (chart >= 0 && chart <= 3)
        DrawKeptCalls(g, QStringLiteral("earth comparison header"), whole, [&](Graphics& layer) {
            ChartHeader(layer, f, s.w.LabelShape, *ChartHeaderRowOf(chart),
                        TrendDiagram::EarthComparison);
        });
}

// The quantity of year charts 0 to 2 (chart 3 needs the flux as well).
double yearQuantity(TrendVariable chart, double L, double D) {
    switch (chart) {
        case 0: return DaylightHours(L, D);
        case 1: return NoonSunAngle(L, D);
        default: return PeakEnergyPercent(L, D);
    }
}

// One body's series of a year chart at latitude L.
void fillSeries(TrendVariable chart, double L, const std::array<double, 366>& dec,
                const UnitOrbit& orbit, double pi, std::array<double, 366>& values) {
    if (chart == 3) {
        // The latitude's trigonometry once, each sol's once: the same
        // arguments and arithmetic as from the degrees, so the same bits.
        const AngleTrig latitude = TrigOf(L);
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            const double F =
                StarFlux(SolOrbitAngle(static_cast<double>(sol), pi), orbit.a, orbit.b, orbit.c);
            values[sol] = DailySolarEnergy(latitude, TrigOf(dec[sol]), F);
        }
        return;
    }
    for (std::size_t sol = 1; sol <= 365; ++sol) values[sol] = yearQuantity(chart, L, dec[sol]);
}

void drawYearChart(Scene& s) {
    Graphics& g = s.g;
    EarthComparisonPaint& w = s.w;
    const TrendVariable chart = s.in.chart;
    if (chart >= 0 && chart <= 3) {
        const double L = s.m.Latitude[kTab];
        fillSeries(chart, L, w.pDec, s.planetOrbit, s.m.Pi, w.pValue);
        fillSeries(chart, L, w.eDec, EarthOrbit(), s.m.Pi, w.eValue);
    }
    // With no chart chosen the two all-zero series lie on the bottom edge.
    g.SetPenWidth(2);
    g.SetForeColor(w.colors[1]);
    YearCurve(g, w.frame, w.pValue);
    g.SetForeColor(w.colors[2]);
    YearCurve(g, w.frame, w.eValue);
}

// --- Range charts (4 to 7) ------------------------------------------------------------

void drawRangeChart(Scene& s) {
    Graphics& g = s.g;
    EarthComparisonPaint& w = s.w;
    ChartFrame& f = w.frame;
    LatitudeAxis(g, f);
    drawLegend(s);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 60, kOrbitLines, s.m, EarthComparisonTab);
    ChartHeader(g, f, w.LabelShape, *ChartHeaderRowOf(s.in.chart), TrendDiagram::EarthComparison);
    FillLatitudeExtremes(s.in.chart, w.pDec, s.planetOrbit, s.m.Pi, w.planetRanges);
    earthReference().Ranges(s.in.chart, s.m.Pi, s.m.DtR, w.earthRanges);
    g.SetPenWidth(2);
    g.SetForeColor(w.colors[1]);
    RangeCurve(g, f, w.planetRanges.LatitudeRange);
    g.SetForeColor(w.colors[2]);
    RangeCurve(g, f, w.earthRanges.LatitudeRange);
}

// --- Star distance (8) ----------------------------------------------------------------

void drawDistanceChart(Scene& s) {
    Graphics& g = s.g;
    EarthComparisonPaint& w = s.w;
    ChartFrame& f = w.frame;
    const ChartHeaderRow& row = *ChartHeaderRowOf(8);
    ChartHeaderTitle(g, row, TrendDiagram::EarthComparison);
    SolAxis(g, f, SeasonLayer::Off, s.m, EarthComparisonTab, w.LabelShape);
    ChartHeaderAxis(g, f, w.LabelShape, row);
    g.SetForeColor(w.colors[1]);
    g.SetPenWidth(2);
    DistanceCurve(g, f, s.m.rDistance);
    g.SetForeColor(w.colors[2]);
    DistanceCurve(g, f, s.m.eDistance);
    g.SetTextSize(16);
    drawLegend(s);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, f.right - 100, f.top + 60, kAllLines, s.m, EarthComparisonTab);
}

}  // namespace

UnitOrbit EarthOrbit() {
    UnitOrbit orbit;
    orbit.a = 1;
    orbit.b = std::sqrt(EarthMinorAxisSquared);
    orbit.c = EarthFocusOffset;
    return orbit;
}

void FillBodyYear(const UnitOrbit& orbit, double obliquity, double precession, double pi,
                  double dtr, BodyYear& out) {
    for (std::int64_t j = 1; j <= 365; ++j) {
        const DeclinationAndDistance sol =
            SolDeclinationAndDistance(j, orbit.a, orbit.b, orbit.c, obliquity, precession, pi, dtr);
        out.dec[static_cast<std::size_t>(j)] = sol.declination;
        out.distance[static_cast<std::size_t>(j)] = sol.distance;
    }
}

ControlVisibility DrawEarthComparison(Graphics& g, OrreluxModel& state,
                                      const EarthComparisonInputs& in) {
    EarthComparisonPaint work;
    return DrawEarthComparison(g, state, in, work);
}

ControlVisibility DrawEarthComparison(Graphics& g, OrreluxModel& state,
                                      const EarthComparisonInputs& in, EarthComparisonPaint& work) {
    work = EarthComparisonPaint{};
    work.colors.fill(kBlack);
    work.colors[1] = kPlanetRed;
    work.colors[2] = kEarthBlue;

    g.SetForeColor(kWhite);
    g.FillRect(0, 0, static_cast<double>(g.Width()), static_cast<double>(g.Height()));
    g.SetTextFont(kFont);
    work.frame = ChartFrame(g.Width(), g.Height());

    // The tab's latitude, written into the state with its display string.
    state.Latitude[kTab] = static_cast<double>(in.latitudeValue) / 2 - 90;
    state.UpdateVariableOutput(EarthComparisonTab, LatitudeKind, in.latitudeValue);

    // The planet's year on its unit orbit, then Earth's.
    Scene s{g, state, in, work, UnitOrbitOf(state.Eccentricity[kTab])};
    BodyYear year;
    FillBodyYear(s.planetOrbit, state.Obliquity[kTab], state.Precession[kTab], state.Pi, state.DtR,
                 year);
    for (std::size_t j = 1; j <= 365; ++j) {
        work.pDec[j] = year.dec[j];
        state.rDistance[j] = year.distance[j];
    }
    earthReference().Year(state.Pi, state.DtR, year);
    for (std::size_t j = 1; j <= 365; ++j) {
        work.eDec[j] = year.dec[j];
        state.eDistance[j] = year.distance[j];
    }

    if (in.chart < 4) {
        drawYearChartFrame(s);
        drawYearChart(s);
        return ControlVisibility::Show;
    }
    if (in.chart < 8) {
        drawRangeChart(s);
        return ControlVisibility::Hide;
    }
    if (in.chart == 8) {
        drawDistanceChart(s);
        return ControlVisibility::Hide;
    }
    return ControlVisibility::Keep;
}

}  // namespace orrelux
