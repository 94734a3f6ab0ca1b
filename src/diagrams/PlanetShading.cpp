/*
 * Draws a planet disc's shading: a full disc as two coloured half-disc arcs, or a night side as
 * one filled polygon built from two sampled arcs of its outline.
 */
#include "diagrams/PlanetShading.h"

#include <cmath>
#include <vector>

#include "diagrams/Truncation.h"

namespace orrelux {

void DayNightHalves(Graphics& g, ArcShape& shape, double x, double y, double R, double s,
                    const QColor& first, const QColor& second, double pi) {
    shape.ArcAngle = pi;
    shape.Width = 2 * R;
    shape.Height = shape.Width;
    shape.StartAngle = s;
    shape.FillColor = first;
    g.DrawObject(shape, x, y);
    // The second half starts pi after the first, so the two arcs together cover the whole disc.
    shape.StartAngle = shape.StartAngle + pi;
    shape.FillColor = second;
    g.DrawObject(shape, x, y);
}

void NightSidePolygon(Graphics& g, NightSidePoints& points, const ArcFormula& terminator,
                      const ArcFormula& limb) {
    // i = 0 goes to entries 1, 2 and i = 180 to entries 181, 182, so the terminator's 91 points
    // fill entries 1 to 182.
    for (int i = 0; i <= 180; i += 2) {
        const ArcPoint p = terminator(i);
        points[static_cast<std::size_t>(i + 1)] = Int(p.x);
        points[static_cast<std::size_t>(i + 2)] = Int(p.y);
    }
    // The limb skips i = 0 and 180, and i = 2 to 178 fills entries 183 to 360, which closes the
    // 180-point outline.
    for (int i = 2; i <= 178; i += 2) {
        const ArcPoint p = limb(i);
        points[static_cast<std::size_t>(i + 181)] = Int(p.x);
        points[static_cast<std::size_t>(i + 182)] = Int(p.y);
    }
    g.SetForeColor(NightSideColor);
    std::vector<double> xy;
    xy.reserve(360);
    // Entry 0 is left out, so the flat list is the x, y pairs in outline order.
    for (std::size_t entry = 1; entry <= 360; ++entry)
        xy.push_back(static_cast<double>(points[entry]));
    g.FillPolygon(xy);
}

}  // namespace orrelux
