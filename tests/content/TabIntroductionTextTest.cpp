// The introduction texts of the simulation tabs.
#include <gtest/gtest.h>

#include "content/TabIntroductionText.h"

namespace orrelux {
namespace {

// The first tab's text holds two paragraphs joined by a space and two carriage returns, with
// typographic quotes around the word for days; tabs 2 to 5 each hold one paragraph with no
// carriage return at all.
TEST(TabIntroductionTextTest, FirstTabHasTwoParagraphsOthersOne) {
    const QString a = TabIntroductionText(1);
    EXPECT_TRUE(a.startsWith("Explore how obliquity, eccentricity, and precession affect"));
    EXPECT_TRUE(
        a.contains(QStringLiteral("planet. \r\rSince planets won\u2019t have months, "
                                  "days will be tracked by \u201CSols\u201D - the")));
    EXPECT_TRUE(a.endsWith("since the first day of year."));
    for (int tab = 2; tab <= 5; ++tab) {
        EXPECT_FALSE(TabIntroductionText(tab).isEmpty());
        EXPECT_FALSE(TabIntroductionText(tab).contains(QChar(13)));
    }
    EXPECT_EQ(TabIntroductionText(3),
              "Explore the path of the star through the sky at different latitudes through the "
              "year when the the orbital parameters are changed.");
    // Tabs 0 and 6 lie just outside the range 1 to 5, and both give an empty string rather than a
    // neighbour's text.
    EXPECT_TRUE(TabIntroductionText(0).isEmpty());
    EXPECT_TRUE(TabIntroductionText(6).isEmpty());
}

}  // namespace
}  // namespace orrelux
