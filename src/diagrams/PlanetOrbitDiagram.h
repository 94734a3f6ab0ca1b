#pragma once
// The Planet's Orbit diagram: the star, the planet's elliptical orbit and the
// tilted, half-lit planet with its axis, pole and latitude circles, seen from
// above, from the side or from below, with the parameter read-out, the
// solstice and equinox banner and the notes.
//
// The drawing knows nothing of widgets: it draws onto the surface it is given
// and lays itself out from that surface's width and height only, so the
// canvas and the diagram export draw the same picture.

#include <cstdint>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// What the diagram reads of its tab's controls.
struct PlanetOrbitInputs {
    std::int64_t tab = 1;               // the selected tab, passed to the model
    std::int64_t sol = 1;               // SolScrollBarA, 1..365
    std::int64_t view = ViewFromAbove;  // OrbitViewPopupMenu: 0 above, 1 side, 2 below
    bool showSpecialLatitudes = false;  // ShowSpecialLatitudesCheckBox
    bool perpendicular = true;          // OrbitPerpendicularCheckBox
};

// Scales and positions of one drawing.
struct PlanetOrbitLayout {
    double OrbitScale = 0;  // pixels per semi-major axis
    double StarRadius = 0;
    double PlanetRadius = 0;
    double E = 0;  // orbit angle of the sol, in [0, 2*pi)
    double X = 0;  // planet about the orbit centre, y up in the view from above
    double Y = 0;
    std::int64_t cx = 0;  // centre of the orbit ellipse
    std::int64_t cy = 0;
    std::int64_t sx = 0;  // star centre
    std::int64_t sy = 0;
};

// Computes the layout for a W x H surface and brings the model up to date for
// it: the orbit figures of the tab in pixels, the planet's angle from the
// star and the declination of the sol.
PlanetOrbitLayout LayOutPlanetOrbit(OrreluxModel& state, std::int64_t tab, std::int64_t sol, int W,
                                    int H);

// The yellow banner at the top right naming a solstice or equinox sol.
// Brings the tab's year of declinations up to date first.
void SeasonBanner(Graphics& g, OrreluxModel& state, std::int64_t tab, std::int64_t sol);

// Draws the whole diagram. Writes DateOut and, through the model, the orbit
// figures, declination, year of declinations and latitude circles. In the
// view from the side an obliquity of exactly 90 is held at 89.9 while the
// latitude circles are projected and is 90 again when the drawing returns.
void DrawPlanetOrbit(Graphics& g, OrreluxModel& state, const PlanetOrbitInputs& in);

}  // namespace orrelux
