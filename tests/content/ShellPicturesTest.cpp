// The project pictures: read once from beside the program, retried while missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "content/ProjectPictures.h"

namespace orrelux {
namespace {

TEST(ProjectPicturesTest, LogoIsReadOnceFromTheProgramsFolder) {
    const QImage& first = Tavimosmall();
    ASSERT_FALSE(first.isNull()) << "Tavimosmall.png beside the program";
    EXPECT_EQ(first.size(), QSize(150, 55));
    const int reads = ProjectPictureCache(0).Reads();
    const QImage& second = Tavimosmall();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ProjectPictureCache(0).Reads(), reads);
    EXPECT_EQ(ProjectPictureCache(0).FileName(), "Tavimosmall.png");
    EXPECT_EQ(ProjectPictureCache(1).FileName(), "PlanetsSolarIntensity.png");
    EXPECT_EQ(ProjectPictureCache(2).FileName(), "PlanetOrbitalParameters.png");
    EXPECT_EQ(ProjectPictureCache(3).FileName(), "MilankovitchCycles.png");
}

TEST(ProjectPicturesTest, ResolvesAgainstTheProgramsFolderNotTheWorkingDirectory) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    PictureCache cache(QStringLiteral("Tavimosmall.png"));
    EXPECT_FALSE(cache.Picture().isNull());
    QDir::setCurrent(previous);
}

TEST(ProjectPicturesTest, MissingFileGivesNoPictureAndIsTriedAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PictureCache cache(QStringLiteral("MilankovitchCycles.png"));
    EXPECT_TRUE(cache.PictureFrom(folder.path()).isNull());
    EXPECT_TRUE(cache.PictureFrom(folder.path()).isNull());
    EXPECT_EQ(cache.Reads(), 2);

    // Once the file is there it is read, then kept even if the file goes.
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    const QString path = QDir(folder.path()).filePath("MilankovitchCycles.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    const QImage& loaded = cache.PictureFrom(folder.path());
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(12, 7));
    EXPECT_EQ(cache.Reads(), 3);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(&cache.PictureFrom(folder.path()), &loaded);
    EXPECT_FALSE(loaded.isNull());
    EXPECT_EQ(cache.Reads(), 3);
}

TEST(ProjectPicturesTest, ReferencePicturesAreIndependentSlots) {
    // Asking for one reference picture leaves the others and the logo as
    // they were.
    const int logoReads = ProjectPictureCache(0).Reads();
    const int otherReads = ProjectPictureCache(2).Reads();
    const int reads = ProjectPictureCache(1).Reads();
    PlanetsSolarIntensity();
    const bool missing = PlanetsSolarIntensity().isNull();
    EXPECT_EQ(ProjectPictureCache(0).Reads(), logoReads);
    EXPECT_EQ(ProjectPictureCache(2).Reads(), otherReads);
    // A missing file is asked for at every call; a present one at most once.
    EXPECT_EQ(ProjectPictureCache(1).Reads(), missing ? reads + 2 : 1);
}

}  // namespace
}  // namespace orrelux
