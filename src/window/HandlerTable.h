#pragma once
// The main window's event bindings: one row per handled control event, in the
// controls' creation order (a step box's Paint row before its MouseDown row).
//
// Each row names its control, the event, and the handler that serves it
// (control name + "_" + event name). Handlers that behave alike share one
// behaviour, given by the row's family and its parameters.
//
// The rows are not written down: they follow from the controls' layout
// records (role, parameter line, page), so each fact is stated once.

#include <string>
#include <string_view>
#include <vector>

namespace orrelux {

enum class EventKind {
    Paint,         // a canvas must be drawn
    MouseDown,     // a mouse button went down on a canvas
    ValueChanged,  // a scroll bar's or slider's value changed, by the user or by code
    Action,        // a check box was toggled or a push button pressed
    Change,        // a pop-up menu's selection changed
};

constexpr std::string_view EventKindName(EventKind kind) {
    switch (kind) {
        case EventKind::Paint: return "Paint";
        case EventKind::MouseDown: return "MouseDown";
        case EventKind::ValueChanged: return "ValueChanged";
        case EventKind::Action: return "Action";
        case EventKind::Change: return "Change";
    }
    return "";
}

// Which shared behaviour serves a row, and what its parameters mean.
enum class HandlerFamily {
    DiagramPaint,                // draws the diagram of `tab`
    PagePaint,                   // draws the Overview (tab 0) or About (tab 6) page
    StepBoxPaint,                // draws a "-" (value -1) or "+" (value +1) box
    OrbitLatitudeMinusBoxPaint,  // the Planet's Orbit latitude "-" box, drawn its own way
    StepBoxMouseDown,            // steps `target` scroll bar by `value` (-1 or +1)
    LogoMouseDown,               // shows the Big Ideas of `tab`
    ParameterScrollBar,          // converts the parameter of kind `value` on `tab`
    SolScrollBar,                // the sol of `tab`
    YearlyLatScrollBar,          // Yearly Trends latitude `value` (1 or 2)
    Repaint,                     // repaints `target` canvas, nothing else
    ResetButton,                 // resets the parameters of `tab`
    DailyTrendsView,             // the Daily Trends view menu
    ChallengeMenu,               // fills the challenge text of `tab`
};

struct HandlerRow {
    std::string control;
    EventKind event = EventKind::Paint;
    std::string handler;
    HandlerFamily family = HandlerFamily::Repaint;
    int tab = 0;         // tab index of the control's page
    int value = 0;       // family parameter (ParameterKind, step, latitude number)
    std::string target;  // control acted on, where the family has one
};

struct LayoutRecord;

// The events of a control, in binding order, as its role implies them.
std::vector<EventKind> EventsOf(const LayoutRecord& record);

// The rows of one control, in binding order, as its layout record implies
// them. A step box's rows come from the scroll bar its record steps.
std::vector<HandlerRow> HandlerRowsOf(const LayoutRecord& record);

// The rows of every control of the window, in creation order.
const std::vector<HandlerRow>& HandlerTable();

}  // namespace orrelux
