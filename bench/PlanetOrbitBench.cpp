#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "diagrams/PlanetOrbitDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

// Text drawing needs a GUI application; the benchmark's own main makes none.
void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "orrelux_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// A full repaint of the diagram into a picture of the canvas's layout size,
// with the special latitudes shown, for the view given by the range.
void BM_PlanetOrbitRepaint(benchmark::State& state) {
    EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    PlanetOrbitInputs in;
    in.view = state.range(0);
    in.showSpecialLatitudes = true;
    QImage image(800, 685, QImage::Format_RGB32);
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
BENCHMARK(BM_PlanetOrbitRepaint)->Arg(ViewFromAbove)->Arg(ViewFromSide)->Arg(ViewFromBelow)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
