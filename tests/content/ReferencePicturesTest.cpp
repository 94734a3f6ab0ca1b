// The three reference pictures drawn at build time: beside the program,
// readable, twice the size of their page's rectangle at the page's layout
// size, and the orbital parameters' bottom margin left empty.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "content/OverviewPages.h"
#include "content/ProjectPictures.h"

namespace orrelux {
namespace {

const QColor kBeige(243, 242, 232);

// The share of the picture's pixels that are not its background.
double InkedShare(const QImage& picture, int fromRow, int toRow) {
    long inked = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < picture.width(); ++x) inked += picture.pixelColor(x, y) != kBeige;
    return double(inked) / (double(picture.width()) * (toRow - fromRow));
}

TEST(ReferencePicturesTest, ArePresentAndTwiceTheirPageRectangle) {
    struct Case {
        int page;
        const QImage& picture;
    };
    const Case cases[] = {
        {SolarIntensityPage, PlanetsSolarIntensity()},
        {OrbitalParametersPage, PlanetOrbitalParameters()},
        {MilankovitchPage, MilankovitchCycles()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_FALSE(c.picture.isNull()) << "the picture beside the program";
        const QRectF rect =
            *IntroductionPictureRect(c.page, IntroductionLayoutWidth, IntroductionLayoutHeight);
        EXPECT_EQ(c.picture.size(), (rect.size() * 2).toSize());
        // Drawn on the page's own background, and not empty.
        EXPECT_EQ(c.picture.pixelColor(0, 0), kBeige);
        EXPECT_GT(InkedShare(c.picture, 0, c.picture.height()), 0.05);
    }
    EXPECT_EQ(PlanetsSolarIntensity().size(), QSize(1924, 882));
    EXPECT_EQ(PlanetOrbitalParameters().size(), QSize(1524, 1122));
    EXPECT_EQ(MilankovitchCycles().size(), QSize(1924, 802));
}

TEST(ReferencePicturesTest, OrbitalParametersLeaveTheRowsBelowTheCanvasEmpty) {
    // The page puts the picture 50 pixels down at the canvas's full height:
    // its last 50 page pixels, 100 picture rows, fall below the canvas.
    const QImage& picture = PlanetOrbitalParameters();
    ASSERT_FALSE(picture.isNull());
    const int height = picture.height();
    EXPECT_EQ(InkedShare(picture, height - 100, height), 0);
    // The rows just above hold the table's notes.
    EXPECT_GT(InkedShare(picture, height - 200, height - 100), 0);
}

}  // namespace
}  // namespace orrelux
