/*
 * Builds and draws the read-out lines. ParameterReadoutText makes the text of one line from the
 * model's formatted outputs. ParameterReadout walks the fixed order, skips each line whose bit is
 * not set in the mask, and moves 20 pixels down only after a line it draws. Per-tab texts go
 * through tabText, so a tab outside the arrays gives the label with an empty value.
 */
#include "diagrams/ParameterReadout.h"

#include <cmath>

#include "model/NumberFormat.h"

namespace orrelux {

namespace {

const std::string& tabText(const std::array<std::string, TabCount>& texts, std::int64_t tab) {
    // A static empty string lets an out-of-range tab return a reference that outlives the call.
    static const std::string none;
    if (tab < 0 || tab >= TabCount) return none;
    return texts[static_cast<std::size_t>(tab)];
}

std::string distanceText(const ReadoutDistance& d) {
    // The negated test also catches a NaN semi-axis. Example: X 150, c 30, Y 160, u 210 gives
    // sqrt(120² + 160²) / 210 = 200 / 210, about 0.952, before formatting.
    if (!(d.u > 0)) return {};
    const double dx = d.X - d.c;
    const double distance = std::sqrt(dx * dx + d.Y * d.Y) / d.u;
    return FormatNumber(distance, "#.##0") + " AU";
}

}  // namespace

std::string ParameterReadoutText(const OrreluxModel& state, std::int64_t tab, ReadoutLine line,
                                 const ReadoutDistance& distance) {
    switch (line) {
        case ReadoutSol: return "Sol = " + state.DateOut;
        case ReadoutDec: return "Dec = " + FormatNumber(state.Declination, "-##.#0") + "\u00BA";
        case ReadoutLat: return "Lat = " + tabText(state.LatitudeOut, tab);
        case ReadoutObl: return "Obl = " + tabText(state.ObliquityOut, tab);
        case ReadoutEcc: return "Ecc = " + tabText(state.EccentricityOut, tab);
        case ReadoutPre: return "Pre = " + tabText(state.PrecessionOut, tab);
        case ReadoutDis: return "Dis = " + distanceText(distance);
        // A mask with several bits set, or none, matches no case and gives empty text.
        default: return {};
    }
}

void ParameterReadout(Graphics& g, double x0, double y0, unsigned lines, const OrreluxModel& state,
                      std::int64_t tab, const ReadoutDistance& distance) {
    static constexpr ReadoutLine order[] = {ReadoutSol, ReadoutDec, ReadoutLat, ReadoutObl,
                                            ReadoutEcc, ReadoutPre, ReadoutDis};
    // k counts only the lines drawn, so the lines that are left out leave no gap.
    int k = 0;
    for (ReadoutLine line : order) {
        if ((lines & line) == 0) continue;
        const std::string text = ParameterReadoutText(state, tab, line, distance);
        g.DrawString(QString::fromStdString(text), x0, y0 + 20 * k);
        ++k;
    }
}

}  // namespace orrelux
