#include "DocumentFigures.h"

namespace orrelux::docs {

QImage DrawFigure(const QString&) { return {}; }

}  // namespace orrelux::docs
