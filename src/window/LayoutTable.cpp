#include "window/LayoutTable.h"

#include <unordered_map>

namespace orrelux {

namespace {

using Items = std::vector<std::string>;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb DarkBlue{0, 0, 63};
constexpr Rgb LatitudeOneRed{251, 1, 6};
constexpr Rgb LatitudeTwoBlue{0, 0, 254};

// Help tags shared by several scroll bars.
const char* const StepKeysTag = "+1=\u2318+, +30=\u2318>, -1=\u2318-, -30=\u2318<";
const char* const LatitudeKeysTag = "+0.5N = \u2318N; -0.5S = \u2318S";
const char* const LogoTag = "Click for Big Ideas of Tab";

enum class CanvasRole {
    Diagram,  // a page or diagram canvas: Paint
    Logo,     // a logo canvas: MouseDown, logo backdrop
    StepBox,  // a "-" or "+" box: Paint, then MouseDown
};

LayoutRecord Base(ControlClass c, int number, const char* name, int page, int left, int top,
                  int width, int tabIndex) {
    LayoutRecord r = ClassDefaults(c);
    r.number = number;
    r.name = name;
    r.page = page;
    r.left = left;
    r.top = top;
    r.width = width;
    r.tabIndex = tabIndex;
    return r;
}

LayoutRecord Canvas(int number, const char* name, int page, int left, int top, int width,
                    int height, Locks locks, int tabIndex, const char* helpTag, CanvasRole role) {
    LayoutRecord r = Base(ControlClass::Canvas, number, name, page, left, top, width, tabIndex);
    r.height = height;
    r.locks = locks;
    r.helpTag = helpTag;
    switch (role) {
    case CanvasRole::Diagram:
        r.events = {EventKind::Paint};
        break;
    case CanvasRole::Logo:
        r.logoBackdrop = true;
        r.events = {EventKind::MouseDown};
        break;
    case CanvasRole::StepBox:
        r.events = {EventKind::Paint, EventKind::MouseDown};
        break;
    }
    return r;
}

LayoutRecord Diagram(int number, const char* name, int page, int left, int top, int width,
                     int height) {
    return Canvas(number, name, page, left, top, width, height, LockLTRB, 0, "",
                  CanvasRole::Diagram);
}

LayoutRecord Logo(int number, const char* name, int page, int left, int top, int tabIndex) {
    return Canvas(number, name, page, left, top, 150, 55, LockRB, tabIndex, LogoTag,
                  CanvasRole::Logo);
}

LayoutRecord StepBox(int number, const char* name, int page, int left, int top, int tabIndex,
                     const char* helpTag) {
    return Canvas(number, name, page, left, top, 20, 20, LockTR, tabIndex, helpTag,
                  CanvasRole::StepBox);
}

LayoutRecord ScrollBar(int number, const char* name, int page, int left, int top, int width,
                       int tabIndex, int minimum, int value, int maximum, int pageStep,
                       const char* helpTag, bool transparent) {
    LayoutRecord r = Base(ControlClass::ScrollBar, number, name, page, left, top, width, tabIndex);
    r.minimum = minimum;
    r.value = value;
    r.maximum = maximum;
    r.pageStep = pageStep;
    r.helpTag = helpTag;
    r.transparent = transparent;
    return r;
}

struct LabelStyle {
    int align = 1;
    Rgb color = Black;
    bool multiline = false;
    bool transparent = false;
    int size = 16;
    bool bold = false;
};

LayoutRecord Label(int number, const char* name, int page, int left, int top, int width,
                   int tabIndex, const char* text, LabelStyle style) {
    LayoutRecord r = Base(ControlClass::Label, number, name, page, left, top, width, tabIndex);
    r.text = text;
    r.textAlign = style.align;
    r.textColor = style.color;
    r.multiline = style.multiline;
    r.transparent = style.transparent;
    r.textSize = style.size;
    r.bold = style.bold;
    return r;
}

LabelStyle Centred(Rgb color = Black) { return {1, color, false, false, 16, false}; }
LabelStyle OrbitCaption() { return {0, DarkBlue, false, false, 16, false}; }
LabelStyle OrbitReadout() { return {2, DarkBlue, false, false, 16, false}; }

LayoutRecord Popup(int number, const char* name, int page, int left, int top, int width,
                   int tabIndex, Items items, bool transparent, const char* font = "Helvetica",
                   Locks locks = LockTR) {
    LayoutRecord r = Base(ControlClass::PopupMenu, number, name, page, left, top, width, tabIndex);
    r.items = std::move(items);
    r.transparent = transparent;
    r.fontName = font;
    r.locks = locks;
    return r;
}

LayoutRecord CheckBox(int number, const char* name, int page, int left, int top, int width,
                      int tabIndex, const char* caption, const char* helpTag, bool transparent,
                      bool checked) {
    LayoutRecord r = Base(ControlClass::CheckBox, number, name, page, left, top, width, tabIndex);
    r.text = caption;
    r.helpTag = helpTag;
    r.transparent = transparent;
    r.checked = checked;
    return r;
}

LayoutRecord PushButton(int number, const char* name, int page, int left, int top, int width,
                        int tabIndex) {
    return Base(ControlClass::PushButton, number, name, page, left, top, width, tabIndex);
}

LayoutRecord TextArea(int number, const char* name, int page, int left, int top, int width,
                      int height, int tabIndex, const char* font) {
    LayoutRecord r = Base(ControlClass::TextArea, number, name, page, left, top, width, tabIndex);
    r.height = height;
    r.fontName = font;
    return r;
}

constexpr int OV = OverviewPage;
constexpr int PO = PlanetOrbitPage;
constexpr int PV = PlanetViewPage;
constexpr int DT = DailyTrendsPage;
constexpr int YT = YearlyTrendsPage;
constexpr int EC = EarthComparisonPage;
constexpr int AB = AboutPage;

// Controls 1 to 30.
void AddBatch0(std::vector<LayoutRecord>& t) {
    LayoutRecord panel = ClassDefaults(ControlClass::TabPanel);
    panel.number = 1;
    panel.name = "NavigationTabPanel";
    panel.left = 0;
    panel.top = 0;
    panel.width = 1024;
    panel.height = 756;
    panel.tabIndex = 0;
    panel.items = {"Overview", "Planet's Orbit", "Planet View", "Daily Trends",
                   "Yearly Trends", "Earth Comparison", "About"};
    panel.smallTabs = false;
    panel.value = 0;
    panel.helpTag = "Click for Big Ideas of Tab";
    panel.transparent = true;
    panel.fontName = "Helvetica";
    panel.textSize = 18;
    panel.bold = false;
    t.push_back(panel);

    t.push_back(Diagram(2, "DailyTrendsCanvas", DT, 20, 50, 700, 685));
    t.push_back(ScrollBar(3, "SolScrollBarC", DT, 835, 86, 100, 1, 1, 1, 365, 15, StepKeysTag, true));
    t.push_back(ScrollBar(4, "LatitudeScrollBarC", DT, 835, 122, 100, 2, 0, 270, 360, 10, "", true));
    t.push_back(Label(5, "SolLabelC", DT, 723, 85, 85, 4, "Sol",
                      {1, Black, false, true, 16, false}));
    t.push_back(CheckBox(6, "DirectionCheckBox", DT, 773, 389, 220, 10,
                         "Direction and Angle Grids",
                         "Draw grid to measure directions shown an end of the horizon.", true,
                         false));
    t.push_back(Popup(7, "ViewDeclinationCirclePopupMenu", DT, 740, 50, 270, 12,
                      {"North/South View", "East/West View", "Map View From Above",
                       "Daily Solar Declination"},
                      true));

    LayoutRecord slider = Base(ControlClass::Slider, 8, "SunSizeSlider", DT, 824, 327, 100, 13);
    slider.height = 23;
    slider.minimum = 0;
    slider.maximum = 16;
    slider.value = 10;
    slider.lineStep = 1;
    slider.pageStep = 2;
    slider.liveScroll = true;
    slider.helpTag = "Change size of hourly sun.";
    slider.transparent = false;
    t.push_back(slider);

    t.push_back(Label(9, "SunSizeLabel", DT, 780, 305, 177, 14, "Size of Hourly Sun", Centred()));
    t.push_back(Label(10, "NoSunLabel", DT, 766, 325, 50, 15, "None",
                      {2, Black, false, false, 14, false}));
    t.push_back(Label(11, "MaxSunLabel", DT, 930, 325, 50, 16, "Max",
                      {0, Black, false, false, 14, false}));
    t.push_back(CheckBox(12, "ShowTimeCheckBox", DT, 773, 357, 220, 17, "Hours of Sun Position",
                         "Label hourly position of sun: 0 = 00 hours or midnight, 13 = 1 PM, etc.",
                         false, false));
    t.push_back(Diagram(13, "IntroductionCanvas", OV, 31, 66, 962, 561));
    // The page menu follows the bottom edge at its fixed height: locked to the
    // bottom, not the top, so that it can never shrink away.
    t.push_back(Popup(14, "IntroductionPopupMenu", OV, 312, 669, 400, 1,
                      {"Overview of Orrelux", "Assumptions and Limits of the Simulations",
                       "Sun's Radiation Reaching Planets in Solar System",
                       "Orbital Parameters for Planets in Solar System",
                       "Earth's Milankovitch Cycles"},
                      false, "Helvetica", LockLRB));
    t.push_back(Diagram(15, "PlanetViewCanvas", PV, 20, 51, 700, 685));
    t.push_back(ScrollBar(16, "SolScrollBarB", PV, 837, 126, 100, 2, 1, 1, 365, 15, StepKeysTag, false));
    t.push_back(ScrollBar(17, "LatitudeScrollBarB", PV, 837, 161, 100, 3, 0, 270, 360, 10,
                          LatitudeKeysTag, false));
    t.push_back(Label(18, "SolLabelB", PV, 725, 126, 80, 8, "Sol", Centred()));
    t.push_back(Popup(19, "PlanetViewPopupMenu", PV, 734, 50, 270, 9,
                      {"Illumination At Local Noon", "Illumination at Sunrise",
                       "Illumnination at Sunset", "Hours Daylight", "Local Noon Sun Angle",
                       "Peak Solar Energy", "Total Daily Solar Energy"},
                      false));
    t.push_back(Diagram(20, "PlanetOrbitCanvas", PO, 20, 50, 800, 685));
    t.push_back(ScrollBar(21, "SolScrollBarA", PO, 848, 97, 150, 1, 1, 1, 365, 15, StepKeysTag, false));
    t.push_back(Label(22, "SolLabelA", PO, 850, 75, 50, 2, "Sol", OrbitCaption()));
    t.push_back(Popup(23, "OrbitViewPopupMenu", PO, 832, 50, 185, 3,
                      {"View from Above", "View from Side", "View from Below"}, false));
    t.push_back(Diagram(24, "YearlyTrendsCanvas", YT, 15, 50, 700, 687));
    t.push_back(Popup(25, "YearlyTrendsPopupMenu", YT, 742, 50, 270, 1,
                      {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy",
                       "Total Daily Solar Energy", "Range of Hours of Daylight",
                       "Range of Local Noon Star Angle", "Range of Peak Solar Energy",
                       "Range of Total Daily Solar Energy", "Distance to Star"},
                      false));
    t.push_back(ScrollBar(26, "YearlyLatScrollBar1", YT, 836, 86, 100, 2, 0, 270, 360, 10, "", false));
    t.push_back(ScrollBar(27, "YearlyLatScrollBar2", YT, 836, 127, 100, 3, 0, 90, 360, 10, "", false));
    t.push_back(Label(28, "YearlyLatLabel1", YT, 725, 85, 85, 4, "Latitude 1",
                      {1, LatitudeOneRed, false, false, 16, true}));
    t.push_back(Label(29, "YearlyLatLabel2", YT, 727, 125, 85, 5, "Latitude 2",
                      {1, LatitudeTwoBlue, false, false, 16, true}));
    t.push_back(Popup(30, "ViewPlanetPopupMenu", PV, 734, 90, 270, 10,
                      {"View from Equator", "View from Pole"}, false));
}

// Controls 31 to 60.
void AddBatch1(std::vector<LayoutRecord>& t) {
    t.push_back(CheckBox(31, "ReferenceLatitudesCheckBox", PV, 750, 352, 221, 11,
                         "Draw Reference Latitudes", "", false, false));
    t.push_back(Label(32, "YearlyLatOutLabel2", YT, 962, 125, 60, 7, "45.0ºS",
                      Centred(LatitudeTwoBlue)));
    t.push_back(Diagram(33, "EarthComparisonCanvas", EC, 20, 50, 700, 685));
    t.push_back(ScrollBar(34, "LatitudeScrollBarE", EC, 838, 87, 95, 2, 0, 270, 360, 20,
                          LatitudeKeysTag, false));
    t.push_back(Label(35, "LatitudeLabelE", EC, 725, 85, 85, 4, "Latitude",
                      {1, Black, true, false, 16, false}));
    t.push_back(Popup(36, "VariablePopupMenu", EC, 732, 50, 270, 12,
                      {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy",
                       "Total Daily Solar Energy", "Range of Hours of Daylight",
                       "Range of Local Noon Star Angle", "Range of Peak Solar Energy",
                       "Range of Total Daily Solar Energy", "Distance to Star/Sun"},
                      false));
    t.push_back(Label(37, "LatitudeOutLabelE", EC, 965, 85, 50, 14, "45.0ºN", Centred()));
    t.push_back(ScrollBar(38, "ObliquityScrollBarE", EC, 838, 122, 100, 19, 0, 47, 180, 15,
                          StepKeysTag, false));
    t.push_back(Label(39, "SolOutLabelA", PO, 940, 75, 55, 5, "1", OrbitReadout()));
    t.push_back(Label(40, "LatitudeOutLabelB", PV, 962, 161, 60, 12, "45.0ºN", Centred()));
    t.push_back(Label(41, "SolOutLabelB", PV, 961, 126, 50, 13, "1", Centred()));
    t.push_back(Logo(42, "TavimoCanvasA", PO, 845, 680, 6));
    t.push_back(Logo(43, "TavimoCanvas0", OV, 804, 651, 2));
    t.push_back(Logo(44, "TavimoCanvasB", PV, 795, 680, 14));
    t.push_back(Logo(45, "TavimoCanvasC", DT, 795, 685, 18));
    t.push_back(Logo(46, "TavimoCanvasD", YT, 810, 682, 8));
    t.push_back(Logo(47, "TavimoCanvasE", EC, 802, 681, 26));
    t.push_back(Label(48, "LatitudeOutLabelC", DT, 960, 120, 64, 19, "45.0ºN", Centred()));
    t.push_back(Label(49, "SolOutLabelC", DT, 960, 85, 64, 20, "1", Centred()));
    t.push_back(Diagram(50, "AboutCanvas", AB, 20, 50, 984, 690));
    t.push_back(Popup(51, "ChallengePopupMenuA", PO, 832, 410, 185, 7,
                      {"Challenges", "1) Daylight Hours ", "2) Obliquity #1", "3) Obliquity #2",
                       "4) Eccentricity #1", "5) Eccentricity #2", "6) Precession #1",
                       "7) Precession #2", "8) Polar Circles", "9) Tropic Circles",
                       "10) Tropic and Polar Circles"},
                      false));
    t.push_back(Popup(52, "ChallengePopupMenuB", PV, 734, 417, 270, 15,
                      {"Challenges", "1) Obliquity #1", "2) Obliquity #2", "3) Obliquity #3",
                       "4) Eccentricity", "5) Precession", "6) Tropic Circle",
                       "7) Total Daily Solar Energy #1", "8) Total Daily Solar Energy #2"},
                      false));
    t.push_back(Popup(53, "ChallengePopupMenuC", DT, 745, 429, 250, 21,
                      {"Challenges", "1) Eccentricity ", "2) Precession", "3) Hours of Daylight",
                       "4) Local Noon Star Angle"},
                      false));
    // Font "Helvetica", as every other text control of the window.
    t.push_back(Popup(54, "ChallengePopupMenuD", YT, 754, 315, 250, 9,
                      {"Challenges", "1) Duration of Seasons", "2) Timing of Seasons",
                       "3) Intensity Change Between Seasons", "4) Night/Day Heating Cycles",
                       "5) Total Daily Solar Radiation"},
                      false, "Helvetica"));
    t.push_back(Popup(55, "ChallengePopupMenuE", EC, 745, 260, 250, 28,
                      {"Challenges", "1) Milankovitch Cycles on Earth", "2) Creation of Ice Ages",
                       "3) Loss of Ice Ages", "4) Day/Night Heating Cycles", "5) Seasons",
                       "6) Climate Regimes", "7) Complex Life"},
                      false));
    t.push_back(ScrollBar(56, "LatitudeScrollBarA", PO, 848, 147, 150, 8, 0, 270, 360, 15, "", false));
    t.push_back(Label(57, "LatitudeOutLabelA", PO, 940, 125, 55, 10, "45.0ºN", OrbitReadout()));
    t.push_back(CheckBox(58, "ShowSpecialLatitudesCheckBox", PO, 832, 380, 150, 11,
                         "Special Latitudes", "Show useful latitudes for reference", false, false));
    t.push_back(CheckBox(59, "LongitudeCheckBox", PV, 750, 383, 221, 16, "Draw Longitudes", "",
                         false, false));
    t.push_back(TextArea(60, "ChallengeTextAreaE", EC, 732, 289, 280, 382, 29, "Helvetica"));
}

// Controls 61 to 90.
void AddBatch2(std::vector<LayoutRecord>& t) {
    // Font "Helvetica", as every other text control of the window.
    t.push_back(TextArea(61, "ChallengeTextAreaD", YT, 732, 347, 280, 322, 10, "Helvetica"));
    t.push_back(TextArea(62, "ChallengeTextAreaC", DT, 732, 461, 281, 218, 22, "Helvetica"));
    t.push_back(TextArea(63, "ChallengeTextAreaB", PV, 731, 449, 280, 223, 17, "Helvetica"));
    t.push_back(TextArea(64, "ChallengeTextAreaA", PO, 832, 437, 180, 234, 12, "Helvetica"));
    t.push_back(StepBox(65, "LatitudeDecreaseCanvasA", PO, 825, 145, 13, "0.5º South"));
    t.push_back(StepBox(66, "LatitudeIncreaseCanvasA", PO, 1000, 145, 14, "0.5º North"));
    t.push_back(StepBox(67, "SolDecreaseCanvasA", PO, 825, 95, 15, "-1 Sol"));
    t.push_back(StepBox(68, "SolIncreaseCanvasA", PO, 1000, 95, 16, "+1 Sol"));
    t.push_back(StepBox(69, "LatitudeDecreaseCanvasB", PV, 815, 161, 18, "0.5º South"));
    t.push_back(StepBox(70, "LatitudeIncreaseCanvasB", PV, 939, 161, 19, "0.5º North"));
    t.push_back(StepBox(71, "SolDecreaseCanvasB", PV, 815, 126, 20, "-1 Sol"));
    t.push_back(StepBox(72, "SolIncreaseCanvasB", PV, 939, 126, 21, "+1 Sol"));
    t.push_back(StepBox(73, "LatitudeDecreaseCanvasC", DT, 810, 120, 23, "0.5º South"));
    t.push_back(StepBox(74, "LatitudeIncreaseCanvasC", DT, 940, 120, 24, "0.5º North"));
    t.push_back(StepBox(75, "SolDecreaseCanvasC", DT, 810, 85, 25, "-1 Sol"));
    t.push_back(StepBox(76, "SolIncreaseCanvasC", DT, 940, 85, 26, "+1 Sol"));
    t.push_back(StepBox(77, "YearlyLat1DecreaseCanvasD", YT, 815, 85, 11, "0.5º South"));
    t.push_back(StepBox(78, "YearlyLat1IncreaseCanvasD", YT, 940, 85, 12, "0.5º North"));
    t.push_back(StepBox(79, "YearlyLat2DecreaseCanvasD", YT, 817, 125, 13, "0.5º South"));
    t.push_back(StepBox(80, "YearlyLat2IncreaseCanvasD", YT, 940, 125, 14, "0.5º North"));
    t.push_back(StepBox(81, "ObliquityDecreaseCanvasE", EC, 815, 120, 31, ""));
    t.push_back(StepBox(82, "ObliquityIncreaseCanvasE", EC, 940, 120, 32, ""));
    t.push_back(StepBox(83, "LatitudeDecreaseCanvasE", EC, 815, 85, 35, "0.5º South"));
    t.push_back(StepBox(84, "LatitudeIncreaseCanvasE", EC, 940, 85, 36, ""));
    t.push_back(CheckBox(85, "OrbitPerpendicularCheckBox", PO, 832, 355, 181, 17,
                         "Perpendicular to Orbit",
                         "Show line that is Planet-centered line that is perpendicular to orbit",
                         false, true));
    t.push_back(Label(86, "ObliquityOutLabelE", EC, 965, 120, 50, 21, "23.5º", Centred()));
    t.push_back(ScrollBar(87, "ObliquityScrollBarA", PO, 848, 197, 150, 19, 0, 47, 180, 15,
                          StepKeysTag, false));
    t.push_back(Label(88, "ObliquityLabelA", PO, 850, 175, 90, 20, "Obliquity", OrbitCaption()));
    t.push_back(Label(89, "ObliquityOutLabelA", PO, 940, 175, 55, 21, "23.5º", OrbitReadout()));
    t.push_back(StepBox(90, "ObliquityDecreaseCanvasA", PO, 825, 195, 22, ""));
}

// Controls 91 to 120.
void AddBatch3(std::vector<LayoutRecord>& t) {
    t.push_back(StepBox(91, "ObliquityIncreaseCanvasA", PO, 1000, 195, 23, ""));
    t.push_back(ScrollBar(92, "EccentricityScrollBarA", PO, 848, 247, 150, 24, 0, 17, 300, 20, "", false));
    t.push_back(Label(93, "EccentricityLabelA", PO, 850, 225, 90, 25, "Eccentricity", OrbitCaption()));
    t.push_back(StepBox(94, "EccentricityDecreaseCanvasA", PO, 825, 245, 26, ""));
    t.push_back(StepBox(95, "EccentricityIncreaseCanvasA", PO, 1000, 245, 27, ""));
    t.push_back(Label(96, "EccentricityOutLabelA", PO, 940, 225, 55, 28, "0.017", OrbitReadout()));
    t.push_back(ScrollBar(97, "PrecessionScrollBarA", PO, 848, 297, 150, 29, 0, 256, 360, 10,
                          StepKeysTag, false));
    t.push_back(Label(98, "PrecessionLabelA", PO, 850, 275, 90, 30, "Precession", OrbitCaption()));
    t.push_back(StepBox(99, "PrecessionDecreaseCanvasA", PO, 825, 295, 31, ""));
    t.push_back(Label(100, "PrecessionOutLabelA", PO, 940, 275, 55, 32, "256º", OrbitReadout()));
    t.push_back(StepBox(101, "PrecessionIncreaseCanvasA", PO, 1000, 295, 33, ""));
    t.push_back(Label(102, "LatitudeLabelB", PV, 725, 160, 80, 22, "Latitude", Centred()));
    t.push_back(ScrollBar(103, "ObliquityScrollBarB", PV, 837, 200, 100, 23, 0, 47, 180, 10, "", false));
    t.push_back(StepBox(104, "ObliquityDecreaseCanvasB", PV, 815, 200, 24, ""));
    t.push_back(StepBox(105, "ObliquityIncreaseCanvasB", PV, 939, 200, 25, ""));
    t.push_back(Label(106, "ObliquityLabelB", PV, 725, 199, 80, 26, "Obliquity", Centred()));
    t.push_back(Label(107, "ObliquityOutLabelB", PV, 962, 199, 60, 27, "23.5º", Centred()));
    t.push_back(ScrollBar(108, "EccentricityScrollBarB", PV, 839, 238, 100, 28, 0, 17, 300, 20, "", false));
    t.push_back(StepBox(109, "EccentricityDecreaseCanvasB", PV, 815, 238, 29, ""));
    t.push_back(StepBox(110, "EccentricityIncreaseCanvasB", PV, 941, 238, 30, ""));
    t.push_back(Label(111, "EccentricityLabelB", PV, 725, 237, 80, 31, "Eccentricity", Centred()));
    t.push_back(Label(112, "EccentricityOutLabelB", PV, 964, 238, 60, 32, "0.017", Centred()));
    t.push_back(ScrollBar(113, "PrecessionScrollBarB", PV, 839, 278, 100, 33, 0, 256, 360, 10, "", false));
    t.push_back(StepBox(114, "PrecessionDecreaseCanvasB", PV, 815, 278, 34, ""));
    t.push_back(StepBox(115, "PrecessionIncreaseCanvasB", PV, 941, 278, 35, ""));
    t.push_back(Label(116, "PrecessionLabelB3", PV, 725, 277, 80, 36, "Precession", Centred()));
    t.push_back(Label(117, "PrecessionOutLabelB", PV, 964, 278, 60, 37, "256º", Centred()));
    t.push_back(Label(118, "LatitudeLabelC", DT, 723, 120, 85, 27, "Latitude",
                      {1, Black, false, true, 16, false}));
    t.push_back(ScrollBar(119, "ObliquityScrollBarC", DT, 835, 162, 100, 28, 0, 47, 180, 10, "", true));
    t.push_back(StepBox(120, "ObliquityDecreaseCanvasC", DT, 810, 160, 29, ""));
}

// Controls 121 to 150.
void AddBatch4(std::vector<LayoutRecord>& t) {
    const LabelStyle see_through{1, Black, false, true, 16, false};
    t.push_back(StepBox(121, "ObliquityIncreaseCanvasC", DT, 940, 160, 30, "+0.5º"));
    t.push_back(Label(122, "ObliquityLabelC", DT, 723, 160, 85, 31, "Obliquity", see_through));
    t.push_back(Label(123, "ObliquityOutLabelC", DT, 960, 160, 60, 32, "23.5º", Centred()));
    t.push_back(ScrollBar(124, "EccentricityScrollBarC", DT, 835, 201, 100, 33, 0, 17, 300, 10, "", true));
    t.push_back(StepBox(125, "EccentricityDecreaseCanvasC", DT, 810, 200, 34, "-0.001"));
    t.push_back(StepBox(126, "EccentricityIncreaseCanvasC", DT, 940, 200, 35, "+0.001"));
    t.push_back(Label(127, "EccentricityLabelC", DT, 723, 200, 85, 36, "Eccentricity", see_through));
    t.push_back(Label(128, "EccentricityOutLabelC", DT, 960, 200, 60, 37, "0.017", Centred()));
    t.push_back(ScrollBar(129, "PrecessionScrollBarC", DT, 835, 241, 100, 38, 0, 256, 360, 10, "", true));
    t.push_back(StepBox(130, "PrecessionDecreaseCanvasC", DT, 810, 240, 39, "-1º"));
    t.push_back(StepBox(131, "PrecessionIncreaseCanvasC", DT, 940, 240, 40, "+1º"));
    t.push_back(Label(132, "PrecessionLabelC3", DT, 723, 240, 85, 41, "Precession", see_through));
    t.push_back(Label(133, "PrecessionOutLabelC", DT, 960, 240, 60, 42, "256º", Centred()));
    t.push_back(Label(134, "LatitudeLabelA", PO, 850, 125, 90, 34, "Latitude", OrbitCaption()));
    t.push_back(Label(135, "YearlyLatOutLabel1", YT, 962, 84, 60, 15, "45.0ºN",
                      Centred(LatitudeOneRed)));
    t.push_back(ScrollBar(136, "ObliquityScrollBarD", YT, 836, 167, 100, 16, 0, 47, 180, 10, "", false));
    t.push_back(Label(137, "ObliquityLabelD", YT, 725, 165, 85, 17, "Obliquity", Centred()));
    t.push_back(StepBox(138, "ObliquityDecreaseCanvasD", YT, 817, 166, 18, "-0.5º"));
    t.push_back(StepBox(139, "ObliquityIncreaseCanvasD", YT, 940, 165, 19, "+0.5º"));
    t.push_back(Label(140, "ObliquityOutLabelD", YT, 964, 165, 60, 20, "23.5º", Centred()));
    t.push_back(ScrollBar(141, "EccentricityScrollBarD", YT, 838, 207, 100, 21, 0, 17, 300, 10, "", false));
    t.push_back(Label(142, "EccentricityLabelD", YT, 727, 205, 85, 22, "Eccentricity", Centred()));
    t.push_back(StepBox(143, "EccentricityDecreaseCanvasD", YT, 819, 205, 23, "-0.001"));
    t.push_back(StepBox(144, "EccentricityIncreaseCanvasD", YT, 942, 205, 24, "+0.001"));
    t.push_back(Label(145, "EccentricityOutLabelD", YT, 964, 205, 60, 25, "0.017", Centred()));
    t.push_back(ScrollBar(146, "PrecessionScrollBarD", YT, 838, 247, 100, 26, 0, 256, 360, 10, "", false));
    t.push_back(Label(147, "PrecessionLabelD", YT, 727, 245, 85, 27, "Precession", Centred()));
    t.push_back(StepBox(148, "PrecessionDecreaseCanvasD", YT, 819, 245, 28, "-1º"));
    t.push_back(StepBox(149, "PrecessionIncreaseCanvasD", YT, 942, 245, 29, "+1º"));
    t.push_back(Label(150, "PrecessionOutLabelD", YT, 962, 245, 60, 30, "256º", Centred()));
}

// Controls 151 to 166.
void AddBatch5(std::vector<LayoutRecord>& t) {
    const LabelStyle caption{1, Black, true, false, 16, false};
    t.push_back(Label(151, "ObliquityLabelE", EC, 725, 120, 85, 37, "Obliquity", caption));
    t.push_back(ScrollBar(152, "EccentricityScrollBarE", EC, 838, 155, 100, 38, 0, 17, 300, 15,
                          StepKeysTag, false));
    t.push_back(StepBox(153, "EccentricityDecreaseCanvasE", EC, 815, 155, 39, "-0.001"));
    t.push_back(StepBox(154, "EccentricityIncreaseCanvasE", EC, 940, 155, 40, "+0.001"));
    t.push_back(Label(155, "EccentricityLabelE", EC, 723, 155, 85, 41, "Eccentricity", caption));
    t.push_back(Label(156, "EccentricityOutLabelE", EC, 965, 155, 50, 42, "0.017", Centred()));
    t.push_back(ScrollBar(157, "PrecessionScrollBarE", EC, 838, 195, 100, 43, 0, 256, 360, 15,
                          StepKeysTag, false));
    t.push_back(StepBox(158, "PrecessionDecreaseCanvasE", EC, 815, 195, 44, "-1º"));
    t.push_back(StepBox(159, "PrecessionIncreaseCanvasE", EC, 940, 195, 45, "+1º"));
    t.push_back(Label(160, "AppVariableLabel3", EC, 725, 195, 85, 46, "Precession", caption));
    t.push_back(Label(161, "PrecessionOutLabelE2", EC, 965, 195, 50, 47, "256º", Centred()));
    t.push_back(PushButton(162, "ResetPushButtonE", EC, 772, 228, 200, 48));
    t.push_back(PushButton(163, "ResetPushButtonD", YT, 778, 275, 200, 31));
    t.push_back(PushButton(164, "ResetPushButtonC", DT, 773, 275, 200, 43));
    t.push_back(PushButton(165, "ResetPushButtonB", PV, 769, 317, 200, 38));
    t.push_back(PushButton(166, "ResetPushButtonA", PO, 827, 325, 185, 35));
}

std::vector<LayoutRecord> BuildLayout() {
    std::vector<LayoutRecord> t;
    t.reserve(166);
    AddBatch0(t);
    AddBatch1(t);
    AddBatch2(t);
    AddBatch3(t);
    AddBatch4(t);
    AddBatch5(t);
    return t;
}

}  // namespace

const std::vector<LayoutRecord>& ControlLayout() {
    static const std::vector<LayoutRecord> table = BuildLayout();
    return table;
}

const WindowSettings& MainWindowSettings() {
    static const WindowSettings settings = [] {
        WindowSettings s;
        s.width = 1024;
        s.height = 756;
        s.minWidth = 1024;
        s.minHeight = 700;
        s.maxWidth = 32000;
        s.maxHeight = 32000;
        s.title = "Tavimo: Orrelux";
        s.closeButton = true;
        s.resizeable = true;
        s.maximizeButton = true;
        s.minimizeButton = true;
        s.fullScreenButton = false;
        s.fullScreen = false;
        s.visible = true;
        s.liveResize = true;
        s.hasBackColor = true;
        s.backColor = {255, 255, 240};
        s.menuBarVisible = true;
        return s;
    }();
    return settings;
}

const LayoutRecord* FindLayoutRecord(std::string_view name) {
    static const std::unordered_map<std::string_view, const LayoutRecord*> byName = [] {
        std::unordered_map<std::string_view, const LayoutRecord*> m;
        for (const LayoutRecord& r : ControlLayout()) m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

std::string HandlerName(const LayoutRecord& record, EventKind event) {
    return record.name + "_" + std::string(EventKindName(event));
}

}  // namespace orrelux
