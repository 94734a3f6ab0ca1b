// The support documents: which file each menu item opens, what the user is
// told when it is missing or cannot be opened, where the files are looked
// for, and the PDFs that the build ships beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "content/SupportDocuments.h"

namespace orrelux {
namespace {

struct Row {
    SupportDocument item;
    const char* menuText;
    const char* fileName;
};

// The menu's seven items with the files they open, in menu order.
const Row kRows[] = {
    {SupportDocument::KeyTerms, "Key Terms", "OrreluxKeyTerms.pdf"},
    {SupportDocument::UsingDeclinationCircles, "Using Declination Circles",
     "UsingDeclinationCircles.pdf"},
    {SupportDocument::PlanetDeclinationCircles, "Planet Declination Circles",
     "DeclinationCirlcesOnAnyPlanet.pdf"},
    {SupportDocument::TimeAndDeclinationCircles, "Time And Declination Circles",
     "CalculatingTimeWith DeclinationCircles.pdf"},
    {SupportDocument::EnergyBudgetsandDeclinationCircles, "Energy Budgets and Declination Circles",
     "DeclinationCirclesAndRadiationBudgets.pdf"},
    {SupportDocument::DealingwithDistancefromStar, "Dealing with Distance from Star",
     "DealingWithDistanceFromStar.pdf"},
    {SupportDocument::DealingwithDifferentStarTemperature,
     "Dealing with Different Star Temperature", "DealingWithStarTemperature.pdf"},
};

// A documents component whose opener and message sink only record.
struct Recorded {
    SupportDocuments docs;
    std::vector<QUrl> opened;
    std::vector<QString> messages;
    bool openerSucceeds = true;

    explicit Recorded(const QString& folder) {
        docs.SetFolder(folder);
        docs.SetOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
        docs.SetMessageSink([this](const QString& m) { messages.push_back(m); });
    }
};

void writeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

TEST(SupportDocuments, EachItemOpensItsOwnFileOrNamesItselfWhenMissing) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.menuText);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.path() + "/" + row.fileName;

        // Absent: the row's own message, nothing opened.
        Recorded absent(dir.path());
        EXPECT_EQ(absent.docs.Open(row.item), SupportDocuments::Outcome::Missing);
        EXPECT_TRUE(absent.opened.empty());
        ASSERT_EQ(absent.messages.size(), 1u);
        EXPECT_EQ(absent.messages[0],
                  QString(row.menuText) + " file is not present. Please check application files.");

        // Present: opened once at its exact local address, no message.
        writeFile(path);
        Recorded present(dir.path());
        EXPECT_EQ(present.docs.Open(row.item), SupportDocuments::Outcome::Opened);
        ASSERT_EQ(present.opened.size(), 1u);
        EXPECT_TRUE(present.opened[0].isLocalFile());
        EXPECT_EQ(present.opened[0].toLocalFile(), path);  // the blank included
        EXPECT_EQ(present.opened[0], QUrl::fromLocalFile(path));
        EXPECT_TRUE(present.messages.empty());

        // Present but the system cannot open it: the user is told.
        Recorded refused(dir.path());
        refused.openerSucceeds = false;
        EXPECT_EQ(refused.docs.Open(row.item), SupportDocuments::Outcome::NotOpened);
        EXPECT_EQ(refused.opened.size(), 1u);
        ASSERT_EQ(refused.messages.size(), 1u);
        EXPECT_EQ(refused.messages[0], QString(row.menuText) + " file could not be opened.");
    }
}

TEST(SupportDocuments, KeyTermsMessageReadsExactly) {
    EXPECT_EQ(SupportDocuments::MissingMessage(SupportDocument::KeyTerms),
              "Key Terms file is not present. Please check application files.");
}

TEST(SupportDocuments, OnlyTheRowsFileCounts) {
    // Every other document present, and a folder carrying the row's file name:
    // still missing, nothing opened.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Row& row : kRows)
        if (row.item != SupportDocument::TimeAndDeclinationCircles)
            writeFile(dir.path() + "/" + row.fileName);
    ASSERT_TRUE(QDir(dir.path()).mkdir("CalculatingTimeWith DeclinationCircles.pdf"));
    // The name without its blank is another file.
    writeFile(dir.path() + "/CalculatingTimeWithDeclinationCircles.pdf");

    Recorded r(dir.path());
    EXPECT_EQ(r.docs.Open(SupportDocument::TimeAndDeclinationCircles),
              SupportDocuments::Outcome::Missing);
    EXPECT_TRUE(r.opened.empty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "Time And Declination Circles file is not present. Please check application files.");
}

TEST(SupportDocuments, MissingFolderOpensNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Recorded r(dir.path() + "/docs");  // never made
    for (const Row& row : kRows)
        EXPECT_EQ(r.docs.Open(row.item), SupportDocuments::Outcome::Missing);
    EXPECT_TRUE(r.opened.empty());
    EXPECT_EQ(r.messages.size(), std::size(kRows));
}

TEST(SupportDocuments, FolderIsDocsBesideTheProgramNotTheWorkingDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("docs"));
    writeFile(dir.path() + "/docs/OrreluxKeyTerms.pdf");
    struct RestoreWorkingDirectory {
        QString path = QDir::currentPath();
        ~RestoreWorkingDirectory() { QDir::setCurrent(path); }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    SupportDocuments docs;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("docs");
    EXPECT_EQ(docs.Folder(), beside);
    EXPECT_EQ(docs.FilePath(SupportDocument::KeyTerms), beside + "/OrreluxKeyTerms.pdf");

    // Setting a folder and clearing it again restores the default.
    docs.SetFolder(dir.path());
    EXPECT_EQ(docs.Folder(), QDir(dir.path()).absolutePath());
    docs.SetFolder(QString());
    EXPECT_EQ(docs.Folder(), beside);
}

TEST(SupportDocuments, ListAgreesWithTheMenuTable) {
    ASSERT_EQ(SupportDocumentList.size(), std::size(kRows));
    for (std::size_t i = 0; i < SupportDocumentList.size(); ++i) {
        const SupportDocumentEntry& e = SupportDocumentList[i];
        SCOPED_TRACE(kRows[i].menuText);
        EXPECT_EQ(e.item, kRows[i].item);
        EXPECT_STREQ(e.menuText, kRows[i].menuText);
        EXPECT_STREQ(e.fileName, kRows[i].fileName);
        EXPECT_EQ(&SupportDocumentEntryOf(e.item), &e);
    }
}

// The build renders every document into "docs" beside the program.
TEST(SupportDocuments, BuildShipsEveryDocumentAsPdfBesideTheProgram) {
    const QDir docs(QStringLiteral(ORRELUX_PROGRAM_DIR "/docs"));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.fileName);
        QFile file(docs.filePath(row.fileName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        // One to three pages each: the page tree's count.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral(R"(/Type /Pages[^>]*/Count (\d+))"))
                .match(QString::fromLatin1(pdf));
        ASSERT_TRUE(count.hasMatch());
        EXPECT_GE(count.captured(1).toInt(), 1);
        EXPECT_LE(count.captured(1).toInt(), 3);
    }
}

}  // namespace
}  // namespace orrelux
