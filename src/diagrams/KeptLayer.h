#pragma once
// Drawing steps whose pixels depend only on a few inputs, painted once and
// then kept.
//
// A diagram is drawn anew at every paint, but much of it often stays the
// same from one paint to the next: the map view's disc and grid while the
// sol moves, the declination chart's axes and year of dots while only the
// cross-hair follows the sol. Such a step is run through DrawKeptLayer with
// the inputs that decide what it paints. The first time, its primitives are
// painted into a transparent picture of the part of the surface it covers,
// which is then painted onto the surface and kept; while the inputs, the
// surface's size and the drawing state at the start stay the same, later
// calls paint the kept picture instead of running the step again. Either way
// the surface ends in the drawing state the step leaves. Small pieces drawn
// many times over at whole-pixel places (hourly suns, hour labels) are kept
// the same way, as stamps that may be used anywhere.
//
// A surface that records, or whose painter does not map the surface's
// pixels one to one onto its device (a scaled screen, a rotated painter),
// runs the step directly: the recorded calls are always the step's own.

#include <QRect>
#include <QString>

#include <functional>
#include <span>

#include "diagrams/Graphics.h"

namespace orrelux {

// Where a kept picture may be used again.
enum class LayerPlace {
    Fixed,    // only where it was painted first
    Movable,  // wherever bounds stands: the step paints the same pixels about
              // bounds' top left corner at every whole-pixel place (a stamp)
};

// The step must paint nothing outside bounds (surface coordinates) and must
// depend on nothing but name, inputs, the surface's size, the drawing state
// it starts in and, for a fixed layer, where bounds stands. It may change
// only the surface's drawing state.
void DrawKeptLayer(Graphics& g, const QString& name, std::span<const double> inputs,
                   const QRect& bounds, const std::function<void(Graphics&)>& step,
                   LayerPlace place = LayerPlace::Fixed);

// How many pictures are kept at present (a few at most, for every thread).
std::size_t KeptLayerCount();

}  // namespace orrelux
