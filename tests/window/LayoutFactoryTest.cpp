// Making controls from their layout records, and the window's settings and
// anchoring on real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

#include "window/Anchors.h"
#include "window/Canvas.h"
#include "window/ControlFactory.h"
#include "window/LayoutTable.h"

namespace orrelux {
namespace {

// Converts a table string to QString, so every expectation below compares a Qt value against a
// layout field in Qt's own type.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Turns a record's Rgb into a QColor built from its three components, with alpha left at QColor's
// default of fully opaque, so palette colours compare channel by channel.
QColor Color(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// Checks the font that ApplyRecord gives a control. Family and pixel size come from the record and
// boldness follows r.bold. Italic and underline must be off for each record checked. Each failure
// is tagged with the record name, so a loop over the whole table shows which control broke.
void ExpectFont(const QFont& f, const LayoutRecord& r) {
    EXPECT_EQ(f.family(), Q(r.fontName)) << r.name;
    EXPECT_EQ(f.pixelSize(), r.textSize) << r.name;
    EXPECT_EQ(f.bold(), r.bold) << r.name;
    EXPECT_FALSE(f.italic()) << r.name;
    EXPECT_FALSE(f.underline()) << r.name;
}

// Shared by the scroll-bar and slider cases because both are QAbstractSliders. Orientation must be
// horizontal, range, value and page step come from the record, and single step is fixed at 1.
// Tracking is on and focus is StrongFocus, so keys reach the control.
void ExpectRange(const QAbstractSlider& s, const LayoutRecord& r) {
    EXPECT_EQ(s.orientation(), Qt::Horizontal) << r.name;
    EXPECT_EQ(s.minimum(), r.minimum) << r.name;
    EXPECT_EQ(s.maximum(), r.maximum) << r.name;
    EXPECT_EQ(s.value(), r.value) << r.name;
    EXPECT_EQ(s.singleStep(), 1) << r.name;
    EXPECT_EQ(s.pageStep(), r.pageStep) << r.name;
    EXPECT_TRUE(s.hasTracking()) << r.name;
    EXPECT_EQ(s.focusPolicy(), Qt::StrongFocus) << r.name;
}

// Every record but the tab panel's, made and applied on its own page.
TEST(ControlFactory, EveryControlTakesItsStartingProperties) {
    const QPoint origin(0, 31);
    for (const LayoutRecord& r : ControlLayout()) {
        // The tab panel is the container of the pages and is checked on its own in
        // TabPanelHasItsSevenTabsAndTagsItsTabBar.
        if (r.controlClass == ControlClass::TabPanel) continue;
        // A fresh page for each record makes the new control the page's only child, so nothing
        // left over from one record can affect the next.
        QWidget page;
        QWidget* w = CreateControl(r, &page);
        ASSERT_NE(w, nullptr) << r.name;
        // CreateControl only builds the widget; the starting properties checked below appear only
        // after ApplyRecord.
        ApplyRecord(*w, r, origin);
        EXPECT_EQ(w->parentWidget(), &page);
        EXPECT_EQ(w->objectName(), Q(r.name));
        EXPECT_EQ(w->geometry(), QRect(r.left, r.top - 31, r.width, r.height)) << r.name;
        EXPECT_EQ(w->toolTip(), Q(r.helpTag)) << r.name;
        // isHidden rather than isVisible: the page is never shown, and isHidden reports only an
        // explicit hide.
        EXPECT_FALSE(w->isHidden()) << r.name;
        EXPECT_TRUE(w->isEnabled()) << r.name;
        switch (r.controlClass) {
            case ControlClass::Canvas:
                EXPECT_NE(qobject_cast<Canvas*>(w), nullptr) << r.name;
                EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << r.name;
                break;
            case ControlClass::ScrollBar: {
                auto* bar = qobject_cast<QScrollBar*>(w);
                ASSERT_NE(bar, nullptr) << r.name;
                ExpectRange(*bar, r);
                break;
            }
            case ControlClass::Slider: {
                auto* slider = qobject_cast<QSlider*>(w);
                ASSERT_NE(slider, nullptr) << r.name;
                ExpectRange(*slider, r);
                EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
                break;
            }
            case ControlClass::Label: {
                auto* label = qobject_cast<QLabel*>(w);
                ASSERT_NE(label, nullptr) << r.name;
                EXPECT_EQ(label->text(), Q(r.text)) << r.name;
                // The vertical bits are masked off so only horizontal alignment is compared.
                // textAlign 1 maps to centred, 2 to right, and any other value to left.
                const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
                const Qt::Alignment expected = r.textAlign == 1   ? Qt::AlignHCenter
                                               : r.textAlign == 2 ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
                EXPECT_EQ(h, expected) << r.name;
                EXPECT_EQ(label->wordWrap(), r.multiline) << r.name;
                EXPECT_EQ(label->palette().color(QPalette::WindowText), Color(r.textColor))
                    << r.name;
                ExpectFont(label->font(), r);
                break;
            }
            case ControlClass::PopupMenu: {
                auto* menu = qobject_cast<QComboBox*>(w);
                ASSERT_NE(menu, nullptr) << r.name;
                // ASSERT rather than EXPECT, so that the loop below never indexes past the shorter
                // of the two item lists.
                ASSERT_EQ(menu->count(), static_cast<int>(r.items.size())) << r.name;
                for (int i = 0; i < menu->count(); ++i)
                    EXPECT_EQ(menu->itemText(i), Q(r.items[static_cast<size_t>(i)])) << r.name;
                // A menu starts on its first item.
                EXPECT_EQ(menu->currentIndex(), 0) << r.name;
                ExpectFont(menu->font(), r);
                break;
            }
            case ControlClass::CheckBox: {
                auto* box = qobject_cast<QCheckBox*>(w);
                ASSERT_NE(box, nullptr) << r.name;
                EXPECT_EQ(box->text(), Q(r.text)) << r.name;
                EXPECT_EQ(box->isChecked(), r.checked) << r.name;
                ExpectFont(box->font(), r);
                break;
            }
            case ControlClass::PushButton: {
                auto* button = qobject_cast<QPushButton*>(w);
                ASSERT_NE(button, nullptr) << r.name;
                EXPECT_EQ(button->text(), QString("Reset to Earth's Orbit"));
                EXPECT_FALSE(button->isDefault());
                ExpectFont(button->font(), r);
                break;
            }
            case ControlClass::TextArea: {
                auto* area = qobject_cast<QTextEdit*>(w);
                ASSERT_NE(area, nullptr) << r.name;
                EXPECT_TRUE(area->toPlainText().isEmpty()) << r.name;
                EXPECT_FALSE(area->isReadOnly()) << r.name;
                EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                EXPECT_EQ(area->palette().color(QPalette::Base), QColor(255, 255, 255));
                EXPECT_TRUE(area->tabChangesFocus());
                ExpectFont(area->font(), r);
                break;
            }
            // Never reached, because of the continue at the top of the loop; it lets the switch
            // name the tab panel class explicitly.
            case ControlClass::TabPanel: break;
        }
    }
}

// Ranges come before values: a value beyond the widget's default range is kept.
TEST(ControlFactory, ScrollBarValueSurvivesTheDefaultRange) {
    QWidget page;
    // The lookup is dereferenced unchecked, so this record must exist in the table.
    const LayoutRecord& r = *FindLayoutRecord("PrecessionScrollBarE");
    QWidget* w = CreateControl(r, &page);
    ApplyRecord(*w, r, QPoint(0, 0));
    auto* bar = qobject_cast<QScrollBar*>(w);
    ASSERT_NE(bar, nullptr);
    // 256 lies outside QScrollBar's default range of 0 to 99. It survives only because ApplyRecord
    // sets minimum and maximum before the value; the other order would clamp the value to 99.
    EXPECT_EQ(bar->value(), 256);
    EXPECT_EQ(bar->pageStep(), 15);
}

TEST(ControlFactory, TabPanelHasItsSevenTabsAndTagsItsTabBar) {
    QWidget host;
    // The panel is the first record of the table, as
    // RosterHas166UniquelyNamedControlsInCreationOrder asserts.
    const LayoutRecord& r = ControlLayout().front();
    QWidget* w = CreateControl(r, &host);
    ApplyRecord(*w, r, QPoint(0, 0));
    auto* panel = qobject_cast<QTabWidget*>(w);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->count(), 7);
    // Tab titles are the record's items, in order.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(panel->tabText(i), Q(r.items[static_cast<size_t>(i)]));
    EXPECT_EQ(panel->currentIndex(), 0);
    EXPECT_TRUE(panel->documentMode());
    // The help tag goes to the tab bar alone, which is why the panel's own tooltip is expected
    // empty on the next line.
    EXPECT_EQ(panel->tabBar()->toolTip(), QString("Click for Big Ideas of Tab"));
    EXPECT_TRUE(panel->toolTip().isEmpty());
    // The tab bar takes the record's text size of 18 pixels.
    EXPECT_EQ(panel->tabBar()->font().pixelSize(), 18);
    // With origin (0, 0) the geometry is the design rectangle unchanged.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 1024, 756));
    // Applying again keeps seven pages.
    ApplyRecord(*w, r, QPoint(0, 0));
    EXPECT_EQ(panel->count(), 7);
}

// The whole window assembled from the table, as the main window does it.
class AssembledWindow : public ::testing::Test {
protected:
    // Builds the window in a fixed order. The menu bar goes first, so its height exists when the
    // settings are applied. Then come the panel as central widget, the window settings, and every
    // other control on its own page. Focus order and anchoring come only after all controls exist.
    // Showing the window and processing events last settles the geometry before any test reads it.
    void SetUp() override {
        window_ = std::make_unique<QMainWindow>();
        // setMenuBar hands ownership of the bar to the window.
        auto* bar = new QMenuBar;
        bar->addMenu("&File");
        window_->setMenuBar(bar);
        const LayoutRecord& panelRecord = ControlLayout().front();
        // qobject_cast yields null if the first record ever stops making a QTabWidget, and the
        // next line would then dereference it.
        panel_ = qobject_cast<QTabWidget*>(CreateControl(panelRecord, window_.get()));
        ApplyRecord(*panel_, panelRecord, QPoint(0, 0));
        window_->setCentralWidget(panel_);
        // TakesItsSettings expects the window's minimum and maximum heights to include the menu
        // height, so the menu bar must already be in place here.
        ApplyWindowSettings(*window_, MainWindowSettings());
        for (const LayoutRecord& r : ControlLayout()) {
            if (r.controlClass == ControlClass::TabPanel) continue;
            // Each control is parented to the page with index r.page, so the pages' widgets must
            // already exist after ApplyRecord on the panel.
            QWidget* w = CreateControl(r, panel_->widget(r.page));
            // PageOrigin gives where the pages sit inside the panel; ApplyRecord subtracts it, so
            // a control keeps its design position in panel coordinates.
            ApplyRecord(*w, r, PageOrigin(*panel_));
        }
        // Runs after every control exists, since the focus chain can only link widgets already
        // created.
        ApplyFocusOrder(*panel_);
        // Installed after ApplyRecord has placed every control at its design rectangle.
        KeepAnchored(*panel_);
        window_->show();
        // Lets the show and the resulting resizes take effect before the tests measure anything.
        QApplication::processEvents();
    }

    // QRect::bottom() is inclusive, hence the +1. A bar covering rows 0 to 23 gives a height of
    // 24.
    int MenuHeight() const { return window_->menuWidget()->geometry().bottom() + 1; }

    // Takes the wanted content size and adds the menu height, so the panel below the bar gets w by
    // h.
    void ResizeContent(int w, int h) {
        window_->resize(w, h + MenuHeight());
        QApplication::processEvents();
    }

    // Each control of each page, shown in turn, stands at its anchored place
    // in the panel's coordinates.
    void ExpectAnchored() {
        // The offsets passed to AnchoredRect are how far the panel's size differs from the design
        // size, which is zero at the design size.
        const QSize content = panel_->size();
        for (int page = 0; page < PageCount; ++page) {
            // A page is made current and events are processed before its controls are measured.
            panel_->setCurrentIndex(page);
            QApplication::processEvents();
            for (const LayoutRecord& r : ControlLayout()) {
                if (r.page != page) continue;
                auto* w = panel_->findChild<QWidget*>(Q(r.name));
                ASSERT_NE(w, nullptr) << r.name;
                const Rect a = AnchoredRect(DesignRect(r), r.locks, content.width() - DesignWidth,
                                            content.height() - DesignHeight);
                // mapTo turns the control's origin from page coordinates into panel coordinates,
                // the frame the design rectangles use.
                const QRect onPanel(w->mapTo(panel_, QPoint(0, 0)), w->size());
                EXPECT_EQ(onPanel, QRect(a.left, a.top, a.width, a.height))
                    << r.name << " at " << content.width() << "x" << content.height();
            }
        }
        // Leaves the first page current, as SetUp left it.
        panel_->setCurrentIndex(0);
    }

    // Owns the window. The panel and every control are its descendants and go with it.
    std::unique_ptr<QMainWindow> window_;
    // Non-owning pointer to the central tab panel.
    QTabWidget* panel_ = nullptr;
};

TEST_F(AssembledWindow, TakesItsSettings) {
    EXPECT_EQ(window_->windowTitle(), QString("Tavimo: Orrelux"));
    EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(255, 255, 240));
    EXPECT_EQ(panel_->size(), QSize(1024, 756));
    // Limits are set for the content area: the content minimum is 1024 by 700, and the window adds
    // the menu height on top.
    EXPECT_EQ(window_->minimumSize(), QSize(1024, 700 + MenuHeight()));
    EXPECT_EQ(window_->maximumSize(), QSize(32000, 32000 + MenuHeight()));
    // The panel starts directly below the menu bar.
    EXPECT_EQ(panel_->geometry().top(), MenuHeight());
}

TEST_F(AssembledWindow, ControlsStandAtTheirDesignPlaces) { ExpectAnchored(); }

TEST_F(AssembledWindow, ControlsFollowTheirAnchorsWhenResized) {
    // 300 pixels wider and 100 taller than the design size.
    ResizeContent(1324, 856);
    ASSERT_EQ(panel_->size(), QSize(1324, 856));
    ExpectAnchored();
    auto* bar = panel_->findChild<QWidget*>("SolScrollBarA");
    // A fixed rectangle, checked independently of AnchoredRect, so a mistake shared by
    // AnchoredRect and the anchoring would still show here.
    EXPECT_EQ(QRect(bar->mapTo(panel_, QPoint(0, 0)), bar->size()), QRect(1148, 97, 150, 16));

    // 900 by 600 is below the minimum, so the window holds the content at 1024 by 700, which is 56
    // pixels shorter than the design height of 756.
    ResizeContent(900, 600);  // clamped to the minimum
    ASSERT_EQ(panel_->size(), QSize(1024, 700));
    ExpectAnchored();
    auto* canvas = panel_->findChild<QWidget*>("PlanetOrbitCanvas");
    EXPECT_EQ(QRect(canvas->mapTo(panel_, QPoint(0, 0)), canvas->size()), QRect(20, 50, 800, 629));
}

// Opaque check boxes fill with the page's colour, like the labels beside them.
TEST_F(AssembledWindow, OpaqueCheckBoxesShowThePageColour) {
    for (const char* name :
         {"ShowTimeCheckBox", "ReferenceLatitudesCheckBox", "OrbitPerpendicularCheckBox"}) {
        auto* box = panel_->findChild<QWidget*>(name);
        ASSERT_NE(box, nullptr) << name;
        // Without autofill, the grab below would show whatever is behind the box rather than its
        // own background.
        ASSERT_TRUE(box->autoFillBackground()) << name;
        // The right end of the box holds no text.
        const QImage picture = box->grab().toImage();
        EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() / 2),
                  QColor(255, 255, 240))
            << name;
    }
}

TEST_F(AssembledWindow, FocusMovesThroughEachPageInItsOrder) {
    auto* obliquity = panel_->findChild<QWidget*>("ObliquityScrollBarB");
    auto* eccentricity = panel_->findChild<QWidget*>("EccentricityScrollBarB");
    auto* precession = panel_->findChild<QWidget*>("PrecessionScrollBarB");
    // Tab order within the B row runs obliquity, then eccentricity, then precession, as
    // ApplyFocusOrder chains them.
    EXPECT_EQ(obliquity->nextInFocusChain(), eccentricity);
    EXPECT_EQ(eccentricity->nextInFocusChain(), precession);
}

}  // namespace
}  // namespace orrelux
