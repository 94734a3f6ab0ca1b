#pragma once
// A drawing control: its Paint handler receives the drawing surface, its
// MouseDown handler the press position. An optional backdrop picture is drawn
// at the top left before the Paint handler runs. A repaint request is update().

#include <QImage>
#include <QWidget>

#include <functional>

#include "diagrams/Graphics.h"

namespace orrelux {

class Canvas : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(Canvas&, Graphics&)>;
    using MouseDownHandler = std::function<bool(Canvas&, int x, int y)>;

    explicit Canvas(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }
    void SetMouseDownHandler(MouseDownHandler handler) { mouseDown_ = std::move(handler); }
    bool HasPaintHandler() const { return static_cast<bool>(paint_); }
    bool HasMouseDownHandler() const { return static_cast<bool>(mouseDown_); }

    void SetBackdrop(const QImage& picture);
    const QImage& Backdrop() const { return backdrop_; }

    // Runs the Paint handler on the given surface, as a paint event does.
    void PaintOn(Graphics& surface);

    // Asks for a repaint of the whole canvas.
    void Refresh();

    // Number of paint events so far, and of repaint requests made through
    // Refresh (lets tests see that a repaint happened or was asked for).
    int PaintCount() const { return paintCount_; }
    int RefreshCount() const { return refreshCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PaintHandler paint_;
    MouseDownHandler mouseDown_;
    QImage backdrop_;
    int paintCount_ = 0;
    int refreshCount_ = 0;
};

}  // namespace orrelux
