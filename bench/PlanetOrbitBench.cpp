#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

constexpr int kWidth = bench::OrbitCanvas.width;  // read against BM_ClearFloor/width:800/height:685
constexpr int kHeight = bench::OrbitCanvas.height;

// A full repaint of the diagram into a picture of the canvas's layout size,
// with the special latitudes shown, for the view given by the range; the sol
// goes round the year.
void BM_PlanetOrbitRepaint(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    PlanetOrbitInputs in;
    in.view = state.range(0);
    in.showSpecialLatitudes = true;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::int64_t sol = 1;
    for (auto _ : state) {
        in.sol = sol;
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawPlanetOrbit(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        sol = sol % 365 + 1;
    }
}
BENCHMARK(BM_PlanetOrbitRepaint)
    ->Arg(ViewFromAbove)
    ->Arg(ViewFromSide)
    ->Arg(ViewFromBelow)
    ->Unit(benchmark::kMicrosecond);

// The same repaint onto a surface with no painter: the diagram's own work and
// the model's arithmetic, with nothing drawn.
void BM_PlanetOrbitUnpainted(benchmark::State& state) {
    bench::EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    PlanetOrbitInputs in;
    in.view = state.range(0);
    in.showSpecialLatitudes = true;
    std::int64_t sol = 1;
    for (auto _ : state) {
        in.sol = sol;
        Graphics g(nullptr, kWidth, kHeight);
        DrawPlanetOrbit(g, m, in);
        benchmark::DoNotOptimize(m.EllipseX.data());
        sol = sol % 365 + 1;
    }
}
BENCHMARK(BM_PlanetOrbitUnpainted)
    ->Arg(ViewFromAbove)
    ->Arg(ViewFromSide)
    ->Arg(ViewFromBelow)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
