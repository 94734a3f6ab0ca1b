/*
 * Turns a tab's drawing routine into a saved picture file. ExportPicture paints the routine on a
 * white 800 × 700 image, and SaveDiagram hands that image to the export step and reports the
 * outcome through the message step. The real export step is a PictureSaver: it asks for a name
 * through the save dialog, works out the written name and type with PictureFileFor, and checks the
 * target before asking to replace it. It then writes through WritePicture. The saver's last folder
 * is the only state kept between saves, and failures come back as a SaveOutcome whose reason
 * WriteFailureReason phrases from the system's error code.
 */
#include "export/DiagramExport.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>

#include <cerrno>
#include <memory>

#include "diagrams/Graphics.h"
#include "export/FileReplacement.h"

namespace orrelux {

// The reason paragraph is added only when the reason is non-empty, so a cancelled or declined save
// reads the same as an encoding failure.
QString NotSavedText(const QString& CR, const QString& reason) {
    QString text = QStringLiteral("Picture was not saved") + CR + CR +
                   QStringLiteral(
                       "If using PC and image not saved, check that have a recent version of "
                       "QuickTime.  If not, save as BMP file.");
    if (!reason.isEmpty()) text += CR + CR + reason;
    return text;
}

QImage ExportPicture(const TabDrawing& drawing) {
    QImage picture(ExportWidth, ExportHeight, QImage::Format_RGB32);
    // Nothing of a new picture's own content may show, whatever is drawn.
    picture.fill(Qt::white);
    if (drawing) {
        QPainter painter(&picture);
        Graphics g(&painter, picture.width(), picture.height());
        drawing(g);
    }
    return picture;
}

// Only an empty routine gives false, and then nothing is drawn or exported. Every other path
// returns true even when the export step fails, so the user learns the outcome only from the
// message.
bool SaveDiagram(const TabDrawing& drawing, const QString& CR, const ExportSteps& steps) {
    if (!drawing) {
        steps.MsgBox(RefusedText);
        return false;
    }
    const QImage picture = ExportPicture(drawing);
    const SaveOutcome outcome = steps.ExportPicture(picture);
    steps.MsgBox(outcome.saved ? SavedText : NotSavedText(CR, outcome.reason));
    return true;
}

// The vector is built on the first call and never changed, so the pointers into it that the dialog
// and PictureSaver pass around stay valid.
const std::vector<PictureFileType>& PictureFileTypes() {
    static const std::vector<PictureFileType> types = {
        {QStringLiteral("PNG picture (*.png)"), QStringLiteral("png"), "PNG"},
        {QStringLiteral("JPEG picture (*.jpg *.jpeg)"), QStringLiteral("jpg"), "JPEG"},
        {QStringLiteral("BMP picture (*.bmp)"), QStringLiteral("bmp"), "BMP"},
    };
    return types;
}

namespace {

// The patterns between the filter's parentheses: "*.jpg", "*.jpeg".
QStringList NamePatterns(const PictureFileType& type) {
    // For "JPEG picture (*.jpg *.jpeg)", lastIndexOf finds the final '(', chopped(1) drops the
    // ')', and the split gives "*.jpg" and "*.jpeg".
    const qsizetype open = type.filter.lastIndexOf('(');
    return type.filter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
}

// Only the last path component is matched, so a folder named "x.png" does not make a name count as
// PNG.
bool HasSuffixOf(const QString& fileName, const PictureFileType& type) {
    return QDir::match(NamePatterns(type), QFileInfo(fileName).fileName());
}

}  // namespace

const PictureFileType* PictureFileTypeOfName(const QString& fileName) {
    for (const PictureFileType& type : PictureFileTypes())
        if (HasSuffixOf(fileName, type)) return &type;
    return nullptr;
}

// Only the part after the last '/' is trimmed. "/a/pic.png. " gives "/a/pic.png", while "/a/..."
// trims down to "/a/" and so gives an empty string.
QString WithoutTrailingDotsAndSpaces(const QString& fileName) {
    QString name = fileName;
    const qsizetype nameStart = name.lastIndexOf('/') + 1;
    while (name.size() > nameStart && (name.endsWith('.') || name.endsWith(' '))) name.chop(1);
    return name.size() > nameStart ? name : QString();
}

QString WithPictureSuffix(const QString& fileName, const PictureFileType& type) {
    const QString name = WithoutTrailingDotsAndSpaces(fileName);
    if (name.isEmpty() || HasSuffixOf(name, type)) return name;
    return name + '.' + type.suffix;
}

// The type is taken from the trimmed name, so "pic.bmp." under PNG is written as BMP to "pic.bmp".
// A name without an offered suffix gets the dialog's chosen type.
PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen) {
    const PictureFileType* own = PictureFileTypeOfName(WithoutTrailingDotsAndSpaces(fileName));
    const PictureFileType& type = own ? *own : chosen;
    return {WithPictureSuffix(fileName, type), &type};
}

namespace {

QString Quoted(const QString& text) {
    return QChar(0x201C) + QDir::toNativeSeparators(text) + QChar(0x201D);
}

}  // namespace

QString WriteFailureReason(std::error_code error, const QString& fileName) {
    if (!error) return {};
    const QFileInfo file(fileName);
    const QString name = Quoted(file.fileName());
    const QString folder = Quoted(file.absolutePath());
    // A full quota is compared as a system_category code, since errc has no name for it. Both
    // cases mean the same to the user.
    if (error == std::errc::no_space_on_device ||
        error == std::error_code(EDQUOT, std::system_category()))
        return QStringLiteral("There is not enough free space on the disk for the picture.");
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        if (file.exists())
            return QStringLiteral("You do not have permission to replace %1.").arg(name);
        return QStringLiteral("You do not have permission to save in the folder %1.").arg(folder);
    }
    if (error == std::errc::read_only_file_system)
        return QStringLiteral("The folder %1 is on a disk that can only be read.").arg(folder);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        // A file where a folder of the path should be is named; otherwise the
        // folder is missing.
        QFileInfo part(file.absolutePath());
        while (!part.exists() && !part.isRoot()) part.setFile(part.absolutePath());
        // The loop climbs from the file's folder to the nearest ancestor that exists. For
        // "/a/f.txt/b/pic.png", where f.txt is a file, it stops at "/a/f.txt", which is reported
        // as not a folder.
        if (part.exists() && !part.isDir())
            return QStringLiteral("%1 is a file, not a folder.").arg(Quoted(part.filePath()));
        return QStringLiteral("The folder %1 does not exist.").arg(folder);
    }
    if (error == std::errc::filename_too_long)
        return QStringLiteral("The file name is too long: choose a shorter one.");
    if (error == std::errc::is_a_directory)
        return QStringLiteral("A folder named %1 is in the way: choose another name.").arg(name);
    if (error == std::errc::file_too_large)
        return QStringLiteral("The picture is larger than this computer lets a file be.");
    return QStringLiteral("The computer reported: %1.")
        .arg(QString::fromLocal8Bit(error.message()));
}

SaveOutcome WritePicture(const QImage& picture, const QString& fileName,
                         const PictureFileType& type) {
    if (fileName.isEmpty()) return SaveOutcome::NotSaved();
    // Encoding into memory first means a format failure touches no file and ReplaceFileContents
    // gets the complete bytes. An empty name or an encoding failure gives NotSaved with no reason.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, type.format)) return SaveOutcome::NotSaved();
    if (const std::error_code error = ReplaceFileContents(fileName, encoded))
        return SaveOutcome::NotSaved(WriteFailureReason(error, fileName));
    return SaveOutcome::Saved();
}

QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

PictureSaver::PictureSaver(SaveDialogSteps steps, QString startFolder)
    : steps_(std::move(steps)), folder_(std::move(startFolder)) {}

// The name is worked out and its target checked before the replace question. So the user is never
// asked about a file that cannot be written, and the question is about the suffixed name rather
// than the typed one.
SaveOutcome PictureSaver::Save(const QImage& picture) {
    const std::optional<SaveDialogSteps::Choice> choice = steps_.ChooseFile(folder_);
    if (!choice || choice->fileName.isEmpty() || !choice->type) return SaveOutcome::NotSaved();
    const PictureFile file = PictureFileFor(choice->fileName, *choice->type);
    if (file.fileName.isEmpty())
        return SaveOutcome::NotSaved(
            QStringLiteral("%1 is not a name a file can have: give the picture a name.")
                .arg(Quoted(QFileInfo(choice->fileName).fileName())));
    // Nothing is asked when the file could not be written anyway.
    if (const std::error_code error = WhyFileCannotBeWritten(file.fileName))
        return SaveOutcome::NotSaved(WriteFailureReason(error, file.fileName));
    const QFileInfo existing(file.fileName);
    if (existing.exists() && !steps_.ConfirmReplace(file.fileName)) return SaveOutcome::NotSaved();
    const SaveOutcome outcome = WritePicture(picture, file.fileName, *file.type);
    // The folder is remembered only after a successful write, so a failed save reopens the dialog
    // where the last good one went.
    if (outcome.saved) folder_ = existing.absolutePath();
    return outcome;
}

void SetUpSaveDialog(QFileDialog& dialog, const QString& folder, const PictureFileType*& type) {
    const auto& types = PictureFileTypes();
    QStringList filters;
    for (const auto& t : types) filters << t.filter;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder);
    dialog.setNameFilters(filters);
    // The name is handed back as typed, without a suffix of the dialog's own
    // and without its question: the program gives the name its suffix and
    // asks once, about the file it really writes. (A desktop that shows its
    // own dialog in place of this one may still ask first.)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    // PNG, the first entry, is chosen before the dialog opens, so type is set even if the user
    // never touches the filter.
    type = &types.front();
    dialog.selectNameFilter(type->filter);
    // The lambda writes through the caller's pointer, matching the filter by its exact text, so
    // that pointer variable must outlive any filterSelected signal.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&type, &types](const QString& filter) {
                         for (const auto& t : types)
                             if (t.filter == filter) type = &t;
                     });
}

SaveDialogSteps ToolkitSaveDialogSteps(QWidget* parent) {
    SaveDialogSteps steps;
    steps.ChooseFile = [parent](const QString& folder) -> std::optional<SaveDialogSteps::Choice> {
        QFileDialog dialog(parent);
        const PictureFileType* type = nullptr;
        SetUpSaveDialog(dialog, folder, type);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        return SaveDialogSteps::Choice{chosen.front(), type};
    };
    steps.ConfirmReplace = [parent](const QString& fileName) {
        const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(QFileInfo(fileName).fileName()));
        // No is the default button, so pressing Enter keeps the existing file.
        return QMessageBox::question(parent, QStringLiteral("Save Diagram"), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    return steps;
}

ExportSteps DialogExportSteps(QWidget* parent) {
    ExportSteps steps;
    // One saver for the window's whole run, so the dialog reopens where the
    // last picture went.
    auto saver = std::make_shared<PictureSaver>(ToolkitSaveDialogSteps(parent));
    // Every copy of these steps shares this one saver and its remembered folder.
    steps.ExportPicture = [saver](const QImage& picture) { return saver->Save(picture); };
    steps.MsgBox = [parent](const QString& text) {
        // Paragraphs are joined by carriage returns; the box breaks lines at newlines.
        QString shown = text;
        shown.replace(QChar(13), QChar(10));
        QMessageBox box(parent);
        box.setText(shown);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    };
    return steps;
}

}  // namespace orrelux
