#pragma once
// The Daily Trends diagram: the star's path through the local sky for one sol
// at one latitude, seen looking east (north/south view), looking north
// (east/west view) or from the zenith (map view), with the star's place at
// every hour, or the star's declination over the year.
//
// The drawing knows nothing of widgets: it draws onto the surface it is given
// and lays itself out from that surface's width and height, so the canvas and
// the diagram export draw the same picture. The diagram always works on the
// Daily Trends tab's element of the per-tab arrays.

#include <QColor>

#include <array>
#include <cstdint>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// The Daily Trends tab: the element of every per-tab array the diagram uses.
inline constexpr std::int64_t DailyTrendsTab = 3;

// What the diagram shows (the selected index of its view menu).
enum DailyTrendsView : std::int64_t {
    NorthSouthView = 0,
    EastWestView = 1,
    MapViewFromAbove = 2,
    DailySolarDeclination = 3,
};

// Sky half above the horizon, ground half below it.
inline const QColor SkyColor{245, 245, 255};
inline const QColor GroundColor{245, 225, 200};
// An hourly sun above the horizon.
inline const QColor SunAboveColor{255, 200, 0};
// An hourly sun below the horizon: the north/south view's and the east/west view's.
inline const QColor NorthSouthSunBelowColor{160, 160, 160};
inline const QColor EastWestSunBelowColor{200, 200, 200};

// What the diagram reads of its tab's controls.
struct DailyTrendsInputs {
    std::int64_t sol = 1;                // SolScrollBarC, 1..365
    std::int64_t latitudeValue = 270;    // LatitudeScrollBarC, 0..360: 0 south pole, 360 north pole
    std::int64_t view = NorthSouthView;  // ViewDeclinationCirclePopupMenu, 0..3
    bool directionGrid = false;          // DirectionCheckBox
    std::int64_t sunSize = 10;           // SunSizeSlider, 0..16: hourly sun diameter, 0 for none
    bool showTime = false;               // ShowTimeCheckBox: hour labels
};

// Layout of one drawing, from the surface's size only.
struct DailyTrendsLayout {
    int W = 0;
    int H = 0;
    double DomeRadius = 0;         // R = Min((W*300)/700, (H*300)/687), not rounded
    std::int64_t DomeCenterX = 0;  // Int(W/2)
    std::int64_t DomeCenterY = 0;  // Int(H/2)
};

DailyTrendsLayout LayOutDailyTrends(int W, int H);

// The working objects of one drawing, made new for each.
struct DailyTrendsObjects {
    ArcShape DomeArc;
    StringShape RotatedTextShape;
};

// The ends of the star's daily path on the rim of a sky circle of radius R
// about (cx, cy), seen edge-on: local noon (Ux, Uy) lies L - D degrees and
// local midnight (Lx, Ly) (L + 180) + D degrees clockwise from the zenith, for
// the latitude L and declination D in degrees. Not rounded.
struct Culminations {
    double Ux = 0;
    double Uy = 0;
    double Lx = 0;
    double Ly = 0;
};
Culminations CulminationPoints(double latitude, double declination, double R, double cx, double cy,
                               double dtr);

// The ellipse through the two culminations, centred on the dome's column.
struct PathEllipse {
    double PathCenterY = 0;     // (Uy + Ly)/2
    double PathHalfWidth = 0;   // half the distance of the two points
    double PathHalfHeight = 0;  // |Uy - Ly|/2
};
PathEllipse PathEllipseThrough(const Culminations& c);

// The star's daily path: 360 chords of the ellipse, whole pixels, from its
// east end (cx + half width) round in steps of one degree, in the current colour.
void DrawDailyPath(Graphics& g, const PathEllipse& e, double cx, double dtr);

// Draws the whole diagram for the tab's sol and latitude. Writes DateOut and,
// through the model, the tab's orbit figures at a semi-major axis of 1000,
// ThetaFocus and Declination. Changes no control.
void DrawDailyTrends(Graphics& g, OrreluxModel& state, const DailyTrendsInputs& in);

// The sky dome under the two side views: sky and ground halves, horizon,
// vertical line, the optional 10-degree grid and the rim dots. Leaves the
// colour red and the pen width 1; sets the arc's angles, size and fill.
void DrawSkyDome(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& layout,
                 ArcShape& domeArc, bool directionGrid);

// The sky looking east: the star's daily circle seen edge-on as a segment,
// with the paired hourly suns and hour labels.
void DrawNorthSouthView(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& layout,
                        const DailyTrendsInputs& in);

// The sky looking north: the star's daily circle as an ellipse with the 24
// hourly suns and hour labels.
void DrawEastWestView(Graphics& g, const OrreluxModel& state, const DailyTrendsLayout& layout,
                      const DailyTrendsInputs& in);

}  // namespace orrelux
