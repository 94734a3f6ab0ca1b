// The About page: sixteen lines in two layouts chosen by the canvas's height,
// and the maker's logo at 150 x 55.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "content/AboutPage.h"
#include "content/MakerContacts.h"
#include "support/OrbitTestSupport.h"

namespace orrelux {
namespace {

using test::Recording;

// The page colour, checked as the single fill's colour and sampled around the painted logo.
const QColor kPage(245, 245, 200);

TEST(AboutPageTest, LayoutFollowsTheCanvasHeightAtItsLayoutHeight) {
    struct Case {
        int H;
        double lastY;
        std::vector<double> logo;
    };
    // 690 and 689 bracket the switch. Heights from 690 up give the spread layout (last line at
    // 660, logo at y 520). Lower heights give the compact one (last line at 520, logo at y 440).
    const Case cases[] = {
        {690, 660, {250, 520, 150, 55}},
        {800, 660, {250, 520, 150, 55}},
        {689, 520, {250, 440, 150, 55}},
        {500, 520, {250, 440, 150, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.H));
        Recording r(984, c.H);
        QImage logo(150, 55, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        DrawAboutPage(r.g, logo);
        const auto strings = r.Find(GraphicsOp::DrawString);
        ASSERT_EQ(strings.size(), 16u);
        // The second argument of a recorded string is its y, compared here with the final entry of
        // the layout's line table.
        EXPECT_EQ(strings.back().args[1], c.lastY);
        const auto pictures = r.Find(GraphicsOp::DrawPicture);
        ASSERT_EQ(pictures.size(), 1u);
        // Only the first four arguments, x, y, width and height, are compared. Later arguments
        // hold the source image's size.
        EXPECT_EQ(std::vector<double>(pictures[0].args.begin(), pictures[0].args.begin() + 4),
                  c.logo);
        // The logo comes last, over anything beneath it.
        EXPECT_EQ(r.calls.back().op, GraphicsOp::DrawPicture);
    }
}

TEST(AboutPageTest, LinesStandInTheirGroups) {
    // Groups 30 pixels apart inside; 40 (compact) or 60 (spread) between.
    const double compact[] = {30,  60,  90,  120, 150, 190, 220, 250,
                              280, 310, 350, 390, 420, 460, 490, 520};
    // The final entries, 520 and 660, are the lastY values the height test expects for compact and
    // spread.
    const double spread[] = {30,  60,  90,  120, 150, 210, 240, 270,
                             300, 330, 390, 450, 480, 540, 600, 660};
    for (PageLayout layout : {PageLayout::Compact, PageLayout::Spread}) {
        const auto lines = AboutTextLines(layout);
        ASSERT_EQ(lines.size(), 16u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, 20);
            EXPECT_EQ(lines[i].y, layout == PageLayout::Compact ? compact[i] : spread[i]) << i;
            EXPECT_FALSE(lines[i].bold);
        }
    }
}

TEST(AboutPageTest, TextNamesTheMakersAddressesAndSignsOff) {
    const auto lines = AboutTextLines(PageLayout::Spread);
    const QString web = QString::fromUtf8(MakerWebAddress);
    const QString email = QString::fromUtf8(MakerEmailAddress);
    EXPECT_TRUE(lines[5].text.startsWith("Tavimo (" + web + ") ")) << lines[5].text.toStdString();
    EXPECT_TRUE(lines[10].text.endsWith(email + ".")) << lines[10].text.toStdString();
    EXPECT_EQ(lines[13].text, "Happy exploring,");
    EXPECT_EQ(lines[14].text, QString::fromUtf8(MakerSignature));
    // Lines 8 and 9 run on into the next with a blank.
    EXPECT_TRUE(lines[7].text.endsWith("such as "));
    EXPECT_TRUE(lines[8].text.endsWith("games and "));
    // The addresses are on the reserved example domain until real ones exist.
    EXPECT_TRUE(web.endsWith(".example"));
    EXPECT_TRUE(email.endsWith(".example"));
}

TEST(AboutPageTest, DrawsBlackHelvetica20OnThePage) {
    Recording r(984, 690);
    // An empty image still gives the page fill and all the text.
    DrawAboutPage(r.g, QImage());
    const auto fills = r.Find(GraphicsOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, kPage);
    // The single fill covers the whole 984 × 690 canvas.
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, 984, 690}));
    for (const auto& s : r.Find(GraphicsOp::DrawString)) {
        EXPECT_EQ(s.color, QColor(0, 0, 0));
        EXPECT_EQ(s.font, "Helvetica");
        EXPECT_EQ(s.textSize, 20);
        EXPECT_FALSE(s.bold);
    }
}

// The text fits the canvas at its layout width, and no line near the logo
// runs under it.
TEST(AboutPageTest, LinesFitAndKeepClearOfTheLogo) {
    // This Graphics has no painter and is used only to measure string widths at the layout size.
    Graphics g(nullptr, AboutLayoutWidth, AboutLayoutHeight);
    g.SetTextFont("Helvetica");
    g.SetTextSize(AboutTextSize);
    for (PageLayout layout : {PageLayout::Compact, PageLayout::Spread}) {
        const QRectF logo = AboutLogoRect(layout);
        for (const PageLine& line : AboutTextLines(layout)) {
            const double right = line.x + g.StringWidth(line.text);
            // Each line must end at least 10 pixels short of the layout's right edge.
            EXPECT_LT(right, AboutLayoutWidth - 10) << line.text.toStdString();
            // A line's glyphs reach about 15 pixels above and 5 below its baseline.
            const bool besideLogo = line.y + 5 > logo.top() && line.y - 15 < logo.bottom();
            if (besideLogo) {
                EXPECT_LT(right, logo.left()) << line.text.toStdString();
            }
        }
    }
}

TEST(AboutPageTest, LogoIs150By55WhateverItsFileSize) {
    // The sizes are the exact size, a double-size image and a tall image of a different shape.
    // Each is drawn into 150 × 55, and its own size is passed after the rectangle.
    for (QSize size : {QSize(150, 55), QSize(300, 110), QSize(40, 200)}) {
        QImage logo(size, QImage::Format_RGB32);
        logo.fill(QColor(200, 0, 0));
        Recording r(984, 690);
        DrawAboutPage(r.g, logo);
        const auto pictures = r.Find(GraphicsOp::DrawPicture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].args, (std::vector<double>{250, 520, 150, 55, double(size.width()),
                                                         double(size.height())}));

        // Painted, the logo fills exactly its rectangle.
        QImage canvas(984, 690, QImage::Format_RGB32);
        QPainter painter(&canvas);
        Graphics surface(&painter, 984, 690);
        DrawAboutPage(surface, logo);
        painter.end();
        // The logo spans x 250 to 400 and y 520 to 575. (252, 522) and (397, 572) lie just inside
        // two opposite corners. (403, 545) lies just right of the logo and (325, 578) just below
        // it, so both show the page colour.
        EXPECT_EQ(canvas.pixelColor(252, 522), QColor(200, 0, 0));
        EXPECT_EQ(canvas.pixelColor(397, 572), QColor(200, 0, 0));
        EXPECT_EQ(canvas.pixelColor(403, 545), kPage);
        EXPECT_EQ(canvas.pixelColor(325, 578), kPage);
    }
}

TEST(AboutPageTest, MissingLogoLeavesThePageWithoutIt) {
    // Height 689 selects the compact layout. Without a logo, no picture is drawn, but all sixteen
    // lines are still written.
    Recording r(984, 689);
    DrawAboutPage(r.g, QImage());
    EXPECT_TRUE(r.Find(GraphicsOp::DrawPicture).empty());
    EXPECT_EQ(r.Find(GraphicsOp::DrawString).size(), 16u);
}

}  // namespace
}  // namespace orrelux
