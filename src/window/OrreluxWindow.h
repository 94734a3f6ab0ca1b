#pragma once
// The main window: the simulation state, the 166 controls reached by name,
// the tab panel with one object per simulation tab, the menu items and
// actions, and the window's placement.
//
// The window makes every control from its layout record and binds the
// control's handler rows as it makes it. The rows of a simulation tab's
// controls go to that tab's object (SimulationTab), which serves them; the
// window serves the rows of the Overview and About pages itself.

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/SupportDocuments.h"
#include "export/DiagramExport.h"
#include "model/OrreluxModel.h"
#include "window/ControlRoster.h"
#include "window/ControlTypes.h"
#include "window/HandlerTable.h"
#include "window/LayoutRecord.h"
#include "window/SimulationTab.h"

class QAction;
class QMenu;

namespace orrelux {

class Graphics;

class OrreluxWindow : public QMainWindow {
    Q_OBJECT
public:
    // The single main window: the open one, or a new one made (and opened) now.
    static OrreluxWindow* Instance();

    // Makes the window: settings, controls, menu actions, then the opening step.
    OrreluxWindow();
    ~OrreluxWindow() override;

    // The simulation state.
    OrreluxModel State;

    // --- Window settings and control creation --------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();  // controls 1 to 30
    void _CreateControls1();  // 31 to 60
    void _CreateControls2();  // 61 to 90
    void _CreateControls3();  // 91 to 120
    void _CreateControls4();  // 121 to 150
    void _CreateControls5();  // 151 to 166

    // --- Control registry ----------------------------------------------------
    void RegisterControl(QWidget* control, std::string_view name);
    // The control registered under the name, or null.
    QWidget* FindControl(std::string_view name) const;
    // The control of that name as class T. An unknown name or a control of
    // another class is a programming error and stops the program.
    template <class T> T* Control(std::string_view name) const {
        QWidget* found = FindControl(name);
        if (!found) controlLookupFailed(name, nullptr, T::staticMetaObject.className());
        T* typed = qobject_cast<T*>(found);
        if (!typed) controlLookupFailed(name, found, T::staticMetaObject.className());
        return typed;
    }

    // --- Control accessors, in creation order ---------------------------------
#define ORRELUX_CONTROL_ACCESSOR(number, Name, Class) \
    ControlType<ControlClass::Class>* Name() const { \
        return Control<ControlType<ControlClass::Class>>(#Name); \
    }
    ORRELUX_CONTROLS(ORRELUX_CONTROL_ACCESSOR)
#undef ORRELUX_CONTROL_ACCESSOR

    // The selected tab index, read from the tab panel.
    int SelectedTab() const;

    // The object of a simulation tab (1 "Planet's Orbit" to 5 "Earth
    // Comparison"); null for the Overview and About tabs.
    SimulationTab* Tab(int index) const;

    // --- Event binding ---------------------------------------------------------
    // Attaches, in table order, the behaviour of every handler row of the control.
    // Returns the number of rows bound.
    int BindEvents(std::string_view controlName);

    // --- Menu items -------------------------------------------------------------
    QMenu* SupportDocumentsMenu() const;
    QAction* SupportDocumentsDealingwithDifferentStarTemperature() const;
    QAction* SupportDocumentsDealingwithDistancefromStar() const;
    QAction* SupportDocumentsEnergyBudgetsandDeclinationCircles() const;
    QAction* SupportDocumentsTimeAndDeclinationCircles() const;
    QAction* SupportDocumentsPlanetDeclinationCircles() const;
    QAction* SupportDocumentsUsingDeclinationCircles() const;
    QAction* SupportDocumentsKeyTerms() const;
    QMenu* EditMenu() const;
    QAction* EditSelmectAll() const;
    QAction* EditSeparator2() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* EditSeparator1() const;
    QAction* EditUndo() const;
    QMenu* FileMenu() const;
    QAction* FileQuit() const;
    QAction* FileSaveDiagram() const;

    // The save dialog and message box of Save Diagram; tests hand in their own.
    void SetExportSteps(ExportSteps steps) { exportSteps_ = std::move(steps); }
    // The support documents of the menu; tests replace their folder, opener
    // and message sink.
    SupportDocuments& SupportDocumentsService() { return supportDocuments_; }

    // Registers the eight menu actions of the window under their item names.
    static void AddMenuHandlers(QMainWindow* window);
    // Makes the handler run when the menu item of that name is chosen.
    void RegisterMenuHandler(const QString& itemName, std::function<bool()> handler);

    // --- Window events ------------------------------------------------------------
    void Event_Open();
    // The opening step's placement on a screen of that size: fits the window
    // to a low screen, places it, and gives the Big Ideas window its height.
    void PlaceOnScreen(const QSize& screen);
    void Event_Close();

    // --- Menu actions -------------------------------------------------------------
    bool _FileSaveDiagram_Action();
    bool _SupportDocumentsKeyTerms_Action();
    bool _SupportDocumentsEnergyBudgetsandDeclinationCircles_Action();
    bool _SupportDocumentsPlanetDeclinationCircles_Action();
    bool _SupportDocumentsTimeAndDeclinationCircles_Action();
    bool _SupportDocumentsUsingDeclinationCircles_Action();
    bool _SupportDocumentsDealingwithDifferentStarTemperature_Action();
    bool _SupportDocumentsDealingwithDistancefromStar_Action();

    // --- Handlers of the Overview and About pages ------------------------------------
    // Draws the Overview page chosen in IntroductionPopupMenu.
    void IntroductionCanvas_Paint(Canvas& canvas, Graphics& g);
    // Draws the About page.
    void AboutCanvas_Paint(Canvas& canvas, Graphics& g);
    // Shows the Overview's Big Ideas. Returns false.
    bool TavimoCanvas0_MouseDown(Canvas& logo);
    // The page menu changed: repaints IntroductionCanvas, nothing else.
    void IntroductionPopupMenu_Change(QComboBox& menu);

signals:
    // A registered menu action ran, with its result.
    void MenuActionRun(const QString& itemName, bool result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] static void controlLookupFailed(std::string_view name, const QWidget* found,
                                                 const char* wanted);
    void createControlRange(int first, int last);
    QWidget* makeControl(const LayoutRecord& record);
    void bindRow(const HandlerRow& row);
    void bindPageRow(const HandlerRow& row, QWidget& control);
    void runMenuHandler(const QString& itemName);
    QAction* menuItem(const char* name) const;
    QMenu* menu(const char* name) const;

    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<QString, std::function<bool()>> menuHandlers_;
    ExportSteps exportSteps_ = DialogExportSteps(this);
    SupportDocuments supportDocuments_{this};
    // By tab index; null for the Overview and About tabs.
    std::array<std::unique_ptr<SimulationTab>, PageCount> tabs_;
};

}  // namespace orrelux
