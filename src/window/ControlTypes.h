#pragma once
// The widget class behind each control class of the roster.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

#include "window/Canvas.h"
#include "window/ControlRoster.h"

namespace orrelux {

template <ControlClass C> struct ControlTypeOf;
template <> struct ControlTypeOf<ControlClass::TabPanel> { using type = QTabWidget; };
template <> struct ControlTypeOf<ControlClass::Canvas> { using type = Canvas; };
template <> struct ControlTypeOf<ControlClass::Label> { using type = QLabel; };
template <> struct ControlTypeOf<ControlClass::ScrollBar> { using type = QScrollBar; };
template <> struct ControlTypeOf<ControlClass::Slider> { using type = QSlider; };
template <> struct ControlTypeOf<ControlClass::PopupMenu> { using type = QComboBox; };
template <> struct ControlTypeOf<ControlClass::CheckBox> { using type = QCheckBox; };
template <> struct ControlTypeOf<ControlClass::PushButton> { using type = QPushButton; };
template <> struct ControlTypeOf<ControlClass::TextArea> { using type = QTextEdit; };

template <ControlClass C> using ControlType = typename ControlTypeOf<C>::type;

// True when the widget is of the class's widget type.
bool IsOfControlClass(const QWidget* widget, ControlClass c);

}  // namespace orrelux
