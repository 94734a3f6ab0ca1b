#pragma once
// Helpers shared by the Planet View tests: one view drawn on a recording
// surface prepared as the frame hands it over, with the latitude,
// declination and obliquity set directly in the state.

#include <QColor>

#include <cmath>
#include <cstddef>
#include <vector>

#include "diagrams/DiagramColors.h"
#include "diagrams/YearChartKit.h"  // ReadoutGrey
#include "diagrams/PlanetViewDiagram.h"
#include "support/OrbitTestSupport.h"

namespace orrelux::test {

inline const QColor kStarBeam(240, 240, 0);
inline const QColor kMagenta(255, 0, 255);
inline const QColor kOrange(255, 120, 0);
inline const QColor kBlack(0, 0, 0);

struct ViewSetup {
    double L = 45;  // latitude, degrees (a multiple of 0.5)
    double D = 0;   // declination, degrees
    double O = 23.5;
    std::int64_t mode = IlluminationAtLocalNoon;
    bool references = false;
    bool longitudes = false;
};

// Draws one view as the frame would after its read-out and table.
class ViewDrawing {
public:
    ViewDrawing(int W, int H) : r(W, H), layout(LayOutPlanetView(W, H)) {}

    void Draw(std::int64_t viewpoint, const ViewSetup& v) {
        m.Latitude[PlanetViewTab] = v.L;
        m.Declination = v.D;
        m.Obliquity[PlanetViewTab] = v.O;
        in.PlanetViewVariable = v.mode;
        in.PlanetViewpoint = viewpoint;
        in.latitudeStep = static_cast<std::int64_t>((v.L + 90) * 2);
        in.referenceLatitudes = v.references;
        in.longitudes = v.longitudes;
        r.calls.clear();
        r.g.SetTextFont(QStringLiteral("Helvetica"));
        r.g.SetTextSize(16);
        r.g.SetForeColor(ReadoutGrey);
        r.g.SetPenWidth((3 * layout.DiscRadius) / 300);
        nightSide = {};
        if (viewpoint == ViewFromEquator)
            DrawEquatorView(r.g, m, in, layout, table, arc);
        else
            DrawPoleView(r.g, m, in, layout, table, nightSide);
    }

    // The bounding box of the one filled magenta dot, or nothing unless there is exactly one.
    std::vector<double> Dot() const {
        const auto dots = r.Find(GraphicsOp::FillOval, kMagenta);
        if (dots.size() != 1) return {};
        return dots[0].args;
    }
    std::vector<GraphicsCall> Beams() const {
        std::vector<GraphicsCall> beams;
        for (const auto& c : r.Find(GraphicsOp::DrawLine, kStarBeam))
            if (c.penWidth == 6) beams.push_back(c);
        return beams;
    }

    OrreluxModel m = OpenedModel();
    Recording r;
    PlanetViewLayout layout;
    PlanetViewInputs in;
    LatitudeValueTable table;
    ArcShape arc;
    NightSidePoints nightSide{};
};

// Every coordinate and size that reached the surface is a finite number and
// no oval, rectangle or arc has a negative size. Returns the first offender's
// index, or -1.
inline long FirstUnsoundCall(const std::vector<GraphicsCall>& calls) {
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const GraphicsCall& c = calls[k];
        for (double a : c.args)
            if (!std::isfinite(a)) return static_cast<long>(k);
        switch (c.op) {
            case GraphicsOp::FillOval:
            case GraphicsOp::DrawOval:
            case GraphicsOp::FillRect:
            case GraphicsOp::DrawRect:
            case GraphicsOp::DrawArc:
                if (c.args[2] < 0 || c.args[3] < 0) return static_cast<long>(k);
                break;
            default: break;
        }
    }
    return -1;
}

}  // namespace orrelux::test
