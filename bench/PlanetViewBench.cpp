#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/PlanetViewDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// A full repaint of the diagram into a picture of the canvas's size (read
// against BM_ClearFloor/width:700/height:685), with
// the reference latitudes and longitudes drawn, for the mode (first
// argument) and viewpoint (second) given by the range. The sol moves on at
// each repaint.
void BM_PlanetViewRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    PlanetViewInputs in;
    in.PlanetViewVariable = state.range(0);
    in.PlanetViewpoint = state.range(1);
    in.referenceLatitudes = true;
    in.longitudes = true;
    QImage image(bench::ViewCanvas.width, bench::ViewCanvas.height, QImage::Format_RGB32);
    std::int64_t sol = 1;
    for (auto _ : state) {
        in.sol = sol;
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawPlanetView(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        sol = sol % 365 + 1;
    }
}
BENCHMARK(BM_PlanetViewRepaint)
    ->ArgNames({"mode", "pole"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {ViewFromEquator, ViewFromPole}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
