#include "DocumentRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>

#include <set>

#include "DocumentFigures.h"

namespace orrelux::docs {

namespace {

const QColor HeadingColor(28, 52, 110);

QFont bodyFont() {
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(11);
    return font;
}

// Headings in the heading colour with some room above them; paragraphs
// spaced a little apart.
void styleBlocks(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            format.setTopMargin(level == 1 ? 0 : 14);
            format.setBottomMargin(level == 1 ? 10 : 4);
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setForeground(HeadingColor);
            cursor.mergeCharFormat(chars);
        } else if (!cursor.currentTable()) {
            format.setBottomMargin(6);
            cursor.setBlockFormat(format);
        }
    }
}

// Gives every table the same look: thin grey rules and some padding.
void styleTables(QTextDocument& doc) {
    std::set<QTextTable*> done;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (!table || done.count(table)) continue;
        done.insert(table);
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderBrush(QColor(150, 150, 150));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setTopMargin(2);
        format.setBottomMargin(8);
        table->setFormat(format);
    }
}

// Adds the figure of every image the document names; false for an unknown one.
bool addFigures(QTextDocument& doc, QString* problem) {
    std::set<QString> names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names.insert(format.toImageFormat().name());
        }
    }
    for (const QString& name : names) {
        const QImage figure = DrawFigure(name);
        if (figure.isNull()) {
            *problem = QStringLiteral("no figure named ") + name;
            return false;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), figure);
    }
    return true;
}

}  // namespace

bool RenderDocument(const QString& sourcePath, const QString& pdfPath, QString* problem) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read the source");
        return false;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QTextDocument doc;
    doc.setDefaultFont(bodyFont());
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    if (!addFigures(doc, problem)) return false;
    styleBlocks(doc);
    styleTables(doc);

    QString title = QFileInfo(pdfPath).completeBaseName();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            title = block.text();
            break;
        }
    }

    QFile::remove(pdfPath);
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orrelux"));
        doc.print(&writer);
    }
    if (QFileInfo(pdfPath).size() == 0) {
        *problem = QStringLiteral("cannot write ") + pdfPath;
        return false;
    }
    return true;
}

}  // namespace orrelux::docs
