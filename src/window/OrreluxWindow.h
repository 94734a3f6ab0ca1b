#pragma once
// The main window: the simulation state, the 166 controls reached by name,
// the menu items and actions, and the handlers bound to the controls' events.

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "model/OrreluxModel.h"
#include "window/ControlRoster.h"
#include "window/ControlTypes.h"
#include "window/HandlerTable.h"
#include "window/LayoutRecord.h"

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
    template <class T>
    T* Control(std::string_view name) const {
        QWidget* found = FindControl(name);
        if (!found) controlLookupFailed(name, nullptr, T::staticMetaObject.className());
        T* typed = qobject_cast<T*>(found);
        if (!typed) controlLookupFailed(name, found, T::staticMetaObject.className());
        return typed;
    }

    // --- Control accessors, in creation order ---------------------------------
#define ORRELUX_CONTROL_ACCESSOR(number, Name, Class, page)   \
    ControlType<ControlClass::Class>* Name() const {           \
        return Control<ControlType<ControlClass::Class>>(#Name); \
    }
    ORRELUX_CONTROLS(ORRELUX_CONTROL_ACCESSOR)
#undef ORRELUX_CONTROL_ACCESSOR

    // The selected tab index, read from the tab panel.
    int SelectedTab() const;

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

    // --- Handler behaviours, one per family -----------------------------------------
    void DiagramCanvas_Paint(Canvas& canvas, Graphics& g, int tab);
    // Draws the Planet's Orbit diagram from its tab's controls onto the surface.
    void PlanetOrbitCanvas_Paint(Graphics& g);
    void PageCanvas_Paint(Canvas& canvas, Graphics& g, int tab);
    void StepBox_Paint(Canvas& canvas, Graphics& g, int step);
    void LatitudeDecreaseCanvasA_Paint(Canvas& canvas, Graphics& g);
    bool StepBox_MouseDown(Canvas& canvas, std::string_view scrollBarName, int step);
    bool Logo_MouseDown(Canvas& canvas, int tab);
    void ParameterScrollBar_ValueChanged(QScrollBar& scrollBar, int tab, int kind);
    void SolScrollBar_ValueChanged(QScrollBar& scrollBar, int tab);
    void YearlyLatScrollBar_ValueChanged(QScrollBar& scrollBar, int which);
    void RepaintOnly(std::string_view canvasName);
    void ResetPushButton_Action(QPushButton& button, int tab);
    void ViewDeclinationCirclePopupMenu_Change(QComboBox& menu);
    void ChallengePopupMenu_Change(QComboBox& menu, int tab);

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
    void runMenuHandler(const QString& itemName);
    QAction* menuItem(const char* name) const;
    QMenu* menu(const char* name) const;

    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<QString, std::function<bool()>> menuHandlers_;
};

}  // namespace orrelux
