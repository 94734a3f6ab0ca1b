/*
 * Computes where the main window opens from the screen and window sizes, cutting the height to the
 * minimum on a low screen.
 */
#include "window/WindowPlacement.h"

namespace orrelux {

WindowPlacement PlaceWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                            int minHeight) {
    WindowPlacement placement;
    placement.height = windowHeight;
    // Example: minHeight 600 on a 610-pixel screen: 610 < 620, so height becomes 600 and top =
    // trunc(5 + 20) = 25.
    if (screenHeight < minHeight + 20) {
        placement.height = minHeight;
        placement.fitted = true;
    }
    // static_cast truncates toward zero.
    placement.top =
        static_cast<int>(static_cast<double>(screenHeight - placement.height) * 0.5 + 20.0);
    placement.left = static_cast<int>(static_cast<double>(screenWidth - windowWidth) * 0.5);
    return placement;
}

}  // namespace orrelux
