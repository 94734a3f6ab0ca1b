#include "window/ParameterScrollBar.h"

#include <QKeyEvent>

namespace orrelux {

ParameterScrollBar::ParameterScrollBar(QWidget* parent) : QScrollBar(parent) {
    // Arrows and wheel follow the direction they point.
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

}  // namespace orrelux
