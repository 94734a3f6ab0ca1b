/*
 * Returns the fixed introduction text of a simulation tab by its index. Only the first tab's text
 * has two paragraphs, and they are joined by two carriage returns (character 13), which leave an
 * empty paragraph between them.
 */
#include "content/TabIntroductionText.h"

namespace orrelux {

QString TabIntroductionText(int tab) {
    // A single carriage return; it is used twice below.
    const QString cr(QChar(13));
    switch (tab) {
        case 1:
            return QStringLiteral(
                       "Explore how obliquity, eccentricity, and precession affect a planet's "
                       "orbit about its star and how the star's radiation is distributed across "
                       "the planet. ") +
                   cr + cr +
                   QStringLiteral(
                       "Since planets won\u2019t have months, days will be tracked by "
                       "\u201CSols\u201D"
                       " - the number of rotations since the first day of year.");
        case 2:
            return QStringLiteral(
                "Explore how the orbit's obliquity, eccentricity, and precession affect the "
                "star's energy distribution on the planet's surface.");
        case 3:
            return QStringLiteral(
                "Explore the path of the star through the sky at different latitudes through "
                "the year when the the orbital parameters are changed.");
        case 4:
            return QStringLiteral(
                "Compare daylight and energy patterns at different latitudes throughout the "
                "year as orbital parameters are changed.");
        case 5:
            return QStringLiteral(
                "As orbital parameters are changed, compare the planet's energy budget to that "
                "on Earth.");
        // Index 0, the Overview, and every index outside 1 to 5 get the empty text, which holds no
        // paragraphs.
        default: return {};
    }
}

}  // namespace orrelux
