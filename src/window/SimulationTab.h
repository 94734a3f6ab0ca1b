#pragma once
// One simulation tab of the main window: its parameter lines, its diagram
// canvas, its option controls, its reset button, its challenge menu and text
// and its logo, with the handlers of their events.
//
// A tab finds its controls once, when the window has made them all, and then
// holds them. Its diagram is drawn by draw(): the canvas paint and the diagram
// export both call it, so a picture saved from a tab is the one on its canvas,
// with the same effects on the model and on the tab's controls.
//
// Each tab class adds what is its own: the controls its diagram reads, the
// diagram's inputs gathered from them, and draw(). A diagram is a widget-free
// routine in diagrams/; where it decides that controls are shown or hidden,
// draw() applies that around it.

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

#include "window/LayoutRecord.h"
#include "window/ParameterLine.h"

class QComboBox;
class QPushButton;
class QTextEdit;
class QWidget;

namespace orrelux {

class Canvas;
class Graphics;
class OrreluxModel;
class OrreluxWindow;

class SimulationTab : public QObject {
    Q_OBJECT
public:
    // The tab of `index` (1 "Planet's Orbit" to 5 "Earth Comparison") in the
    // window. Its parameter lines are those whose scroll bars stand on its page.
    SimulationTab(OrreluxWindow& window, int index);
    ~SimulationTab() override;

    int Index() const { return index_; }
    OrreluxWindow& Window() const { return window_; }
    // The simulation state, which the window holds for every tab.
    OrreluxModel& State() const;

    // Finds the tab's controls. The window calls it once, when it has made
    // every control and before any event can arrive.
    void FindControls();

    // Binds one handler row of a control of the tab's page. The window calls it
    // for each row as it makes the control, before the tab has found its
    // controls: the handlers use them only when events come.
    void Bind(const HandlerRow& row, QWidget& control);

    // Draws the tab's diagram onto the surface, laid out from the surface's
    // size, with every effect a repaint has on the state and on the visibility
    // of the tab's controls.
    virtual void draw(Graphics& g) = 0;

    // Asks the diagram canvas to repaint.
    void Refresh();

    // --- Controls every simulation tab has --------------------------------------
    Canvas* DiagramCanvas() const { return diagram_; }
    Canvas* Logo() const { return logo_; }
    QPushButton* ResetButton() const { return reset_; }
    QComboBox* ChallengeMenu() const { return challengeMenu_; }
    QTextEdit* ChallengeArea() const { return challengeArea_; }

    // The parameter lines, in the creation order of their scroll bars.
    const std::vector<std::unique_ptr<ParameterLine>>& Lines() const { return lines_; }
    // The line that sets the quantity, or null when the tab has none.
    ParameterLine* Line(LineQuantity quantity) const;

    // --- Handlers shared by every simulation tab. Each control's rows keep their
    // own names: PlanetOrbitCanvas_Paint, TavimoCanvasA_MouseDown,
    // ResetPushButtonA_Action, ChallengePopupMenuA_Change, OrbitViewPopupMenu_Change.
    // The diagram canvas paints: draw().
    void DiagramCanvas_Paint(Canvas& canvas, Graphics& g);
    // An option control (check box, slider, view menu) changed: repaint, nothing else.
    void Option_Change();
    // Resets obliquity, eccentricity and precession, in that order, to Earth's.
    void ResetPushButton_Action(QPushButton& button);
    // Puts the introduction or the selected challenge into the challenge area.
    void ChallengePopupMenu_Change(QComboBox& menu);
    // Shows the tab's Big Ideas. Returns false.
    bool Logo_MouseDown(Canvas& logo);

protected:
    // Finds the controls that are the tab's own; called after the common ones
    // and the lines are found.
    virtual void findOwnControls() {}
    // Binds a row whose behaviour is the tab's own. Returns false when the tab
    // has no such behaviour.
    virtual bool bindOwn(const HandlerRow& row, QWidget& control);

private:
    ParameterLine* lineOf(std::string_view controlName) const;

    OrreluxWindow& window_;
    const int index_;
    std::vector<std::unique_ptr<ParameterLine>> lines_;
    Canvas* diagram_ = nullptr;
    Canvas* logo_ = nullptr;
    QPushButton* reset_ = nullptr;
    QComboBox* challengeMenu_ = nullptr;
    QTextEdit* challengeArea_ = nullptr;
};

}  // namespace orrelux
