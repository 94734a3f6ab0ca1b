#pragma once
// The "Yearly Trends" tab: yearly charts of daylight, noon star angle and
// solar energy at two latitudes, their ranges over all latitudes, and the
// star distance.

#include "window/SimulationTab.h"

class QComboBox;

namespace orrelux {

class YearlyTrendsTab : public SimulationTab {
    Q_OBJECT
public:
    explicit YearlyTrendsTab(OrreluxWindow& window);

    // Draws nothing yet: the diagram routine is still to come.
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
