#pragma once
// A parameter line of a simulation tab: a scroll bar with its "-" and "+"
// boxes, its caption and its read-out. Moving the scroll bar (by hand, by a
// box or by the reset button) stores the value in the model, shows it in the
// read-out and repaints the tab's diagram.
//
// Which controls make up a line, and what the scroll bar sets, are in their
// layout records; the line finds them by those records.

#include <string>
#include <string_view>

#include "diagrams/YearChartKit.h"
#include "window/LayoutRecord.h"

class QLabel;
class QScrollBar;
class QWidget;

namespace orrelux {

class Canvas;
class Graphics;
class OrreluxWindow;
class SimulationTab;

class ParameterLine {
public:
    // The line of the scroll bar whose record is given, on its tab.
    ParameterLine(SimulationTab& tab, const LayoutRecord& scrollBar);

    ParameterLine(const ParameterLine&) = delete;
    ParameterLine& operator=(const ParameterLine&) = delete;

    // The scroll bar's name, which every member's record names as its line.
    const std::string& Name() const { return name_; }
    LineQuantity Quantity() const { return quantity_; }

    // Finds the five controls; the tab calls it once the window has made them.
    void FindControls(const OrreluxWindow& window);

    QScrollBar* ScrollBar() const { return scrollBar_; }
    Canvas* DecreaseBox() const { return decrease_; }
    Canvas* IncreaseBox() const { return increase_; }
    QLabel* Caption() const { return caption_; }
    QLabel* Readout() const { return readout_; }

    // Binds a handler row of one of the line's controls to its behaviour.
    void Bind(const HandlerRow& row, QWidget& control);

    // Shows or hides the five controls, in this order: scroll bar, "-" box,
    // "+" box, caption, read-out.
    void SetVisible(bool visible);
    // Applies a diagram's rule for the line: shown, hidden, or left as it is.
    void Apply(ControlVisibility rule);

    // --- Handlers (each control's rows name them: ObliquityScrollBarA_ValueChanged,
    // ObliquityDecreaseCanvasA_Paint, ObliquityDecreaseCanvasA_MouseDown, ...).
    // The scroll bar's value changed: store it, show it, repaint the diagram.
    void ScrollBar_ValueChanged(QScrollBar& scrollBar);
    // Draws a "-" (step -1) or "+" (step +1) box.
    void StepBox_Paint(Canvas& box, Graphics& g, int step);
    // The Planet's Orbit latitude "-" box, drawn its own way.
    void LatitudeMinusBox_Paint(Canvas& box, Graphics& g);
    // Moves the scroll bar one step within its range. Returns false.
    bool StepBox_MouseDown(Canvas& box, int step);

private:
    SimulationTab& tab_;
    std::string name_;
    LineQuantity quantity_;
    QScrollBar* scrollBar_ = nullptr;
    Canvas* decrease_ = nullptr;
    Canvas* increase_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* readout_ = nullptr;
};

}  // namespace orrelux
