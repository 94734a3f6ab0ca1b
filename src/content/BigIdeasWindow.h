#pragma once
// The secondary window that shows a tab's Big Ideas. It exists at most once,
// is made on first use and is only hidden, never destroyed, when closed.

#include <QWidget>

namespace orrelux {

class BigIdeasWindow : public QWidget {
    Q_OBJECT
public:
    // The single window, made on first use.
    static BigIdeasWindow* Instance();
    // The window if it has been made, else null.
    static BigIdeasWindow* Existing();

    void Layout();

private:
    BigIdeasWindow();
};

}  // namespace orrelux
