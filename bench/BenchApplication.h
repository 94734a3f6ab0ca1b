#pragma once
// The GUI application that text drawing needs; the benchmark's own main makes
// none. Made once, on the offscreen platform unless another one is asked for.

#include <QCoreApplication>
#include <QGuiApplication>

namespace orrelux::bench {

inline bool ApplicationExists() { return QCoreApplication::instance() != nullptr; }

inline void EnsureGuiApplication() {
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

}  // namespace orrelux::bench
