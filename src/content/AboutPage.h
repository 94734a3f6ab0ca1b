#pragma once
// The About page: sixteen lines about Orrelux, its maker and its terms of
// use, with the maker's small logo, on a pale yellow page.
//
// The layout is computed by pure functions from the canvas's height;
// DrawAboutPage draws the page on the surface it is handed and lays it out
// from that surface's height.

#include <QColor>
#include <QImage>
#include <QRectF>

#include <vector>

#include "content/TextPage.h"
#include "diagrams/Graphics.h"

namespace orrelux {

// The canvas's size in the window's layout: at this height or more the page
// is spread out, below it it is compact.
inline constexpr int AboutLayoutWidth = 984;
inline constexpr int AboutLayoutHeight = 690;

inline const QColor AboutPageColor{245, 245, 200};
inline constexpr double AboutTextSize = 20;
inline constexpr int AboutLineCount = 16;

inline PageLayout AboutLayoutFor(int canvasHeight) {
    return PageLayoutFor(canvasHeight, AboutLayoutHeight);
}

// The sixteen lines in order, at x 20, never bold.
std::vector<PageLine> AboutTextLines(PageLayout layout);

// Where the logo is drawn: 150 x 55 at (250, 440) compact or (250, 520) spread.
QRectF AboutLogoRect(PageLayout layout);

// Draws the page on the whole surface: the background, the text, then the
// logo scaled whole into its rectangle, over anything beneath it. A null
// logo leaves the page without it.
void DrawAboutPage(Graphics& g, const QImage& logo);

}  // namespace orrelux
