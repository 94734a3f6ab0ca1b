// The Big Ideas window.
#include <gtest/gtest.h>

#include "content/BigIdeasWindow.h"

namespace orrelux {
namespace {

// Closing the shown window only hides it: Instance() still hands back the same object afterwards,
// with its title kept.
TEST(BigIdeasWindowAccessor, ClosingOnlyHidesIt) {
    BigIdeasWindow* bigIdeas = BigIdeasWindow::Instance();
    bigIdeas->show();
    bigIdeas->close();
    EXPECT_EQ(BigIdeasWindow::Instance(), bigIdeas);
    EXPECT_TRUE(bigIdeas->isHidden());
    EXPECT_EQ(bigIdeas->windowTitle(), QStringLiteral("Big Ideas"));
}

}  // namespace
}  // namespace orrelux
