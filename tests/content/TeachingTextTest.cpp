// The hygiene of every teaching text: degree marks, paragraph breaks, quotes
// and no web addresses.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "content/BigIdeasTexts.h"
#include "content/ChallengeTexts.h"

namespace orrelux {
namespace {

// One carriage return; a paragraph break in the shown texts is two of these in a row, never one or
// three.
const QString kCR(QChar(13));

struct NamedText {
    QString name;
    QString text;
};

// Every whole text that reaches a text area.
std::vector<NamedText> ShownTexts() {
    // Challenge areas are taken from index 0 up to ChallengeCount inclusive, and Big Ideas from
    // tab 0, which the challenge loop does not visit, so every index any text area can ask for is
    // checked.
    std::vector<NamedText> texts;
    for (int tab = 1; tab <= 5; ++tab) {
        for (int k = 0; k <= ChallengeCount(tab); ++k)
            texts.push_back({QStringLiteral("challenge area %1/%2").arg(tab).arg(k),
                             ChallengeAreaText(tab, k)});
        texts.push_back({QStringLiteral("opening %1").arg(tab), ChallengeOpeningText(tab)});
    }
    for (int tab = 0; tab <= 5; ++tab) {
        for (int k = 0; k <= AnswerCount(tab); ++k)
            texts.push_back(
                {QStringLiteral("big ideas %1/%2").arg(tab).arg(k), BigIdeasText(tab, k)});
    }
    return texts;
}

// The paragraphs written for this program (the introductions, given
// elsewhere, aside).
std::vector<NamedText> OwnParagraphs() {
    std::vector<NamedText> paragraphs;
    for (int tab = 1; tab <= 5; ++tab) {
        // Questions and answers are numbered from 1 here, while ShownTexts also takes index 0;
        // each answer is split into paragraphs and every paragraph is named and checked on its
        // own.
        for (int k = 1; k <= ChallengeCount(tab); ++k)
            paragraphs.push_back(
                {QStringLiteral("question %1/%2").arg(tab).arg(k), ChallengeQuestion(tab, k)});
        for (int n = 1; n <= AnswerCount(tab); ++n) {
            const QStringList answer = AnswerParagraphs(tab, n);
            for (int i = 0; i < answer.size(); ++i)
                paragraphs.push_back(
                    {QStringLiteral("answer %1/%2 paragraph %3").arg(tab).arg(n).arg(i + 1),
                     answer[i]});
        }
    }
    for (int tab = 0; tab <= 5; ++tab) {
        const QStringList body = BigIdeasParagraphs(tab);
        for (int i = 0; i < body.size(); ++i)
            paragraphs.push_back(
                {QStringLiteral("body %1 paragraph %2").arg(tab).arg(i + 1), body[i]});
    }
    return paragraphs;
}

TEST(TeachingText, DegreesParagraphBreaksAndAddresses) {
    // Matches a degree mark (the masculine ordinal sign the texts use, not the ring sign U+00B0)
    // whose preceding character is not a digit, so "23.5º" passes and " º" or "Nº" fails.
    const QRegularExpression loneDegree(QStringLiteral("(?<![0-9])\u00BA"));
    for (const NamedText& t : ShownTexts()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_FALSE(t.text.isEmpty());
        EXPECT_FALSE(t.text.contains(QChar(0x00B0))) << "ring degree sign";
        EXPECT_FALSE(t.text.contains(QChar('\n')));
        EXPECT_FALSE(t.text.contains(QChar('\t')));
        EXPECT_FALSE(t.text.contains(QChar(QChar::ParagraphSeparator)));
        EXPECT_FALSE(t.text.contains(QChar(QChar::LineSeparator)));
        // Carriage returns come only in pairs, as paragraph breaks.
        EXPECT_FALSE(t.text.contains(kCR + kCR + kCR));
        // Removing every pair first leaves only lone carriage returns behind: "a\r\rb" becomes
        // "ab" and passes, while "a\rb" keeps its carriage return and fails.
        QString withoutBreaks = t.text;
        withoutBreaks.remove(kCR + kCR);
        EXPECT_FALSE(withoutBreaks.contains(kCR));
        EXPECT_FALSE(t.text.startsWith(kCR));
        EXPECT_FALSE(t.text.endsWith(kCR));
        // The degree mark follows a number.
        EXPECT_FALSE(loneDegree.match(t.text).hasMatch());
        EXPECT_FALSE(t.text.contains(QChar('"')));
        // Plain substring tests ignoring case, so any occurrence fails, even one inside a longer
        // word.
        for (const char* address : {"http", "www.", "://", ".com", ".org"})
            EXPECT_FALSE(t.text.contains(QLatin1String(address), Qt::CaseInsensitive)) << address;
    }
}

TEST(TeachingText, OwnParagraphsAreWholeSentencesWithTypographicApostrophes) {
    for (const NamedText& p : OwnParagraphs()) {
        SCOPED_TRACE(p.name.toStdString());
        ASSERT_FALSE(p.text.isEmpty());
        EXPECT_FALSE(p.text.contains(kCR));
        // Equality with the trimmed text rejects leading or trailing whitespace of any kind.
        EXPECT_EQ(p.text, p.text.trimmed());
        EXPECT_FALSE(p.text.contains(QStringLiteral("  ")));
        EXPECT_TRUE(p.text.endsWith('.') || p.text.endsWith('?'));
        // A paragraph may open with a left double quotation mark instead of a capital letter; on
        // failure the first character's code point is printed to show which one broke the rule.
        EXPECT_TRUE(p.text.front().isUpper() || p.text.front() == QChar(0x201C))
            << static_cast<int>(p.text.front().unicode());
        // No straight apostrophes; only typographic ones are allowed.
        EXPECT_FALSE(p.text.contains(QChar('\'')));
        // Opening and closing quotation marks pair up.
        EXPECT_EQ(p.text.count(QChar(0x201C)), p.text.count(QChar(0x201D)));
        EXPECT_EQ(p.text.count('('), p.text.count(')'));
    }
}

// Outside reading is the program's own: the support documents of the menu bar.
TEST(TeachingText, OutsideReadingPointsToTheSupportDocuments) {
    // Tab 5's seventh answer is the one whose last paragraph must send the reader to the menu,
    // naming two of the menu texts listed in SupportDocumentsTest inside single typographic
    // quotes.
    const QStringList last = AnswerParagraphs(5, 7);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_TRUE(last.back().contains("support documents in the menu bar"));
    EXPECT_TRUE(last.back().contains(QStringLiteral("\u2018Key Terms\u2019")));
    EXPECT_TRUE(
        last.back().contains(QStringLiteral("\u2018Energy Budgets and Declination Circles\u2019")));
}

// The Big Ideas texts quote with single typographic quotes, and only in one
// answer; each opening quote is closed before the next opens.
TEST(TeachingText, BigIdeasQuoteInSingleMarksInOneAnswer) {
    // Matches an opening single mark, at least one character that is neither single mark, then a
    // closing mark; a quote left open before the next one opens therefore gives fewer matches than
    // opening marks.
    const QRegularExpression quoted(QStringLiteral("\u2018[^\u2018\u2019]+\u2019"));
    std::vector<QString> quoting;
    for (int tab = 0; tab <= 5; ++tab) {
        for (int n = 0; n <= AnswerCount(tab); ++n) {
            // Index 0 stands for the body, whose paragraphs are joined with spaces; indices from 1
            // are the answers.
            const QString text = n == 0 ? BigIdeasParagraphs(tab).join(' ') : AnswerText(tab, n);
            SCOPED_TRACE(testing::Message() << tab << " " << n);
            EXPECT_FALSE(text.contains(QChar(0x201C)));
            EXPECT_FALSE(text.contains(QChar(0x201D)));
            const qsizetype opening = text.count(QChar(0x2018));
            if (opening == 0) continue;
            quoting.push_back(QStringLiteral("%1/%2").arg(tab).arg(n));
            qsizetype closed = 0;
            // With ‘a’ and ‘b’, two openings give two matches; with ‘a ‘b’, the first opening
            // finds no close before the second opens, so one match against two openings fails.
            for (auto it = quoted.globalMatch(text); it.hasNext(); it.next()) ++closed;
            EXPECT_EQ(closed, opening);
        }
    }
    // Exactly one text may quote at all: tab 5's seventh answer, the one the test before checks
    // for the support document names.
    EXPECT_EQ(quoting, std::vector<QString>{QStringLiteral("5/7")});
}

}  // namespace
}  // namespace orrelux
