#pragma once
// The seasons of a real planet on the same ellipse, for comparison with the
// program's: there the planet sweeps equal areas in equal times (Kepler's
// second law), so the mean anomaly, not the orbit angle, grows evenly.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orrelux {

struct SeasonRange {
    double shortest = 0;  // days of a 365-day year
    double longest = 0;
};

// The shortest and longest of the four quarter-turn seasons (as seen from the
// star) over every placement of the seasons, in steps of 0.1º.
inline SeasonRange KeplerSeasonRange(double e) {
    const double pi = std::numbers::pi;
    // The mean anomaly at the direction theta seen from the star.
    auto meanAnomaly = [e](double theta) {
        const double E = 2 * std::atan2(std::sqrt(1 - e) * std::sin(theta / 2),
                                        std::sqrt(1 + e) * std::cos(theta / 2));
        return E - e * std::sin(E);
    };
    SeasonRange range{365, 0};
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double from = tenth / 10.0 * pi / 180;
        double span = meanAnomaly(from + pi / 2) - meanAnomaly(from);
        while (span < 0) span += 2 * pi;
        while (span >= 2 * pi) span -= 2 * pi;
        const double days = span / (2 * pi) * 365;
        range.shortest = std::min(range.shortest, days);
        range.longest = std::max(range.longest, days);
    }
    return range;
}

}  // namespace orrelux
