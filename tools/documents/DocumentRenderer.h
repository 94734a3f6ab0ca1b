#pragma once
// Turns one Markdown source into a PDF: A4 pages in "Helvetica", headings in
// the program's blue, figures drawn from the program's computations, page
// numbers at the foot of each page.

#include <QString>

namespace orrelux::docs {

// False, with the reason in *problem, when the source cannot be read, names a
// figure that does not exist, or the PDF cannot be written.
bool RenderDocument(const QString& sourcePath, const QString& pdfPath, QString* problem);

}  // namespace orrelux::docs
