/*
 * Holds the challenge menus and questions of the five simulation tabs as static UTF-8 tables and
 * turns them into QStrings on request. SetOf maps a tab index to its table, with null for the
 * Overview and unknown tabs. Every public function first goes through SetOf, so tab 0 and
 * out-of-range tabs give empty text or a count of zero. Menu index 0 is a "Challenges" header and
 * index k is challenge k. ChallengeAreaText can therefore pass a selected menu index straight on,
 * with 0 meaning the tab's introduction.
 */
#include "content/ChallengeTexts.h"

#include <array>
#include <vector>

#include "content/TabIntroductionText.h"

namespace orrelux {

namespace {

// The menu's length comes from titles, while the count and the valid question numbers come from
// questions. The two vectors of each set are kept the same length, 10, 8, 4, 5 and 7 entries for
// tabs 1 to 5.
struct ChallengeSet {
    std::vector<const char*> titles;     // menu items 1..n
    std::vector<const char*> questions;  // question k belongs to item k
};

// --- Planet's Orbit ----------------------------------------------------------------

const ChallengeSet kPlanetOrbit = {
    {"1) Daylight Hours ", "2) Obliquity #1", "3) Obliquity #2", "4) Eccentricity #1",
     "5) Eccentricity #2", "6) Precession #1", "7) Precession #2", "8) Polar Circles",
     "9) Tropic Circles", "10) Tropic and Polar Circles"},
    {
        // 1
        "On Sol 1, with obliquity 10º, precession 30º and eccentricity 0.1, which latitude or "
        "latitudes have 24 hours of daylight? Which have 24 hours of daylight on Sol 313?",
        // 2
        "View the orbit from the side with obliquity 0º, eccentricity 0 and precession 90º. "
        "Raise and lower the obliquity with its scroll bar and describe the patterns you see in "
        "the planet’s axis and in its lit and dark halves. Compare them with the views from "
        "above and from below. Do the patterns change as you step through the sols?",
        // 3
        "Set the obliquity to 90º and both the eccentricity and the precession to 0. On which "
        "sol does the North Pole face the star directly, and on which sol does the South Pole? "
        "How many sols lie between these two sols? What are the conditions at the two poles on "
        "those sols?",
        // 4
        "Set the obliquity to 0º, the eccentricity to 0 and the precession to 0º. Raise and "
        "lower the eccentricity with its scroll bar and describe the patterns you see.",
        // 5
        "Set the obliquity to 90º, the eccentricity to 0.1 and the precession to 0º. On which "
        "sol does the North Pole face the star directly, and on which sol does the South Pole? "
        "How many sols lie between them, going each way round the orbit? Compare your results "
        "with Challenge 3.",
        // 6
        "Set the obliquity to 90º, the eccentricity to 0 and the precession to 0º. Raise and "
        "lower the precession with its scroll bar and describe the patterns you see in the "
        "planet’s axis and in the timing of its seasons. Are the patterns the same when the "
        "obliquity is 0º?",
        // 7
        "Set the obliquity and the precession to 90º and the eccentricity to 0.0. On which sol "
        "does the North Pole face the star directly, and on which sol does the South Pole? How "
        "many sols lie between these two sols? Compare your results with Challenges 3 and 5.",
        // 8
        "A polar circle is the lowest latitude (the one closest to the equator) that has 24 "
        "hours of daylight at some time during the year. Set the obliquity and the precession to "
        "90º and the eccentricity to 0.0. What would someone standing on the equator experience "
        "on Sol 4? What about on Sol 186?",
        // 9
        "View the orbit from the side with “Special Latitudes” turned on. For a planet with "
        "obliquity 50º, eccentricity 0 and precession 0º, which range of latitudes has the star "
        "directly overhead at local noon at some time of the year? Does this range change with "
        "the eccentricity? Does it change with the precession?",
        // 10
        "Can one latitude be both a tropic circle and a polar circle? That is, could the star be "
        "directly overhead at local noon at one time of the year, could there be 24 hours of "
        "daylight at another time, and could there be 24 hours of darkness about half a year "
        "later? If so, which orbital conditions create this, and what would those days be like?",
    }};

// --- Planet View ---------------------------------------------------------------------

const ChallengeSet kPlanetView = {
    {"1) Obliquity #1", "2) Obliquity #2", "3) Obliquity #3", "4) Eccentricity", "5) Precession",
     "6) Tropic Circle", "7) Total Daily Solar Energy #1", "8) Total Daily Solar Energy #2"},
    {
        // 1
        "Choose “Hours Daylight” in the view menu and set the obliquity to 0º, the eccentricity "
        "to 0 and the precession to 0º. Step through the sols of the year and watch how the hours "
        "of daylight are spread across the planet (the view from the equator and the view from "
        "the pole both work). Then raise the obliquity in steps of 10º, keeping everything else "
        "the same, and step through the year again each time. How does the distribution of "
        "daylight across the planet change as the obliquity rises and falls?",
        // 2
        "Repeat the experiment of Challenge 1 with “Local Noon Sun Angle” chosen in the view "
        "menu: start with obliquity 0º, eccentricity 0 and precession 0º, step through the year, "
        "then raise the obliquity in steps of 10º with everything else kept the same. How does "
        "the star’s angle above the horizon at local noon change through the year as the "
        "obliquity rises and falls?",
        // 3
        "Repeat the experiment once more with “Total Daily Solar Energy” chosen in the view "
        "menu: start with obliquity 0º, eccentricity 0 and precession 0º, step through the year, "
        "then raise the obliquity in steps of 10º with everything else kept the same. How does "
        "the energy reaching the planet’s surface change through the year as the obliquity "
        "rises and falls? How would this affect the night/day heating cycles, the seasons and "
        "the climate regimes across the planet?",
        // 4
        "Carry out the experiments of Challenges 1 to 3 again, but this time vary the "
        "eccentricity and keep the obliquity and the precession at Earth’s values, 23.5º and "
        "256º. How do the hours of daylight, the noon star angle and the energy reaching the "
        "surface change through the year as the eccentricity rises and falls? How would this "
        "affect the night/day heating cycles, the seasons and the climate regimes?",
        // 5
        "Carry out the experiments of Challenges 1 to 4 once more, but this time vary the "
        "precession and keep the obliquity and the eccentricity at Earth’s values, 23.5º and "
        "0.017. How do the hours of daylight, the noon star angle and the energy reaching the "
        "surface change as the precession changes? How would this affect the night/day heating "
        "cycles, the seasons and the climate regimes?",
        // 6
        "Choose “Illumination At Local Noon” in the view menu and set the obliquity to 50º, the "
        "eccentricity to 0 and the precession to 180º. When is the star directly overhead at "
        "local noon for someone living at 50ºS? Describe that person’s sol.",
        // 7
        "Which orbital settings leave a latitude, or several latitudes, with no total daily "
        "solar energy at any time of the year? Describe the climate there through the year.",
        // 8
        "Which orbital settings, latitude and sol give the greatest total daily solar energy "
        "anywhere on the planet? Compare it with Earth (obliquity 23.5º, eccentricity 0.017, "
        "precession 256º).",
    }};

// --- Daily Trends --------------------------------------------------------------------

const ChallengeSet kDailyTrends = {
    {"1) Eccentricity ", "2) Precession", "3) Hours of Daylight", "4) Local Noon Star Angle"},
    {
        // 1
        "With the obliquity at 0º, does changing the eccentricity change how the star moves "
        "across the sky during a sol? Does it when the obliquity is above 0º? What causes the "
        "patterns you see?",
        // 2
        "With the obliquity at 0º, does changing the precession change how the star moves across "
        "the sky during a sol? Does it when the obliquity is above 0º? What causes the patterns "
        "you see?",
        // 3
        "Which orbital settings, if any, give the equator more or less than 12 hours of "
        "daylight at some time of the year?",
        // 4
        "Which orbital settings, if any, keep the star at its local noon angle above the "
        "horizon all day long?",
    }};

// --- Yearly Trends -------------------------------------------------------------------

const ChallengeSet kYearlyTrends = {
    {"1) Duration of Seasons", "2) Timing of Seasons", "3) Intensity Change Between Seasons",
     "4) Night/Day Heating Cycles", "5) Total Daily Solar Radiation"},
    {
        // 1
        "Design controlled experiments to find out how obliquity, eccentricity and precession "
        "each affect the duration of the seasons.",
        // 2
        "Design controlled experiments to find out how obliquity, eccentricity and precession "
        "each affect the timing of the seasons.",
        // 3
        "Design controlled experiments to find out how obliquity, eccentricity and precession "
        "each affect the intensity of the seasons, that is, how strongly one season differs from "
        "the next. Eccentricity is the hardest case: draw on what you found in the earlier "
        "challenges.",
        // 4
        "Design controlled experiments to find out how obliquity, eccentricity and precession "
        "each affect the night/day heating cycles.",
        // 5
        "Which conditions give the planet the greatest total daily solar radiation? Explain why "
        "each orbital variable must take one particular value. Draw on what you found in the "
        "earlier challenges.",
    }};

// --- Earth Comparison ----------------------------------------------------------------

const ChallengeSet kEarthComparison = {
    {"1) Milankovitch Cycles on Earth", "2) Creation of Ice Ages", "3) Loss of Ice Ages",
     "4) Day/Night Heating Cycles", "5) Seasons", "6) Climate Regimes", "7) Complex Life"},
    {
        // 1
        "Over hundreds of thousands of years Earth’s orbit changes in the Milankovitch cycles: "
        "the obliquity ranges from 22.1º to 24.5º, the eccentricity from 0.000055 to 0.0679, and "
        "the precession turns all the way through 0º to 360º. At the poles, on the day of their "
        "summer solstice, which conditions give the highest total daily solar energy, and which "
        "give the lowest? What is the percent difference between them? How do they compare with "
        "Earth’s current values (obliquity 23.5º, eccentricity 0.017, precession 256º)?",
        // 2
        "Which conditions of Earth’s Milankovitch cycles would tend to start ice ages? Remember "
        "that the obliquity ranges from 22.1º to 24.5º, the eccentricity from 0.000055 to "
        "0.0679, and the precession through 0º to 360º.",
        // 3
        "Which conditions of Earth’s Milankovitch cycles would tend to end ice ages? Remember "
        "that the obliquity ranges from 22.1º to 24.5º, the eccentricity from 0.000055 to "
        "0.0679, and the precession through 0º to 360º.",
        // 4
        "Strong day/night heating cycles need periods of darkness and of daylight, a large "
        "change in the star’s angle above the horizon during the sol, or both. How do "
        "obliquity, eccentricity and precession affect the day/night heating cycles?",
        // 5
        "Compare a planet’s seasons with Earth’s seasons. Consider the effects of obliquity, "
        "eccentricity and precession.",
        // 6
        "Earth has three climate regimes: the tropics, the temperate mid-latitudes and the "
        "polar regions. How do obliquity, eccentricity and precession affect them?",
        // 7
        "Complex life evolved and has survived on Earth. How do obliquity, eccentricity and "
        "precession affect whether complex life could evolve and be supported on a planet?",
    }};

// SetOf(3) gives the Daily Trends set. SetOf(0) gives null because the Overview has no challenges.
// SetOf(-1) or SetOf(6) gives null through the range check rather than reading past the array.
const ChallengeSet* SetOf(int tab) {
    // Slot order follows the tab indices, so reordering the tabs means reordering this array. The
    // array points at the file-scope sets and is built once, on the first call.
    static const std::array<const ChallengeSet*, 6> sets = {
        nullptr, &kPlanetOrbit, &kPlanetView, &kDailyTrends, &kYearlyTrends, &kEarthComparison};
    if (tab < 0 || tab >= static_cast<int>(sets.size())) return nullptr;
    return sets[static_cast<std::size_t>(tab)];
}

// The titles and questions hold non-ASCII characters such as the degree sign and curly quotes, so
// their bytes are decoded as UTF-8 rather than Latin-1.
QString Paragraph(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// '0' gives 0, 'A' gives 1 and 'E' gives 5. Lowercase letters and anything else give -1, for which
// SetOf returns null and the other functions return empty or zero.
int TabIndexOfLetter(char letter) {
    if (letter == '0') return 0;
    if (letter >= 'A' && letter <= 'E') return letter - 'A' + 1;
    return -1;
}

// Counts questions, for example 4 for tab 3. The Overview and unknown tabs give 0.
int ChallengeCount(int tab) {
    const ChallengeSet* set = SetOf(tab);
    return set ? static_cast<int>(set->questions.size()) : 0;
}

// For tab 3 the list has five items: the header and four titles. A menu index therefore equals the
// challenge number it shows.
QStringList ChallengeMenuItems(int tab) {
    const ChallengeSet* set = SetOf(tab);
    if (!set) return {};
    // Item 0 is the header that ChallengeAreaText treats as the introduction.
    QStringList items{QStringLiteral("Challenges")};
    for (const char* title : set->titles) items << Paragraph(title);
    return items;
}

// k is 1-based, so k = 1 reads questions[0]. Both k = 0 and k above ChallengeCount(tab) give an
// empty QString.
QString ChallengeQuestion(int tab, int k) {
    const ChallengeSet* set = SetOf(tab);
    if (!set || k < 1 || k > static_cast<int>(set->questions.size())) return {};
    return Paragraph(set->questions[static_cast<std::size_t>(k - 1)]);
}

QString ChallengeClosingLine() {
    return QStringLiteral("Key terms and support materials are in the menu bar.");
}

// Returns empty for tab 0 and unknown tabs before TabIntroductionText is asked. Otherwise it joins
// the introduction and the closing line as separate paragraphs.
QString ChallengeOpeningText(int tab) {
    if (!SetOf(tab)) return {};
    // Two carriage returns make one paragraph break, the separator used throughout the texts.
    const QString cr(QChar(13));
    return TabIntroductionText(tab) + cr + cr + ChallengeClosingLine();
}

// The header (index 0) gives the introduction, and 1 to ChallengeCount(tab) gives that question.
// For tab 2, index 8 gives its last question and index 9 gives empty text, which clears the area.
QString ChallengeAreaText(int tab, int selectedIndex) {
    if (!SetOf(tab)) return {};
    if (selectedIndex == 0) {
        // The Daily Trends introduction comes back without the closing line.
        return tab == 3 ? TabIntroductionText(tab) : ChallengeOpeningText(tab);
    }
    // Negative or too-large indices fall through to ChallengeQuestion, which returns an empty
    // string for them.
    return ChallengeQuestion(tab, selectedIndex);
}

}  // namespace orrelux
