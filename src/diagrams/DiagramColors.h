#pragma once
// Colours that several diagrams share.

#include <QColor>

namespace orrelux {

// Read-outs and explanatory lines.
inline const QColor ReadoutGrey{100, 100, 100};
// The local horizon.
inline const QColor HorizonColor{0, 200, 0};

}  // namespace orrelux
