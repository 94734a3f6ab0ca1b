/*
 * Draws the backdrop picture at the top left, then wraps the painter in a Graphics surface for the
 * Paint handler, counts paint events and Refresh calls, and passes each mouse press position to
 * the MouseDown handler.
 */
#include "window/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace orrelux {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::Refresh() {
    ++refreshCount_;
    update();
}

void Canvas::PaintOn(Graphics& surface) {
    if (paint_) paint_(*this, surface);
}

void Canvas::paintEvent(QPaintEvent*) {
    ++paintCount_;
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(QPointF(0, 0), backdrop_);
    Graphics surface(&painter, width(), height());
    PaintOn(surface);
}

// The handler's bool result is not read, and the press is accepted whether or not a handler is
// set.
void Canvas::mousePressEvent(QMouseEvent* event) {
    if (mouseDown_) {
        const QPoint p = event->position().toPoint();
        mouseDown_(*this, p.x(), p.y());
    }
    event->accept();
}

}  // namespace orrelux
