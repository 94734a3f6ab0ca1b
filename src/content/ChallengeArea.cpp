/*
 * Writes challenge text into the simulation tabs' text areas. ShowChallenge and
 * ShowChallengeIntroductions get their text from ChallengeTexts and pass it to PutChallengeText.
 * That function replaces the whole text before setting size and font, so earlier styling never
 * carries over.
 */
#include "content/ChallengeArea.h"

#include <QTextEdit>

#include "content/ChallengeTexts.h"
#include "content/StyledText.h"

namespace orrelux {

const char* ChallengePopupMenuName(int tab) {
    static const char* const names[] = {"ChallengePopupMenuA", "ChallengePopupMenuB",
                                        "ChallengePopupMenuC", "ChallengePopupMenuD",
                                        "ChallengePopupMenuE"};
    // Tab 1 gives names[0], the A name. Tab 0 or 6 gives an empty string instead of reading
    // outside the array.
    return tab >= 1 && tab <= 5 ? names[tab - 1] : "";
}

const char* ChallengeTextAreaName(int tab) {
    static const char* const names[] = {"ChallengeTextAreaA", "ChallengeTextAreaB",
                                        "ChallengeTextAreaC", "ChallengeTextAreaD",
                                        "ChallengeTextAreaE"};
    return tab >= 1 && tab <= 5 ? names[tab - 1] : "";
}

void PutChallengeText(QTextEdit& area, const QString& text) {
    ReplaceStyledText(area, text);
    const int length = CharacterCount(text);
    SetTextSize(area, 0, length, 16);
    SetTextFont(area, 0, length, QStringLiteral("Helvetica"));
}

void ShowChallenge(QTextEdit& area, int tab, int selectedIndex) {
    PutChallengeText(area, ChallengeAreaText(tab, selectedIndex));
}

void ShowChallengeIntroductions(const std::array<QTextEdit*, 5>& areas) {
    for (int tab = 1; tab <= 5; ++tab) {
        // Tab k reads slot k - 1, and null slots are skipped.
        QTextEdit* area = areas[static_cast<std::size_t>(tab - 1)];
        if (area) PutChallengeText(*area, ChallengeOpeningText(tab));
    }
}

}  // namespace orrelux
