#pragma once
// The "Yearly Trends" tab: yearly charts of daylight, noon star angle and
// solar energy at two latitudes, their ranges over all latitudes, and the
// star distance.

#include "diagrams/YearlyTrendsDiagram.h"
#include "window/SimulationTab.h"

class QComboBox;

namespace orrelux {

class YearlyTrendsSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit YearlyTrendsSimulation(OrreluxWindow& window);

    // The diagram's settings as the tab's controls show them.
    YearlyTrendsInputs Inputs() const;
    // Draws the chosen chart and shows or hides the two latitude lines.
    void draw(Graphics& g) override;

    QComboBox* Chart() const { return chart_; }
    // The lines of the two latitudes.
    ParameterLine& FirstLatitude() const { return *Line(LineQuantity::YearlyLatitude1); }
    ParameterLine& SecondLatitude() const { return *Line(LineQuantity::YearlyLatitude2); }

protected:
    void findOwnControls() override;

private:
    QComboBox* chart_ = nullptr;  // YearlyTrendsPopupMenu
};

}  // namespace orrelux
