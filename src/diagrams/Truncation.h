#pragma once
// Whole pixels from computed positions, as the diagrams place them.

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

}  // namespace orrelux
