#include "window/EarthComparisonTab.h"

#include "window/OrreluxWindow.h"

namespace orrelux {

EarthComparisonTab::EarthComparisonTab(OrreluxWindow& window)
    : SimulationTab(window, EarthComparisonPage) {}

void EarthComparisonTab::findOwnControls() { variable_ = Window().VariablePopupMenu(); }

void EarthComparisonTab::draw(Graphics&) {
    // DrawEarthComparison(g, State(), inputs gathered from Variable() and the
    // lines), then Line(LineQuantity::Latitude)->SetVisible(...) as the chart
    // requires.
}

}  // namespace orrelux
