#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/DailyTrendsDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// A full repaint of a side view into the export's 800 x 700 picture, with the
// grid, the largest hourly suns and their hour labels on.
void BM_DailyTrendsRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    DailyTrendsInputs in;
    in.view = state.range(0);
    in.directionGrid = true;
    in.sunSize = 16;
    in.showTime = true;
    QImage image(800, 700, QImage::Format_RGB32);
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
BENCHMARK(BM_DailyTrendsRepaint)->Arg(NorthSouthView)->Arg(EastWestView)
    ->Unit(benchmark::kMicrosecond);

// The floor: clearing the same picture through the same surface.
void BM_DailyTrendsClearPicture(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QImage image(800, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        g.SetForeColor(QColor(255, 255, 255));
        g.FillRect(0, 0, image.width(), image.height());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DailyTrendsClearPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
