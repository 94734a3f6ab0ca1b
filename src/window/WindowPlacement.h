#pragma once
// Where the main window opens: fitted to a low screen, then centred
// horizontally and put a little below the vertical centre.

namespace orrelux {

struct WindowPlacement {
    int height = 0;  // the window's height after fitting
    int top = 0;
    int left = 0;
    bool fitted = false;  // true when the height was cut to the minimum height
};

// All sizes in pixels. When the screen is lower than the minimum height plus
// 20, the window takes its minimum height. Top = trunc((screen height - height)
// * 0.5 + 20), left = trunc((screen width - width) * 0.5), truncated toward zero.
WindowPlacement PlaceWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                            int minHeight);

}  // namespace orrelux
