/*
 * Builds the Planet's Orbit diagram inputs from the tab's sol line, orbit view menu and two check
 * boxes, and draws with DrawPlanetOrbit on the same page as PlanetOrbitSimulation. Its controls
 * are taken from window accessors in findOwnControls, after the common controls and lines are
 * found.
 */
#include "window/PlanetOrbitTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "window/OrreluxWindow.h"

namespace orrelux {

PlanetOrbitTab::PlanetOrbitTab(OrreluxWindow& window) : SimulationTab(window, PlanetOrbitPage) {}

void PlanetOrbitTab::findOwnControls() {
    orbitView_ = Window().OrbitViewPopupMenu();
    specialLatitudes_ = Window().ShowSpecialLatitudesCheckBox();
    perpendicular_ = Window().OrbitPerpendicularCheckBox();
}

PlanetOrbitInputs PlanetOrbitTab::Inputs() const {
    PlanetOrbitInputs inputs;
    inputs.tab = Index();
    inputs.sol = Line(LineQuantity::Sol)->ScrollBar()->value();
    inputs.view = orbitView_->currentIndex();
    inputs.showSpecialLatitudes = specialLatitudes_->isChecked();
    inputs.perpendicular = perpendicular_->isChecked();
    return inputs;
}

void PlanetOrbitTab::draw(Graphics& g) { DrawPlanetOrbit(g, State(), Inputs()); }

}  // namespace orrelux
