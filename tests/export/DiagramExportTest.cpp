#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <optional>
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
    // A name with the type's suffix keeps it; an unwritable place is not saved.
    EXPECT_EQ(WithPictureSuffix("orbit.PNG", PictureFileTypes()[0]), "orbit.PNG");
    EXPECT_FALSE(
        WritePicture(picture, dir.filePath("missing/folder/x.png"), PictureFileTypes()[0]));
    EXPECT_FALSE(WritePicture(picture, QString(), PictureFileTypes()[0]));
}

// A name typed with a picture suffix of its own is written in that type, so a
// file called .bmp holds a BMP; any other name is written in the chosen type
// and ends in that type's suffix, so what a viewer expects is what it finds.
TEST(DiagramExport, TheNameWrittenEndsInTheSuffixOfTheTypeWritten) {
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
        {"/tmp/pic.", &png, "/tmp/pic.png", &png},
        {"/tmp/pic..", &bmp, "/tmp/pic.bmp", &bmp},
        {"/tmp/pic.gif", &jpeg, "/tmp/pic.gif.jpg", &jpeg},
        {"/tmp/my.diagram", &bmp, "/tmp/my.diagram.bmp", &bmp},
        {"/tmp/sol.200", &png, "/tmp/sol.200.png", &png},
        {"/tmp/pictures.bmp/orbit", &jpeg, "/tmp/pictures.bmp/orbit.jpg", &jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const PictureFile file = PictureFileFor(c.typed, *c.chosen);
        EXPECT_EQ(file.fileName, c.written);
        EXPECT_EQ(file.type, c.type);
        EXPECT_EQ(PictureFileTypeOfName(file.fileName), file.type);
    }

    // Written that way, the file holds the type its suffix names.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = ExportPicture([](Graphics&) {});
    const struct {
        QString typed;
        const PictureFileType* chosen;
        QByteArray magic;
    } written[] = {{"orbit.bmp", &png, "BM"},
                   {"pic.gif", &jpeg, "\xFF\xD8"},
                   {"my.diagram", &bmp, "BM"},
                   {"pic.", &png, "\x89PNG"}};
    for (const auto& w : written) {
        const PictureFile file = PictureFileFor(dir.filePath(w.typed), *w.chosen);
        ASSERT_TRUE(WritePicture(picture, file.fileName, *file.type));
        QFile back(file.fileName);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << file.fileName.toStdString();
        EXPECT_EQ(back.read(w.magic.size()), w.magic) << file.fileName.toStdString();
    }
}

// The whole contents of every file in the folder, by name.
std::map<QString, QByteArray> FolderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) contents[name] = file.readAll();
    }
    return contents;
}

// Writes that fail after the file was opened: the format is refused, or the
// disk takes only part of the picture. The old picture is left whole and no
// temporary file stays behind.
TEST(DiagramExport, AFailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("orbit.bmp");
    const PictureFileType& bmp = PictureFileTypes()[2];
    ASSERT_TRUE(WritePicture(QImage(20, 10, QImage::Format_RGB32), name, bmp));
    const auto before = FolderContents(dir.path());
    ASSERT_EQ(before.size(), 1u);
    const QImage picture = ExportPicture([](Graphics& g) {
        g.SetForeColor(QColor(200, 30, 30));
        g.FillOval(100, 100, 300, 200);
    });

    const PictureFileType refused{QStringLiteral("No picture (*.bmp)"), QStringLiteral("bmp"),
                                  "NO-SUCH-FORMAT"};
    EXPECT_FALSE(WritePicture(picture, name, refused));
    EXPECT_EQ(FolderContents(dir.path()), before);

    // The 2 MB picture meets a 64 KiB limit on the size of any file written.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{64 * 1024, limit.rlim_max};
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WritePicture(picture, name, bmp);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(FolderContents(dir.path()), before);

    // With room again, the same write replaces the old picture.
    ASSERT_TRUE(WritePicture(picture, name, bmp));
    EXPECT_EQ(QImage(name).size(), QSize(800, 700));
    EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
}

// A save dialog and a question that answer as told and record what they were asked.
struct FakeDialog {
    QString typed;
    const PictureFileType* chosen = &PictureFileTypes()[0];
    bool cancels = false;
    bool replaces = false;
    std::vector<QString> openedIn;
    std::vector<QString> askedAbout;
    SaveDialogSteps steps() {
        return {[this](const QString& folder) -> std::optional<SaveDialogSteps::Choice> {
                    openedIn.push_back(folder);
                    if (cancels) return std::nullopt;
                    return SaveDialogSteps::Choice{typed, chosen};
                },
                [this](const QString& fileName) {
                    askedAbout.push_back(fileName);
                    return replaces;
                }};
    }
};

QImage Filled(QColor colour) {
    QImage picture(800, 700, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// "pic." saved twice: the first save writes pic.png, which the dialog never
// named; the second asks before replacing it, and No writes nothing.
TEST(DiagramExport, ANameTheDialogDidNotConfirmIsAskedAboutBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeDialog dialog;
    dialog.typed = dir.filePath("pic.");
    PictureSaver saver(dialog.steps(), dir.path());
    const QString written = dir.filePath("pic.png");

    ASSERT_TRUE(saver.Save(Filled(Qt::red)));
    EXPECT_TRUE(dialog.askedAbout.empty());
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));

    EXPECT_FALSE(saver.Save(Filled(Qt::blue)));
    EXPECT_EQ(dialog.askedAbout, std::vector<QString>{written});
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));

    dialog.replaces = true;
    EXPECT_TRUE(saver.Save(Filled(Qt::blue)));
    EXPECT_EQ(dialog.askedAbout.size(), 2u);
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::blue));

    // The dialog asked about a name it confirmed itself: no second question.
    dialog.typed = written;
    dialog.replaces = false;
    EXPECT_TRUE(saver.Save(Filled(Qt::green)));
    EXPECT_EQ(dialog.askedAbout.size(), 2u);
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
}

// The dialog opens in the starting folder until a picture is saved, then
// where the last one went; cancelled and failed saves change nothing.
TEST(DiagramExport, TheDialogReopensInTheFolderLastSavedTo) {
    QTemporaryDir start, first, second;
    ASSERT_TRUE(start.isValid() && first.isValid() && second.isValid());
    FakeDialog dialog;
    PictureSaver saver(dialog.steps(), start.path());
    const QImage picture = Filled(Qt::white);

    dialog.cancels = true;
    EXPECT_FALSE(saver.Save(picture));
    dialog.cancels = false;
    dialog.typed = start.filePath("missing/orbit.png");
    EXPECT_FALSE(saver.Save(picture));
    dialog.typed = first.filePath("orbit");
    EXPECT_TRUE(saver.Save(picture));
    dialog.typed = second.filePath("sky.bmp");
    EXPECT_TRUE(saver.Save(picture));
    EXPECT_TRUE(saver.Save(picture));
    EXPECT_EQ(dialog.openedIn, (std::vector<QString>{start.path(), start.path(), start.path(),
                                                     first.path(), second.path()}));
    EXPECT_TRUE(QFile::exists(first.filePath("orbit.png")));
}

// The pictures folder when the user has one, the home folder otherwise.
TEST(DiagramExport, TheFirstFolderIsThePicturesFolderOrHome) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    const QString withoutPictures = PicturesFolder();
    QDir(home.path()).mkdir("Pictures");
    const QString withPictures = PicturesFolder();
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(withoutPictures, home.path());
    EXPECT_EQ(withPictures, home.filePath("Pictures"));
}

}  // namespace
}  // namespace orrelux
