#pragma once
// The five pages of the Overview tab: an overview of the program and its
// tabs, the assumptions and limits of the simulations, and three reference
// pictures (the Sun's radiation reaching the planets, the planets' orbital
// parameters, Earth's Milankovitch cycles).
//
// The layout is computed by pure functions from the page and the canvas's
// size; DrawIntroductionPage draws a page on the surface it is handed and
// lays it out from that surface's width and height.

#include <QColor>
#include <QImage>
#include <QRectF>

#include <optional>
#include <vector>

#include "content/TextPage.h"
#include "diagrams/Graphics.h"

namespace orrelux {

// The pages, in the order of the page menu.
enum IntroductionPage : int {
    OverviewTextPage = 0,       // "Overview of Orrelux"
    AssumptionsTextPage = 1,    // "Assumptions and Limits of the Simulations"
    SolarIntensityPage = 2,     // "Sun's Radiation Reaching Planets in Solar System"
    OrbitalParametersPage = 3,  // "Orbital Parameters for Planets in Solar System"
    MilankovitchPage = 4,       // "Earth's Milankovitch Cycles"
    IntroductionPageCount = 5,
};

// The canvas's size in the window's layout: at this height or more the text
// pages are spread out, below it they are compact.
inline constexpr int IntroductionLayoutWidth = 962;
inline constexpr int IntroductionLayoutHeight = 561;

inline const QColor IntroductionPageColor{255, 255, 255};
inline const QColor PicturePageColor{243, 242, 232};
inline constexpr double IntroductionTextSize = 20;

// The layout of the text pages for a canvas of the given height.
inline PageLayout IntroductionLayoutFor(int canvasHeight) {
    return PageLayoutFor(canvasHeight, IntroductionLayoutHeight);
}

// The lines of text page 0 or 1 in table order, each with its position and
// weight; no lines for any other page.
std::vector<PageLine> IntroductionTextLines(int page, PageLayout layout);

// Whether the page shows a picture (pages 2 to 4).
bool IsPicturePage(int page);

// The rectangle (left, top, width, height) that a picture page's picture is
// scaled into on a W x H canvas, its aspect ratio not kept. None for the
// text pages and any other index.
std::optional<QRectF> IntroductionPictureRect(int page, int W, int H);

// The note at the right of a picture page (page 3 only), five lines.
std::vector<PageLine> IntroductionPictureNote(int page, int W, int H);

// Draws the page on the whole surface: white, then the text of page 0 or 1,
// or the beige background, the picture and page 3's note. picture is the
// page's picture (not read for the text pages); a null picture leaves the
// page without it. Any index outside 0..4 leaves the surface white.
void DrawIntroductionPage(Graphics& g, int page, const QImage& picture);

}  // namespace orrelux
