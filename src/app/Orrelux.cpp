/*
 * Sets up the application object: its name, organization and a version string built from the class
 * constants, here 1.0.1, then touches the shared menu bar through its accessor. On exit it deletes
 * the main, Big Ideas and menu-bar windows while the application still exists. Event_Open shows
 * the main window and hides Big Ideas.
 */
#include "app/Orrelux.h"

#include <QPointer>

#include <vector>

#include "window/MainMenuBar.h"
#include "content/BigIdeasWindow.h"
#include "window/OrreluxWindow.h"

namespace orrelux {

Orrelux::Orrelux(int& argc, char** argv) : QApplication(argc, argv) {
    Constructor();
    setApplicationName(QStringLiteral("Orrelux"));
    setOrganizationName(QStringLiteral("Tavimo"));
    setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion));
    MainMenuBar::Instance();
}

Orrelux::~Orrelux() {
    // The windows live until the program ends; take them down before the
    // application object goes.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : topLevelWidgets())
        if (qobject_cast<OrreluxWindow*>(w) || qobject_cast<BigIdeasWindow*>(w) ||
            qobject_cast<MainMenuBar*>(w))
            windows.emplace_back(w);
    // The windows are gathered first, so none is deleted while topLevelWidgets is being walked. A
    // QPointer already nulled by an earlier delete makes its delete a no-op.
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

MainMenuBar* Orrelux::MenuBar() const { return MainMenuBar::Instance(); }

void Orrelux::Event_Open() {
    OrreluxWindow::Instance()->show();
    BigIdeasWindow::Instance()->hide();
}

}  // namespace orrelux
