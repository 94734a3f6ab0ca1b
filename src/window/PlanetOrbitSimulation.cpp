/*
 * Gathers the Planet's Orbit inputs from the tab's sol line, orbit view menu and two check boxes,
 * and passes them with the shared state to DrawPlanetOrbit. The three controls come from window
 * accessors in findOwnControls, which runs after the common controls and lines are found.
 */
#include "window/PlanetOrbitSimulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "window/OrreluxWindow.h"

namespace orrelux {

PlanetOrbitSimulation::PlanetOrbitSimulation(OrreluxWindow& window)
    : SimulationTab(window, PlanetOrbitPage) {}

void PlanetOrbitSimulation::findOwnControls() {
    orbitView_ = Window().OrbitViewPopupMenu();
    specialLatitudes_ = Window().ShowSpecialLatitudesCheckBox();
    perpendicular_ = Window().OrbitPerpendicularCheckBox();
}

PlanetOrbitInputs PlanetOrbitSimulation::Inputs() const {
    PlanetOrbitInputs inputs;
    inputs.tab = Index();
    // The sol is the raw scroll bar position, read at draw time.
    inputs.sol = Line(LineQuantity::Sol)->ScrollBar()->value();
    inputs.view = orbitView_->currentIndex();
    inputs.showSpecialLatitudes = specialLatitudes_->isChecked();
    inputs.perpendicular = perpendicular_->isChecked();
    return inputs;
}

void PlanetOrbitSimulation::draw(Graphics& g) { DrawPlanetOrbit(g, State(), Inputs()); }

}  // namespace orrelux
