/*
 * Implements what every simulation tab shares. The constructor builds one ParameterLine per scroll
 * bar record on its page, FindControls finds the common controls by their layout roles and then
 * the lines' and subclass's controls, and Bind routes each handler row to its line or to a shared
 * handler. Binding runs before FindControls, so the handlers touch stored pointers only when
 * events arrive. Rows no shared case covers go to the subclass's bindOwn, and a row nobody accepts
 * is fatal.
 */
#include "window/SimulationTab.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "content/BigIdeasTexts.h"
#include "content/BigIdeasWindow.h"
#include "content/ChallengeArea.h"
#include "window/Canvas.h"
#include "window/EventBinding.h"
#include "window/LayoutTable.h"
#include "window/OrreluxWindow.h"

namespace orrelux {

namespace {

[[noreturn]] void badRow(const HandlerRow& row) {
    qFatal("Handler %s cannot be bound", row.handler.c_str());
}

// Casts the control to the type the row's family needs and aborts on any other type, so callers
// always get a non-null pointer.
template <class T> T* As(const HandlerRow& row, QWidget& control) {
    T* typed = qobject_cast<T*>(&control);
    if (!typed) badRow(row);
    return typed;
}

}  // namespace

// Lines are kept in layout record order, the order Lines() returns.
SimulationTab::SimulationTab(OrreluxWindow& window, int index) : window_(window), index_(index) {
    for (const LayoutRecord& r : ControlLayout())
        if (r.page == index && r.linePart == LinePart::ScrollBar)
            lines_.push_back(std::make_unique<ParameterLine>(*this, r));
}

SimulationTab::~SimulationTab() = default;

OrreluxModel& SimulationTab::State() const { return window_.State; }

void SimulationTab::FindControls() {
    for (const LayoutRecord& r : ControlLayout()) {
        if (r.page != index_) continue;
        switch (r.role) {
            case ControlRole::Diagram: diagram_ = window_.Control<Canvas>(r.name); break;
            case ControlRole::Logo: logo_ = window_.Control<Canvas>(r.name); break;
            case ControlRole::ResetButton: reset_ = window_.Control<QPushButton>(r.name); break;
            case ControlRole::ChallengeMenu:
                challengeMenu_ = window_.Control<QComboBox>(r.name);
                break;
            default:
                // Records with any other role count as the challenge area only when their class is
                // TextArea; if several match, the last wins.
                if (r.controlClass == ControlClass::TextArea)
                    challengeArea_ = window_.Control<QTextEdit>(r.name);
                break;
        }
    }
    // The common controls are checked before the lines and findOwnControls run, so both may rely
    // on them.
    if (!diagram_ || !logo_ || !reset_ || !challengeMenu_ || !challengeArea_)
        qFatal("Tab %d lacks one of its controls", index_);
    for (const auto& line : lines_) line->FindControls(window_);
    findOwnControls();
}

// Returns the first line with the quantity. ResetPushButton_Action and the tabs' Inputs use the
// result directly, so those quantities' lines must exist on the tab.
ParameterLine* SimulationTab::Line(LineQuantity quantity) const {
    for (const auto& line : lines_)
        if (line->Quantity() == quantity) return line.get();
    return nullptr;
}

// Maps a control name to the line named in its layout record; unknown names and controls outside
// any line give null.
ParameterLine* SimulationTab::lineOf(std::string_view controlName) const {
    const LayoutRecord* record = FindLayoutRecord(controlName);
    if (!record || record->line.empty()) return nullptr;
    for (const auto& line : lines_)
        if (line->Name() == record->line) return line.get();
    return nullptr;
}

void SimulationTab::Bind(const HandlerRow& row, QWidget& control) {
    // Line controls are tried first, so their rows never reach the switch below.
    if (ParameterLine* line = lineOf(row.control)) {
        line->Bind(row, control);
        return;
    }
    switch (row.family) {
        case HandlerFamily::DiagramPaint:
            As<Canvas>(row, control)->SetPaintHandler([this](Canvas& c, Graphics& g) {
                DiagramCanvas_Paint(c, g);
            });
            return;
        case HandlerFamily::LogoMouseDown:
            As<Canvas>(row, control)->SetMouseDownHandler([this](Canvas& c, int, int) {
                return Logo_MouseDown(c);
            });
            return;
        case HandlerFamily::Repaint:
            // Repaint rows take any control type, since no cast is made.
            OnEvent(control, row.event, this, [this] { Option_Change(); });
            return;
        case HandlerFamily::ResetButton: {
            QPushButton* button = As<QPushButton>(row, control);
            OnEvent(*button, row.event, this, [this, button] { ResetPushButton_Action(*button); });
            return;
        }
        case HandlerFamily::ChallengeMenu: {
            QComboBox* menu = As<QComboBox>(row, control);
            OnEvent(*menu, row.event, this, [this, menu] { ChallengePopupMenu_Change(*menu); });
            return;
        }
        default:
            if (!bindOwn(row, control)) badRow(row);
    }
}

// The base tab has no rows of its own, so an unmatched row is fatal unless a subclass accepts it.
bool SimulationTab::bindOwn(const HandlerRow&, QWidget&) { return false; }

void SimulationTab::Refresh() { diagram_->Refresh(); }

void SimulationTab::DiagramCanvas_Paint(Canvas&, Graphics& g) { draw(g); }

void SimulationTab::Option_Change() { Refresh(); }

void SimulationTab::ResetPushButton_Action(QPushButton&) {
    // Each value change runs its scroll bar's handler, which updates the
    // read-out and repaints.
    Line(LineQuantity::Obliquity)->ScrollBar()->setValue(47);
    Line(LineQuantity::Eccentricity)->ScrollBar()->setValue(17);
    Line(LineQuantity::Precession)->ScrollBar()->setValue(256);
}

void SimulationTab::ChallengePopupMenu_Change(QComboBox& menu) {
    // The menu index chooses the text within this tab's set.
    ShowChallenge(*ChallengeArea(), Index(), menu.currentIndex());
}

bool SimulationTab::Logo_MouseDown(Canvas&) {
    // The Big Ideas text depends on both the tab and the challenge menu's current choice.
    ShowBigIdeas(*BigIdeasWindow::Instance(),
                 BigIdeasText(Index(), ChallengeMenu()->currentIndex()));
    return false;
}

}  // namespace orrelux
