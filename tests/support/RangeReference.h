#pragma once
// The yearly range of a quantity over the latitudes, computed as written:
// every value from the degrees, nothing computed ahead. The range charts'
// faster arithmetic must give the same bytes.

#include <algorithm>
#include <array>
#include <cstddef>

#include "diagrams/YearlyTrendsDiagram.h"
#include "model/OrreluxModel.h"
#include "model/SolarQuantities.h"

namespace orrelux::test {

template <std::size_t N>
LatitudeExtremes ReferenceExtremes(TrendVariable chart, const std::array<double, N>& dec,
                                   const UnitOrbit& o, double pi) {
    LatitudeExtremes out;
    out.LatitudeMax.fill(-9999);
    out.LatitudeMin.fill(9999);
    for (int sol = 1; sol <= 365; ++sol) {
        const double D = dec[static_cast<std::size_t>(sol)];
        const double F = chart == 7 ? StarFlux(SolOrbitAngle(sol, pi), o.a, o.b, o.c) : 0;
        for (int L = -90; L <= 90; ++L) {
            double v = 0;
            switch (chart) {
                case 4: v = DaylightHours(L, D); break;
                case 5: v = NoonSunAngle(L, D); break;
                case 6: v = PeakEnergyPercent(L, D); break;
                default: v = DailySolarEnergy(L, D, F); break;
            }
            const auto i = static_cast<std::size_t>(L + 90);
            out.LatitudeMax[i] = std::max(out.LatitudeMax[i], v);
            out.LatitudeMin[i] = std::min(out.LatitudeMin[i], v);
        }
    }
    for (std::size_t i = 0; i <= 180; ++i)
        out.LatitudeRange[i] = out.LatitudeMax[i] - out.LatitudeMin[i];
    return out;
}

}  // namespace orrelux::test
