#pragma once
// Putting the challenge texts on screen: each simulation tab's challenge text
// area shows the tab's introduction or the question of the challenge chosen
// in the tab's challenge menu, in "Helvetica" 16 over the whole text.

#include <QString>

#include <array>

class QTextEdit;

namespace orrelux {

// The names of the tab's challenge menu and challenge text area
// ("ChallengePopupMenuA", "ChallengeTextAreaA", ...) for tab 1 to 5; empty
// for any other tab.
const char* ChallengePopupMenuName(int tab);
const char* ChallengeTextAreaName(int tab);

// Replaces the area's whole text by the text, then sets size 16 and the font
// "Helvetica" over all of its characters.
void PutChallengeText(QTextEdit& area, const QString& text);

// The change of a tab's challenge menu: puts the text for the selected index
// into the tab's challenge area (the introduction, a question, or nothing).
void ShowChallenge(QTextEdit& area, int tab, int selectedIndex);

// The opening step: puts each tab's opening text into its challenge area,
// given in the order of the tabs A, B, C, D, E.
void ShowChallengeIntroductions(const std::array<QTextEdit*, 5>& areas);

}  // namespace orrelux
