#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "export/DiagramExport.h"
#include "export/FileReplacement.h"

namespace orrelux {
namespace {

const QString CR = QString(QChar(13));

// Save steps that record what the action asked for instead of opening anything.
struct FakeSteps {
    std::vector<QString> messages;
    std::vector<QImage> exported;
    bool saves = true;
    QString reason;
    ExportSteps steps() {
        return {[this](const QImage& p) {
                    exported.push_back(p);
                    return SaveOutcome{saves, reason};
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

    // A reason the system gave comes last, as a paragraph of its own.
    FakeSteps failed;
    failed.saves = false;
    failed.reason = "There is not enough free space on the disk for the picture.";
    EXPECT_TRUE(SaveDiagram(drawing, CR, failed.steps()));
    EXPECT_EQ(failed.messages, std::vector<QString>{text + "\r\r" + failed.reason});
    EXPECT_EQ(draws, 3);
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
    const SaveOutcome missing =
        WritePicture(picture, dir.filePath("missing/folder/x.png"), PictureFileTypes()[0]);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, "The folder \u201C" +
                                  QDir::toNativeSeparators(dir.filePath("missing/folder")) +
                                  "\u201D does not exist.");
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
        // Trailing dots and spaces are dropped before the suffix is looked at.
        {"/tmp/pic.png.", &png, "/tmp/pic.png", &png},
        {"/tmp/pic.png.", &bmp, "/tmp/pic.png", &png},
        {"/tmp/trail.png ", &png, "/tmp/trail.png", &png},
        {"/tmp/sky.bmp . ", &png, "/tmp/sky.bmp", &bmp},
        {"/tmp/my orbit .", &jpeg, "/tmp/my orbit.jpg", &jpeg},
        {"/tmp/ . .", &png, "", &png},
        {"/tmp/pictures./orbit", &png, "/tmp/pictures./orbit.png", &png},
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
        if (!file.fileName.isEmpty()) {
            EXPECT_EQ(PictureFileTypeOfName(file.fileName), file.type);
        }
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
                   {"pic.", &png, "\x89PNG"},
                   {"trail.png ", &bmp, "\x89PNG"}};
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
    const SaveOutcome written = WritePicture(picture, name, bmp);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason, "The picture is larger than this computer lets a file be.");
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

// The file that is really written is asked about once, whatever name the
// dialog confirmed; No writes nothing and gives no reason.
TEST(DiagramExport, TheFileWrittenIsAskedAboutOnceBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeDialog dialog;
    dialog.typed = dir.filePath("pic.");
    PictureSaver saver(dialog.steps(), dir.path());
    const QString written = dir.filePath("pic.png");

    ASSERT_TRUE(saver.Save(Filled(Qt::red)));
    EXPECT_TRUE(dialog.askedAbout.empty());
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));

    const SaveOutcome declined = saver.Save(Filled(Qt::blue));
    EXPECT_FALSE(declined);
    EXPECT_TRUE(declined.reason.isEmpty());
    EXPECT_EQ(dialog.askedAbout, std::vector<QString>{written});
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));

    dialog.replaces = true;
    EXPECT_TRUE(saver.Save(Filled(Qt::blue)));
    EXPECT_EQ(dialog.askedAbout.size(), 2u);
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::blue));

    // Typed with its suffix, or with a trailing dot, the same file is asked about.
    for (const char* typed : {"pic.png", "pic.png.", "pic.png "}) {
        dialog.typed = dir.filePath(typed);
        dialog.askedAbout.clear();
        EXPECT_TRUE(saver.Save(Filled(Qt::green)));
        EXPECT_EQ(dialog.askedAbout, std::vector<QString>{written}) << typed;
    }
    EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
}

// "anim.gif" where anim.gif exists: GIF is not offered, so anim.gif.png is
// written and anim.gif is left alone; the question, if any, is about
// anim.gif.png.
TEST(DiagramExport, ANameOfAnotherTypeIsAskedAboutUnderTheNameWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile gif(dir.filePath("anim.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write("GIF89a");
    gif.close();
    FakeDialog dialog;
    dialog.typed = dir.filePath("anim.gif");
    PictureSaver saver(dialog.steps(), dir.path());
    const QString written = dir.filePath("anim.gif.png");

    ASSERT_TRUE(saver.Save(Filled(Qt::red)));
    EXPECT_TRUE(dialog.askedAbout.empty());
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));

    EXPECT_FALSE(saver.Save(Filled(Qt::blue)));
    EXPECT_EQ(dialog.askedAbout, std::vector<QString>{written});
    EXPECT_EQ(QImage(written).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(FolderContents(dir.path())["anim.gif"], QByteArray("GIF89a"));
}

// A folder where the picture would go is in the way: nothing is asked and
// nothing changes, and the reason says so.
TEST(DiagramExport, AFolderOfTheNameIsInTheWay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("dir.png"));
    FakeDialog dialog;
    dialog.replaces = true;
    dialog.typed = dir.filePath("dir.");
    PictureSaver saver(dialog.steps(), dir.path());
    const SaveOutcome outcome = saver.Save(Filled(Qt::red));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason,
              "A folder named \u201Cdir.png\u201D is in the way: choose another name.");
    EXPECT_TRUE(dialog.askedAbout.empty());
    EXPECT_TRUE(QFileInfo(dir.filePath("dir.png")).isDir());
    EXPECT_TRUE(QDir(dir.filePath("dir.png"))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // A name of dots and spaces alone names no file.
    dialog.typed = dir.filePath(". .");
    const SaveOutcome nameless = saver.Save(Filled(Qt::red));
    EXPECT_FALSE(nameless);
    EXPECT_EQ(nameless.reason,
              "\u201C. .\u201D is not a name a file can have: give the picture a name.");

    // A file where a folder of the path should be is named as such.
    QFile file(dir.filePath("notes.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dialog.typed = dir.filePath("notes.png/pictures/orbit");
    const SaveOutcome blocked = saver.Save(Filled(Qt::red));
    EXPECT_FALSE(blocked);
    EXPECT_EQ(blocked.reason, "\u201C" + QDir::toNativeSeparators(dir.filePath("notes.png")) +
                                  "\u201D is a file, not a folder.");
    dialog.typed = dir.filePath("missing/orbit");
    EXPECT_EQ(saver.Save(Filled(Qt::red)).reason,
              "The folder \u201C" + QDir::toNativeSeparators(dir.filePath("missing")) +
                  "\u201D does not exist.");
    EXPECT_TRUE(dialog.askedAbout.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"dir.png", "notes.png"}));
}

// The save dialog offers the picture types, starting with the first, hands
// back the name as typed and asks nothing itself; the type follows the
// user's choice.
TEST(DiagramExport, TheSaveDialogLeavesTheNameAndTheQuestionToTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFileDialog dialog;
    const PictureFileType* type = nullptr;
    SetUpSaveDialog(dialog, dir.path(), type);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    EXPECT_EQ(QFileInfo(dialog.directory().path()), QFileInfo(dir.path()));
    QStringList filters;
    for (const auto& t : PictureFileTypes()) filters << t.filter;
    EXPECT_EQ(dialog.nameFilters(), filters);
    ASSERT_EQ(type, &PictureFileTypes().front());
    EXPECT_EQ(dialog.selectedNameFilter(), type->filter);
    for (const auto& t : PictureFileTypes()) {
        emit dialog.filterSelected(t.filter);
        EXPECT_EQ(type, &t);
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    }
}

// The longest name the folder allows is saved and replaced like any other;
// one byte more is refused with the reason, and neither leaves anything else
// behind.
TEST(DiagramExport, LongNamesAreReplacedOrRefusedWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const long longest = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(longest, 14);
    const PictureFileType& png = PictureFileTypes()[0];
    for (long length : {longest - 6, longest - 4, longest}) {
        SCOPED_TRACE(length);
        const QString name = dir.filePath(QString(int(length) - 4, 'a') + ".png");
        ASSERT_TRUE(WritePicture(Filled(Qt::red), name, png));
        ASSERT_TRUE(WritePicture(Filled(Qt::blue), name, png));
        EXPECT_EQ(QImage(name).pixelColor(5, 5), QColor(Qt::blue));
        EXPECT_EQ(FolderContents(dir.path()).size(), 1u);
        QFile::remove(name);
    }
    const QString tooLong = QString(int(longest) - 3, 'b') + ".png";
    const SaveOutcome refused = WritePicture(Filled(Qt::red), dir.filePath(tooLong), png);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason, "The file name is too long: choose a shorter one.");
    EXPECT_TRUE(FolderContents(dir.path()).empty());
}

// A replaced file keeps its permissions, and a link keeps pointing at the
// file it names, which holds the new picture.
TEST(DiagramExport, AReplacedFileKeepsItsPermissionsAndLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureFileType& png = PictureFileTypes()[0];
    const QString name = dir.filePath("orbit.png");
    ASSERT_TRUE(WritePicture(Filled(Qt::red), name, png));
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(name, shared));
    const QString link = dir.filePath("latest.png");
    ASSERT_TRUE(QFile::link(name, link));

    // The administrator replacing another user's file leaves it theirs.
    const bool administrator = geteuid() == 0;
    if (administrator) {
        ASSERT_EQ(chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
    }
    const QFileInfo owned(name);

    ASSERT_TRUE(WritePicture(Filled(Qt::blue), link, png));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QImage(name).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(QFile::permissions(name) & 0x7077, shared & 0x7077);
    const QFileInfo replaced(name);
    EXPECT_EQ(replaced.ownerId(), owned.ownerId());
    EXPECT_EQ(replaced.groupId(), owned.groupId());
    if (administrator) {
        EXPECT_EQ(replaced.ownerId(), 65534u);
    }
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"latest.png", "orbit.png"}));

    // A link to a file not made yet makes that file; a loop of links is
    // reported and left as it is.
    const QString planned = dir.filePath("planned.png");
    const QString ahead = dir.filePath("ahead.png");
    ASSERT_TRUE(QFile::link(planned, ahead));
    ASSERT_TRUE(WritePicture(Filled(Qt::green), ahead, png));
    EXPECT_TRUE(QFileInfo(ahead).isSymLink());
    EXPECT_EQ(QImage(planned).pixelColor(5, 5), QColor(Qt::green));
    const QString loop = dir.filePath("loop.png");
    ASSERT_TRUE(QFile::link(loop, loop));
    const SaveOutcome looped = WritePicture(Filled(Qt::green), loop, png);
    EXPECT_FALSE(looped);
    EXPECT_EQ(looped.reason, WriteFailureReason({ELOOP, std::system_category()}, loop));
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"ahead.png", "latest.png", "loop.png", "orbit.png", "planned.png"}));
}

// Writing as a user who may not write there, in a child process that gives up
// any rights of the administrator first: the reason names what is missing.
// The exit code of `run`, 255 when the child could not be made to run.
int InChildWithoutPrivileges(const std::function<int()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                               setresuid(65534, 65534, 65534) != 0))
            _exit(255);
        _exit(run());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 255;
    return WEXITSTATUS(status);
}

SaveOutcome WriteWithoutPrivileges(const QString& name) {
    const int code = InChildWithoutPrivileges(
        [&] { return ReplaceFileContents(name, QByteArray("picture")).value(); });
    if (code == 255) return SaveOutcome::NotSaved("the child did not run");
    const std::error_code error(code, std::system_category());
    return error ? SaveOutcome::NotSaved(WriteFailureReason(error, name)) : SaveOutcome::Saved();
}

TEST(DiagramExport, AFolderOrFileThatMayNotBeWrittenGivesTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString readOnly = dir.filePath("shared");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    const QString kept = readOnly + "/kept.png";
    ASSERT_TRUE(WritePicture(Filled(Qt::red), kept, PictureFileTypes()[0]));
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                          QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(
        kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(readOnly, readable));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
    const auto before = FolderContents(readOnly);

    const SaveOutcome newFile = WriteWithoutPrivileges(readOnly + "/new.png");
    EXPECT_FALSE(newFile);
    EXPECT_EQ(newFile.reason, "You do not have permission to save in the folder \u201C" +
                                  QDir::toNativeSeparators(readOnly) + "\u201D.");
    const SaveOutcome replaced = WriteWithoutPrivileges(kept);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(replaced.reason, "You do not have permission to replace \u201Ckept.png\u201D.");
    EXPECT_EQ(FolderContents(readOnly), before);
    QFile::setPermissions(readOnly, readable | QFile::WriteOwner);
}

// A file that may not be replaced is reported at once: the user is not asked
// a question whose Yes could only fail.
TEST(DiagramExport, AFileThatMayNotBeReplacedIsReportedWithoutAQuestion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto traversable = everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QString open = dir.filePath("open");
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), traversable | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(
        open, traversable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    const QString kept = open + "/pic.png";
    ASSERT_TRUE(WritePicture(Filled(Qt::red), kept, PictureFileTypes()[0]));
    ASSERT_TRUE(QFile::setPermissions(kept, everyone));
    const auto before = FolderContents(open);

    const int outcome = InChildWithoutPrivileges([&] {
        FakeDialog dialog;
        dialog.replaces = true;
        dialog.typed = open + "/pic";
        PictureSaver saver(dialog.steps(), open);
        const SaveOutcome saved = saver.Save(Filled(Qt::blue));
        const QString reason = "You do not have permission to replace \u201Cpic.png\u201D.";
        return (saved ? 1 : 0) | (dialog.askedAbout.empty() ? 0 : 2) |
               (saved.reason == reason ? 0 : 4);
    });
    EXPECT_EQ(outcome, 0) << "1: saved, 2: asked, 4: another reason";
    EXPECT_EQ(FolderContents(open), before);
}

// Every reason the system can give for a failed write is told in plain words;
// one it has no words for is passed on as the system words it.
TEST(DiagramExport, EveryFailureReasonIsPlainWords) {
    const QString name = "/pictures/orbit.png";
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "There is not enough free space on the disk for the picture."},
        {EDQUOT, "There is not enough free space on the disk for the picture."},
        {EACCES, "You do not have permission to save in the folder \u201C/pictures\u201D."},
        {EPERM, "You do not have permission to save in the folder \u201C/pictures\u201D."},
        {EROFS, "The folder \u201C/pictures\u201D is on a disk that can only be read."},
        {ENOENT, "The folder \u201C/pictures\u201D does not exist."},
        {ENOTDIR, "The folder \u201C/pictures\u201D does not exist."},
        {ENAMETOOLONG, "The file name is too long: choose a shorter one."},
        {EISDIR, "A folder named \u201Corbit.png\u201D is in the way: choose another name."},
        {EFBIG, "The picture is larger than this computer lets a file be."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(WriteFailureReason({c.error, std::system_category()}, name),
                  QString::fromUtf8(c.reason));
    }
    EXPECT_EQ(WriteFailureReason({EIO, std::system_category()}, name),
              "The computer reported: " +
                  QString::fromLocal8Bit(std::system_category().message(EIO)) + ".");
    EXPECT_TRUE(WriteFailureReason({}, name).isEmpty());
}

// The dialog opens in the starting folder until a picture is saved, then
// where the last one went; cancelled and failed saves change nothing.
TEST(DiagramExport, TheDialogReopensInTheFolderLastSavedTo) {
    QTemporaryDir start, first, second;
    ASSERT_TRUE(start.isValid() && first.isValid() && second.isValid());
    FakeDialog dialog;
    dialog.replaces = true;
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
