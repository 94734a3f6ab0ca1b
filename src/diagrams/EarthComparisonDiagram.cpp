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

// A body's year and what the year charts work out from it sol by sol (the
// declination's trigonometry, the star's flux), kept for the orbit, axis and
// pi they come from: while the latitude moves they stay the same. Handed out
// as copies or by reference, they are the very values a paint would compute
// afresh. Diagrams are drawn on the GUI thread only.
struct YearKit {
    BodyYear year;
    std::array<AngleTrig, 366> decTrig{};
    std::array<double, 366> flux{};
};

class KeptYear {
public:
    const YearKit& Of(const UnitOrbit& orbit, double obliquity, double precession, double pi,
                      double dtr) {
        const std::array<std::uint64_t, 7> key = {
            std::bit_cast<std::uint64_t>(orbit.a),    std::bit_cast<std::uint64_t>(orbit.b),
            std::bit_cast<std::uint64_t>(orbit.c),    std::bit_cast<std::uint64_t>(obliquity),
            std::bit_cast<std::uint64_t>(precession), std::bit_cast<std::uint64_t>(pi),
            std::bit_cast<std::uint64_t>(dtr)};
        if (valid_ && key == key_) return kit_;
        FillBodyYear(orbit, obliquity, precession, pi, dtr, kit_.year);
        for (std::size_t sol = 1; sol <= 365; ++sol) {
            kit_.decTrig[sol] = TrigOf(kit_.year.dec[sol]);
            kit_.flux[sol] =
                StarFlux(SolOrbitAngle(static_cast<double>(sol), pi), orbit.a, orbit.b, orbit.c);
        }
        key_ = key;
        valid_ = true;
        ++generation_;
        return kit_;
    }
    // Changes whenever Of works out a new year.
    std::uint64_t Generation() const { return generation_; }

private:
    bool valid_ = false;
    std::array<std::uint64_t, 7> key_{};
    std::uint64_t generation_ = 0;
    YearKit kit_;
};

KeptYear& planetYear() {
    static KeptYear kept;
    return kept;
}

// Earth's year depends on nothing but the program's pi and degree factor;
// its range tables are kept with it.
class EarthReference {
public:
    const YearKit& Year(double pi, double dtr) {
        const YearKit& kit = year_.Of(EarthOrbit(), EarthObliquity, EarthPrecession, pi, dtr);
        if (generation_ != year_.Generation()) {
            haveRanges_.fill(false);
            generation_ = year_.Generation();
        }
        return kit;
    }

    // The yearly extremes of range chart 4 to 7.
    void Ranges(TrendVariable chart, double pi, double dtr, LatitudeExtremes& out) {
        const YearKit& kit = Year(pi, dtr);
        const auto k = static_cast<std::size_t>(chart - 4);
        if (!haveRanges_[k]) {
            FillLatitudeExtremes(chart, kit.year.dec, EarthOrbit(), pi, ranges_[k]);
            haveRanges_[k] = true;
        }
        out = ranges_[k];
    }

private:
    KeptYear year_;
    std::uint64_t generation_ = 0;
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
    const YearKit* planet = nullptr;
    const YearKit* earth = nullptr;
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
    // The axis and the legend depend on the frame alone, that is on the
    // surface's size; the sol scale is set here too, as the kept layer need
    // not run.
    SetSolScale(f);
    const double size[] = {static_cast<double>(g.Width()), static_cast<double>(g.Height())};
    DrawKeptLayer(g, QStringLiteral("earth comparison sol axis"), size, whole,
                  [&](Graphics& layer) {
                      Scene on{layer, s.m, s.in, s.w, s.planetOrbit, s.planet, s.earth};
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

// One body's series of a year chart at latitude L: the latitude's
// trigonometry once, each sol's kept with the year, the same arguments and
// arithmetic as from the degrees, so the same bits.
void fillSeries(TrendVariable chart, double L, const YearKit& kit,
                std::array<double, 366>& values) {
    const AngleTrig latitude = TrigOf(L);
    for (std::size_t sol = 1; sol <= 365; ++sol) {
        switch (chart) {
            case 0: values[sol] = DaylightHours(latitude, kit.decTrig[sol]); break;
            case 3:
                values[sol] = DailySolarEnergy(latitude, kit.decTrig[sol], kit.flux[sol]);
                break;
            default: values[sol] = yearQuantity(chart, L, kit.year.dec[sol]); break;
        }
    }
}

void drawYearChart(Scene& s) {
    Graphics& g = s.g;
    EarthComparisonPaint& w = s.w;
    const TrendVariable chart = s.in.chart;
    if (chart >= 0 && chart <= 3) {
        const double L = s.m.Latitude[kTab];
        fillSeries(chart, L, *s.planet, w.pValue);
        fillSeries(chart, L, *s.earth, w.eValue);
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
    s.planet = &planetYear().Of(s.planetOrbit, state.Obliquity[kTab], state.Precession[kTab],
                                state.Pi, state.DtR);
    s.earth = &earthReference().Year(state.Pi, state.DtR);
    for (std::size_t j = 1; j <= 365; ++j) {
        work.pDec[j] = s.planet->year.dec[j];
        state.rDistance[j] = s.planet->year.distance[j];
        work.eDec[j] = s.earth->year.dec[j];
        state.eDistance[j] = s.earth->year.distance[j];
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
