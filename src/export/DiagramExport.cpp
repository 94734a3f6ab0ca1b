#include "export/DiagramExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

#include "diagrams/Graphics.h"

namespace orrelux {

QString NotSavedText(const QString& CR) {
    return QStringLiteral("Picture was not saved") + CR + CR +
           QStringLiteral("If using PC and image not saved, check that have a recent version of "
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

QString WithPictureSuffix(const QString& fileName, const PictureFileType& type) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + '.' + type.suffix : fileName;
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
        QString selected = types.front().filter;
        const QString chosen = QFileDialog::getSaveFileName(
            parent, QString(), QString(), filters.join(QStringLiteral(";;")), &selected);
        if (chosen.isEmpty()) return false;
        const PictureFileType* type = &types.front();
        for (const auto& t : types)
            if (t.filter == selected) type = &t;
        return WritePicture(picture, WithPictureSuffix(chosen, *type), *type);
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
