// The application object: version data, the shared menu bar, and its opening
// step, which shows the main window and hides the Big Ideas window.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/Orrelux.h"
#include "content/BigIdeasWindow.h"
#include "window/MainMenuBar.h"
#include "window/OrreluxWindow.h"

namespace orrelux {
namespace {

TEST(ApplicationTest, VersionDataAndMenuBar) {
    // The test main constructs an Orrelux before running the tests, so this cast finds it; a null
    // here means the tests run under some other application object.
    auto* app = qobject_cast<Orrelux*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(Orrelux::MajorVersion, 1);
    EXPECT_EQ(Orrelux::MinorVersion, 0);
    EXPECT_EQ(Orrelux::BugVersion, 1);
    EXPECT_EQ(Orrelux::NonReleaseVersion, 0);
    EXPECT_EQ(Orrelux::StageCode, Orrelux::ReleaseStage::Final);
    EXPECT_STREQ(Orrelux::ShortVersion, "1-0-1");
    EXPECT_STREQ(Orrelux::PackageInfo,
                 "Explore how the Orrelux creates day//night cycles, seasons, and climate "
                 "regimes.");
    // Qt's application version carries the same three numbers as ShortVersion, joined by dots
    // rather than hyphens.
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.1"));
    EXPECT_EQ(app->MenuBar(), MainMenuBar::Instance());
}

TEST(ApplicationTest, OpeningShowsTheMainWindowAndHidesBigIdeas) {
    // The unique_ptr destroys this window when the test ends, so the next test starts with no
    // OrreluxWindow among the top-level widgets.
    auto window = std::make_unique<OrreluxWindow>();
    // Big Ideas is shown first so that the hidden check after Event_Open shows that opening hid
    // it.
    BigIdeasWindow::Instance()->show();
    qobject_cast<Orrelux*>(QCoreApplication::instance())->Event_Open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(BigIdeasWindow::Instance()->isHidden());
    EXPECT_EQ(OrreluxWindow::Instance(), window.get());
}

TEST(ApplicationTest, OpeningMakesTheMainWindowWhenThereIsNone) {
    // Precondition: no main window exists yet, so Event_Open must create one instead of reusing
    // one.
    for (QWidget* w : QApplication::topLevelWidgets())
        ASSERT_EQ(qobject_cast<OrreluxWindow*>(w), nullptr);
    auto* app = qobject_cast<Orrelux*>(QCoreApplication::instance());
    app->Event_Open();
    OrreluxWindow* made = OrreluxWindow::Instance();
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(OrreluxWindow::Instance(), made);
    EXPECT_TRUE(BigIdeasWindow::Instance()->isHidden());
    // Nothing else here owns the window Event_Open made, so the test deletes it to leave no main
    // window behind.
    delete made;
}

}  // namespace
}  // namespace orrelux
