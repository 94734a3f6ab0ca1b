#pragma once
// A page of text drawn on a canvas: fixed lines, each one string drawn whole
// at its own baseline point, without wrapping. A page has two fixed layouts,
// chosen by the canvas's height against its height in the window's layout.

#include <QString>

#include <vector>

#include "diagrams/Graphics.h"

namespace orrelux {

enum class PageLayout {
    Compact,  // the canvas is shorter than in the window's layout
    Spread,   // the canvas has at least its layout height
};

// The layout for a canvas of the given height whose layout height is designHeight.
inline PageLayout PageLayoutFor(int canvasHeight, int designHeight) {
    return canvasHeight < designHeight ? PageLayout::Compact : PageLayout::Spread;
}

struct PageLine {
    QString text;
    double x = 0;
    double y = 0;  // baseline
    bool bold = false;
};

// Draws the lines in order in the surface's current colour, font and size,
// switching bold on and off as each line asks.
void DrawPageLines(Graphics& g, const std::vector<PageLine>& lines);

}  // namespace orrelux
