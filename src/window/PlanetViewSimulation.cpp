#include "window/PlanetViewSimulation.h"

#include "window/OrreluxWindow.h"

namespace orrelux {

PlanetViewSimulation::PlanetViewSimulation(OrreluxWindow& window)
    : SimulationTab(window, PlanetViewPage) {}

void PlanetViewSimulation::findOwnControls() {
    illumination_ = Window().PlanetViewPopupMenu();
    viewPoint_ = Window().ViewPlanetPopupMenu();
    referenceLatitudes_ = Window().ReferenceLatitudesCheckBox();
    longitudes_ = Window().LongitudeCheckBox();
}

void PlanetViewSimulation::draw(Graphics&) {
    // The diagram routine is still to come: it reads the sol and latitude
    // lines, Illumination(), ViewPoint(), ReferenceLatitudes() and Longitudes().
}

}  // namespace orrelux
