// The main window's controls: roster, lookup by name, handler bindings and tab
// switching.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaMethod>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "window/LayoutTable.h"
#include "window/OrreluxWindow.h"

namespace orrelux {
namespace {

// Each assertion fixes an accessor's return type for one control class, so a change of type fails
// the build rather than a test.
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().NavigationTabPanel()), QTabWidget*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().PlanetOrbitCanvas()), Canvas*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().SolScrollBarA()), ParameterScrollBar*>);
static_assert(std::is_same_v<decltype(std::declval<OrreluxWindow&>().SunSizeSlider()), QSlider*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().PrecessionOutLabelE2()), QLabel*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().VariablePopupMenu()), QComboBox*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().LongitudeCheckBox()), QCheckBox*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().ResetPushButtonA()), QPushButton*>);
static_assert(
    std::is_same_v<decltype(std::declval<OrreluxWindow&>().ChallengeTextAreaC()), QTextEdit*>);

// The page of a control, as its layout record gives it.
int PageOf(std::string_view name) { return FindLayoutRecord(name)->page; }

// Roster numbers, names, classes and pages are checked against fixed totals; both maps below add
// up to 166 controls, so a control moved between pages or classes changes two counts.
TEST(ControlRosterTest, ClassesAndPagesMatchTheWindowsDesign) {
    std::map<ControlClass, int> byClass;
    std::map<int, int> byPage;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < ControlRoster.size(); ++i) {
        const RosterEntry& e = ControlRoster[i];
        // The number field is the 1-based position in the roster, so inserting a control means
        // renumbering every one after it.
        EXPECT_EQ(e.number, static_cast<int>(i) + 1);
        // Every name contains the name of its class.
        EXPECT_NE(e.name.find(ControlClassName(e.controlClass)), std::string_view::npos) << e.name;
        // The set drops repeated names, so comparing its size with ControlCount catches a
        // duplicate.
        names.insert(e.name);
        ++byClass[e.controlClass];
        ++byPage[PageOf(e.name)];
    }
    EXPECT_EQ(names.size(), ControlCount);
    EXPECT_EQ(ControlRoster.front().name, "NavigationTabPanel");
    EXPECT_EQ(ControlRoster.back().name, "ResetPushButtonA");
    const std::map<ControlClass, int> classes = {
        {ControlClass::Canvas, 61},    {ControlClass::Label, 51},   {ControlClass::ScrollBar, 24},
        {ControlClass::PopupMenu, 12}, {ControlClass::CheckBox, 6}, {ControlClass::PushButton, 5},
        {ControlClass::TextArea, 5},   {ControlClass::Slider, 1},   {ControlClass::TabPanel, 1}};
    // Comparing whole maps also fails when a class appears that the expected map lacks.
    EXPECT_EQ(byClass, classes);
    // Page -1 holds a single control, checked later to be the tab panel itself; every other page
    // is a tab index.
    const std::map<int, int> pages = {{-1, 1}, {0, 3},  {1, 33}, {2, 34},
                                      {3, 37}, {4, 31}, {5, 26}, {6, 1}};
    EXPECT_EQ(byPage, pages);
}

// Every test gets a freshly built window, released by the unique_ptr when the test ends.
class Window : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<OrreluxWindow>(); }
    std::unique_ptr<OrreluxWindow> window;
};

// Tab count and captions must follow PageCaptions in order, and the tab panel must be the central
// widget.
TEST_F(Window, EveryRosterNameResolvesToItsClassAndPage) {
    QTabWidget* tabs = window->NavigationTabPanel();
    ASSERT_EQ(tabs->count(), PageCount);
    for (int page = 0; page < PageCount; ++page)
        EXPECT_EQ(tabs->tabText(page).toStdString(), PageCaptions[static_cast<std::size_t>(page)]);
    EXPECT_EQ(window->centralWidget(), tabs);

    // Two roster names resolving to one widget would shrink this set below ControlCount.
    std::set<QWidget*> distinct;
    for (const RosterEntry& e : ControlRoster) {
        SCOPED_TRACE(std::string(e.name));
        QWidget* control = window->FindControl(e.name);
        ASSERT_NE(control, nullptr);
        distinct.insert(control);
        // FindControl is checked to match on objectName, so renaming a widget without updating the
        // roster breaks the lookup.
        EXPECT_EQ(control->objectName().toStdString(), e.name);
        EXPECT_TRUE(IsOfControlClass(control, e.controlClass));
        EXPECT_EQ(window->Control<QWidget>(e.name), control);
        // A control on the window page is the tab panel itself; any other control must have its
        // tab's page widget as its direct parent, so wrapping it in an extra container fails here.
        if (PageOf(e.name) == WindowPage)
            EXPECT_EQ(control, tabs);
        else
            EXPECT_EQ(control->parentWidget(), tabs->widget(PageOf(e.name)));
    }
    EXPECT_EQ(distinct.size(), ControlCount);
}

// ORRELUX_CONTROLS expands CHECK_ACCESSOR once for each control, and counting the expansions shows
// that the macro list and the roster have the same length.
TEST_F(Window, AccessorsReturnTheControlOfTheirName) {
    std::size_t checked = 0;
// The second check calls the accessor twice and expects the same pointer, so an accessor must not
// build a new widget on each call.
#define CHECK_ACCESSOR(number, Name, Class) \
    EXPECT_EQ(window->Name(), window->FindControl(#Name)) << #Name; \
    EXPECT_EQ(window->Name(), window->Name()); \
    ++checked;
    ORRELUX_CONTROLS(CHECK_ACCESSOR)
#undef CHECK_ACCESSOR
    EXPECT_EQ(checked, ControlCount);
}

using WindowDeathTest = Window;

// Control<T> ends the process on an unknown name; the message must name the control.
TEST_F(WindowDeathTest, LookupOfAnUnknownNameStops) {
    EXPECT_DEATH(window->Control<QLabel>("SolLabelZ"), "No control named SolLabelZ");
}

// The regular expression accepts any class name ending in ScrollBar before the requested class.
TEST_F(WindowDeathTest, LookupAsTheWrongClassStops) {
    EXPECT_DEATH(window->Control<QLabel>("SolScrollBarA"),
                 "SolScrollBarA is a .*ScrollBar, not a QLabel");
}

// Paint and MouseDown are allowed only on canvases, ValueChanged on scroll bars and sliders,
// Action on check boxes and push buttons, and Change on popup menus; a value outside the enum
// falls through to false.
bool eventFitsClass(EventKind event, ControlClass c) {
    switch (event) {
        case EventKind::Paint:
        case EventKind::MouseDown: return c == ControlClass::Canvas;
        case EventKind::ValueChanged:
            return c == ControlClass::ScrollBar || c == ControlClass::Slider;
        case EventKind::Action: return c == ControlClass::CheckBox || c == ControlClass::PushButton;
        case EventKind::Change: return c == ControlClass::PopupMenu;
    }
    return false;
}

// Each row is checked against the roster: its event must fit the control's class, the handler name
// must be control, underscore, event, and the row's tab must be the control's page.
TEST(HandlerTableTest, RowsFollowTheNamingRuleAndCreationOrder) {
    std::set<std::string_view> controls;
    std::set<std::pair<std::string_view, EventKind>> bindings;
    int previousNumber = 0;
    for (const HandlerRow& row : HandlerTable()) {
        SCOPED_TRACE(std::string(row.handler));
        const RosterEntry* entry = FindRosterEntry(row.control);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(eventFitsClass(row.event, entry->controlClass));
        EXPECT_EQ(std::string(row.handler),
                  std::string(row.control) + "_" + std::string(EventKindName(row.event)));
        // Rows must follow roster order; a control may appear twice in a row only if the second
        // row is MouseDown, so a canvas's Paint row must come first.
        EXPECT_GE(entry->number, previousNumber);
        if (entry->number == previousNumber) {
            EXPECT_EQ(row.event, EventKind::MouseDown);
        }
        previousNumber = entry->number;
        // A (control, event) pair may be bound only once, so each control has at most one row per
        // event.
        EXPECT_TRUE(bindings.insert({row.control, row.event}).second);
        controls.insert(row.control);
        EXPECT_EQ(row.tab, PageOf(row.control));
        if (!row.target.empty()) {
            // A step box steps a scroll bar of its own page; the option
            // controls repaint a canvas of their own page.
            const RosterEntry* target = FindRosterEntry(row.target);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(PageOf(row.target), PageOf(row.control));
            // A StepBoxMouseDown target must be a scroll bar; the targets of every other family
            // must be canvases, always on the control's own page.
            EXPECT_EQ(target->controlClass, row.family == HandlerFamily::StepBoxMouseDown
                                                ? ControlClass::ScrollBar
                                                : ControlClass::Canvas);
        }
    }
    // Only a canvas fits two events, so the 48 rows beyond the 109 controls are 48 canvases that
    // have both a Paint and a MouseDown row.
    EXPECT_EQ(HandlerTable().size(), 157u);
    EXPECT_EQ(controls.size(), 109u);
}

// value holds the slot index for the parameter bars, -1 or +1 for decrease or increase boxes, and
// 0 otherwise; target is empty except for step boxes and Repaint rows.
TEST(HandlerTableTest, FamiliesCarryTheirParameters) {
    struct Expected {
        std::string_view handler;
        HandlerFamily family;
        int value;
        std::string_view target;
    };
    // The parameter slot index does not follow the letter suffix: LatitudeScrollBarC has slot 0
    // and ObliquityScrollBarE slot 1.
    const Expected cases[] = {
        {"LatitudeScrollBarC_ValueChanged", HandlerFamily::ParameterScrollBar, 0, ""},
        {"ObliquityScrollBarE_ValueChanged", HandlerFamily::ParameterScrollBar, 1, ""},
        {"EccentricityScrollBarB_ValueChanged", HandlerFamily::ParameterScrollBar, 2, ""},
        {"PrecessionScrollBarD_ValueChanged", HandlerFamily::ParameterScrollBar, 3, ""},
        {"SolScrollBarA_ValueChanged", HandlerFamily::SolScrollBar, 0, ""},
        {"YearlyLatScrollBar2_ValueChanged", HandlerFamily::YearlyLatScrollBar, 2, ""},
        {"YearlyLat1DecreaseCanvasD_MouseDown", HandlerFamily::StepBoxMouseDown, -1,
         "YearlyLatScrollBar1"},
        {"PrecessionIncreaseCanvasE_MouseDown", HandlerFamily::StepBoxMouseDown, 1,
         "PrecessionScrollBarE"},
        {"LatitudeDecreaseCanvasA_Paint", HandlerFamily::OrbitLatitudeMinusBoxPaint, -1, ""},
        {"LatitudeDecreaseCanvasB_Paint", HandlerFamily::StepBoxPaint, -1, ""},
        {"SolIncreaseCanvasC_Paint", HandlerFamily::StepBoxPaint, 1, ""},
        {"SunSizeSlider_ValueChanged", HandlerFamily::Repaint, 0, "DailyTrendsCanvas"},
        {"LongitudeCheckBox_Action", HandlerFamily::Repaint, 0, "PlanetViewCanvas"},
        {"OrbitPerpendicularCheckBox_Action", HandlerFamily::Repaint, 0, "PlanetOrbitCanvas"},
        {"VariablePopupMenu_Change", HandlerFamily::Repaint, 0, "EarthComparisonCanvas"},
        {"IntroductionPopupMenu_Change", HandlerFamily::Repaint, 0, "IntroductionCanvas"},
        {"ViewDeclinationCirclePopupMenu_Change", HandlerFamily::DailyTrendsView, 0, ""},
        {"TavimoCanvas0_MouseDown", HandlerFamily::LogoMouseDown, 0, ""},
        {"AboutCanvas_Paint", HandlerFamily::PagePaint, 0, ""},
        {"ResetPushButtonD_Action", HandlerFamily::ResetButton, 0, ""},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(std::string(c.handler));
        const HandlerRow* found = nullptr;
        // A linear scan where the last match wins; handler names are unique because (control,
        // event) pairs are unique and each name is built from them.
        for (const HandlerRow& row : HandlerTable())
            if (row.handler == c.handler) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->family, c.family);
        EXPECT_EQ(found->value, c.value);
        EXPECT_EQ(found->target, c.target);
    }
}

// isSignalConnected is protected in QObject; reach it through a member pointer.
struct SignalPeek : QObject {
    using QObject::isSignalConnected;
};
// Through the using-declaration the member pointer keeps QObject as its class, so it can be
// applied to any QObject; QMetaMethod::fromSignal turns the signal's member pointer into the
// method being queried.
template <class Signal> bool connected(const QObject* object, Signal signal) {
    return (object->*(&SignalPeek::isSignalConnected))(QMetaMethod::fromSignal(signal));
}

// Shows that the helper reports false on controls with no connections, so a true result in the
// binding test means something.
TEST(SignalPeekTest, FreshControlsHaveNoConnections) {
    QScrollBar bar;
    QComboBox menu;
    QCheckBox box;
    EXPECT_FALSE(connected(&bar, &QScrollBar::valueChanged));
    EXPECT_FALSE(connected(&menu, &QComboBox::currentIndexChanged));
    EXPECT_FALSE(connected(&box, &QCheckBox::toggled));
}

// The handler table is turned into a set of (control, event) pairs, and each widget's bindings are
// compared with that set.
TEST_F(Window, EachControlIsBoundToExactlyItsRows) {
    std::set<std::pair<std::string_view, EventKind>> rows;
    for (const HandlerRow& row : HandlerTable()) rows.insert({row.control, row.event});
    const auto has = [&](std::string_view name, EventKind event) {
        return rows.count({name, event}) > 0;
    };
    for (const RosterEntry& e : ControlRoster) {
        SCOPED_TRACE(std::string(e.name));
        QWidget* control = window->FindControl(e.name);
        if (auto* canvas = qobject_cast<Canvas*>(control)) {
            // A canvas's handler flags must match the table exactly, so a missing Paint row and a
            // stray handler both fail.
            EXPECT_EQ(canvas->HasPaintHandler(), has(e.name, EventKind::Paint));
            EXPECT_EQ(canvas->HasMouseDownHandler(), has(e.name, EventKind::MouseDown));
        } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            EXPECT_TRUE(connected(bar, &QScrollBar::valueChanged));
        } else if (auto* slider = qobject_cast<QSlider*>(control)) {
            EXPECT_TRUE(connected(slider, &QSlider::valueChanged));
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_TRUE(connected(box, &QCheckBox::toggled));
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_TRUE(connected(button, &QPushButton::clicked));
        } else if (auto* menu = qobject_cast<QComboBox*>(control)) {
            EXPECT_TRUE(connected(menu, &QComboBox::currentIndexChanged));
        } else {
            // Tab panel, labels and text areas have no handler.
            for (EventKind k : {EventKind::Paint, EventKind::MouseDown, EventKind::ValueChanged,
                                EventKind::Action, EventKind::Change})
                EXPECT_FALSE(has(e.name, k));
        }
    }
    // The tab panel's own selection change reaches no code of the window.
    EXPECT_FALSE(connected(window->NavigationTabPanel(), &QTabWidget::currentChanged));
}

// The window is shown and pending events are processed before each test, so visibility and paint
// counts reflect real painting.
class ShownWindow : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        window->show();
        QApplication::processEvents();
    }
    // select processes events after switching, so the page change and the paints it causes finish
    // before the counts are read.
    void select(int tab) {
        window->NavigationTabPanel()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
};

// Each option control must repaint its own diagram and leave the page's logo unpainted.
TEST_F(ShownWindow, OptionControlsRepaintOnlyTheirDiagram) {
    struct Case {
        int tab;
        std::function<void()> change;
        const char* canvas;
    };
    // Adding two items makes sure index 1 exists, so setCurrentIndex(1) has an entry to select.
    const auto prepareMenu = [](QComboBox* menu) {
        menu->addItems({"one", "two"});
        return menu;
    };
    QComboBox* orbitView = prepareMenu(window->OrbitViewPopupMenu());
    QComboBox* variable = prepareMenu(window->VariablePopupMenu());
    QComboBox* introduction = prepareMenu(window->IntroductionPopupMenu());
    const Case cases[] = {
        {3, [&] { window->DirectionCheckBox()->toggle(); }, "DailyTrendsCanvas"},
        {3, [&] { window->ShowTimeCheckBox()->toggle(); }, "DailyTrendsCanvas"},
        {3, [&] { window->SunSizeSlider()->setValue(window->SunSizeSlider()->value() + 1); },
         "DailyTrendsCanvas"},
        {2, [&] { window->LongitudeCheckBox()->toggle(); }, "PlanetViewCanvas"},
        {1, [&] { window->ShowSpecialLatitudesCheckBox()->toggle(); }, "PlanetOrbitCanvas"},
        {1, [&] { orbitView->setCurrentIndex(1); }, "PlanetOrbitCanvas"},
        {5, [&] { variable->setCurrentIndex(1); }, "EarthComparisonCanvas"},
        {0, [&] { introduction->setCurrentIndex(1); }, "IntroductionCanvas"},
    };
    // The logos are indexed by tab, from TavimoCanvas0 on tab 0 to TavimoCanvasE on tab 5.
    const char* const logos[] = {"TavimoCanvas0", "TavimoCanvasA", "TavimoCanvasB",
                                 "TavimoCanvasC", "TavimoCanvasD", "TavimoCanvasE"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvas);
        // Keep the diagram and the page's logo clear of the other controls, so
        // that only a repaint request can paint them.
        Canvas* canvas = window->Control<Canvas>(c.canvas);
        Canvas* logo = window->Control<Canvas>(logos[c.tab]);
        canvas->setGeometry(300, 300, 100, 100);
        logo->setGeometry(500, 300, 50, 50);
        select(c.tab);
        // Counts are taken after select, so paints caused by the page switch do not count as a
        // repaint.
        const int before = canvas->PaintCount();
        const int logoBefore = logo->PaintCount();
        c.change();
        QApplication::processEvents();
        EXPECT_GT(canvas->PaintCount(), before);
        EXPECT_EQ(logo->PaintCount(), logoBefore);
    }
}

// A tab must show exactly its page's controls, while the window-page control stays visible
// throughout.
TEST_F(ShownWindow, EachTabShowsOnlyItsOwnPage) {
    EXPECT_EQ(window->SelectedTab(), 0);
    // These are the roster's control counts for pages 0 through 6.
    const int shownPerPage[] = {3, 33, 34, 37, 31, 26, 1};
    // A copy of the model, taken before any tab switch, to compare afterwards.
    const OrreluxModel before = window->State;
    for (int tab = 0; tab < PageCount; ++tab) {
        SCOPED_TRACE(tab);
        select(tab);
        EXPECT_EQ(window->SelectedTab(), tab);
        int shown = 0;
        for (const RosterEntry& e : ControlRoster) {
            if (PageOf(e.name) == WindowPage) {
                EXPECT_TRUE(window->FindControl(e.name)->isVisible());
                continue;
            }
            const bool visible = window->FindControl(e.name)->isVisible();
            EXPECT_EQ(visible, PageOf(e.name) == tab) << e.name;
            shown += visible;
        }
        EXPECT_EQ(shown, shownPerPage[tab]);
    }
    // Switching tabs changes no state.
    EXPECT_EQ(window->State.Obliquity, before.Obliquity);
    EXPECT_EQ(window->State.Latitude, before.Latitude);
    EXPECT_EQ(window->State.ObliquityOut, before.ObliquityOut);
    EXPECT_EQ(window->State.LatitudeOut, before.LatitudeOut);
}

// isHidden reports the widget's own hide flag, whereas isVisible also needs visible ancestors;
// NoSunLabel therefore reads as not visible while page 1 is shown, then visible again when page 3
// comes back.
TEST_F(ShownWindow, AControlsOwnVisibilitySurvivesPageSwitches) {
    select(3);
    window->SunSizeLabel()->hide();
    window->NoSunLabel()->show();
    select(1);
    EXPECT_TRUE(window->SunSizeLabel()->isHidden());
    EXPECT_FALSE(window->NoSunLabel()->isVisible());
    select(3);
    EXPECT_TRUE(window->SunSizeLabel()->isHidden());
    EXPECT_FALSE(window->SunSizeLabel()->isVisible());
    EXPECT_TRUE(window->NoSunLabel()->isVisible());
}

}  // namespace
}  // namespace orrelux
