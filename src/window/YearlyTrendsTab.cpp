#include "window/YearlyTrendsTab.h"

#include "window/OrreluxWindow.h"

namespace orrelux {

YearlyTrendsTab::YearlyTrendsTab(OrreluxWindow& window) : SimulationTab(window, YearlyTrendsPage) {}

void YearlyTrendsTab::findOwnControls() { chart_ = Window().YearlyTrendsPopupMenu(); }

void YearlyTrendsTab::draw(Graphics&) {
    // DrawYearlyTrends(g, State(), inputs gathered from Chart() and the two
    // latitude lines), then FirstLatitude().SetVisible(...) and
    // SecondLatitude().SetVisible(...) as the chart requires.
}

}  // namespace orrelux
