/*
 * Builds and runs the main window. It makes the five simulation tab objects, sets the menu bar and
 * the window settings, and makes the 166 controls from their layout records in six ranges. It then
 * registers the menu actions and runs the opening step. Each control is registered by name in
 * controls_ and its handler rows are bound at once: they go to the owning simulation tab's object,
 * or else to the window's own Overview and About handlers. Menu actions are kept by item name in
 * menuHandlers_ and run through runMenuHandler, which reports each result through MenuActionRun.
 */
#include "window/OrreluxWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "content/AboutPage.h"
#include "content/BigIdeasTexts.h"
#include "content/BigIdeasWindow.h"
#include "content/ChallengeArea.h"
#include "content/OverviewPages.h"
#include "content/ProjectPictures.h"
#include "window/ControlFactory.h"
#include "window/DailyTrendsSimulation.h"
#include "window/EarthComparisonSimulation.h"
#include "window/EventBinding.h"
#include "window/LayoutTable.h"
#include "window/MainMenuBar.h"
#include "window/PlanetOrbitSimulation.h"
#include "window/PlanetViewSimulation.h"
#include "window/WindowPlacement.h"
#include "window/YearlyTrendsSimulation.h"

namespace orrelux {

// --- Making the window ----------------------------------------------------------

OrreluxWindow* OrreluxWindow::Instance() {
    // An OrreluxWindow that is already open among the top-level widgets is returned. Only when
    // there is none is a new one made, and its constructor also runs the opening step.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<OrreluxWindow*>(widget)) return window;
    return new OrreluxWindow();
}

OrreluxWindow::OrreluxWindow() : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("OrreluxWindow"));
    // One object per simulation tab, made before the controls so that each
    // control's rows can be bound to its tab as the control is made.
    tabs_[PlanetOrbitPage] = std::make_unique<PlanetOrbitSimulation>(*this);
    tabs_[PlanetViewPage] = std::make_unique<PlanetViewSimulation>(*this);
    tabs_[DailyTrendsPage] = std::make_unique<DailyTrendsSimulation>(*this);
    tabs_[YearlyTrendsPage] = std::make_unique<YearlyTrendsSimulation>(*this);
    tabs_[EarthComparisonPage] = std::make_unique<EarthComparisonSimulation>(*this);
    // Layout must come before AddMenuHandlers, because RegisterMenuHandler connects an item only
    // when the menu bar is already set. Without the bar, the handlers would be stored but never
    // reached.
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    // The opening step runs last, once every control exists, because it places the window and
    // fills the challenge text areas.
    Event_Open();
}

OrreluxWindow::~OrreluxWindow() {
    // The controls go before the tab objects that serve their events.
    delete centralWidget();
}

void OrreluxWindow::Layout() {
    setMenuBar(MainMenuBar::Instance());
    ApplyWindowSettings(*this, MainWindowSettings());
}

void OrreluxWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
}

void OrreluxWindow::_CreateControls0() { createControlRange(1, 30); }
void OrreluxWindow::_CreateControls1() { createControlRange(31, 60); }
void OrreluxWindow::_CreateControls2() { createControlRange(61, 90); }
void OrreluxWindow::_CreateControls3() { createControlRange(91, 120); }
void OrreluxWindow::_CreateControls4() { createControlRange(121, 150); }
void OrreluxWindow::_CreateControls5() { createControlRange(151, 166); }

void OrreluxWindow::createControlRange(int first, int last) {
    const std::vector<LayoutRecord>& layout = ControlLayout();
    for (int number = first; number <= last; ++number) {
        // Numbers start at 1, so control 31 is layout[30]. The tab panel's record must come before
        // every control placed on a page, because NavigationTabPanel stops the program if the
        // panel is not registered yet.
        const LayoutRecord& record = layout[static_cast<std::size_t>(number - 1)];
        QWidget* control = makeControl(record);
        // The control is registered before the backdrop and before ApplyRecord so that
        // Control<Canvas> can find it. A logoBackdrop record whose control is not a Canvas stops
        // the program at this point.
        RegisterControl(control, record.name);
        if (record.logoBackdrop) Control<Canvas>(record.name)->SetBackdrop(Tavimosmall());
        // Starting properties are given before any event is bound, so that
        // they run no handler.
        ApplyRecord(*control, record, PageOrigin(*NavigationTabPanel()));
        BindEvents(record.name);
    }
    // This runs only for the range that ends at the table's last record, which is 166 in
    // _CreateControls5. Focus order, anchoring and each tab's FindControls therefore see every
    // control.
    if (last == static_cast<int>(layout.size())) {
        QTabWidget* panel = NavigationTabPanel();
        ApplyFocusOrder(*panel);
        KeepAnchored(*panel);
        // The Overview and About entries are null and are skipped.
        for (const auto& tab : tabs_)
            if (tab) tab->FindControls();
    }
}

QWidget* OrreluxWindow::makeControl(const LayoutRecord& record) {
    // The tab panel becomes the central widget, with the size limits from the window settings.
    // Every other control is parented to the page widget that its record names.
    if (record.controlClass == ControlClass::TabPanel) {
        QWidget* panel = CreateControl(record, this);
        const WindowSettings& settings = MainWindowSettings();
        panel->setMinimumSize(settings.minWidth, settings.minHeight);
        panel->setMaximumSize(settings.maxWidth, settings.maxHeight);
        setCentralWidget(panel);
        return panel;
    }
    QTabWidget* panel = NavigationTabPanel();
    // A page index outside 0 to count-1 stops the program; for example, page 7 on a panel with 7
    // pages.
    if (record.page < 0 || record.page >= panel->count())
        qFatal("Control %s has no page", record.name.c_str());
    return CreateControl(record, panel->widget(record.page));
}

// --- Registry ---------------------------------------------------------------------

void OrreluxWindow::RegisterControl(QWidget* control, std::string_view name) {
    // The object name is set from the same name. A second control with the same name replaces the
    // first one in controls_.
    control->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    controls_[std::string(name)] = control;
}

QWidget* OrreluxWindow::FindControl(std::string_view name) const {
    // The map's std::less<> lets find take the string_view directly, without building a
    // std::string.
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void OrreluxWindow::controlLookupFailed(std::string_view name, const QWidget* found,
                                        const char* wanted) {
    // qFatal does not return, so a missing name ends the program here. The second message is
    // reached only for a control of the wrong class.
    if (!found) qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    qFatal("Control %.*s is a %s, not a %s", static_cast<int>(name.size()), name.data(),
           found->metaObject()->className(), wanted);
}

int OrreluxWindow::SelectedTab() const { return NavigationTabPanel()->currentIndex(); }

SimulationTab* OrreluxWindow::Tab(int index) const {
    // Indices 0 to PageCount-1 are valid. The Overview and About entries are never filled, so they
    // return null, just as an out-of-range index does.
    if (index < 0 || index >= PageCount) return nullptr;
    return tabs_[static_cast<std::size_t>(index)].get();
}

// --- Event binding ---------------------------------------------------------------------

int OrreluxWindow::BindEvents(std::string_view controlName) {
    int bound = 0;
    // The whole table is scanned for each control, so a control's rows are bound in table order,
    // and a control with no rows returns 0.
    for (const HandlerRow& row : HandlerTable()) {
        if (row.control != controlName) continue;
        bindRow(row);
        ++bound;
    }
    return bound;
}

namespace {
[[noreturn]] void badRow(const HandlerRow& row) {
    qFatal("Handler %.*s cannot be bound", static_cast<int>(row.handler.size()),
           row.handler.data());
}
}  // namespace

void OrreluxWindow::bindRow(const HandlerRow& row) {
    QWidget* control = FindControl(row.control);
    // A row that names an unregistered control stops the program.
    if (!control) badRow(row);
    // A non-null Tab for the row's tab sends the row to that simulation object. Rows for the
    // Overview or About tab, or for any other index, fall through to bindPageRow.
    if (SimulationTab* tab = Tab(row.tab))
        tab->Bind(row, *control);
    else
        bindPageRow(row, *control);
}

void OrreluxWindow::bindPageRow(const HandlerRow& row, QWidget& control) {
    auto* canvas = qobject_cast<Canvas*>(&control);
    switch (row.family) {
        case HandlerFamily::PagePaint:
            if (!canvas) badRow(row);
            // The Overview tab gets the Overview painter; any other tab that reaches this point
            // gets the About painter.
            if (row.tab == OverviewPage)
                canvas->SetPaintHandler(
                    [this](Canvas& c, Graphics& g) { IntroductionCanvas_Paint(c, g); });
            else
                canvas->SetPaintHandler(
                    [this](Canvas& c, Graphics& g) { AboutCanvas_Paint(c, g); });
            return;
        case HandlerFamily::LogoMouseDown:
            if (!canvas) badRow(row);
            canvas->SetMouseDownHandler(
                [this](Canvas& c, int, int) { return TavimoCanvas0_MouseDown(c); });
            return;
        case HandlerFamily::Repaint: {
            // A Repaint row must sit on a combo box. Its event is bound with this window as
            // context and calls IntroductionPopupMenu_Change.
            auto* menu = qobject_cast<QComboBox*>(&control);
            if (!menu) badRow(row);
            OnEvent(*menu, row.event, this, [this, menu] { IntroductionPopupMenu_Change(*menu); });
            return;
        }
        // Any other family on a page control stops the program.
        default: badRow(row);
    }
}

// --- Handlers of the Overview and About pages ---------------------------------------------

void OrreluxWindow::IntroductionCanvas_Paint(Canvas&, Graphics& g) {
    // Only the shown page's picture is read, on its first showing.
    const int page = IntroductionPopupMenu()->currentIndex();
    // Pages other than the three with pictures are drawn with one empty image, shared by every
    // call.
    static const QImage noPicture;
    const QImage& picture = page == SolarIntensityPage      ? PlanetsSolarIntensity()
                            : page == OrbitalParametersPage ? PlanetOrbitalParameters()
                            : page == MilankovitchPage      ? MilankovitchCycles()
                                                            : noPicture;
    DrawIntroductionPage(g, page, picture);
}

void OrreluxWindow::AboutCanvas_Paint(Canvas&, Graphics& g) { DrawAboutPage(g, Tavimosmall()); }

bool OrreluxWindow::TavimoCanvas0_MouseDown(Canvas&) {
    ShowBigIdeas(*BigIdeasWindow::Instance(), BigIdeasText(0, 0));
    return false;
}

void OrreluxWindow::IntroductionPopupMenu_Change(QComboBox&) { IntroductionCanvas()->Refresh(); }

// --- Menus ---------------------------------------------------------------------------------

QAction* OrreluxWindow::menuItem(const char* name) const {
    // Returns null when the menu widget is not a MainMenuBar. Otherwise it uses Item, which also
    // finds menus through their menu action.
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    return bar ? bar->Item(QString::fromLatin1(name)) : nullptr;
}

QMenu* OrreluxWindow::menu(const char* name) const {
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    return bar ? bar->Menu(QString::fromLatin1(name)) : nullptr;
}

QMenu* OrreluxWindow::SupportDocumentsMenu() const { return menu("SupportDocumentsMenu"); }
QAction* OrreluxWindow::SupportDocumentsDealingwithDifferentStarTemperature() const {
    return menuItem("SupportDocumentsDealingwithDifferentStarTemperature");
}
QAction* OrreluxWindow::SupportDocumentsDealingwithDistancefromStar() const {
    return menuItem("SupportDocumentsDealingwithDistancefromStar");
}
QAction* OrreluxWindow::SupportDocumentsEnergyBudgetsandDeclinationCircles() const {
    return menuItem("SupportDocumentsEnergyBudgetsandDeclinationCircles");
}
QAction* OrreluxWindow::SupportDocumentsTimeAndDeclinationCircles() const {
    return menuItem("SupportDocumentsTimeAndDeclinationCircles");
}
QAction* OrreluxWindow::SupportDocumentsPlanetDeclinationCircles() const {
    return menuItem("SupportDocumentsPlanetDeclinationCircles");
}
QAction* OrreluxWindow::SupportDocumentsUsingDeclinationCircles() const {
    return menuItem("SupportDocumentsUsingDeclinationCircles");
}
QAction* OrreluxWindow::SupportDocumentsKeyTerms() const {
    return menuItem("SupportDocumentsKeyTerms");
}
QMenu* OrreluxWindow::EditMenu() const { return menu("EditMenu"); }
QAction* OrreluxWindow::EditSelmectAll() const { return menuItem("EditSelmectAll"); }
QAction* OrreluxWindow::EditSeparator2() const { return menuItem("EditSeparator2"); }
QAction* OrreluxWindow::EditClear() const { return menuItem("EditClear"); }
QAction* OrreluxWindow::EditPaste() const { return menuItem("EditPaste"); }
QAction* OrreluxWindow::EditCopy() const { return menuItem("EditCopy"); }
QAction* OrreluxWindow::EditCut() const { return menuItem("EditCut"); }
QAction* OrreluxWindow::EditSeparator1() const { return menuItem("EditSeparator1"); }
QAction* OrreluxWindow::EditUndo() const { return menuItem("EditUndo"); }
QMenu* OrreluxWindow::FileMenu() const { return menu("FileMenu"); }
QAction* OrreluxWindow::FileQuit() const { return menuItem("FileQuit"); }
QAction* OrreluxWindow::FileSaveDiagram() const { return menuItem("FileSaveDiagram"); }

// Only Save Diagram and the seven Support Documents actions are registered, because the bar wires
// Exit and the Edit items itself. Passing any window that is not an OrreluxWindow stops the
// program.
void OrreluxWindow::AddMenuHandlers(QMainWindow* window) {
    auto* w = qobject_cast<OrreluxWindow*>(window);
    if (!w) qFatal("AddMenuHandlers needs the main window");
    w->RegisterMenuHandler(QStringLiteral("FileSaveDiagram"),
                           [w] { return w->_FileSaveDiagram_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsKeyTerms"),
                           [w] { return w->_SupportDocumentsKeyTerms_Action(); });
    w->RegisterMenuHandler(
        QStringLiteral("SupportDocumentsEnergyBudgetsandDeclinationCircles"),
        [w] { return w->_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsPlanetDeclinationCircles"),
                           [w] { return w->_SupportDocumentsPlanetDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsTimeAndDeclinationCircles"),
                           [w] { return w->_SupportDocumentsTimeAndDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsUsingDeclinationCircles"),
                           [w] { return w->_SupportDocumentsUsingDeclinationCircles_Action(); });
    w->RegisterMenuHandler(
        QStringLiteral("SupportDocumentsDealingwithDifferentStarTemperature"),
        [w] { return w->_SupportDocumentsDealingwithDifferentStarTemperature_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsDealingwithDistancefromStar"), [w] {
        return w->_SupportDocumentsDealingwithDistancefromStar_Action();
    });
}

void OrreluxWindow::RegisterMenuHandler(const QString& itemName, std::function<bool()> handler) {
    // The handler is stored even when no item has that name, and in that case nothing is
    // connected. A later call with the same name replaces the stored handler.
    menuHandlers_[itemName] = std::move(handler);
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    QAction* item = bar ? bar->Item(itemName) : nullptr;
    if (!item) return;
    // The slot captures the item's name, not the handler, so it runs whichever handler is stored
    // under that name when the item is chosen.
    connect(item, &QAction::triggered, this, [this, itemName] { runMenuHandler(itemName); });
}

void OrreluxWindow::runMenuHandler(const QString& itemName) {
    // The bar may have moved on to another window since the handler was registered.
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    // When the item is no longer on the current bar, or has no handler, nothing runs and nothing
    // is emitted.
    if (!bar || !bar->Item(itemName)) return;
    const auto found = menuHandlers_.find(itemName);
    if (found == menuHandlers_.end()) return;
    const bool result = found->second();
    emit MenuActionRun(itemName, result);
}

bool OrreluxWindow::_FileSaveDiagram_Action() {
    // The selected simulation tab's diagram, drawn as on its canvas; the
    // Overview and About tabs have none and are refused.
    TabDrawing drawing;
    // When Tab returns null, drawing stays an empty TabDrawing. The lambda holds the tab pointer,
    // which stays valid while tabs_ owns the object.
    if (SimulationTab* tab = Tab(SelectedTab())) drawing = [tab](Graphics& g) { tab->draw(g); };
    // The steps handed over are the ones that SetExportSteps may have replaced, for example in
    // tests.
    return SaveDiagram(drawing, QString::fromStdString(State.CR), exportSteps_);
}

// Each support-document action opens its document from the "docs" folder.
bool OrreluxWindow::_SupportDocumentsKeyTerms_Action() {
    // Each support-document action returns false, and that result is reported only through
    // MenuActionRun.
    supportDocuments_.Open(SupportDocument::KeyTerms);
    return false;
}
bool OrreluxWindow::_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action() {
    supportDocuments_.Open(SupportDocument::EnergyBudgetsandDeclinationCircles);
    return false;
}
bool OrreluxWindow::_SupportDocumentsPlanetDeclinationCircles_Action() {
    supportDocuments_.Open(SupportDocument::PlanetDeclinationCircles);
    return false;
}
bool OrreluxWindow::_SupportDocumentsTimeAndDeclinationCircles_Action() {
    supportDocuments_.Open(SupportDocument::TimeAndDeclinationCircles);
    return false;
}
bool OrreluxWindow::_SupportDocumentsUsingDeclinationCircles_Action() {
    supportDocuments_.Open(SupportDocument::UsingDeclinationCircles);
    return false;
}
bool OrreluxWindow::_SupportDocumentsDealingwithDifferentStarTemperature_Action() {
    supportDocuments_.Open(SupportDocument::DealingwithDifferentStarTemperature);
    return false;
}
bool OrreluxWindow::_SupportDocumentsDealingwithDistancefromStar_Action() {
    supportDocuments_.Open(SupportDocument::DealingwithDistancefromStar);
    return false;
}

// --- Window events -----------------------------------------------------------------------

void OrreluxWindow::PlaceOnScreen(const QSize& screen) {
    // Heights here are of the content area, as in the window settings: the
    // menu bar shown in the window comes on top of them.
    const int menu = MenuBarHeight(*this, width());
    // For example, a minimum height of 600 with a 20-pixel menu bar gives 580, which is the
    // content height that PlaceWindow works with.
    const int minContentHeight = minimumHeight() - menu;
    const WindowPlacement placement =
        PlaceWindow(screen.width(), screen.height(), width(), height() - menu, minContentHeight);
    if (placement.fitted) {
        // A fitted window takes its minimum total height, 580 + 20 = 600 in that example.
        resize(width(), minContentHeight + menu);
        BigIdeasWindow* bigIdeas = BigIdeasWindow::Instance();
        bigIdeas->resize(bigIdeas->width(), minContentHeight);
    }
    // Only the position comes from the placement; the width and height stay as they are now.
    setGeometry(placement.left, placement.top, width(), height());

    // The Big Ideas window takes the main window's height and waits hidden.
    BigIdeasWindow* bigIdeas = BigIdeasWindow::Instance();
    // height() - menu is the content height after any fitting, so it overrides the earlier resize.
    bigIdeas->resize(bigIdeas->width(), height() - menu);
    bigIdeas->hide();
}

void OrreluxWindow::Event_Open() {
    // Fit to a low screen and place the window.
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the size passed is the window's width by its height plus 40; for
    // example, an 800 by 600 window passes 800 by 640.
    PlaceOnScreen(screen ? screen->size() : QSize(width(), height() + 40));

    State.SetParagraphSeparator();
    State.SetTabDefaults();

    // The challenge areas open with their tab's introduction.
    ShowChallengeIntroductions({ChallengeTextAreaA(), ChallengeTextAreaB(), ChallengeTextAreaC(),
                                ChallengeTextAreaD(), ChallengeTextAreaE()});

    State.SetConstants();
}

// Quitting ends the event loop even while other top-level windows, such as Big Ideas, are still
// open.
void OrreluxWindow::Event_Close() { QCoreApplication::quit(); }

void OrreluxWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The base handler decides whether the close is accepted, and only an accepted close quits the
    // application.
    if (event->isAccepted()) Event_Close();
}

}  // namespace orrelux
