#pragma once
// The GUI application that text drawing needs; the benchmark's own main makes
// none. Made once, on the offscreen platform unless another one is asked for.

#include <QCoreApplication>
#include <QGuiApplication>

#include "model/VectorState.h"

namespace orrelux::bench {

// The pictures the repaints draw into, one floor benchmark for each (see
// Floor.cpp): every repaint is read as a multiple of its picture's floor.
struct PictureSize {
    int width;
    int height;
};
inline constexpr PictureSize OrbitCanvas{800, 685};    // the Planet's Orbit canvas
inline constexpr PictureSize ViewCanvas{700, 685};     // Planet View, Earth Comparison
inline constexpr PictureSize ChartCanvas{700, 687};    // Yearly Trends
inline constexpr PictureSize ExportPicture{800, 700};  // Save Diagram; Daily Trends

inline bool ApplicationExists() { return QCoreApplication::instance() != nullptr; }

inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "orrelux_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QCoreApplication::instance()) return static_cast<QGuiApplication*>(nullptr);
        auto* made = new QGuiApplication(argc, argv);
        // As the program does: making the application leaves the vector
        // registers in a state that slows the model's arithmetic down.
        ClearUpperVectorState();
        return made;
    }();
    (void)app;
}

}  // namespace orrelux::bench
