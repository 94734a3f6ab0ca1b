#pragma once
// The program's single menu bar: File, Edit and Support Documents.
//
// Every menu and item carries its item name as objectName, so a window finds
// an item by name anywhere in the bar. Only "E&xit" (quit) and the Edit items
// (text editing on the focused text widget) act by themselves; the main window
// registers its own actions for the other items by name.

#include <QMenuBar>

class QAction;
class QMenu;

namespace orrelux {

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The single instance, made on first use.
    static MainMenuBar* Instance();

    // Builds the three menus, in order.
    void Constructor();
    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // Support Documents

    // The menu or item of that name, or null.
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;

private:
    MainMenuBar();

    QMenu* addNamedMenu(const char* name, const QString& text);
    QAction* addItem(const char* menuName, const char* name, const QString& text,
                     const char* shortcut);
    QAction* addSeparator(const char* menuName, const char* name);
};

}  // namespace orrelux
