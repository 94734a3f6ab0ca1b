#pragma once
// The secondary window that shows a tab's Big Ideas: one styled, scrolling
// text area and a "Close" button. It exists at most once, is made on first
// use, and its "Close" button and the close box of its frame only hide it.

#include <QString>
#include <QWidget>

class QPushButton;
class QTextEdit;

namespace orrelux {

class BigIdeasWindow : public QWidget {
    Q_OBJECT
public:
    // The single window: the live one, or a new one made now (visible, with
    // an empty text, until something hides it).
    static BigIdeasWindow* Instance();
    // The window if it has been made, else null.
    static BigIdeasWindow* Existing();

    // Window settings: size 1000 x 756 (at least 1000 x 700), title, colour.
    void Layout();
    // Makes the two controls.
    void CreateControls();
    void _CreateControls0();

    // The two controls, looked up by their names.
    QPushButton* BigIdeasClosePushButton() const;
    QTextEdit* BigIdeasTextArea() const;

    // "Close": hides the window; its text stays.
    void BigIdeasClosePushButton_Action();
    // The frame's close box: hides the window.
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BigIdeasWindow();
    // Keeps the controls anchored: the text area to all four edges, the
    // button to the right and bottom edges.
    void placeControls();
};

// Replaces the whole text of a Big Ideas text area and styles it: bold over
// the first nine characters, then size 20 and the font "Helvetica" over the
// whole text.
void PutBigIdeasText(QTextEdit& area, const QString& text);

// A press on a tab's logo: puts the composed text into the window's text
// area, then shows the window and brings it to the front.
void ShowBigIdeas(BigIdeasWindow& window, const QString& text);

}  // namespace orrelux
