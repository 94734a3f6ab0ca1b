// File › Save Diagram on the main window: the refusals, the messages, and the
// picture, which is each tab's own drawing on an 800 × 700 surface with the
// same effects on the state and on the tab's controls as a repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "diagrams/Graphics.h"
#include "export/DiagramExport.h"
#include "window/Canvas.h"
#include "window/OrreluxWindow.h"

namespace orrelux {
namespace {

// Every member of the state, for comparing one state with another.
auto Members(const OrreluxModel& m) {
    return std::tie(m.VariableOut, m.DateOut, m.SunSolNight, m.Declination, m.CR, m.Pi, m.DtR,
                    m.Obliquity, m.Latitude, m.Eccentricity, m.Precession, m.MajorEllipticalAxis,
                    m.MinorEllipticalAxis, m.cFocus, m.ThetaFocus, m.rLong, m.rShort, m.xEllCenter,
                    m.yEllCenter, m.AmountLatitudeCircleToDraw, m.EllipseX, m.EllipseY,
                    m.LatitudeOut, m.ObliquityOut, m.EccentricityOut, m.PrecessionOut, m.YearlyLat1,
                    m.YearlyLat2, m.yDec, m.SolWinterSolstice, m.solSummerSolistice,
                    m.solSpringEquinox, m.solFallEquinox, m.solsSpring, m.solsWinter, m.solsFall,
                    m.solsSummer, m.rDistance, m.eDistance);
}
bool SameState(const OrreluxModel& a, const OrreluxModel& b) { return Members(a) == Members(b); }

int PixelsUnlikeTheCorner(const QImage& picture) {
    const QRgb corner = picture.pixel(0, 0);
    int unlike = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) unlike += picture.pixel(x, y) != corner;
    return unlike;
}

const char* const YearlyLatitudeControls[] = {
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};
const char* const EarthLatitudeControls[] = {"LatitudeScrollBarE", "LatitudeDecreaseCanvasE",
                                             "LatitudeIncreaseCanvasE", "LatitudeLabelE",
                                             "LatitudeOutLabelE"};

class SaveDiagram : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<OrreluxWindow>();
        // No real dialog or message box: the steps are recorded instead.
        window->SetExportSteps({[this](const QImage& picture) {
                                    exported.push_back(picture);
                                    return SaveOutcome{saves, {}};
                                },
                                [this](const QString& text) { messages.push_back(text); }});
    }
    void select(int tab) { window->NavigationTabPanel()->setCurrentIndex(tab); }
    // Saves once and hands back the picture the dialog was given.
    QImage save() {
        exported.clear();
        messages.clear();
        EXPECT_TRUE(window->_FileSaveDiagram_Action());
        const QString outcome = saves ? SavedText : NotSavedText(QString(QChar(13)));
        EXPECT_EQ(messages, std::vector<QString>{outcome});
        if (exported.size() != 1u) {
            ADD_FAILURE() << "exported " << exported.size() << " pictures";
            return {};
        }
        return exported[0];
    }
    // The tab's drawing run directly on a white 800 × 700 picture.
    QImage drawnDirectly(int tab) {
        QImage picture(800, 700, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        Graphics g(&painter, 800, 700);
        window->Tab(tab)->draw(g);
        return picture;
    }
    bool hidden(const char* name) const {
        QWidget* control = window->FindControl(name);
        EXPECT_NE(control, nullptr) << name;
        return control && control->isHidden();
    }

    std::unique_ptr<OrreluxWindow> window;
    bool saves = true;
    std::vector<QImage> exported;
    std::vector<QString> messages;
};

TEST_F(SaveDiagram, OverviewAndAboutAreRefusedWithoutASaveStep) {
    for (int tab : {0, 6}) {
        SCOPED_TRACE(tab);
        select(tab);
        ASSERT_EQ(window->SelectedTab(), tab);
        messages.clear();
        EXPECT_FALSE(window->_FileSaveDiagram_Action());
        EXPECT_EQ(messages, std::vector<QString>{"Picture can't be saved from this tab panel."});
        EXPECT_TRUE(exported.empty());
    }
}

TEST_F(SaveDiagram, ACancelledSaveGivesTheAdviceAndStillAnswersTrue) {
    select(3);
    saves = false;
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    ASSERT_EQ(exported.size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    const QString text = messages[0];
    EXPECT_EQ(text, QString("Picture was not saved") + QChar(13) + QChar(13) +
                        "If using PC and image not saved, check that have a recent version of "
                        "QuickTime.  If not, save as BMP file.");
    // Exactly two carriage returns and nothing else between the two sentences.
    const qsizetype advice = text.indexOf("If using PC");
    EXPECT_EQ(text.mid(21, advice - 21), QString(2, QChar(13)));
    EXPECT_EQ(text.count(QChar(13)), 2);
    EXPECT_FALSE(text.contains(QChar(10)));
    EXPECT_TRUE(text.contains("QuickTime.  If not"));
}

// Each case puts a tab into a view or chart and saves from it.
struct TabCase {
    const char* what;
    int tab;
    std::function<void(OrreluxWindow&)> set;
};

TEST_F(SaveDiagram, ThePictureIsTheTabsOwnDrawingWhateverTheWindowsSize) {
    const std::vector<TabCase> cases = {
        {"orbit from above", 1, [](OrreluxWindow&) {}},
        {"orbit from the side, sol 200", 1,
         [](OrreluxWindow& w) {
             w.SolScrollBarA()->setValue(200);
             w.OrbitViewPopupMenu()->setCurrentIndex(1);
         }},
        {"planet view", 2, [](OrreluxWindow&) {}},
        {"planet view from a pole", 2,
         [](OrreluxWindow& w) { w.ViewPlanetPopupMenu()->setCurrentIndex(1); }},
        {"sky dome", 3, [](OrreluxWindow&) {}},
        {"map view", 3,
         [](OrreluxWindow& w) { w.ViewDeclinationCirclePopupMenu()->setCurrentIndex(2); }},
        {"declination graph", 3,
         [](OrreluxWindow& w) { w.ViewDeclinationCirclePopupMenu()->setCurrentIndex(3); }},
        {"daylight chart", 4, [](OrreluxWindow&) {}},
        {"range chart", 4, [](OrreluxWindow& w) { w.YearlyTrendsPopupMenu()->setCurrentIndex(6); }},
        {"daylight against Earth", 5, [](OrreluxWindow&) {}},
        {"distance against Earth", 5,
         [](OrreluxWindow& w) { w.VariablePopupMenu()->setCurrentIndex(8); }},
    };
    window->show();
    const QSize sizes[] = {QSize(1024, 756), QSize(1400, 1000)};
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.what);
        select(c.tab);
        c.set(*window);
        QImage first;
        std::vector<int> canvasWidths;
        for (const QSize& size : sizes) {
            window->resize(size);
            QApplication::processEvents();
            canvasWidths.push_back(window->Tab(c.tab)->DiagramCanvas()->width());
            const QImage picture = save();
            EXPECT_EQ(picture.size(), QSize(800, 700));
            if (first.isNull())
                first = picture;
            else
                EXPECT_TRUE(picture == first) << "the window's size shows in the picture";
        }
        // The canvas did follow the window, so its size had the chance to matter.
        ASSERT_EQ(canvasWidths.size(), 2u);
        EXPECT_LT(canvasWidths[0], canvasWidths[1]);

        EXPECT_TRUE(first == drawnDirectly(c.tab));
        // Not a blank picture: more than the background colour of its corner.
        EXPECT_GT(PixelsUnlikeTheCorner(first), 2000);
    }
}

TEST_F(SaveDiagram, TwoSavesInARowGiveTheSamePictureAndState) {
    window->SolScrollBarA()->setValue(100);
    window->SolScrollBarC()->setValue(250);
    window->ViewDeclinationCirclePopupMenu()->setCurrentIndex(1);
    window->VariablePopupMenu()->setCurrentIndex(3);
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        select(tab);
        const QImage first = save();
        const OrreluxModel afterFirst = window->State;
        const QImage second = save();
        EXPECT_TRUE(first == second);
        EXPECT_TRUE(SameState(window->State, afterFirst));
        // A save leaves the state as a repaint of the tab's canvas leaves it.
        drawnDirectly(tab);
        EXPECT_TRUE(SameState(window->State, afterFirst));
    }
}

TEST_F(SaveDiagram, YearlyTrendsShowsItsLatitudesForTheFourYearChartsOnly) {
    select(4);
    for (int chart = 0; chart <= 8; ++chart) {
        SCOPED_TRACE(chart);
        window->YearlyTrendsPopupMenu()->setCurrentIndex(chart);
        const bool shown = chart <= 3;
        // Start from the opposite, so only the save can put them right.
        for (const char* name : YearlyLatitudeControls)
            window->FindControl(name)->setVisible(!shown);
        save();
        for (const char* name : YearlyLatitudeControls) EXPECT_EQ(hidden(name), !shown) << name;
    }
}

TEST_F(SaveDiagram, EarthComparisonHidesItsLatitudeForTheDistanceChartSavedOrNot) {
    select(5);
    window->VariablePopupMenu()->setCurrentIndex(8);
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        saves = saved;
        for (const char* name : EarthLatitudeControls) window->FindControl(name)->setVisible(true);
        save();
        for (const char* name : EarthLatitudeControls) EXPECT_TRUE(hidden(name)) << name;
    }
    window->VariablePopupMenu()->setCurrentIndex(2);
    save();
    for (const char* name : EarthLatitudeControls) EXPECT_FALSE(hidden(name)) << name;
}

TEST_F(SaveDiagram, TheSideViewAtObliquity90LeavesItAt90) {
    select(1);
    window->ObliquityScrollBarA()->setValue(180);
    window->OrbitViewPopupMenu()->setCurrentIndex(1);
    ASSERT_EQ(window->State.Obliquity[1], 90.0);
    const QImage picture = save();
    EXPECT_EQ(window->State.Obliquity[1], 90.0);
    EXPECT_EQ(window->State.ObliquityOut[1], "90.0\u00BA");
    // Held at 89.9 only while the circles were drawn: the same picture again.
    EXPECT_TRUE(save() == picture);
    EXPECT_EQ(window->State.Obliquity[1], 90.0);
}

// "pic." saved from Yearly Trends, then again from Planet's Orbit: the first
// save wrote pic.png, which the dialog never named, so the second asks before
// replacing it; No keeps the first picture and reports that nothing was saved.
TEST_F(SaveDiagram, SavingTheSameNameFromAnotherTabAsksFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<QString> asked;
    auto saver = std::make_shared<PictureSaver>(
        SaveDialogSteps{[&](const QString&) {
                            return std::optional<SaveDialogSteps::Choice>(
                                {dir.filePath("pic."), &PictureFileTypes()[0]});
                        },
                        [&](const QString& fileName) {
                            asked.push_back(fileName);
                            return false;
                        }},
        dir.path());
    window->SetExportSteps({[saver](const QImage& picture) { return saver->Save(picture); },
                            [this](const QString& text) { messages.push_back(text); }});
    const QString written = dir.filePath("pic.png");

    select(4);
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    EXPECT_EQ(messages, std::vector<QString>{SavedText});
    EXPECT_TRUE(asked.empty());
    const QImage yearly(written);
    EXPECT_TRUE(yearly.convertToFormat(QImage::Format_RGB32) == drawnDirectly(4));

    messages.clear();
    select(1);
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    EXPECT_EQ(asked, std::vector<QString>{written});
    EXPECT_EQ(messages, std::vector<QString>{NotSavedText(QString(QChar(13)))});
    EXPECT_TRUE(QImage(written) == yearly);
}

// A save into a folder that may not be written shows the failure text with
// the reason as its last paragraph; the picture is drawn all the same.
TEST_F(SaveDiagram, AFailedSaveSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("gone");
    auto saver = std::make_shared<PictureSaver>(
        SaveDialogSteps{[&](const QString&) {
                            return std::optional<SaveDialogSteps::Choice>(
                                {missing + "/orbit", &PictureFileTypes()[0]});
                        },
                        [&](const QString&) { return true; }},
        dir.path());
    window->SetExportSteps({[saver](const QImage& picture) { return saver->Save(picture); },
                            [this](const QString& text) { messages.push_back(text); }});
    select(2);
    EXPECT_TRUE(window->_FileSaveDiagram_Action());
    const QString CR(QChar(13));
    const QString reason =
        "The folder \u201C" + QDir::toNativeSeparators(missing) + "\u201D does not exist.";
    EXPECT_EQ(messages, std::vector<QString>{NotSavedText(CR) + CR + CR + reason});
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
}  // namespace orrelux
