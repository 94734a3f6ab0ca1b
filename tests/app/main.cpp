// Runs the application tests inside the program's application object, on the
// offscreen platform unless another one is asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Orrelux.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    orrelux::Orrelux app(argc, argv);
    return RUN_ALL_TESTS();
}
