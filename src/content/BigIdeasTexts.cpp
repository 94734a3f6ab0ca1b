/*
 * Holds every text of the Big Ideas window and assembles it by tab number. Tab 0 is the overview,
 * and tabs 1 to 5 each have a body of key ideas and a numbered list of challenge answers. The
 * texts sit in static tables of UTF-8 literals, and two switch lookups map a tab to its answers
 * and to its body. Every public function goes through those lookups, so an unknown tab or answer
 * number gives an empty string, an empty list or zero rather than failing. AnswerText and
 * BigIdeasText join headings and paragraphs with BlankLine, and BigIdeasText puts the selected
 * answer in front of the tab's body. Nothing is cached: each call converts the literals anew.
 */
#include "content/BigIdeasTexts.h"

#include <array>
#include <vector>

namespace orrelux {

namespace {

using Paragraphs = std::vector<const char*>;

// An answer as stored: a heading literal, the number of spaces AnswerText puts after it, and its
// paragraphs. Every field holds or points at string literals with static storage, so the tables
// need no ownership handling.
struct Answer {
    const char* heading;
    // AnswerText writes this many spaces, not line breaks, so the heading and the first paragraph
    // run on as one line. Three answers use one space ("Answer 10) Tropic and Polar Circles:" of
    // tab 1 and answers 2 and 4 of tab 3); every other answer uses two.
    int blanks;  // blanks between the heading and the first paragraph
    // Kept as separate literals so that AnswerParagraphs can hand them out one by one. AnswerText
    // joins them with BlankLine.
    Paragraphs paragraphs;
};

// --- Key ideas -----------------------------------------------------------------------

const Paragraphs kOverviewBody = {
    // 1
    "Planets that orbit a star receive its radiation. When the radiation reaches a planet’s "
    "surface it warms the ground, the water and the air, and it drives the planet’s night/day "
    "heating cycles, its seasons and its climate regimes. Complex life needs the way the star’s "
    "energy is spread over the planet to stay stable for a very long time, above all so that "
    "water stays liquid. Life depends on liquid water, and the special properties of water also "
    "drive much of the planet’s important inorganic chemistry.",
    // 2
    "Three orbital parameters govern how the star’s radiation is spread over a planet over long "
    "periods of time: obliquity, eccentricity and precession. Each of them changes in slow "
    "cycles, driven by the gravity of nearby planets and moons. On Earth these changes are "
    "called the Milankovitch cycles: the obliquity varies between 22.1º and 24.5º, the "
    "eccentricity varies between 0.000055 and 0.0679, and the direction of the axis precesses "
    "all the way round, through 0º to 360º.",
    // 3
    "Obliquity is the angle between the plane of the planet’s equator and the plane of its "
    "orbit. It is the same as the tilt of the planet’s rotation axis away from a line "
    "perpendicular to the plane of its orbit.",
    // 4
    "Eccentricity measures how far the orbit departs from a circle. An eccentricity of 0 is a "
    "perfect circle, and the larger the eccentricity, the more stretched the ellipse becomes. "
    "Earth’s eccentricity of 0.0167 makes the short axis of its orbit 99.986% as long as the "
    "long axis, so Earth’s orbit is very nearly a circle. The simulations allow eccentricities "
    "up to 0.3, where the short axis is 95.4% of the long axis.",
    // 5
    "Precession is the slow change in the direction of a rotating body’s axis, like the "
    "wobbling axis of a spinning top as it slows down.",
    // 6
    "Precession, like longitude, has to be measured from a reference direction. As there is no "
    "accepted reference, these simulations take 0º as the direction in which the planet moves at "
    "perihelion, and the values increase to the left when the orbit is seen from above.",
    // 7
    "The intensity of the star’s radiation falls with the square of the distance from the star. "
    "A planet at half the distance of another receives four times as much radiation on each "
    "square metre, and a planet at twice the distance receives only a quarter as much. This is "
    "why the distance from its star matters so much for a planet’s climate.",
};

// The shared key ideas of "Planet's Orbit", "Planet View", "Daily Trends" and
// "Yearly Trends". Paragraph 6 has two wordings.
const char* const kSharedBody1 =
    "The star always lights half of the globe. The planet’s rotation carries each place through "
    "the lit half and the dark half, which creates night/day (diurnal) heating cycles. These "
    "cycles alone do not make seasons.";
// The two body lists below hold this same pointer, as they do every shared paragraph except the
// sixth. A change here therefore reaches tab 1 and tabs 2 to 4 at once.
const char* const kSharedBody2 =
    "A latitude circle that is lit along its whole length has 24 hours of daylight, and one that "
    "lies wholly in shadow has 24 hours of darkness. Seasons come from the cyclic, uneven "
    "lighting of the northern and southern hemispheres during the year, which is caused by the "
    "obliquity. With an obliquity of 0º and a small eccentricity, the midlatitudes do not get "
    "the four seasons that Earth has.";
// This paragraph is prose only; no code in this file reads its distance figures.
const char* const kSharedBody3 =
    "In the simulations the planet’s mean distance from its star is 93 million miles (150 "
    "million kilometres), which is Earth’s mean distance from the Sun.";
const char* const kSharedBody4 =
    "Obliquity is the angle between the plane of the planet’s equator and the plane of its "
    "orbit, or the tilt of its rotation axis away from a line perpendicular to the orbital "
    "plane. At an obliquity of 0º the poles are in an endless sunrise or sunset: the star sits on "
    "the horizon all year, so its radiation never strikes the ground directly (the beam spread "
    "is infinite) and the poles stay bitterly cold. At an obliquity of 90º a pole has the star "
    "overhead for 24 hours at its summer solstice, and half a year later, at its winter "
    "solstice, it is halfway through six months of darkness, so it swings from extreme heat to "
    "bitter cold. In between, the severity of the seasons grows with the obliquity: there are "
    "no seasons at 0º, Earth’s 23.5º gives moderate seasons, and the seasons are the most severe "
    "at 90º.";
const char* const kSharedBody5 =
    "Eccentricity measures how far the orbit departs from a circle. The star sits at one of the "
    "two foci of the ellipse, not at its centre, so the planet is nearest to the star at "
    "perihelion and farthest from it half a year later, at aphelion. The pull of the star’s "
    "gravity falls with the square of the distance (the inverse square law), so it is strongest "
    "at perihelion and weakest at aphelion. As a result the planet moves fastest along its "
    "orbit at perihelion and slowest at aphelion. This changes the lengths of the seasons: a "
    "season that contains perihelion passes quickly, while a season that contains aphelion "
    "drags on. The simulations simplify this: they step the planet evenly around the centre of "
    "the ellipse, so it moves as fast at aphelion as at perihelion, and its seasons change "
    "length with the eccentricity, but by less than a real planet’s would. On a circular orbit "
    "(eccentricity 0) the planet moves at the same speed all the "
    "way round, the distance to the star never changes, and the four seasons bounded by the "
    "equinoxes and solstices each last a quarter of the year.";
// Only tab 1 uses this wording, through kOrbitBody. It differs from kSharedBody6Second only in how
// the parenthesis words the division by the smallest squared distance.
const char* const kSharedBody6First =
    "Like gravity, the star’s radiation reaching the planet falls with the square of the "
    "distance, so it is greatest at perihelion and least at aphelion. (At perihelion the star’s "
    "output is divided by the square of the smallest distance between planet and star, which "
    "gives the largest result of the year.) Together with the obliquity and the precession, "
    "this change in distance can strengthen or weaken the seasons, change the climate regimes "
    "and alter the pattern of night/day heating through the year. Its effect depends on which "
    "season falls near perihelion and which near aphelion.";
// The wording tabs 2, 3 and 4 use, through kSharedBody.
const char* const kSharedBody6Second =
    "Like gravity, the star’s radiation reaching the planet falls with the square of the "
    "distance, so it is greatest at perihelion and least at aphelion. (At perihelion the star’s "
    "output is divided by the smallest distance squared, which gives the largest result of the "
    "year.) Together with the obliquity and the precession, this change in distance can "
    "strengthen or weaken the seasons, change the climate regimes and alter the pattern of "
    "night/day heating through the year. Its effect depends on which season falls near "
    "perihelion and which near aphelion.";
const char* const kSharedBody7 =
    "Precession is the directional wobble of the planet’s rotation axis. It shifts the timing "
    "of the seasons, which are bounded by the equinoxes and solstices, through the year.";
const char* const kSharedBody8 =
    "The total daily solar energy depends on how long the star stays above the horizon and how "
    "high in the sky it climbs.";

// Tab 1's body: the eight shared paragraphs in order, with the first wording of paragraph 6.
const Paragraphs kOrbitBody = {kSharedBody1, kSharedBody2,      kSharedBody3, kSharedBody4,
                               kSharedBody5, kSharedBody6First, kSharedBody7, kSharedBody8};
// BodyOf maps tabs 2, 3 and 4 to this one list, so those tabs show identical key ideas.
const Paragraphs kSharedBody = {kSharedBody1, kSharedBody2,       kSharedBody3, kSharedBody4,
                                kSharedBody5, kSharedBody6Second, kSharedBody7, kSharedBody8};

// Tab 5's body: three paragraphs of its own and none of the shared ones.
const Paragraphs kEarthBody = {
    // 1
    "Liquid water is vital for most life. It is needed for the chemistry of life; it forms the "
    "clouds, snow and ice that reflect sunlight back to space; it plays a large part in the "
    "planet’s energy budget; and it drives the processes that move materials around the planet. "
    "At Earth’s surface pressure, water is liquid from 0ºC to 100ºC (32ºF to 212ºF). Colder than "
    "that it freezes, and many of Earth’s processes stop or change; hotter than that it boils to "
    "steam, which kills most life. A planet’s energy budget begins with its orbit, which sets "
    "how much of the star’s energy arrives where and when. These simulations let you explore "
    "which orbital conditions would keep water liquid all year round.",
    // 2
    "Most life on Earth depends on a plentiful supply of liquid water, whether it lives in the "
    "sea, in fresh water or on land.",
    // 3
    "Life has itself changed Earth’s energy budget and climate. It has changed the composition "
    "of the atmosphere, and with it much of the chemistry at the surface, and it has changed how "
    "much sunlight large parts of the surface and the atmosphere reflect.",
};

// --- Answers of "Planet's Orbit" -------------------------------------------------------

const std::vector<Answer> kPlanetOrbitAnswers = {
    {"Answer 1) Daylight Hours:",
     2,
     {"The part of a latitude circle that lies in the lit half of the planet shows the share of "
      "that sol spent in daylight: a circle that is lit along its whole length has 24 hours of "
      "daylight (100% of 24 hours). In the view from above on Sol 1, with obliquity 10º, "
      "precession 30º and eccentricity 0.1, the latitude circle at 85ºN looks fully lit, so 85ºN "
      "and every latitude poleward of it have 24 hours of daylight. Just south of it, at 84.5ºN, "
      "the star sets briefly: the day there lasts about 23.5 hours.",
      "Sol 313 is the northern summer solstice, when the declination is 10º. On that sol the "
      "star never sets anywhere north of 80ºN (90º minus 10º), and at 80ºN itself it just "
      "touches the horizon at midnight."}},
    {"Answer 2) Obliquity #1:",
     2,
     {"Raising and lowering the obliquity turns the planet’s rotation axis relative to the plane "
      "of its orbit. At obliquity 0º the axis is perpendicular to the orbital plane: the line "
      "between day and night runs through both poles, and every latitude is half lit on every "
      "sol. From above and below you see the same thing, and stepping through the sols changes "
      "nothing.",
      "As the obliquity rises the axis leans further, until at 90º it lies parallel to the "
      "orbital plane. On most sols one pole then leans into the lit half and the other into the "
      "dark half. As you step through the sols the axis keeps pointing the same way in space "
      "while the planet moves around the star, so the pole that faces the star changes through "
      "the year."}},
    {"Answer 3) Obliquity #2:",
     2,
     {"The North Pole faces the star directly on Sol 278, the northern summer solstice, and the "
      "South Pole faces it on Sol 95, the southern summer solstice. From Sol 95 to Sol 278 there "
      "are 183 sols, and from Sol 278 round to Sol 95 there are 182 sols: half a year, give or "
      "take half a day.",
      "On those sols the pole that faces the star has it overhead, at the zenith, for all 24 "
      "hours, while the other pole is halfway through six months of darkness."}},
    {"Answer 4) Eccentricity #1:",
     2,
     {"As the eccentricity grows, the orbit becomes more elliptical, while the star stays at one "
      "of the two foci of the ellipse. Both foci lie on the major axis, the longest line that can "
      "be drawn across the ellipse, which passes through its centre. The minor axis is the "
      "shortest line across the ellipse through its centre: it is perpendicular to the major "
      "axis and cuts it in half. At eccentricity 0 the two foci meet at the centre and the "
      "orbit is a circle.",
      "Because the star sits at a focus rather than at the centre, one end of the major axis is "
      "the point of the orbit closest to the star, called perihelion, and the other end is the "
      "farthest point, called aphelion. The larger the eccentricity, the larger the difference "
      "between these two distances."}},
    {"Answer 5) Eccentricity #2:",
     2,
     {"The North Pole faces the star on Sol 284 and the South Pole on Sol 89. The declination "
      "read-out, which rounds to two decimals, shows 90.00º on Sols 283 and 284 and −90.00º on "
      "Sols 89 and 90, but the declination comes closest to 90º on Sol 284 and to −90º on Sol "
      "89: these are the solstices. From Sol 89 to Sol 284 there are 195 sols (53.4% of the "
      "year), but from Sol 284 round to Sol 89 there are only 170 sols (46.6%). If you picked "
      "Sol 283 or Sol 90, your counts differ by a sol or two, and the two halves are still "
      "clearly unequal. Unlike in Challenge 3, the two halves of the year are no longer "
      "equal: the star sits off-centre, so the planet spends longer on the far side of its orbit. "
      "A real planet also moves more slowly there, which the simulation leaves out. "
      "So in the north, winter and spring are longer and summer and fall are shorter, and in the "
      "south it is the other way round."}},
    {"Answer 6) Precession #1:",
     2,
     {"Precession turns the direction in which the axis leans without changing its angle to the "
      "orbital plane, the obliquity. As you change the precession, the North Pole leans towards "
      "the star at a different point of the orbit, so the sols on which the solstices and "
      "equinoxes fall move through the year. When the eccentricity is above 0 it also moves "
      "their timing, because it makes some seasons longer and others shorter. At obliquity 0º "
      "the axis does not lean at all, so the precession changes nothing."}},
    {"Answer 7) Precession #2:",
     2,
     {"The North Pole faces the star on Sol 4, the northern summer solstice, and the South Pole "
      "faces it on Sol 186, the southern summer solstice. They are 182 sols apart one way and "
      "183 sols the other way: half a year, give or take half a day. Compared with Challenge 3, "
      "turning the precession by 90º moved each solstice by a quarter of a year; compared with "
      "Challenge 5, an eccentricity of 0 keeps the two halves of the year almost equal."}},
    {"Answer 8) Polar Circles:",
     2,
     {"On Sol 4 someone on the equator would see the star stand still at one point of the "
      "horizon, due north, all sol long: it neither rises nor sets nor moves along the horizon, "
      "and in the Daily Trends views all 24 hourly suns sit on that one point. On Sol 186 the "
      "same would happen due south. At obliquity 90º every latitude except the equator has at "
      "least one sol "
      "with 24 hours of daylight, which makes the equator itself the polar circle: 90º minus the "
      "obliquity of 90º gives 0º.",
      "Seen from above or below, the polar circle always passes through the point where the line "
      "through the planet’s centre, perpendicular to its orbit, meets the surface. Tick the "
      "Perpendicular to Orbit check box to see this line."}},
    {"Answer 9) Tropic Circles:",
     2,
     {"The star passes directly overhead at local noon on some sol of the year everywhere from "
      "50ºS to 50ºN, and this range does not change with the eccentricity or the precession. The "
      "latitudes 50ºS and 50ºN are the tropic circles of a planet with an obliquity of 50º: "
      "between them the star passes overhead at noon twice a year, and on the tropic circles "
      "themselves only once, at the summer solstice. The tropic circles always lie at the "
      "latitude equal to the obliquity."}},
    {"Answer 10) Tropic and Polar Circles:",
     1,
     {"Yes. With an obliquity of 45º, the latitudes 45ºN and 45ºS are both tropic circles and "
      "polar circles, whatever the precession and eccentricity. At the equinoxes they have 12 "
      "hours of daylight and 12 hours of darkness, with the star rising due east and setting due "
      "west. At the summer solstice they have 24 hours of daylight: the star is overhead at local "
      "noon and dips down to touch the horizon at local midnight, so the day is warm. At the "
      "winter solstice the star stays below the horizon all sol and only touches it at local "
      "noon, so the day is dark and cold."}},
};

// --- Answers of "Planet View" ----------------------------------------------------------

const std::vector<Answer> kPlanetViewAnswers = {
    {"Answer 1) Obliquity #1:",
     2,
     {"At obliquity 0º every place except the poles has 12 hours of daylight on every sol of the "
      "year, and at the poles the star circles along the horizon all year long.",
      "As the obliquity rises, the pattern changes through the year. At the equinoxes every place "
      "except the poles still has 12 hours of daylight, while the poles pass from six months of "
      "darkness into six months of daylight, or back. Towards the solstices, the larger the "
      "obliquity, the larger the area around one pole that has 24 hours of darkness and the "
      "larger the area around the other pole that has 24 hours of daylight. At 90º each "
      "hemisphere is wholly dark or wholly lit for 24 hours at the solstices."}},
    {"Answer 2) Obliquity #2:",
     2,
     {"A star directly overhead gives the most intense radiation on level ground, because its "
      "beam falls straight down and is spread over the smallest area (a beam spread of 1). At "
      "obliquity 0º the star at local noon stays overhead at the equator all year. As the "
      "obliquity rises, the band of latitudes that get a noon star angle of 90º at some time of "
      "the year grows wider: at the summer solstice the star is overhead at the latitude equal to "
      "the obliquity. So more of the planet is strongly warmed, at different times of the year."}},
    {"Answer 3) Obliquity #3:",
     2,
     {"The total daily solar energy depends on how many hours of daylight there are and on how "
      "high the star climbs during the day. The largest daily total of all would come at a pole "
      "at its summer solstice with an obliquity of 90º, when the star stays overhead for all 24 "
      "hours. But the same pole then spends six months in darkness, so its seasons swing from "
      "deadly hot summers to frigid winters. Even the equator swings between warm equinoxes, "
      "when the star passes overhead at noon, and cold solstices, when the star stands still "
      "at one point of the horizon for 24 hours and its radiation never strikes the ground "
      "directly. The higher "
      "the obliquity, the larger these swings in energy through the year, and the more extreme "
      "the seasons become everywhere on the planet.",
      "High obliquities also create climate regimes unlike any on Earth. The tropics have two "
      "cold periods and two warm periods each year instead of steady warmth. The midlatitudes "
      "have long stretches of full daylight and of full darkness, and the star passes overhead "
      "twice a year, so they have a long hot period and a long, extremely cold one.",
      "Night/day heating also varies strongly through the year. At an obliquity of 90º every "
      "latitude has a sol when the star stands still in the sky, at its hemisphere’s summer "
      "solstice, and every latitude away from the equator has at least one sol of full "
      "darkness, when it gets no heating at all."}},
    {"Answer 4) Eccentricity:",
     2,
     {"With the obliquity and the precession held fixed, the eccentricity hardly changes the "
      "hours of daylight or the noon star angle: over the year each latitude still goes through "
      "the same range of values, which only come a little earlier or later because the lengths "
      "of the seasons change. The eccentricity does change the total daily solar energy, because "
      "the distance to the star changes during the year: closer to the star the radiation is "
      "more intense, and farther away it is less intense. This yearly swing affects the "
      "night/day heating cycles, the seasons and the climate regimes, and how it does so depends "
      "on its timing, which the precession controls."}},
    {"Answer 5) Precession:",
     2,
     {"For a chosen obliquity and eccentricity, stepping the precession gives patterns much like "
      "stepping the sols through the year. A year is one 360º trip around the orbit, so sweeping "
      "the precession from 0º to 360º on one sol takes a latitude through the same course of "
      "daylight hours and noon star angle that it has over a year. The total daily solar "
      "radiation follows the same course only when the orbit is a circle (eccentricity 0). "
      "While you sweep the precession, the planet stays at the chosen sol’s distance from the "
      "star, but over a year its distance changes: with Earth’s eccentricity of 0.017 the "
      "star’s radiation reaching the planet is about 7% weaker at aphelion than at perihelion. "
      "Precession therefore moves the seasons in time. When the eccentricity is above 0, this "
      "can also change the night/day heating cycles and the climate regimes, because the seasons "
      "then meet the star at a different distance."}},
    {"Answer 6) Tropic Circle:",
     2,
     {"The star is overhead at local noon at 50ºS around the southern summer solstice, Sol 278. "
      "The noon star angle read-out, which rounds to a tenth of a degree, shows 90º on Sols 276 "
      "to 280, and the declination read-out shows −50.00º, the latitude itself, on Sols 277 and "
      "278, when the star comes within 0.01º of the zenith. All of those sols have 24 hours of "
      "daylight. At noon the star stands at the zenith; through the night it circles low over "
      "the southern horizon without setting. That person has a long, very hot sol with no night "
      "at all."}},
    {"Answer 7) Total Daily Solar Energy #1:",
     2,
     {"With an obliquity of 0º, both poles get no total daily solar energy at any time of the "
      "year, whatever the eccentricity and precession. The star stays on the horizon there all "
      "year, so its radiation never strikes the ground directly, and the poles stay frozen in an "
      "endless, bitterly cold twilight."}},
    {"Answer 8) Total Daily Solar Energy #2:",
     2,
     {"The poles can have 24 hours of daylight, so they can receive the largest daily totals of "
      "all. This is true for Earth’s obliquity of 23.5º, but not for an obliquity of 0º, where "
      "the poles get no direct starlight all year. At an obliquity of 90º the poles receive "
      "enormous amounts of radiation each sol around their summer solstice, and most of all "
      "when the summer solstice falls at perihelion, on Sol 4 (4 January on Earth). The North "
      "Pole receives 66,955 Wh/m^2 on Sol 4 with obliquity 90º, eccentricity 0.3 (the largest "
      "the simulation allows) and precession 90º; the South Pole receives the same with "
      "precession 270º. With Earth’s settings the North Pole receives 12,662 Wh/m^2 at its "
      "summer solstice, less than a fifth of that."}},
};

// --- Answers of "Daily Trends" ---------------------------------------------------------

const std::vector<Answer> kDailyTrendsAnswers = {
    {"Answer 1) Eccentricity:",
     2,
     {"At obliquity 0º the eccentricity does not change the star’s path across the sky at all: "
      "the declination stays 0º on every sol, so the star follows the same path every day. As "
      "the obliquity grows, the eccentricity shifts the declination circle of a given sol "
      "slightly, because it changes the lengths of the seasons. The seasons are the four "
      "quarters of the orbit as seen from the star, and with the star off-centre the quarter "
      "around perihelion is shorter than the quarter around aphelion, so the planet passes "
      "through it in fewer sols."}},
    {"Answer 2) Precession:",
     1,
     {"At obliquity 0º there are no seasons for the precession to shift, so the star’s path "
      "across the sky stays the same whatever the precession. Above 0º the precession turns the "
      "direction in which the axis leans, and so it moves the seasons in time."}},
    {"Answer 3) Hours of Daylight:",
     2,
     {"Only at obliquity 90º, on a solstice, is the equator different. The declination is then "
      "90º or −90º, and the star stands still at one point of the horizon, due north or due "
      "south, all sol long: in the Daily Trends views all 24 hourly suns sit on that one point. "
      "The program counts a star on the horizon as not risen: with obliquity 90º and precession "
      "90º it gives the equator 0 hours of daylight on Sol 4, when the declination is exactly "
      "90º. On Sol 186 the declination is −89.997º (read as −90.00º), the star’s tiny circle is "
      "cut in half by the horizon, and the program gives 12 hours. At all other times the "
      "equator has half a sol of darkness and half a sol of daylight, 12 hours each."}},
    {"Answer 4) Local Noon Star Angle:",
     1,
     {"At obliquity 90º, on a solstice, the declination is 90º and the star stands still in the "
      "sky: it sits above one of the poles, so it keeps the same angle above the horizon all sol "
      "long. Away from the equator, the hemisphere that is having its winter solstice keeps the "
      "star below the horizon all sol. On the equator the star sits on the horizon due north for "
      "24 hours at the northern summer solstice, and due south at the southern summer solstice. "
      "A northern latitude sees the star due north for 24 hours at the northern summer solstice, "
      "at a height above the horizon equal to its latitude; a southern latitude sees it due "
      "south at the southern summer solstice in the same way."}},
};

// --- Answers of "Yearly Trends" --------------------------------------------------------

const std::vector<Answer> kYearlyTrendsAnswers = {
    {"Answer 1) Duration of Seasons:",
     2,
     {"Keep two of the three orbital variables fixed and change the third. With the eccentricity "
      "at 0, changing the obliquity does not change the lengths of the seasons, and neither does "
      "changing the precession: each season lasts a quarter of the year, 91 or 92 sols. The "
      "eccentricity does change them. At the largest eccentricity, 0.3, a season can be as short "
      "as 68 sols or as long as 120 sols. The shortest season is the one centred on perihelion "
      "and the longest is the one centred on aphelion, and the precession decides which season "
      "that is. The planet moves fastest near perihelion, where the star’s gravity pulls "
      "hardest, and slowest near aphelion, where the pull is weakest, so it passes quickly "
      "through the part of its orbit close to the star and slowly through the part far from it. "
      "The simulation simplifies this: it steps the planet evenly around the centre of the "
      "ellipse, so its seasons change length only because the star sits off-centre, and by less "
      "than a real planet’s would. The obliquity still makes no difference to the lengths, as long "
      "as it is above 0º."}},
    {"Answer 2) Timing of Seasons:",
     2,
     {"The obliquity changes how strong the change between the seasons is, but not the lengths "
      "or the timing of the seasons. The eccentricity changes the lengths of the seasons, and in "
      "a sense their timing too, as some seasons grow and others shrink, while the middle of "
      "each season moves only slowly. The precession sets the timing: as you change it, the "
      "lines that mark the equinoxes and solstices move steadily across the yearly graph, and "
      "the seasons move with them."}},
    {"Answer 3) Intensity Change Between Seasons:",
     2,
     {"With the eccentricity at 0 the precession does not change the intensity of the seasons, "
      "but the eccentricity does. To see this, set one latitude to 0º, set the obliquity to 0º "
      "and show the total daily solar energy. At the equator the star is then overhead at local "
      "noon and there are 12 hours of daylight on every sol, so only the distance to the star "
      "changes through the year. With the largest eccentricity, 0.3, the equator receives 21,312 "
      "Wh/m^2 at perihelion (Sol 4) but only 6,179 Wh/m^2 at aphelion (Sol 186), 71% less. The "
      "chart here prints no values: on its axis you read about 21 and 6 kWh/m^2. The Planet View "
      "tab shows the exact values: choose Total Daily Solar Energy in its view menu, set the "
      "same orbit and latitude 0º, and step to Sol 4 and Sol 186. So even with no obliquity at "
      "all, the tropics would have seasons: much hotter near "
      "Sol 4 and much cooler near Sol 186.",
      "With a large eccentricity and an obliquity of 0º, these seasons caused by distance grow "
      "weaker away from the equator, because the noon star is lower in the sky there and the "
      "same beam is spread over a larger area of ground.",
      "A larger obliquity always strengthens the change between the seasons, most of all at 90º. "
      "Together with the precession, the eccentricity can strengthen it further, above all when "
      "the summer solstice falls near perihelion and the winter solstice near aphelion: summer "
      "then has long days close to the star, and winter has short days far from it. The other "
      "hemisphere then has its summer far from the star and its winter close to it, so its "
      "seasons change less. When the equinoxes fall near perihelion and aphelion instead, both "
      "hemispheres have seasons of similar intensity."}},
    {"Answer 4) Night/Day Heating Cycles:",
     2,
     {"Daily heating follows the hours of daylight: the ground warms while the star is up and "
      "cools in the dark. The longer the day and the shorter the night, the more the ground warms "
      "before it can cool again. A pole that has the star up for 24 hours, and in fact for six "
      "months, does not cool at night at all, because it has no night.",
      "The higher the star climbs, the smaller the beam spread and the stronger the heating "
      "around noon: a low star spreads the same beam over a much larger area of ground, so each "
      "square metre warms less. At obliquity 0º every place except the poles has 12 hours of "
      "daylight all year and the same daily cycle on every sol. These cycles are strongest at "
      "the equator, where the star passes overhead at noon, and grow weaker towards the poles, "
      "where the noon star is lower. As the obliquity rises, the daily cycles change through the "
      "year, with long, strongly heated days in summer and short, weakly heated days in winter.",
      "A larger eccentricity makes the radiation change through the year, because the distance "
      "to the star changes. Near perihelion, when the star is closest, the days heat more at "
      "every latitude that is lit, and near aphelion, when the star is farthest, they heat less. "
      "So with a large eccentricity the daily cycles are strongest in the season that contains "
      "perihelion.",
      "The precession moves the seasons relative to perihelion and aphelion, so it acts on the "
      "night/day heating cycles only indirectly, by deciding which season meets the star at its "
      "closest."}},
    {"Answer 5) Total Daily Solar Radiation:",
     2,
     {"The greatest value needs an obliquity of 90º, so that a pole has the star overhead for 24 "
      "hours; the largest possible eccentricity, 0.3 here, so that the star is as close as it "
      "can be at perihelion; and a precession that puts the summer solstice at perihelion, on "
      "Sol 4. With these settings the North Pole receives 66,955 Wh/m^2 on Sol 4 with a "
      "precession of 90º; with a precession of 270º the South Pole faces the star at perihelion "
      "and receives the same."}},
};

// --- Answers of "Earth Comparison" -----------------------------------------------------

const std::vector<Answer> kEarthComparisonAnswers = {
    {"Answer 1) Milankovitch Cycles on Earth:",
     2,
     {"The largest daily radiation at a pole on its summer solstice is 15,663 Wh/m^2. It comes "
      "with the largest obliquity, 24.5º, the largest eccentricity, 0.068 (the nearest setting to "
      "0.0679), and a precession that puts the summer solstice on Sol 4, at perihelion: 90º for "
      "the North Pole and 270º for the South Pole.",
      "The smallest is 10,775 Wh/m^2. It comes with the summer solstice at aphelion (Sol 186), "
      "the smallest obliquity, 22.0º (the nearest setting to 22.1º), and again the largest "
      "eccentricity, 0.068, which now keeps the pole as far from the star as it can be: a "
      "precession of 270º for the North Pole and 90º for the South Pole. The smallest value is "
      "31% less than the largest.",
      "With Earth’s current values the North Pole receives 12,662 Wh/m^2 on its summer solstice "
      "and the South Pole 13,525 Wh/m^2, both between the two extremes. The South Pole gets more "
      "because its summer solstice comes near perihelion."}},
    {"Answer 2) Creation of Ice Ages:",
     2,
     {"Start with an extreme case. At an obliquity of 0º the star would stay on the horizon at "
      "both poles all year, so both poles would stay cold and would most likely be covered in "
      "ice. Ice and snow reflect most of the sunlight that falls on them, which keeps the region "
      "cold even in summer and also cools the lower latitudes around it. Both poles would "
      "therefore keep permanent ice caps.",
      "At an obliquity of 90º a pole would receive roughly one and a half to five times as much "
      "daily radiation on its summer solstice as Earth’s poles do now: about two and a half "
      "times on a circular orbit, two to three times with an eccentricity in Earth’s range, and, "
      "with an eccentricity of 0.3, one and a half times with the summer solstice at aphelion "
      "but five times with it at perihelion. This deadly heat "
      "would melt the ice that formed during the six months of darkness, and the water or land "
      "exposed beneath it would absorb even more sunlight and heat the region further.",
      "Earth’s obliquity varies by only 2.4º and stays low, between 22.1º and 24.5º, so its poles "
      "warm far less, above all if the ice lasts through the year. An ice age begins and grows "
      "when reflecting ice lasts all year: it keeps spring and summer cool, and the ice can then "
      "spread to lower latitudes year after year.",
      "So cool polar springs and summers help to create ice ages. Fall and winter are always cold "
      "at the poles, with up to six months of darkness.",
      "The North Pole has its coldest spring and summer with the lowest obliquity (22.1º, or "
      "22.0º with the controls), the largest eccentricity (0.068) and a precession of 270º, which "
      "puts its summer solstice at aphelion, Earth’s farthest point from the Sun. The South "
      "Pole’s summer solstice is then at perihelion, with more radiation to melt its ice. The "
      "southern polar regions are coldest with the same obliquity of 22.0º and eccentricity of "
      "0.068 and a precession of 90º, half a cycle (180º) away from the northern case. So within "
      "Earth’s range both poles can hardly have cool summers at the same time. Global winds and "
      "ocean currents, a later topic, add further ways in which ice ages can take hold in both "
      "hemispheres at once."}},
    {"Answer 3) Loss of Ice Ages:",
     2,
     {"When the polar ice melts completely in spring and summer, the water or land beneath it "
      "absorbs far more sunlight than the ice did, and the region heats up further. So more "
      "radiation at the poles in spring and summer melts more ice and tends to end an ice age. "
      "This happens with the largest obliquity, 24.5º, the largest eccentricity, 0.068, and the "
      "summer solstice at perihelion (Sol 4 for Earth): a precession of 90º for the North Pole "
      "and 270º for the South Pole. The pole then receives 15,663 Wh/m^2 on its summer "
      "solstice."}},
    {"Answer 4) Day/Night Heating Cycles:",
     2,
     {"On Earth the tropics have steady day/night heating cycles: about half of each day is lit "
      "all year round, and the Sun climbs close to the zenith at noon. The midlatitudes have a "
      "wide range through the year: in summer the days are long and the noon Sun is high, so "
      "the days heat strongly, while in winter the days are short and the noon Sun is low. The "
      "polar regions have little or no daily heating cycle: they have up to half a year of "
      "daylight, with the Sun circling at nearly the same height all day, and up to half a year "
      "of darkness.",
      "With a larger obliquity, the tropics still have the steadiest share of daylight, but the "
      "star’s height at noon changes more sharply, twice a year. The midlatitudes see larger "
      "changes through the year in their share of daylight and in the noon star angle. The "
      "polar regions get long spells of daylight and of darkness, but in their summer the star "
      "climbs much higher than on Earth, so their springs and summers are warm.",
      "With a larger eccentricity, the daily range of temperature in the tropics grows near "
      "perihelion, when the star is closest, and shrinks near aphelion; the same happens in the "
      "midlatitudes. The poles still have no daily heating cycle: they have either long "
      "darkness, or the star at a constant height for 24-hour periods."}},
    {"Answer 5) Seasons:",
     2,
     {"Earth’s obliquity and eccentricity give it seasons of similar length: with Earth’s "
      "settings the northern hemisphere has a winter of 90 days, a spring of 92, a summer of 93 "
      "and a fall of 90. The warm tropics change little with the seasons. The midlatitudes have "
      "four distinct seasons: a cold winter, a spring of change, a warm summer and a fall of "
      "change. The polar regions have a bitterly cold winter, a cold fall and spring, and a "
      "short summer just above freezing, colder over ice and a little warmer over land.",
      "With the obliquity and the eccentricity both at or near zero there are no seasons: the "
      "tropics stay warm, the midlatitudes stay temperate and the polar regions stay deadly cold "
      "all year.",
      "A larger obliquity strengthens the seasons. The tropics get two mild-to-cold periods each "
      "year, the poles get one very warm to hot summer, and the midlatitudes keep four seasons "
      "with larger differences between them.",
      "With a larger eccentricity the seasons near perihelion become warmer and those near "
      "aphelion colder. Which seasons those are depends on where the solstices and equinoxes "
      "fall along the orbit, and the precession sets where they fall."}},
    {"Answer 6) Climate Regimes:",
     2,
     {"With a larger obliquity the tropics get two mild-to-cold periods each year, the poles get "
      "one very warm to hot summer, and the midlatitudes get four seasons with larger "
      "differences between them.",
      "With a larger eccentricity the tropics develop a hot period near perihelion and a cold "
      "period near aphelion. In the midlatitudes and the polar regions the seasons near "
      "perihelion become warmer and those near aphelion colder. Which seasons are affected "
      "depends on where the solstices and equinoxes fall along the orbit, and that is set by the "
      "precession. So the precession decides whether the changing distance to the star "
      "strengthens the seasons of a hemisphere or softens them."}},
    {"Answer 7) Complex Life:",
     2,
     {"Extremophiles, organisms that thrive in boiling hot springs or in polar ice, show that "
      "life can arise and last in very hot and very cold conditions. But complex life and a "
      "developed food chain need temperate conditions, liquid water close at hand and a climate "
      "that stays stable over long periods of time. Past shifts in Earth’s climate caused mass "
      "extinctions, mostly of animals, without ending all complex life. An ocean that froze "
      "solid or boiled away would end complex life as we know it.",
      "A climate that stays stable for a long time favours the development of complex life, "
      "because simple life adapts poorly to fast changes of climate or to extreme daily or "
      "seasonal swings. That calls for an obliquity and an eccentricity that are both low and "
      "nearly constant, as Earth’s are.",
      "With a large eccentricity the whole planet would pass through large swings of "
      "temperature at some time of the year, which is hard on single-celled life. Animals that "
      "migrate or hibernate might cope, but the question is how the simple organisms they would "
      "evolve from could last through the ages.",
      "To go further, open the support documents in the menu bar: ‘Key Terms’ explains the words "
      "used here, and ‘Energy Budgets and Declination Circles’ shows how a planet’s orbit sets "
      "the energy that reaches its surface. How Earth’s climate shaped the evolution of its life "
      "brings together many of the remaining topics of Earth Systems Science."}},
};

// Maps a tab number to its answer table. Tabs 1 to 5 each have one, holding 10, 8, 4, 5 and 7
// answers in that order. Tab 0 (the overview), negative numbers and anything above 5 get null, and
// every caller reads null as no answers. The pointers refer to namespace-scope constants, so they
// stay valid while the program runs.
const std::vector<Answer>* AnswersOf(int tab) {
    switch (tab) {
        case 1: return &kPlanetOrbitAnswers;
        case 2: return &kPlanetViewAnswers;
        case 3: return &kDailyTrendsAnswers;
        case 4: return &kYearlyTrendsAnswers;
        case 5: return &kEarthComparisonAnswers;
        default: return nullptr;
    }
}

// Maps a tab to its body paragraphs. Unlike AnswersOf it accepts 0, which gives the seven overview
// paragraphs. Tab 1 gets the Orbit list, tabs 2 to 4 share one list and tab 5 gets the Earth list.
// Anything else returns null, so BigIdeasParagraphs and BigIdeasText return empty results.
const Paragraphs* BodyOf(int tab) {
    switch (tab) {
        case 0: return &kOverviewBody;
        case 1: return &kOrbitBody;
        case 2:
        case 3:
        case 4: return &kSharedBody;
        case 5: return &kEarthBody;
        default: return nullptr;
    }
}

// Finds answer n of a tab, counting from 1 as the headings do, so it reads index n - 1. The range
// test runs before the subtraction and the cast, so an n of 0 or below never becomes a huge
// unsigned index. For tab 3, which has four answers, n = 4 returns "Local Noon Star Angle" at
// index 3, and n = 5 returns null.
const Answer* AnswerOf(int tab, int n) {
    const std::vector<Answer>* answers = AnswersOf(tab);
    if (!answers || n < 1 || n > static_cast<int>(answers->size())) return nullptr;
    return &(*answers)[static_cast<std::size_t>(n - 1)];
}

// Converts each literal as UTF-8, which keeps the non-ASCII characters the texts use, such as the
// curly apostrophe, º and the minus sign in −90º. An empty list gives an empty QStringList.
QStringList ToStrings(const Paragraphs& paragraphs) {
    QStringList list;
    for (const char* p : paragraphs) list << QString::fromUtf8(p);
    return list;
}

// Two carriage-return characters (code 13). The same separator goes between paragraphs, after a
// selected answer and after the "Big Ideas" heading, so changing it changes every break in the
// assembled text.
QString BlankLine() { return QString(2, QChar(13)); }

}  // namespace

// Zero for tab 0 and for any number outside 1 to 5, which is why BigIdeasText never adds an answer
// to the overview. For the other tabs it is the table size, for example 10 for tab 1.
int AnswerCount(int tab) {
    const std::vector<Answer>* answers = AnswersOf(tab);
    return answers ? static_cast<int>(answers->size()) : 0;
}

// The heading alone, for example "Answer 3) Obliquity #2:" for tab 1 and n = 3. When AnswerOf
// finds nothing it returns a null QString.
QString AnswerHeading(int tab, int n) {
    const Answer* answer = AnswerOf(tab, n);
    return answer ? QString::fromUtf8(answer->heading) : QString();
}

// The answer's paragraphs without the heading, one string each and not joined. It is empty for an
// unknown tab or number.
QStringList AnswerParagraphs(int tab, int n) {
    const Answer* answer = AnswerOf(tab, n);
    return answer ? ToStrings(answer->paragraphs) : QStringList();
}

// Builds an answer from the heading, then `blanks` spaces, then the paragraphs joined by
// BlankLine, with no separator after the last one. For tab 3 and n = 2 this is "Answer 2)
// Precession:", one space and its single paragraph. A three-paragraph answer gets a BlankLine
// between each pair of paragraphs. An unknown tab or n gives an empty string.
QString AnswerText(int tab, int n) {
    const Answer* answer = AnswerOf(tab, n);
    if (!answer) return {};
    return QString::fromUtf8(answer->heading) + QString(answer->blanks, QLatin1Char(' ')) +
           ToStrings(answer->paragraphs).join(BlankLine());
}

// The tab's key ideas, one string per paragraph and with no heading. Tabs 2 to 4 give identical
// lists, and an unknown tab gives an empty list.
QStringList BigIdeasParagraphs(int tab) {
    const Paragraphs* body = BodyOf(tab);
    return body ? ToStrings(*body) : QStringList();
}

// Assembles a tab's whole text: the selected answer if there is one, then a BlankLine, the heading
// "Big Ideas", another BlankLine and the body paragraphs joined by BlankLine. An unknown tab
// returns an empty string before any answer is looked at. For tab 3 with selectedIndex 2 the text
// starts with AnswerText(3, 2). With selectedIndex 0, or 5 on that four-answer tab, nothing
// matches and the text starts at "Big Ideas".
QString BigIdeasText(int tab, int selectedIndex) {
    const Paragraphs* body = BodyOf(tab);
    if (!body) return {};
    QString text;
    // The Overview has no challenges; elsewhere the selected challenge's
    // answer leads.
    for (int n = 1; n <= AnswerCount(tab); ++n) {
        // selectedIndex counts from 1, like the answer headings, so 1 picks "Answer 1)" of the
        // tab.
        if (selectedIndex == n) {
            text = AnswerText(tab, n) + BlankLine();
            break;
        }
    }
    // text is still empty when no answer matched, so the heading then opens the result with no
    // separator in front of it.
    return text + QStringLiteral("Big Ideas") + BlankLine() + ToStrings(*body).join(BlankLine());
}

}  // namespace orrelux
