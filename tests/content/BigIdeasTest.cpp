// The Big Ideas texts, their styling, and the Big Ideas window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "content/BigIdeasTexts.h"
#include "content/BigIdeasWindow.h"
#include "content/ChallengeTexts.h"
#include "content/StyledText.h"
#include "content/StyledTextProbe.h"

namespace orrelux {
namespace {

const QString kCR(QChar(13));
const QString kBlankLine = kCR + kCR;

TEST(BigIdeasTexts, EverySimulationTabHasOneAnswerPerChallenge) {
    EXPECT_EQ(AnswerCount(0), 0);
    for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(AnswerCount(tab), ChallengeCount(tab)) << tab;
    EXPECT_EQ(BigIdeasParagraphs(0).size(), 7);
    EXPECT_EQ(BigIdeasParagraphs(1).size(), 8);
    EXPECT_EQ(BigIdeasParagraphs(5).size(), 3);
    EXPECT_TRUE(BigIdeasText(6, 0).isEmpty());
}

// The four tabs of the shared key ideas differ only in its sixth paragraph.
TEST(BigIdeasTexts, SharedKeyIdeasDifferOnlyOnPlanetsOrbit) {
    const QStringList orbit = BigIdeasParagraphs(1);
    for (int tab : {2, 3, 4}) {
        const QStringList shared = BigIdeasParagraphs(tab);
        ASSERT_EQ(shared.size(), orbit.size());
        for (int i = 0; i < orbit.size(); ++i) {
            if (i == 5)
                EXPECT_NE(shared[i], orbit[i]);
            else
                EXPECT_EQ(shared[i], orbit[i]) << i;
        }
        EXPECT_EQ(shared, BigIdeasParagraphs(2));
    }
}

// "Answer " + the challenge's title without its trailing blank + ":", then
// two blanks (one on three answers) and the first paragraph.
TEST(BigIdeasTexts, HeadingsFollowTheChallengeTitles) {
    for (int tab = 1; tab <= 5; ++tab) {
        const QStringList items = ChallengeMenuItems(tab);
        for (int n = 1; n <= AnswerCount(tab); ++n) {
            SCOPED_TRACE(testing::Message() << tab << " " << n);
            QString title = items[n];
            while (title.endsWith(' ')) title.chop(1);
            const QString heading = AnswerHeading(tab, n);
            EXPECT_EQ(heading, "Answer " + title + ":");
            const bool oneBlank = (tab == 1 && n == 10) || (tab == 3 && (n == 2 || n == 4));
            const QString gap = oneBlank ? QStringLiteral(" ") : QStringLiteral("  ");
            const QStringList paragraphs = AnswerParagraphs(tab, n);
            ASSERT_FALSE(paragraphs.isEmpty());
            EXPECT_EQ(AnswerText(tab, n), heading + gap + paragraphs.join(kBlankLine));
        }
    }
    EXPECT_EQ(AnswerHeading(1, 10), "Answer 10) Tropic and Polar Circles:");
    EXPECT_EQ(AnswerHeading(3, 1), "Answer 1) Eccentricity:");
    EXPECT_TRUE(AnswerText(1, 11).isEmpty());
    EXPECT_TRUE(AnswerText(0, 1).isEmpty());
}

// The composed text for every (tab, selected index): the answer and a blank
// line when the index names a challenge, then "Big Ideas", a blank line and
// the key ideas, with nothing after the last paragraph.
TEST(BigIdeasTexts, CompositionForEveryTabAndSelection) {
    for (int tab = 0; tab <= 5; ++tab) {
        const int n = AnswerCount(tab);
        for (int index = -1; index <= n + 1; ++index) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << " index " << index);
            const QString text = BigIdeasText(tab, index);
            const QStringList parts = text.split(kBlankLine);
            QStringList expected;
            if (index >= 1 && index <= n) {
                expected << AnswerText(tab, index).split(kBlankLine);
                EXPECT_TRUE(text.startsWith(AnswerHeading(tab, index)));
            } else {
                EXPECT_TRUE(text.startsWith("Big Ideas" + kBlankLine));
            }
            expected << QStringLiteral("Big Ideas") << BigIdeasParagraphs(tab);
            EXPECT_EQ(parts, expected);
            EXPECT_FALSE(text.endsWith(kCR));
            EXPECT_FALSE(text.contains(kCR + kCR + kCR));
        }
    }
    // The Overview has no challenges: any index gives its key ideas alone.
    EXPECT_EQ(BigIdeasText(0, 3), BigIdeasText(0, 0));
}

// --- Styling ------------------------------------------------------------------------------

void ExpectBigIdeasStyle(const QTextEdit& area, const QString& text) {
    EXPECT_EQ(area.document()->toRawText(), AsHeld(text));
    const std::vector<CharacterStyle> styles = StylesOf(area);
    ASSERT_EQ(static_cast<qsizetype>(styles.size()), text.size());
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (styles[i].paragraphBreak) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(styles[i].bold, i < 9);
        EXPECT_EQ(styles[i].pixelSize, 20);
        EXPECT_EQ(styles[i].families, QStringList{"Helvetica"});
    }
}

class BigIdeasWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = BigIdeasWindow::Instance();
        window->resize(1000, 756);
        window->hide();
        area = window->BigIdeasTextArea();
        ASSERT_NE(area, nullptr);
    }
    void TearDown() override {
        window->hide();
        window->resize(1000, 756);
    }
    BigIdeasWindow* window = nullptr;
    QTextEdit* area = nullptr;
};

TEST_F(BigIdeasWindowTest, BoldCoversExactlyTheFirstNineCharacters) {
    struct Case {
        int tab, index;
        const char* bold;  // the first nine characters
    };
    const Case cases[] = {
        {0, 0, "Big Ideas"},  {1, 0, "Big Ideas"}, {1, 1, "Answer 1)"},
        {1, 10, "Answer 10"}, {3, 4, "Answer 4)"}, {5, 7, "Answer 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.index);
        const QString text = BigIdeasText(c.tab, c.index);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.bold)));
        PutBigIdeasText(*area, text);
        ExpectBigIdeasStyle(*area, text);
    }
}

// The user left the cursor inside the bold heading (and typed there): the
// next text still starts from plain characters.
TEST_F(BigIdeasWindowTest, CursorLeftInTheHeadingDoesNotSpreadBold) {
    PutBigIdeasText(*area, BigIdeasText(1, 10));
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(4);
    area->setTextCursor(cursor);
    area->insertPlainText(QStringLiteral("typed"));
    ASSERT_TRUE(area->currentCharFormat().fontWeight() >= QFont::Bold);

    const QString next = BigIdeasText(2, 3);
    PutBigIdeasText(*area, next);
    ExpectBigIdeasStyle(*area, next);
    EXPECT_FALSE(area->toPlainText().contains("typed"));
}

TEST_F(BigIdeasWindowTest, WindowSettingsAndControls) {
    EXPECT_EQ(window->windowTitle(), "Big Ideas");
    EXPECT_EQ(window->size(), QSize(1000, 756));
    EXPECT_EQ(window->minimumSize(), QSize(1000, 700));
    EXPECT_EQ(window->maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(240, 240, 160));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    QPushButton* button = window->BigIdeasClosePushButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Close");
    EXPECT_TRUE(button->isDefault());
    EXPECT_EQ(button->font().family(), "Helvetica");
    EXPECT_EQ(button->font().pixelSize(), 16);
    EXPECT_FALSE(button->font().bold());

    EXPECT_EQ(area->font().family(), "Helvetica");
    EXPECT_EQ(area->font().pixelSize(), 18);
    EXPECT_FALSE(area->isReadOnly());
    EXPECT_TRUE(area->tabChangesFocus());
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(area->palette().color(QPalette::Base), QColor(240, 240, 160));
    EXPECT_EQ(area->palette().color(QPalette::Text), QColor(0, 0, 0));
    // Keyboard order: the button, then the text area.
    EXPECT_EQ(button->nextInFocusChain(), area);
}

// The text area follows all four edges, the button the right and bottom
// edges; the window cannot shrink below 1000 x 700.
TEST_F(BigIdeasWindowTest, ControlsFollowTheWindowsEdges) {
    struct Case {
        QSize asked, size;
        QRect area, button;
    };
    const Case cases[] = {
        {{1000, 756}, {1000, 756}, {20, 20, 960, 688}, {900, 720, 80, 20}},
        {{1200, 800}, {1200, 800}, {20, 20, 1160, 732}, {1100, 764, 80, 20}},
        {{900, 600}, {1000, 700}, {20, 20, 960, 632}, {900, 664, 80, 20}},
    };
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked.width() << " x " << c.asked.height());
        window->resize(c.asked);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), c.size);
        EXPECT_EQ(area->geometry(), c.area);
        EXPECT_EQ(window->BigIdeasClosePushButton()->geometry(), c.button);
    }
}

TEST_F(BigIdeasWindowTest, CloseButtonAndCloseBoxOnlyHide) {
    ShowBigIdeas(*window, BigIdeasText(4, 2));
    EXPECT_TRUE(window->isVisible());
    window->BigIdeasClosePushButton()->click();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(BigIdeasWindow::Instance(), window);
    EXPECT_EQ(area->document()->toRawText(), AsHeld(BigIdeasText(4, 2)));

    // A later press shows it again with the new text only.
    ShowBigIdeas(*window, BigIdeasText(0, 0));
    EXPECT_TRUE(window->isVisible());
    ExpectBigIdeasStyle(*area, BigIdeasText(0, 0));

    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(BigIdeasWindow::Instance(), window);

    ShowBigIdeas(*window, BigIdeasText(5, 1));
    EXPECT_TRUE(window->isVisible());
    ExpectBigIdeasStyle(*area, BigIdeasText(5, 1));
}

// Pressing a logo while the window is shown keeps it shown with the new text;
// whatever the user typed is replaced.
TEST_F(BigIdeasWindowTest, APressReplacesTheWholeText) {
    ShowBigIdeas(*window, BigIdeasText(1, 3));
    area->insertPlainText(QStringLiteral("student notes"));
    ShowBigIdeas(*window, BigIdeasText(1, 3));
    EXPECT_TRUE(window->isVisible());
    ExpectBigIdeasStyle(*area, BigIdeasText(1, 3));
    ShowBigIdeas(*window, BigIdeasText(3, 0));
    ExpectBigIdeasStyle(*area, BigIdeasText(3, 0));
    // The new text shows from its beginning.
    EXPECT_EQ(area->textCursor().position(), 0);
}

}  // namespace
}  // namespace orrelux
