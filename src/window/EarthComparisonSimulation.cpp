#include "window/EarthComparisonSimulation.h"

#include "window/OrreluxWindow.h"

namespace orrelux {

EarthComparisonSimulation::EarthComparisonSimulation(OrreluxWindow& window)
    : SimulationTab(window, EarthComparisonPage) {}

void EarthComparisonSimulation::findOwnControls() { variable_ = Window().VariablePopupMenu(); }

void EarthComparisonSimulation::draw(Graphics&) {
    // The diagram routine is still to come: it draws the chart chosen in
    // Variable(), then its rule goes to Line(LineQuantity::Latitude)->Apply().
}

}  // namespace orrelux
