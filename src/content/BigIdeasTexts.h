#pragma once
// The Big Ideas texts: each tab's key ideas and, on the five simulation tabs,
// the answer to each challenge. A logo press shows the answer to the
// challenge selected on its tab first, then "Big Ideas" and the key ideas.
//
// Tabs are given by their tab index: 0 "Overview", then 1 to 5 as in
// ChallengeTexts.h. Paragraphs are separated by two carriage returns
// (character 13).

#include <QString>
#include <QStringList>

namespace orrelux {

// The number of answers of a tab: the number of its challenges (0 on the
// Overview).
int AnswerCount(int tab);

// The heading of answer n, "Answer n) <challenge title>:"; empty outside
// 1 to AnswerCount(tab).
QString AnswerHeading(int tab, int n);

// The paragraphs of answer n (the first follows the heading on its line).
QStringList AnswerParagraphs(int tab, int n);

// Answer n as shown: the heading, the blanks after it and the paragraphs
// separated by blank lines; empty outside 1 to AnswerCount(tab).
QString AnswerText(int tab, int n);

// The paragraphs of the tab's key ideas; empty for a tab without a logo.
QStringList BigIdeasParagraphs(int tab);

// The text a press on the tab's logo shows: answer n followed by a blank line
// when 1 <= selectedIndex = n <= AnswerCount(tab), then "Big Ideas", a blank
// line and the key ideas. The Overview has no answers and ignores the index.
QString BigIdeasText(int tab, int selectedIndex);

}  // namespace orrelux
