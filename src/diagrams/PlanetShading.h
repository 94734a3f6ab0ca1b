#pragma once
// Shading of a planet disc: lit and dark halves drawn as two half-disc arcs,
// and a night side filled as one polygon over a lit disc.

#include <QColor>

#include <array>
#include <cstdint>
#include <functional>

#include "diagrams/Graphics.h"

namespace orrelux {

// The lit side of a planet disc.
inline const QColor LitSideColor{245, 245, 200};
// The night side of a planet disc.
inline const QColor NightSideColor{220, 220, 220};

// Draws a disc of radius R centred on (x, y) as two filled half discs of the
// shape: the first from start angle s (radians, clockwise on the screen from
// 3 o'clock, taken as it is) in the first colour, then the other half in the
// second colour. Sets the shape's arc angle, size, start angle and fill and
// nothing else; leaves the surface's own settings alone.
void DayNightHalves(Graphics& g, ArcShape& shape, double x, double y, double R, double s,
                    const QColor& first, const QColor& second, double pi);

// Point list of a night side: entry 0 holds no coordinate, entries 1 to 360
// the 180 points as x, y pairs, entry 361 is never written.
using NightSidePoints = std::array<std::int64_t, 362>;

struct ArcPoint {
    double x = 0;
    double y = 0;
};

// A point of one arc of the outline for the sample angle i in degrees.
using ArcFormula = std::function<ArcPoint(double i)>;

// Fills the night side: the terminator is sampled at i = 0, 2, ..., 180 into
// points 1 to 91 and the limb at i = 2, 4, ..., 178 into points 92 to 180,
// each coordinate truncated toward zero; then the polygon of the 180 points
// is filled in NightSideColor, which stays the surface's colour.
void NightSidePolygon(Graphics& g, NightSidePoints& points, const ArcFormula& terminator,
                      const ArcFormula& limb);

}  // namespace orrelux
