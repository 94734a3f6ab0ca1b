#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "export/DiagramExport.h"

namespace orrelux {
namespace {

const QString CR = QString(QChar(13));

// Save steps that record what the action asked for instead of opening anything.
struct FakeSteps {
    std::vector<QString> messages;
    std::vector<QImage> exported;
    bool saves = true;
    ExportSteps steps() {
        return {[this](const QImage& p) {
                    exported.push_back(p);
                    return saves;
                },
                [this](const QString& text) { messages.push_back(text); }};
    }
};

TEST(DiagramExport, TabsWithoutADiagramAreRefused) {
    FakeSteps fake;
    EXPECT_FALSE(SaveDiagram(TabDrawing{}, CR, fake.steps()));
    EXPECT_EQ(fake.messages, std::vector<QString>{"Picture can't be saved from this tab panel."});
    EXPECT_TRUE(fake.exported.empty());
}

TEST(DiagramExport, ReportsTheOutcomeAndReturnsTrueEitherWay) {
    int draws = 0;
    const TabDrawing drawing = [&](Graphics& g) {
        ++draws;
        EXPECT_EQ(g.Width(), 800);
        EXPECT_EQ(g.Height(), 700);
    };
    FakeSteps saved;
    EXPECT_TRUE(SaveDiagram(drawing, CR, saved.steps()));
    EXPECT_EQ(saved.messages, std::vector<QString>{"Picture was saved"});

    FakeSteps cancelled;
    cancelled.saves = false;
    EXPECT_TRUE(SaveDiagram(drawing, CR, cancelled.steps()));
    ASSERT_EQ(cancelled.messages.size(), 1u);
    const QString text = cancelled.messages[0];
    EXPECT_EQ(text,
              "Picture was not saved\r\rIf using PC and image not saved, check that have a "
              "recent version of QuickTime.  If not, save as BMP file.");
    EXPECT_EQ(text.count(QChar(13)), 2);
    EXPECT_EQ(draws, 2);
}

TEST(DiagramExport, PictureIsFilledBeforeDrawingAndHasTheExportSize) {
    const QImage blank = ExportPicture([](Graphics&) {});
    EXPECT_EQ(blank.size(), QSize(800, 700));
    EXPECT_EQ(blank.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(blank.pixelColor(799, 699), QColor(Qt::white));
    const QImage drawn = ExportPicture([](Graphics& g) {
        g.SetForeColor(QColor(0, 0, 0));
        g.FillRect(0, 0, g.Width(), g.Height());
    });
    EXPECT_EQ(drawn.pixelColor(400, 350), QColor(Qt::black));
}

TEST(DiagramExport, SavedPicturesReadBackInEachType) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = ExportPicture([](Graphics& g) {
        g.SetForeColor(QColor(200, 30, 30));
        g.FillOval(100, 100, 300, 200);
    });
    for (const PictureFileType& type : PictureFileTypes()) {
        const QString name = WithPictureSuffix(dir.filePath("diagram"), type);
        EXPECT_TRUE(name.endsWith('.' + type.suffix));
        ASSERT_TRUE(WritePicture(picture, name, type)) << name.toStdString();
        const QImage back(name);
        EXPECT_EQ(back.size(), QSize(800, 700)) << name.toStdString();
    }
    // A name with a suffix of its own keeps it; an unwritable place is not saved.
    EXPECT_EQ(WithPictureSuffix("orbit.bmp", PictureFileTypes()[0]), "orbit.bmp");
    EXPECT_FALSE(
        WritePicture(picture, dir.filePath("missing/folder/x.png"), PictureFileTypes()[0]));
    EXPECT_FALSE(WritePicture(picture, QString(), PictureFileTypes()[0]));
}

// A name typed with a picture suffix of its own is written in that type, so a
// file called .bmp holds a BMP; a bare name gets the chosen type's suffix, and
// a name is never changed once it has a suffix (the dialog asked about it).
TEST(DiagramExport, TheNamesOwnPictureSuffixDecidesTheType) {
    const auto& types = PictureFileTypes();
    const PictureFileType& png = types[0];
    const PictureFileType& jpeg = types[1];
    const PictureFileType& bmp = types[2];
    struct Case {
        QString typed;
        const PictureFileType* chosen;
        QString written;
        const PictureFileType* type;
    };
    const Case cases[] = {
        {"/tmp/orbit", &png, "/tmp/orbit.png", &png},
        {"/tmp/orbit", &jpeg, "/tmp/orbit.jpg", &jpeg},
        {"/tmp/orbit", &bmp, "/tmp/orbit.bmp", &bmp},
        {"/tmp/orbit.bmp", &png, "/tmp/orbit.bmp", &bmp},
        {"/tmp/orbit.JPEG", &png, "/tmp/orbit.JPEG", &jpeg},
        {"/tmp/orbit.Png", &bmp, "/tmp/orbit.Png", &png},
        {"/tmp/sol.200", &png, "/tmp/sol.200", &png},
        {"/tmp/sol.200", &bmp, "/tmp/sol.200", &bmp},
        {"/tmp/pictures.bmp/orbit", &jpeg, "/tmp/pictures.bmp/orbit.jpg", &jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const PictureFile file = PictureFileFor(c.typed, *c.chosen);
        EXPECT_EQ(file.fileName, c.written);
        EXPECT_EQ(file.type, c.type);
    }

    // Written that way, the file holds the type its suffix names.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = ExportPicture([](Graphics&) {});
    const PictureFile file = PictureFileFor(dir.filePath("orbit.bmp"), png);
    ASSERT_TRUE(WritePicture(picture, file.fileName, *file.type));
    QFile written(file.fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(2), QByteArray("BM"));
}

}  // namespace
}  // namespace orrelux
