#pragma once
// The introduction text of each simulation tab, shown in the tab's challenge
// area when the window opens and for the first item of its challenge menu.

#include <QString>

namespace orrelux {

// Tab index 1 "Planet's Orbit" to 5 "Earth Comparison"; empty for any other.
// Paragraphs are separated by carriage returns (character 13).
QString TabIntroductionText(int tab);

}  // namespace orrelux
