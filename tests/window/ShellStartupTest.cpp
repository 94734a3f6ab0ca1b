// Start-up of the main window: placement, the opening step and quitting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <memory>

#include "window/MainMenuBar.h"
#include "window/WindowPlacement.h"
#include "content/BigIdeasWindow.h"
#include "content/TabIntroductionText.h"
#include "window/OrreluxWindow.h"

namespace orrelux {
namespace {

// PlaceWindow takes the screen size, the usual size of 1024 by 756 and the minimum height of 700.
// Height drops to 700 only when the screen is lower than 720. Left is (screenWidth − 1024)/2 in
// integers. In every case here, top is (screenHeight − height)/2 + 20. For 1920 by 1080: left =
// 896/2 = 448, and top = 324/2 + 20 = 182.
TEST(WindowPlacementTest, FitsLowScreensAndCentres) {
    struct Case {
        int screenWidth, screenHeight;
        int height, top, left;
    };
    const Case cases[] = {
        {1920, 1080, 756, 182, 448},
        {1366, 719, 700, 29, 171},  // lower than 720: the minimum height
        {1280, 720, 756, 2, 128},   // 720 is not lower than 720
        {1023, 800, 756, 42, 0},    // -0.5 truncates toward zero
        {1000, 650, 700, -5, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        const WindowPlacement p = PlaceWindow(c.screenWidth, c.screenHeight, 1024, 756, 700);
        EXPECT_EQ(p.height, c.height);
        // fitted is true exactly in the cases where the height shrank to the minimum.
        EXPECT_EQ(p.fitted, c.height == 700);
        EXPECT_EQ(p.top, c.top);
        // The negative cases show that nothing is clamped to the screen. For 1000 by 650, top =
        // −50/2 + 20 = −5 and left = −24/2 = −12.
        EXPECT_EQ(p.left, c.left);
    }
}

class StartedWindow : public testing::Test {
protected:
    // Each test gets a newly built window, so the opening step runs again for every test.
    void SetUp() override { window = std::make_unique<OrreluxWindow>(); }
    std::unique_ptr<OrreluxWindow> window;
};

TEST_F(StartedWindow, OpeningStepLeavesBigIdeasHiddenAtTheWindowsHeight) {
    BigIdeasWindow* bigIdeas = BigIdeasWindow::Existing();
    ASSERT_NE(bigIdeas, nullptr);
    EXPECT_EQ(bigIdeas, BigIdeasWindow::Instance());
    EXPECT_TRUE(bigIdeas->isHidden());
    // Big Ideas is sized to the central widget's height, which leaves out the menu bar.
    EXPECT_EQ(bigIdeas->height(), window->centralWidget()->height());
    EXPECT_EQ(window->SelectedTab(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavimo: Orrelux"));
    EXPECT_EQ(window->menuWidget(), MainMenuBar::Instance());
    // The window being made is the one the accessor returns.
    EXPECT_EQ(OrreluxWindow::Instance(), window.get());
}

// The placement works on the content height; the menu bar comes on top of it.
TEST_F(StartedWindow, PlacementFitsAndCentresTheContentArea) {
    // The bar's height is measured from the window rather than assumed. The cases then hold
    // whatever height the style gives the bar.
    const int menu = window->height() - 756;
    ASSERT_GE(menu, 0);
    struct Case {
        int screenWidth, screenHeight;
        int contentHeight, top, left;
    };
    const Case cases[] = {
        {1920, 1080, 756, 182, 448},
        {1280, 730, 756, 7, 128},  // 730 is not lower than 720: no fitting
        {1366, 719, 700, 29, 171},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        // The window is resized to full height before each case, so fitting done by an earlier
        // case does not carry into the next one.
        window->resize(1024, 756 + menu);
        // For 1280 by 730 the top is (730 − 756)/2 + 20 = 7. The screen is not lower than 720, so
        // the content keeps its 756 even though the window then overhangs the screen.
        window->PlaceOnScreen(QSize(c.screenWidth, c.screenHeight));
        EXPECT_EQ(window->height(), c.contentHeight + menu);
        EXPECT_EQ(window->geometry().topLeft(), QPoint(c.left, c.top));
        // Big Ideas follows the content height on each placement, and it stays hidden throughout.
        EXPECT_EQ(BigIdeasWindow::Instance()->height(), c.contentHeight);
        EXPECT_TRUE(BigIdeasWindow::Instance()->isHidden());
    }
}

TEST_F(StartedWindow, OpeningStepSetsTheModelsStartingState) {
    EXPECT_EQ(window->State.CR, "\r");
    EXPECT_EQ(window->State.Pi, 3.141592654);
    EXPECT_EQ(window->State.DtR, 0.017453292522222223);
    // Only tabs 1 to 5 are checked. Element 0 of these arrays is not covered here.
    for (int tab = 1; tab <= 5; ++tab) {
        EXPECT_EQ(window->State.Obliquity[tab], 23.5);
        EXPECT_EQ(window->State.Latitude[tab], 45);
    }
}

TEST_F(StartedWindow, ChallengeAreasOpenWithTheirIntroductionInHelvetica16) {
    QTextEdit* const areas[] = {window->ChallengeTextAreaA(), window->ChallengeTextAreaB(),
                                window->ChallengeTextAreaC(), window->ChallengeTextAreaD(),
                                window->ChallengeTextAreaE()};
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        // Tabs are numbered from 1 and the area array from 0, hence tab − 1.
        QTextDocument* document = areas[tab - 1]->document();
        QString expected = TabIntroductionText(tab) +
                           "\r\rKey terms and support materials are in "
                           "the menu bar.";
        // toRawText returns paragraph breaks as U+2029. Each "\r" in the expected text is swapped
        // for that character so that the strings can be compared.
        expected.replace(QChar(13), QChar(QChar::ParagraphSeparator));
        EXPECT_EQ(document->toRawText(), expected);
        int characters = 0;
        // Walks every fragment of every block and checks its pixel size and font family. The
        // lengths are added up so the total can be checked afterwards.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                EXPECT_EQ(format.font().pixelSize(), 16);
                EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Helvetica"});
                characters += it.fragment().length();
            }
        }
        // Fragment lengths leave out the breaks between blocks. Adding blockCount − 1 breaks must
        // give the whole text's length, which proves that every character sits in a fragment whose
        // format was checked.
        EXPECT_EQ(characters + document->blockCount() - 1, expected.size());
    }
}

// Runs the event loop until something quits it; returns its exit code, or 99
// when nothing did within a few seconds.
int runUntilQuit(const std::function<void()>& start) {
    // If nothing quits within 5000 ms, the guard ends the loop with 99. A quit that never happens
    // then fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // The start step is queued so that it runs inside exec. An exit request made before the loop
    // is running would not end the exec that follows.
    QTimer::singleShot(0, start);
    return QApplication::exec();
}

TEST_F(StartedWindow, ClosingTheMainWindowQuitsWhileBigIdeasIsShown) {
    window->show();
    BigIdeasWindow::Instance()->show();
    QApplication::processEvents();
    ASSERT_TRUE(BigIdeasWindow::Instance()->isVisible());
    // An exit code of 0 means the loop ended by a normal quit, not by the guard's 99, even though
    // Big Ideas was still shown.
    EXPECT_EQ(runUntilQuit([this] { window->close(); }), 0);
    // Big Ideas is hidden again because the instance is shared, and later tests expect it hidden.
    BigIdeasWindow::Instance()->hide();
}

TEST_F(StartedWindow, ExitQuitsWhileBigIdeasIsShown) {
    window->show();
    BigIdeasWindow::Instance()->show();
    QApplication::processEvents();
    // This quits through the File menu's Exit item rather than by closing the window.
    EXPECT_EQ(runUntilQuit([this] { window->FileQuit()->trigger(); }), 0);
    BigIdeasWindow::Instance()->hide();
}

}  // namespace
}  // namespace orrelux
