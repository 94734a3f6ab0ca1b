/*
 * Ties one parameter line's five controls to the tab's model and diagram. The constructor keeps
 * the scroll bar record's name and quantity, FindControls later collects every control whose
 * layout record names that line, and Bind attaches handlers as the window makes the controls. A
 * scroll bar change writes the value into the shared model, sets the read-out and asks the tab to
 * refresh. The step boxes only move the scroll bar, so their clicks reach the model through that
 * same handler.
 */
#include "window/ParameterLine.h"

#include <QLabel>
#include <QScrollBar>

#include "diagrams/StepBoxDrawing.h"
#include "window/EventBinding.h"
#include "window/Canvas.h"
#include "window/LayoutTable.h"
#include "window/OrreluxWindow.h"
#include "window/SimulationTab.h"

namespace orrelux {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// qFatal aborts the program, so callers need no path after a bad row.
[[noreturn]] void badRow(const HandlerRow& row) {
    qFatal("Handler %s cannot be bound", row.handler.c_str());
}

}  // namespace

ParameterLine::ParameterLine(SimulationTab& tab, const LayoutRecord& scrollBar)
    : tab_(tab), name_(scrollBar.name), quantity_(scrollBar.quantity) {}

// Records of other lines are skipped; if two records name the same part, the later one wins.
void ParameterLine::FindControls(const OrreluxWindow& window) {
    for (const LayoutRecord& r : ControlLayout()) {
        if (r.line != name_) continue;
        switch (r.linePart) {
            case LinePart::ScrollBar: scrollBar_ = window.Control<QScrollBar>(r.name); break;
            case LinePart::DecreaseBox: decrease_ = window.Control<Canvas>(r.name); break;
            case LinePart::IncreaseBox: increase_ = window.Control<Canvas>(r.name); break;
            case LinePart::Caption: caption_ = window.Control<QLabel>(r.name); break;
            case LinePart::Readout: readout_ = window.Control<QLabel>(r.name); break;
            case LinePart::None: break;
        }
    }
    // A missing part is fatal here, which lets every other method use the five pointers unchecked.
    if (!scrollBar_ || !decrease_ || !increase_ || !caption_ || !readout_)
        qFatal("The line of %s is incomplete", name_.c_str());
}

void ParameterLine::Bind(const HandlerRow& row, QWidget& control) {
    switch (row.family) {
        // All three scroll bar families share one handler; what the value means is decided by
        // quantity_, not by the row.
        case HandlerFamily::ParameterScrollBar:
        case HandlerFamily::SolScrollBar:
        case HandlerFamily::YearlyLatScrollBar: {
            auto* bar = qobject_cast<QScrollBar*>(&control);
            if (!bar) badRow(row);
            OnEvent(*bar, row.event, &tab_, [this, bar] { ScrollBar_ValueChanged(*bar); });
            return;
        }
        case HandlerFamily::StepBoxPaint:
        case HandlerFamily::OrbitLatitudeMinusBoxPaint: {
            auto* box = qobject_cast<Canvas*>(&control);
            if (!box) badRow(row);
            // row.value carries the step: a positive step draws a "+" box, zero or negative a "-"
            // box.
            const int step = row.value;
            if (row.family == HandlerFamily::StepBoxPaint)
                box->SetPaintHandler(
                    [this, step](Canvas& c, Graphics& g) { StepBox_Paint(c, g, step); });
            else
                box->SetPaintHandler(
                    [this](Canvas& c, Graphics& g) { LatitudeMinusBox_Paint(c, g); });
            return;
        }
        case HandlerFamily::StepBoxMouseDown: {
            auto* box = qobject_cast<Canvas*>(&control);
            // A mouse-down row must also name this line as its target, otherwise it is fatal
            // rather than moving this line's scroll bar.
            if (!box || row.target != name_) badRow(row);
            const int step = row.value;
            box->SetMouseDownHandler(
                [this, step](Canvas& c, int, int) { return StepBox_MouseDown(c, step); });
            return;
        }
        default: badRow(row);
    }
}

void ParameterLine::SetVisible(bool visible) {
    QWidget* const members[] = {scrollBar_, decrease_, increase_, caption_, readout_};
    for (QWidget* member : members) member->setVisible(visible);
}

// Keep leaves visibility untouched; any other rule shows the line only when it is Show, and hides
// it otherwise.
void ParameterLine::Apply(ControlVisibility rule) {
    if (rule != ControlVisibility::Keep) SetVisible(rule == ControlVisibility::Show);
}

void ParameterLine::ScrollBar_ValueChanged(QScrollBar& scrollBar) {
    OrreluxModel& state = tab_.State();
    const int tab = tab_.Index();
    const int value = scrollBar.value();
    switch (quantity_) {
        case LineQuantity::Sol:
            state.DateOut = std::to_string(value);
            readout_->setText(Text(state.DateOut));
            break;
        // The bar counts half degrees from the south pole: value 0 gives -90.0, 180 gives 0.0, 181
        // gives 0.5.
        case LineQuantity::YearlyLatitude1:
            state.YearlyLat1 = value / 2.0 - 90.0;
            readout_->setText(Text(LatitudeText(state.YearlyLat1)));
            break;
        case LineQuantity::YearlyLatitude2:
            state.YearlyLat2 = value / 2.0 - 90.0;
            readout_->setText(Text(LatitudeText(state.YearlyLat2)));
            break;
        case LineQuantity::Latitude:
        case LineQuantity::Obliquity:
        case LineQuantity::Eccentricity:
        case LineQuantity::Precession: {
            // The kind indexes displayStrings below, so its values for these four quantities must
            // follow the order latitude, obliquity, eccentricity, precession.
            const std::int64_t kind = ParameterKindOf(quantity_);
            state.UpdateVariableOutput(tab, kind, value);
            const std::string* const displayStrings[] = {
                &state.LatitudeOut[tab], &state.ObliquityOut[tab], &state.EccentricityOut[tab],
                &state.PrecessionOut[tab]};
            readout_->setText(Text(*displayStrings[kind]));
            break;
        }
        // A line with no quantity returns before Refresh, so it never repaints the diagram.
        case LineQuantity::None: return;
    }
    // Repainting comes after the model and read-out are updated, so the diagram draws the new
    // value.
    tab_.Refresh();
}

void ParameterLine::StepBox_Paint(Canvas&, Graphics& g, int step) {
    if (step > 0)
        IncreaseBoxDrawing(g);
    else
        DecreaseBoxDrawing(g);
}

void ParameterLine::LatitudeMinusBox_Paint(Canvas&, Graphics& g) { LatitudeMinusBoxDrawing(g); }

// Clicks at either end do nothing. Example: at value 47 with minimum 0, step -1 sets 46, and
// setValue then runs ScrollBar_ValueChanged like a hand move.
bool ParameterLine::StepBox_MouseDown(Canvas&, int step) {
    QScrollBar* bar = scrollBar_;
    if (step < 0) {
        if (bar->minimum() < bar->value()) bar->setValue(bar->value() - 1);
    } else {
        if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
    }
    return false;
}

}  // namespace orrelux
