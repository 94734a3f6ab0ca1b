#pragma once
// The "Daily Trends" tab: the star's path through the local sky for one sol,
// and the yearly declination graph.

#include "diagrams/DailyTrendsDiagram.h"
#include "window/SimulationTab.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace orrelux {

class DailyTrendsSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit DailyTrendsSimulation(OrreluxWindow& window);

    // The diagram's settings as the tab's controls show them.
    DailyTrendsInputs Inputs() const;
    // Draws the diagram in the view chosen on the tab.
    void draw(Graphics& g) override;

    // The view menu changed: renames the grid check box, shows the sol line,
    // shows the hourly-sun controls for the three sky views and hides them for
    // the declination graph, and repaints.
    void ViewDeclinationCirclePopupMenu_Change(QComboBox& menu);

    QComboBox* View() const { return view_; }
    QCheckBox* Grid() const { return grid_; }
    QSlider* SunSize() const { return sunSize_; }
    QCheckBox* ShowTime() const { return showTime_; }

protected:
    void findOwnControls() override;
    bool bindOwn(const HandlerRow& row, QWidget& control) override;

private:
    QComboBox* view_ = nullptr;   // ViewDeclinationCirclePopupMenu
    QCheckBox* grid_ = nullptr;   // DirectionCheckBox
    QSlider* sunSize_ = nullptr;  // SunSizeSlider
    QLabel* sunSizeLabel_ = nullptr;
    QLabel* noSunLabel_ = nullptr;
    QLabel* maxSunLabel_ = nullptr;
    QCheckBox* showTime_ = nullptr;
};

}  // namespace orrelux
