/*
 * Turns one Markdown file into an A4 PDF. The text is parsed as GitHub Markdown into a
 * QTextDocument, and the figures it names are registered as image resources. Blocks and tables are
 * restyled, then the document is laid out on pages sized for a 300 dpi writer. Headings and
 * figures that would be cut off from their text are pushed to the next page, and the layout is
 * redone and checked before each page is painted with a footer. The order matters: styling changes
 * block heights, so page breaks can only be judged after it, and only once the writer's page size
 * is set.
 */
#include "DocumentRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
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

const QColor FormulaBackground(238, 242, 250);
const QColor HeaderBackground(225, 232, 245);
const QColor RuleGrey(160, 160, 160);
const QColor FooterGrey(110, 110, 110);

// The Markdown importer puts an image in as one object-replacement character, so only a paragraph
// holding nothing but an image counts as a figure; an image with text beside it does not.
bool isFigure(const QTextBlock& block) {
    return block.text() == QString(QChar::ObjectReplacementCharacter);
}

// Headings in the heading colour with some room above them; formulas (the
// sources write them as block quotes) indented on a pale band; captions
// (a paragraph in italics right after a figure) small and grey; paragraphs
// spaced a little apart.
void styleBlocks(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    // Carries whether the previous block was a figure, so that only the block straight after one
    // is styled as its caption, unless that block is a heading or a quote, whose branches come
    // first.
    bool afterFigure = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        const bool figure = isFigure(block);
        if (level > 0) {
            // The level 1 title stands at the top of the first page, so it gets no room above.
            format.setTopMargin(level == 1 ? 0 : 14);
            format.setBottomMargin(level == 1 ? 10 : 4);
            cursor.setBlockFormat(format);
            // Selects the whole block so the merge reaches every character; merging rather than
            // setting keeps bold, italics and sizes from the Markdown.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setForeground(HeadingColor);
            cursor.mergeCharFormat(chars);
        } else if (format.intProperty(QTextFormat::BlockQuoteLevel) > 0) {
            format.setLeftMargin(24);
            format.setRightMargin(24);
            format.setTopMargin(2);
            format.setBottomMargin(8);
            format.setBackground(FormulaBackground);
            cursor.setBlockFormat(format);
        } else if (figure) {
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(6);
            format.setBottomMargin(2);
            cursor.setBlockFormat(format);
        } else if (afterFigure) {
            format.setLeftMargin(30);
            format.setRightMargin(30);
            format.setBottomMargin(10);
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setForeground(FooterGrey);
            chars.setFontPointSize(9.5);
            cursor.mergeCharFormat(chars);
        } else if (!cursor.currentTable()) {
            format.setBottomMargin(6);
            cursor.setBlockFormat(format);
        }
        afterFigure = figure;
    }
}

// Gives every table the same look: thin grey rules, a tinted header row and
// some padding.
void styleTables(QTextDocument& doc) {
    // Each block of a cell leads back to the same table, so the set keeps each table from being
    // styled more than once.
    std::set<QTextTable*> done;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (!table || done.count(table)) continue;
        done.insert(table);
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderBrush(RuleGrey);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(false);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setTopMargin(2);
        format.setBottomMargin(8);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat cellFormat = cell.format();
            cellFormat.setBackground(HeaderBackground);
            cell.setFormat(cellFormat);
        }
    }
}

// Adds the figure of every image the document names; false for an unknown one.
bool addFigures(QTextDocument& doc, QString* problem) {
    // The set drops repeated names, so a figure used twice is drawn once; it also fixes the order
    // in which names are tried.
    std::set<QString> names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names.insert(format.toImageFormat().name());
        }
    }
    for (const QString& name : names) {
        const QImage figure = DrawFigure(name);
        // Stops at the first unknown name in the set's order, so only that one is reported.
        if (figure.isNull()) {
            *problem = QStringLiteral("no figure named ") + name;
            return false;
        }
        // Registered under its own name as the URL, which is how the image format's name finds it
        // when the layout draws the image.
        doc.addResource(QTextDocument::ImageResource, QUrl(name), figure);
    }
    return true;
}

// Page geometry in the units of the PDF writer.
struct Pages {
    // In writer pixels; the document's page size is set to this, so a layout y belongs to page y /
    // height.
    QSizeF page;    // one page of the document's layout
    double margin;  // left, right and top margin
    double footer;  // bottom margin, holding the footer
};

// Moves a heading that would end up at the foot of a page, away from the
// text it introduces, to the top of the next page; and a figure whose
// caption would run over onto the next page, with its caption.
void keepHeadingsWithText(QTextDocument& doc, const Pages& pages) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double H = pages.page.height();
    // At 300 dpi an A4 page is about 3508 pixels high, so y = 4000 falls on page 1, the second.
    auto pageOf = [H](double y) { return int(y / H); };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (isFigure(block) && block.next().isValid()) {
            const QRectF figure = layout->blockBoundingRect(block);
            const QRectF caption = layout->blockBoundingRect(block.next());
            // One pixel is taken off the bottom so a caption ending exactly on the page edge still
            // counts as on the figure's page.
            if (pageOf(figure.top()) != pageOf(caption.bottom() - 1)) {
                QTextCursor cursor(block);
                QTextBlockFormat format = block.blockFormat();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                cursor.setBlockFormat(format);
            }
            // A figure block is never also tested as a heading.
            continue;
        }
        // Only level 2 and deeper headings are moved; the title stays where it is.
        if (block.blockFormat().headingLevel() < 2) continue;
        const QTextBlock next = block.next();
        if (!next.isValid()) continue;
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF following = layout->blockBoundingRect(next);
        // Without line layouts the whole next block must fit; with them, only its first line.
        double firstLineBottom = following.bottom();
        if (next.layout() && next.layout()->lineCount() > 0) {
            const QTextLine line = next.layout()->lineAt(0);
            // Line positions are relative to their block, so the block's top is added; a heading
            // then needs just one line of its text on the same page.
            firstLineBottom = following.top() + line.y() + line.height();
        }
        if (pageOf(heading.top()) != pageOf(firstLineBottom)) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
    }
}

void printPages(QTextDocument& doc, QPdfWriter& writer, const Pages& pages, const QString& title) {
    QPainter painter(&writer);
    QFont footerFont(QStringLiteral("Helvetica"));
    footerFont.setPointSizeF(8.5);
    const int count = doc.pageCount();
    const double H = pages.page.height();
    const double W = pages.page.width();
    for (int page = 0; page < count; ++page) {
        if (page > 0) writer.newPage();
        painter.save();
        // Every page is a slice of one tall layout: the translation brings slice n to the origin,
        // and the clip keeps the lines of neighbouring slices off this page.
        const QRectF view(0, page * H, W, H);
        painter.translate(0, -page * H);
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        doc.documentLayout()->draw(&painter, context);
        // Restored before the footer so the footer is drawn in page coordinates, not the shifted
        // ones.
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(FooterGrey);
        // Centres the footer text vertically in the bottom margin; the 200 pixel band is centred
        // on that height.
        const double baseline = H - pages.footer / 2;
        const QRectF line(pages.margin, baseline - 100, W - 2 * pages.margin, 200);
        // The prefix is skipped when the title already begins with the program's name, so it is
        // not shown twice.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         title.startsWith(QStringLiteral("Orrelux"))
                             ? title
                             : QStringLiteral("Orrelux: ") + title);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 of %2").arg(page + 1).arg(count));
    }
}

}  // namespace

bool RenderDocument(const QString& sourcePath, const QString& pdfPath, QString* problem) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read the source");
        return false;
    }
    // Reads the whole source as UTF-8.
    const QString markdown = QString::fromUtf8(source.readAll());

    QTextDocument doc;
    doc.setDefaultFont(bodyFont());
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // An unknown figure ends the run before the old PDF is removed or a new one opened.
    if (!addFigures(doc, problem)) return false;
    styleBlocks(doc);
    styleTables(doc);

    // Fallback when there is no level 1 heading; "guide.pdf" gives "guide".
    QString title = QFileInfo(pdfPath).completeBaseName();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            title = block.text();
            break;
        }
    }

    // Removed first so that a failed write leaves no file, which the size check after the block
    // catches as 0 bytes.
    QFile::remove(pdfPath);
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Zero margins make the writer's page the whole sheet, so the footer can be drawn inside
        // the bottom margin that the document's frame leaves.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orrelux"));

        // Lay the text out for the writer: margins are given in the
        // document's own units (1/96 inch) and scaled by the layout.
        doc.documentLayout()->setPaintDevice(&writer);
        const double unitsPerCm = 96 / 2.54;
        // 300 / 96 = 3.125, so the 2 cm margin, about 75.6 units, becomes about 236 writer pixels
        // in Pages.
        const double scale = writer.resolution() / 96.0;  // writer pixels per unit
        Pages pages{QSizeF(writer.width(), writer.height()), 2.0 * unitsPerCm * scale,
                    2.2 * unitsPerCm * scale};
        QTextFrameFormat frame = doc.rootFrame()->frameFormat();
        frame.setLeftMargin(2.0 * unitsPerCm);
        frame.setRightMargin(2.0 * unitsPerCm);
        frame.setTopMargin(2.0 * unitsPerCm);
        frame.setBottomMargin(2.2 * unitsPerCm);
        doc.rootFrame()->setFrameFormat(frame);
        doc.setPageSize(pages.page);
        keepHeadingsWithText(doc, pages);
        // Lay the whole text out anew, then make sure none of it was left out.
        doc.markContentsDirty(0, doc.characterCount());
        doc.documentLayout()->blockBoundingRect(doc.lastBlock());
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            // A figure's text is its replacement character, so figures are checked too; a
            // non-empty block with no lines was never placed on a page.
            if (!block.text().isEmpty() && (!block.layout() || block.layout()->lineCount() == 0)) {
                *problem = QStringLiteral("text left out of the layout: ") + block.text().left(40);
                return false;
            }
        }
        printPages(doc, writer, pages, title);
    }
    if (QFileInfo(pdfPath).size() == 0) {
        *problem = QStringLiteral("cannot write ") + pdfPath;
        return false;
    }
    return true;
}

}  // namespace orrelux::docs
