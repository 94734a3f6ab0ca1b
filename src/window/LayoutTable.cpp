/*
 * Builds, once, the layout records of every main window control, along with the window settings
 * and a lookup by name. Batch functions append records in creation order through small builders
 * that start from ClassDefaults and set role, line membership, geometry and text. Complete then
 * checks the count, names and classes against ControlRoster position by position, copies creation
 * numbers, gives line members their scroll bar's page, and derives events from roles. Any mismatch
 * stops the program with qFatal. HandlerName joins a control name and an event name.
 */
#include "window/LayoutTable.h"

#include <QtGlobal>

#include <string_view>
#include <unordered_map>

namespace orrelux {

namespace {

using Items = std::vector<std::string>;

// Text colours as 0 to 255 channels: DarkBlue for the Planet's Orbit captions and read-outs, and
// the two latitude colours for the Yearly Trends latitude captions and read-outs.
constexpr Rgb Black{0, 0, 0};
constexpr Rgb DarkBlue{0, 0, 63};
constexpr Rgb LatitudeOneRed{251, 1, 6};
constexpr Rgb LatitudeTwoBlue{0, 0, 254};

// Help tags shared by several scroll bars.
const char* const StepKeysTag = "+1=\u2318+, +30=\u2318>, -1=\u2318-, -30=\u2318<";
// LatitudeKeysTag is the help tag of LatitudeScrollBarB and LatitudeScrollBarE. LogoTag goes to
// every logo canvas through Logo and matches the tab panel's own tag.
const char* const LatitudeKeysTag = "+0.5N = \u2318N; -0.5S = \u2318S";
const char* const LogoTag = "Click for Big Ideas of Tab";

// Starting from the class defaults means every field not set here or by the caller keeps its
// class's value, including role None and an empty line.
LayoutRecord Base(ControlClass c, const char* name, int page, int left, int top, int width,
                  int tabIndex) {
    LayoutRecord r = ClassDefaults(c);
    r.name = name;
    r.page = page;
    r.left = left;
    r.top = top;
    r.width = width;
    r.tabIndex = tabIndex;
    return r;
}

// A member of the parameter line of `scrollBar`: it stands on that scroll
// bar's page, which BuildLayout fills in.
LayoutRecord LineMember(ControlClass c, const char* name, const char* scrollBar, LinePart part,
                        int left, int top, int width, int tabIndex) {
    // Complete overwrites page with the page of the scroll bar named by line, and stops the
    // program if no scroll bar has that name.
    LayoutRecord r = Base(c, name, NoPage, left, top, width, tabIndex);
    r.line = scrollBar;
    r.linePart = part;
    return r;
}

// logoBackdrop is set exactly when the role is Logo, so no other canvas gets the backdrop.
LayoutRecord Canvas(LayoutRecord r, int height, Locks locks, const char* helpTag,
                    ControlRole role) {
    r.height = height;
    r.locks = locks;
    r.helpTag = helpTag;
    r.role = role;
    r.logoBackdrop = role == ControlRole::Logo;
    return r;
}

// The diagram canvas of a simulation tab.
LayoutRecord Diagram(const char* name, int page, int left, int top, int width, int height) {
    // Locked to all four edges, so the diagram stretches with the window. It has tab index 0 and
    // no help tag.
    return Canvas(Base(ControlClass::Canvas, name, page, left, top, width, 0), height, LockLTRB, "",
                  ControlRole::Diagram);
}

// The page canvas of the Overview or About tab.
LayoutRecord Page(const char* name, int page, int left, int top, int width, int height) {
    // Same geometry rules as Diagram, but the Page role makes HandlerRowsOf give its Paint row the
    // PagePaint family.
    return Canvas(Base(ControlClass::Canvas, name, page, left, top, width, 0), height, LockLTRB, "",
                  ControlRole::Page);
}

LayoutRecord Logo(const char* name, int page, int left, int top, int tabIndex) {
    // Every logo is 150 by 55 and locked right and bottom, so it keeps its distance to the lower
    // right corner when the window is resized.
    return Canvas(Base(ControlClass::Canvas, name, page, left, top, 150, tabIndex), 55, LockRB,
                  LogoTag, ControlRole::Logo);
}

// The "-" box that steps `scrollBar` down, and the "+" box that steps it up.
LayoutRecord MinusBox(const char* name, const char* scrollBar, int left, int top, int tabIndex,
                      const char* helpTag) {
    // A 20 by 20 canvas. DecreaseBox makes StepOf give -1, which HandlerRowsOf puts in both its
    // Paint and MouseDown rows.
    return Canvas(LineMember(ControlClass::Canvas, name, scrollBar, LinePart::DecreaseBox, left,
                             top, 20, tabIndex),
                  20, LockTR, helpTag, ControlRole::StepBox);
}

LayoutRecord PlusBox(const char* name, const char* scrollBar, int left, int top, int tabIndex,
                     const char* helpTag) {
    // IncreaseBox makes StepOf give +1; otherwise the same as MinusBox.
    return Canvas(LineMember(ControlClass::Canvas, name, scrollBar, LinePart::IncreaseBox, left,
                             top, 20, tabIndex),
                  20, LockTR, helpTag, ControlRole::StepBox);
}

// The scroll bar of a parameter line, setting `quantity`.
LayoutRecord ScrollBar(const char* name, LineQuantity quantity, int page, int left, int top,
                       int width, int tabIndex, int minimum, int value, int maximum, int pageStep,
                       const char* helpTag, bool transparent) {
    // Arguments are in the order minimum, value, maximum. Example: SolScrollBarC passes tab index
    // 1, then 1, 1, 365 and page step 15, so it runs from 1 to 365 and starts at 1.
    LayoutRecord r = Base(ControlClass::ScrollBar, name, page, left, top, width, tabIndex);
    r.role = ControlRole::LineScrollBar;
    // line names the scroll bar itself, so Complete registers it, and its own page lookup finds
    // itself.
    r.line = name;
    r.linePart = LinePart::ScrollBar;
    r.quantity = quantity;
    r.minimum = minimum;
    r.value = value;
    r.maximum = maximum;
    r.pageStep = pageStep;
    r.helpTag = helpTag;
    r.transparent = transparent;
    return r;
}

// Aggregate order is align, colour, multiline, transparent, size, bold, with align 0 left, 1
// centred and 2 right. Example: {2, Black, false, false, 14, false} is right-aligned black
// 14-pixel text.
struct LabelStyle {
    int align = 1;
    Rgb color = Black;
    bool multiline = false;
    bool transparent = false;
    int size = 16;
    bool bold = false;
};

// All six style fields overwrite the record, so a style fully replaces the class defaults for
// them.
LayoutRecord Styled(LayoutRecord r, const char* text, LabelStyle style) {
    r.text = text;
    r.textAlign = style.align;
    r.textColor = style.color;
    r.multiline = style.multiline;
    r.transparent = style.transparent;
    r.textSize = style.size;
    r.bold = style.bold;
    return r;
}

LayoutRecord Label(const char* name, int page, int left, int top, int width, int tabIndex,
                   const char* text, LabelStyle style) {
    return Styled(Base(ControlClass::Label, name, page, left, top, width, tabIndex), text, style);
}

// The caption of the line of `scrollBar`, and its read-out.
LayoutRecord Caption(const char* name, const char* scrollBar, int left, int top, int width,
                     int tabIndex, const char* text, LabelStyle style) {
    return Styled(LineMember(ControlClass::Label, name, scrollBar, LinePart::Caption, left, top,
                             width, tabIndex),
                  text, style);
}

LayoutRecord Readout(const char* name, const char* scrollBar, int left, int top, int width,
                     int tabIndex, const char* text, LabelStyle style) {
    return Styled(LineMember(ControlClass::Label, name, scrollBar, LinePart::Readout, left, top,
                             width, tabIndex),
                  text, style);
}

// Centred, opaque, 16-pixel, non-bold text, black unless a colour is given. The two orbit styles
// are the same in dark blue, aligned left for captions and right for read-outs.
LabelStyle Centred(Rgb color = Black) { return {1, color, false, false, 16, false}; }
LabelStyle OrbitCaption() { return {0, DarkBlue, false, false, 16, false}; }
LabelStyle OrbitReadout() { return {2, DarkBlue, false, false, 16, false}; }

// Shared by the three menu builders. The role decides the rows: Option repaints the page canvas,
// the other two roles get their own families, and all three fire Change.
LayoutRecord Popup(ControlRole role, const char* name, int page, int left, int top, int width,
                   int tabIndex, Items items, bool transparent, const char* font, Locks locks) {
    LayoutRecord r = Base(ControlClass::PopupMenu, name, page, left, top, width, tabIndex);
    r.role = role;
    r.items = std::move(items);
    r.transparent = transparent;
    r.fontName = font;
    r.locks = locks;
    return r;
}

// An option menu: it only repaints its page's canvas.
LayoutRecord Menu(const char* name, int page, int left, int top, int width, int tabIndex,
                  Items items, bool transparent, const char* font = "Helvetica",
                  Locks locks = LockTR) {
    // Locks default to top-right; IntroductionPopupMenu passes LockLRB instead.
    return Popup(ControlRole::Option, name, page, left, top, width, tabIndex, std::move(items),
                 transparent, font, locks);
}

// The Daily Trends view menu.
LayoutRecord ViewMenu(const char* name, int page, int left, int top, int width, int tabIndex,
                      Items items, bool transparent) {
    // Always locked top-right with the default font; DailyTrendsSimulation binds this menu's
    // Change row.
    return Popup(ControlRole::DailyTrendsView, name, page, left, top, width, tabIndex,
                 std::move(items), transparent, "Helvetica", LockTR);
}

// A tab's challenge menu.
LayoutRecord Challenges(const char* name, int page, int left, int top, int width, int tabIndex,
                        Items items, bool transparent, const char* font = "Helvetica") {
    // Every challenge menu in the table lists "Challenges" first, so listIndex 0 shows that
    // heading.
    return Popup(ControlRole::ChallengeMenu, name, page, left, top, width, tabIndex,
                 std::move(items), transparent, font, LockTR);
}

// An option check box: it only repaints its page's canvas.
LayoutRecord CheckBox(const char* name, int page, int left, int top, int width, int tabIndex,
                      const char* caption, const char* helpTag, bool transparent, bool checked) {
    // The Option role gives a check box the Action event, and HandlerRowsOf makes it a Repaint row
    // aimed at its page's canvas.
    LayoutRecord r = Base(ControlClass::CheckBox, name, page, left, top, width, tabIndex);
    r.role = ControlRole::Option;
    r.text = caption;
    r.helpTag = helpTag;
    r.transparent = transparent;
    r.checked = checked;
    return r;
}

// A reset button.
LayoutRecord PushButton(const char* name, int page, int left, int top, int width, int tabIndex) {
    // The caption, "Reset to Earth's Orbit", comes from the push button class defaults.
    LayoutRecord r = Base(ControlClass::PushButton, name, page, left, top, width, tabIndex);
    r.role = ControlRole::ResetButton;
    return r;
}

LayoutRecord TextArea(const char* name, int page, int left, int top, int width, int height,
                      int tabIndex, const char* font) {
    // No role is set, so a text area gets no events. Its LockTRB from the class defaults lets it
    // grow downward with the window.
    LayoutRecord r = Base(ControlClass::TextArea, name, page, left, top, width, tabIndex);
    r.height = height;
    r.fontName = font;
    return r;
}

// Short page names that keep the rows below compact.
constexpr int OV = OverviewPage;
constexpr int PO = PlanetOrbitPage;
constexpr int PV = PlanetViewPage;
constexpr int DT = DailyTrendsPage;
constexpr int YT = YearlyTrendsPage;
constexpr int EC = EarthComparisonPage;
constexpr int AB = AboutPage;

// Controls 1 to 30.
void AddBatch0(std::vector<LayoutRecord>& t) {
    // The tab panel keeps the NoPage from its class defaults and covers the whole 1024 by 756
    // design area. Its items are the captions of pages 0 to 6 in index order, and value 0 opens
    // Overview first.
    LayoutRecord panel = ClassDefaults(ControlClass::TabPanel);
    panel.name = "NavigationTabPanel";
    panel.left = 0;
    panel.top = 0;
    panel.width = 1024;
    panel.height = 756;
    panel.tabIndex = 0;
    panel.items = {"Overview",      "Planet's Orbit",   "Planet View", "Daily Trends",
                   "Yearly Trends", "Earth Comparison", "About"};
    panel.smallTabs = false;
    panel.value = 0;
    panel.helpTag = "Click for Big Ideas of Tab";
    panel.transparent = true;
    panel.fontName = "Helvetica";
    panel.textSize = 18;
    panel.bold = false;
    t.push_back(panel);

    t.push_back(Diagram("DailyTrendsCanvas", DT, 20, 50, 700, 685));
    // The final true makes this bar transparent. Only the Daily Trends scroll bars are
    // transparent; every other tab's bars pass false.
    t.push_back(ScrollBar("SolScrollBarC", LineQuantity::Sol, DT, 835, 86, 100, 1, 1, 1, 365, 15,
                          StepKeysTag, true));
    // Range 0 to 360 starting at 270, page step 10. Every latitude scroll bar in the table uses
    // this range, and all except YearlyLatScrollBar2 start at 270.
    t.push_back(ScrollBar("LatitudeScrollBarC", LineQuantity::Latitude, DT, 835, 122, 100, 2, 0,
                          270, 360, 10, "", true));
    // The fourth style field makes this caption transparent. Caption gives it no page; Complete
    // copies SolScrollBarC's page.
    t.push_back(Caption("SolLabelC", "SolScrollBarC", 723, 85, 85, 4, "Sol",
                        {1, Black, false, true, 16, false}));
    // DailyTrendsSimulation renames this check box for views 0 to 2 and hides it for the
    // declination view.
    t.push_back(CheckBox("DirectionCheckBox", DT, 773, 389, 220, 10, "Direction and Angle Grids",
                         "Draw grid to measure directions shown an end of the horizon.", true,
                         false));
    // Item order is the view index that DailyTrendsSimulation tests: index 3, the declination
    // graph, hides the hourly-sun controls.
    t.push_back(ViewMenu(
        "ViewDeclinationCirclePopupMenu", DT, 740, 50, 270, 12,
        {"North/South View", "East/West View", "Map View From Above", "Daily Solar Declination"},
        true));

    // No builder exists for sliders, so the Option role is set by hand below. That makes the
    // slider's row a ValueChanged Repaint of DailyTrendsCanvas.
    LayoutRecord slider = Base(ControlClass::Slider, "SunSizeSlider", DT, 824, 327, 100, 13);
    slider.height = 23;
    slider.minimum = 0;
    slider.maximum = 16;
    slider.value = 10;
    slider.lineStep = 1;
    slider.pageStep = 2;
    slider.liveScroll = true;
    slider.helpTag = "Change size of hourly sun.";
    slider.transparent = false;
    slider.role = ControlRole::Option;
    t.push_back(slider);

    // This label and the two end labels after it are hidden together with the slider when the
    // declination view is chosen.
    t.push_back(Label("SunSizeLabel", DT, 780, 305, 177, 14, "Size of Hourly Sun", Centred()));
    t.push_back(
        Label("NoSunLabel", DT, 766, 325, 50, 15, "None", {2, Black, false, false, 14, false}));
    t.push_back(
        Label("MaxSunLabel", DT, 930, 325, 50, 16, "Max", {0, Black, false, false, 14, false}));
    // Opaque, unlike DirectionCheckBox; its row repaints DailyTrendsCanvas, as every Option
    // control of the page does.
    t.push_back(CheckBox("ShowTimeCheckBox", DT, 773, 357, 220, 17, "Hours of Sun Position",
                         "Label hourly position of sun: 0 = 00 hours or midnight, 13 = 1 PM, etc.",
                         false, false));
    // The first Page record of page 0, so PageCanvas makes it the repaint target of
    // IntroductionPopupMenu.
    t.push_back(Page("IntroductionCanvas", OV, 31, 66, 962, 561));
    // The page menu follows the bottom edge at its fixed height: locked to the
    // bottom, not the top, so that it can never shrink away.
    t.push_back(
        Menu("IntroductionPopupMenu", OV, 312, 669, 400, 1,
             {"Overview of Orrelux", "Assumptions and Limits of the Simulations",
              "Sun's Radiation Reaching Planets in Solar System",
              "Orbital Parameters for Planets in Solar System", "Earth's Milankovitch Cycles"},
             false, "Helvetica", LockLRB));
    // PlanetViewCanvas is the Repaint target of PlanetViewPopupMenu, ViewPlanetPopupMenu and the
    // two Planet View check boxes.
    t.push_back(Diagram("PlanetViewCanvas", PV, 20, 51, 700, 685));
    // Opaque, and its help tag lists the step keys, as do the tags of SolScrollBarA and
    // SolScrollBarC.
    t.push_back(ScrollBar("SolScrollBarB", LineQuantity::Sol, PV, 837, 126, 100, 2, 1, 1, 365, 15,
                          StepKeysTag, false));
    t.push_back(ScrollBar("LatitudeScrollBarB", LineQuantity::Latitude, PV, 837, 161, 100, 3, 0,
                          270, 360, 10, LatitudeKeysTag, false));
    t.push_back(Caption("SolLabelB", "SolScrollBarB", 725, 126, 80, 8, "Sol", Centred()));
    t.push_back(Menu(
        "PlanetViewPopupMenu", PV, 734, 50, 270, 9,
        {"Illumination At Local Noon", "Illumination at Sunrise", "Illumnination at Sunset",
         "Hours Daylight", "Local Noon Sun Angle", "Peak Solar Energy", "Total Daily Solar Energy"},
        false));
    // At 800 pixels, the Planet's Orbit diagram is wider than the other four diagrams, which are
    // 700.
    t.push_back(Diagram("PlanetOrbitCanvas", PO, 20, 50, 800, 685));
    t.push_back(ScrollBar("SolScrollBarA", LineQuantity::Sol, PO, 848, 97, 150, 1, 1, 1, 365, 15,
                          StepKeysTag, false));
    t.push_back(Caption("SolLabelA", "SolScrollBarA", 850, 75, 50, 2, "Sol", OrbitCaption()));
    // Three orbit views; as an Option menu, it only repaints PlanetOrbitCanvas.
    t.push_back(Menu("OrbitViewPopupMenu", PO, 832, 50, 185, 3,
                     {"View from Above", "View from Side", "View from Below"}, false));
    t.push_back(Diagram("YearlyTrendsCanvas", YT, 15, 50, 700, 687));
    t.push_back(Menu(
        "YearlyTrendsPopupMenu", YT, 742, 50, 270, 1,
        {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy", "Total Daily Solar Energy",
         "Range of Hours of Daylight", "Range of Local Noon Star Angle",
         "Range of Peak Solar Energy", "Range of Total Daily Solar Energy", "Distance to Star"},
        false));
    // The two Yearly Trends latitude bars get the YearlyLatScrollBar family, with row values 1 and
    // 2 taken from their quantities.
    t.push_back(ScrollBar("YearlyLatScrollBar1", LineQuantity::YearlyLatitude1, YT, 836, 86, 100, 2,
                          0, 270, 360, 10, "", false));
    t.push_back(ScrollBar("YearlyLatScrollBar2", LineQuantity::YearlyLatitude2, YT, 836, 127, 100,
                          3, 0, 90, 360, 10, "", false));
    // Bold captions in the two latitude colours; their read-outs use the same colours.
    t.push_back(Caption("YearlyLatLabel1", "YearlyLatScrollBar1", 725, 85, 85, 4, "Latitude 1",
                        {1, LatitudeOneRed, false, false, 16, true}));
    t.push_back(Caption("YearlyLatLabel2", "YearlyLatScrollBar2", 727, 125, 85, 5, "Latitude 2",
                        {1, LatitudeTwoBlue, false, false, 16, true}));
    // A second option menu of the Planet View tab; being Option, it only repaints
    // PlanetViewCanvas.
    t.push_back(Menu("ViewPlanetPopupMenu", PV, 734, 90, 270, 10,
                     {"View from Equator", "View from Pole"}, false));
}

// Controls 31 to 60.
void AddBatch1(std::vector<LayoutRecord>& t) {
    t.push_back(CheckBox("ReferenceLatitudesCheckBox", PV, 750, 352, 221, 11,
                         "Draw Reference Latitudes", "", false, false));
    // A read-out starts with the text given here and takes its page, YT, from its scroll bar.
    t.push_back(Readout("YearlyLatOutLabel2", "YearlyLatScrollBar2", 962, 125, 60, 7, "45.0ºS",
                        Centred(LatitudeTwoBlue)));
    t.push_back(Diagram("EarthComparisonCanvas", EC, 20, 50, 700, 685));
    // Page step 20, against 10 or 15 on the other latitude bars.
    t.push_back(ScrollBar("LatitudeScrollBarE", LineQuantity::Latitude, EC, 838, 87, 95, 2, 0, 270,
                          360, 20, LatitudeKeysTag, false));
    t.push_back(Caption("LatitudeLabelE", "LatitudeScrollBarE", 725, 85, 85, 4, "Latitude",
                        {1, Black, true, false, 16, false}));
    // EarthComparisonSimulation reads this menu's current index as the chart choice; its own row
    // only repaints EarthComparisonCanvas.
    t.push_back(Menu(
        "VariablePopupMenu", EC, 732, 50, 270, 12,
        {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy", "Total Daily Solar Energy",
         "Range of Hours of Daylight", "Range of Local Noon Star Angle",
         "Range of Peak Solar Energy", "Range of Total Daily Solar Energy", "Distance to Star/Sun"},
        false));
    t.push_back(
        Readout("LatitudeOutLabelE", "LatitudeScrollBarE", 965, 85, 50, 14, "45.0ºN", Centred()));
    // Obliquity bars run from 0 to 180 and start at 47, next to a read-out whose text starts as
    // "23.5º".
    t.push_back(ScrollBar("ObliquityScrollBarE", LineQuantity::Obliquity, EC, 838, 122, 100, 19, 0,
                          47, 180, 15, StepKeysTag, false));
    // SolOutLabelA belongs to the Planet's Orbit sol line even though it sits among Planet View
    // and Earth Comparison controls; Complete gives it page PO.
    t.push_back(Readout("SolOutLabelA", "SolScrollBarA", 940, 75, 55, 5, "1", OrbitReadout()));
    t.push_back(
        Readout("LatitudeOutLabelB", "LatitudeScrollBarB", 962, 161, 60, 12, "45.0ºN", Centred()));
    t.push_back(Readout("SolOutLabelB", "SolScrollBarB", 961, 126, 50, 13, "1", Centred()));
    // One logo per tab except About, each getting the LogoMouseDown family through its Logo role.
    t.push_back(Logo("TavimoCanvasA", PO, 845, 680, 6));
    t.push_back(Logo("TavimoCanvas0", OV, 804, 651, 2));
    t.push_back(Logo("TavimoCanvasB", PV, 795, 680, 14));
    t.push_back(Logo("TavimoCanvasC", DT, 795, 685, 18));
    t.push_back(Logo("TavimoCanvasD", YT, 810, 682, 8));
    t.push_back(Logo("TavimoCanvasE", EC, 802, 681, 26));
    t.push_back(
        Readout("LatitudeOutLabelC", "LatitudeScrollBarC", 960, 120, 64, 19, "45.0ºN", Centred()));
    t.push_back(Readout("SolOutLabelC", "SolScrollBarC", 960, 85, 64, 20, "1", Centred()));
    t.push_back(Page("AboutCanvas", AB, 20, 50, 984, 690));
    // Item 0 is the "Challenges" heading; this menu's row gets the ChallengeMenu family for page
    // PO.
    t.push_back(Challenges(
        "ChallengePopupMenuA", PO, 832, 410, 185, 7,
        {"Challenges", "1) Daylight Hours ", "2) Obliquity #1", "3) Obliquity #2",
         "4) Eccentricity #1", "5) Eccentricity #2", "6) Precession #1", "7) Precession #2",
         "8) Polar Circles", "9) Tropic Circles", "10) Tropic and Polar Circles"},
        false));
    t.push_back(Challenges("ChallengePopupMenuB", PV, 734, 417, 270, 15,
                           {"Challenges", "1) Obliquity #1", "2) Obliquity #2", "3) Obliquity #3",
                            "4) Eccentricity", "5) Precession", "6) Tropic Circle",
                            "7) Total Daily Solar Energy #1", "8) Total Daily Solar Energy #2"},
                           false));
    t.push_back(Challenges("ChallengePopupMenuC", DT, 745, 429, 250, 21,
                           {"Challenges", "1) Eccentricity ", "2) Precession",
                            "3) Hours of Daylight", "4) Local Noon Star Angle"},
                           false));
    // Font "Helvetica", as every other text control of the window.
    t.push_back(Challenges("ChallengePopupMenuD", YT, 754, 315, 250, 9,
                           {"Challenges", "1) Duration of Seasons", "2) Timing of Seasons",
                            "3) Intensity Change Between Seasons", "4) Night/Day Heating Cycles",
                            "5) Total Daily Solar Radiation"},
                           false, "Helvetica"));
    t.push_back(
        Challenges("ChallengePopupMenuE", EC, 745, 260, 250, 28,
                   {"Challenges", "1) Milankovitch Cycles on Earth", "2) Creation of Ice Ages",
                    "3) Loss of Ice Ages", "4) Day/Night Heating Cycles", "5) Seasons",
                    "6) Climate Regimes", "7) Complex Life"},
                   false));
    t.push_back(ScrollBar("LatitudeScrollBarA", LineQuantity::Latitude, PO, 848, 147, 150, 8, 0,
                          270, 360, 15, "", false));
    t.push_back(Readout("LatitudeOutLabelA", "LatitudeScrollBarA", 940, 125, 55, 10, "45.0ºN",
                        OrbitReadout()));
    t.push_back(CheckBox("ShowSpecialLatitudesCheckBox", PO, 832, 380, 150, 11, "Special Latitudes",
                         "Show useful latitudes for reference", false, false));
    t.push_back(
        CheckBox("LongitudeCheckBox", PV, 750, 383, 221, 16, "Draw Longitudes", "", false, false));
    t.push_back(TextArea("ChallengeTextAreaE", EC, 732, 289, 280, 382, 29, "Helvetica"));
}

// Controls 61 to 90.
void AddBatch2(std::vector<LayoutRecord>& t) {
    // Font "Helvetica", as every other text control of the window.
    t.push_back(TextArea("ChallengeTextAreaD", YT, 732, 347, 280, 322, 10, "Helvetica"));
    t.push_back(TextArea("ChallengeTextAreaC", DT, 732, 461, 281, 218, 22, "Helvetica"));
    t.push_back(TextArea("ChallengeTextAreaB", PV, 731, 449, 280, 223, 17, "Helvetica"));
    t.push_back(TextArea("ChallengeTextAreaA", PO, 832, 437, 180, 234, 12, "Helvetica"));
    // The latitude "-" box of the Planet's Orbit tab draws its sign in black.
    LayoutRecord latitudeMinus =
        MinusBox("LatitudeDecreaseCanvasA", "LatitudeScrollBarA", 825, 145, 13, "0.5º South");
    // blackMinus changes only the Paint row's family, to OrbitLatitudeMinusBoxPaint; the MouseDown
    // row stays a StepBoxMouseDown on LatitudeScrollBarA with value -1. This is the only box in
    // the table with the flag.
    latitudeMinus.blackMinus = true;
    t.push_back(latitudeMinus);
    t.push_back(
        PlusBox("LatitudeIncreaseCanvasA", "LatitudeScrollBarA", 1000, 145, 14, "0.5º North"));
    t.push_back(MinusBox("SolDecreaseCanvasA", "SolScrollBarA", 825, 95, 15, "-1 Sol"));
    t.push_back(PlusBox("SolIncreaseCanvasA", "SolScrollBarA", 1000, 95, 16, "+1 Sol"));
    t.push_back(
        MinusBox("LatitudeDecreaseCanvasB", "LatitudeScrollBarB", 815, 161, 18, "0.5º South"));
    t.push_back(
        PlusBox("LatitudeIncreaseCanvasB", "LatitudeScrollBarB", 939, 161, 19, "0.5º North"));
    t.push_back(MinusBox("SolDecreaseCanvasB", "SolScrollBarB", 815, 126, 20, "-1 Sol"));
    t.push_back(PlusBox("SolIncreaseCanvasB", "SolScrollBarB", 939, 126, 21, "+1 Sol"));
    t.push_back(
        MinusBox("LatitudeDecreaseCanvasC", "LatitudeScrollBarC", 810, 120, 23, "0.5º South"));
    t.push_back(
        PlusBox("LatitudeIncreaseCanvasC", "LatitudeScrollBarC", 940, 120, 24, "0.5º North"));
    t.push_back(MinusBox("SolDecreaseCanvasC", "SolScrollBarC", 810, 85, 25, "-1 Sol"));
    t.push_back(PlusBox("SolIncreaseCanvasC", "SolScrollBarC", 940, 85, 26, "+1 Sol"));
    t.push_back(
        MinusBox("YearlyLat1DecreaseCanvasD", "YearlyLatScrollBar1", 815, 85, 11, "0.5º South"));
    t.push_back(
        PlusBox("YearlyLat1IncreaseCanvasD", "YearlyLatScrollBar1", 940, 85, 12, "0.5º North"));
    t.push_back(
        MinusBox("YearlyLat2DecreaseCanvasD", "YearlyLatScrollBar2", 817, 125, 13, "0.5º South"));
    t.push_back(
        PlusBox("YearlyLat2IncreaseCanvasD", "YearlyLatScrollBar2", 940, 125, 14, "0.5º North"));
    // An empty help tag leaves these boxes without a tooltip.
    t.push_back(MinusBox("ObliquityDecreaseCanvasE", "ObliquityScrollBarE", 815, 120, 31, ""));
    t.push_back(PlusBox("ObliquityIncreaseCanvasE", "ObliquityScrollBarE", 940, 120, 32, ""));
    t.push_back(
        MinusBox("LatitudeDecreaseCanvasE", "LatitudeScrollBarE", 815, 85, 35, "0.5º South"));
    t.push_back(PlusBox("LatitudeIncreaseCanvasE", "LatitudeScrollBarE", 940, 85, 36, ""));
    // The last argument makes this the only check box in the table that starts checked.
    t.push_back(CheckBox(
        "OrbitPerpendicularCheckBox", PO, 832, 355, 181, 17, "Perpendicular to Orbit",
        "Show line that is Planet-centered line that is perpendicular to orbit", false, true));
    t.push_back(
        Readout("ObliquityOutLabelE", "ObliquityScrollBarE", 965, 120, 50, 21, "23.5º", Centred()));
    t.push_back(ScrollBar("ObliquityScrollBarA", LineQuantity::Obliquity, PO, 848, 197, 150, 19, 0,
                          47, 180, 15, StepKeysTag, false));
    t.push_back(Caption("ObliquityLabelA", "ObliquityScrollBarA", 850, 175, 90, 20, "Obliquity",
                        OrbitCaption()));
    t.push_back(Readout("ObliquityOutLabelA", "ObliquityScrollBarA", 940, 175, 55, 21, "23.5º",
                        OrbitReadout()));
    // This minus box closes AddBatch2 and its plus box opens AddBatch3, because each batch holds
    // thirty roster places.
    t.push_back(MinusBox("ObliquityDecreaseCanvasA", "ObliquityScrollBarA", 825, 195, 22, ""));
}

// Controls 91 to 120.
void AddBatch3(std::vector<LayoutRecord>& t) {
    t.push_back(PlusBox("ObliquityIncreaseCanvasA", "ObliquityScrollBarA", 1000, 195, 23, ""));
    // Eccentricity bars run from 0 to 300 and start at 17, next to a read-out whose text starts as
    // "0.017".
    t.push_back(ScrollBar("EccentricityScrollBarA", LineQuantity::Eccentricity, PO, 848, 247, 150,
                          24, 0, 17, 300, 20, "", false));
    t.push_back(Caption("EccentricityLabelA", "EccentricityScrollBarA", 850, 225, 90, 25,
                        "Eccentricity", OrbitCaption()));
    t.push_back(
        MinusBox("EccentricityDecreaseCanvasA", "EccentricityScrollBarA", 825, 245, 26, ""));
    t.push_back(
        PlusBox("EccentricityIncreaseCanvasA", "EccentricityScrollBarA", 1000, 245, 27, ""));
    t.push_back(Readout("EccentricityOutLabelA", "EccentricityScrollBarA", 940, 225, 55, 28,
                        "0.017", OrbitReadout()));
    // Precession bars run from 0 to 360 and start at 256, the same number their read-outs start
    // with.
    t.push_back(ScrollBar("PrecessionScrollBarA", LineQuantity::Precession, PO, 848, 297, 150, 29,
                          0, 256, 360, 10, StepKeysTag, false));
    t.push_back(Caption("PrecessionLabelA", "PrecessionScrollBarA", 850, 275, 90, 30, "Precession",
                        OrbitCaption()));
    t.push_back(MinusBox("PrecessionDecreaseCanvasA", "PrecessionScrollBarA", 825, 295, 31, ""));
    t.push_back(Readout("PrecessionOutLabelA", "PrecessionScrollBarA", 940, 275, 55, 32, "256º",
                        OrbitReadout()));
    t.push_back(PlusBox("PrecessionIncreaseCanvasA", "PrecessionScrollBarA", 1000, 295, 33, ""));
    // The Planet View latitude caption comes long after its scroll bar; a record's position
    // matters only for the roster check.
    t.push_back(
        Caption("LatitudeLabelB", "LatitudeScrollBarB", 725, 160, 80, 22, "Latitude", Centred()));
    t.push_back(ScrollBar("ObliquityScrollBarB", LineQuantity::Obliquity, PV, 837, 200, 100, 23, 0,
                          47, 180, 10, "", false));
    t.push_back(MinusBox("ObliquityDecreaseCanvasB", "ObliquityScrollBarB", 815, 200, 24, ""));
    t.push_back(PlusBox("ObliquityIncreaseCanvasB", "ObliquityScrollBarB", 939, 200, 25, ""));
    t.push_back(Caption("ObliquityLabelB", "ObliquityScrollBarB", 725, 199, 80, 26, "Obliquity",
                        Centred()));
    t.push_back(
        Readout("ObliquityOutLabelB", "ObliquityScrollBarB", 962, 199, 60, 27, "23.5º", Centred()));
    t.push_back(ScrollBar("EccentricityScrollBarB", LineQuantity::Eccentricity, PV, 839, 238, 100,
                          28, 0, 17, 300, 20, "", false));
    t.push_back(
        MinusBox("EccentricityDecreaseCanvasB", "EccentricityScrollBarB", 815, 238, 29, ""));
    t.push_back(PlusBox("EccentricityIncreaseCanvasB", "EccentricityScrollBarB", 941, 238, 30, ""));
    t.push_back(Caption("EccentricityLabelB", "EccentricityScrollBarB", 725, 237, 80, 31,
                        "Eccentricity", Centred()));
    t.push_back(Readout("EccentricityOutLabelB", "EccentricityScrollBarB", 964, 238, 60, 32,
                        "0.017", Centred()));
    t.push_back(ScrollBar("PrecessionScrollBarB", LineQuantity::Precession, PV, 839, 278, 100, 33,
                          0, 256, 360, 10, "", false));
    t.push_back(MinusBox("PrecessionDecreaseCanvasB", "PrecessionScrollBarB", 815, 278, 34, ""));
    t.push_back(PlusBox("PrecessionIncreaseCanvasB", "PrecessionScrollBarB", 941, 278, 35, ""));
    // Named PrecessionLabelB3; the roster check requires this exact name at this place.
    t.push_back(Caption("PrecessionLabelB3", "PrecessionScrollBarB", 725, 277, 80, 36, "Precession",
                        Centred()));
    t.push_back(Readout("PrecessionOutLabelB", "PrecessionScrollBarB", 964, 278, 60, 37, "256º",
                        Centred()));
    t.push_back(Caption("LatitudeLabelC", "LatitudeScrollBarC", 723, 120, 85, 27, "Latitude",
                        {1, Black, false, true, 16, false}));
    t.push_back(ScrollBar("ObliquityScrollBarC", LineQuantity::Obliquity, DT, 835, 162, 100, 28, 0,
                          47, 180, 10, "", true));
    t.push_back(MinusBox("ObliquityDecreaseCanvasC", "ObliquityScrollBarC", 810, 160, 29, ""));
}

// Controls 121 to 150.
void AddBatch4(std::vector<LayoutRecord>& t) {
    // Centred black 16-pixel text with the transparent field set, so the page shows through these
    // Daily Trends captions.
    const LabelStyle see_through{1, Black, false, true, 16, false};
    t.push_back(PlusBox("ObliquityIncreaseCanvasC", "ObliquityScrollBarC", 940, 160, 30, "+0.5º"));
    t.push_back(Caption("ObliquityLabelC", "ObliquityScrollBarC", 723, 160, 85, 31, "Obliquity",
                        see_through));
    t.push_back(
        Readout("ObliquityOutLabelC", "ObliquityScrollBarC", 960, 160, 60, 32, "23.5º", Centred()));
    // Page step 10 on this bar, against 20 on the Planet's Orbit and Planet View eccentricity
    // bars.
    t.push_back(ScrollBar("EccentricityScrollBarC", LineQuantity::Eccentricity, DT, 835, 201, 100,
                          33, 0, 17, 300, 10, "", true));
    t.push_back(
        MinusBox("EccentricityDecreaseCanvasC", "EccentricityScrollBarC", 810, 200, 34, "-0.001"));
    t.push_back(
        PlusBox("EccentricityIncreaseCanvasC", "EccentricityScrollBarC", 940, 200, 35, "+0.001"));
    t.push_back(Caption("EccentricityLabelC", "EccentricityScrollBarC", 723, 200, 85, 36,
                        "Eccentricity", see_through));
    t.push_back(Readout("EccentricityOutLabelC", "EccentricityScrollBarC", 960, 200, 60, 37,
                        "0.017", Centred()));
    t.push_back(ScrollBar("PrecessionScrollBarC", LineQuantity::Precession, DT, 835, 241, 100, 38,
                          0, 256, 360, 10, "", true));
    t.push_back(MinusBox("PrecessionDecreaseCanvasC", "PrecessionScrollBarC", 810, 240, 39, "-1º"));
    t.push_back(PlusBox("PrecessionIncreaseCanvasC", "PrecessionScrollBarC", 940, 240, 40, "+1º"));
    t.push_back(Caption("PrecessionLabelC3", "PrecessionScrollBarC", 723, 240, 85, 41, "Precession",
                        see_through));
    t.push_back(Readout("PrecessionOutLabelC", "PrecessionScrollBarC", 960, 240, 60, 42, "256º",
                        Centred()));
    // The Planet's Orbit latitude caption comes late in creation order; Complete gives it page PO.
    t.push_back(Caption("LatitudeLabelA", "LatitudeScrollBarA", 850, 125, 90, 34, "Latitude",
                        OrbitCaption()));
    // Listed here, far from YearlyLatOutLabel2; both take page YT from their scroll bars.
    t.push_back(Readout("YearlyLatOutLabel1", "YearlyLatScrollBar1", 962, 84, 60, 15, "45.0ºN",
                        Centred(LatitudeOneRed)));
    t.push_back(ScrollBar("ObliquityScrollBarD", LineQuantity::Obliquity, YT, 836, 167, 100, 16, 0,
                          47, 180, 10, "", false));
    t.push_back(Caption("ObliquityLabelD", "ObliquityScrollBarD", 725, 165, 85, 17, "Obliquity",
                        Centred()));
    t.push_back(MinusBox("ObliquityDecreaseCanvasD", "ObliquityScrollBarD", 817, 166, 18, "-0.5º"));
    t.push_back(PlusBox("ObliquityIncreaseCanvasD", "ObliquityScrollBarD", 940, 165, 19, "+0.5º"));
    t.push_back(
        Readout("ObliquityOutLabelD", "ObliquityScrollBarD", 964, 165, 60, 20, "23.5º", Centred()));
    t.push_back(ScrollBar("EccentricityScrollBarD", LineQuantity::Eccentricity, YT, 838, 207, 100,
                          21, 0, 17, 300, 10, "", false));
    t.push_back(Caption("EccentricityLabelD", "EccentricityScrollBarD", 727, 205, 85, 22,
                        "Eccentricity", Centred()));
    t.push_back(
        MinusBox("EccentricityDecreaseCanvasD", "EccentricityScrollBarD", 819, 205, 23, "-0.001"));
    t.push_back(
        PlusBox("EccentricityIncreaseCanvasD", "EccentricityScrollBarD", 942, 205, 24, "+0.001"));
    t.push_back(Readout("EccentricityOutLabelD", "EccentricityScrollBarD", 964, 205, 60, 25,
                        "0.017", Centred()));
    t.push_back(ScrollBar("PrecessionScrollBarD", LineQuantity::Precession, YT, 838, 247, 100, 26,
                          0, 256, 360, 10, "", false));
    t.push_back(Caption("PrecessionLabelD", "PrecessionScrollBarD", 727, 245, 85, 27, "Precession",
                        Centred()));
    t.push_back(MinusBox("PrecessionDecreaseCanvasD", "PrecessionScrollBarD", 819, 245, 28, "-1º"));
    t.push_back(PlusBox("PrecessionIncreaseCanvasD", "PrecessionScrollBarD", 942, 245, 29, "+1º"));
    t.push_back(Readout("PrecessionOutLabelD", "PrecessionScrollBarD", 962, 245, 60, 30, "256º",
                        Centred()));
}

// Controls 151 to 166.
void AddBatch5(std::vector<LayoutRecord>& t) {
    // Multiline, centred, black and opaque, the same as LatitudeLabelE's style; the other Earth
    // Comparison line captions share it.
    const LabelStyle caption{1, Black, true, false, 16, false};
    t.push_back(
        Caption("ObliquityLabelE", "ObliquityScrollBarE", 725, 120, 85, 37, "Obliquity", caption));
    t.push_back(ScrollBar("EccentricityScrollBarE", LineQuantity::Eccentricity, EC, 838, 155, 100,
                          38, 0, 17, 300, 15, StepKeysTag, false));
    t.push_back(
        MinusBox("EccentricityDecreaseCanvasE", "EccentricityScrollBarE", 815, 155, 39, "-0.001"));
    t.push_back(
        PlusBox("EccentricityIncreaseCanvasE", "EccentricityScrollBarE", 940, 155, 40, "+0.001"));
    t.push_back(Caption("EccentricityLabelE", "EccentricityScrollBarE", 723, 155, 85, 41,
                        "Eccentricity", caption));
    t.push_back(Readout("EccentricityOutLabelE", "EccentricityScrollBarE", 965, 155, 50, 42,
                        "0.017", Centred()));
    t.push_back(ScrollBar("PrecessionScrollBarE", LineQuantity::Precession, EC, 838, 195, 100, 43,
                          0, 256, 360, 15, StepKeysTag, false));
    t.push_back(MinusBox("PrecessionDecreaseCanvasE", "PrecessionScrollBarE", 815, 195, 44, "-1º"));
    t.push_back(PlusBox("PrecessionIncreaseCanvasE", "PrecessionScrollBarE", 940, 195, 45, "+1º"));
    // Named AppVariableLabel3, yet through its line it is the caption of PrecessionScrollBarE.
    t.push_back(Caption("AppVariableLabel3", "PrecessionScrollBarE", 725, 195, 85, 46, "Precession",
                        caption));
    t.push_back(Readout("PrecessionOutLabelE2", "PrecessionScrollBarE", 965, 195, 50, 47, "256º",
                        Centred()));
    // One reset button per simulation tab, last in creation order; each button's row gets the
    // ResetButton family with its own tab.
    t.push_back(PushButton("ResetPushButtonE", EC, 772, 228, 200, 48));
    t.push_back(PushButton("ResetPushButtonD", YT, 778, 275, 200, 31));
    t.push_back(PushButton("ResetPushButtonC", DT, 773, 275, 200, 43));
    t.push_back(PushButton("ResetPushButtonB", PV, 769, 317, 200, 38));
    // 185 pixels wide on Planet's Orbit, against 200 on the other tabs.
    t.push_back(PushButton("ResetPushButtonA", PO, 827, 325, 185, 35));
}

// Complete copies number from the roster before it can call this, so the message shows the
// roster's number.
[[noreturn]] void badRecord(const LayoutRecord& r, const char* why) {
    qFatal("Layout record %d %s: %s", r.number, r.name.c_str(), why);
}

// Fills in what follows from other facts: the creation number and class from
// the roster, a line member's page from its scroll bar's, the events from the
// role.
void Complete(std::vector<LayoutRecord>& t) {
    // Checked first, so indexing ControlRoster by each record's position below stays in range.
    if (t.size() != ControlRoster.size()) qFatal("The layout has %zu records", t.size());
    // Keys are views into the names inside t. t is not resized during Complete, so they stay valid
    // for as long as this local map lives.
    std::unordered_map<std::string_view, const LayoutRecord*> scrollBars;
    for (std::size_t i = 0; i < t.size(); ++i) {
        LayoutRecord& r = t[i];
        const RosterEntry& entry = ControlRoster[i];
        r.number = entry.number;
        // Name and class must match the roster entry at the same position, so the order of the
        // push_back calls is the creation order.
        if (r.name != entry.name) badRecord(r, "not in the roster's place");
        if (r.controlClass != entry.controlClass) badRecord(r, "not of the roster's class");
        // Only scroll bars are registered, under their own names, which is the key every line
        // member's line refers to.
        if (r.linePart == LinePart::ScrollBar) scrollBars.emplace(r.name, &r);
    }
    // A separate pass, so a member finds its scroll bar whether it comes before or after that bar
    // in the table.
    for (LayoutRecord& r : t) {
        if (!r.line.empty()) {
            const auto bar = scrollBars.find(r.line);
            if (bar == scrollBars.end()) badRecord(r, "its line has no scroll bar");
            // badRecord never returns, so bar is valid here; a scroll bar finds itself and keeps
            // its own page.
            r.page = bar->second->page;
        }
        // Example: a StepBox record gets Paint then MouseDown, while a TextArea, with role None,
        // gets no events.
        r.events = EventsOf(r);
    }
}

std::vector<LayoutRecord> BuildLayout() {
    std::vector<LayoutRecord> t;
    // Reserving the roster size up front keeps the vector from reallocating while the batches
    // append.
    t.reserve(ControlRoster.size());
    // Batches run in numbering order, 1 to 166, which is the order Complete checks against the
    // roster.
    AddBatch0(t);
    AddBatch1(t);
    AddBatch2(t);
    AddBatch3(t);
    AddBatch4(t);
    AddBatch5(t);
    Complete(t);
    return t;
}

}  // namespace

const std::vector<LayoutRecord>& ControlLayout() {
    // Built on the first call and kept for the program's life; Complete's checks, and any qFatal,
    // happen at that first call.
    static const std::vector<LayoutRecord> table = BuildLayout();
    return table;
}

const WindowSettings& MainWindowSettings() {
    // Mostly restates the WindowSettings defaults; only the background {255, 255, 240} and the
    // title differ from them.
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
    // Keys are views into the names inside the static layout table, which outlives this map. If
    // two records share a name, emplace keeps the first.
    static const std::unordered_map<std::string_view, const LayoutRecord*> byName = [] {
        std::unordered_map<std::string_view, const LayoutRecord*> m;
        for (const LayoutRecord& r : ControlLayout()) m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(name);
    // nullptr for a name that no record has.
    return it == byName.end() ? nullptr : it->second;
}

std::string HandlerName(const LayoutRecord& record, EventKind event) {
    // Example: SolScrollBarC with ValueChanged gives "SolScrollBarC_ValueChanged".
    return record.name + "_" + std::string(EventKindName(event));
}

}  // namespace orrelux
