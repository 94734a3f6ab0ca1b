#include <benchmark/benchmark.h>

#include <cmath>

#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// The four quantities over the whole latitude × sol grid of a range chart:
// latitudes -90..90 in whole degrees, every sol of the year.
void BM_SolarQuantitiesGrid(benchmark::State& state) {
    OrreluxModel m = OpenedModel();
    m.CalculateYearOfDeclinations(4);
    const double e = 0.017, a = 1, c = e * a, b = std::sqrt((1 - e * e) * (a * a));
    for (auto _ : state) {
        double sum = 0;
        for (int sol = 1; sol <= 365; ++sol) {
            const double D = m.yDec[sol];
            const double F = StarFlux(SolOrbitAngle(sol, m.Pi), a, b, c);
            for (int L = -90; L <= 90; ++L)
                sum += DaylightHours(L, D) + NoonSunAngle(L, D) + PeakEnergyPercent(L, D) +
                       DailySolarEnergy(L, D, F);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SolarQuantitiesGrid)->Unit(benchmark::kMillisecond);

}  // namespace
