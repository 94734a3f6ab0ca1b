#pragma once
// Attaching a handler to one event of one control.

#include <functional>

#include "window/HandlerTable.h"

class QObject;
class QWidget;

namespace orrelux {

// Runs `handler` each time the control raises the event: ValueChanged of a
// scroll bar or slider (also when code sets the value), Action of a check box
// (toggled, by the user or by code) or of a push button (clicked), Change of
// a pop-up menu (its selection changed). The connection ends with `context`.
// A canvas's Paint and MouseDown take their handlers directly (Canvas.h).
// Any other event of the control is a programming error and stops the program.
void OnEvent(QWidget& control, EventKind event, QObject* context, std::function<void()> handler);

}  // namespace orrelux
