// The layout table of the main window: roster, events, starting values and
// texts, checked against the window's conventions and the model.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/OrreluxModel.h"
#include "window/LayoutTable.h"

namespace orrelux {
namespace {

// Looks up a record and throws instead of returning null. A misspelled name then fails the test
// with that name, rather than crashing on a null dereference.
const LayoutRecord& Rec(const char* name) {
    const LayoutRecord* r = FindLayoutRecord(name);
    if (!r) throw std::runtime_error(std::string("no record ") + name);
    return *r;
}

// Pins the size and order of the table and the naming rule every record follows.
TEST(LayoutTable, RosterHas166UniquelyNamedControlsInCreationOrder) {
    const auto& table = ControlLayout();
    ASSERT_EQ(table.size(), 166u);
    std::set<std::string> names;
    for (size_t i = 0; i < table.size(); ++i) {
        const LayoutRecord& r = table[i];
        // number is the 1-based position in the table, so record i has number i + 1 and the table
        // is in creation order.
        EXPECT_EQ(r.number, static_cast<int>(i) + 1) << r.name;
        // set::insert reports false in .second when the name was already present.
        EXPECT_TRUE(names.insert(r.name).second) << "duplicate " << r.name;
        // Every name contains, as a substring, the string ControlClassName gives for its class.
        EXPECT_NE(r.name.find(ControlClassName(r.controlClass)), std::string::npos)
            << r.name << " does not name its class " << ControlClassName(r.controlClass);
        // The lookup must return the table's own element, not a copy, so the pointers are equal.
        EXPECT_EQ(FindLayoutRecord(r.name), &r);
    }
    EXPECT_EQ(table.front().name, "NavigationTabPanel");
    EXPECT_EQ(table.back().name, "ResetPushButtonA");
    // These two fixed numbers anchor the range 121 to 159 that
    // EveryStepBoxOfTheLastRowsNamesItsStep scans.
    EXPECT_EQ(Rec("ObliquityIncreaseCanvasC").number, 121);
    EXPECT_EQ(Rec("ObliquityLabelE").number, 151);
    // An unknown name yields nullptr. The precession read-out of that row is named
    // PrecessionOutLabelE2.
    EXPECT_EQ(FindLayoutRecord("PrecessionOutLabelE"), nullptr);
}

TEST(LayoutTable, ClassAndPageCounts) {
    // perClass counts records by class, and perPage counts them by page and then by class within
    // the page.
    std::map<ControlClass, int> perClass;
    std::map<int, std::map<ControlClass, int>> perPage;
    for (const LayoutRecord& r : ControlLayout()) {
        ++perClass[r.controlClass];
        ++perPage[r.page][r.controlClass];
    }
    using C = ControlClass;
    // The class totals add up to the 166 records: 61 + 51 + 24 + 12 + 6 + 5 + 5 + 1 + 1.
    const std::map<ControlClass, int> expectedClass{
        {C::Canvas, 61},    {C::Label, 51},   {C::ScrollBar, 24},
        {C::PopupMenu, 12}, {C::CheckBox, 6}, {C::PushButton, 5},
        {C::TextArea, 5},   {C::Slider, 1},   {C::TabPanel, 1}};
    EXPECT_EQ(perClass, expectedClass);

    // NoPage holds only the panel. The page totals are 1, 3, 33, 34, 37, 31, 26 and 1, again 166.
    // Scroll bars per page are 5 + 5 + 5 + 5 + 4 = 24.
    const std::map<int, std::map<ControlClass, int>> expectedPage{
        {NoPage, {{C::TabPanel, 1}}},
        {OverviewPage, {{C::Canvas, 2}, {C::PopupMenu, 1}}},
        {PlanetOrbitPage,
         {{C::Canvas, 12},
          {C::Label, 10},
          {C::ScrollBar, 5},
          {C::PopupMenu, 2},
          {C::CheckBox, 2},
          {C::TextArea, 1},
          {C::PushButton, 1}}},
        {PlanetViewPage,
         {{C::Canvas, 12},
          {C::Label, 10},
          {C::ScrollBar, 5},
          {C::PopupMenu, 3},
          {C::CheckBox, 2},
          {C::TextArea, 1},
          {C::PushButton, 1}}},
        {DailyTrendsPage,
         {{C::Canvas, 12},
          {C::Label, 13},
          {C::ScrollBar, 5},
          {C::PopupMenu, 2},
          {C::CheckBox, 2},
          {C::Slider, 1},
          {C::TextArea, 1},
          {C::PushButton, 1}}},
        {YearlyTrendsPage,
         {{C::Canvas, 12},
          {C::Label, 10},
          {C::ScrollBar, 5},
          {C::PopupMenu, 2},
          {C::TextArea, 1},
          {C::PushButton, 1}}},
        {EarthComparisonPage,
         {{C::Canvas, 10},
          {C::Label, 8},
          {C::ScrollBar, 4},
          {C::PopupMenu, 2},
          {C::TextArea, 1},
          {C::PushButton, 1}}},
        {AboutPage, {{C::Canvas, 1}}}};
    // Map equality also fails on any page or class that appears in one map but not the other, not
    // only on a wrong count.
    EXPECT_EQ(perPage, expectedPage);
}

TEST(LayoutTable, EveryRectangleLiesInsideTheDesignContentArea) {
    for (const LayoutRecord& r : ControlLayout()) {
        EXPECT_GE(r.left, 0) << r.name;
        EXPECT_GE(r.top, 0) << r.name;
        EXPECT_GT(r.width, 0) << r.name;
        EXPECT_GT(r.height, 0) << r.name;
        // The right edge may touch but not pass the design width: left 874 with width 150 passes
        // exactly when DesignWidth is 1024.
        EXPECT_LE(r.left + r.width, DesignWidth) << r.name;
        EXPECT_LE(r.top + r.height, DesignHeight) << r.name;
    }
}

TEST(LayoutTable, FocusOrderIsUniqueWithinEachPage) {
    std::map<int, std::set<int>> seen;
    // Tab order only has to be unique within a page. Records on different pages may share a
    // tabIndex, and NoPage is a page of its own here.
    for (const LayoutRecord& r : ControlLayout())
        EXPECT_TRUE(seen[r.page].insert(r.tabIndex).second)
            << r.name << " repeats tab order " << r.tabIndex;
}

TEST(LayoutTable, EventsFollowTheClassAndRoleOfEachControl) {
    using E = EventKind;
    // bindings counts event entries, and bound counts records with at least one.
    int bindings = 0;
    int bound = 0;
    int logos = 0;
    int diagrams = 0;
    int stepBoxes = 0;
    std::set<std::string> handlers;
    for (const LayoutRecord& r : ControlLayout()) {
        bindings += static_cast<int>(r.events.size());
        if (!r.events.empty()) ++bound;
        // Handler names must be unique across the whole table, so no two controls or events can
        // share a handler.
        for (EventKind e : r.events) EXPECT_TRUE(handlers.insert(HandlerName(r, e)).second);
        switch (r.controlClass) {
            case ControlClass::Canvas:
                // Canvases fall into three roles by a fixed rule: the name prefix picks the logos,
                // a 20 by 20 size picks the step boxes, and every other canvas is a diagram.
                if (r.name.starts_with("TavimoCanvas")) {
                    ++logos;
                    EXPECT_EQ(r.events, std::vector<E>{E::MouseDown}) << r.name;
                    EXPECT_TRUE(r.logoBackdrop) << r.name;
                } else if (r.width == 20 && r.height == 20) {
                    ++stepBoxes;
                    EXPECT_EQ(r.events, (std::vector<E>{E::Paint, E::MouseDown})) << r.name;
                    EXPECT_FALSE(r.logoBackdrop) << r.name;
                } else {
                    ++diagrams;
                    EXPECT_EQ(r.events, std::vector<E>{E::Paint}) << r.name;
                }
                // No canvas, of any role, takes keyboard focus.
                EXPECT_FALSE(r.acceptFocus) << r.name;
                break;
            case ControlClass::ScrollBar:
            case ControlClass::Slider:
                EXPECT_EQ(r.events, std::vector<E>{E::ValueChanged}) << r.name;
                break;
            case ControlClass::PopupMenu:
                EXPECT_EQ(r.events, std::vector<E>{E::Change}) << r.name;
                break;
            case ControlClass::CheckBox:
            case ControlClass::PushButton:
                EXPECT_EQ(r.events, std::vector<E>{E::Action}) << r.name;
                break;
            // The remaining classes, labels, text areas and the tab panel, bind no events.
            default: EXPECT_TRUE(r.events.empty()) << r.name;
        }
    }
    // bound is 61 canvases, plus 24 scroll bars and a slider, plus 12 menus, 6 check boxes and 5
    // buttons, which is 109. Each of the 48 step boxes adds a second binding: 109 + 48 = 157.
    EXPECT_EQ(bindings, 157);
    EXPECT_EQ(bound, 109);
    // The three canvas roles add up to all 61 canvases: 6 + 7 + 48.
    EXPECT_EQ(logos, 6);
    EXPECT_EQ(diagrams, 7);
    EXPECT_EQ(stepBoxes, 48);
    // HandlerName joins the control's name and the event's name with an underscore.
    EXPECT_TRUE(handlers.count("SolScrollBarC_ValueChanged"));
    EXPECT_TRUE(handlers.count("TavimoCanvas0_MouseDown"));
    EXPECT_TRUE(handlers.count("PrecessionIncreaseCanvasE_Paint"));
    EXPECT_TRUE(handlers.count("ResetPushButtonA_Action"));
}

// Each scroll bar with its range, starting value and page step.
TEST(LayoutTable, ScrollBarRangesStartingValuesAndSteps) {
    struct Case {
        const char* name;
        int minimum, maximum, value, pageStep;
    };
    // Ranges and starting values are shared within each family, while page steps vary from row to
    // row.
    const Case cases[] = {
        {"SolScrollBarA", 1, 365, 1, 15},
        {"SolScrollBarB", 1, 365, 1, 15},
        {"SolScrollBarC", 1, 365, 1, 15},
        {"LatitudeScrollBarA", 0, 360, 270, 15},
        {"LatitudeScrollBarB", 0, 360, 270, 10},
        {"LatitudeScrollBarC", 0, 360, 270, 10},
        {"LatitudeScrollBarE", 0, 360, 270, 20},
        {"YearlyLatScrollBar1", 0, 360, 270, 10},
        {"YearlyLatScrollBar2", 0, 360, 90, 10},
        {"ObliquityScrollBarA", 0, 180, 47, 15},
        {"ObliquityScrollBarB", 0, 180, 47, 10},
        {"ObliquityScrollBarC", 0, 180, 47, 10},
        {"ObliquityScrollBarD", 0, 180, 47, 10},
        {"ObliquityScrollBarE", 0, 180, 47, 15},
        {"EccentricityScrollBarA", 0, 300, 17, 20},
        {"EccentricityScrollBarB", 0, 300, 17, 20},
        {"EccentricityScrollBarC", 0, 300, 17, 10},
        {"EccentricityScrollBarD", 0, 300, 17, 10},
        {"EccentricityScrollBarE", 0, 300, 17, 15},
        {"PrecessionScrollBarA", 0, 360, 256, 10},
        {"PrecessionScrollBarB", 0, 360, 256, 10},
        {"PrecessionScrollBarC", 0, 360, 256, 10},
        {"PrecessionScrollBarD", 0, 360, 256, 10},
        {"PrecessionScrollBarE", 0, 360, 256, 15},
        {"SunSizeSlider", 0, 16, 10, 2},
    };
    for (const Case& c : cases) {
        const LayoutRecord& r = Rec(c.name);
        EXPECT_EQ(r.minimum, c.minimum) << c.name;
        EXPECT_EQ(r.maximum, c.maximum) << c.name;
        EXPECT_EQ(r.value, c.value) << c.name;
        EXPECT_EQ(r.pageStep, c.pageStep) << c.name;
        // Every bar and the slider in the list step by 1 per line and report values while
        // dragging.
        EXPECT_EQ(r.lineStep, 1) << c.name;
        EXPECT_TRUE(r.liveScroll) << c.name;
        EXPECT_TRUE(r.acceptFocus) << c.name;
    }
    // Checks the shape of every scroll bar in the table, not only the listed ones: 16 high and 95
    // to 150 wide.
    for (const LayoutRecord& r : ControlLayout()) {
        if (r.controlClass != ControlClass::ScrollBar) continue;
        EXPECT_EQ(r.height, 16) << r.name;
        EXPECT_GE(r.width, 95) << r.name;
        EXPECT_LE(r.width, 150) << r.name;
    }
}

// A read-out starts with the text its scroll bar's handler would write for the
// scroll bar's starting value.
TEST(LayoutTable, ReadoutsAgreeWithTheirScrollBarsStartingValues) {
    // Sol read-outs show the raw value as a decimal integer. Parameter read-outs show whatever
    // text the model formats.
    enum Family { Sol, Parameter };
    struct Pair {
        const char* scrollBar;
        const char* readout;
        Family family;
        // Index into the model's per-tab output arrays, from 1 to 5.
        std::int64_t tab;
        std::int64_t kind;
    };
    // The precession read-out of the E row is PrecessionOutLabelE2.
    const Pair pairs[] = {
        {"SolScrollBarA", "SolOutLabelA", Sol, 1, 0},
        {"SolScrollBarB", "SolOutLabelB", Sol, 2, 0},
        {"SolScrollBarC", "SolOutLabelC", Sol, 3, 0},
        {"LatitudeScrollBarA", "LatitudeOutLabelA", Parameter, 1, LatitudeKind},
        {"LatitudeScrollBarB", "LatitudeOutLabelB", Parameter, 2, LatitudeKind},
        {"LatitudeScrollBarC", "LatitudeOutLabelC", Parameter, 3, LatitudeKind},
        {"LatitudeScrollBarE", "LatitudeOutLabelE", Parameter, 5, LatitudeKind},
        {"YearlyLatScrollBar1", "YearlyLatOutLabel1", Parameter, 4, LatitudeKind},
        {"YearlyLatScrollBar2", "YearlyLatOutLabel2", Parameter, 4, LatitudeKind},
        {"ObliquityScrollBarA", "ObliquityOutLabelA", Parameter, 1, ObliquityKind},
        {"ObliquityScrollBarB", "ObliquityOutLabelB", Parameter, 2, ObliquityKind},
        {"ObliquityScrollBarC", "ObliquityOutLabelC", Parameter, 3, ObliquityKind},
        {"ObliquityScrollBarD", "ObliquityOutLabelD", Parameter, 4, ObliquityKind},
        {"ObliquityScrollBarE", "ObliquityOutLabelE", Parameter, 5, ObliquityKind},
        {"EccentricityScrollBarA", "EccentricityOutLabelA", Parameter, 1, EccentricityKind},
        {"EccentricityScrollBarB", "EccentricityOutLabelB", Parameter, 2, EccentricityKind},
        {"EccentricityScrollBarC", "EccentricityOutLabelC", Parameter, 3, EccentricityKind},
        {"EccentricityScrollBarD", "EccentricityOutLabelD", Parameter, 4, EccentricityKind},
        {"EccentricityScrollBarE", "EccentricityOutLabelE", Parameter, 5, EccentricityKind},
        {"PrecessionScrollBarA", "PrecessionOutLabelA", Parameter, 1, PrecessionKind},
        {"PrecessionScrollBarB", "PrecessionOutLabelB", Parameter, 2, PrecessionKind},
        {"PrecessionScrollBarC", "PrecessionOutLabelC", Parameter, 3, PrecessionKind},
        {"PrecessionScrollBarD", "PrecessionOutLabelD", Parameter, 4, PrecessionKind},
        {"PrecessionScrollBarE", "PrecessionOutLabelE2", Parameter, 5, PrecessionKind},
    };
    std::set<std::string> scrollBars;
    for (const Pair& p : pairs) {
        const LayoutRecord& bar = Rec(p.scrollBar);
        const LayoutRecord& out = Rec(p.readout);
        // A read-out must sit on the same page as its scroll bar.
        EXPECT_EQ(bar.page, out.page) << p.readout;
        scrollBars.insert(p.scrollBar);
        std::string expected;
        if (p.family == Sol) {
            // A sol value of 1 reads "1".
            expected = std::to_string(bar.value);
        } else {
            // A fresh model for each pair, so each output depends only on that bar's starting
            // value.
            OrreluxModel model;
            // UpdateVariableOutput fills the output array for kind at index tab, and that element
            // is the read-out's expected text.
            model.UpdateVariableOutput(p.tab, p.kind, bar.value);
            switch (p.kind) {
                case LatitudeKind: expected = model.LatitudeOut[p.tab]; break;
                case ObliquityKind: expected = model.ObliquityOut[p.tab]; break;
                case EccentricityKind: expected = model.EccentricityOut[p.tab]; break;
                // The default branch takes PrecessionKind, the only kind left among the pairs.
                default: expected = model.PrecessionOut[p.tab]; break;
            }
        }
        EXPECT_EQ(out.text, expected) << p.readout;
    }
    int allScrollBars = 0;
    for (const LayoutRecord& r : ControlLayout())
        if (r.controlClass == ControlClass::ScrollBar) ++allScrollBars;
    // The pairs cover 24 distinct bars and the table holds 24, so every scroll bar in the table
    // has its read-out checked.
    EXPECT_EQ(scrollBars.size(), 24u);
    EXPECT_EQ(allScrollBars, 24);
}

TEST(LayoutTable, PopupMenusListTheirItemsExactly) {
    // Each menu name with its exact number of items.
    const std::pair<const char*, size_t> counts[] = {
        {"ViewDeclinationCirclePopupMenu", 4},
        {"IntroductionPopupMenu", 5},
        {"PlanetViewPopupMenu", 7},
        {"OrbitViewPopupMenu", 3},
        {"YearlyTrendsPopupMenu", 9},
        {"ViewPlanetPopupMenu", 2},
        {"VariablePopupMenu", 9},
        {"ChallengePopupMenuA", 11},
        {"ChallengePopupMenuB", 9},
        {"ChallengePopupMenuC", 5},
        {"ChallengePopupMenuD", 6},
        {"ChallengePopupMenuE", 8},
    };
    for (const auto& [name, n] : counts) {
        const LayoutRecord& r = Rec(name);
        EXPECT_EQ(r.items.size(), n) << name;
        // Every menu starts on its first item and uses 16-pixel text.
        EXPECT_EQ(r.listIndex, 0) << name;
        EXPECT_EQ(r.textSize, 16) << name;
        // Every menu whose name starts with "Challenge" opens on a heading item.
        if (std::string(name).starts_with("Challenge")) {
            EXPECT_EQ(r.items.front(), "Challenges") << name;
        }
    }
    // Items are compared byte for byte, trailing spaces and spelling included.
    EXPECT_EQ(Rec("ChallengePopupMenuA").items[1], "1) Daylight Hours ");
    EXPECT_EQ(Rec("ChallengePopupMenuA").items[10], "10) Tropic and Polar Circles");
    EXPECT_EQ(Rec("ChallengePopupMenuC").items[1], "1) Eccentricity ");
    EXPECT_EQ(Rec("PlanetViewPopupMenu").items[2], "Illumnination at Sunset");
    EXPECT_EQ(Rec("VariablePopupMenu").items[8], "Distance to Star/Sun");
    EXPECT_EQ(Rec("YearlyTrendsPopupMenu").items[8], "Distance to Star");
    EXPECT_EQ(Rec("IntroductionPopupMenu").items[4], "Earth's Milankovitch Cycles");
    // The panel's items are its tab titles, in page order.
    EXPECT_EQ(Rec("NavigationTabPanel").items,
              (std::vector<std::string>{"Overview", "Planet's Orbit", "Planet View", "Daily Trends",
                                        "Yearly Trends", "Earth Comparison", "About"}));
}

TEST(LayoutTable, TextsFontsAndColours) {
    for (const LayoutRecord& r : ControlLayout()) {
        // Every record names the same font family.
        EXPECT_EQ(r.fontName, "Helvetica") << r.name;
        // The degree mark of every text is U+00BA, never U+00B0.
        for (const std::string* s : {&r.text, &r.helpTag}) {
            // Searches the text and help tag for the UTF-8 bytes of U+00B0; every degree mark must
            // be U+00BA instead.
            EXPECT_EQ(s->find("\u00B0"), std::string::npos) << r.name;
        }
        if (r.controlClass == ControlClass::Label) {
            // Labels use 16-pixel text, except two that use 14.
            EXPECT_EQ(r.textSize, r.name == "NoSunLabel" || r.name == "MaxSunLabel" ? 14 : 16)
                << r.name;
            // No label carries a help tag.
            EXPECT_TRUE(r.helpTag.empty()) << r.name;
        }
    }
    EXPECT_EQ(Rec("NavigationTabPanel").textSize, 18);
    EXPECT_EQ(Rec("NavigationTabPanel").helpTag, "Click for Big Ideas of Tab");
    EXPECT_EQ(Rec("ChallengeTextAreaD").textSize, 18);
    EXPECT_EQ(Rec("YearlyLatLabel1").textColor, (Rgb{251, 1, 6}));
    EXPECT_TRUE(Rec("YearlyLatLabel1").bold);
    EXPECT_EQ(Rec("YearlyLatOutLabel2").textColor, (Rgb{0, 0, 254}));
    EXPECT_EQ(Rec("SolLabelA").textColor, (Rgb{0, 0, 63}));
    // Alignment codes as the factory maps them: 0 left, 1 centred, 2 right.
    EXPECT_EQ(Rec("SolLabelA").textAlign, 0);
    EXPECT_EQ(Rec("SolOutLabelA").textAlign, 2);
    EXPECT_EQ(Rec("NoSunLabel").textAlign, 2);
    EXPECT_EQ(Rec("LatitudeLabelA").textAlign, 0);
    // The parameter rows added last centre their captions and read-outs like
    // their neighbours.
    for (const char* name : {"ObliquityLabelC", "ObliquityOutLabelD", "YearlyLatOutLabel1",
                             "ObliquityLabelE", "PrecessionOutLabelE2"})
        EXPECT_EQ(Rec(name).textAlign, 1) << name;
    EXPECT_TRUE(Rec("AppVariableLabel3").multiline);
    EXPECT_FALSE(Rec("PrecessionOutLabelE2").multiline);
    EXPECT_EQ(Rec("SolScrollBarA").helpTag, "+1=\u2318+, +30=\u2318>, -1=\u2318-, -30=\u2318<");
    EXPECT_EQ(Rec("LatitudeScrollBarB").helpTag, "+0.5N = \u2318N; -0.5S = \u2318S");
    EXPECT_EQ(Rec("LatitudeDecreaseCanvasA").helpTag, "0.5\u00BA South");
    EXPECT_EQ(Rec("ObliquityOutLabelA").text, "23.5\u00BA");
}

TEST(LayoutTable, CheckBoxesAndButtonsStartAsLaidOut) {
    int ticked = 0;
    for (const LayoutRecord& r : ControlLayout()) {
        if (r.controlClass == ControlClass::CheckBox && r.checked) ++ticked;
        if (r.controlClass == ControlClass::PushButton) {
            EXPECT_EQ(r.text, "Reset to Earth's Orbit") << r.name;
            // Every button shares one caption. ResetPushButtonA is 185 wide and every other button
            // 200.
            EXPECT_EQ(r.width, r.name == "ResetPushButtonA" ? 185 : 200) << r.name;
        }
    }
    EXPECT_EQ(ticked, 1);
    EXPECT_TRUE(Rec("OrbitPerpendicularCheckBox").checked);
    EXPECT_EQ(Rec("DirectionCheckBox").text, "Direction and Angle Grids");
}

TEST(LayoutTable, EveryStepBoxOfTheLastRowsNamesItsStep) {
    const std::pair<const char*, const char*> tags[] = {
        {"ObliquityIncreaseCanvasC", "+0.5\u00BA"}, {"EccentricityDecreaseCanvasC", "-0.001"},
        {"PrecessionIncreaseCanvasC", "+1\u00BA"},  {"ObliquityDecreaseCanvasD", "-0.5\u00BA"},
        {"EccentricityIncreaseCanvasE", "+0.001"},  {"PrecessionDecreaseCanvasE", "-1\u00BA"},
    };
    for (const auto& [name, tag] : tags) EXPECT_EQ(Rec(name).helpTag, tag) << name;
    for (const LayoutRecord& r : ControlLayout()) {
        // Only canvases numbered 121 to 159, inclusive, are checked.
        if (r.number < 121 || r.number > 159 || r.controlClass != ControlClass::Canvas) continue;
        // A name containing "Increase" must have a help tag that starts with '+', and any other
        // must start with '-'.
        const bool increase = r.name.find("Increase") != std::string::npos;
        // ASSERT first, because front() on an empty string is undefined.
        ASSERT_FALSE(r.helpTag.empty()) << r.name;
        EXPECT_EQ(r.helpTag.front(), increase ? '+' : '-') << r.name;
    }
}

TEST(LayoutTable, WindowSettings) {
    const WindowSettings& s = MainWindowSettings();
    EXPECT_EQ(s.width, 1024);
    EXPECT_EQ(s.height, 756);
    EXPECT_EQ(s.minWidth, 1024);
    // The minimum height of 700 is below the starting height of 756, so the window can shrink
    // vertically but not horizontally.
    EXPECT_EQ(s.minHeight, 700);
    EXPECT_EQ(s.maxWidth, 32000);
    EXPECT_EQ(s.maxHeight, 32000);
    EXPECT_EQ(s.title, "Tavimo: Orrelux");
    EXPECT_EQ(s.backColor, (Rgb{255, 255, 240}));
    EXPECT_TRUE(s.hasBackColor);
    EXPECT_TRUE(s.menuBarVisible);
    EXPECT_TRUE(s.resizeable);
}

}  // namespace
}  // namespace orrelux
