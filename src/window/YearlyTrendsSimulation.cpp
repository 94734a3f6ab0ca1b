/*
 * Builds the Yearly Trends inputs from the chart menu and the two latitude lines, using their
 * read-out texts as legends, and draws with DrawYearlyTrends. The legends show whatever the last
 * scroll bar change wrote. After drawing, the rule the diagram returns is applied to both latitude
 * lines.
 */
#include "window/YearlyTrendsSimulation.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "window/OrreluxWindow.h"

namespace orrelux {

YearlyTrendsSimulation::YearlyTrendsSimulation(OrreluxWindow& window)
    : SimulationTab(window, YearlyTrendsPage) {}

void YearlyTrendsSimulation::findOwnControls() { chart_ = Window().YearlyTrendsPopupMenu(); }

YearlyTrendsInputs YearlyTrendsSimulation::Inputs() const {
    YearlyTrendsInputs inputs;
    inputs.chart = chart_->currentIndex();
    inputs.latitude1Value = FirstLatitude().ScrollBar()->value();
    inputs.latitude2Value = SecondLatitude().ScrollBar()->value();
    inputs.legend1 = FirstLatitude().Readout()->text();
    inputs.legend2 = SecondLatitude().Readout()->text();
    return inputs;
}

void YearlyTrendsSimulation::draw(Graphics& g) {
    // Both lines get the same rule; Keep leaves them as they were.
    const ControlVisibility rule = DrawYearlyTrends(g, State(), Inputs());
    FirstLatitude().Apply(rule);
    SecondLatitude().Apply(rule);
}

}  // namespace orrelux
