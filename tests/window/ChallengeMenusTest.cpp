// The layout creates each challenge menu with the items of its tab's
// challenge set.
#include <gtest/gtest.h>

#include "content/ChallengeArea.h"
#include "content/ChallengeTexts.h"
#include "window/LayoutTable.h"

namespace orrelux {
namespace {

TEST(ChallengeMenus, LayoutItemsAreTheChallengeSets) {
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        const LayoutRecord* menu = FindLayoutRecord(ChallengePopupMenuName(tab));
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (const std::string& item : menu->items) items << QString::fromStdString(item);
        EXPECT_EQ(items, ChallengeMenuItems(tab));
        EXPECT_NE(FindLayoutRecord(ChallengeTextAreaName(tab)), nullptr);
    }
}

}  // namespace
}  // namespace orrelux
