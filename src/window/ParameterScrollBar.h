#pragma once
// The horizontal scroll bar of a parameter: its keys and the wheel move the
// value the way they point. Right and Up raise it, Left and Down lower it; the
// wheel turned up, or pushed to the right, raises it, whichever way the system
// reports the scrolling ("natural" or not), as on a slider. A plain scroll bar
// inverts the keys and the vertical wheel.
// As on any scroll bar, Page Up lowers it by a page and Page Down raises it,
// and Home and End take it to its ends.

#include <QScrollBar>

namespace orrelux {

class ParameterScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ParameterScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace orrelux
