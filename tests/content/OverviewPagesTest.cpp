// The Overview tab's pages: text pages in two layouts chosen by the canvas's
// height, picture pages scaled into their rectangles, page 3's note.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "content/MakerContacts.h"
#include "content/OverviewPages.h"
#include "support/OrbitTestSupport.h"

namespace orrelux {
namespace {

using test::Recording;
using test::U;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBeige(243, 242, 232);

QImage SmallPicture() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    return picture;
}

TEST(OverviewPagesTest, LayoutFollowsTheCanvasHeightAtItsLayoutHeight) {
    // page, canvas height, expected last line (x, y)
    struct Case {
        int page;
        int H;
        double x;
        double y;
    };
    const Case cases[] = {
        {0, 561, 60, 500}, {0, 562, 60, 500}, {0, 560, 50, 450}, {0, 300, 50, 450},
        {1, 561, 40, 520}, {1, 900, 40, 520}, {1, 560, 40, 470}, {1, 100, 40, 470},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", height " + std::to_string(c.H));
        Recording r(962, c.H);
        DrawIntroductionPage(r.g, c.page, QImage());
        const auto strings = r.Find(GraphicsOp::DrawString);
        ASSERT_EQ(strings.size(), c.page == 0 ? 15u : 14u);
        EXPECT_EQ(strings.back().args[0], c.x);
        EXPECT_EQ(strings.back().args[1], c.y);
    }
    EXPECT_EQ(IntroductionLayoutFor(IntroductionLayoutHeight), PageLayout::Spread);
    EXPECT_EQ(IntroductionLayoutFor(IntroductionLayoutHeight - 1), PageLayout::Compact);
}

TEST(OverviewPagesTest, OverviewTextHasItsTitleHeadingsAndDescriptions) {
    Recording r(962, 561);
    DrawIntroductionPage(r.g, OverviewTextPage, QImage());
    // The page is white first, then black Helvetica 20.
    ASSERT_FALSE(r.calls.empty());
    const auto fills = r.Find(GraphicsOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, kWhite);
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, 962, 561}));

    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_EQ(strings.size(), 15u);
    for (const auto& s : strings) {
        EXPECT_EQ(s.color, kBlack);
        EXPECT_EQ(s.textSize, 20);
        EXPECT_EQ(s.font, "Helvetica");
    }
    EXPECT_EQ(strings[0].text, "The Orrelux");
    EXPECT_TRUE(strings[0].bold);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(strings[i].bold) << i;
    EXPECT_TRUE(strings[4].text.endsWith(QString::fromUtf8(MakerWebAddress) + "."))
        << strings[4].text.toStdString();

    // The five headings are the simulation tabs, in tab order, each followed
    // by its description.
    const char* headings[] = {"Planet's Orbit", "Planet View", "Daily Trends", "Yearly Trends",
                              "Earth Comparison"};
    const double spreadY[] = {190, 260, 330, 400, 470};
    for (int k = 0; k < 5; ++k) {
        const auto& heading = strings[5 + 2 * k];
        const auto& description = strings[6 + 2 * k];
        EXPECT_EQ(heading.text, headings[k]);
        EXPECT_TRUE(heading.bold);
        EXPECT_EQ(heading.args, (std::vector<double>{40, spreadY[k]}));
        EXPECT_TRUE(description.text.startsWith("- ")) << description.text.toStdString();
        EXPECT_FALSE(description.bold);
        EXPECT_EQ(description.args, (std::vector<double>{60, spreadY[k] + 30}));
    }
}

TEST(OverviewPagesTest, AssumptionsPageTitleAndIndentedLines) {
    const auto lines = IntroductionTextLines(AssumptionsTextPage, PageLayout::Compact);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].text, "Assumptions and Limitations of Simulations");
    EXPECT_TRUE(lines[0].bold);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].bold);
        EXPECT_EQ(lines[i].x, i >= 4 && i <= 7 ? 70 : 40) << i;
    }
    // The last line ends with two blanks.
    EXPECT_TRUE(lines.back().text.endsWith("n.  "));
    EXPECT_TRUE(IntroductionTextLines(2, PageLayout::Spread).empty());
}

// Every line of both text pages fits on the canvas at its layout width, in
// both layouts, in the font the page draws with.
TEST(OverviewPagesTest, EveryTextLineFitsTheCanvasWidth) {
    Graphics g(nullptr, IntroductionLayoutWidth, IntroductionLayoutHeight);
    g.SetTextFont("Helvetica");
    g.SetTextSize(IntroductionTextSize);
    for (int page : {0, 1})
        for (PageLayout layout : {PageLayout::Compact, PageLayout::Spread})
            for (const PageLine& line : IntroductionTextLines(page, layout)) {
                g.SetBold(line.bold);
                EXPECT_LT(line.x + g.StringWidth(line.text), IntroductionLayoutWidth - 10)
                    << line.text.toStdString();
            }
}

TEST(OverviewPagesTest, PicturePagesScaleTheirPictureIntoTheirRectangle) {
    struct Case {
        int page;
        std::vector<double> rect;
    };
    const Case cases[] = {
        {SolarIntensityPage, {0, 60, 962, 441}},
        {OrbitalParametersPage, {0, 50, 762, 561}},
        {MilankovitchPage, {0, 100, 962, 401}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Recording r(962, 561);
        DrawIntroductionPage(r.g, c.page, SmallPicture());
        const auto fills = r.Find(GraphicsOp::FillRect);
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].color, kWhite);
        EXPECT_EQ(fills[1].color, kBeige);
        EXPECT_EQ(fills[1].args, (std::vector<double>{0, 0, 962, 561}));
        const auto pictures = r.Find(GraphicsOp::DrawPicture);
        ASSERT_EQ(pictures.size(), 1u);
        // Destination rectangle, then the whole picture as the source.
        std::vector<double> expected = c.rect;
        expected.insert(expected.end(), {40, 30});
        EXPECT_EQ(pictures[0].args, expected);
        EXPECT_EQ(r.Find(GraphicsOp::DrawString).size(), c.page == OrbitalParametersPage ? 5u : 0u);
    }
    // On another size the rectangles follow the canvas.
    EXPECT_EQ(*IntroductionPictureRect(SolarIntensityPage, 1200, 700), QRectF(0, 60, 1200, 580));
    EXPECT_EQ(*IntroductionPictureRect(OrbitalParametersPage, 1200, 700), QRectF(0, 50, 1000, 700));
    EXPECT_EQ(*IntroductionPictureRect(MilankovitchPage, 1200, 700), QRectF(0, 100, 1200, 540));
    EXPECT_FALSE(IntroductionPictureRect(OverviewTextPage, 962, 561));
}

TEST(OverviewPagesTest, OrbitalParametersNoteStandsAtTheRightAroundTheMiddle) {
    Recording r(962, 561);
    DrawIntroductionPage(r.g, OrbitalParametersPage, SmallPicture());
    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_EQ(strings.size(), 5u);
    const char* texts[] = {"There are no", "published values", "of precession for",
                           "the planets in our", "solar system."};
    const double ys[] = {230.5, 255.5, 280.5, 305.5, 330.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(strings[i].text, texts[i]);
        EXPECT_EQ(strings[i].args, (std::vector<double>{782, ys[i]}));
        EXPECT_FALSE(strings[i].bold);
        EXPECT_EQ(strings[i].color, kBlack);
        EXPECT_EQ(strings[i].textSize, 20);
    }
    // The note is drawn after the picture, so the picture never covers it.
    long picture = -1, note = -1;
    for (std::size_t i = 0; i < r.calls.size(); ++i) {
        if (r.calls[i].op == GraphicsOp::DrawPicture) picture = static_cast<long>(i);
        if (r.calls[i].op == GraphicsOp::DrawString && note < 0) note = static_cast<long>(i);
    }
    EXPECT_LT(picture, note);
}

TEST(OverviewPagesTest, MissingPictureLeavesThePageWithoutIt) {
    for (int page : {2, 3, 4}) {
        SCOPED_TRACE(page);
        Recording r(962, 561);
        DrawIntroductionPage(r.g, page, QImage());
        EXPECT_TRUE(r.Find(GraphicsOp::DrawPicture).empty());
        EXPECT_EQ(r.Find(GraphicsOp::FillRect, kBeige).size(), 1u);
        EXPECT_EQ(r.Find(GraphicsOp::DrawString).size(), page == 3 ? 5u : 0u);

        // Painted for real, the page is its background (and the note).
        QImage canvas(962, 561, QImage::Format_RGB32);
        canvas.fill(Qt::red);
        QPainter painter(&canvas);
        Graphics g(&painter, 962, 561);
        DrawIntroductionPage(g, page, QImage());
        painter.end();
        EXPECT_EQ(canvas.pixelColor(5, 5), kBeige);
        EXPECT_EQ(canvas.pixelColor(400, 300), kBeige);
    }
}

TEST(OverviewPagesTest, TooSmallACanvasDrawsNoPicture) {
    // Narrower than the note's column: the picture would have no width.
    Recording r(150, 561);
    DrawIntroductionPage(r.g, OrbitalParametersPage, SmallPicture());
    EXPECT_TRUE(r.Find(GraphicsOp::DrawPicture).empty());
    Recording flat(962, 100);
    DrawIntroductionPage(flat.g, SolarIntensityPage, SmallPicture());
    EXPECT_TRUE(flat.Find(GraphicsOp::DrawPicture).empty());
}

TEST(OverviewPagesTest, AnIndexOutsideThePagesLeavesTheCanvasWhite) {
    for (int page : {-1, 5, 99}) {
        Recording r(962, 561);
        DrawIntroductionPage(r.g, page, SmallPicture());
        EXPECT_TRUE(r.Find(GraphicsOp::DrawString).empty());
        EXPECT_TRUE(r.Find(GraphicsOp::DrawPicture).empty());
        const auto fills = r.Find(GraphicsOp::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].color, kWhite);
    }
}

TEST(OverviewPagesTest, BackFromAPicturePageToTheTextLeavesNoBeige) {
    QImage canvas(962, 561, QImage::Format_RGB32);
    QPainter painter(&canvas);
    Graphics g(&painter, 962, 561);
    DrawIntroductionPage(g, MilankovitchPage, SmallPicture());
    ASSERT_EQ(canvas.pixelColor(5, 5), kBeige);
    DrawIntroductionPage(g, OverviewTextPage, SmallPicture());
    painter.end();
    int beige = 0, picture = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor c = canvas.pixelColor(x, y);
            beige += c == kBeige;
            picture += c == QColor(10, 120, 200);
        }
    EXPECT_EQ(beige, 0);
    EXPECT_EQ(picture, 0);
    EXPECT_EQ(canvas.pixelColor(950, 550), kWhite);
}

// The assumptions page says every orbit is at perihelion on Sol 4 and at
// aphelion on Sol 186, and that precession 0º has the axis leaning the way
// the planet moves at perihelion: the model agrees.
TEST(OverviewPagesTest, AssumptionsAgreeWithTheModel) {
    const auto lines = IntroductionTextLines(AssumptionsTextPage, PageLayout::Spread);
    ASSERT_TRUE(lines[12].text.contains("perihelion on Sol 4 and at aphelion on Sol 186"));
    ASSERT_TRUE(lines[9].text.startsWith(U("Precession 0\u00BA is taken as")));

    for (double eccentricity : {0.017, 0.3}) {
        OrreluxModel m = OpenedModel();
        m.Eccentricity[1] = eccentricity;
        m.Precession[1] = 0;
        m.CalculateYearOfDeclinations(1);
        double nearest = 1e9, farthest = 0;
        for (int sol = 1; sol <= 365; ++sol) {
            nearest = std::min(nearest, m.rDistance[sol]);
            farthest = std::max(farthest, m.rDistance[sol]);
        }
        EXPECT_EQ(m.rDistance[4], nearest);
        EXPECT_NEAR(m.rDistance[186], farthest, 1e-12);
        // The north end of the axis leans towards the star at the northern
        // summer solstice; with precession 0 the star then lies ahead of the
        // planet's motion at perihelion, a quarter turn on from perihelion's
        // direction: the planet is three quarters of a turn round its orbit.
        if (eccentricity == 0.017) {
            const double turn = (m.solSummerSolistice - 4) / 365.0;
            EXPECT_NEAR(turn, 0.75, 0.02) << m.solSummerSolistice;
        }
    }
}

}  // namespace
}  // namespace orrelux
