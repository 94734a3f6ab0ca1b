#include <benchmark/benchmark.h>

#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

void BM_CalculateYearOfDeclinations(benchmark::State& state) {
    OrreluxModel m = OpenedModel();
    for (auto _ : state) {
        m.CalculateYearOfDeclinations(4);
        benchmark::DoNotOptimize(m.yDec.data());
    }
}
BENCHMARK(BM_CalculateYearOfDeclinations);

void BM_ProjectedLatitudeCircle(benchmark::State& state) {
    OrreluxModel m = OpenedModel();
    const auto view = state.range(0);
    for (auto _ : state) {
        m.CalculateLatidueCircleParameters(1, 75, 45, view);
        m.CalculateEllipse();
        m.RotateEllipse(1, view);
        benchmark::DoNotOptimize(m.EllipseX.data());
    }
}
BENCHMARK(BM_ProjectedLatitudeCircle)->Arg(ViewFromAbove)->Arg(ViewFromSide);

}  // namespace
