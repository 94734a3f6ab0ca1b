#include "content/BigIdeasWindow.h"

#include <QPalette>
#include <QPointer>

namespace orrelux {

namespace {
QPointer<BigIdeasWindow> instance;
}

BigIdeasWindow* BigIdeasWindow::Instance() {
    if (!instance) instance = new BigIdeasWindow();
    return instance;
}

BigIdeasWindow* BigIdeasWindow::Existing() { return instance; }

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr) {
    setObjectName(QStringLiteral("BigIdeasWindow"));
    Layout();
}

void BigIdeasWindow::Layout() {
    setWindowTitle(QStringLiteral("Big Ideas"));
    setMinimumSize(1000, 700);
    setMaximumSize(32000, 32000);
    resize(1000, 756);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 160));
    setPalette(palette);
    setAutoFillBackground(true);
}

}  // namespace orrelux
