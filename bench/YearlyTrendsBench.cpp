#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/YearlyTrendsDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// A full repaint of one chart (read against BM_ClearFloor/width:700/height:687): 0 hours of
// daylight, 3 total daily energy (a year chart with the flux), 7 the yearly range of the total
// daily energy.
void BM_YearlyTrendsRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    YearlyTrendsInputs in;
    in.chart = state.range(0);
    QImage image(bench::ChartCanvas.width, bench::ChartCanvas.height, QImage::Format_RGB32);
    std::int64_t step = 0;
    for (auto _ : state) {
        // The first latitude moves at each repaint, as when its slider is dragged.
        in.latitude1Value = step;
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawYearlyTrends(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        step = (step + 7) % 361;
    }
}
BENCHMARK(BM_YearlyTrendsRepaint)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond);

// The computation of the energy range chart alone, without drawing.
void BM_YearlyTrendsEnergyExtremes(benchmark::State& state) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(YearlyTrendsTab);
    const UnitOrbit orbit = UnitOrbitOf(m.Eccentricity[YearlyTrendsTab]);
    LatitudeExtremes extremes;
    for (auto _ : state) {
        FillLatitudeExtremes(7, m.yDec, orbit, m.Pi, extremes);
        benchmark::DoNotOptimize(extremes.LatitudeRange.data());
    }
}
BENCHMARK(BM_YearlyTrendsEnergyExtremes)->Unit(benchmark::kMicrosecond);

}  // namespace
