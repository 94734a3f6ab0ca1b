/*
 * Connects a control's Qt signal to a parameterless handler, choosing the signal from the event
 * kind and the widget's type found with qobject_cast. A matched case connects and returns; every
 * other path falls through to qFatal.
 */
#include "window/EventBinding.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace orrelux {

void OnEvent(QWidget& control, EventKind event, QObject* context, std::function<void()> handler) {
    switch (event) {
        case EventKind::ValueChanged:
            if (auto* slider = qobject_cast<QAbstractSlider*>(&control)) {
                QObject::connect(slider, &QAbstractSlider::valueChanged, context,
                                 [handler = std::move(handler)](int) { handler(); });
                return;
            }
            break;
        case EventKind::Action:
            if (auto* box = qobject_cast<QCheckBox*>(&control)) {
                // toggled fires for programmatic state changes as well as user clicks, whereas
                // clicked below fires only for presses or click().
                QObject::connect(box, &QCheckBox::toggled, context,
                                 [handler = std::move(handler)](bool) { handler(); });
                return;
            }
            if (auto* button = qobject_cast<QPushButton*>(&control)) {
                QObject::connect(button, &QPushButton::clicked, context,
                                 [handler = std::move(handler)](bool) { handler(); });
                return;
            }
            break;
        case EventKind::Change:
            if (auto* menu = qobject_cast<QComboBox*>(&control)) {
                QObject::connect(menu, &QComboBox::currentIndexChanged, context,
                                 [handler = std::move(handler)](int) { handler(); });
                return;
            }
            break;
        case EventKind::Paint:
        // Paint and MouseDown never connect here, so binding either one through OnEvent always
        // stops the program.
        case EventKind::MouseDown: break;
    }
    qFatal("%s has no %.*s event", control.objectName().toUtf8().constData(),
           static_cast<int>(EventKindName(event).size()), EventKindName(event).data());
}

}  // namespace orrelux
