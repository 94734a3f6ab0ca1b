/*
 * Runs the single Big Ideas window, held in a file-scope guarded pointer that Instance fills on
 * first use. Construction sets the frame, size and colour in Layout, then builds the Close button
 * and the text area. The controls are later found by object name rather than kept in fields. Each
 * resize re-anchors them, and ShowBigIdeas styles the text before bringing the window forward.
 */
#include "content/BigIdeasWindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

#include "content/StyledText.h"

namespace orrelux {

namespace {

// Qt sets this guarded pointer to null if the window is ever destroyed, so Instance then builds a
// fresh one instead of returning a dangling pointer.
QPointer<BigIdeasWindow> instance;

const QColor kBackColor(240, 240, 160);

// Design size of the content area and the controls' places in it.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 756;
const QRect kButtonDesign(900, 720, 80, 20);
const QRect kTextAreaDesign(20, 20, 960, 688);

// Uses a pixel size and turns bold, italic and underline off, so both controls get the same plain
// face whatever the defaults are.
QFont Helvetica(int pixelSize) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(pixelSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

}  // namespace

// The new window is built but not shown here; ShowBigIdeas calls show.
BigIdeasWindow* BigIdeasWindow::Instance() {
    if (!instance) instance = new BigIdeasWindow();
    return instance;
}

BigIdeasWindow* BigIdeasWindow::Existing() { return instance; }

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr) {
    setObjectName(QStringLiteral("BigIdeasWindow"));
    Layout();
    CreateControls();
}

void BigIdeasWindow::Layout() {
    // An ordinary titled, resizable document window with a close box and the
    // maximise and minimise buttons; no full-screen mode.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Big Ideas"));
    // The minimum height is 56 below the 756 design height, so placeControls must handle a
    // negative height difference.
    setMinimumSize(1000, 700);
    setMaximumSize(32000, 32000);
    resize(kDesignWidth, kDesignHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackColor);
    setPalette(palette);
    setAutoFillBackground(true);
}

void BigIdeasWindow::CreateControls() { _CreateControls0(); }

void BigIdeasWindow::_CreateControls0() {
    // Each control gets its settings before its handler is bound.
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("BigIdeasClosePushButton"));
    button->setText(QStringLiteral("Close"));
    button->setFont(Helvetica(16));
    button->setDefault(true);
    button->setAutoDefault(false);
    button->setEnabled(true);
    button->setToolTip(QString());
    connect(button, &QPushButton::clicked, this, [this] { BigIdeasClosePushButton_Action(); });

    auto* area = new QTextEdit(this);
    area->setObjectName(QStringLiteral("BigIdeasTextArea"));
    area->setFrameShape(QFrame::StyledPanel);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setAcceptRichText(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setReadOnly(false);
    area->setTabChangesFocus(true);
    area->setFont(Helvetica(18));
    area->document()->setDefaultFont(Helvetica(18));
    QPalette palette = area->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Base, kBackColor);
    }
    // The selection is not shown while the area does not have the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kBackColor);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
    area->setPlainText(QString());

    // Keyboard order: the button first, then the text area.
    setTabOrder(button, area);
    // Places the new controls for the current size, because the resize in Layout ran before they
    // existed.
    placeControls();
}

QPushButton* BigIdeasWindow::BigIdeasClosePushButton() const {
    // The lookup goes by object name among direct children only, so renaming a control makes this
    // return null, which placeControls and ShowBigIdeas check for.
    return findChild<QPushButton*>(QStringLiteral("BigIdeasClosePushButton"),
                                   Qt::FindDirectChildrenOnly);
}

QTextEdit* BigIdeasWindow::BigIdeasTextArea() const {
    return findChild<QTextEdit*>(QStringLiteral("BigIdeasTextArea"), Qt::FindDirectChildrenOnly);
}

void BigIdeasWindow::BigIdeasClosePushButton_Action() { Instance()->hide(); }

void BigIdeasWindow::Event_Close() { Instance()->hide(); }

void BigIdeasWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    // Accepting lets the close go ahead after the hide, and the widget and its text stay for the
    // next show.
    event->accept();
}

void BigIdeasWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeControls();
}

// The controls are offset from the design size. At 1200 x 856, dw = 200 and dh = 100, so the
// button moves to (1100, 820) and the area grows to 1160 x 788. At the 700 minimum height, dh =
// -56 and the area is 632 high.
void BigIdeasWindow::placeControls() {
    const int dw = width() - kDesignWidth;
    const int dh = height() - kDesignHeight;
    if (QPushButton* button = BigIdeasClosePushButton())
        button->setGeometry(kButtonDesign.translated(dw, dh));
    if (QTextEdit* area = BigIdeasTextArea()) {
        area->setGeometry(kTextAreaDesign.x(), kTextAreaDesign.y(),
                          std::max(0, kTextAreaDesign.width() + dw),
                          std::max(0, kTextAreaDesign.height() + dh));
    }
}

void PutBigIdeasText(QTextEdit& area, const QString& text) {
    ReplaceStyledText(area, text);
    const int length = CharacterCount(text);
    // Only the first nine characters are bold, the start of the heading that the composed text
    // begins with.
    SetTextBold(area, 0, 9);
    SetTextSize(area, 0, length, 20);
    SetTextFont(area, 0, length, QStringLiteral("Helvetica"));
}

void ShowBigIdeas(BigIdeasWindow& window, const QString& text) {
    if (QTextEdit* area = window.BigIdeasTextArea()) PutBigIdeasText(*area, text);
    // Show, then raise above other windows, then ask for keyboard focus, so a hidden or buried
    // window comes to the front.
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace orrelux
