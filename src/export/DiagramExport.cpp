#include "export/DiagramExport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

#include "diagrams/Graphics.h"

namespace orrelux {

QString NotSavedText(const QString& CR) {
    return QStringLiteral("Picture was not saved") + CR + CR +
           QStringLiteral(
               "If using PC and image not saved, check that have a recent version of "
               "QuickTime.  If not, save as BMP file.");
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

bool SaveDiagram(const TabDrawing& drawing, const QString& CR, const ExportSteps& steps) {
    if (!drawing) {
        steps.MsgBox(RefusedText);
        return false;
    }
    const QImage picture = ExportPicture(drawing);
    steps.MsgBox(steps.ExportPicture(picture) ? SavedText : NotSavedText(CR));
    return true;
}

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
    const qsizetype open = type.filter.lastIndexOf('(');
    return type.filter.mid(open + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
}

bool HasSuffixOf(const QString& fileName, const PictureFileType& type) {
    return QDir::match(NamePatterns(type), QFileInfo(fileName).fileName());
}

}  // namespace

const PictureFileType* PictureFileTypeOfName(const QString& fileName) {
    for (const PictureFileType& type : PictureFileTypes())
        if (HasSuffixOf(fileName, type)) return &type;
    return nullptr;
}

QString WithPictureSuffix(const QString& fileName, const PictureFileType& type) {
    if (HasSuffixOf(fileName, type)) return fileName;
    // A name that ends in dots gets the suffix after one dot, not after two.
    QString stem = fileName;
    const qsizetype nameStart = stem.lastIndexOf('/') + 1;
    while (stem.endsWith('.') && stem.size() - 1 > nameStart) stem.chop(1);
    return stem + '.' + type.suffix;
}

PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen) {
    const PictureFileType* own = PictureFileTypeOfName(fileName);
    const PictureFileType& type = own ? *own : chosen;
    return {WithPictureSuffix(fileName, type), &type};
}

bool WritePicture(const QImage& picture, const QString& fileName, const PictureFileType& type) {
    if (fileName.isEmpty()) return false;
    // Not committed, the temporary file is removed and the old file stays as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!picture.save(&file, type.format)) return false;
    return file.commit();
}

QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

PictureSaver::PictureSaver(SaveDialogSteps steps, QString startFolder)
    : steps_(std::move(steps)), folder_(std::move(startFolder)) {}

bool PictureSaver::Save(const QImage& picture) {
    const std::optional<SaveDialogSteps::Choice> choice = steps_.ChooseFile(folder_);
    if (!choice || choice->fileName.isEmpty() || !choice->type) return false;
    const PictureFile file = PictureFileFor(choice->fileName, *choice->type);
    // The dialog asked about the name it confirmed; a changed name is asked about here.
    if (file.fileName != choice->fileName && QFileInfo::exists(file.fileName) &&
        !steps_.ConfirmReplace(file.fileName))
        return false;
    if (!WritePicture(picture, file.fileName, *file.type)) return false;
    folder_ = QFileInfo(file.fileName).absolutePath();
    return true;
}

SaveDialogSteps ToolkitSaveDialogSteps(QWidget* parent) {
    SaveDialogSteps steps;
    steps.ChooseFile = [parent](const QString& folder) -> std::optional<SaveDialogSteps::Choice> {
        const auto& types = PictureFileTypes();
        QStringList filters;
        for (const auto& t : types) filters << t.filter;
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(folder);
        dialog.setNameFilters(filters);
        // The dialog adds the chosen type's suffix to a bare name itself, so it
        // asks before replacing the file that is really written.
        const PictureFileType* type = &types.front();
        dialog.selectNameFilter(type->filter);
        dialog.setDefaultSuffix(type->suffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& filter) {
                             for (const auto& t : types)
                                 if (t.filter == filter) type = &t;
                             dialog.setDefaultSuffix(type->suffix);
                         });
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        return SaveDialogSteps::Choice{chosen.front(), type};
    };
    steps.ConfirmReplace = [parent](const QString& fileName) {
        const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(QFileInfo(fileName).fileName()));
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
