#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "diagrams/DailyTrendsDiagram.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

// Measured against BM_DailyTrendsClearPicture: clearing the same 800 x 700
// picture through the same surface.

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

// A full repaint into the export's picture, stepping through the sols, and
// with newOrbit through the precessions too, so that nothing of the year
// stays the same from one repaint to the next.
void Repaint(benchmark::State& state, const DailyTrendsInputs& base, bool newOrbit = false) {
    EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    DailyTrendsInputs in = base;
    QImage image(800, 700, QImage::Format_RGB32);
    std::int64_t sol = 1;
    for (auto _ : state) {
        in.sol = sol;
        if (newOrbit) m.UpdateVariableOutput(DailyTrendsTab, PrecessionKind, sol);
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawDailyTrends(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        sol = sol % 365 + 1;
    }
}

// The map view with the direction grid, the largest hourly suns and their
// hour labels.
void BM_DailyTrendsMapViewRepaint(benchmark::State& state) {
    DailyTrendsInputs in;
    in.view = MapViewFromAbove;
    in.directionGrid = true;
    in.sunSize = 16;
    in.showTime = true;
    Repaint(state, in);
}
BENCHMARK(BM_DailyTrendsMapViewRepaint)->Unit(benchmark::kMicrosecond);

// The declination graph: the year of declinations, its 365 dots, the axes
// and the turned labels.
void BM_DailyTrendsDeclinationGraphRepaint(benchmark::State& state) {
    DailyTrendsInputs in;
    in.view = DailySolarDeclination;
    Repaint(state, in);
}
BENCHMARK(BM_DailyTrendsDeclinationGraphRepaint)->Unit(benchmark::kMicrosecond);

// The same while the orbit changes at every repaint, as when its precession
// is dragged: the year of dots and the season labels are drawn anew each time.
void BM_DailyTrendsDeclinationGraphNewOrbit(benchmark::State& state) {
    DailyTrendsInputs in;
    in.view = DailySolarDeclination;
    Repaint(state, in, true);
}
BENCHMARK(BM_DailyTrendsDeclinationGraphNewOrbit)->Unit(benchmark::kMicrosecond);

}  // namespace
