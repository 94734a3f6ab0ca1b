#pragma once
// The drawings of the "-" and "+" boxes beside every parameter scroll bar,
// laid out from the surface's width and height.

namespace orrelux {

class Graphics;

// A grey triangle pointing right with a "+" near its broad end.
void IncreaseBoxDrawing(Graphics& g);
// A grey triangle pointing left with a "-" near its broad end.
void DecreaseBoxDrawing(Graphics& g);
// The "-" box of the Planet's Orbit latitude: the same triangle, with a black
// "-" at the surface's own text size.
void LatitudeMinusBoxDrawing(Graphics& g);

}  // namespace orrelux
