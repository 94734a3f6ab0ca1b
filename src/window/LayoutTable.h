#pragma once
// The main window's layout: its own settings and the starting properties of
// its 166 controls, in creation order.

#include <string>
#include <string_view>
#include <vector>

#include "window/LayoutRecord.h"

namespace orrelux {

// The 166 control records in creation order (record i has number i + 1).
const std::vector<LayoutRecord>& ControlLayout();

// The main window's own settings.
const WindowSettings& MainWindowSettings();

// The record of the control with this name, or nullptr.
const LayoutRecord* FindLayoutRecord(std::string_view name);

// The name of the window method bound to one event of a control:
// the control's name, an underscore and the event's name.
std::string HandlerName(const LayoutRecord& record, EventKind event);

}  // namespace orrelux
