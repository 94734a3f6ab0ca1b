#pragma once
// The horizontal scroll bar of a parameter: its keys and the wheel move the
// value the way they point. Right and Up raise it, Left and Down lower it, and
// the wheel turned up raises it (a plain scroll bar inverts all of these).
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
};

}  // namespace orrelux
