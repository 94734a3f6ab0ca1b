#include "diagrams/DeclinationGraph.h"

#include <string>
#include <vector>

#include "diagrams/KeptLayer.h"
#include "diagrams/ParameterReadout.h"
#include "diagrams/YearChartKit.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

// The y of a declination in degrees: -90 on the bottom edge, 90 on the top.
double DeclinationY(const ChartFrame& f, double declination) {
    return f.bottom - (declination + 90) * f.ys;
}

// One dot per sol, centred on its point: every tenth sol a larger red one.
void DeclinationDots(Graphics& g, const ChartFrame& f, const OrreluxModel& state) {
    for (std::size_t s = 1; s <= 365; ++s) {
        const double x = static_cast<double>(s) * f.xs + f.left;
        const double y = DeclinationY(f, state.yDec[s]);
        if (s % 10 == 0) {
            g.SetForeColor(kRed);
            g.FillOval(x - 2, y - 2, 4, 4);
        } else {
            g.SetForeColor(kBlue);
            g.FillOval(x - 1, y - 1, 2, 2);
        }
    }
}

}  // namespace

void DeclinationGraph(Graphics& g, OrreluxModel& state, const DailyTrendsInputs& in,
                      StringShape& rotatedText) {
    const std::int64_t tab = DailyTrendsTab;
    const int W = g.Width();
    state.DateOut = std::to_string(in.sol);

    ChartFrame f(W, g.Height());
    SetSolScale(f);

    // The axes and titles first, so that the season lines lie over them.
    // They change only with the surface's size, and are kept.
    const QRect whole(0, 0, W, g.Height());
    DrawKeptLayer(g, QStringLiteral("declination axes"), {}, whole, [&](Graphics& layer) {
        MonthBands(layer, f, BandEdges::Exact);
        layer.SetPenHeight(1);
        ChartFrameBorder(layer, f);
        layer.SetTextFont(kFont);
        ChartTitle(layer, QStringLiteral("Daily Solar Declination"),
                   static_cast<double>(W) / 2 - 100, f.top - 30);
        MonthTicksAndLabels(layer, f);
        ValueAxis(layer, f, DeclinationAxis);
        SolAxisTitle(layer, f);
    });
    f.ys = (f.bottom - f.top) / DeclinationAxis.span;

    // The year's seasons and dots change only with the year of declinations
    // and the seasons worked out from it, and are kept too.
    state.CalculateYearOfDeclinations(tab);
    std::vector<double> year(state.yDec.begin() + 1, state.yDec.begin() + 366);
    for (std::int64_t v : {state.SolWinterSolstice, state.solSpringEquinox,
                           state.solSummerSolistice, state.solFallEquinox, state.solsFall,
                           state.solsSpring, state.solsSummer, state.solsWinter})
        year.push_back(static_cast<double>(v));
    year.push_back(state.Obliquity[static_cast<std::size_t>(tab)] > 0 ? 1 : 0);
    DrawKeptLayer(g, QStringLiteral("declination year"), year, whole, [&](Graphics& layer) {
        SeasonMarkers(layer, f, state);
        SeasonBandLabels(layer, f, rotatedText, state, tab);
        // The title takes the colour the season lines leave.
        VerticalAxisTitle(layer, f, rotatedText, QStringLiteral("Declination (Degrees)"));
        DeclinationDots(layer, f, state);
    });

    // The cross-hair: from the sol on the axis up to its dot, then across to
    // the value axis.
    g.SetForeColor(kMagenta);
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    state.CalculateSolPosition(tab, 1000, in.sol);
    const double xc = static_cast<double>(in.sol) * f.xs + f.left;
    const double yc = DeclinationY(f, state.Declination);
    g.DrawLine(xc, f.bottom, xc, yc);
    g.DrawLine(f.left, yc, xc, yc);

    g.SetTextFont(kFont);
    g.SetTextSize(16);
    g.SetForeColor(ReadoutGrey);
    ParameterReadout(g, W - 150, f.top + 30,
                     ReadoutSol | ReadoutDec | ReadoutObl | ReadoutEcc | ReadoutPre, state, tab);
}

}  // namespace orrelux
