/*
 * Collects the Earth Comparison chart choice and latitude into EarthComparisonInputs and draws
 * them. findOwnControls must set variable_ before Inputs runs.
 */
#include "window/EarthComparisonSimulation.h"

#include <QComboBox>
#include <QScrollBar>

#include "window/OrreluxWindow.h"

namespace orrelux {

EarthComparisonSimulation::EarthComparisonSimulation(OrreluxWindow& window)
    : SimulationTab(window, EarthComparisonPage) {}

void EarthComparisonSimulation::findOwnControls() { variable_ = Window().VariablePopupMenu(); }

EarthComparisonInputs EarthComparisonSimulation::Inputs() const {
    EarthComparisonInputs inputs;
    inputs.chart = variable_->currentIndex();
    inputs.latitudeValue = Line(LineQuantity::Latitude)->ScrollBar()->value();
    return inputs;
}

void EarthComparisonSimulation::draw(Graphics& g) {
    // The diagram reports whether its chart uses latitude; that rule is applied to the latitude
    // line after drawing.
    const ControlVisibility rule = DrawEarthComparison(g, State(), Inputs());
    Line(LineQuantity::Latitude)->Apply(rule);
}

}  // namespace orrelux
