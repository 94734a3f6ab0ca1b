#pragma once
// The challenges of the five simulation tabs: the titles of each tab's
// challenge menu, the questions, and the texts the tab's challenge area shows.
//
// Tabs are given by their tab index: 1 "Planet's Orbit" (letter A), 2 "Planet
// View" (B), 3 "Daily Trends" (C), 4 "Yearly Trends" (D), 5 "Earth
// Comparison" (E). Paragraphs are separated by two carriage returns
// (character 13).

#include <QString>
#include <QStringList>

namespace orrelux {

// The tab index of a tab letter: '0' gives 0 (the Overview), 'A' to 'E' give
// 1 to 5; any other letter gives -1.
int TabIndexOfLetter(char letter);

// The number of challenges of a simulation tab (10, 8, 4, 5, 7), else 0.
int ChallengeCount(int tab);

// The items of the tab's challenge menu: "Challenges", then the numbered
// challenge titles. Empty for a tab without challenges.
QStringList ChallengeMenuItems(int tab);

// Question k (1 to ChallengeCount(tab)) of the tab; empty otherwise.
QString ChallengeQuestion(int tab, int k);

// "Key terms and support materials are in the menu bar."
QString ChallengeClosingLine();

// What the challenge area shows when the main window opens: the tab's
// introduction, a blank line and the closing line.
QString ChallengeOpeningText(int tab);

// What the challenge area shows for the menu's selected index: the
// introduction for 0 (on "Daily Trends" the introduction alone, elsewhere the
// opening text), question k for 1 <= k <= n, and the empty text otherwise.
QString ChallengeAreaText(int tab, int selectedIndex);

}  // namespace orrelux
