#pragma once
// The starting properties of the main window and of each of its controls,
// as plain data. A control's record is the defaults of its class plus the
// values of its own row; the layout table states only what differs.
//
// Positions and sizes are pixels in the window's content area (the tab
// panel's origin). Texts are UTF-8.

#include <string>
#include <vector>

#include "model/OrreluxModel.h"
#include "window/ControlRoster.h"
#include "window/HandlerTable.h"

namespace orrelux {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Which edges of the window a control keeps its distance to when the window
// is resized.
struct Locks {
    bool left = false;
    bool top = true;
    bool right = true;
    bool bottom = false;
    friend bool operator==(const Locks&, const Locks&) = default;
};

inline constexpr Locks LockTR{false, true, true, false};
inline constexpr Locks LockLTRB{true, true, true, true};
inline constexpr Locks LockTRB{false, true, true, true};
inline constexpr Locks LockRB{false, false, true, true};
inline constexpr Locks LockLRB{true, false, true, true};

// Tab indices of the tab panel's pages. The tab panel itself stands on the
// window: page NoPage.
inline constexpr int NoPage = -1;
inline constexpr int OverviewPage = 0;
inline constexpr int PlanetOrbitPage = 1;
inline constexpr int PlanetViewPage = 2;
inline constexpr int DailyTrendsPage = 3;
inline constexpr int YearlyTrendsPage = 4;
inline constexpr int EarthComparisonPage = 5;
inline constexpr int AboutPage = 6;

// What a control's events do. The events a control is bound to, and the rows
// of the handler table, follow from its role (HandlerRowsOf).
enum class ControlRole {
    None,             // no events: the tab panel, labels, text areas
    Diagram,          // a simulation tab's diagram canvas: Paint
    Page,             // the Overview or About page canvas: Paint
    Logo,             // a logo canvas: MouseDown; the project logo is its backdrop
    StepBox,          // a "-" or "+" box of a parameter line: Paint, then MouseDown
    LineScrollBar,    // the scroll bar of a parameter line: ValueChanged
    Option,           // a check box, slider or pop-up menu that only repaints its page's canvas
    ResetButton,      // Action: resets its tab's orbital parameters
    DailyTrendsView,  // Change: the Daily Trends view switch
    ChallengeMenu,    // Change: the tab's challenge text
};

// A parameter line is a scroll bar with its "-" and "+" boxes, its caption
// and its read-out. Every member names the line's scroll bar and stands on
// that scroll bar's page.
enum class LinePart { None, ScrollBar, DecreaseBox, IncreaseBox, Caption, Readout };

// What the scroll bar of a line sets.
enum class LineQuantity {
    None,
    Sol,
    Latitude,
    Obliquity,
    Eccentricity,
    Precession,
    YearlyLatitude1,  // the first latitude of the Yearly Trends tab
    YearlyLatitude2,  // its second latitude
};

// The model's kind of a latitude, obliquity, eccentricity or precession
// quantity; -1 for the others.
constexpr std::int64_t ParameterKindOf(LineQuantity quantity) {
    switch (quantity) {
        case LineQuantity::Latitude: return LatitudeKind;
        case LineQuantity::Obliquity: return ObliquityKind;
        case LineQuantity::Eccentricity: return EccentricityKind;
        case LineQuantity::Precession: return PrecessionKind;
        default: return -1;
    }
}

// The step of a "-" (-1) or "+" (+1) box; 0 for any other part.
constexpr int StepOf(LinePart part) {
    return part == LinePart::DecreaseBox ? -1 : part == LinePart::IncreaseBox ? 1 : 0;
}

// The content size the layout positions are designed for.
inline constexpr int DesignWidth = 1024;
inline constexpr int DesignHeight = 756;

struct LayoutRecord {
    // Identity: number and class are the roster's; a line member's page is
    // its scroll bar's.
    int number = 0;  // creation number, 1..166
    std::string name;
    ControlClass controlClass = ControlClass::Canvas;
    int page = 0;  // tab index 0..6, or NoPage

    // Behaviour
    ControlRole role = ControlRole::None;
    std::string line;  // the scroll bar of the control's parameter line; empty: none
    LinePart linePart = LinePart::None;
    LineQuantity quantity = LineQuantity::None;  // a line's scroll bar: what it sets
    bool blackMinus = false;  // a "-" box that draws its sign in black at the surface's text size

    // Geometry in window-content coordinates, and anchors
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 20;
    Locks locks = LockTR;

    // Every control
    int tabIndex = 0;  // place in its page's focus order
    bool tabStop = true;
    bool enabled = true;
    bool visible = true;
    bool acceptFocus = true;  // may take keyboard focus
    std::string helpTag;      // tooltip; empty: none

    // Text
    std::string text;  // label and text area Text, check box and push button Caption
    std::string fontName = "Helvetica";
    int textSize = 16;  // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Rgb textColor{0, 0, 0};
    int textAlign = 0;  // labels: 0 left, 1 centred, 2 right
    bool multiline = false;
    bool selectable = false;

    // Background
    bool transparent = false;  // page shows through
    bool hasBackColor = false;
    Rgb backColor{255, 255, 255};

    // Scroll bar and slider
    int minimum = 0;
    int maximum = 100;
    int value = 0;  // also the tab panel's selected tab
    int lineStep = 1;
    int pageStep = 10;
    bool liveScroll = true;

    // Pop-up menu items and the tab panel's tab captions, exactly as shown
    std::vector<std::string> items;
    int listIndex = 0;

    // Check box
    bool checked = false;

    // Push button
    bool isDefault = false;
    bool isCancel = false;

    // Text area
    bool readOnly = false;
    bool border = true;
    bool scrollbarVertical = true;
    bool scrollbarHorizontal = false;
    bool styled = true;
    bool acceptTabs = false;

    // Canvas
    bool eraseBackground = true;
    bool doubleBuffer = false;
    bool logoBackdrop = false;  // gets the project logo as its backdrop

    // Tab panel
    bool smallTabs = false;

    // Events to bind, in binding order; they follow from the role
    std::vector<EventKind> events;
};

// The defaults of a class: what every control of that class shares.
inline LayoutRecord ClassDefaults(ControlClass c) {
    LayoutRecord r;
    r.controlClass = c;
    switch (c) {
        case ControlClass::TabPanel:
            r.page = NoPage;
            r.locks = LockLTRB;
            r.textSize = 18;
            r.transparent = true;
            break;
        case ControlClass::Canvas:
            r.locks = LockTR;  // right is always locked; the rest per control
            r.acceptFocus = false;
            r.acceptTabs = false;
            r.transparent = true;
            r.eraseBackground = true;
            r.doubleBuffer = false;
            break;
        case ControlClass::ScrollBar:
            r.height = 16;
            r.locks = LockTR;
            r.lineStep = 1;
            r.liveScroll = true;
            r.acceptFocus = true;
            break;
        case ControlClass::Label:
            r.height = 20;
            r.locks = LockTR;
            r.selectable = false;
            r.fontName = "Helvetica";
            break;
        case ControlClass::PopupMenu:
            r.height = 20;
            r.locks = LockTR;
            r.listIndex = 0;
            r.textSize = 16;
            r.bold = false;
            break;
        case ControlClass::CheckBox:
            r.height = 20;
            r.locks = LockTR;
            r.fontName = "Helvetica";
            r.textSize = 16;
            r.bold = false;
            break;
        case ControlClass::PushButton:
            r.height = 20;
            r.locks = LockTR;
            r.text = "Reset to Earth's Orbit";
            r.isDefault = false;
            r.isCancel = false;
            r.transparent = false;
            r.fontName = "Helvetica";
            r.textSize = 16;
            r.bold = false;
            break;
        case ControlClass::TextArea:
            r.locks = LockTRB;
            r.border = true;
            r.multiline = true;
            r.scrollbarHorizontal = false;
            r.scrollbarVertical = true;
            r.styled = true;
            r.textColor = {0, 0, 0};
            r.hasBackColor = true;
            r.backColor = {255, 255, 255};
            r.transparent = false;
            r.textSize = 18;
            r.bold = false;
            r.readOnly = false;
            r.acceptTabs = false;
            break;
        case ControlClass::Slider:
            r.locks = LockTR;
            r.lineStep = 1;
            r.liveScroll = true;
            break;
    }
    return r;
}

// The main window's own settings. Sizes are of the content area; the menu
// bar comes on top of it.
struct WindowSettings {
    int width = DesignWidth;
    int height = DesignHeight;
    int minWidth = 1024;
    int minHeight = 700;
    int maxWidth = 32000;
    int maxHeight = 32000;
    std::string title;
    bool closeButton = true;
    bool resizeable = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
    bool fullScreenButton = false;
    bool fullScreen = false;
    bool visible = true;
    bool liveResize = true;
    bool hasBackColor = true;
    Rgb backColor{255, 255, 255};
    bool menuBarVisible = true;
};

}  // namespace orrelux
