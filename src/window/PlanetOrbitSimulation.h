#pragma once
// The "Planet's Orbit" tab: the star, the orbit and the tilted planet, seen
// from above, from the side or from below.

#include "diagrams/PlanetOrbitDiagram.h"
#include "window/SimulationTab.h"

class QCheckBox;
class QComboBox;

namespace orrelux {

class PlanetOrbitSimulation : public SimulationTab {
    Q_OBJECT
public:
    explicit PlanetOrbitSimulation(OrreluxWindow& window);

    // The diagram's settings as the tab's controls show them.
    PlanetOrbitInputs Inputs() const;
    void draw(Graphics& g) override;

    QComboBox* OrbitView() const { return orbitView_; }
    QCheckBox* SpecialLatitudes() const { return specialLatitudes_; }
    QCheckBox* Perpendicular() const { return perpendicular_; }

protected:
    void findOwnControls() override;

private:
    QComboBox* orbitView_ = nullptr;
    QCheckBox* specialLatitudes_ = nullptr;
    QCheckBox* perpendicular_ = nullptr;
};

}  // namespace orrelux
