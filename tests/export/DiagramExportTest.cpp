#include <gtest/gtest.h>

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
    EXPECT_EQ(text, "Picture was not saved\r\rIf using PC and image not saved, check that have a "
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
    EXPECT_FALSE(WritePicture(picture, dir.filePath("missing/folder/x.png"), PictureFileTypes()[0]));
    EXPECT_FALSE(WritePicture(picture, QString(), PictureFileTypes()[0]));
}

}  // namespace
}  // namespace orrelux
