/*
 * Ties the Daily Trends tab's widgets to its diagram. findOwnControls caches pointers to the tab's
 * own controls from the window, and those pointers must be set before Inputs, draw or the view
 * handler run. bindOwn claims only the view menu's row and routes its event to
 * ViewDeclinationCirclePopupMenu_Change. draw collects the controls into DailyTrendsInputs through
 * Inputs and passes them, with the shared state, to DrawDailyTrends.
 */
#include "window/DailyTrendsSimulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

#include "window/Canvas.h"
#include "window/EventBinding.h"
#include "window/OrreluxWindow.h"

namespace orrelux {

DailyTrendsSimulation::DailyTrendsSimulation(OrreluxWindow& window)
    : SimulationTab(window, DailyTrendsPage) {}

void DailyTrendsSimulation::findOwnControls() {
    view_ = Window().ViewDeclinationCirclePopupMenu();
    grid_ = Window().DirectionCheckBox();
    sunSize_ = Window().SunSizeSlider();
    sunSizeLabel_ = Window().SunSizeLabel();
    noSunLabel_ = Window().NoSunLabel();
    maxSunLabel_ = Window().MaxSunLabel();
    showTime_ = Window().ShowTimeCheckBox();
}

bool DailyTrendsSimulation::bindOwn(const HandlerRow& row, QWidget& control) {
    // A false return means this tab did not bind the row: either the row belongs to another
    // family, or the control is not a QComboBox.
    if (row.family != HandlerFamily::DailyTrendsView) return false;
    auto* menu = qobject_cast<QComboBox*>(&control);
    if (!menu) return false;
    // The lambda keeps the menu pointer; OnEvent ties the connection's lifetime to this tab as its
    // context.
    OnEvent(*menu, row.event, this, [this, menu] { ViewDeclinationCirclePopupMenu_Change(*menu); });
    return true;
}

DailyTrendsInputs DailyTrendsSimulation::Inputs() const {
    DailyTrendsInputs inputs;
    // Raw scroll bar positions, not converted values; the diagram receives them exactly as the
    // scroll bars hold them.
    inputs.sol = Line(LineQuantity::Sol)->ScrollBar()->value();
    inputs.latitudeValue = Line(LineQuantity::Latitude)->ScrollBar()->value();
    inputs.view = view_->currentIndex();
    inputs.directionGrid = grid_->isChecked();
    inputs.sunSize = sunSize_->value();
    inputs.showTime = showTime_->isChecked();
    return inputs;
}

void DailyTrendsSimulation::draw(Graphics& g) { DrawDailyTrends(g, State(), Inputs()); }

void DailyTrendsSimulation::ViewDeclinationCirclePopupMenu_Change(QComboBox& menu) {
    const int view = menu.currentIndex();
    // Only indices 0 to 2 rename the grid check box; index 3 leaves its last caption, and the box
    // is hidden below anyway.
    if (view == 0)
        grid_->setText(QStringLiteral("North/South Grid"));
    else if (view == 1)
        grid_->setText(QStringLiteral("East/West Grid"));
    else if (view == 2)
        grid_->setText(QStringLiteral("Direction Grid"));

    // The sol line, then the hourly-sun controls, which the declination graph
    // does not use.
    const ParameterLine& sol = *Line(LineQuantity::Sol);
    QWidget* const solLine[] = {sol.Caption(), sol.ScrollBar(), sol.DecreaseBox(),
                                sol.IncreaseBox(), sol.Readout()};
    QWidget* const sunControls[] = {noSunLabel_,   maxSunLabel_, sunSize_,
                                    sunSizeLabel_, showTime_,    grid_};
    for (QWidget* control : solLine) control->setVisible(true);
    // The sol line is shown for every view, while the six sun controls show only for indices below
    // 3. For example, index 1 shows them all and index 3, the declination graph, hides them all.
    for (QWidget* control : sunControls) control->setVisible(view < 3);
    // Refresh runs after the text and visibility changes, so the redraw sees the new state.
    Refresh();
}

}  // namespace orrelux
