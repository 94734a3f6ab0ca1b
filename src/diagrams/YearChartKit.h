#pragma once
// The drawing operations every year chart and latitude-range chart is built
// from: the plot frame, the sol and latitude axes, the value axis, the rotated
// axis title, the chart header, the season markers and labels, and the three
// kinds of curve.
//
// Each operation draws on the surface it is handed, takes every position from
// the frame values of that surface, and leaves the surface's colour, pen
// width, font and text size as it last set them: the steps after it rely on
// that (the legends after SolAxis are drawn in the size 16 it leaves, a curve
// is drawn in the colour and pen its caller set). No operation restores a
// setting.
//
// Positions are real numbers; where a position is made a whole pixel it is
// truncated toward zero, never rounded, and only where the operation says so.

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// --- Palette ----------------------------------------------------------------------------

// Parameter read-outs and explanatory lines.
inline const QColor ReadoutGrey{100, 100, 100};
// The month bands of the sol axis.
inline const QColor MonthBandColor{240, 255, 240};
// The solstice and equinox lines and the season labels.
inline const QColor SeasonColor{160, 255, 160};

// The first sols of Earth's twelve months in a 365-sol year.
inline constexpr std::array<std::int64_t, 12> MonthStartSols{1,   32,  60,  91,  121, 152,
                                                             182, 213, 244, 274, 305, 335};

// Series colours of a chart, entries 1 and 2 (entry 0 is never used).
using SeriesColors = std::array<QColor, 3>;

// The chart index of the nine-item quantity menus.
using TrendVariable = std::int64_t;

// What a diagram asks of its tab's latitude controls after a paint.
enum class ControlVisibility { Show, Hide, Keep };

// --- Frame ------------------------------------------------------------------------------

// The plot rectangle of a chart on a W × H surface and the scales of one paint.
struct ChartFrame {
    double left = 0;    // 0.1 W
    double right = 0;   // 0.95 W
    double top = 0;     // 0.1 H
    double bottom = 0;  // 0.85 H
    std::int64_t tickLength = 5;
    std::int64_t labelOffset = 25;
    double xs = 0;  // horizontal pixels per unit: per sol or per degree of latitude
    double ys = 0;  // vertical pixels per value unit; 0 until a value axis sets it

    ChartFrame() = default;
    ChartFrame(int W, int H);
};

// Truncation toward zero to a whole pixel, as a real number again.
double TruncPixel(double x);

// The frame's four edges, bottom, left, top, right, in pen 1, black.
// Leaves: pen 1, black.
void ChartFrameBorder(Graphics& g, const ChartFrame& f);

// --- Sol axis ---------------------------------------------------------------------------

// The sol axis of a year chart: pixels per sol, (right - left)/364.
void SetSolScale(ChartFrame& f);

// Whether the month band edges are made whole pixels.
enum class BandEdges { Truncated, Exact };

// The six bands of Earth's odd-numbered months (sols 1-32, 60-91, ...,
// 305-335) over the plot's height in MonthBandColor. Leaves: MonthBandColor.
void MonthBands(Graphics& g, const ChartFrame& f, BandEdges edges = BandEdges::Truncated);

// The twelve month starts as labels in "Helvetica" 14 under the plot and their
// ticks below the bottom edge, in the current colour and pen.
// Leaves: "Helvetica", size 14.
void MonthTicksAndLabels(Graphics& g, const ChartFrame& f);

// The sol axis's title in size 16 under the month labels. Leaves: size 16.
void SolAxisTitle(Graphics& g, const ChartFrame& f);

// Whether SolAxis draws the season markers and labels over the month bands.
enum class SeasonLayer { Off, On };

// Sets xs per sol and draws the month bands, the season layer if on (markers,
// then the labels of the tab), the border, the month ticks and labels and the
// title. Leaves: pen 1, black, "Helvetica", size 16.
void SolAxis(Graphics& g, ChartFrame& f, SeasonLayer layer, const OrreluxModel& state,
             std::int64_t tab, StringShape& labelShape);

// --- Latitude axis ----------------------------------------------------------------------

// Sets xs per degree of latitude and draws the border, the ticks and labels
// -90 to 90 every 10 degrees and the title "Latitude".
// Leaves: pen 1, black, "Helvetica", size 16.
void LatitudeAxis(Graphics& g, ChartFrame& f);

// --- Value axis -------------------------------------------------------------------------

// How a value-axis label is written.
enum class AxisLabel {
    Integer,     // i as plain integer text
    Hundredths,  // i/100 with the pattern "#.0"
};

// One value axis: labels for the integers first, first + step, ... up to last,
// placed at trunc(bottom - ((i - first) × ys)/divisor) with ys = (bottom - top)/span.
struct ValueAxisRow {
    double span;
    std::int64_t first;
    std::int64_t last;
    std::int64_t step;
    double divisor;
    AxisLabel label;
};

inline constexpr ValueAxisRow HoursAxis{24, 0, 24, 6, 1, AxisLabel::Integer};
inline constexpr ValueAxisRow AngleAxis{90, 0, 90, 10, 1, AxisLabel::Integer};
inline constexpr ValueAxisRow PercentAxis{100, 0, 100, 10, 1, AxisLabel::Integer};
inline constexpr ValueAxisRow EnergyAxis{70, 0, 70, 5, 1, AxisLabel::Integer};
// 0.6 at the bottom, 1.4 at the top; the span is the difference of the two as
// the machine computes it, just below 0.8.
inline constexpr ValueAxisRow StarDistanceAxis{1.4 - 0.6, 60, 140, 10, 100, AxisLabel::Hundredths};
// The star's declination, -90 at the bottom to 90 at the top, with the line
// at 0 half-way up.
inline constexpr ValueAxisRow DeclinationAxis{180, -90, 90, 15, 1, AxisLabel::Integer};

// Sets ys and draws the labels, the ticks left of the plot and, where a label
// is 0, a line across the plot. Leaves: pen 1, black, "Helvetica", size 14.
void ValueAxis(Graphics& g, ChartFrame& f, const ValueAxisRow& row);

// --- Titles -----------------------------------------------------------------------------

// The value axis's title, turned to read bottom to top, half-way between the
// surface's left side and the plot, in the surface's current colour, font and
// size. Changes only the label shape.
void VerticalAxisTitle(Graphics& g, const ChartFrame& f, StringShape& labelShape,
                       const QString& title);

// The two diagrams that draw a chart header; they differ in a few title offsets.
enum class TrendDiagram { YearlyTrends, EarthComparison };

// One row of the chart-header table.
struct ChartHeaderRow {
    const char* title;          // UTF-8
    double offsetYearlyTrends;  // the title starts at W/2 - offset
    double offsetEarthComparison;
    const ValueAxisRow* axis;
    const char* axisTitle;  // UTF-8
};

// The header row of a chart index 0 to 8, or null for any other index.
const ChartHeaderRow* ChartHeaderRowOf(TrendVariable chart);

// A chart's title in black, size 24, with its baseline starting at (x, y), in
// the current font. Leaves: black, size 24.
void ChartTitle(Graphics& g, const QString& title, double x, double y);

// Step 1 of the header: the row's title at (W/2 - offset, 40).
// Leaves: black, size 24.
void ChartHeaderTitle(Graphics& g, const ChartHeaderRow& row, TrendDiagram diagram);

// Steps 2 and 3: the row's value axis, then size 16 and the axis title.
// Leaves: pen 1, black, "Helvetica", size 16.
void ChartHeaderAxis(Graphics& g, ChartFrame& f, StringShape& labelShape,
                     const ChartHeaderRow& row);

// The whole header: title, value axis and axis title.
// Leaves: pen 1, black, "Helvetica", size 16.
void ChartHeader(Graphics& g, ChartFrame& f, StringShape& labelShape, const ChartHeaderRow& row,
                 TrendDiagram diagram);

// --- Seasons ----------------------------------------------------------------------------

// Vertical lines at the winter solstice, spring equinox, summer solstice and
// fall equinox, at left + xs × sol (a missing sol lands far off the surface).
// Leaves: pen 2, SeasonColor.
void SeasonMarkers(Graphics& g, const ChartFrame& f, const OrreluxModel& state);

// The sol at which a season band carries its labels: the middle of the band,
// or for a band that runs past sol 365 the middle of its longer piece (the
// piece at the year's start when both are equally long).
std::int64_t BandMiddleSol(std::int64_t start, std::int64_t end);

// The four seasons' names and lengths in sols, turned to read bottom to top,
// only when the tab's obliquity is above 0. Changes only the label shape.
void SeasonBandLabels(Graphics& g, const ChartFrame& f, StringShape& labelShape,
                      const OrreluxModel& state, std::int64_t tab);

// --- Curves -----------------------------------------------------------------------------
// Each draws in the surface's current colour and pen width and changes nothing.

// One series over the year, values[1..365] (element 0 is not read): 364
// segments between the points (trunc(s × xs + left - 1), trunc(bottom - v × ys)).
void YearCurve(Graphics& g, const ChartFrame& f, std::span<const double, 366> values);

// Yearly ranges by latitude index 0..180 (latitude i - 90): 180 segments
// between the points (i × xs + left, bottom - R × ys), not truncated.
void RangeCurve(Graphics& g, const ChartFrame& f, std::span<const double, 181> ranges);

// Star distances over the year, distances[1..365]: 364 segments from sol 1 at
// the left edge to sol 365 at the right edge, 0.6 at the bottom, not truncated.
void DistanceCurve(Graphics& g, const ChartFrame& f, std::span<const double, 366> distances);

}  // namespace orrelux
