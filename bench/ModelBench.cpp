#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchApplication.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "model/OrreluxModel.h"
#include "model/VectorState.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

void yearOfDeclinations(benchmark::State& state) {
    OrreluxModel m = OpenedModel();
    for (auto _ : state) {
        m.CalculateYearOfDeclinations(4);
        benchmark::DoNotOptimize(m.yDec.data());
    }
}

// The year of declinations before the application object exists: the model
// at full speed. This file is linked first, so in a full run it comes before
// every benchmark that makes the application.
void BM_YearOfDeclinationsNoApplication(benchmark::State& state) {
    if (bench::ApplicationExists()) {
        state.SkipWithError("runs only before the application object is made");
        return;
    }
    yearOfDeclinations(state);
}
BENCHMARK(BM_YearOfDeclinationsNoApplication);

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

// The year of declinations once the application object exists and a repaint has filled a
// picture through the toolkit. Slower than the figure above only when the
// program leaves the vector registers in the slow state; see VectorState.h.
void BM_YearOfDeclinationsWithApplication(benchmark::State& state) {
    bench::EnsureGuiApplication();
    {
        OrreluxModel m = OpenedModel();
        QImage image(bench::OrbitCanvas.width, bench::OrbitCanvas.height, QImage::Format_RGB32);
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawPlanetOrbit(g, m, PlanetOrbitInputs{});
    }
    // 1 when the registers are left in the slow state (where the processor
    // reports it), so a regression shows even where it costs no time.
    if (const auto inUse = UpperVectorStateInUse())
        state.counters["upper_halves_in_use"] = *inUse ? 1 : 0;
    yearOfDeclinations(state);
}
BENCHMARK(BM_YearOfDeclinationsWithApplication);

}  // namespace
