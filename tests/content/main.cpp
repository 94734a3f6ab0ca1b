// Runs the content tests inside a widget application, on the offscreen
// platform unless another one is asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "model/VectorState.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Making the application leaves the vector registers in a state that slows
    // the model's arithmetic down; clear it.
    orrelux::ClearUpperVectorState();
    return RUN_ALL_TESTS();
}
