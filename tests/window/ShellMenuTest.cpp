// The menu bar: its tree, the window's item accessors, the registered actions
// and the Edit commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QUrl>

#include <memory>
#include <vector>

#include "window/MainMenuBar.h"
#include "window/OrreluxWindow.h"

// The toolkit's own entry for delivering a key press to the shortcut map.
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                  const QString& text, bool autorep, ushort count);

namespace orrelux {
namespace {

struct Entry {
    const char* name;
    const char* text;  // "-" for a separator
    const char* shortcut;
};

// Checks one menu's object name, title and item list. Its actions must match the entries one to
// one and in order. SCOPED_TRACE adds the menu name and then the item name to any failure message.
// An ASSERT here returns only from this helper, so the calling test goes on to check the next
// menu.
void expectMenu(QMenu* menu, const char* name, const char* title,
                const std::vector<Entry>& entries) {
    SCOPED_TRACE(name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), name);
    EXPECT_EQ(menu->title(), title);
    const QList<QAction*> actions = menu->actions();
    // The count is asserted before the loop indexes the list. A menu with too few or too many
    // items therefore stops this menu's checks instead of reading past the end.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        QAction* a = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(a->objectName(), e.name);
        // Separators are included, so every item in every menu must start out visible and enabled.
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled());
        // An entry whose text is "-" stands for a separator. For separators only the object name,
        // visibility and enabled state are compared, never the text or the shortcut.
        if (QString(e.text) == "-") {
            EXPECT_TRUE(a->isSeparator());
        } else {
            EXPECT_FALSE(a->isSeparator());
            EXPECT_EQ(a->text(), e.text);
            // QKeySequence built from an empty string is the empty sequence. An entry with ""
            // therefore asserts that the item has no shortcut at all, not that any shortcut is
            // accepted.
            EXPECT_EQ(a->shortcut(), QKeySequence(QString(e.shortcut)));
        }
    }
}

// Two calls to Instance return the same pointer, so every window shares one bar. The bar's own
// actions are the three menus' menu actions, read here in the order File, Edit, Support Documents.
TEST(MainMenuBarTest, OneBarWithTheThreeMenusInOrder) {
    MainMenuBar* bar = MainMenuBar::Instance();
    EXPECT_EQ(MainMenuBar::Instance(), bar);
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 3);
    expectMenu(menus[0]->menu(), "FileMenu", "&File",
               {{"FileSaveDiagram", "Save Diagram", "Ctrl+S"}, {"FileQuit", "E&xit", ""}});
    expectMenu(menus[1]->menu(), "EditMenu", "&Edit",
               {{"EditUndo", "&Undo", "Ctrl+Z"},
                {"EditSeparator1", "-", ""},
                {"EditCut", "Cu&t", "Ctrl+X"},
                {"EditCopy", "&Copy", "Ctrl+C"},
                {"EditPaste", "&Paste", "Ctrl+V"},
                {"EditClear", "&Delete", ""},
                {"EditSeparator2", "-", ""},
                {"EditSelmectAll", "Select &All", "Ctrl+A"}});
    expectMenu(
        menus[2]->menu(), "SupportDocumentsMenu", "Support Documents",
        {{"SupportDocumentsKeyTerms", "Key Terms", "Ctrl+K"},
         {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", ""},
         {"SupportDocumentsPlanetDeclinationCircles", "Planet Declination Circles", ""},
         {"SupportDocumentsTimeAndDeclinationCircles", "Time And Declination Circles", ""},
         {"SupportDocumentsEnergyBudgetsandDeclinationCircles",
          "Energy Budgets and Declination Circles", ""},
         {"SupportDocumentsDealingwithDistancefromStar", "Dealing with Distance from Star", ""},
         {"SupportDocumentsDealingwithDifferentStarTemperature",
          "Dealing with Different Star Temperature", ""}});
    // QuitRole is the Qt role that lets the platform place the item where it expects its quit
    // command.
    EXPECT_EQ(bar->Item("FileQuit")->menuRole(), QAction::QuitRole);
}

// Builds a fresh window for each test. The window's outside effects (saving a picture, showing a
// message, opening a document) are swapped for steps that append to the vectors below, so each
// test reads what would have happened.
class MenuWindow : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<OrreluxWindow>();
        // Each emission of MenuActionRun gives the item's object name and the action's boolean
        // result. Both are appended to runs in emission order.
        QObject::connect(window.get(), &OrreluxWindow::MenuActionRun,
                         [this](const QString& item, bool result) {
                             runs.push_back({item, result});
                         });
        // No real dialog, message box or viewer: the steps are recorded instead.
        window->SetExportSteps({[this](const QImage& picture) {
                                    // The recorded export step keeps the picture and answers
                                    // Saved. The save path then goes on exactly as if a file had
                                    // been written.
                                    exported.push_back(picture);
                                    return SaveOutcome::Saved();
                                },
                                [this](const QString& text) { messages.push_back(text); }});
        SupportDocuments& documents = window->SupportDocumentsService();
        documents.SetOpener([this](const QUrl& file) {
            // The opener records the URL and reports every open as successful. No viewer starts.
            opened.push_back(file);
            return true;
        });
        documents.SetMessageSink([this](const QString& text) { messages.push_back(text); });
    }
    // Shortcuts reach only a window that is shown and active. processEvents lets the show and the
    // activation take effect before any key is sent.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    // Delivers Ctrl plus the given key to the shortcut map, as a real key press would. The result
    // is true when a shortcut took the key. The call passes timestamp 0, no text, no auto-repeat
    // and a count of 1.
    bool pressShortcut(int key) {
        return qt_sendShortcutOverrideEvent(window.get(), 0, key, Qt::ControlModifier, QString(),
                                            false, 1);
    }
    // The window is owned here and destroyed after each test. The recording vectors start empty
    // for each test.
    std::unique_ptr<OrreluxWindow> window;
    std::vector<std::pair<QString, bool>> runs;
    std::vector<QImage> exported;
    std::vector<QUrl> opened;
    std::vector<QString> messages;
};

// Each accessor of the window must return the very QAction the shared bar holds under that object
// name. A menu is compared through its menuAction.
TEST_F(MenuWindow, ItemAccessorsFindTheirItemsInTheWindowsBar) {
    struct Accessor {
        const char* name;
        QAction* item;
    };
    const Accessor accessors[] = {
        {"SupportDocumentsMenu", window->SupportDocumentsMenu()->menuAction()},
        {"SupportDocumentsDealingwithDifferentStarTemperature",
         window->SupportDocumentsDealingwithDifferentStarTemperature()},
        {"SupportDocumentsDealingwithDistancefromStar",
         window->SupportDocumentsDealingwithDistancefromStar()},
        {"SupportDocumentsEnergyBudgetsandDeclinationCircles",
         window->SupportDocumentsEnergyBudgetsandDeclinationCircles()},
        {"SupportDocumentsTimeAndDeclinationCircles",
         window->SupportDocumentsTimeAndDeclinationCircles()},
        {"SupportDocumentsPlanetDeclinationCircles",
         window->SupportDocumentsPlanetDeclinationCircles()},
        {"SupportDocumentsUsingDeclinationCircles",
         window->SupportDocumentsUsingDeclinationCircles()},
        {"SupportDocumentsKeyTerms", window->SupportDocumentsKeyTerms()},
        {"EditMenu", window->EditMenu()->menuAction()},
        {"EditSelmectAll", window->EditSelmectAll()},
        {"EditSeparator2", window->EditSeparator2()},
        {"EditClear", window->EditClear()},
        {"EditPaste", window->EditPaste()},
        {"EditCopy", window->EditCopy()},
        {"EditCut", window->EditCut()},
        {"EditSeparator1", window->EditSeparator1()},
        {"EditUndo", window->EditUndo()},
        {"FileMenu", window->FileMenu()->menuAction()},
        {"FileQuit", window->FileQuit()},
        {"FileSaveDiagram", window->FileSaveDiagram()},
    };
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        // The ASSERT stops at the first null item, so objectName is never read through a null
        // pointer.
        ASSERT_NE(a.item, nullptr);
        EXPECT_EQ(a.item->objectName(), a.name);
        // Pointer equality proves the window holds no copies of its own; it hands out the bar's
        // items.
        EXPECT_EQ(a.item, MainMenuBar::Instance()->Item(a.name));
    }
    EXPECT_TRUE(window->EditSeparator1()->isSeparator());
    EXPECT_EQ(window->FileQuit()->menuRole(), QAction::QuitRole);
}

// Triggering each item that has an action of the window must emit MenuActionRun exactly once,
// carrying that item's own name.
TEST_F(MenuWindow, ChoosingEachItemRunsItsActionOnce) {
    const char* const items[] = {
        "FileSaveDiagram",
        "SupportDocumentsKeyTerms",
        "SupportDocumentsEnergyBudgetsandDeclinationCircles",
        "SupportDocumentsPlanetDeclinationCircles",
        "SupportDocumentsTimeAndDeclinationCircles",
        "SupportDocumentsUsingDeclinationCircles",
        "SupportDocumentsDealingwithDifferentStarTemperature",
        "SupportDocumentsDealingwithDistancefromStar",
    };
    for (const char* item : items) {
        // Clearing runs before each trigger makes a count of 1 belong to this item alone.
        runs.clear();
        MainMenuBar::Instance()->Item(item)->trigger();
        ASSERT_EQ(runs.size(), 1u) << item;
        EXPECT_EQ(runs[0].first, item);
        // Saving refuses on the Overview tab; the documents return False.
        EXPECT_FALSE(runs[0].second) << item;
    }
    // Items without an action of the window run none.
    runs.clear();
    // Copy and the Edit menu's own action are triggered here to show they emit no MenuActionRun.
    window->EditCopy()->trigger();
    window->EditMenu()->menuAction()->trigger();
    EXPECT_TRUE(runs.empty());
}

TEST_F(MenuWindow, SaveDiagramAnswersTrueOnASimulationTab) {
    // Index 2 selects a simulation tab, where saving is allowed, unlike the Overview tab used in
    // the previous test.
    window->NavigationTabPanel()->setCurrentIndex(2);
    window->FileSaveDiagram()->trigger();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].second);
    ASSERT_EQ(exported.size(), 1u);
    // The exported picture is 800 by 700. The message comes through the export step's message
    // sink, not through the documents service.
    EXPECT_EQ(exported[0].size(), QSize(800, 700));
    EXPECT_EQ(messages, std::vector<QString>{"Picture was saved"});
}

TEST_F(MenuWindow, CtrlSAndCtrlKReachTheirActionsOnce) {
    showActive();
    // The ASSERT stops the test if no shortcut took Ctrl+S. A missing shortcut then does not show
    // up as a confusing empty runs check.
    ASSERT_TRUE(pressShortcut(Qt::Key_S));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, "FileSaveDiagram");
    runs.clear();
    ASSERT_TRUE(pressShortcut(Qt::Key_K));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, "SupportDocumentsKeyTerms");
    // Key Terms opens its own document from the folder beside the program.
    ASSERT_EQ(opened.size(), 1u);
    // Only the tail of the path is compared, so the test holds wherever the program's folder is.
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/docs/OrreluxKeyTerms.pdf"));
}

TEST_F(MenuWindow, EditItemsActOnTheFocusedTextArea) {
    showActive();
    // Tab 1 is selected so that challenge area A is on screen and can take focus.
    window->NavigationTabPanel()->setCurrentIndex(1);
    QTextEdit* area = window->ChallengeTextAreaA();
    area->setPlainText("Sol");
    area->setFocus();
    QApplication::processEvents();
    // The Edit commands act on whichever widget has focus, so the test stops here if focus landed
    // elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), area);

    window->EditSelmectAll()->trigger();
    EXPECT_EQ(area->textCursor().selectedText(), "Sol");
    window->EditCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Sol");
    window->EditCut()->trigger();
    EXPECT_EQ(area->toPlainText(), "");
    // Cut left the area empty. Two pastes from the clipboard's "Sol" give "SolSol". The single
    // Undo then removes only the second paste, back to "Sol", which shows that each paste is its
    // own undo step.
    window->EditPaste()->trigger();
    window->EditPaste()->trigger();
    EXPECT_EQ(area->toPlainText(), "SolSol");
    window->EditUndo()->trigger();
    EXPECT_EQ(area->toPlainText(), "Sol");
    window->EditSelmectAll()->trigger();
    // Delete clears the selection made by Select All, and it does so without touching the
    // clipboard.
    window->EditClear()->trigger();
    EXPECT_EQ(area->toPlainText(), "");
}

}  // namespace
}  // namespace orrelux
