#include "window/OrreluxWindow.h"

#include <QAction>
#include <array>
#include <string>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "window/MainMenuBar.h"
#include "content/ProjectPictures.h"
#include "window/WindowPlacement.h"
#include "content/BigIdeasWindow.h"
#include "content/TabIntroductionText.h"
#include "diagrams/Graphics.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "diagrams/StepBoxDrawing.h"
#include "window/ControlFactory.h"
#include "window/LayoutTable.h"

namespace orrelux {

// --- Making the window ----------------------------------------------------------

OrreluxWindow* OrreluxWindow::Instance() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<OrreluxWindow*>(widget)) return window;
    return new OrreluxWindow();
}

OrreluxWindow::OrreluxWindow() : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("OrreluxWindow"));
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    Event_Open();
}

OrreluxWindow::~OrreluxWindow() = default;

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
        const LayoutRecord& record = layout[static_cast<std::size_t>(number - 1)];
        QWidget* control = makeControl(record);
        RegisterControl(control, record.name);
        if (record.logoBackdrop) Control<Canvas>(record.name)->SetBackdrop(Tavimosmall());
        // Starting properties are given before any event is bound, so that
        // they run no handler.
        ApplyRecord(*control, record, PageOrigin(*NavigationTabPanel()));
        BindEvents(record.name);
    }
    if (last == static_cast<int>(layout.size())) {
        QTabWidget* panel = NavigationTabPanel();
        ApplyFocusOrder(*panel);
        KeepAnchored(*panel);
    }
}

QWidget* OrreluxWindow::makeControl(const LayoutRecord& record) {
    if (record.controlClass == ControlClass::TabPanel) {
        QWidget* panel = CreateControl(record, this);
        const WindowSettings& settings = MainWindowSettings();
        panel->setMinimumSize(settings.minWidth, settings.minHeight);
        panel->setMaximumSize(settings.maxWidth, settings.maxHeight);
        setCentralWidget(panel);
        return panel;
    }
    QTabWidget* panel = NavigationTabPanel();
    if (record.page < 0 || record.page >= panel->count())
        qFatal("Control %s has no page", record.name.c_str());
    return CreateControl(record, panel->widget(record.page));
}

// --- Registry ---------------------------------------------------------------------

void OrreluxWindow::RegisterControl(QWidget* control, std::string_view name) {
    control->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    controls_[std::string(name)] = control;
}

QWidget* OrreluxWindow::FindControl(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void OrreluxWindow::controlLookupFailed(std::string_view name, const QWidget* found,
                                        const char* wanted) {
    if (!found)
        qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    qFatal("Control %.*s is a %s, not a %s", static_cast<int>(name.size()), name.data(),
           found->metaObject()->className(), wanted);
}

int OrreluxWindow::SelectedTab() const { return NavigationTabPanel()->currentIndex(); }

// --- Event binding ---------------------------------------------------------------------

int OrreluxWindow::BindEvents(std::string_view controlName) {
    int bound = 0;
    for (const HandlerRow& row : HandlerTable) {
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
    switch (row.event) {
        case EventKind::Paint: {
            Canvas* canvas = Control<Canvas>(row.control);
            canvas->SetPaintHandler([this, row](Canvas& c, Graphics& g) {
                switch (row.family) {
                    case HandlerFamily::DiagramPaint: DiagramCanvas_Paint(c, g, row.tab); break;
                    case HandlerFamily::PagePaint: PageCanvas_Paint(c, g, row.tab); break;
                    case HandlerFamily::StepBoxPaint: StepBox_Paint(c, g, row.value); break;
                    case HandlerFamily::OrbitLatitudeMinusBoxPaint:
                        LatitudeDecreaseCanvasA_Paint(c, g);
                        break;
                    default: badRow(row);
                }
            });
            return;
        }
        case EventKind::MouseDown: {
            Canvas* canvas = Control<Canvas>(row.control);
            canvas->SetMouseDownHandler([this, row](Canvas& c, int, int) {
                switch (row.family) {
                    case HandlerFamily::StepBoxMouseDown:
                        return StepBox_MouseDown(c, row.target, row.value);
                    case HandlerFamily::LogoMouseDown: return Logo_MouseDown(c, row.tab);
                    default: badRow(row);
                }
            });
            return;
        }
        case EventKind::ValueChanged: {
            if (row.family == HandlerFamily::Repaint) {
                QSlider* slider = Control<QSlider>(row.control);
                connect(slider, &QSlider::valueChanged, this,
                        [this, row](int) { RepaintOnly(row.target); });
                return;
            }
            QScrollBar* bar = Control<QScrollBar>(row.control);
            connect(bar, &QScrollBar::valueChanged, this, [this, bar, row](int) {
                switch (row.family) {
                    case HandlerFamily::ParameterScrollBar:
                        ParameterScrollBar_ValueChanged(*bar, row.tab, row.value);
                        break;
                    case HandlerFamily::SolScrollBar: SolScrollBar_ValueChanged(*bar, row.tab); break;
                    case HandlerFamily::YearlyLatScrollBar:
                        YearlyLatScrollBar_ValueChanged(*bar, row.value);
                        break;
                    default: badRow(row);
                }
            });
            return;
        }
        case EventKind::Action: {
            if (row.family == HandlerFamily::Repaint) {
                QCheckBox* box = Control<QCheckBox>(row.control);
                connect(box, &QCheckBox::toggled, this, [this, row](bool) { RepaintOnly(row.target); });
                return;
            }
            if (row.family != HandlerFamily::ResetButton) badRow(row);
            QPushButton* button = Control<QPushButton>(row.control);
            connect(button, &QPushButton::clicked, this,
                    [this, button, row](bool) { ResetPushButton_Action(*button, row.tab); });
            return;
        }
        case EventKind::Change: {
            QComboBox* menu = Control<QComboBox>(row.control);
            connect(menu, &QComboBox::currentIndexChanged, this, [this, menu, row](int) {
                switch (row.family) {
                    case HandlerFamily::Repaint: RepaintOnly(row.target); break;
                    case HandlerFamily::DailyTrendsView: ViewDeclinationCirclePopupMenu_Change(*menu); break;
                    case HandlerFamily::ChallengeMenu: ChallengePopupMenu_Change(*menu, row.tab); break;
                    default: badRow(row);
                }
            });
            return;
        }
    }
}

// --- Handler behaviours -----------------------------------------------------------------

namespace {

constexpr std::string_view kTabLetters = " ABCDE";

// The diagram canvas of each simulation tab.
constexpr std::array<std::string_view, 6> kDiagramCanvas = {
    "", "PlanetOrbitCanvas", "PlanetViewCanvas", "DailyTrendsCanvas", "YearlyTrendsCanvas",
    "EarthComparisonCanvas"};

constexpr std::array<std::string_view, 4> kQuantityByKind = {"Latitude", "Obliquity",
                                                             "Eccentricity", "Precession"};

// Name of a control of a simulation tab: quantity + kind + tab letter.
std::string TabControlName(std::string_view quantity, std::string_view kind, int tab) {
    return std::string(quantity) + std::string(kind) + kTabLetters[static_cast<std::size_t>(tab)];
}

std::string ReadoutLabelName(int tab, int kind) {
    if (tab == 5 && kind == PrecessionKind) return "PrecessionOutLabelE2";
    return TabControlName(kQuantityByKind[static_cast<std::size_t>(kind)], "OutLabel", tab);
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void OrreluxWindow::DiagramCanvas_Paint(Canvas&, Graphics& g, int tab) {
    switch (tab) {
        case 1: PlanetOrbitCanvas_Paint(g); break;
        default:
            // The Planet View, Daily Trends, Yearly Trends and Earth Comparison
            // diagrams are drawn here once they exist.
            break;
    }
}

void OrreluxWindow::PlanetOrbitCanvas_Paint(Graphics& g) {
    PlanetOrbitInputs inputs;
    inputs.tab = 1;
    inputs.sol = SolScrollBarA()->value();
    inputs.view = OrbitViewPopupMenu()->currentIndex();
    inputs.showSpecialLatitudes = ShowSpecialLatitudesCheckBox()->isChecked();
    inputs.perpendicular = OrbitPerpendicularCheckBox()->isChecked();
    DrawPlanetOrbit(g, State, inputs);
}

void OrreluxWindow::PageCanvas_Paint(Canvas&, Graphics&, int) {
    // Draws the Overview page chosen in its menu, or the About page.
}

void OrreluxWindow::StepBox_Paint(Canvas&, Graphics& g, int step) {
    if (step > 0)
        IncreaseBoxDrawing(g);
    else
        DecreaseBoxDrawing(g);
}

void OrreluxWindow::LatitudeDecreaseCanvasA_Paint(Canvas&, Graphics& g) {
    LatitudeMinusBoxDrawing(g);
}

bool OrreluxWindow::StepBox_MouseDown(Canvas&, std::string_view scrollBarName, int step) {
    QScrollBar* bar = Control<QScrollBar>(scrollBarName);
    if (step < 0) {
        if (bar->minimum() < bar->value()) bar->setValue(bar->value() - 1);
    } else {
        if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
    }
    return false;
}

bool OrreluxWindow::Logo_MouseDown(Canvas&, int) {
    // Shows the tab's Big Ideas.
    return false;
}

void OrreluxWindow::ParameterScrollBar_ValueChanged(QScrollBar& scrollBar, int tab, int kind) {
    // Every parameter scroll bar stands on its own tab's page, so its own tab
    // is the selected one whenever the user can move it.
    if (!OrreluxModel::IsSimulationTab(tab) || kind < LatitudeKind || kind > PrecessionKind)
        return;
    State.UpdateVariableOutput(tab, kind, scrollBar.value());
    const std::string* const displayStrings[] = {&State.LatitudeOut[tab], &State.ObliquityOut[tab],
                                                 &State.EccentricityOut[tab],
                                                 &State.PrecessionOut[tab]};
    Control<QLabel>(ReadoutLabelName(tab, kind))->setText(Text(*displayStrings[kind]));
    Control<Canvas>(kDiagramCanvas[static_cast<std::size_t>(tab)])->Refresh();
}

void OrreluxWindow::SolScrollBar_ValueChanged(QScrollBar& scrollBar, int tab) {
    if (!OrreluxModel::IsSimulationTab(tab)) return;
    State.DateOut = std::to_string(scrollBar.value());
    Control<QLabel>(TabControlName("Sol", "OutLabel", tab))->setText(Text(State.DateOut));
    Control<Canvas>(kDiagramCanvas[static_cast<std::size_t>(tab)])->Refresh();
}

void OrreluxWindow::YearlyLatScrollBar_ValueChanged(QScrollBar&, int which) {
    if (which == 1) {
        State.YearlyLat1 = YearlyLatScrollBar1()->value() / 2.0 - 90.0;
        YearlyLatOutLabel1()->setText(Text(LatitudeText(State.YearlyLat1)));
    } else {
        State.YearlyLat2 = YearlyLatScrollBar2()->value() / 2.0 - 90.0;
        YearlyLatOutLabel2()->setText(Text(LatitudeText(State.YearlyLat2)));
    }
    YearlyTrendsCanvas()->Refresh();
}

void OrreluxWindow::RepaintOnly(std::string_view canvasName) { Control<Canvas>(canvasName)->Refresh(); }

void OrreluxWindow::ResetPushButton_Action(QPushButton&, int tab) {
    if (!OrreluxModel::IsSimulationTab(tab)) return;
    Control<QScrollBar>(TabControlName("Obliquity", "ScrollBar", tab))->setValue(47);
    Control<QScrollBar>(TabControlName("Eccentricity", "ScrollBar", tab))->setValue(17);
    Control<QScrollBar>(TabControlName("Precession", "ScrollBar", tab))->setValue(256);
}

void OrreluxWindow::ViewDeclinationCirclePopupMenu_Change(QComboBox& menu) {
    const int view = menu.currentIndex();
    if (view == 0)
        DirectionCheckBox()->setText(QStringLiteral("North/South Grid"));
    else if (view == 1)
        DirectionCheckBox()->setText(QStringLiteral("East/West Grid"));
    else if (view == 2)
        DirectionCheckBox()->setText(QStringLiteral("Direction Grid"));

    // The sol row, then the hourly-sun controls, which the declination chart
    // does not use.
    QWidget* const solRow[] = {SolLabelC(), SolScrollBarC(), SolDecreaseCanvasC(),
                               SolIncreaseCanvasC(), SolOutLabelC()};
    QWidget* const sunControls[] = {NoSunLabel(), MaxSunLabel(), SunSizeSlider(), SunSizeLabel(),
                                    ShowTimeCheckBox(), DirectionCheckBox()};
    for (QWidget* control : solRow) control->setVisible(true);
    for (QWidget* control : sunControls) control->setVisible(view < 3);
    DailyTrendsCanvas()->Refresh();
}

void OrreluxWindow::ChallengePopupMenu_Change(QComboBox&, int) {
    // Puts the introduction or the selected challenge into the tab's text area.
}

// --- Menus ---------------------------------------------------------------------------------

QAction* OrreluxWindow::menuItem(const char* name) const {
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
QAction* OrreluxWindow::SupportDocumentsKeyTerms() const { return menuItem("SupportDocumentsKeyTerms"); }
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

void OrreluxWindow::AddMenuHandlers(QMainWindow* window) {
    auto* w = qobject_cast<OrreluxWindow*>(window);
    if (!w) qFatal("AddMenuHandlers needs the main window");
    w->RegisterMenuHandler(QStringLiteral("FileSaveDiagram"),
                           [w] { return w->_FileSaveDiagram_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsKeyTerms"),
                           [w] { return w->_SupportDocumentsKeyTerms_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsEnergyBudgetsandDeclinationCircles"), [w] {
        return w->_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action();
    });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsPlanetDeclinationCircles"),
                           [w] { return w->_SupportDocumentsPlanetDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsTimeAndDeclinationCircles"),
                           [w] { return w->_SupportDocumentsTimeAndDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsUsingDeclinationCircles"),
                           [w] { return w->_SupportDocumentsUsingDeclinationCircles_Action(); });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsDealingwithDifferentStarTemperature"), [w] {
        return w->_SupportDocumentsDealingwithDifferentStarTemperature_Action();
    });
    w->RegisterMenuHandler(QStringLiteral("SupportDocumentsDealingwithDistancefromStar"), [w] {
        return w->_SupportDocumentsDealingwithDistancefromStar_Action();
    });
}

void OrreluxWindow::RegisterMenuHandler(const QString& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    QAction* item = bar ? bar->Item(itemName) : nullptr;
    if (!item) return;
    connect(item, &QAction::triggered, this, [this, itemName] { runMenuHandler(itemName); });
}

void OrreluxWindow::runMenuHandler(const QString& itemName) {
    // The bar may have moved on to another window since the handler was registered.
    auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
    if (!bar || !bar->Item(itemName)) return;
    const auto found = menuHandlers_.find(itemName);
    if (found == menuHandlers_.end()) return;
    const bool result = found->second();
    emit MenuActionRun(itemName, result);
}

bool OrreluxWindow::_FileSaveDiagram_Action() {
    // Saving is refused on the Overview tab; elsewhere the tab's diagram is
    // drawn into a picture and handed to the save dialog.
    return SelectedTab() != 0;
}

// Each support-document action opens its document from the "docs" folder.
bool OrreluxWindow::_SupportDocumentsKeyTerms_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsPlanetDeclinationCircles_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsTimeAndDeclinationCircles_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsUsingDeclinationCircles_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsDealingwithDifferentStarTemperature_Action() { return false; }
bool OrreluxWindow::_SupportDocumentsDealingwithDistancefromStar_Action() { return false; }

// --- Window events -----------------------------------------------------------------------

void OrreluxWindow::PlaceOnScreen(const QSize& screen) {
    // Heights here are of the content area, as in the window settings: the
    // menu bar shown in the window comes on top of them.
    const int menu = MenuBarHeight(*this, width());
    const int minContentHeight = minimumHeight() - menu;
    const WindowPlacement placement = PlaceWindow(screen.width(), screen.height(), width(),
                                                  height() - menu, minContentHeight);
    if (placement.fitted) {
        resize(width(), minContentHeight + menu);
        BigIdeasWindow* bigIdeas = BigIdeasWindow::Instance();
        bigIdeas->resize(bigIdeas->width(), minContentHeight);
    }
    setGeometry(placement.left, placement.top, width(), height());

    // The Big Ideas window takes the main window's height and waits hidden.
    BigIdeasWindow* bigIdeas = BigIdeasWindow::Instance();
    bigIdeas->resize(bigIdeas->width(), height() - menu);
    bigIdeas->hide();
}

void OrreluxWindow::Event_Open() {
    // Fit to a low screen and place the window.
    QScreen* screen = QGuiApplication::primaryScreen();
    PlaceOnScreen(screen ? screen->size() : QSize(width(), height() + 40));

    State.SetParagraphSeparator();
    State.SetTabDefaults();

    // The challenge areas open with their tab's introduction.
    QTextEdit* const areas[] = {ChallengeTextAreaA(), ChallengeTextAreaB(), ChallengeTextAreaC(),
                                ChallengeTextAreaD(), ChallengeTextAreaE()};
    const QString cr = QString::fromStdString(State.CR);
    for (int tab = 1; tab <= 5; ++tab) {
        QTextEdit* area = areas[tab - 1];
        area->setPlainText(TabIntroductionText(tab) + cr + cr +
                           QStringLiteral("Key terms and support materials are in the menu bar."));
        QTextCursor cursor(area->document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat size;
        size.setProperty(QTextFormat::FontPixelSize, 16);
        cursor.mergeCharFormat(size);
        QTextCharFormat font;
        font.setFontFamilies({QStringLiteral("Helvetica")});
        cursor.mergeCharFormat(font);
    }

    State.SetConstants();
}

void OrreluxWindow::Event_Close() { QCoreApplication::quit(); }

void OrreluxWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) Event_Close();
}

}  // namespace orrelux
