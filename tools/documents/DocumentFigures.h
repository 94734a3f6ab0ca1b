#pragma once
// The figures of the support documents, drawn from the program's own
// computations at three times their size on the page, for print.

#include <QImage>
#include <QString>

namespace orrelux::docs {

// The figure of that name ("declination-year.png", ...), or a null image for
// a name that is not a figure.
QImage DrawFigure(const QString& name);

}  // namespace orrelux::docs
