/*
 * Builds and draws the five pages of the Overview tab. The two text pages come from row tables
 * that hold each line's text, weight and two fixed positions; linesOf picks one position pair per
 * line for the layout. IntroductionTextLines appends the maker's web address to the overview's
 * key-terms line. The picture pages get a target rectangle from IntroductionPictureRect and, on
 * page 3 only, a five-line note from IntroductionPictureNote. DrawIntroductionPage paints white
 * and sets font, size and bold, then either draws the text lines or repaints beige and draws the
 * picture and the note.
 */
#include "content/OverviewPages.h"

#include <array>

#include "content/MakerContacts.h"

namespace orrelux {

namespace {

// One line of a text page with its compact and spread positions.
struct TextRow {
    // Stored as UTF-8 and turned into a QString only when lines are made, so non-ASCII characters
    // such as the one in the precession row keep their value.
    const char* text;  // UTF-8
    bool bold;
    // The baseline point used when the canvas is shorter than its layout height; the spread pair
    // is used otherwise. In the overview table the spread y values grow faster: "Earth Comparison"
    // stands at y 420 when compact and 470 when spread.
    double compactX, compactY;
    double spreadX, spreadY;
};

// The rows carry no font of their own; this family is set on the surface before any page is drawn.
const QString kFont = QStringLiteral("Helvetica");

// "Overview of Orrelux". The line on key terms ends with the maker's web
// address, added where the lines are made.
constexpr int kWebAddressLine = 4;
// Row order matters, because kWebAddressLine indexes this table: a row inserted before the
// key-terms line would put the address on the wrong line.
constexpr TextRow kOverviewRows[] = {
    {"The Orrelux", true, 30, 30, 40, 30},
    {"Stars are the essential energy source behind most of the surface processes of any planet "
     "that "
     "orbits",
     false, 30, 60, 40, 60},
    {"them; a planet's orbital parameters control how this energy interacts with it. To help you "
     "explore,",
     false, 30, 90, 40, 90},
    {"there are challenges on each tab; click the Tavimo logo for a summary of the 'Big Ideas' and "
     "answers.",
     false, 30, 120, 40, 120},
    {"Key terms and support materials are in the menu bar and at ", false, 30, 150, 40, 150},
    {"Planet's Orbit", true, 30, 180, 40, 190},
    {"- Explore visually the obliquity, eccentricity and precession of a planet's orbit.", false,
     50, 210, 60, 220},
    {"Planet View", true, 30, 240, 40, 260},
    {"- Explore how these three parameters change the energy reaching the planet's surface.", false,
     50, 270, 60, 290},
    {"Daily Trends", true, 30, 300, 40, 330},
    {"- See the star's path through the sky at different latitudes through the year.", false, 50,
     330, 60, 360},
    {"Yearly Trends", true, 30, 360, 40, 400},
    {"- Compare daylight and energy patterns at different latitudes throughout the year.", false,
     50, 390, 60, 430},
    {"Earth Comparison", true, 30, 420, 40, 470},
    {"- Explore the planet's energy budget against Earth's.", false, 50, 450, 60, 500},
};

// "Assumptions and Limits of the Simulations".
constexpr TextRow kAssumptionRows[] = {
    {"Assumptions and Limitations of Simulations", true, 40, 30, 40, 30},
    {"The planet orbits its star in one Earth year and has the same mass and rotation rate as "
     "Earth.",
     false, 40, 70, 40, 80},
    {"The mean distance between the star and the planet equals that between the Sun and Earth.",
     false, 40, 100, 40, 110},
    {"The star has the same mass and temperature as the Sun.", false, 40, 130, 40, 140},
    {"The intensity of the star's radiation reaching the planet falls with the square of the "
     "distance.",
     false, 70, 160, 70, 170},
    {"The pop-up menu below shows how much of the Sun's energy reaches the solar system's planets.",
     false, 70, 190, 70, 200},
    {"For planets at other distances from their star, use the graph on that page to find the "
     "factor",
     false, 70, 230, 70, 260},
    {"by which to multiply the total daily solar energy computed for the chosen orbital "
     "parameters.",
     false, 70, 260, 70, 290},
    {"Only the precession of the planet's axis of rotation is modelled, not that of its orbital "
     "plane.",
     false, 40, 300, 40, 350},
    {"Precession 0\u00BA is taken as the axis of rotation leaning in the direction of the planet's "
     "orbit at",
     false, 40, 340, 40, 380},
    {"perihelion; the angle grows to the left (anticlockwise) as seen from above the orbit. There "
     "is",
     false, 40, 370, 40, 410},
    {"no standard scale for precession, so this one was made for these simulations.", false, 40,
     400, 40, 440},
    {"Every orbit is at perihelion on Sol 4 and at aphelion on Sol 186, as Earth's is. The key is "
     "to",
     false, 40, 440, 40, 490},
    {"relate the orientation of the planet's axis of rotation to the positions of perihelion and "
     "aphelion.  ",
     false, 40, 470, 40, 520},
};

// The note beside the table of orbital parameters.
constexpr std::array<const char*, 5> kParametersNote = {
    "There are no", "published values", "of precession for", "the planets in our", "solar system.",
};

// Copies every row into a PageLine, taking both coordinates from the same layout, so the two
// layouts always list the same lines in the same order. For example, the overview's sixth row in
// the Spread layout becomes ("Planet's Orbit", 40, 190, bold).
template <std::size_t N>
std::vector<PageLine> linesOf(const TextRow (&rows)[N], PageLayout layout) {
    std::vector<PageLine> lines;
    lines.reserve(N);
    const bool compact = layout == PageLayout::Compact;
    for (const TextRow& row : rows)
        lines.push_back({QString::fromUtf8(row.text), compact ? row.compactX : row.spreadX,
                         compact ? row.compactY : row.spreadY, row.bold});
    return lines;
}

}  // namespace

std::vector<PageLine> IntroductionTextLines(int page, PageLayout layout) {
    switch (page) {
        case OverviewTextPage: {
            std::vector<PageLine> lines = linesOf(kOverviewRows, layout);
            // The address is appended to the returned copy, not to the table, so each call gets it
            // exactly once. The row ends in "at ", so the page reads "...in the menu bar and at
            // <address>."
            lines[kWebAddressLine].text += QString::fromUtf8(MakerWebAddress) + QLatin1Char('.');
            return lines;
        }
        case AssumptionsTextPage: return linesOf(kAssumptionRows, layout);
        // Picture pages and out-of-range indices get no text lines.
        default: return {};
    }
}

// Relies on the three picture pages having consecutive enum values, 2 to 4.
bool IsPicturePage(int page) { return page >= SolarIntensityPage && page <= MilankovitchPage; }

// Rectangles are derived from the canvas size alone. On the 962 x 561 layout canvas, page 2 gets
// (0, 60, 962, 441), page 4 gets (0, 100, 962, 401), and page 3 gets (0, 50, 762, 561), which
// leaves 200 pixels at the right for the note. A small enough canvas gives a zero or negative
// width or height.
std::optional<QRectF> IntroductionPictureRect(int page, int W, int H) {
    switch (page) {
        case SolarIntensityPage: return QRectF(0, 60, W, H - 120);
        case OrbitalParametersPage: return QRectF(0, 50, W - 200, H);
        case MilankovitchPage: return QRectF(0, 100, W, H - 160);
        default: return std::nullopt;
    }
}

// The five lines stand 180 pixels in from the right edge, inside the 200-pixel gap the picture
// leaves. They are 25 pixels apart, starting 50 above the middle. For W = 962 and H = 561, x is
// 782 and the baselines are 230.5, 255.5, 280.5, 305.5 and 330.5.
std::vector<PageLine> IntroductionPictureNote(int page, int W, int H) {
    std::vector<PageLine> lines;
    // The empty result is what tells DrawIntroductionPage to draw no note.
    if (page != OrbitalParametersPage) return lines;
    const double middle = H / 2.0;
    const double x = W - 180;
    for (std::size_t i = 0; i < kParametersNote.size(); ++i)
        lines.push_back({QString::fromUtf8(kParametersNote[i]), x,
                         middle - 50 + 25 * static_cast<double>(i), false});
    return lines;
}

// The layout is worked out from the surface's own size on every call, so a resized canvas lays the
// page out again with no state kept between calls.
void DrawIntroductionPage(Graphics& g, int page, const QImage& picture) {
    const int W = g.Width();
    const int H = g.Height();
    g.SetForeColor(IntroductionPageColor);
    // The white fill covers whatever page was drawn before. For an index outside 0 to 4 it is all
    // that remains.
    g.FillRect(0, 0, W, H);
    g.SetTextSize(IntroductionTextSize);
    g.SetTextFont(kFont);
    g.SetForeColor(QColor(0, 0, 0));
    // Black bold is the starting state for the text pages; DrawPageLines then switches bold only
    // where a line differs.
    g.SetBold(true);

    if (page == OverviewTextPage || page == AssumptionsTextPage) {
        // The height decides the layout: below 561 the compact positions are used, at 561 or more
        // the spread ones.
        DrawPageLines(g, IntroductionTextLines(page, IntroductionLayoutFor(H)));
        return;
    }
    if (!IsPicturePage(page)) return;

    // The beige fill repaints over the white for the three picture pages.
    g.SetForeColor(PicturePageColor);
    g.FillRect(0, 0, W, H);
    // IsPicturePage has admitted only pages 2 to 4, and IntroductionPictureRect returns a
    // rectangle for each of them, so the optional holds a value here.
    const QRectF rect = *IntroductionPictureRect(page, W, H);
    // A picture that could not be read, or a canvas too small to hold it,
    // leaves the page without it.
    if (!picture.isNull() && rect.width() > 0 && rect.height() > 0)
        g.DrawPicture(picture, rect.x(), rect.y(), rect.width(), rect.height());
    // Only page 3 yields a note. It is drawn after the picture so it lies on top, and in regular
    // weight, since every note line has bold false.
    const std::vector<PageLine> note = IntroductionPictureNote(page, W, H);
    if (!note.empty()) {
        g.SetBold(false);
        g.SetForeColor(QColor(0, 0, 0));
        DrawPageLines(g, note);
    }
}

}  // namespace orrelux
