#pragma once
// The "Planet View" tab: the illuminated planet seen from the equator or from
// above a pole.

#include "diagrams/PlanetViewDiagram.h"
#include "window/SimulationTab.h"

class QCheckBox;
class QComboBox;

namespace orrelux {

class PlanetViewSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit PlanetViewSimulation(OrreluxWindow& window);

    // The diagram's settings as the tab's controls show them.
    PlanetViewInputs Inputs() const;
    // Draws the diagram in the view chosen on the tab.
    void draw(Graphics& g) override;

    QComboBox* Illumination() const { return illumination_; }
    QComboBox* ViewPoint() const { return viewPoint_; }
    QCheckBox* ReferenceLatitudes() const { return referenceLatitudes_; }
    QCheckBox* Longitudes() const { return longitudes_; }

protected:
    void findOwnControls() override;

private:
    QComboBox* illumination_ = nullptr;  // PlanetViewPopupMenu
    QComboBox* viewPoint_ = nullptr;     // ViewPlanetPopupMenu
    QCheckBox* referenceLatitudes_ = nullptr;
    QCheckBox* longitudes_ = nullptr;
};

}  // namespace orrelux
