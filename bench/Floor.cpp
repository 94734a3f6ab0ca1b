#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/Graphics.h"

using namespace orrelux;

namespace {

// The floor the repaints are read against: the same picture, the same
// painter and surface set-up, cleared to the background and nothing else.
// One for each picture size the repaints use (width, height).
void BM_ClearFloor(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        g.SetForeColor(QColor(255, 255, 255));
        g.FillRect(0, 0, g.Width(), g.Height());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ClearFloor)
    ->ArgNames({"width", "height"})
    ->Args({bench::OrbitCanvas.width, bench::OrbitCanvas.height})
    ->Args({bench::ViewCanvas.width, bench::ViewCanvas.height})
    ->Args({bench::ChartCanvas.width, bench::ChartCanvas.height})
    ->Args({bench::ExportPicture.width, bench::ExportPicture.height})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
