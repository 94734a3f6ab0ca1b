/*
 * Collects the Planet View inputs from the sol and latitude scroll bars, the illumination and
 * viewpoint menus and the two check boxes, then draws with DrawPlanetView and the shared state.
 * The controls come from window accessors in findOwnControls, so Inputs works only after
 * FindControls has run.
 */
#include "window/PlanetViewSimulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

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

PlanetViewInputs PlanetViewSimulation::Inputs() const {
    PlanetViewInputs inputs;
    inputs.sol = Line(LineQuantity::Sol)->ScrollBar()->value();
    // The latitude goes in as the bar's raw position, not as the degrees the model holds.
    inputs.latitudeStep = Line(LineQuantity::Latitude)->ScrollBar()->value();
    inputs.PlanetViewVariable = illumination_->currentIndex();
    inputs.PlanetViewpoint = viewPoint_->currentIndex();
    inputs.referenceLatitudes = referenceLatitudes_->isChecked();
    inputs.longitudes = longitudes_->isChecked();
    return inputs;
}

void PlanetViewSimulation::draw(Graphics& g) { DrawPlanetView(g, State(), Inputs()); }

}  // namespace orrelux
