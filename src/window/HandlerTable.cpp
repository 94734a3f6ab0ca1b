/*
 * Derives the handler table from the layout records instead of storing it. EventsOf picks a
 * control's events from its role, and HandlerRowsOf turns each event into a row, filling family,
 * value and target from the role and the record's line data. HandlerTable concatenates the rows of
 * every ControlLayout record once, in layout order. Each row's tab comes from record.page, so it
 * relies on LayoutTable's Complete having given line members their scroll bar's page.
 */
#include "window/HandlerTable.h"

#include <QtGlobal>

#include "window/LayoutTable.h"

namespace orrelux {

namespace {

// Never returns, which is why the None case in HandlerRowsOf needs no break.
[[noreturn]] void noRow(const LayoutRecord& record, EventKind event) {
    qFatal("%s has no %.*s handler", record.name.c_str(),
           static_cast<int>(EventKindName(event).size()), EventKindName(event).data());
}

HandlerFamily LineScrollBarFamily(LineQuantity quantity) {
    // Both Yearly Trends latitudes share one family; the row's value tells them apart.
    switch (quantity) {
        case LineQuantity::Sol: return HandlerFamily::SolScrollBar;
        case LineQuantity::YearlyLatitude1:
        case LineQuantity::YearlyLatitude2: return HandlerFamily::YearlyLatScrollBar;
        default: return HandlerFamily::ParameterScrollBar;
    }
}

// The ParameterKind of a parameter, or the number of a Yearly Trends latitude.
int LineScrollBarValue(LineQuantity quantity) {
    switch (quantity) {
        case LineQuantity::Sol:
        case LineQuantity::None: return 0;
        case LineQuantity::YearlyLatitude1: return 1;
        case LineQuantity::YearlyLatitude2: return 2;
        // The default branch gets exactly Latitude, Obliquity, Eccentricity and Precession, the
        // four quantities for which ParameterKindOf gives a kind rather than -1.
        default: return static_cast<int>(ParameterKindOf(quantity));
    }
}

// The canvas that an option control of this page repaints.
std::string PageCanvas(int page) {
    // The first record of the page in layout order with a Diagram or Page role wins; for example,
    // page 3 gives "DailyTrendsCanvas". A page with neither gives an empty name. Each call scans
    // the whole layout.
    for (const LayoutRecord& r : ControlLayout())
        if (r.page == page && (r.role == ControlRole::Diagram || r.role == ControlRole::Page))
            return r.name;
    return {};
}

}  // namespace

std::vector<EventKind> EventsOf(const LayoutRecord& record) {
    switch (record.role) {
        case ControlRole::None: return {};
        case ControlRole::Diagram:
        case ControlRole::Page: return {EventKind::Paint};
        case ControlRole::Logo: return {EventKind::MouseDown};
        case ControlRole::StepBox: return {EventKind::Paint, EventKind::MouseDown};
        case ControlRole::LineScrollBar: return {EventKind::ValueChanged};
        case ControlRole::Option:
            // A check box fires Action and a slider fires ValueChanged; every other class, which
            // in the table means a pop-up menu, fires Change.
            switch (record.controlClass) {
                case ControlClass::CheckBox: return {EventKind::Action};
                case ControlClass::Slider: return {EventKind::ValueChanged};
                default: return {EventKind::Change};
            }
        case ControlRole::ResetButton: return {EventKind::Action};
        case ControlRole::DailyTrendsView:
        case ControlRole::ChallengeMenu: return {EventKind::Change};
    }
    return {};
}

std::vector<HandlerRow> HandlerRowsOf(const LayoutRecord& record) {
    std::vector<HandlerRow> rows;
    for (EventKind event : EventsOf(record)) {
        HandlerRow row;
        row.control = record.name;
        row.event = event;
        row.handler = HandlerName(record, event);
        row.tab = record.page;
        switch (record.role) {
            // EventsOf gives role None no events, so the loop never reaches this case.
            case ControlRole::None: noRow(record, event);
            case ControlRole::Diagram: row.family = HandlerFamily::DiagramPaint; break;
            case ControlRole::Page: row.family = HandlerFamily::PagePaint; break;
            case ControlRole::Logo: row.family = HandlerFamily::LogoMouseDown; break;
            case ControlRole::StepBox:
                // Example: LatitudeDecreaseCanvasA yields a Paint row with family
                // OrbitLatitudeMinusBoxPaint and value -1, then a MouseDown row with family
                // StepBoxMouseDown, value -1 and target "LatitudeScrollBarA".
                row.value = StepOf(record.linePart);
                if (event == EventKind::MouseDown) {
                    row.family = HandlerFamily::StepBoxMouseDown;
                    row.target = record.line;
                } else {
                    row.family = record.blackMinus ? HandlerFamily::OrbitLatitudeMinusBoxPaint
                                                   : HandlerFamily::StepBoxPaint;
                }
                break;
            case ControlRole::LineScrollBar:
                row.family = LineScrollBarFamily(record.quantity);
                row.value = LineScrollBarValue(record.quantity);
                break;
            case ControlRole::Option:
                row.family = HandlerFamily::Repaint;
                // Example: SunSizeSlider on page 3 gets the target "DailyTrendsCanvas".
                row.target = PageCanvas(record.page);
                break;
            case ControlRole::ResetButton: row.family = HandlerFamily::ResetButton; break;
            case ControlRole::DailyTrendsView: row.family = HandlerFamily::DailyTrendsView; break;
            case ControlRole::ChallengeMenu: row.family = HandlerFamily::ChallengeMenu; break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<HandlerRow>& HandlerTable() {
    // Built on the first call as a function-local static and kept for the program's life; later
    // calls return the same vector.
    static const std::vector<HandlerRow> table = [] {
        std::vector<HandlerRow> rows;
        for (const LayoutRecord& record : ControlLayout())
            for (HandlerRow& row : HandlerRowsOf(record)) rows.push_back(std::move(row));
        return rows;
    }();
    return table;
}

}  // namespace orrelux
