/*
 * Lists every control once, through the ORRELUX_CONTROLS X-macro, with its creation number, name
 * and class tag. The same list expands into the constexpr ControlRoster array, and other code can
 * expand it again, for example into one accessor per control. FindRosterEntry maps a name back to
 * its entry, and ControlClassName gives each class as text. The counts and the captions array are
 * fixed separately from the list, so they have to be kept in step with it by hand.
 */
#pragma once
// The main window's controls in creation order: number, name and class.
//
// This is the one list the compiler needs: the window declares one typed
// accessor per entry, in this order. Everything else about a control (its
// page, place, texts and what its events do) is in its layout record.

#include <array>
#include <cstddef>
#include <string_view>

namespace orrelux {

// Each class tag in the macro is pasted after ControlClass::, so a tag that is not an enumerator
// here fails to compile. A new enumerator also needs a case in ControlClassName, and one in
// ApplyClassProperties if it has properties to set.
enum class ControlClass {
    TabPanel,
    Canvas,
    Label,
    ScrollBar,
    Slider,
    PopupMenu,
    CheckBox,
    PushButton,
    TextArea,
};

// X(number, Name, ClassTag) for every control, in creation order.
#define ORRELUX_CONTROLS(X) \
    X(1, NavigationTabPanel, TabPanel) \
    X(2, DailyTrendsCanvas, Canvas) \
    X(3, SolScrollBarC, ScrollBar) \
    X(4, LatitudeScrollBarC, ScrollBar) \
    X(5, SolLabelC, Label) \
    X(6, DirectionCheckBox, CheckBox) \
    X(7, ViewDeclinationCirclePopupMenu, PopupMenu) \
    X(8, SunSizeSlider, Slider) \
    X(9, SunSizeLabel, Label) \
    X(10, NoSunLabel, Label) \
    X(11, MaxSunLabel, Label) \
    X(12, ShowTimeCheckBox, CheckBox) \
    X(13, IntroductionCanvas, Canvas) \
    X(14, IntroductionPopupMenu, PopupMenu) \
    X(15, PlanetViewCanvas, Canvas) \
    X(16, SolScrollBarB, ScrollBar) \
    X(17, LatitudeScrollBarB, ScrollBar) \
    X(18, SolLabelB, Label) \
    X(19, PlanetViewPopupMenu, PopupMenu) \
    X(20, PlanetOrbitCanvas, Canvas) \
    X(21, SolScrollBarA, ScrollBar) \
    X(22, SolLabelA, Label) \
    X(23, OrbitViewPopupMenu, PopupMenu) \
    X(24, YearlyTrendsCanvas, Canvas) \
    X(25, YearlyTrendsPopupMenu, PopupMenu) \
    X(26, YearlyLatScrollBar1, ScrollBar) \
    X(27, YearlyLatScrollBar2, ScrollBar) \
    X(28, YearlyLatLabel1, Label) \
    X(29, YearlyLatLabel2, Label) \
    X(30, ViewPlanetPopupMenu, PopupMenu) \
    X(31, ReferenceLatitudesCheckBox, CheckBox) \
    X(32, YearlyLatOutLabel2, Label) \
    X(33, EarthComparisonCanvas, Canvas) \
    X(34, LatitudeScrollBarE, ScrollBar) \
    X(35, LatitudeLabelE, Label) \
    X(36, VariablePopupMenu, PopupMenu) \
    X(37, LatitudeOutLabelE, Label) \
    X(38, ObliquityScrollBarE, ScrollBar) \
    X(39, SolOutLabelA, Label) \
    X(40, LatitudeOutLabelB, Label) \
    X(41, SolOutLabelB, Label) \
    X(42, TavimoCanvasA, Canvas) \
    X(43, TavimoCanvas0, Canvas) \
    X(44, TavimoCanvasB, Canvas) \
    X(45, TavimoCanvasC, Canvas) \
    X(46, TavimoCanvasD, Canvas) \
    X(47, TavimoCanvasE, Canvas) \
    X(48, LatitudeOutLabelC, Label) \
    X(49, SolOutLabelC, Label) \
    X(50, AboutCanvas, Canvas) \
    X(51, ChallengePopupMenuA, PopupMenu) \
    X(52, ChallengePopupMenuB, PopupMenu) \
    X(53, ChallengePopupMenuC, PopupMenu) \
    X(54, ChallengePopupMenuD, PopupMenu) \
    X(55, ChallengePopupMenuE, PopupMenu) \
    X(56, LatitudeScrollBarA, ScrollBar) \
    X(57, LatitudeOutLabelA, Label) \
    X(58, ShowSpecialLatitudesCheckBox, CheckBox) \
    X(59, LongitudeCheckBox, CheckBox) \
    X(60, ChallengeTextAreaE, TextArea) \
    X(61, ChallengeTextAreaD, TextArea) \
    X(62, ChallengeTextAreaC, TextArea) \
    X(63, ChallengeTextAreaB, TextArea) \
    X(64, ChallengeTextAreaA, TextArea) \
    X(65, LatitudeDecreaseCanvasA, Canvas) \
    X(66, LatitudeIncreaseCanvasA, Canvas) \
    X(67, SolDecreaseCanvasA, Canvas) \
    X(68, SolIncreaseCanvasA, Canvas) \
    X(69, LatitudeDecreaseCanvasB, Canvas) \
    X(70, LatitudeIncreaseCanvasB, Canvas) \
    X(71, SolDecreaseCanvasB, Canvas) \
    X(72, SolIncreaseCanvasB, Canvas) \
    X(73, LatitudeDecreaseCanvasC, Canvas) \
    X(74, LatitudeIncreaseCanvasC, Canvas) \
    X(75, SolDecreaseCanvasC, Canvas) \
    X(76, SolIncreaseCanvasC, Canvas) \
    X(77, YearlyLat1DecreaseCanvasD, Canvas) \
    X(78, YearlyLat1IncreaseCanvasD, Canvas) \
    X(79, YearlyLat2DecreaseCanvasD, Canvas) \
    X(80, YearlyLat2IncreaseCanvasD, Canvas) \
    X(81, ObliquityDecreaseCanvasE, Canvas) \
    X(82, ObliquityIncreaseCanvasE, Canvas) \
    X(83, LatitudeDecreaseCanvasE, Canvas) \
    X(84, LatitudeIncreaseCanvasE, Canvas) \
    X(85, OrbitPerpendicularCheckBox, CheckBox) \
    X(86, ObliquityOutLabelE, Label) \
    X(87, ObliquityScrollBarA, ScrollBar) \
    X(88, ObliquityLabelA, Label) \
    X(89, ObliquityOutLabelA, Label) \
    X(90, ObliquityDecreaseCanvasA, Canvas) \
    X(91, ObliquityIncreaseCanvasA, Canvas) \
    X(92, EccentricityScrollBarA, ScrollBar) \
    X(93, EccentricityLabelA, Label) \
    X(94, EccentricityDecreaseCanvasA, Canvas) \
    X(95, EccentricityIncreaseCanvasA, Canvas) \
    X(96, EccentricityOutLabelA, Label) \
    X(97, PrecessionScrollBarA, ScrollBar) \
    X(98, PrecessionLabelA, Label) \
    X(99, PrecessionDecreaseCanvasA, Canvas) \
    X(100, PrecessionOutLabelA, Label) \
    X(101, PrecessionIncreaseCanvasA, Canvas) \
    X(102, LatitudeLabelB, Label) \
    X(103, ObliquityScrollBarB, ScrollBar) \
    X(104, ObliquityDecreaseCanvasB, Canvas) \
    X(105, ObliquityIncreaseCanvasB, Canvas) \
    X(106, ObliquityLabelB, Label) \
    X(107, ObliquityOutLabelB, Label) \
    X(108, EccentricityScrollBarB, ScrollBar) \
    X(109, EccentricityDecreaseCanvasB, Canvas) \
    X(110, EccentricityIncreaseCanvasB, Canvas) \
    X(111, EccentricityLabelB, Label) \
    X(112, EccentricityOutLabelB, Label) \
    X(113, PrecessionScrollBarB, ScrollBar) \
    X(114, PrecessionDecreaseCanvasB, Canvas) \
    X(115, PrecessionIncreaseCanvasB, Canvas) \
    X(116, PrecessionLabelB3, Label) \
    X(117, PrecessionOutLabelB, Label) \
    X(118, LatitudeLabelC, Label) \
    X(119, ObliquityScrollBarC, ScrollBar) \
    X(120, ObliquityDecreaseCanvasC, Canvas) \
    X(121, ObliquityIncreaseCanvasC, Canvas) \
    X(122, ObliquityLabelC, Label) \
    X(123, ObliquityOutLabelC, Label) \
    X(124, EccentricityScrollBarC, ScrollBar) \
    X(125, EccentricityDecreaseCanvasC, Canvas) \
    X(126, EccentricityIncreaseCanvasC, Canvas) \
    X(127, EccentricityLabelC, Label) \
    X(128, EccentricityOutLabelC, Label) \
    X(129, PrecessionScrollBarC, ScrollBar) \
    X(130, PrecessionDecreaseCanvasC, Canvas) \
    X(131, PrecessionIncreaseCanvasC, Canvas) \
    X(132, PrecessionLabelC3, Label) \
    X(133, PrecessionOutLabelC, Label) \
    X(134, LatitudeLabelA, Label) \
    X(135, YearlyLatOutLabel1, Label) \
    X(136, ObliquityScrollBarD, ScrollBar) \
    X(137, ObliquityLabelD, Label) \
    X(138, ObliquityDecreaseCanvasD, Canvas) \
    X(139, ObliquityIncreaseCanvasD, Canvas) \
    X(140, ObliquityOutLabelD, Label) \
    X(141, EccentricityScrollBarD, ScrollBar) \
    X(142, EccentricityLabelD, Label) \
    X(143, EccentricityDecreaseCanvasD, Canvas) \
    X(144, EccentricityIncreaseCanvasD, Canvas) \
    X(145, EccentricityOutLabelD, Label) \
    X(146, PrecessionScrollBarD, ScrollBar) \
    X(147, PrecessionLabelD, Label) \
    X(148, PrecessionDecreaseCanvasD, Canvas) \
    X(149, PrecessionIncreaseCanvasD, Canvas) \
    X(150, PrecessionOutLabelD, Label) \
    X(151, ObliquityLabelE, Label) \
    X(152, EccentricityScrollBarE, ScrollBar) \
    X(153, EccentricityDecreaseCanvasE, Canvas) \
    X(154, EccentricityIncreaseCanvasE, Canvas) \
    X(155, EccentricityLabelE, Label) \
    X(156, EccentricityOutLabelE, Label) \
    X(157, PrecessionScrollBarE, ScrollBar) \
    X(158, PrecessionDecreaseCanvasE, Canvas) \
    X(159, PrecessionIncreaseCanvasE, Canvas) \
    X(160, AppVariableLabel3, Label) \
    X(161, PrecessionOutLabelE2, Label) \
    X(162, ResetPushButtonE, PushButton) \
    X(163, ResetPushButtonD, PushButton) \
    X(164, ResetPushButtonC, PushButton) \
    X(165, ResetPushButtonB, PushButton) \
    X(166, ResetPushButtonA, PushButton)

// Must equal the number of X entries. More entries fail to compile, while fewer leave trailing
// entries value-initialised: number 0, an empty name and TabPanel.
inline constexpr std::size_t ControlCount = 166;
// The number stands for the window itself rather than a tab page. Page indexes otherwise count
// from 0 upward.
inline constexpr int WindowPage = -1;  // the page of the tab panel itself
// Matches the seven captions below. A caption missing from the list would leave an empty
// string_view in its slot.
inline constexpr int PageCount = 7;

// Captions of the tab pages, by tab index.
inline constexpr std::array<std::string_view, PageCount> PageCaptions = {
    "Overview",      "Planet's Orbit",   "Planet View", "Daily Trends",
    "Yearly Trends", "Earth Comparison", "About",
};

// Entries follow creation order and their numbers run from 1 without gaps. ControlRoster[n -
// 1].number is therefore n; for example, ControlRoster[0] is {1, "NavigationTabPanel", TabPanel}.
struct RosterEntry {
    int number;  // creation number, 1 to 166
    // The name is the stringised macro argument, a string literal, so the view stays valid for the
    // whole program.
    std::string_view name;
    ControlClass controlClass;
};

// Each X(number, Name, Class) becomes one brace-initialised RosterEntry with a trailing comma,
// which an array initialiser allows. The helper macro is undefined straight away, so other
// expansions can reuse the name.
inline constexpr std::array<RosterEntry, ControlCount> ControlRoster = {{
#define ORRELUX_ROSTER_ENTRY(number, Name, Class) RosterEntry{number, #Name, ControlClass::Class},
    ORRELUX_CONTROLS(ORRELUX_ROSTER_ENTRY)
#undef ORRELUX_ROSTER_ENTRY
}};

// The roster entry of a name, or null when no control bears it.
constexpr const RosterEntry* FindRosterEntry(std::string_view name) {
    // A linear scan that returns the first entry whose name matches. Being constexpr, it can also
    // run in a static_assert, for example to check that a name exists.
    for (const RosterEntry& entry : ControlRoster)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Each returned string spells the enumerator's name, the same way the class tags in the macro are
// written.
constexpr std::string_view ControlClassName(ControlClass c) {
    switch (c) {
        case ControlClass::TabPanel: return "TabPanel";
        case ControlClass::Canvas: return "Canvas";
        case ControlClass::Label: return "Label";
        case ControlClass::ScrollBar: return "ScrollBar";
        case ControlClass::Slider: return "Slider";
        case ControlClass::PopupMenu: return "PopupMenu";
        case ControlClass::CheckBox: return "CheckBox";
        case ControlClass::PushButton: return "PushButton";
        case ControlClass::TextArea: return "TextArea";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to ControlClass;
    // it then returns an empty view.
    return "";
}

}  // namespace orrelux
