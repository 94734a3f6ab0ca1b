#include "window/PlanetViewTab.h"

#include "window/OrreluxWindow.h"

namespace orrelux {

PlanetViewTab::PlanetViewTab(OrreluxWindow& window) : SimulationTab(window, PlanetViewPage) {}

void PlanetViewTab::findOwnControls() {
    illumination_ = Window().PlanetViewPopupMenu();
    viewPoint_ = Window().ViewPlanetPopupMenu();
    referenceLatitudes_ = Window().ReferenceLatitudesCheckBox();
    longitudes_ = Window().LongitudeCheckBox();
}

void PlanetViewTab::draw(Graphics&) {
    // DrawPlanetView(g, State(), inputs gathered from the sol and latitude
    // lines, Illumination(), ViewPoint(), ReferenceLatitudes(), Longitudes()).
}

}  // namespace orrelux
