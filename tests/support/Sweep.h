#pragma once
// Parameter sweeps. The optimised build sweeps every value; the sanitizer
// build (ORRELUX_SANITIZE), many times slower, sweeps the special values,
// their neighbours and every tenth value, which reach the same lines and
// branches.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orrelux::test {

// The values first..last to sweep; special: the values where the behaviour
// changes (ends, turning points, known edge cases).
inline std::vector<std::int64_t> SweepValues(std::int64_t first, std::int64_t last,
                                             std::initializer_list<std::int64_t> special) {
    std::vector<std::int64_t> values;
    for (std::int64_t v = first; v <= last; ++v) {
#ifdef ORRELUX_SANITIZE
        bool keep = (v - first) % 10 == 0 || v == last;
        for (std::int64_t s : special) keep = keep || (v >= s - 1 && v <= s + 1);
        if (!keep) continue;
#endif
        values.push_back(v);
    }
#ifndef ORRELUX_SANITIZE
    (void)special;
#endif
    return values;
}

}  // namespace orrelux::test
