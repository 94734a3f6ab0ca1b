/*
 * Builds and draws the About page. Each of its sixteen text rows carries two y positions, one for
 * the compact layout and one for the spread layout, and the canvas height picks between them.
 * AboutTextLines keeps one y per row and puts every row at x 20, unbolded. DrawAboutPage fills the
 * background, sets black Helvetica at size 20, hands those lines to DrawPageLines and then draws
 * the logo in the rectangle for the same layout.
 */
#include "content/AboutPage.h"

#include "content/MakerContacts.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");

// One row of the page: its text and its y in each layout. The x is shared and set by
// AboutTextLines.
struct AboutRow {
    QString text;
    double compactY;
    double spreadY;
};

// Groups are 30 pixels apart inside, 40 (compact) or 60 (spread) between.
std::vector<AboutRow> aboutRows() {
    // The maker's addresses come from MakerContacts as UTF-8 and are spliced into the maker and
    // suggestion rows.
    const QString web = QString::fromUtf8(MakerWebAddress);
    const QString email = QString::fromUtf8(MakerEmailAddress);
    return {
        // What the software is for.
        {QStringLiteral(
             "The Orrelux software goes beyond Tavimo's Calvora simulations. It lets you"),
         30, 30},
        {QStringLiteral(
             "explore how Earth would change if its orbital parameters were different, and "
             "understand how the"),
         60, 60},
        {QStringLiteral(
             "small changes in Earth's orbit help to create the recent cycles of ice ages. "
             "A planet's energy budget"),
         90, 90},
        {QStringLiteral("is the foundation for an understanding of ecology, environmental science, "
                        "geology, meteorology and"),
         120, 120},
        {QStringLiteral("oceanography (listed in alphabetical order, so that no science need feel "
                        "left out)."),
         150, 150},
        // The maker.
        {QStringLiteral("Tavimo (") + web +
             QStringLiteral(") offers educational experiences called arcs, with the depth"),
         190, 210},
        {QStringLiteral(
             "of a semester-long course, in which learners choose their own path through "
             "the material and decide what"),
         220, 240},
        {QStringLiteral("to explore, how deeply and when, either alone or in teams, choosing among "
                        "activities such as "),
         250, 270},
        {QStringLiteral("reading, inexpensive experiments, data analysis, challenges, software "
                        "simulations, games and "),
         280, 300},
        {QStringLiteral("self-graded assessments. The learner's questions drive the learning."),
         310, 330},
        // Suggestions.
        {QStringLiteral(
             "We welcome suggestions for improving this software; please send them to ") +
             email + QLatin1Char('.'),
         350, 390},
        // Terms of use.
        {QStringLiteral("You may use and share Orrelux freely for learning and teaching, in class "
                        "and at home;"),
         390, 450},
        {QStringLiteral("you may not sell it. It comes as it is, without warranty of any kind."),
         420, 480},
        {QStringLiteral("Happy exploring,"), 460, 540},
        {QString::fromUtf8(MakerSignature), 490, 600},
        {QString::fromUtf8("Copyright \u00A9 Tavimo. All other rights reserved."), 520, 660},
    };
}

}  // namespace

std::vector<PageLine> AboutTextLines(PageLayout layout) {
    std::vector<PageLine> lines;
    // AboutLineCount (16) matches the rows aboutRows returns, so the vector never reallocates
    // while it is filled.
    lines.reserve(AboutLineCount);
    const bool compact = layout == PageLayout::Compact;
    // aboutRows builds its strings anew on every call, so nothing is held between repaints.
    for (const AboutRow& row : aboutRows())
        lines.push_back({row.text, 20, compact ? row.compactY : row.spreadY, false});
    return lines;
}

QRectF AboutLogoRect(PageLayout layout) {
    return QRectF(250, layout == PageLayout::Compact ? 440 : 520, 150, 55);
}

void DrawAboutPage(Graphics& g, const QImage& logo) {
    g.SetForeColor(AboutPageColor);
    // Filling the whole surface first removes whatever an earlier frame left there.
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(QColor(0, 0, 0));
    g.SetTextSize(AboutTextSize);
    g.SetTextFont(kFont);
    // The page lines are drawn unbolded, so a bold setting left by earlier drawing is switched off
    // first.
    if (g.Bold()) g.SetBold(false);
    // The layout follows the height of this surface, not the window. A picture of another height
    // is compared with AboutLayoutHeight (690) by AboutLayoutFor, so the text and the logo both
    // use the layout that height calls for.
    const PageLayout layout = AboutLayoutFor(g.Height());
    DrawPageLines(g, AboutTextLines(layout));
    // The logo is drawn last, so it lies over any text inside its rectangle. A null image is
    // skipped and the page is drawn without it.
    if (!logo.isNull()) {
        const QRectF rect = AboutLogoRect(layout);
        g.DrawPicture(logo, rect.x(), rect.y(), rect.width(), rect.height());
    }
}

}  // namespace orrelux
