#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "diagrams/EarthComparisonDiagram.h"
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

// The canvas's layout size.
constexpr int kWidth = 700;
constexpr int kHeight = 685;

// The floor the repaints are read against: the same picture, painter and
// surface set-up, cleared to the background and nothing else.
void BM_EarthComparisonClearFloor(benchmark::State& state) {
    EnsureGuiApplication();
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
BENCHMARK(BM_EarthComparisonClearFloor)->Unit(benchmark::kMicrosecond);

// A full repaint of one chart, both bodies' years included: 0 hours of
// daylight and 3 total daily energy (year charts), 7 the yearly range of the
// total daily energy.
void BM_EarthComparisonRepaint(benchmark::State& state) {
    EnsureGuiApplication();
    OrreluxModel m = OpenedModel();
    EarthComparisonInputs in;
    in.chart = state.range(0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawEarthComparison(g, m, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EarthComparisonRepaint)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
