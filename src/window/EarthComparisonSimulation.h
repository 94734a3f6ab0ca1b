#pragma once
// The "Earth Comparison" tab: the yearly charts of the planet against Earth.

#include "window/SimulationTab.h"

class QComboBox;

namespace orrelux {

class EarthComparisonSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit EarthComparisonSimulation(OrreluxWindow& window);

    // Draws nothing yet: the diagram routine is still to come.
    void draw(Graphics& g) override;

    QComboBox* Variable() const { return variable_; }

protected:
    void findOwnControls() override;

private:
    QComboBox* variable_ = nullptr;  // VariablePopupMenu
};

}  // namespace orrelux
