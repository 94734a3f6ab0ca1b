#include "window/ParameterScrollBar.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <cstdlib>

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
    // The stronger of the two directions decides, so a sideways swipe on a
    // touchpad that wanders a little up or down still moves the way it goes.
    // A wheel reports turning up and pushing left as positive; right raises
    // the value, like up. "Natural" scrolling reports the opposite sign and
    // says so: the value follows the fingers, not the reported sign.
    const QPoint angle = event->angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
    int raise = sideways ? -angle.x() : angle.y();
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
