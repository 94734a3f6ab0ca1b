#pragma once
// Colours that several diagrams share and that no chart kit owns.

#include <QColor>

namespace orrelux {

// The local horizon.
inline const QColor HorizonColor{0, 200, 0};

}  // namespace orrelux
