#pragma once
// Whole pixels from computed positions, as the diagrams place them.
//
// Every conversion of a computed position, radius, size or level to an
// integer goes through these: a bare cast of a value that is not a number,
// or that the integer cannot hold, is undefined.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orrelux {

// Truncation toward zero. A value that is not a finite number, or that no
// integer holds, has no pixel: it becomes 0.
inline std::int64_t Int(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18) return 0;
    return static_cast<std::int64_t>(value);
}

inline double real(std::int64_t value) { return static_cast<double>(value); }

// The painter's whole-number geometry (QPoint, QRect, picture sizes) is
// handed coordinates within this many pixels of the origin: far beyond any
// surface, and far enough inside int that a corner plus a size and a margin
// cannot overflow.
inline constexpr std::int64_t PixelLimit = std::int64_t{1} << 28;

// A whole pixel as an int: held within +-PixelLimit.
inline int ClampPixel(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -PixelLimit, PixelLimit));
}

// Int's truncation (0 for a value with no pixel), held within +-PixelLimit.
inline int PixelInt(double value) { return ClampPixel(Int(value)); }

}  // namespace orrelux
