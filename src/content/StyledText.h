#pragma once
// The styled text of a text area: replaced whole, then styled over ranges of
// characters. Ranges count characters (code points) of the text as held,
// where each paragraph break counts one, whatever their encoded length.

#include <QString>

class QTextCharFormat;
class QTextEdit;

namespace orrelux {

// The number of characters (code points) of a text.
int CharacterCount(const QString& text);

// Replaces the whole text of the area through its document. The new text
// starts from the document's plain character format, so no style of the old
// text or of the cursor's position carries over. Carriage returns (character
// 13) become paragraph breaks. The cursor goes to the start, so the area
// shows the new text from its beginning.
void ReplaceStyledText(QTextEdit& area, const QString& text);

// Merges the format into the characters start .. start + length - 1 of the
// area's text; the parts of the range outside the text are ignored.
void StyleCharacters(QTextEdit& area, int start, int length, const QTextCharFormat& format);

// The three styles the system uses, each over a range of characters.
void SetTextBold(QTextEdit& area, int start, int length);
void SetTextSize(QTextEdit& area, int start, int length, int pixelSize);
void SetTextFont(QTextEdit& area, int start, int length, const QString& family);

}  // namespace orrelux
