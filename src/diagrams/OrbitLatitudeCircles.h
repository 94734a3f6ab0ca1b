#pragma once
// Latitude circles on the planet disc of the Planet's Orbit diagram.
//
// Each circle is projected by the model (ProjectLatitudeCircle: the steps
// CalculateLatidueCircleParameters, CalculateEllipse and RotateEllipse, or
// their results for the same circle kept from an earlier repaint) and then
// drawn as a chain of straight segments about the planet's centre, in the
// surface's current colour and pen, with a label in the current colour, font
// and size.

#include <array>
#include <cstdint>
#include <string>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// Working values of the partly drawn circles, made once per drawing.
// Elements 1 and 2 belong to the first and the second pass.
struct LatitudeCircleWalk {
    std::array<std::int64_t, 3> WalkStep{0, 1, -1};
    std::array<std::int64_t, 3> WalkStart{};
    std::array<std::int64_t, 3> WalkEnd{};
    // A point counts as on the visible disc while it lies within
    // PlanetRadius - WalkMargin of the planet's centre.
    std::int64_t WalkMargin = 1;
};

// The circles of the views from above and from below. Each fixes which of
// the whole, half and partial drawings it performs and where its label goes.
enum class LatitudeCircleUse {
    AboveEquator = 1,
    AboveArcticCircle = 2,
    AboveSelectedLatitude = 3,
    BelowEquator = 4,
    BelowAntarcticCircle = 5,
    BelowSelectedLatitude = 6,
};

// The circles of the view from the side; each chooses its label.
enum class SideLatitudeCircle {
    Equator,
    Declination,
    SelectedLatitude,
};

// A real number as plain text: the shortest decimal that reads back as the
// same value ("66.5", "90", "5").
std::string PlainNumberText(double value);

// Label of a special circle: "0º", or the latitude's size with "ºN" or "ºS".
std::string LatitudeCircleLabel(double latitude);

// One circle seen from above or below, about the planet's centre (px, py).
// view is passed to the model; tab selects the parameters and LatitudeOut.
void DrawLatitudeCircle(Graphics& g, OrreluxModel& state, std::int64_t tab, double R,
                        double latitude, std::int64_t view, double px, double py,
                        LatitudeCircleUse use, LatitudeCircleWalk& walk);

// One circle seen from the side, about the planet's centre (px, cy).
void DrawLatitudeCircle(Graphics& g, OrreluxModel& state, std::int64_t tab, double R,
                        double latitude, std::int64_t view, double px, double cy,
                        SideLatitudeCircle circle, LatitudeCircleWalk& walk);

}  // namespace orrelux
