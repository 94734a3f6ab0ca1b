// The challenge sets and what the challenge text areas show.
#include <gtest/gtest.h>

#include <QTextEdit>

#include <array>
#include <memory>

#include "content/ChallengeArea.h"
#include "content/ChallengeTexts.h"
#include "content/StyledText.h"
#include "content/TabIntroductionText.h"
#include "content/StyledTextProbe.h"

namespace orrelux {
namespace {

// Character 13 separates paragraphs in these texts, and two of them in a row form the blank line
// between paragraphs that the split below relies on.
const QString kCR(QChar(13));

// A challenge area as the layout makes it: a font and size of its own.
std::unique_ptr<QTextEdit> NewArea() {
    // The area gets Times 18 of its own so that the checks can tell that the challenge styling
    // sets Helvetica 16 on each character instead of inheriting the widget's font.
    auto area = std::make_unique<QTextEdit>();
    QFont own(QStringLiteral("Times"));
    own.setPixelSize(18);
    area->setFont(own);
    return area;
}

// Every character of the area's text in Helvetica 16, never bold.
void ExpectHelvetica16(const QTextEdit& area, const QString& text) {
    // One style entry is expected per character of the text; paragraph-break entries are skipped
    // because their character format is not part of the styled text.
    EXPECT_EQ(area.document()->toRawText(), AsHeld(text));
    const std::vector<CharacterStyle> styles = StylesOf(area);
    ASSERT_EQ(static_cast<qsizetype>(styles.size()), text.size());
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (styles[i].paragraphBreak) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(styles[i].pixelSize, 16);
        EXPECT_EQ(styles[i].families, QStringList{"Helvetica"});
        EXPECT_FALSE(styles[i].bold);
    }
}

TEST(ChallengeSets, MenusHoldChallengesThenTheNumberedTitles) {
    // The first titles of tabs 1 and 3 keep a trailing blank, which the answer headings in Big
    // Ideas strip.
    const std::array<QStringList, 5> titles = {
        QStringList{"1) Daylight Hours ", "2) Obliquity #1", "3) Obliquity #2",
                    "4) Eccentricity #1", "5) Eccentricity #2", "6) Precession #1",
                    "7) Precession #2", "8) Polar Circles", "9) Tropic Circles",
                    "10) Tropic and Polar Circles"},
        QStringList{"1) Obliquity #1", "2) Obliquity #2", "3) Obliquity #3", "4) Eccentricity",
                    "5) Precession", "6) Tropic Circle", "7) Total Daily Solar Energy #1",
                    "8) Total Daily Solar Energy #2"},
        QStringList{"1) Eccentricity ", "2) Precession", "3) Hours of Daylight",
                    "4) Local Noon Star Angle"},
        QStringList{"1) Duration of Seasons", "2) Timing of Seasons",
                    "3) Intensity Change Between Seasons", "4) Night/Day Heating Cycles",
                    "5) Total Daily Solar Radiation"},
        QStringList{"1) Milankovitch Cycles on Earth", "2) Creation of Ice Ages",
                    "3) Loss of Ice Ages", "4) Day/Night Heating Cycles", "5) Seasons",
                    "6) Climate Regimes", "7) Complex Life"},
    };
    // Counts for tabs 1 to 5; each menu holds one more item, because "Challenges" sits at index 0
    // and challenge k sits at index k.
    const int counts[] = {10, 8, 4, 5, 7};
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        const QStringList items = ChallengeMenuItems(tab);
        EXPECT_EQ(ChallengeCount(tab), counts[tab - 1]);
        ASSERT_EQ(items.size(), counts[tab - 1] + 1);
        EXPECT_EQ(items.front(), "Challenges");
        EXPECT_EQ(items.mid(1), titles[static_cast<std::size_t>(tab - 1)]);
        for (int k = 1; k <= counts[tab - 1]; ++k)
            EXPECT_FALSE(ChallengeQuestion(tab, k).isEmpty());
        // Questions exist only for indices 1 to the count, so index 0 and count + 1 both give
        // empty text.
        EXPECT_TRUE(ChallengeQuestion(tab, 0).isEmpty());
        EXPECT_TRUE(ChallengeQuestion(tab, counts[tab - 1] + 1).isEmpty());
    }
    // Tab 0 and any index outside 1 to 5 have no challenges, no menu items and no area text.
    for (int tab : {0, 6, -1}) {
        EXPECT_EQ(ChallengeCount(tab), 0);
        EXPECT_TRUE(ChallengeMenuItems(tab).isEmpty());
        EXPECT_TRUE(ChallengeAreaText(tab, 0).isEmpty());
    }
}

TEST(ChallengeSets, TabLettersAndControlNames) {
    // '0' maps to tab 0 and 'A' to 'E' to tabs 1 to 5; any other letter gives -1, and control
    // names end in the tab's letter, so tab 3 gives "C" and tab 0 an empty name.
    EXPECT_EQ(TabIndexOfLetter('0'), 0);
    EXPECT_EQ(TabIndexOfLetter('A'), 1);
    EXPECT_EQ(TabIndexOfLetter('E'), 5);
    EXPECT_EQ(TabIndexOfLetter('F'), -1);
    EXPECT_STREQ(ChallengePopupMenuName(3), "ChallengePopupMenuC");
    EXPECT_STREQ(ChallengeTextAreaName(5), "ChallengeTextAreaE");
    EXPECT_STREQ(ChallengeTextAreaName(0), "");
}

TEST(ChallengeSets, OpeningTextIsTheIntroductionThenTheClosingLine) {
    struct Case {
        int tab;
        int length;
        int paragraphs;
    };
    // Lengths count characters; for tab 2, 180 minus the 52 of the closing line and the 2
    // separators leaves 126 for the introduction.
    const Case cases[] = {{1, 328, 3}, {2, 180, 2}, {3, 183, 2}, {4, 168, 2}, {5, 141, 2}};
    EXPECT_EQ(ChallengeClosingLine(), "Key terms and support materials are in the menu bar.");
    EXPECT_EQ(CharacterCount(ChallengeClosingLine()), 52);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const QString opening = ChallengeOpeningText(c.tab);
        // The opening text is the tab's introduction, a blank line, then the closing line.
        EXPECT_EQ(opening, TabIntroductionText(c.tab) + kCR + kCR + ChallengeClosingLine());
        EXPECT_EQ(CharacterCount(opening), c.length);
        const QStringList paragraphs = opening.split(kCR + kCR);
        EXPECT_EQ(paragraphs.size(), c.paragraphs);
        EXPECT_EQ(paragraphs.back(), ChallengeClosingLine());
    }
}

// Choosing "Challenges" shows the opening text again, except on Daily Trends,
// whose introduction comes back alone.
TEST(ChallengeSets, ItemZeroGivesTheIntroduction) {
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        // Tab 3's item zero leaves out the closing line, so its text is the 129-character
        // introduction alone.
        if (tab == 3) {
            EXPECT_EQ(ChallengeAreaText(tab, 0), TabIntroductionText(3));
            EXPECT_EQ(CharacterCount(ChallengeAreaText(tab, 0)), 129);
        } else {
            EXPECT_EQ(ChallengeAreaText(tab, 0), ChallengeOpeningText(tab));
        }
        for (int k = 1; k <= ChallengeCount(tab); ++k)
            EXPECT_EQ(ChallengeAreaText(tab, k), ChallengeQuestion(tab, k));
        // Index -1 and count + 1 fall outside the menu and give empty text.
        EXPECT_TRUE(ChallengeAreaText(tab, -1).isEmpty());
        EXPECT_TRUE(ChallengeAreaText(tab, ChallengeCount(tab) + 1).isEmpty());
    }
}

TEST(ChallengeArea, OpeningStepFillsTheFiveAreasInHelvetica16) {
    // owned keeps the five areas alive while areas holds the raw pointers that are passed in; slot
    // i belongs to tab i + 1.
    std::array<std::unique_ptr<QTextEdit>, 5> owned;
    std::array<QTextEdit*, 5> areas{};
    for (std::size_t i = 0; i < 5; ++i) {
        owned[i] = NewArea();
        areas[i] = owned[i].get();
    }
    ShowChallengeIntroductions(areas);
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        ExpectHelvetica16(*areas[static_cast<std::size_t>(tab - 1)], ChallengeOpeningText(tab));
    }
}

// A menu's changes in turn: a question, back to the introduction, and an
// index outside the menu, which empties the area.
TEST(ChallengeArea, MenuChangesReplaceTheWholeText) {
    auto area = NewArea();
    // Tab 1's question 10 is the last item of its menu.
    ShowChallenge(*area, 1, 10);
    ExpectHelvetica16(*area, ChallengeQuestion(1, 10));
    ShowChallenge(*area, 1, 0);
    ExpectHelvetica16(*area, ChallengeOpeningText(1));

    ShowChallenge(*area, 3, 4);
    ExpectHelvetica16(*area, ChallengeQuestion(3, 4));
    ShowChallenge(*area, 3, 0);
    ExpectHelvetica16(*area, TabIntroductionText(3));

    // An edit by the user stays until the next choice replaces it.
    area->textCursor().insertText(QStringLiteral("my notes "));
    EXPECT_TRUE(area->toPlainText().contains("my notes"));
    // Tab 3 has only four challenges, so index 5 empties the area and also removes the typed
    // notes.
    ShowChallenge(*area, 3, 5);
    EXPECT_TRUE(area->document()->isEmpty());
}

// Ranges count characters: multi-byte characters (the typographic quotes of
// tab A) and characters outside the basic plane are each one character.
TEST(ChallengeArea, StyleCoversExactlyTheCharactersOfTheText) {
    auto area = NewArea();
    const QString opening = ChallengeOpeningText(1);
    // More UTF-8 bytes than characters shows that the opening text holds multi-byte characters, so
    // styling by byte offsets would run past the text.
    ASSERT_GT(opening.toUtf8().size(), opening.size());
    PutChallengeText(*area, opening);
    ExpectHelvetica16(*area, opening);

    // "Sol " is 4 characters, the globe is 1, the two separators are 2 and "end" is 3, giving the
    // CharacterCount of 10 checked below.
    const QString wide = QStringLiteral("Sol \U0001F30D") + kCR + kCR + QStringLiteral("end");
    EXPECT_EQ(CharacterCount(wide), 10);
    PutChallengeText(*area, wide);
    ExpectHelvetica16(*area, wide);

    // A range that starts or reaches beyond the text styles what there is.
    ReplaceStyledText(*area, QStringLiteral("abc"));
    // A range that starts at 1 with length 50 is cut at the end of "abc", so characters 1 and 2
    // get size 30; a range that starts at 7 touches nothing.
    SetTextSize(*area, 1, 50, 30);
    SetTextSize(*area, 7, 2, 40);
    const std::vector<CharacterStyle> styles = StylesOf(*area);
    ASSERT_EQ(styles.size(), 3u);
    // Character 0 falls outside both ranges, so it keeps -1, meaning no pixel size is set on it.
    EXPECT_EQ(styles[0].pixelSize, -1);
    EXPECT_EQ(styles[1].pixelSize, 30);
    EXPECT_EQ(styles[2].pixelSize, 30);
}

}  // namespace
}  // namespace orrelux
