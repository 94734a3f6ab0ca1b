#pragma once
// Reads back the styled text of a text area, character by character, as the
// document holds it.

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

namespace orrelux {

struct CharacterStyle {
    QChar character;
    bool paragraphBreak = false;  // a break carries no visible style
    bool bold = false;
    int pixelSize = -1;
    QStringList families;
};

// One entry per document position of the text (paragraph breaks included).
inline std::vector<CharacterStyle> StylesOf(const QTextEdit& area) {
    std::vector<CharacterStyle> styles;
    const QTextDocument* document = area.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin()) {
            CharacterStyle brk;
            brk.character = QChar(QChar::ParagraphSeparator);
            brk.paragraphBreak = true;
            styles.push_back(brk);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            for (QChar ch : text) {
                CharacterStyle s;
                s.character = ch;
                s.bold = format.fontWeight() >= QFont::Bold;
                s.pixelSize = format.hasProperty(QTextFormat::FontPixelSize)
                                  ? format.intProperty(QTextFormat::FontPixelSize)
                                  : -1;
                s.families = format.fontFamilies().toStringList();
                styles.push_back(s);
            }
        }
    }
    return styles;
}

// The text as put in, with its carriage returns as the document's paragraph
// breaks.
inline QString AsHeld(QString text) {
    text.replace(QChar(13), QChar(QChar::ParagraphSeparator));
    return text;
}

}  // namespace orrelux
