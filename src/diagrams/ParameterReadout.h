#pragma once
// The column of parameter lines that the diagrams draw beside their pictures:
// sol, declination, latitude, obliquity, eccentricity, precession and star
// distance, always in that order, one every 20 pixels.

#include <cstdint>
#include <string>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// The lines of the read-out; combine them with |. Lines that are left out
// leave no gap.
enum ReadoutLine : unsigned {
    ReadoutSol = 1u << 0,  // "Sol = " and DateOut
    ReadoutDec = 1u << 1,  // "Dec = " and the declination, "-##.#0" and "º"
    ReadoutLat = 1u << 2,  // "Lat = " and LatitudeOut(tab)
    ReadoutObl = 1u << 3,  // "Obl = " and ObliquityOut(tab)
    ReadoutEcc = 1u << 4,  // "Ecc = " and EccentricityOut(tab)
    ReadoutPre = 1u << 5,  // "Pre = " and PrecessionOut(tab)
    ReadoutDis = 1u << 6,  // "Dis = " and the star distance, "#.##0" and " AU"
    ReadoutAllLines = 0x7Fu,
};

// Inputs of the distance line: the planet at (X, Y) from the centre of the
// orbit ellipse, the centre-to-focus distance c and the semi-major axis u,
// all in one length unit. The distance is shown in units of u.
struct ReadoutDistance {
    double X = 0;
    double Y = 0;
    double c = 0;
    double u = 1;
};

// The text of one line (a single ReadoutLine value). A distance whose
// semi-axis is not positive (a surface of no size) has no value to show: the
// line is then its label alone.
std::string ParameterReadoutText(const OrreluxModel& state, std::int64_t tab, ReadoutLine line,
                                 const ReadoutDistance& distance = {});

// Draws the chosen lines from the baseline point (x0, y0) down, 20 pixels
// apart, in the surface's current colour, font and size. Changes no state.
void ParameterReadout(Graphics& g, double x0, double y0, unsigned lines, const OrreluxModel& state,
                      std::int64_t tab, const ReadoutDistance& distance = {});

}  // namespace orrelux
