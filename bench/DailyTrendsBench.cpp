#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/DailyTrendsDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// A full repaint of a side view into the export's 800 x 700 picture (read
// against BM_ClearFloor/width:800/height:700), with the grid, the largest hourly suns and their
// hour labels on.
void BM_DailyTrendsRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    DailyTrendsInputs in;
    in.view = state.range(0);
    in.directionGrid = true;
    in.sunSize = 16;
    in.showTime = true;
    QImage image(bench::ExportPicture.width, bench::ExportPicture.height, QImage::Format_RGB32);
    std::int64_t sol = 1;
    for (auto _ : state) {
        in.sol = sol;
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawDailyTrends(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        sol = sol % 365 + 1;
    }
}
BENCHMARK(BM_DailyTrendsRepaint)
    ->Arg(NorthSouthView)
    ->Arg(EastWestView)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
