#pragma once
// The Planet View diagram: the planet lit by the star on the current sol,
// seen from above its equator or from above a pole, at the selected
// latitude's local noon, sunrise or sunset, or shaded latitude by latitude by
// the hours of daylight, the local noon sun angle, the share of the peak
// solar energy or the total daily solar energy.
//
// The drawing knows nothing of widgets: it draws onto the surface it is given
// and lays itself out from that surface's width and height only, so the
// canvas and the diagram export draw the same picture. It always works on
// the Planet View tab's own element of the per-tab arrays.

#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "diagrams/PlanetShading.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// The Planet View tab's index, and its element of the per-tab arrays.
inline constexpr std::int64_t PlanetViewTab = 2;

// What the diagram shows: the index of the tab's quantity menu.
enum PlanetViewMode : std::int64_t {
    IlluminationAtLocalNoon = 0,
    IlluminationAtSunrise = 1,
    IlluminationAtSunset = 2,
    HoursDaylight = 3,
    LocalNoonSunAngle = 4,
    PeakSolarEnergy = 5,
    TotalDailySolarEnergy = 6,
};

// Where the planet is seen from: the index of the tab's view menu.
enum PlanetViewpointIndex : std::int64_t {
    ViewFromEquator = 0,
    ViewFromPole = 1,  // above the pole of the selected latitude's hemisphere
};

// Latitude steps of the tables: step i is latitude i/2 - 90.
inline constexpr std::int64_t LatitudeStepCount = 361;

// What the diagram reads of its tab's controls.
struct PlanetViewInputs {
    std::int64_t sol = 1;             // SolScrollBarB, 1..365
    std::int64_t latitudeStep = 270;  // LatitudeScrollBarB, 0..360 (latitude = value/2 - 90)
    std::int64_t PlanetViewVariable = IlluminationAtLocalNoon;  // PlanetViewPopupMenu, 0..6
    std::int64_t PlanetViewpoint = ViewFromEquator;             // ViewPlanetPopupMenu, 0..1
    bool referenceLatitudes = false;                            // ReferenceLatitudesCheckBox
    bool longitudes = false;                                    // LongitudeCheckBox
};

// The disc of one drawing, from the surface's size.
struct PlanetViewLayout {
    int W = 0;
    int H = 0;
    double DiscRadius = 0;         // R: the smaller of W*215/700 and H*215/687
    std::int64_t DiscCenterX = 0;  // W/2 truncated: the centre of the line work
    std::int64_t DiscCenterY = 0;  // H/2 truncated
};

PlanetViewLayout LayOutPlanetView(int W, int H);

// The shaded quantity at every half degree of latitude, with a grey level
// 0..255 per step. Only the selected quantity's column and the grey levels
// are filled; everything else stays 0.
struct LatitudeValueTable {
    std::array<std::int64_t, LatitudeStepCount> GreyLevelTable{};
    std::array<double, LatitudeStepCount>
        NoonAngleTable{};  // degrees (mode 4) or the sine (mode 5)
    std::array<double, LatitudeStepCount> DaylightHoursTable{};  // hours
    std::array<double, LatitudeStepCount> DailyEnergyTable{};    // Wh/m²
};

// Fills the table for the mode from the declination and, for the daily
// energy, the star's flux at the planet's place (about the orbit centre, at
// the scale of the tab's current orbit figures). Illumination modes fill
// nothing. Writes nothing to the model.
void FillLatitudeValueTable(LatitudeValueTable& table, const OrreluxModel& state, std::int64_t mode,
                            const SolPosition& planet);

// The text of the shaded quantity at one latitude step ("8.6 hr", "21.9º",
// "37%", "2,975 Wh/m^2"); empty for the illumination modes and for a step
// outside the table.
std::string ValueText(const LatitudeValueTable& table, std::int64_t mode, std::int64_t step);

// One of the concentric grey rings of the view from a pole: the band of
// radii from inner to outer that it paints, in grey level 0..255.
struct ShadingRing {
    double inner = 0;
    double outer = 0;
    int grey = 0;
};

// What concentric rings paint when drawn one over the other in the given
// order about the pixel corner (cx, cy): a later ring covers an earlier one
// where their bands overlap. Each pixel takes the average over the radii
// its width spans, so bands narrower than a pixel blend as they would on
// screen, and outside every band the picture is transparent. The picture is
// a square whose top-left corner is at (left, top) on the surface.
struct ShadingRingsPicture {
    QImage image;
    std::int64_t left = 0;
    std::int64_t top = 0;
};
ShadingRingsPicture PaintShadingRings(const std::vector<ShadingRing>& rings, std::int64_t cx,
                                      std::int64_t cy);

// The two views, each drawn on a surface the frame has prepared (font
// "Helvetica", text size 16, colour ReadoutGrey, pen width 3R/300). They read
// the tab's latitude and obliquity and the declination from the state and
// write nothing to it.
void DrawEquatorView(Graphics& g, const OrreluxModel& state, const PlanetViewInputs& in,
                     const PlanetViewLayout& layout, const LatitudeValueTable& table,
                     ArcShape& HalfDiscArc);
void DrawPoleView(Graphics& g, const OrreluxModel& state, const PlanetViewInputs& in,
                  const PlanetViewLayout& layout, const LatitudeValueTable& table,
                  NightSidePoints& nightSide);

// Draws the whole diagram. Writes DateOut, the tab's Latitude and
// LatitudeOut (from the latitude step), its orbit figures at scale 1000,
// its ThetaFocus, and the Declination of the sol.
void DrawPlanetView(Graphics& g, OrreluxModel& state, const PlanetViewInputs& in);

}  // namespace orrelux
