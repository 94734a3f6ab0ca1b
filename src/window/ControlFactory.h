#pragma once
// Making the main window's controls from their layout records: the widget of
// a record's class, every starting property, the window's own settings, and
// the anchoring that keeps each control in place when the window is resized.
// Nothing here connects a signal: events are bound by the caller afterwards.

#include <QFont>
#include <QPoint>
#include <QSize>

#include "window/LayoutRecord.h"

class QMainWindow;
class QTabWidget;
class QWidget;

namespace orrelux {

// A new widget of the record's class, named after the record, child of parent:
// Canvas -> orrelux::Canvas, Label -> QLabel, ScrollBar -> horizontal QScrollBar,
// PopupMenu -> QComboBox, CheckBox -> QCheckBox, PushButton -> QPushButton,
// TextArea -> QTextEdit, Slider -> horizontal QSlider, TabPanel -> QTabWidget.
QWidget* CreateControl(const LayoutRecord& record, QWidget* parent);

// Applies every starting property of the record to a widget made by
// CreateControl. pageOrigin is the origin of the control's parent (its tab
// page) in window content coordinates; the control is placed at its design
// rectangle minus that origin. Ranges are set before values. The tab panel
// gets one page per tab caption and shows its help tag on its tab bar.
void ApplyRecord(QWidget& control, const LayoutRecord& record, QPoint pageOrigin);

// The main window's title, background, content size and size limits. Sizes are
// of the content area: the height of a menu bar shown in the window is added.
// Assign the menu bar before calling this.
void ApplyWindowSettings(QMainWindow& window, const WindowSettings& settings);

// The height that the window's own menu bar takes above the content area at
// the given window width (0 for a hidden or native menu bar).
int MenuBarHeight(const QMainWindow& window, int width);

// The font of a text control's record: family, size in pixels, bold, italic,
// underline.
QFont RecordFont(const LayoutRecord& record);

// The origin of the tab panel's pages in the panel's (= the window content's)
// coordinates. Exact once the panel has been laid out; before, estimated from
// its tab bar.
QPoint PageOrigin(const QTabWidget& panel);

// Places a control at its anchored rectangle for the given content size, in
// the coordinates of a page whose origin is pageOrigin.
void PlaceControl(QWidget& control, const LayoutRecord& record, QPoint pageOrigin,
                  QSize contentSize);

// Keeps the controls of every page of the panel at their anchored places:
// whenever a page is resized or moved, each of its controls that has a layout
// record is placed for the panel's current size.
void KeepAnchored(QTabWidget& panel);

// Chains the keyboard focus order of each page's controls by their tab order.
void ApplyFocusOrder(QTabWidget& panel);

}  // namespace orrelux
