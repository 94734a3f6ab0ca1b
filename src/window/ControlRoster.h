#pragma once
// The main window's controls in creation order: number, name, class and page.
//
// The page is the index of the tab page that holds the control (0 "Overview"
// to 6 "About"), or -1 for the tab panel itself, which stands on the window.
// Every control is reached by its name; the window declares one accessor per
// entry, in this order.

#include <array>
#include <cstddef>
#include <string_view>

namespace orrelux {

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

// X(number, Name, ClassTag, page) for every control, in creation order.
#define ORRELUX_CONTROLS(X) \
    X(1, NavigationTabPanel, TabPanel, -1) \
    X(2, DailyTrendsCanvas, Canvas, 3) \
    X(3, SolScrollBarC, ScrollBar, 3) \
    X(4, LatitudeScrollBarC, ScrollBar, 3) \
    X(5, SolLabelC, Label, 3) \
    X(6, DirectionCheckBox, CheckBox, 3) \
    X(7, ViewDeclinationCirclePopupMenu, PopupMenu, 3) \
    X(8, SunSizeSlider, Slider, 3) \
    X(9, SunSizeLabel, Label, 3) \
    X(10, NoSunLabel, Label, 3) \
    X(11, MaxSunLabel, Label, 3) \
    X(12, ShowTimeCheckBox, CheckBox, 3) \
    X(13, IntroductionCanvas, Canvas, 0) \
    X(14, IntroductionPopupMenu, PopupMenu, 0) \
    X(15, PlanetViewCanvas, Canvas, 2) \
    X(16, SolScrollBarB, ScrollBar, 2) \
    X(17, LatitudeScrollBarB, ScrollBar, 2) \
    X(18, SolLabelB, Label, 2) \
    X(19, PlanetViewPopupMenu, PopupMenu, 2) \
    X(20, PlanetOrbitCanvas, Canvas, 1) \
    X(21, SolScrollBarA, ScrollBar, 1) \
    X(22, SolLabelA, Label, 1) \
    X(23, OrbitViewPopupMenu, PopupMenu, 1) \
    X(24, YearlyTrendsCanvas, Canvas, 4) \
    X(25, YearlyTrendsPopupMenu, PopupMenu, 4) \
    X(26, YearlyLatScrollBar1, ScrollBar, 4) \
    X(27, YearlyLatScrollBar2, ScrollBar, 4) \
    X(28, YearlyLatLabel1, Label, 4) \
    X(29, YearlyLatLabel2, Label, 4) \
    X(30, ViewPlanetPopupMenu, PopupMenu, 2) \
    X(31, ReferenceLatitudesCheckBox, CheckBox, 2) \
    X(32, YearlyLatOutLabel2, Label, 4) \
    X(33, EarthComparisonCanvas, Canvas, 5) \
    X(34, LatitudeScrollBarE, ScrollBar, 5) \
    X(35, LatitudeLabelE, Label, 5) \
    X(36, VariablePopupMenu, PopupMenu, 5) \
    X(37, LatitudeOutLabelE, Label, 5) \
    X(38, ObliquityScrollBarE, ScrollBar, 5) \
    X(39, SolOutLabelA, Label, 1) \
    X(40, LatitudeOutLabelB, Label, 2) \
    X(41, SolOutLabelB, Label, 2) \
    X(42, TavimoCanvasA, Canvas, 1) \
    X(43, TavimoCanvas0, Canvas, 0) \
    X(44, TavimoCanvasB, Canvas, 2) \
    X(45, TavimoCanvasC, Canvas, 3) \
    X(46, TavimoCanvasD, Canvas, 4) \
    X(47, TavimoCanvasE, Canvas, 5) \
    X(48, LatitudeOutLabelC, Label, 3) \
    X(49, SolOutLabelC, Label, 3) \
    X(50, AboutCanvas, Canvas, 6) \
    X(51, ChallengePopupMenuA, PopupMenu, 1) \
    X(52, ChallengePopupMenuB, PopupMenu, 2) \
    X(53, ChallengePopupMenuC, PopupMenu, 3) \
    X(54, ChallengePopupMenuD, PopupMenu, 4) \
    X(55, ChallengePopupMenuE, PopupMenu, 5) \
    X(56, LatitudeScrollBarA, ScrollBar, 1) \
    X(57, LatitudeOutLabelA, Label, 1) \
    X(58, ShowSpecialLatitudesCheckBox, CheckBox, 1) \
    X(59, LongitudeCheckBox, CheckBox, 2) \
    X(60, ChallengeTextAreaE, TextArea, 5) \
    X(61, ChallengeTextAreaD, TextArea, 4) \
    X(62, ChallengeTextAreaC, TextArea, 3) \
    X(63, ChallengeTextAreaB, TextArea, 2) \
    X(64, ChallengeTextAreaA, TextArea, 1) \
    X(65, LatitudeDecreaseCanvasA, Canvas, 1) \
    X(66, LatitudeIncreaseCanvasA, Canvas, 1) \
    X(67, SolDecreaseCanvasA, Canvas, 1) \
    X(68, SolIncreaseCanvasA, Canvas, 1) \
    X(69, LatitudeDecreaseCanvasB, Canvas, 2) \
    X(70, LatitudeIncreaseCanvasB, Canvas, 2) \
    X(71, SolDecreaseCanvasB, Canvas, 2) \
    X(72, SolIncreaseCanvasB, Canvas, 2) \
    X(73, LatitudeDecreaseCanvasC, Canvas, 3) \
    X(74, LatitudeIncreaseCanvasC, Canvas, 3) \
    X(75, SolDecreaseCanvasC, Canvas, 3) \
    X(76, SolIncreaseCanvasC, Canvas, 3) \
    X(77, YearlyLat1DecreaseCanvasD, Canvas, 4) \
    X(78, YearlyLat1IncreaseCanvasD, Canvas, 4) \
    X(79, YearlyLat2DecreaseCanvasD, Canvas, 4) \
    X(80, YearlyLat2IncreaseCanvasD, Canvas, 4) \
    X(81, ObliquityDecreaseCanvasE, Canvas, 5) \
    X(82, ObliquityIncreaseCanvasE, Canvas, 5) \
    X(83, LatitudeDecreaseCanvasE, Canvas, 5) \
    X(84, LatitudeIncreaseCanvasE, Canvas, 5) \
    X(85, OrbitPerpendicularCheckBox, CheckBox, 1) \
    X(86, ObliquityOutLabelE, Label, 5) \
    X(87, ObliquityScrollBarA, ScrollBar, 1) \
    X(88, ObliquityLabelA, Label, 1) \
    X(89, ObliquityOutLabelA, Label, 1) \
    X(90, ObliquityDecreaseCanvasA, Canvas, 1) \
    X(91, ObliquityIncreaseCanvasA, Canvas, 1) \
    X(92, EccentricityScrollBarA, ScrollBar, 1) \
    X(93, EccentricityLabelA, Label, 1) \
    X(94, EccentricityDecreaseCanvasA, Canvas, 1) \
    X(95, EccentricityIncreaseCanvasA, Canvas, 1) \
    X(96, EccentricityOutLabelA, Label, 1) \
    X(97, PrecessionScrollBarA, ScrollBar, 1) \
    X(98, PrecessionLabelA, Label, 1) \
    X(99, PrecessionDecreaseCanvasA, Canvas, 1) \
    X(100, PrecessionOutLabelA, Label, 1) \
    X(101, PrecessionIncreaseCanvasA, Canvas, 1) \
    X(102, LatitudeLabelB, Label, 2) \
    X(103, ObliquityScrollBarB, ScrollBar, 2) \
    X(104, ObliquityDecreaseCanvasB, Canvas, 2) \
    X(105, ObliquityIncreaseCanvasB, Canvas, 2) \
    X(106, ObliquityLabelB, Label, 2) \
    X(107, ObliquityOutLabelB, Label, 2) \
    X(108, EccentricityScrollBarB, ScrollBar, 2) \
    X(109, EccentricityDecreaseCanvasB, Canvas, 2) \
    X(110, EccentricityIncreaseCanvasB, Canvas, 2) \
    X(111, EccentricityLabelB, Label, 2) \
    X(112, EccentricityOutLabelB, Label, 2) \
    X(113, PrecessionScrollBarB, ScrollBar, 2) \
    X(114, PrecessionDecreaseCanvasB, Canvas, 2) \
    X(115, PrecessionIncreaseCanvasB, Canvas, 2) \
    X(116, PrecessionLabelB3, Label, 2) \
    X(117, PrecessionOutLabelB, Label, 2) \
    X(118, LatitudeLabelC, Label, 3) \
    X(119, ObliquityScrollBarC, ScrollBar, 3) \
    X(120, ObliquityDecreaseCanvasC, Canvas, 3) \
    X(121, ObliquityIncreaseCanvasC, Canvas, 3) \
    X(122, ObliquityLabelC, Label, 3) \
    X(123, ObliquityOutLabelC, Label, 3) \
    X(124, EccentricityScrollBarC, ScrollBar, 3) \
    X(125, EccentricityDecreaseCanvasC, Canvas, 3) \
    X(126, EccentricityIncreaseCanvasC, Canvas, 3) \
    X(127, EccentricityLabelC, Label, 3) \
    X(128, EccentricityOutLabelC, Label, 3) \
    X(129, PrecessionScrollBarC, ScrollBar, 3) \
    X(130, PrecessionDecreaseCanvasC, Canvas, 3) \
    X(131, PrecessionIncreaseCanvasC, Canvas, 3) \
    X(132, PrecessionLabelC3, Label, 3) \
    X(133, PrecessionOutLabelC, Label, 3) \
    X(134, LatitudeLabelA, Label, 1) \
    X(135, YearlyLatOutLabel1, Label, 4) \
    X(136, ObliquityScrollBarD, ScrollBar, 4) \
    X(137, ObliquityLabelD, Label, 4) \
    X(138, ObliquityDecreaseCanvasD, Canvas, 4) \
    X(139, ObliquityIncreaseCanvasD, Canvas, 4) \
    X(140, ObliquityOutLabelD, Label, 4) \
    X(141, EccentricityScrollBarD, ScrollBar, 4) \
    X(142, EccentricityLabelD, Label, 4) \
    X(143, EccentricityDecreaseCanvasD, Canvas, 4) \
    X(144, EccentricityIncreaseCanvasD, Canvas, 4) \
    X(145, EccentricityOutLabelD, Label, 4) \
    X(146, PrecessionScrollBarD, ScrollBar, 4) \
    X(147, PrecessionLabelD, Label, 4) \
    X(148, PrecessionDecreaseCanvasD, Canvas, 4) \
    X(149, PrecessionIncreaseCanvasD, Canvas, 4) \
    X(150, PrecessionOutLabelD, Label, 4) \
    X(151, ObliquityLabelE, Label, 5) \
    X(152, EccentricityScrollBarE, ScrollBar, 5) \
    X(153, EccentricityDecreaseCanvasE, Canvas, 5) \
    X(154, EccentricityIncreaseCanvasE, Canvas, 5) \
    X(155, EccentricityLabelE, Label, 5) \
    X(156, EccentricityOutLabelE, Label, 5) \
    X(157, PrecessionScrollBarE, ScrollBar, 5) \
    X(158, PrecessionDecreaseCanvasE, Canvas, 5) \
    X(159, PrecessionIncreaseCanvasE, Canvas, 5) \
    X(160, AppVariableLabel3, Label, 5) \
    X(161, PrecessionOutLabelE2, Label, 5) \
    X(162, ResetPushButtonE, PushButton, 5) \
    X(163, ResetPushButtonD, PushButton, 4) \
    X(164, ResetPushButtonC, PushButton, 3) \
    X(165, ResetPushButtonB, PushButton, 2) \
    X(166, ResetPushButtonA, PushButton, 1)

inline constexpr std::size_t ControlCount = 166;
inline constexpr int WindowPage = -1;  // the page of the tab panel itself
inline constexpr int PageCount = 7;

// Captions of the tab pages, by tab index.
inline constexpr std::array<std::string_view, PageCount> PageCaptions = {
    "Overview",     "Planet's Orbit",   "Planet View", "Daily Trends",
    "Yearly Trends", "Earth Comparison", "About",
};

struct RosterEntry {
    int number;  // creation number, 1 to 166
    std::string_view name;
    ControlClass controlClass;
    int page;
};

inline constexpr std::array<RosterEntry, ControlCount> ControlRoster = {{
#define ORRELUX_ROSTER_ENTRY(number, Name, Class, page) \
    RosterEntry{number, #Name, ControlClass::Class, page},
    ORRELUX_CONTROLS(ORRELUX_ROSTER_ENTRY)
#undef ORRELUX_ROSTER_ENTRY
}};

// The roster entry of a name, or null when no control bears it.
constexpr const RosterEntry* FindRosterEntry(std::string_view name) {
    for (const RosterEntry& entry : ControlRoster)
        if (entry.name == name) return &entry;
    return nullptr;
}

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
    return "";
}

}  // namespace orrelux
