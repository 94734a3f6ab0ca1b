/*
 * Turns layout records into Qt widgets and keeps them placed. CreateControl makes the widget of a
 * record's class and names it after the record; ApplyRecord then sets its class properties, design
 * geometry relative to its page, tooltip, focus, enabled state and visibility. The object name is
 * the key that FindLayoutRecord later uses to find the record again. KeepAnchored and
 * ApplyFocusOrder rely on that key, so they run after the controls are named and parented to a
 * page. KeepAnchored installs a filter that calls PlaceControl whenever a page moves or resizes.
 * ApplyWindowSettings sizes the main window around the content area.
 */
#include "window/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "window/Anchors.h"
#include "window/Canvas.h"
#include "window/ControlTypes.h"
#include "window/LayoutTable.h"

namespace orrelux {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QColor Color(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// textAlign 1 centres the text and 2 right-aligns it; any other value left-aligns it. All three
// are vertically centred.
Qt::Alignment LabelAlignment(int textAlign) {
    switch (textAlign) {
        case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
        case 2: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void SetPaletteColor(QWidget& w, QPalette::ColorRole role, const Rgb& color) {
    QPalette p = w.palette();
    p.setColor(role, Color(color));
    w.setPalette(p);
}

// With tracking off, Qt emits valueChanged only when the thumb is released, not while it is
// dragged.
void ApplyRange(QAbstractSlider& s, const LayoutRecord& r) {
    s.setRange(r.minimum, r.maximum);  // before the value, so the value is not clipped
    s.setValue(r.value);
    s.setSingleStep(r.lineStep);
    s.setPageStep(r.pageStep);
    s.setTracking(r.liveScroll);
}

// Pages are only ever added, never removed. Seven captions on a new panel give seven empty QWidget
// pages; a panel that already has more pages keeps the extra ones and their old captions.
void ApplyTabPanel(QTabWidget& panel, const LayoutRecord& r) {
    panel.setDocumentMode(true);  // no pane frame: pages lie flush under the tab bar
    const int wanted = static_cast<int>(r.items.size());
    while (panel.count() < wanted) panel.addTab(new QWidget, QString());
    for (int i = 0; i < wanted; ++i) panel.setTabText(i, Text(r.items[static_cast<size_t>(i)]));
    panel.setCurrentIndex(r.value);
    // The font goes to the tab bar only, so the page controls keep their own fonts.
    panel.tabBar()->setFont(RecordFont(r));
    panel.tabBar()->setExpanding(false);
    // The help tag belongs to the tabs; on the panel it would cover every page.
    panel.tabBar()->setToolTip(Text(r.helpTag));
    panel.setToolTip(QString());
}

// Each case checks the widget's type with qobject_cast. A widget of another type gets none of that
// class's properties and does not fail.
void ApplyClassProperties(QWidget& w, const LayoutRecord& r) {
    switch (r.controlClass) {
        case ControlClass::TabPanel:
            if (auto* panel = qobject_cast<QTabWidget*>(&w)) ApplyTabPanel(*panel, r);
            break;
        // A transparent canvas does not fill its background, so its page shows through wherever
        // the Paint handler draws nothing.
        case ControlClass::Canvas: w.setAutoFillBackground(!r.transparent); break;
        case ControlClass::Label:
            if (auto* label = qobject_cast<QLabel*>(&w)) {
                label->setTextFormat(Qt::PlainText);
                label->setText(Text(r.text));
                label->setAlignment(LabelAlignment(r.textAlign));
                label->setWordWrap(r.multiline);
                label->setTextInteractionFlags(r.selectable ? Qt::TextSelectableByMouse
                                                            : Qt::NoTextInteraction);
                label->setFont(RecordFont(r));
                SetPaletteColor(*label, QPalette::WindowText, r.textColor);
                label->setAutoFillBackground(!r.transparent);
            }
            break;
        case ControlClass::ScrollBar:
            if (auto* bar = qobject_cast<QScrollBar*>(&w)) {
                bar->setOrientation(Qt::Horizontal);
                ApplyRange(*bar, r);
                bar->setAutoFillBackground(!r.transparent);
            }
            break;
        case ControlClass::Slider:
            if (auto* slider = qobject_cast<QSlider*>(&w)) {
                slider->setOrientation(Qt::Horizontal);
                ApplyRange(*slider, r);
                slider->setTickPosition(QSlider::NoTicks);
                slider->setAutoFillBackground(!r.transparent);
            }
            break;
        case ControlClass::PopupMenu:
            if (auto* menu = qobject_cast<QComboBox*>(&w)) {
                menu->setEditable(false);
                menu->setFont(RecordFont(r));
                // Clearing first keeps the items from doubling when a record is applied to the
                // same menu twice. The current index is set only after the items exist.
                menu->clear();
                for (const std::string& item : r.items) menu->addItem(Text(item));
                menu->setCurrentIndex(r.listIndex);
            }
            break;
        case ControlClass::CheckBox:
            if (auto* box = qobject_cast<QCheckBox*>(&w)) {
                box->setText(Text(r.text));
                box->setFont(RecordFont(r));
                box->setChecked(r.checked);
                // An opaque check box fills with its page's colour, not with the
                // button colour that buttons take as their background.
                box->setBackgroundRole(QPalette::Window);
                box->setAutoFillBackground(!r.transparent);
            }
            break;
        case ControlClass::PushButton:
            if (auto* button = qobject_cast<QPushButton*>(&w)) {
                button->setText(Text(r.text));
                button->setFont(RecordFont(r));
                button->setDefault(r.isDefault);
                // Without autoDefault, a button does not become the default just by taking focus;
                // only the record's isDefault flag decides.
                button->setAutoDefault(false);
            }
            break;
        case ControlClass::TextArea:
            if (auto* area = qobject_cast<QTextEdit*>(&w)) {
                area->setFont(RecordFont(r));
                area->setReadOnly(r.readOnly);
                area->setAcceptRichText(r.styled);
                area->setTabChangesFocus(!r.acceptTabs);
                area->setLineWrapMode(r.multiline ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
                area->setHorizontalScrollBarPolicy(r.scrollbarHorizontal ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
                // A vertical scroll bar is always shown when the record asks for one, while a
                // horizontal one appears only when it is needed.
                area->setVerticalScrollBarPolicy(r.scrollbarVertical ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
                area->setFrameShape(r.border ? QFrame::StyledPanel : QFrame::NoFrame);
                QPalette p = area->palette();
                p.setColor(QPalette::Text, Color(r.textColor));
                // Without a record back colour, the palette's Base colour is left as it was.
                if (r.hasBackColor) p.setColor(QPalette::Base, Color(r.backColor));
                area->setPalette(p);
                area->setPlainText(Text(r.text));
            }
            break;
    }
}

// Clearing either flag removes the control from focus. Scroll bars and sliders take StrongFocus
// (tab and click), and every other class keeps the policy the widget already has.
Qt::FocusPolicy FocusPolicyFor(const LayoutRecord& r, Qt::FocusPolicy current) {
    if (!r.tabStop || !r.acceptFocus) return Qt::NoFocus;
    if (r.controlClass == ControlClass::ScrollBar || r.controlClass == ControlClass::Slider)
        return Qt::StrongFocus;
    return current;
}

// Keeps a panel's page controls at their anchored places.
class AnchorKeeper : public QObject {
public:
    // Parented to the panel, the keeper is deleted with the panel.
    explicit AnchorKeeper(QTabWidget& panel) : QObject(&panel), panel_(panel) {}

    // Returning false lets every event still reach the page. Only Resize and Move lead to a new
    // placement.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            if (auto* page = qobject_cast<QWidget*>(watched)) Place(*page);
        }
        return false;
    }

    // The page's offset inside the panel is the origin, and the panel's size is taken as the
    // content size. Children whose names have no layout record are left where they are.
    void Place(QWidget& page) const {
        const QPoint origin = page.mapTo(&panel_, QPoint(0, 0));
        const QSize content = panel_.size();
        const auto children = page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            const LayoutRecord* r = FindLayoutRecord(child->objectName().toStdString());
            if (r) PlaceControl(*child, *r, origin, content);
        }
    }

private:
    QTabWidget& panel_;
};

}  // namespace

// A native menu bar sits outside the window, so it takes no content height. heightForWidth returns
// a value of 0 or less when the bar has no width-dependent height, and the size hint is used
// instead.
int MenuBarHeight(const QMainWindow& window, int width) {
    QWidget* bar = window.menuWidget();
    if (!bar || bar->isHidden()) return 0;
    if (auto* menuBar = qobject_cast<QMenuBar*>(bar); menuBar && menuBar->isNativeMenuBar())
        return 0;
    const int h = bar->heightForWidth(width);
    return h > 0 ? h : bar->sizeHint().height();
}

// The size is set in pixels rather than points, so text keeps its design size whatever the screen
// resolution.
QFont RecordFont(const LayoutRecord& r) {
    QFont f(Text(r.fontName));
    f.setPixelSize(r.textSize);
    f.setBold(r.bold);
    f.setItalic(r.italic);
    f.setUnderline(r.underline);
    return f;
}

// The lambda receives a tag whose nested type is the widget class for the record's class, and it
// constructs one under parent.
QWidget* CreateControl(const LayoutRecord& r, QWidget* parent) {
    // Scroll bars and sliders are turned horizontal when their record is applied.
    QWidget* w = WithControlType(r.controlClass, [parent](auto type) -> QWidget* {
        return new typename decltype(type)::type(parent);
    });
    // FindLayoutRecord looks a widget up by this name, so anchoring and focus order find only
    // controls named here.
    w->setObjectName(Text(r.name));
    return w;
}

// Class properties come first, so a tab panel has its pages before its geometry is set. Example: a
// design rectangle at (20, 100) on a page with origin (0, 30) is placed at (20, 70).
void ApplyRecord(QWidget& w, const LayoutRecord& r, QPoint pageOrigin) {
    ApplyClassProperties(w, r);
    const Rect place = ToPage(DesignRect(r), pageOrigin.x(), pageOrigin.y());
    w.setGeometry(place.left, place.top, place.width, place.height);
    // The tab panel is skipped because ApplyTabPanel already moved its help tag to the tab bar and
    // cleared the panel's own tooltip.
    if (r.controlClass != ControlClass::TabPanel) w.setToolTip(Text(r.helpTag));
    w.setFocusPolicy(FocusPolicyFor(r, w.focusPolicy()));
    w.setEnabled(r.enabled);
    // The control's own visibility; its page decides whether it is on screen.
    if (w.parentWidget()) {
        w.setVisible(r.visible);
    } else if (!r.visible) {
        w.hide();
    }
}

// The shift is the content size minus the design size. At a content width of 1124 against 1024, dw
// is 100: a 200-wide control locked left and right becomes 300 wide, and one locked right only
// moves from 500 to 600.
void PlaceControl(QWidget& w, const LayoutRecord& r, QPoint pageOrigin, QSize contentSize) {
    const Rect anchored = AnchoredRect(DesignRect(r), r.locks, contentSize.width() - DesignWidth,
                                       contentSize.height() - DesignHeight);
    const Rect place = ToPage(anchored, pageOrigin.x(), pageOrigin.y());
    w.setGeometry(place.left, place.top, place.width, place.height);
}

// Before layout the page is assumed to begin right under the tab bar at x = 0. That holds because
// document mode draws no pane frame.
QPoint PageOrigin(const QTabWidget& panel) {
    if (panel.isVisible() && panel.currentWidget())
        return panel.currentWidget()->mapTo(&panel, QPoint(0, 0));
    return QPoint(0, panel.tabBar()->sizeHint().height());
}

// Each call makes its own keeper. Pages added to the panel later are not watched, and the pages
// present now are placed at once rather than waiting for the first resize.
void KeepAnchored(QTabWidget& panel) {
    auto* keeper = new AnchorKeeper(panel);
    for (int i = 0; i < panel.count(); ++i) {
        if (QWidget* page = panel.widget(i)) {
            page->installEventFilter(keeper);
            keeper->Place(*page);
        }
    }
}

// Only controls that have a record and can take focus join the chain. The stable sort keeps
// controls with equal tab indexes in their child order. Tab indexes 3, 1 and 2 chain as 1, 2, 3; a
// page with fewer than two such controls gets no order.
void ApplyFocusOrder(QTabWidget& panel) {
    for (int i = 0; i < panel.count(); ++i) {
        QWidget* page = panel.widget(i);
        if (!page) continue;
        std::vector<std::pair<int, QWidget*>> order;
        const auto children = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            const LayoutRecord* r = FindLayoutRecord(child->objectName().toStdString());
            if (r && child->focusPolicy() != Qt::NoFocus) order.emplace_back(r->tabIndex, child);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t k = 1; k < order.size(); ++k)
            QWidget::setTabOrder(order[k - 1].second, order[k].second);
    }
}

// The menu bar's visibility is set before its height is measured, so a hidden bar adds nothing.
// The central widget gets the plain content limits, while the window's limits and size include the
// menu height.
void ApplyWindowSettings(QMainWindow& window, const WindowSettings& s) {
    window.setWindowTitle(Text(s.title));
    if (s.hasBackColor) {
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Color(s.backColor));
        window.setPalette(p);
        window.setAutoFillBackground(true);
    }
    // The button flags change only when at least one button is off. CustomizeWindowHint has to be
    // set for the individual button hints to take effect.
    if (!(s.closeButton && s.maximizeButton && s.minimizeButton)) {
        window.setWindowFlag(Qt::CustomizeWindowHint, true);
        window.setWindowFlag(Qt::WindowTitleHint, true);
        window.setWindowFlag(Qt::WindowCloseButtonHint, s.closeButton);
        window.setWindowFlag(Qt::WindowMinimizeButtonHint, s.minimizeButton);
        window.setWindowFlag(Qt::WindowMaximizeButtonHint, s.maximizeButton);
    }
    if (QWidget* bar = window.menuWidget()) bar->setVisible(s.menuBarVisible);
    const int menu = MenuBarHeight(window, s.width);
    if (s.resizeable) {
        window.setMinimumSize(s.minWidth, s.minHeight + menu);
        window.setMaximumSize(s.maxWidth, s.maxHeight + menu);
    } else {
        window.setFixedSize(s.width, s.height + menu);
    }
    if (QWidget* content = window.centralWidget()) {
        content->setMinimumSize(s.minWidth, s.minHeight);
        content->setMaximumSize(s.maxWidth, s.maxHeight);
    }
    window.resize(s.width, s.height + menu);
    // Full screen is added to the current state rather than replacing it.
    if (s.fullScreen) window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

}  // namespace orrelux
