#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/PlanetViewDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// The canvas's layout size.
constexpr int kWidth = 700;
constexpr int kHeight = 685;

// The floor the repaints are measured against: clearing the same picture
// through the drawing surface.
void BM_PlanetViewClearFloor(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        g.SetForeColor(QColor(255, 255, 255));
        g.FillRect(0, 0, kWidth, kHeight);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlanetViewClearFloor)->Unit(benchmark::kMicrosecond);

// A full repaint of the diagram into a picture of the canvas's size, with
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
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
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
