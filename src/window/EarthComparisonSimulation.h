#pragma once
// The "Earth Comparison" tab: the yearly charts of the planet against Earth.

#include "diagrams/EarthComparisonDiagram.h"
#include "window/SimulationTab.h"

class QComboBox;

namespace orrelux {

class EarthComparisonSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit EarthComparisonSimulation(OrreluxWindow& window);

    // What the diagram reads of the tab's controls.
    EarthComparisonInputs Inputs() const;
    // Draws the chart chosen in Variable() and shows or hides the latitude line.
    void draw(Graphics& g) override;

    QComboBox* Variable() const { return variable_; }

protected:
    void findOwnControls() override;

private:
    QComboBox* variable_ = nullptr;  // VariablePopupMenu
};

}  // namespace orrelux
