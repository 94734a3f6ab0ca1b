#pragma once
// Small helpers shared by the Planet View's frame and its two views.

#include <QColor>
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>

#include "diagrams/Truncation.h"

namespace orrelux::planet_view {

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A radius as an oval may be drawn with it: a circle whose computed radius
// is a hair below zero (the cosine of 90 degrees with the program's pi) or
// not a number collapses to its centre.
inline double OvalRadius(double r) { return r > 0 ? r : 0; }

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Magenta{255, 0, 255};
inline const QColor StarBeamColor{240, 240, 0};
inline const QColor SelectedLatitudeColor{255, 120, 0};
inline const QColor LongitudeColor{150, 150, 255};  // meridians and polar circles
inline const QColor TropicColor{255, 150, 150};     // equator and tropics
inline const QColor AxisColor{255, 0, 0};

// Length of the star's beam from the location, in pixels.
inline constexpr double StarBeamLength = 500;

}  // namespace orrelux::planet_view
