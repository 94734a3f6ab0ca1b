#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/EarthComparisonDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// A full repaint of one chart (read against BM_ClearFloor/width:700/height:685),
// both bodies' years included: 0 hours of
// daylight and 3 total daily energy (year charts), 7 the yearly range of the
// total daily energy.
void BM_EarthComparisonRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    EarthComparisonInputs in;
    in.chart = state.range(0);
    QImage image(bench::ViewCanvas.width, bench::ViewCanvas.height, QImage::Format_RGB32);
    std::int64_t step = 0;
    for (auto _ : state) {
        // The latitude moves at each repaint, as when its slider is dragged.
        in.latitudeValue = step;
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawEarthComparison(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        step = (step + 7) % 361;
    }
}
BENCHMARK(BM_EarthComparisonRepaint)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
