#include "window/ParameterScrollBar.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace orrelux {

ParameterScrollBar::ParameterScrollBar(QWidget* parent) : QScrollBar(parent) {
    // Arrows follow the direction they point.
    setInvertedControls(false);
}

void ParameterScrollBar::keyPressEvent(QKeyEvent* event) {
    // Uninverted, the page keys would swap as well: keep Page Down raising.
    const int key = event->key();
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(key == Qt::Key_PageDown ? SliderPageStepAdd : SliderPageStepSub);
    event->accept();
}

void ParameterScrollBar::wheelEvent(QWheelEvent* event) {
    // As on a slider: the up-and-down part of the scrolling decides whenever
    // there is one, otherwise the sideways part. A wheel reports turning up
    // and pushing left as positive; right raises the value, like up.
    // "Natural" scrolling reports the opposite sign and says so: the value
    // follows the fingers, not the reported sign.
    const QPoint angle = event->angleDelta();
    int raise = angle.y() != 0 ? angle.y() : -angle.x();
    if (event->inverted()) raise = -raise;
    // The slider's own wheel handling then takes over, with its step sizes,
    // modifiers and part notches.
    QWheelEvent upward(event->position(), event->globalPosition(), QPoint(), QPoint(0, raise),
                       event->buttons(), event->modifiers(), event->phase(), false, event->source(),
                       event->pointingDevice());
    upward.ignore();
    QAbstractSlider::wheelEvent(&upward);
    event->setAccepted(upward.isAccepted());
}

}  // namespace orrelux
