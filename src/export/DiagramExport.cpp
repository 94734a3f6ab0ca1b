#include "export/DiagramExport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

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

const PictureFileType* PictureFileTypeOfName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    for (const PictureFileType& type : PictureFileTypes()) {
        // The patterns between the filter's parentheses, "*.jpg *.jpeg".
        const qsizetype open = type.filter.lastIndexOf('(');
        const QString patterns = type.filter.mid(open + 1).chopped(1);
        if (QDir::match(patterns.split(' ', Qt::SkipEmptyParts), name)) return &type;
    }
    return nullptr;
}

QString WithPictureSuffix(const QString& fileName, const PictureFileType& type) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + '.' + type.suffix : fileName;
}

PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen) {
    const PictureFileType* own = PictureFileTypeOfName(fileName);
    return {WithPictureSuffix(fileName, chosen), own ? own : &chosen};
}

bool WritePicture(const QImage& picture, const QString& fileName, const PictureFileType& type) {
    return !fileName.isEmpty() && picture.save(fileName, type.format);
}

ExportSteps DialogExportSteps(QWidget* parent) {
    ExportSteps steps;
    steps.ExportPicture = [parent](const QImage& picture) {
        const auto& types = PictureFileTypes();
        QStringList filters;
        for (const auto& t : types) filters << t.filter;
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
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
        if (dialog.exec() != QDialog::Accepted) return false;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty() || chosen.front().isEmpty()) return false;
        const PictureFile file = PictureFileFor(chosen.front(), *type);
        return WritePicture(picture, file.fileName, *file.type);
    };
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
