/*
 * Builds the program's one menu bar and gives every menu, item and separator an object name, so
 * any of them can be found by name from the bar. Instance makes the bar once and calls
 * Constructor, which adds the File, Edit and Support Documents menus in that order. Each item is
 * placed into its menu by looking up the menu's name, so a menu must be added before its items.
 * Exit quits the application, and the Edit items act on whichever text widget has focus when they
 * are chosen; Save Diagram and the Support Documents items are left unconnected here.
 */
#include "window/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace orrelux {

namespace {

// Holds the bar that Instance made. Being a QPointer, it reads as null once the bar is destroyed,
// so the next Instance call builds a new bar.
QPointer<MainMenuBar> instance;

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Runs an Edit command on the text widget that has the keyboard focus, if any.
void editFocusedText(EditCommand command) {
    // The focused widget is checked against QTextEdit, QPlainTextEdit and QLineEdit, in that
    // order. With no focus, or with any other kind of widget, the command does nothing.
    QWidget* focused = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QTextEdit*>(focused)) {
        switch (command) {
            case EditCommand::Undo: edit->undo(); break;
            case EditCommand::Cut: edit->cut(); break;
            case EditCommand::Copy: edit->copy(); break;
            case EditCommand::Paste: edit->paste(); break;
            // Delete removes only the selection, and only when the text is editable; with no
            // selection, removeSelectedText changes nothing. The edited cursor is then set back on
            // the widget.
            case EditCommand::Delete:
                if (!edit->isReadOnly()) {
                    QTextCursor cursor = edit->textCursor();
                    cursor.removeSelectedText();
                    edit->setTextCursor(cursor);
                }
                break;
            case EditCommand::SelectAll: edit->selectAll(); break;
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        switch (command) {
            case EditCommand::Undo: plain->undo(); break;
            case EditCommand::Cut: plain->cut(); break;
            case EditCommand::Copy: plain->copy(); break;
            case EditCommand::Paste: plain->paste(); break;
            case EditCommand::Delete:
                if (!plain->isReadOnly()) {
                    QTextCursor cursor = plain->textCursor();
                    cursor.removeSelectedText();
                    plain->setTextCursor(cursor);
                }
                break;
            case EditCommand::SelectAll: plain->selectAll(); break;
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        switch (command) {
            case EditCommand::Undo: line->undo(); break;
            case EditCommand::Cut: line->cut(); break;
            case EditCommand::Copy: line->copy(); break;
            case EditCommand::Paste: line->paste(); break;
            case EditCommand::Delete:
                // A line edit's del removes the selection or, when there is none, the character
                // after the cursor.
                if (!line->isReadOnly()) line->del();
                break;
            case EditCommand::SelectAll: line->selectAll(); break;
        }
    }
}

}  // namespace

MainMenuBar* MainMenuBar::Instance() {
    if (!instance) {
        instance = new MainMenuBar();
        // Constructor runs right after the object is made, so the menus are built once per bar.
        instance->Constructor();
    }
    return instance;
}

MainMenuBar::MainMenuBar() : QMenuBar(nullptr) { setObjectName(QStringLiteral("MainMenuBar")); }

void MainMenuBar::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

// The name goes on both the menu and its menu action. This lets Menu find the menu as a direct
// child of the bar, and lets Item find it through its action. The empty key sequence leaves the
// menu itself with no shortcut.
QMenu* MainMenuBar::addNamedMenu(const char* name, const QString& text) {
    auto* menu = new QMenu(text, this);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setShortcut(QKeySequence());
    addMenu(menu);
    return menu;
}

// The menu named menuName must already exist, because the item is parented to whatever Menu
// returns and added to it. An empty shortcut string gives an empty key sequence, so FileQuit, made
// with "", has no shortcut.
QAction* MainMenuBar::addItem(const char* menuName, const char* name, const QString& text,
                              const char* shortcut) {
    QMenu* menu = Menu(QString::fromLatin1(menuName));
    auto* item = new QAction(text, menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setVisible(true);
    item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    menu->addAction(item);
    return item;
}

QAction* MainMenuBar::addSeparator(const char* menuName, const char* name) {
    QMenu* menu = Menu(QString::fromLatin1(menuName));
    auto* separator = new QAction(menu);
    separator->setObjectName(QString::fromLatin1(name));
    separator->setSeparator(true);
    menu->addAction(separator);
    return separator;
}

void MainMenuBar::Untitled0() {
    addNamedMenu("FileMenu", QStringLiteral("&File"));
    addItem("FileMenu", "FileSaveDiagram", QStringLiteral("Save Diagram"), "Ctrl+S");
    QAction* quit = addItem("FileMenu", "FileQuit", QStringLiteral("E&xit"), "");
    // QuitRole lets the platform put Exit in its standard quit place. Choosing it ends the
    // application's event loop.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void MainMenuBar::Untitled1() {
    addNamedMenu("EditMenu", QStringLiteral("&Edit"));
    // The item itself is the connection's context, so the connection lasts as long as the item
    // does. The copied command acts on whatever widget has focus at the moment the item is chosen.
    const auto connectEdit = [](QAction* item, EditCommand command) {
        connect(item, &QAction::triggered, item, [command] { editFocusedText(command); });
    };
    connectEdit(addItem("EditMenu", "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"),
                EditCommand::Undo);
    addSeparator("EditMenu", "EditSeparator1");
    connectEdit(addItem("EditMenu", "EditCut", QStringLiteral("Cu&t"), "Ctrl+X"), EditCommand::Cut);
    connectEdit(addItem("EditMenu", "EditCopy", QStringLiteral("&Copy"), "Ctrl+C"),
                EditCommand::Copy);
    connectEdit(addItem("EditMenu", "EditPaste", QStringLiteral("&Paste"), "Ctrl+V"),
                EditCommand::Paste);
    connectEdit(addItem("EditMenu", "EditClear", QStringLiteral("&Delete"), ""),
                EditCommand::Delete);
    addSeparator("EditMenu", "EditSeparator2");
    connectEdit(addItem("EditMenu", "EditSelmectAll", QStringLiteral("Select &All"), "Ctrl+A"),
                EditCommand::SelectAll);
}

void MainMenuBar::Untitled2() {
    // None of these items is connected here; the main window connects them later by name through
    // RegisterMenuHandler.
    addNamedMenu("SupportDocumentsMenu", QStringLiteral("Support Documents"));
    const char* const menu = "SupportDocumentsMenu";
    addItem(menu, "SupportDocumentsKeyTerms", QStringLiteral("Key Terms"), "Ctrl+K");
    addItem(menu, "SupportDocumentsUsingDeclinationCircles",
            QStringLiteral("Using Declination Circles"), "");
    addItem(menu, "SupportDocumentsPlanetDeclinationCircles",
            QStringLiteral("Planet Declination Circles"), "");
    addItem(menu, "SupportDocumentsTimeAndDeclinationCircles",
            QStringLiteral("Time And Declination Circles"), "");
    addItem(menu, "SupportDocumentsEnergyBudgetsandDeclinationCircles",
            QStringLiteral("Energy Budgets and Declination Circles"), "");
    addItem(menu, "SupportDocumentsDealingwithDistancefromStar",
            QStringLiteral("Dealing with Distance from Star"), "");
    addItem(menu, "SupportDocumentsDealingwithDifferentStarTemperature",
            QStringLiteral("Dealing with Different Star Temperature"), "");
}

QMenu* MainMenuBar::Menu(const QString& name) const {
    return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

QAction* MainMenuBar::Item(const QString& name) const {
    // A menu's name is tried first and returns its menu action. Otherwise the search covers all
    // descendants, which reaches the items and the separators inside the menus.
    if (QMenu* menu = Menu(name)) return menu->menuAction();
    return findChild<QAction*>(name);
}

}  // namespace orrelux
