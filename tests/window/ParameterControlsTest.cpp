// The parameter controls of the simulation tabs: scroll bars and their
// read-outs, the "-" and "+" boxes, the reset buttons and the Daily Trends
// view switch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QSlider>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "window/Canvas.h"
#include "window/LayoutTable.h"
#include "window/OrreluxWindow.h"
#include "diagrams/StepBoxDrawing.h"

using namespace orrelux;

namespace {

// The diagram canvases whose repaint counters the handler tests compare before and after each
// action.
const char* const kDiagrams[] = {"PlanetOrbitCanvas", "PlanetViewCanvas", "DailyTrendsCanvas",
                                 "YearlyTrendsCanvas", "EarthComparisonCanvas"};

class ParameterControls : public testing::Test {
protected:
    // A fresh window for each test, so state changed by one test never reaches the next.
    void SetUp() override { window = std::make_unique<OrreluxWindow>(); }

    // Snapshot of each diagram's RefreshCount, keyed by canvas name, for expectRefreshed to
    // subtract.
    std::map<std::string, int> refreshCounts() const {
        std::map<std::string, int> counts;
        for (const char* name : kDiagrams)
            counts[name] = window->Control<Canvas>(name)->RefreshCount();
        return counts;
    }

    // Asserts that exactly `canvas` was asked to repaint, exactly `times` times.
    void expectRefreshed(const std::map<std::string, int>& before, const std::string& canvas,
                         int times = 1) const {
        for (const char* name : kDiagrams) {
            // before.at throws if a name is missing, so before must come from refreshCounts.
            // Passing an empty canvas name with times 0 requires every diagram to stay
            // unrepainted.
            const int delta = window->Control<Canvas>(name)->RefreshCount() - before.at(name);
            EXPECT_EQ(delta, name == canvas ? times : 0) << name;
        }
    }

    // sendEvent delivers the press synchronously, so the control and its handler have run before
    // this returns. No key release is sent.
    static void key(QWidget& target, Qt::Key k) {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    // One notch of a vertical wheel: positive turned up, away from the hand.
    static void wheel(QWidget& target, int delta) { wheel(target, QPoint(0, delta), false); }
    // A wheel or touchpad event as the system reports it: x positive for left,
    // y positive for up; "natural" scrolling reports both the other way round
    // and marks the event inverted.
    static void wheel(QWidget& target, QPoint angle, bool inverted) {
        // The event lands at (5, 5) inside the target. An empty pixel delta leaves the angle delta
        // as the only amount, where 120 is one notch in Qt's eighths of a degree.
        const QPointF at(5, 5);
        QWheelEvent event(at, target.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(&target, &event);
    }

    // Sends only a left-button press, with no release, at (5, 5) unless another point is given.
    void press(const char* box, QPointF at = QPointF(5, 5)) {
        Canvas* canvas = window->Control<Canvas>(box);
        QMouseEvent event(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }

    // Current text of the named label, as a std::string for comparison with the expected
    // read-outs.
    std::string text(const char* label) const {
        return window->Control<QLabel>(label)->text().toStdString();
    }

    std::unique_ptr<OrreluxWindow> window;
};

}  // namespace

// The layout table and ControlRoster must have the same length and agree in name, number and class
// at every index.
TEST(ControlCreation, LayoutTableFollowsTheRoster) {
    const auto& layout = ControlLayout();
    ASSERT_EQ(layout.size(), ControlRoster.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(layout[i].name, ControlRoster[i].name);
        EXPECT_EQ(layout[i].number, ControlRoster[i].number);
        EXPECT_EQ(layout[i].controlClass, ControlRoster[i].controlClass) << layout[i].name;
    }
}

TEST_F(ParameterControls, StartingValuesRunNoHandler) {
    // Building the window sets every control to its starting value without running handlers. The
    // model therefore stays at its defaults: zero latitudes and obliquity, empty outputs, and no
    // diagram repaint.
    const OrreluxModel& s = window->State;
    EXPECT_EQ(s.YearlyLat1, 0.0);
    EXPECT_EQ(s.YearlyLat2, 0.0);
    EXPECT_TRUE(s.DateOut.empty());
    EXPECT_EQ(s.Obliquity[0], 0.0);
    EXPECT_TRUE(s.LatitudeOut[0].empty());
    for (const char* name : kDiagrams) EXPECT_EQ(window->Control<Canvas>(name)->RefreshCount(), 0);
    // The read-outs show the layout's texts, which agree with the state.
    EXPECT_EQ(text("YearlyLatOutLabel1"), "45.0\u00BAN");
    EXPECT_EQ(text("YearlyLatOutLabel2"), "45.0\u00BAS");
    EXPECT_EQ(text("PrecessionOutLabelE2"), s.PrecessionOut[5]);
}

// One row per family member: moving the scroll bar to `value` stores `stored`
// in the state and shows `shown` in the read-out, repainting one diagram.
struct ScrollCase {
    const char* scrollBar;
    int value;
    const char* label;
    const char* canvas;
    // Reads the model element the bar should set. It is null for sol bars, which are checked
    // through DateOut instead.
    std::function<double(const OrreluxModel&)> stored;
    double expected;
    const char* shown;
};

TEST_F(ParameterControls, ScrollBarsUpdateStateReadoutAndDiagram) {
    using M = const OrreluxModel&;
    // The rows trace each family's conversion. Latitude is (value - 180) / 2, so 181 reads "0.5ºN"
    // and 0 reads "90.0ºS". Obliquity is value / 2, so 51 gives 25.5. Eccentricity is value / 1000
    // with three decimals, so 16 gives "0.016". Precession is the value in whole degrees. The tab
    // index follows the row letter: A is 1 and E is 5.
    const ScrollCase cases[] = {
        {"LatitudeScrollBarA", 180, "LatitudeOutLabelA", "PlanetOrbitCanvas",
         [](M s) { return s.Latitude[1]; }, 0, "0\u00BA"},
        {"LatitudeScrollBarB", 181, "LatitudeOutLabelB", "PlanetViewCanvas",
         [](M s) { return s.Latitude[2]; }, 0.5, "0.5\u00BAN"},
        {"LatitudeScrollBarC", 0, "LatitudeOutLabelC", "DailyTrendsCanvas",
         [](M s) { return s.Latitude[3]; }, -90, "90.0\u00BAS"},
        {"LatitudeScrollBarE", 179, "LatitudeOutLabelE", "EarthComparisonCanvas",
         [](M s) { return s.Latitude[5]; }, -0.5, "0.5\u00BAS"},
        {"ObliquityScrollBarA", 180, "ObliquityOutLabelA", "PlanetOrbitCanvas",
         [](M s) { return s.Obliquity[1]; }, 90, "90.0\u00BA"},
        {"ObliquityScrollBarB", 0, "ObliquityOutLabelB", "PlanetViewCanvas",
         [](M s) { return s.Obliquity[2]; }, 0, "0.0\u00BA"},
        {"ObliquityScrollBarC", 51, "ObliquityOutLabelC", "DailyTrendsCanvas",
         [](M s) { return s.Obliquity[3]; }, 25.5, "25.5\u00BA"},
        {"ObliquityScrollBarD", 60, "ObliquityOutLabelD", "YearlyTrendsCanvas",
         [](M s) { return s.Obliquity[4]; }, 30, "30.0\u00BA"},
        {"ObliquityScrollBarE", 1, "ObliquityOutLabelE", "EarthComparisonCanvas",
         [](M s) { return s.Obliquity[5]; }, 0.5, "0.5\u00BA"},
        {"EccentricityScrollBarA", 300, "EccentricityOutLabelA", "PlanetOrbitCanvas",
         [](M s) { return s.Eccentricity[1]; }, 0.3, "0.300"},
        {"EccentricityScrollBarB", 16, "EccentricityOutLabelB", "PlanetViewCanvas",
         [](M s) { return s.Eccentricity[2]; }, 0.016, "0.016"},
        {"EccentricityScrollBarC", 0, "EccentricityOutLabelC", "DailyTrendsCanvas",
         [](M s) { return s.Eccentricity[3]; }, 0, "0.000"},
        {"EccentricityScrollBarD", 100, "EccentricityOutLabelD", "YearlyTrendsCanvas",
         [](M s) { return s.Eccentricity[4]; }, 0.1, "0.100"},
        {"EccentricityScrollBarE", 250, "EccentricityOutLabelE", "EarthComparisonCanvas",
         [](M s) { return s.Eccentricity[5]; }, 0.25, "0.250"},
        {"PrecessionScrollBarA", 0, "PrecessionOutLabelA", "PlanetOrbitCanvas",
         [](M s) { return s.Precession[1]; }, 0, "0\u00BA"},
        {"PrecessionScrollBarB", 360, "PrecessionOutLabelB", "PlanetViewCanvas",
         [](M s) { return s.Precession[2]; }, 360, "360\u00BA"},
        {"PrecessionScrollBarC", 90, "PrecessionOutLabelC", "DailyTrendsCanvas",
         [](M s) { return s.Precession[3]; }, 90, "90\u00BA"},
        {"PrecessionScrollBarD", 5, "PrecessionOutLabelD", "YearlyTrendsCanvas",
         [](M s) { return s.Precession[4]; }, 5, "5\u00BA"},
        {"PrecessionScrollBarE", 180, "PrecessionOutLabelE2", "EarthComparisonCanvas",
         [](M s) { return s.Precession[5]; }, 180, "180\u00BA"},
        {"SolScrollBarA", 365, "SolOutLabelA", "PlanetOrbitCanvas", nullptr, 0, "365"},
        {"SolScrollBarB", 186, "SolOutLabelB", "PlanetViewCanvas", nullptr, 0, "186"},
        {"SolScrollBarC", 2, "SolOutLabelC", "DailyTrendsCanvas", nullptr, 0, "2"},
        {"YearlyLatScrollBar1", 360, "YearlyLatOutLabel1", "YearlyTrendsCanvas",
         [](M s) { return s.YearlyLat1; }, 90, "90.0\u00BAN"},
        {"YearlyLatScrollBar2", 91, "YearlyLatOutLabel2", "YearlyTrendsCanvas",
         [](M s) { return s.YearlyLat2; }, -44.5, "44.5\u00BAS"},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.scrollBar);
        // A full copy of the model, for the comparison of every tab below.
        const OrreluxModel before = window->State;
        const auto refreshes = refreshCounts();
        // setValue emits valueChanged synchronously, so the handler has already run when the
        // checks start.
        window->Control<QScrollBar>(c.scrollBar)->setValue(c.value);
        EXPECT_EQ(text(c.label), c.shown);
        if (c.stored)
            EXPECT_EQ(c.stored(window->State), c.expected);
        else
            EXPECT_EQ(window->State.DateOut, c.shown);
        expectRefreshed(refreshes, c.canvas);
        // Each tab keeps its own parameters: only one element changed.
        int changed = 0;
        for (int tab = 0; tab < 6; ++tab) {
            changed += window->State.Latitude[tab] != before.Latitude[tab];
            changed += window->State.Obliquity[tab] != before.Obliquity[tab];
            changed += window->State.Eccentricity[tab] != before.Eccentricity[tab];
            changed += window->State.Precession[tab] != before.Precession[tab];
        }
        // At most one element, because sol and Yearly Trends bars change none of these four
        // arrays.
        EXPECT_LE(changed, 1);
    }
    // The Yearly Trends latitudes leave the per-tab latitudes alone, and the
    // middle of their range reads "0º".
    window->YearlyLatScrollBar2()->setValue(180);
    EXPECT_EQ(text("YearlyLatOutLabel2"), "0\u00BA");
    // Latitude[4] keeps the value it had, although both Yearly Trends latitudes moved.
    EXPECT_EQ(window->State.Latitude[4], 45.0);
}

TEST_F(ParameterControls, StepBoxesMoveTheirScrollBarByOneWithinItsRange) {
    QScrollBar* sol = window->SolScrollBarA();
    ASSERT_EQ(sol->value(), 1);
    auto refreshes = refreshCounts();
    // At the minimum, a decrease leaves the value at 1 and repaints nothing.
    press("SolDecreaseCanvasA");
    EXPECT_EQ(sol->value(), 1);
    expectRefreshed(refreshes, "", 0);

    sol->setValue(365);
    refreshes = refreshCounts();
    press("SolIncreaseCanvasA");
    EXPECT_EQ(sol->value(), 365);
    expectRefreshed(refreshes, "", 0);

    // A press anywhere on the box, corners included, is one step.
    ASSERT_EQ(window->EccentricityScrollBarB()->value(), 17);
    refreshes = refreshCounts();
    // The corners (0, 0) and (19, 19) of the 20 by 20 box both count as presses.
    press("EccentricityDecreaseCanvasB", QPointF(0, 0));
    EXPECT_EQ(window->EccentricityScrollBarB()->value(), 16);
    EXPECT_EQ(window->State.Eccentricity[2], 0.016);
    EXPECT_EQ(text("EccentricityOutLabelB"), "0.016");
    expectRefreshed(refreshes, "PlanetViewCanvas");
    press("EccentricityIncreaseCanvasB", QPointF(19, 19));
    // Two increases after the decrease take 16 to 18.
    press("EccentricityIncreaseCanvasB", QPointF(10, 3));
    EXPECT_EQ(window->EccentricityScrollBarB()->value(), 18);

    window->LatitudeScrollBarC()->setValue(359);
    // 359 to 360 reaches the maximum, and the next press stays there.
    press("LatitudeIncreaseCanvasC");
    EXPECT_EQ(window->LatitudeScrollBarC()->value(), 360);
    EXPECT_EQ(text("LatitudeOutLabelC"), "90.0\u00BAN");
    press("LatitudeIncreaseCanvasC");
    EXPECT_EQ(window->LatitudeScrollBarC()->value(), 360);

    // YearlyLatScrollBar2 starts at 90, so a decrease gives 89, and (89 - 180) / 2 = -44.5...
    // shown as "45.5ºS" because (89 - 180) / 2 is -45.5.
    press("YearlyLat2DecreaseCanvasD");
    EXPECT_EQ(window->YearlyLatScrollBar2()->value(), 89);
    EXPECT_EQ(text("YearlyLatOutLabel2"), "45.5\u00BAS");
    // The E precession starts at 256, so one increase reads "257º".
    press("PrecessionIncreaseCanvasE");
    EXPECT_EQ(text("PrecessionOutLabelE2"), "257\u00BA");
}

namespace {

// Runs a drawing on a Graphics built with nullptr and a recorder, so the calls it makes can be
// inspected without anything on screen.
std::vector<GraphicsCall> Record(void (*drawing)(Graphics&), int w, int h) {
    std::vector<GraphicsCall> calls;
    Graphics g(nullptr, w, h);
    g.SetRecorder(&calls);
    drawing(g);
    return calls;
}

// Keeps only lines and strings, dropping calls that only set state, such as colour or text size.
std::vector<GraphicsCall> Primitives(const std::vector<GraphicsCall>& calls) {
    std::vector<GraphicsCall> drawn;
    for (const auto& c : calls)
        if (c.op == GraphicsOp::DrawLine || c.op == GraphicsOp::DrawString) drawn.push_back(c);
    return drawn;
}

}  // namespace

// The keys and the wheel move a parameter's value the way they point, on one
// scroll bar of each family; the handler follows as for any change.
TEST_F(ParameterControls, KeysAndWheelMoveTheValueTheWayTheyPoint) {
    struct Bar {
        const char* name;
        const char* label;
    };
    const Bar bars[] = {{"SolScrollBarA", "SolOutLabelA"},
                        {"LatitudeScrollBarB", "LatitudeOutLabelB"},
                        {"ObliquityScrollBarC", "ObliquityOutLabelC"},
                        {"EccentricityScrollBarD", "EccentricityOutLabelD"},
                        {"PrecessionScrollBarE", "PrecessionOutLabelE2"},
                        {"YearlyLatScrollBar1", "YearlyLatOutLabel1"},
                        {"YearlyLatScrollBar2", "YearlyLatOutLabel2"}};
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        QScrollBar* bar = window->Control<QScrollBar>(b.name);
        // Integer middle of the range: 183 for sol, 180 for latitude.
        const int middle = (bar->minimum() + bar->maximum()) / 2;
        const int page = bar->pageStep();
        // A page step above 1 keeps page moves distinct from line moves in the expectations.
        ASSERT_GT(page, 1);
        const struct {
            const char* what;
            std::function<void()> send;
            int expected;
        } moves[] = {
            {"Right", [&] { key(*bar, Qt::Key_Right); }, middle + 1},
            {"Up", [&] { key(*bar, Qt::Key_Up); }, middle + 1},
            {"Left", [&] { key(*bar, Qt::Key_Left); }, middle - 1},
            {"Down", [&] { key(*bar, Qt::Key_Down); }, middle - 1},
            {"Page Down", [&] { key(*bar, Qt::Key_PageDown); }, middle + page},
            {"Page Up", [&] { key(*bar, Qt::Key_PageUp); }, middle - page},
            {"Home", [&] { key(*bar, Qt::Key_Home); }, bar->minimum()},
            {"End", [&] { key(*bar, Qt::Key_End); }, bar->maximum()},
            {"wheel up", [&] { wheel(*bar, 120); },
             middle + QApplication::wheelScrollLines() * bar->singleStep()},
            {"wheel down", [&] { wheel(*bar, -120); },
             middle - QApplication::wheelScrollLines() * bar->singleStep()},
        };
        for (const auto& m : moves) {
            SCOPED_TRACE(m.what);
            // Every move starts from the middle, so all expectations are relative to one start.
            bar->setValue(middle);
            const std::string before = text(b.label);
            m.send();
            EXPECT_EQ(bar->value(), m.expected);
            // A changed read-out shows that the handler ran for a move made by key or wheel.
            EXPECT_NE(text(b.label), before);
        }
    }
    // From the first sol, Right on the focused sol scroll bar shows the second.
    window->NavigationTabPanel()->setCurrentIndex(1);
    QScrollBar* sol = window->SolScrollBarA();
    sol->setValue(1);
    sol->setFocus();
    key(*sol, Qt::Key_Right);
    EXPECT_EQ(sol->value(), 2);
    EXPECT_EQ(text("SolOutLabelA"), "2");
    EXPECT_EQ(window->State.DateOut, "2");
}

// Every way of scrolling moves every parameter scroll bar as it moves the
// "Size of Hourly Sun" slider: turned up or pushed right raises the value,
// whether the system reports the scrolling plainly or "naturally"; a slanted
// scroll goes by its up-and-down part, as on the slider.
TEST_F(ParameterControls, EveryWayOfScrollingRaisesTheValueLikeTheSlider) {
    // Lines per wheel notch, as the application reports it.
    const int notch = QApplication::wheelScrollLines();
    const struct {
        const char* what;
        QPoint angle;
        bool inverted;
        // events is how many identical events are sent, and notches is the net movement expected
        // in notches.
        int events;
        // Two half notches of 60 add up to one notch. A slanted scroll goes by its vertical part:
        // with y -40 against 120 per notch, -1/3 of a notch.
        double notches;
    } scrolls[] = {
        {"wheel up", {0, 120}, false, 1, 1},
        {"wheel down", {0, -120}, false, 1, -1},
        {"sideways right", {-120, 0}, false, 1, 1},
        {"sideways left", {120, 0}, false, 1, -1},
        {"natural up", {0, -120}, true, 1, 1},
        {"natural down", {0, 120}, true, 1, -1},
        {"natural right", {120, 0}, true, 1, 1},
        {"natural left", {-120, 0}, true, 1, -1},
        {"two half notches up", {0, 60}, false, 2, 1},
        {"two half notches natural right", {60, 0}, true, 2, 1},
        {"down and a little right", {-40, -120}, false, 1, -1},
        {"right and a little down", {-120, -40}, false, 1, -1.0 / 3},
        {"natural, right and a little up", {120, 40}, true, 1, -1.0 / 3},
    };
    QSlider* slider = window->SunSizeSlider();
    std::vector<QScrollBar*> bars;
    // The qobject_cast filter keeps only ParameterScrollBar instances and leaves out any other
    // QScrollBar in the window, such as those inside text areas.
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        if (qobject_cast<ParameterScrollBar*>(bar)) bars.push_back(bar);
    }
    ASSERT_EQ(bars.size(), 24u);
    for (const auto& s : scrolls) {
        SCOPED_TRACE(s.what);
        // Truncated toward zero. With 3 lines per notch, -1/3 gives -1; with 2 it would give 0,
        // which the assert below rejects.
        const int steps = static_cast<int>(s.notches * notch);
        ASSERT_NE(steps, 0);
        // The slider is the yardstick of the direction; its short page step
        // caps how far one event moves it.
        const int sliderMiddle = (slider->minimum() + slider->maximum()) / 2;
        // The middle of 0 to 16 is 8.
        slider->setValue(sliderMiddle);
        for (int i = 0; i < s.events; ++i) wheel(*slider, s.angle, s.inverted);
        const int slid = slider->value() - sliderMiddle;
        // Only the sign is checked on the slider, because its page step of 2 caps how far one
        // event moves it.
        EXPECT_TRUE(steps > 0 ? slid > 0 : slid < 0) << slid;
        for (QScrollBar* bar : bars) {
            SCOPED_TRACE(bar->objectName().toStdString());
            const int middle = (bar->minimum() + bar->maximum()) / 2;
            bar->setValue(middle);
            for (int i = 0; i < s.events; ++i) wheel(*bar, s.angle, s.inverted);
            // Each bar must move exactly steps single steps, in the slider's direction.
            EXPECT_EQ(bar->value() - middle, steps * bar->singleStep());
        }
    }
    // Three notches to the right on the focused sol scroll bar move it as far
    // as three notches up.
    window->NavigationTabPanel()->setCurrentIndex(3);
    QScrollBar* sol = window->SolScrollBarC();
    sol->setFocus();
    sol->setValue(6);
    // A negative x angle is a scroll to the right, per the wheel helper.
    for (int i = 0; i < 3; ++i) wheel(*sol, QPoint(-120, 0), false);
    const int right = sol->value();
    sol->setValue(6);
    for (int i = 0; i < 3; ++i) wheel(*sol, 120);
    // Three right notches from 6 land at 6 + 3 times the lines per notch, the same as three up
    // notches.
    EXPECT_EQ(right, 6 + 3 * notch);
    EXPECT_EQ(sol->value(), right);
    EXPECT_EQ(text("SolOutLabelC"), std::to_string(right));
}

TEST(StepBoxDrawings, TrianglesAndSignsFromTheBoxSize) {
    struct Case {
        void (*drawing)(Graphics&);
        int size;
        std::vector<std::vector<double>> lines;
        std::vector<double> textAt;
        const char* sign;
    };
    // Lines follow the box size. For an increase box: (0, size-1) and (0, 0) to (size-2, size/2),
    // then a left edge from 0 to size. For a decrease box: from (0, size/2) to (size-2, 0) and to
    // (size-1, size), then an edge at x = size-2. The sign sits at y size/2 + 3, so 20 gives 13
    // and 21 gives 13.5.
    const Case cases[] = {
        {IncreaseBoxDrawing, 20, {{0, 19, 18, 10}, {0, 0, 18, 10}, {0, 0, 0, 20}}, {3, 13}, "+"},
        {IncreaseBoxDrawing,
         21,
         {{0, 20, 19, 10.5}, {0, 0, 19, 10.5}, {0, 0, 0, 21}},
         {3.5, 13.5},
         "+"},
        {DecreaseBoxDrawing, 20, {{0, 10, 18, 0}, {0, 10, 19, 20}, {18, 0, 18, 20}}, {12, 13}, "-"},
        {DecreaseBoxDrawing,
         21,
         {{0, 10.5, 19, 0}, {0, 10.5, 20, 21}, {19, 0, 19, 21}},
         {12.5, 13.5},
         "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto drawn = Primitives(Record(c.drawing, c.size, c.size));
        // Three lines, then the sign, all grey. Lines are drawn with pen width 2, and the sign in
        // Helvetica at text size 10.
        ASSERT_EQ(drawn.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(drawn[i].op, GraphicsOp::DrawLine);
            EXPECT_EQ(drawn[i].args, c.lines[i]);
            EXPECT_EQ(drawn[i].color, QColor(100, 100, 100));
            EXPECT_EQ(drawn[i].penWidth, 2);
        }
        EXPECT_EQ(drawn[3].text.toStdString(), c.sign);
        EXPECT_EQ(drawn[3].args, c.textAt);
        EXPECT_EQ(drawn[3].color, QColor(100, 100, 100));
        EXPECT_EQ(drawn[3].textSize, 10);
        EXPECT_EQ(drawn[3].font.toStdString(), "Helvetica");
    }
}

TEST(StepBoxDrawings, OrbitLatitudeMinusIsBlackAtTheSurfacesOwnSize) {
    // Same geometry as the 20-pixel decrease box, but the sign is black, and no TextSize call is
    // recorded, so the sign keeps the surface's current text size.
    const auto calls = Record(LatitudeMinusBoxDrawing, 20, 20);
    const auto drawn = Primitives(calls);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[2].args, (std::vector<double>{18, 0, 18, 20}));
    EXPECT_EQ(drawn[3].args, (std::vector<double>{12, 13}));
    EXPECT_EQ(drawn[3].color, QColor(0, 0, 0));
    for (const auto& c : calls) EXPECT_NE(c.op, GraphicsOp::TextSize);
}

TEST_F(ParameterControls, StepBoxCanvasesPaintTheirOwnDrawing) {
    // One recorder is shared by three canvases, so their four primitives each are appended in call
    // order.
    std::vector<GraphicsCall> calls;
    Graphics g(nullptr, 20, 20);
    g.SetRecorder(&calls);
    window->LatitudeDecreaseCanvasA()->PaintOn(g);
    window->ObliquityIncreaseCanvasE()->PaintOn(g);
    window->SolDecreaseCanvasC()->PaintOn(g);
    const auto drawn = Primitives(calls);
    ASSERT_EQ(drawn.size(), 12u);
    // Index 3 is the first box's sign, black, as in the latitude-minus drawing. Index 7 is the
    // second box's sign, and index 11 the third's.
    EXPECT_EQ(drawn[3].color, QColor(0, 0, 0));
    EXPECT_EQ(drawn[7].text, "+");
    EXPECT_EQ(drawn[11].text, "-");
    EXPECT_EQ(drawn[11].color, QColor(100, 100, 100));
}

TEST_F(ParameterControls, ResetSetsObliquityEccentricityPrecessionInOrder) {
    // Moves the D parameters off their starting values, plus a yearly latitude and a tab-1
    // obliquity that the reset must leave alone.
    window->ObliquityScrollBarD()->setValue(100);
    window->EccentricityScrollBarD()->setValue(200);
    window->PrecessionScrollBarD()->setValue(10);
    window->YearlyLatScrollBar1()->setValue(300);
    window->ObliquityScrollBarA()->setValue(3);
    const OrreluxModel before = window->State;

    // Connected after the window's own handlers, it records the order in which the reset changes
    // the bars.
    std::vector<std::string> order;
    for (QScrollBar* bar : {window->ObliquityScrollBarD(), window->EccentricityScrollBarD(),
                            window->PrecessionScrollBarD()})
        QObject::connect(bar, &QScrollBar::valueChanged,
                         [&order, bar] { order.push_back(bar->objectName().toStdString()); });
    const auto refreshes = refreshCounts();
    window->ResetPushButtonD()->click();

    EXPECT_EQ(order, (std::vector<std::string>{"ObliquityScrollBarD", "EccentricityScrollBarD",
                                               "PrecessionScrollBarD"}));
    // Three repaints, one for each parameter the reset changed.
    expectRefreshed(refreshes, "YearlyTrendsCanvas", 3);
    const OrreluxModel& s = window->State;
    // The starting values come back: bar 47 gives 23.5, 17 gives 0.017, and 256 gives 256.
    EXPECT_EQ(s.Obliquity[4], 23.5);
    EXPECT_EQ(s.Eccentricity[4], 0.017);
    EXPECT_EQ(s.Precession[4], 256.0);
    EXPECT_EQ(text("ObliquityOutLabelD"), "23.5\u00BA");
    EXPECT_EQ(text("EccentricityOutLabelD"), "0.017");
    EXPECT_EQ(text("PrecessionOutLabelD"), "256\u00BA");
    // Latitudes, other tabs and their controls are untouched.
    EXPECT_EQ(window->YearlyLatScrollBar1()->value(), 300);
    EXPECT_EQ(s.YearlyLat1, before.YearlyLat1);
    // Bar 300 gives (300 - 180) / 2 = 60.
    EXPECT_EQ(text("YearlyLatOutLabel1"), "60.0\u00BAN");
    // Bar 3 gives 3 / 2 = 1.5.
    EXPECT_EQ(s.Obliquity[1], 1.5);
    EXPECT_EQ(window->ObliquityScrollBarA()->value(), 3);
    EXPECT_EQ(s.Latitude, before.Latitude);

    // With only the precession off, only the precession changes.
    window->PrecessionScrollBarD()->setValue(11);
    order.clear();
    window->ResetPushButtonD()->click();
    // A bar already at its starting value emits no valueChanged, so only precession is recorded.
    EXPECT_EQ(order, (std::vector<std::string>{"PrecessionScrollBarD"}));
}

TEST_F(ParameterControls, DailyTrendsViewSwitchRenamesTheGridAndShowsItsControls) {
    QComboBox* view = window->ViewDeclinationCirclePopupMenu();
    QCheckBox* grid = window->DirectionCheckBox();
    // Non-default settings, to show that switching views keeps them.
    window->ShowTimeCheckBox()->setChecked(true);
    window->SunSizeSlider()->setValue(7);
    EXPECT_EQ(grid->text().toStdString(), "Direction and Angle Grids");
    const QString atStartUp = grid->text();
    ASSERT_EQ(view->currentIndex(), 0);
    const QString startView = view->currentText();

    const std::vector<QWidget*> solRow = {window->SolLabelC(), window->SolScrollBarC(),
                                          window->SolDecreaseCanvasC(),
                                          window->SolIncreaseCanvasC(), window->SolOutLabelC()};
    const std::vector<QWidget*> sunControls = {window->NoSunLabel(),       window->MaxSunLabel(),
                                               window->SunSizeSlider(),    window->SunSizeLabel(),
                                               window->ShowTimeCheckBox(), grid};
    // The sol row stays shown in every view. The sun controls, the grid box included, follow
    // sunShown.
    const auto expectShown = [&](bool sunShown) {
        for (QWidget* w : solRow) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        for (QWidget* w : sunControls)
            EXPECT_EQ(w->isHidden(), !sunShown) << w->objectName().toStdString();
    };

    auto refreshes = refreshCounts();
    // View 2 renames the box, keeps the sun controls, and repaints only the Daily Trends diagram.
    view->setCurrentIndex(2);
    EXPECT_EQ(grid->text().toStdString(), "Direction Grid");
    expectShown(true);
    expectRefreshed(refreshes, "DailyTrendsCanvas");

    view->setCurrentIndex(3);
    EXPECT_EQ(grid->text().toStdString(), "Direction Grid");
    // View 3 hides the sun controls.
    expectShown(false);

    view->setCurrentIndex(1);
    EXPECT_EQ(grid->text().toStdString(), "East/West Grid");
    expectShown(true);
    EXPECT_TRUE(window->ShowTimeCheckBox()->isChecked());
    // Hiding and showing the controls keeps the check box and slider values set earlier.
    EXPECT_EQ(window->SunSizeSlider()->value(), 7);

    view->setCurrentIndex(0);
    // Coming back to view 0 gives a caption different from the one read at start-up.
    EXPECT_EQ(grid->text().toStdString(), "North/South Grid");

    // The document on the views describes the view the program starts in,
    // and names the box as it reads at start-up and as it reads after coming
    // back to that view from another.
    QFile document(QStringLiteral(ORRELUX_DOCUMENT_SOURCE_DIR "/UsingDeclinationCircles.md"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(document.readAll());
    // The text after the bold title of the starting view, up to the end of that line, is taken as
    // that view's paragraph.
    const QString paragraph = text.section("**" + startView + ".**", 1).section('\n', 0, 0);
    ASSERT_FALSE(paragraph.isEmpty());
    // The sentence must quote both captions: atStartUp, and the box's current text after returning
    // to view 0.
    EXPECT_TRUE(paragraph.contains("The program starts in this view, with the box called \"" +
                                   atStartUp +
                                   "\"; once you have picked another view from the menu and "
                                   "come back to this one, the box is called \"" +
                                   grid->text() + "\"."))
        << paragraph.toStdString();
}

TEST_F(ParameterControls, OrbitCanvasPaintsTheDiagramOfItsControls) {
    window->SolScrollBarA()->setValue(172);
    window->OrbitViewPopupMenu()->setCurrentIndex(1);
    std::vector<GraphicsCall> calls;
    // The recording surface is 800 by 685.
    Graphics g(nullptr, 800, 685);
    g.SetRecorder(&calls);
    window->PlanetOrbitCanvas()->PaintOn(g);
    EXPECT_EQ(window->State.DateOut, "172");
    bool solLine = false;
    for (const auto& c : calls) solLine |= c.op == GraphicsOp::DrawString && c.text == "Sol = 172";
    EXPECT_TRUE(solLine);
    ASSERT_FALSE(calls.empty());
    // The second recorded call must be a black rectangle fill.
    EXPECT_EQ(calls[1].op, GraphicsOp::FillRect);
    EXPECT_EQ(calls[1].color, QColor(0, 0, 0));
}

// Each of the four controls the diagram reads changes the picture: the canvas
// draws exactly what the drawing makes of those settings.
TEST_F(ParameterControls, OrbitCanvasReadsTheSolViewAndBothCheckBoxes) {
    struct Case {
        int sol;
        int view;
        bool special;
        bool perpendicular;
    };
    const Case cases[] = {
        {1, 0, false, true}, {100, 1, true, false}, {250, 2, true, true},
        {4, 1, false, true}, {300, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sol << " " << c.view << " " << c.special << " " << c.perpendicular);
        window->SolScrollBarA()->setValue(c.sol);
        window->OrbitViewPopupMenu()->setCurrentIndex(c.view);
        window->ShowSpecialLatitudesCheckBox()->setChecked(c.special);
        window->OrbitPerpendicularCheckBox()->setChecked(c.perpendicular);

        // A copy of the window's model, so the expected drawing uses the same state the canvas
        // reads.
        OrreluxModel expectedState = window->State;
        PlanetOrbitInputs in;
        // Tab 1 selects the Planet's Orbit elements of the per-tab arrays.
        in.tab = 1;
        in.sol = c.sol;
        in.view = c.view;
        in.showSpecialLatitudes = c.special;
        in.perpendicular = c.perpendicular;
        std::vector<GraphicsCall> expected;
        Graphics e(nullptr, 800, 685);
        e.SetRecorder(&expected);
        DrawPlanetOrbit(e, expectedState, in);

        std::vector<GraphicsCall> calls;
        Graphics g(nullptr, 800, 685);
        g.SetRecorder(&calls);
        window->PlanetOrbitCanvas()->PaintOn(g);
        // Op, arguments and text are compared call by call; colour is not compared.
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].op, expected[k].op) << k;
            EXPECT_EQ(calls[k].args, expected[k].args) << k;
            EXPECT_EQ(calls[k].text, expected[k].text) << k;
        }
    }
}

// For each record, the handler names built from its events must match, in order, the HandlerTable
// rows naming that control.
TEST(ControlCreation, EveryRecordsEventsAreTheHandlerRowsOfItsControl) {
    std::size_t rows = 0;
    for (const LayoutRecord& record : ControlLayout()) {
        std::vector<std::string> fromRows;
        for (const HandlerRow& row : HandlerTable())
            if (row.control == record.name) fromRows.emplace_back(row.handler);
        std::vector<std::string> fromRecord;
        for (EventKind event : record.events) fromRecord.push_back(HandlerName(record, event));
        EXPECT_EQ(fromRecord, fromRows) << record.name;
        rows += fromRows.size();
    }
    // Equal totals mean no HandlerTable row names a control outside the layout.
    EXPECT_EQ(rows, HandlerTable().size());
}
