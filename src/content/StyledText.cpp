#include "content/StyledText.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace orrelux {

namespace {

// The document position of the character with the given index in the text
// as the document holds it (paragraph breaks one position each).
int PositionOfCharacter(const QString& held, int character) {
    int position = 0;
    for (int count = 0; count < character && position < held.size(); ++count) {
        const bool pair = held.at(position).isHighSurrogate() && position + 1 < held.size() &&
                          held.at(position + 1).isLowSurrogate();
        position += pair ? 2 : 1;
    }
    return position;
}

}  // namespace

int CharacterCount(const QString& text) {
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

void ReplaceStyledText(QTextEdit& area, const QString& text) {
    // The area's own setPlainText would give the new text the character
    // format at the cursor (the bold heading, if the user left the cursor
    // there); the document starts it from the plain format instead.
    area.document()->setPlainText(text);
    // Show the new text from its beginning.
    area.moveCursor(QTextCursor::Start);
}

void StyleCharacters(QTextEdit& area, int start, int length, const QTextCharFormat& format) {
    if (start < 0 || length <= 0) return;
    QTextDocument* document = area.document();
    const QString held = document->toRawText();
    const int first = PositionOfCharacter(held, start);
    const int last = PositionOfCharacter(held, start + length);
    if (first >= last) return;
    QTextCursor cursor(document);
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

void SetTextBold(QTextEdit& area, int start, int length) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    StyleCharacters(area, start, length, format);
}

void SetTextSize(QTextEdit& area, int start, int length, int pixelSize) {
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontPixelSize, pixelSize);
    StyleCharacters(area, start, length, format);
}

void SetTextFont(QTextEdit& area, int start, int length, const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    StyleCharacters(area, start, length, format);
}

}  // namespace orrelux
