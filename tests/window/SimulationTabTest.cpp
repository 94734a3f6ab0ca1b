// The simulation tabs: the handler rows that each control's record implies,
// the parameter lines, and the tab objects that serve their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "window/DailyTrendsSimulation.h"
#include "window/EarthComparisonSimulation.h"
#include "window/LayoutTable.h"
#include "window/OrreluxWindow.h"
#include "window/PlanetOrbitSimulation.h"
#include "window/PlanetViewSimulation.h"
#include "window/YearlyTrendsSimulation.h"

namespace orrelux {
namespace {

// Looks up a layout record by control name. When there is none it throws, and gtest reports the
// exception as a failure of the running test. The reference returned points into the layout's own
// storage.
const LayoutRecord& Rec(const char* name) {
    const LayoutRecord* r = FindLayoutRecord(name);
    if (!r) throw std::runtime_error(std::string("no record ") + name);
    return *r;
}

// Holds the fields of a HandlerRow that the tests compare, leaving out the control name. The
// defaulted == compares every field.
struct Row {
    EventKind event;
    std::string handler;
    HandlerFamily family;
    int tab;
    int value;
    std::string target;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> RowsOf(const LayoutRecord& record) {
    std::vector<Row> rows;
    for (const HandlerRow& r : HandlerRowsOf(record)) {
        // Every row produced from a record must belong to that record's control. Only then is it
        // copied into a Row.
        EXPECT_EQ(r.control, record.name);
        rows.push_back({r.event, r.handler, r.family, r.tab, r.value, r.target});
    }
    return rows;
}

// gtest calls this to print a Row in failure messages. The family is printed as its integer value.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.handler << " family " << static_cast<int>(r.family) << " tab " << r.tab << " value "
        << r.value << " target " << r.target;
}

// A step box's record names the scroll bar it steps and which way; its two
// rows follow from that alone.
TEST(StepBoxRecord, BindingsFollowFromTheScrollBarItSteps) {
    using E = EventKind;
    using F = HandlerFamily;
    // The record is copied, so the changes to line and linePart below touch only this local copy
    // and not the layout.
    LayoutRecord box = Rec("ObliquityDecreaseCanvasE");
    EXPECT_EQ(box.line, "ObliquityScrollBarE");
    EXPECT_EQ(box.linePart, LinePart::DecreaseBox);
    // A decrease box gives step −1 in both rows. The Paint row has no target, and the MouseDown
    // row targets the scroll bar. Handler names are the control name plus "_" and the event name.
    EXPECT_EQ(
        RowsOf(box),
        (std::vector<Row>{{E::Paint, "ObliquityDecreaseCanvasE_Paint", F::StepBoxPaint, 5, -1, ""},
                          {E::MouseDown, "ObliquityDecreaseCanvasE_MouseDown", F::StepBoxMouseDown,
                           5, -1, "ObliquityScrollBarE"}}));

    // Naming another scroll bar and the other direction changes the rows with it.
    box.line = "PrecessionScrollBarE";
    box.linePart = LinePart::IncreaseBox;
    // The handler names stay the same because they come from the record's name. The step turns to
    // 1 and the target follows the new scroll bar, so these values come from line and linePart,
    // not from the name.
    EXPECT_EQ(
        RowsOf(box),
        (std::vector<Row>{{E::Paint, "ObliquityDecreaseCanvasE_Paint", F::StepBoxPaint, 5, 1, ""},
                          {E::MouseDown, "ObliquityDecreaseCanvasE_MouseDown", F::StepBoxMouseDown,
                           5, 1, "PrecessionScrollBarE"}}));

    // The one box drawn its own way.
    const std::vector<Row> latitudeMinus = RowsOf(Rec("LatitudeDecreaseCanvasA"));
    // LatitudeDecreaseCanvasA paints with its own family, yet its MouseDown still steps its scroll
    // bar like every other box.
    ASSERT_EQ(latitudeMinus.size(), 2u);
    EXPECT_EQ(latitudeMinus[0].family, F::OrbitLatitudeMinusBoxPaint);
    EXPECT_EQ(latitudeMinus[1].target, "LatitudeScrollBarA");
    // Setting blackMinus on an unrelated record picks the same paint family. The family therefore
    // follows the flag, not the control's name.
    box.blackMinus = true;
    EXPECT_EQ(RowsOf(box)[0].family, F::OrbitLatitudeMinusBoxPaint);
}

// Every member of a line stands on its scroll bar's page; every step box is a
// canvas bound to Paint, then MouseDown, that steps its line's scroll bar.
TEST(StepBoxRecord, EveryStepBoxTakesItsPageAndRowsFromItsScrollBar) {
    int boxes = 0;
    for (const LayoutRecord& r : ControlLayout()) {
        // A record with an empty line belongs to no line, so it is skipped.
        if (r.line.empty()) continue;
        SCOPED_TRACE(r.name);
        const LayoutRecord& bar = Rec(r.line.c_str());
        EXPECT_EQ(bar.linePart, LinePart::ScrollBar);
        EXPECT_EQ(r.page, bar.page);
        // Captions and readouts are checked only for standing on their scroll bar's page.
        if (r.role != ControlRole::StepBox) continue;
        ++boxes;
        EXPECT_EQ(r.controlClass, ControlClass::Canvas);
        EXPECT_EQ(r.events, (std::vector<EventKind>{EventKind::Paint, EventKind::MouseDown}));
        // Rows are gathered from the whole handler table, so a stray extra row for a box anywhere
        // would break the count of 2.
        std::vector<const HandlerRow*> rows;
        for (const HandlerRow& row : HandlerTable())
            if (row.control == r.name) rows.push_back(&row);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1]->target, r.line);
        // StepOf turns the line part into the signed step (−1 for a decrease box, 1 for an
        // increase box). Both rows carry the same step, and it is never 0.
        EXPECT_EQ(rows[0]->value, StepOf(r.linePart));
        EXPECT_EQ(rows[1]->value, StepOf(r.linePart));
        EXPECT_NE(StepOf(r.linePart), 0);
    }
    // 48 is 2 step boxes for each of the 24 lines.
    EXPECT_EQ(boxes, 48);
}

// The five controls of each of the 24 lines, names as the window's design has them.
struct LineNames {
    // The names are compared exactly as written here, including the irregular ones on tabs 2, 3
    // and 5.
    const char* scrollBar;
    LineQuantity quantity;
    const char* decrease;
    const char* increase;
    const char* caption;
    const char* readout;
};

using Q = LineQuantity;
// Keyed by tab index, with each vector in the order Lines() returns. Tabs 1 to 4 have five lines
// each and tab 5 has four, giving 24 in all. Tab 4 has two yearly latitude lines where the others
// have Sol and Latitude.
const std::map<int, std::vector<LineNames>> kLines = {
    {1,
     {{"SolScrollBarA", Q::Sol, "SolDecreaseCanvasA", "SolIncreaseCanvasA", "SolLabelA",
       "SolOutLabelA"},
      {"LatitudeScrollBarA", Q::Latitude, "LatitudeDecreaseCanvasA", "LatitudeIncreaseCanvasA",
       "LatitudeLabelA", "LatitudeOutLabelA"},
      {"ObliquityScrollBarA", Q::Obliquity, "ObliquityDecreaseCanvasA", "ObliquityIncreaseCanvasA",
       "ObliquityLabelA", "ObliquityOutLabelA"},
      {"EccentricityScrollBarA", Q::Eccentricity, "EccentricityDecreaseCanvasA",
       "EccentricityIncreaseCanvasA", "EccentricityLabelA", "EccentricityOutLabelA"},
      {"PrecessionScrollBarA", Q::Precession, "PrecessionDecreaseCanvasA",
       "PrecessionIncreaseCanvasA", "PrecessionLabelA", "PrecessionOutLabelA"}}},
    {2,
     {{"SolScrollBarB", Q::Sol, "SolDecreaseCanvasB", "SolIncreaseCanvasB", "SolLabelB",
       "SolOutLabelB"},
      {"LatitudeScrollBarB", Q::Latitude, "LatitudeDecreaseCanvasB", "LatitudeIncreaseCanvasB",
       "LatitudeLabelB", "LatitudeOutLabelB"},
      {"ObliquityScrollBarB", Q::Obliquity, "ObliquityDecreaseCanvasB", "ObliquityIncreaseCanvasB",
       "ObliquityLabelB", "ObliquityOutLabelB"},
      {"EccentricityScrollBarB", Q::Eccentricity, "EccentricityDecreaseCanvasB",
       "EccentricityIncreaseCanvasB", "EccentricityLabelB", "EccentricityOutLabelB"},
      {"PrecessionScrollBarB", Q::Precession, "PrecessionDecreaseCanvasB",
       "PrecessionIncreaseCanvasB", "PrecessionLabelB3", "PrecessionOutLabelB"}}},
    {3,
     {{"SolScrollBarC", Q::Sol, "SolDecreaseCanvasC", "SolIncreaseCanvasC", "SolLabelC",
       "SolOutLabelC"},
      {"LatitudeScrollBarC", Q::Latitude, "LatitudeDecreaseCanvasC", "LatitudeIncreaseCanvasC",
       "LatitudeLabelC", "LatitudeOutLabelC"},
      {"ObliquityScrollBarC", Q::Obliquity, "ObliquityDecreaseCanvasC", "ObliquityIncreaseCanvasC",
       "ObliquityLabelC", "ObliquityOutLabelC"},
      {"EccentricityScrollBarC", Q::Eccentricity, "EccentricityDecreaseCanvasC",
       "EccentricityIncreaseCanvasC", "EccentricityLabelC", "EccentricityOutLabelC"},
      {"PrecessionScrollBarC", Q::Precession, "PrecessionDecreaseCanvasC",
       "PrecessionIncreaseCanvasC", "PrecessionLabelC3", "PrecessionOutLabelC"}}},
    {4,
     {{"YearlyLatScrollBar1", Q::YearlyLatitude1, "YearlyLat1DecreaseCanvasD",
       "YearlyLat1IncreaseCanvasD", "YearlyLatLabel1", "YearlyLatOutLabel1"},
      {"YearlyLatScrollBar2", Q::YearlyLatitude2, "YearlyLat2DecreaseCanvasD",
       "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2", "YearlyLatOutLabel2"},
      {"ObliquityScrollBarD", Q::Obliquity, "ObliquityDecreaseCanvasD", "ObliquityIncreaseCanvasD",
       "ObliquityLabelD", "ObliquityOutLabelD"},
      {"EccentricityScrollBarD", Q::Eccentricity, "EccentricityDecreaseCanvasD",
       "EccentricityIncreaseCanvasD", "EccentricityLabelD", "EccentricityOutLabelD"},
      {"PrecessionScrollBarD", Q::Precession, "PrecessionDecreaseCanvasD",
       "PrecessionIncreaseCanvasD", "PrecessionLabelD", "PrecessionOutLabelD"}}},
    {5,
     {{"LatitudeScrollBarE", Q::Latitude, "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE",
       "LatitudeLabelE", "LatitudeOutLabelE"},
      {"ObliquityScrollBarE", Q::Obliquity, "ObliquityDecreaseCanvasE", "ObliquityIncreaseCanvasE",
       "ObliquityLabelE", "ObliquityOutLabelE"},
      {"EccentricityScrollBarE", Q::Eccentricity, "EccentricityDecreaseCanvasE",
       "EccentricityIncreaseCanvasE", "EccentricityLabelE", "EccentricityOutLabelE"},
      {"PrecessionScrollBarE", Q::Precession, "PrecessionDecreaseCanvasE",
       "PrecessionIncreaseCanvasE", "AppVariableLabel3", "PrecessionOutLabelE2"}}},
};

class SimulationTabs : public testing::Test {
protected:
    void SetUp() override { window = std::make_unique<OrreluxWindow>(); }

    // Returns the control's object name as a std::string so it can be compared with the name
    // literals.
    std::string name(const QWidget* control) const { return control->objectName().toStdString(); }

    std::unique_ptr<OrreluxWindow> window;
};

TEST_F(SimulationTabs, OneObjectOfItsOwnClassPerSimulationTab) {
    EXPECT_NE(dynamic_cast<PlanetOrbitSimulation*>(window->Tab(1)), nullptr);
    EXPECT_NE(dynamic_cast<PlanetViewSimulation*>(window->Tab(2)), nullptr);
    EXPECT_NE(dynamic_cast<DailyTrendsSimulation*>(window->Tab(3)), nullptr);
    EXPECT_NE(dynamic_cast<YearlyTrendsSimulation*>(window->Tab(4)), nullptr);
    EXPECT_NE(dynamic_cast<EarthComparisonSimulation*>(window->Tab(5)), nullptr);
    // Indexes outside 1 to 5, including 0, return null rather than a tab.
    for (int index : {-1, 0, 6, 7}) EXPECT_EQ(window->Tab(index), nullptr) << index;
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        SimulationTab* tab = window->Tab(index);
        EXPECT_EQ(tab->Index(), index);
        // The addresses are compared, so every tab works on the window's single State rather than
        // on a copy.
        EXPECT_EQ(&tab->State(), &window->State);
    }
}

TEST_F(SimulationTabs, EachTabHoldsItsOwnControls) {
    // The space at index 0 is a placeholder so that tab index 1 maps to letter A.
    const char* const letters = " ABCDE";
    const char* const diagrams[] = {"",
                                    "PlanetOrbitCanvas",
                                    "PlanetViewCanvas",
                                    "DailyTrendsCanvas",
                                    "YearlyTrendsCanvas",
                                    "EarthComparisonCanvas"};
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const SimulationTab& tab = *window->Tab(index);
        const std::string letter(1, letters[index]);
        EXPECT_EQ(tab.DiagramCanvas(), window->FindControl(diagrams[index]));
        EXPECT_EQ(tab.Logo(), window->FindControl("TavimoCanvas" + letter));
        EXPECT_EQ(tab.ResetButton(), window->FindControl("ResetPushButton" + letter));
        EXPECT_EQ(tab.ChallengeMenu(), window->FindControl("ChallengePopupMenu" + letter));
        EXPECT_EQ(tab.ChallengeArea(), window->FindControl("ChallengeTextArea" + letter));
    }
    // These static_casts rely on each tab's class, which OneObjectOfItsOwnClassPerSimulationTab
    // checks.
    auto* orbit = static_cast<PlanetOrbitSimulation*>(window->Tab(1));
    EXPECT_EQ(orbit->OrbitView(), window->OrbitViewPopupMenu());
    EXPECT_EQ(orbit->SpecialLatitudes(), window->ShowSpecialLatitudesCheckBox());
    EXPECT_EQ(orbit->Perpendicular(), window->OrbitPerpendicularCheckBox());
    auto* view = static_cast<PlanetViewSimulation*>(window->Tab(2));
    EXPECT_EQ(view->Illumination(), window->PlanetViewPopupMenu());
    EXPECT_EQ(view->ViewPoint(), window->ViewPlanetPopupMenu());
    EXPECT_EQ(view->ReferenceLatitudes(), window->ReferenceLatitudesCheckBox());
    EXPECT_EQ(view->Longitudes(), window->LongitudeCheckBox());
    auto* daily = static_cast<DailyTrendsSimulation*>(window->Tab(3));
    EXPECT_EQ(daily->View(), window->ViewDeclinationCirclePopupMenu());
    EXPECT_EQ(daily->Grid(), window->DirectionCheckBox());
    EXPECT_EQ(daily->SunSize(), window->SunSizeSlider());
    EXPECT_EQ(daily->ShowTime(), window->ShowTimeCheckBox());
    auto* yearly = static_cast<YearlyTrendsSimulation*>(window->Tab(4));
    EXPECT_EQ(yearly->Chart(), window->YearlyTrendsPopupMenu());
    EXPECT_EQ(yearly->FirstLatitude().ScrollBar(), window->YearlyLatScrollBar1());
    EXPECT_EQ(yearly->SecondLatitude().ScrollBar(), window->YearlyLatScrollBar2());
    EXPECT_EQ(static_cast<EarthComparisonSimulation*>(window->Tab(5))->Variable(),
              window->VariablePopupMenu());
}

TEST_F(SimulationTabs, EachTabHasItsParameterLines) {
    // A set keeps one entry per control. A size of exactly 24 × 5 = 120 therefore shows that no
    // control belongs to two lines.
    std::set<const QWidget*> members;
    for (const auto& [index, expected] : kLines) {
        SCOPED_TRACE(index);
        const SimulationTab& tab = *window->Tab(index);
        ASSERT_EQ(tab.Lines().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const LineNames& e = expected[i];
            const ParameterLine& line = *tab.Lines()[i];
            SCOPED_TRACE(e.scrollBar);
            EXPECT_EQ(line.Name(), e.scrollBar);
            EXPECT_EQ(line.Quantity(), e.quantity);
            // Line(quantity) must find this very line object, not merely one with the same name.
            EXPECT_EQ(tab.Line(e.quantity), &line);
            EXPECT_EQ(name(line.ScrollBar()), e.scrollBar);
            EXPECT_EQ(name(line.DecreaseBox()), e.decrease);
            EXPECT_EQ(name(line.IncreaseBox()), e.increase);
            EXPECT_EQ(name(line.Caption()), e.caption);
            EXPECT_EQ(name(line.Readout()), e.readout);
            members.insert({line.ScrollBar(), line.DecreaseBox(), line.IncreaseBox(),
                            line.Caption(), line.Readout()});
        }
    }
    // About 120 of the window's 166 controls belong to a line, each to one.
    EXPECT_EQ(members.size(), 120u);
    // A quantity the tab has no line for returns null, as with Sol on tab 5 and Latitude on tab 4.
    EXPECT_EQ(window->Tab(5)->Line(LineQuantity::Sol), nullptr);
    EXPECT_EQ(window->Tab(4)->Line(LineQuantity::Latitude), nullptr);
}

TEST_F(SimulationTabs, ALineShowsAndHidesItsFiveControls) {
    // This is taken by reference, so SetVisible and Apply act on the window's own controls.
    ParameterLine& line = static_cast<YearlyTrendsSimulation*>(window->Tab(4))->SecondLatitude();
    const QWidget* const controls[] = {line.ScrollBar(), line.DecreaseBox(), line.IncreaseBox(),
                                       line.Caption(), line.Readout()};
    const auto expectHidden = [&](bool hidden) {
        for (const QWidget* c : controls) EXPECT_EQ(c->isHidden(), hidden) << name(c);
        // The first latitude line must stay shown, which proves that a line hides only its own
        // five controls.
        EXPECT_FALSE(window->YearlyLatScrollBar1()->isHidden());
    };
    line.SetVisible(false);
    expectHidden(true);
    line.SetVisible(true);
    expectHidden(false);
    // A diagram's rule: hide, keep, show.
    line.Apply(ControlVisibility::Hide);
    // Keep leaves the line as it is, so after Hide it is still hidden.
    expectHidden(true);
    line.Apply(ControlVisibility::Keep);
    expectHidden(true);
    line.Apply(ControlVisibility::Show);
    expectHidden(false);
}

TEST_F(SimulationTabs, TabsGatherTheirDiagramsInputsFromTheirControls) {
    const auto& yearly = *static_cast<YearlyTrendsSimulation*>(window->Tab(4));
    window->YearlyTrendsPopupMenu()->setCurrentIndex(6);
    window->YearlyLatScrollBar1()->setValue(300);
    window->YearlyLatScrollBar2()->setValue(12);
    // Inputs reads the controls at the moment of the call, so the values set just above are the
    // ones returned. Scroll value 300 gives the legend 60.0ºN and 12 gives 84.0ºS.
    const YearlyTrendsInputs y = yearly.Inputs();
    EXPECT_EQ(y.chart, 6);
    EXPECT_EQ(y.latitude1Value, 300);
    EXPECT_EQ(y.latitude2Value, 12);
    EXPECT_EQ(y.legend1.toStdString(), "60.0\u00BAN");
    EXPECT_EQ(y.legend2.toStdString(), "84.0\u00BAS");

    const auto& daily = *static_cast<DailyTrendsSimulation*>(window->Tab(3));
    window->SolScrollBarC()->setValue(172);
    window->LatitudeScrollBarC()->setValue(20);
    window->ViewDeclinationCirclePopupMenu()->setCurrentIndex(2);
    window->DirectionCheckBox()->setChecked(true);
    window->SunSizeSlider()->setValue(3);
    window->ShowTimeCheckBox()->setChecked(true);
    const DailyTrendsInputs d = daily.Inputs();
    EXPECT_EQ(d.sol, 172);
    EXPECT_EQ(d.latitudeValue, 20);
    // Index 2 of the declination circle view menu yields MapViewFromAbove.
    EXPECT_EQ(d.view, MapViewFromAbove);
    EXPECT_TRUE(d.directionGrid);
    EXPECT_EQ(d.sunSize, 3);
    EXPECT_TRUE(d.showTime);

    const auto& view = *static_cast<PlanetViewSimulation*>(window->Tab(2));
    window->SolScrollBarB()->setValue(80);
    window->LatitudeScrollBarB()->setValue(355);
    window->PlanetViewPopupMenu()->setCurrentIndex(5);
    window->ViewPlanetPopupMenu()->setCurrentIndex(1);
    window->LongitudeCheckBox()->setChecked(true);
    const PlanetViewInputs v = view.Inputs();
    EXPECT_EQ(v.sol, 80);
    // The latitude scroll value 355 is passed through unchanged as latitudeStep.
    EXPECT_EQ(v.latitudeStep, 355);
    EXPECT_EQ(v.PlanetViewVariable, 5);
    EXPECT_EQ(v.PlanetViewpoint, 1);
    // The reference latitudes box is not touched in this test, so false is its starting value.
    EXPECT_FALSE(v.referenceLatitudes);
    EXPECT_TRUE(v.longitudes);

    const PlanetOrbitInputs o = static_cast<PlanetOrbitSimulation*>(window->Tab(1))->Inputs();
    EXPECT_EQ(o.tab, 1);
    // Tab 1's controls are not touched either, so sol 1 and perpendicular true are the values the
    // window starts with.
    EXPECT_EQ(o.sol, 1);
    EXPECT_FALSE(o.showSpecialLatitudes);
    EXPECT_TRUE(o.perpendicular);
}

// The canvas paint and the export draw through the same routine: a tab's
// draw() makes the same calls on a surface as its canvas's Paint handler,
// with the same effect on the state.
TEST_F(SimulationTabs, DrawIsWhatTheCanvasPaints) {
    // These are set once before the loop and change only tab 1's inputs. Sol 200 is why tab 1
    // paints the date "200".
    window->SolScrollBarA()->setValue(200);
    window->OrbitViewPopupMenu()->setCurrentIndex(2);
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        SimulationTab& tab = *window->Tab(index);
        std::vector<GraphicsCall> painted;
        // Both surfaces have no target and the same 800 by 685 size. Their recorders capture each
        // call, so painting and drawing can be compared call by call.
        Graphics canvasSurface(nullptr, 800, 685);
        canvasSurface.SetRecorder(&painted);
        // DateOut is cleared before each pass, so the value compared afterwards is the one that
        // pass wrote.
        window->State.DateOut.clear();
        tab.DiagramCanvas()->PaintOn(canvasSurface);
        const std::string paintedDate = window->State.DateOut;

        std::vector<GraphicsCall> drawn;
        Graphics exportSurface(nullptr, 800, 685);
        exportSurface.SetRecorder(&drawn);
        window->State.DateOut.clear();
        tab.draw(exportSurface);
        EXPECT_EQ(window->State.DateOut, paintedDate);

        // The sizes are asserted first so the indexed loop below stays in range.
        ASSERT_EQ(drawn.size(), painted.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(drawn[k].op, painted[k].op) << k;
            EXPECT_EQ(drawn[k].args, painted[k].args) << k;
            EXPECT_EQ(drawn[k].text, painted[k].text) << k;
        }
        if (index == 1) {
            // Tab 1 must record at least one call. Without this, two empty recordings would pass
            // trivially.
            EXPECT_FALSE(drawn.empty());
            EXPECT_EQ(paintedDate, "200");
        }
    }
}

// The tab's handlers act on the tab's own element of the state, whichever tab
// is selected.
TEST_F(SimulationTabs, ResetActsOnItsOwnTabOnly) {
    for (int index = 1; index <= 5; ++index) {
        SimulationTab& tab = *window->Tab(index);
        // Each tab's obliquity scroll bar is set to its own index. The check at the end shows that
        // this stores index/2.0 in the state, for example 3 → 1.5.
        tab.Line(LineQuantity::Obliquity)->ScrollBar()->setValue(index);
    }
    // Only tab 2's Reset is clicked. Its obliquity returns to 23.5 and its readout shows "23.5º",
    // while tabs 1, 3, 4 and 5 keep index/2.0.
    window->Tab(2)->ResetButton()->click();
    EXPECT_EQ(window->State.Obliquity[2], 23.5);
    EXPECT_EQ(window->ObliquityOutLabelB()->text().toStdString(), "23.5\u00BA");
    for (int index : {1, 3, 4, 5}) EXPECT_EQ(window->State.Obliquity[index], index / 2.0) << index;
}

}  // namespace
}  // namespace orrelux
