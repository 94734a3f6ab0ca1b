/*
 * Maps each control class of the roster to the widget type that implements it, both at compile
 * time through ControlTypeOf and at run time through WithControlType. WithControlType turns a
 * ControlClass value into a call of a generic callable that receives std::type_identity of that
 * type. IsOfControlClass builds on that switch to test a widget's actual type with qobject_cast.
 */
#pragma once
// The widget class behind each control class of the roster.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

#include <type_traits>

#include "window/Canvas.h"
#include "window/ControlRoster.h"
#include "window/ParameterScrollBar.h"

namespace orrelux {

// Only declared, so asking for the type of a class with no specialization below fails to compile.
template <ControlClass C> struct ControlTypeOf;
template <> struct ControlTypeOf<ControlClass::TabPanel> { using type = QTabWidget; };
template <> struct ControlTypeOf<ControlClass::Canvas> { using type = Canvas; };
template <> struct ControlTypeOf<ControlClass::Label> { using type = QLabel; };
// A scroll bar maps to ParameterScrollBar, so a widget that is only a QScrollBar does not pass
// IsOfControlClass for this class.
template <> struct ControlTypeOf<ControlClass::ScrollBar> { using type = ParameterScrollBar; };
template <> struct ControlTypeOf<ControlClass::Slider> { using type = QSlider; };
template <> struct ControlTypeOf<ControlClass::PopupMenu> { using type = QComboBox; };
template <> struct ControlTypeOf<ControlClass::CheckBox> { using type = QCheckBox; };
template <> struct ControlTypeOf<ControlClass::PushButton> { using type = QPushButton; };
template <> struct ControlTypeOf<ControlClass::TextArea> { using type = QTextEdit; };

template <ControlClass C> using ControlType = typename ControlTypeOf<C>::type;

// Calls f(std::type_identity<T>{}) with T the widget type of the class.
template <class F> decltype(auto) WithControlType(ControlClass c, F&& f) {
    // Every branch returns f's result and decltype(auto) must deduce one return type, so f has to
    // return the same type for all nine widget types.
    switch (c) {
        case ControlClass::TabPanel:
            return f(std::type_identity<ControlType<ControlClass::TabPanel>>{});
        case ControlClass::Canvas:
            return f(std::type_identity<ControlType<ControlClass::Canvas>>{});
        case ControlClass::Label: return f(std::type_identity<ControlType<ControlClass::Label>>{});
        case ControlClass::ScrollBar:
            return f(std::type_identity<ControlType<ControlClass::ScrollBar>>{});
        case ControlClass::Slider:
            return f(std::type_identity<ControlType<ControlClass::Slider>>{});
        case ControlClass::PopupMenu:
            return f(std::type_identity<ControlType<ControlClass::PopupMenu>>{});
        case ControlClass::CheckBox:
            return f(std::type_identity<ControlType<ControlClass::CheckBox>>{});
        case ControlClass::PushButton:
            return f(std::type_identity<ControlType<ControlClass::PushButton>>{});
        case ControlClass::TextArea:
            return f(std::type_identity<ControlType<ControlClass::TextArea>>{});
    }
    // Reached only for a value outside the nine classes above; with QWidget as the type,
    // IsOfControlClass then accepts any non-null widget.
    return f(std::type_identity<QWidget>{});
}

// True when the widget is of the class's widget type.
inline bool IsOfControlClass(const QWidget* widget, ControlClass c) {
    return WithControlType(c, [widget](auto type) {
        using T = typename decltype(type)::type;
        // qobject_cast yields null both for a null widget and for a widget of another type, so
        // both cases give false.
        return qobject_cast<const T*>(widget) != nullptr;
    });
}

}  // namespace orrelux
