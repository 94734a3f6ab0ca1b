/*
 * Builds year charts and latitude-range charts from shared pieces. A ChartFrame is made from the
 * surface size, the axis operations write its scales xs and ys, and the curves read those scales
 * afterwards. So an axis must be drawn before any curve that uses its scale. One StringShape is
 * reused for every rotated text, and each step leaves the surface's colour, pen, font and size for
 * the next.
 */
#include "diagrams/YearChartKit.h"

#include <cmath>

#include "diagrams/Truncation.h"
#include "model/NumberFormat.h"

namespace orrelux {

namespace {

const QString kFont = QStringLiteral("Helvetica");
const QColor kBlack(0, 0, 0);

// A quarter turn that sets a text to read from bottom to top.
constexpr double kUpright = -1.57;

}  // namespace

// On an 800 × 600 surface the plot runs from x 80 to 760 and from y 60 to 510.
ChartFrame::ChartFrame(int W, int H)
    : left(0.1 * static_cast<double>(W)),
      right(0.95 * static_cast<double>(W)),
      top(0.1 * static_cast<double>(H)),
      bottom(0.85 * static_cast<double>(H)) {}

double TruncPixel(double x) {
    // Beyond any surface (or not a number) the value is left as it is: there
    // is no whole pixel to make of it.
    if (!(std::fabs(x) < 9.0e18)) return x;
    // The cast truncates toward zero, so 12.9 becomes 12 and -3.7 becomes -3.
    return static_cast<double>(static_cast<std::int64_t>(x));
}

void ChartFrameBorder(Graphics& g, const ChartFrame& f) {
    g.SetPenWidth(1);
    g.SetForeColor(kBlack);
    g.DrawLine(f.left, f.bottom, f.right, f.bottom);
    g.DrawLine(f.left, f.top, f.left, f.bottom);
    g.DrawLine(f.left, f.top, f.right, f.top);
    g.DrawLine(f.right, f.top, f.right, f.bottom);
}

// --- Sol axis ---------------------------------------------------------------------------

void SetSolScale(ChartFrame& f) { f.xs = (f.right - f.left) / 364; }

void MonthBands(Graphics& g, const ChartFrame& f, BandEdges edges) {
    g.SetForeColor(MonthBandColor);
    // The twelve starts are taken in pairs (1-32, 60-91, ...), giving six bands; the even count
    // keeps i + 1 in range.
    for (std::size_t i = 0; i < MonthStartSols.size(); i += 2) {
        const double x1 = static_cast<double>(MonthStartSols[i]) * f.xs + f.left;
        const double x2 = static_cast<double>(MonthStartSols[i + 1]) * f.xs + f.left;
        // Both edges are truncated before the width is taken, so a band ends exactly on its
        // truncated right edge. With xs = 680/364 ≈ 1.868 and left 80, sol 1 gives 81.87 → 81 and
        // sol 32 gives 139.78 → 139, a width of 58.
        if (edges == BandEdges::Truncated) {
            const std::int64_t p1 = Int(x1);
            const std::int64_t p2 = Int(x2);
            g.FillRect(static_cast<double>(p1), f.top, static_cast<double>(p2 - p1),
                       f.bottom - f.top);
        } else {
            g.FillRect(x1, f.top, x2 - x1, f.bottom - f.top);
        }
    }
}

void MonthTicksAndLabels(Graphics& g, const ChartFrame& f) {
    g.SetTextFont(kFont);
    g.SetTextSize(14);
    for (std::int64_t start : MonthStartSols) {
        const std::int64_t x = Int(static_cast<double>(start) * f.xs + f.left);
        // The label starts 3 pixels left of its tick and sits at 1.05 × bottom. Because this is a
        // fraction of bottom, its gap below the plot grows with the surface height.
        g.DrawString(QString::number(start), static_cast<double>(x - 3), 1.05 * f.bottom);
        g.DrawLine(static_cast<double>(x), f.bottom, static_cast<double>(x),
                   f.bottom + static_cast<double>(f.tickLength));
    }
}

void SolAxisTitle(Graphics& g, const ChartFrame& f) {
    g.SetTextSize(16);
    g.DrawString(
        QStringLiteral("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)"),
        (f.left + f.right) / 2 - 250, 1.11 * f.bottom);
}

void SolAxis(Graphics& g, ChartFrame& f, SeasonLayer layer, const OrreluxModel& state,
             std::int64_t tab, StringShape& labelShape) {
    // The bands are filled first so the season layer, the border and the ticks are painted over
    // them.
    SetSolScale(f);
    MonthBands(g, f, BandEdges::Truncated);
    if (layer == SeasonLayer::On) {
        SeasonMarkers(g, f, state);
        SeasonBandLabels(g, f, labelShape, state, tab);
    }
    ChartFrameBorder(g, f);
    MonthTicksAndLabels(g, f);
    SolAxisTitle(g, f);
}

// --- Latitude axis ----------------------------------------------------------------------

void LatitudeAxis(Graphics& g, ChartFrame& f) {
    // 180 degrees span the plot width, and label i - 90 puts -90 at the left edge and 90 at the
    // right.
    f.xs = (f.right - f.left) / 180;
    ChartFrameBorder(g, f);
    g.SetTextFont(kFont);
    g.SetTextSize(14);
    for (std::int64_t i = 0; i <= 180; i += 10) {
        const std::int64_t x = Int(static_cast<double>(i) * f.xs + f.left);
        g.DrawString(QString::number(i - 90), static_cast<double>(x - 3), 1.05 * f.bottom);
        g.DrawLine(static_cast<double>(x), f.bottom, static_cast<double>(x),
                   f.bottom + static_cast<double>(f.tickLength));
    }
    g.SetTextSize(16);
    g.DrawString(QStringLiteral("Latitude"), f.right / 2.05, 1.11 * f.bottom);
}

// --- Value axis -------------------------------------------------------------------------

void ValueAxis(Graphics& g, ChartFrame& f, const ValueAxisRow& row) {
    // ys must be set before any curve of this axis is drawn. For StarDistanceAxis, ys = (bottom -
    // top)/0.8. Label 60 then sits at bottom, and label 140 sits at bottom - (80 × ys)/100 ≈ top.
    f.ys = (f.bottom - f.top) / row.span;
    g.SetPenWidth(1);
    g.SetForeColor(kBlack);
    g.SetTextFont(kFont);
    g.SetTextSize(14);
    // This check comes after the settings and after ys, so even an axis with no labels leaves the
    // documented surface state and scale.
    if (row.step <= 0) return;
    for (std::int64_t i = row.first; i <= row.last; i += row.step) {
        const std::int64_t y =
            Int(f.bottom - (static_cast<double>(i - row.first) * f.ys) / row.divisor);
        const QString label =
            row.label == AxisLabel::Hundredths
                ? QString::fromStdString(FormatNumber(static_cast<double>(i) / 100, "#.0"))
                : QString::number(i);
        g.DrawString(label, f.left - static_cast<double>(f.labelOffset),
                     static_cast<double>(y + f.tickLength));
        g.DrawLine(f.left, static_cast<double>(y), f.left - static_cast<double>(f.tickLength),
                   static_cast<double>(y));
        // Only an axis whose labels pass through 0 gets a line across the plot. For
        // DeclinationAxis (-90 to 90, step 15) that is half-way up; for HoursAxis it lies on the
        // bottom edge.
        if (i == 0) g.DrawLine(f.left, static_cast<double>(y), f.right, static_cast<double>(y));
    }
}

// --- Titles -----------------------------------------------------------------------------

void VerticalAxisTitle(Graphics& g, const ChartFrame& f, StringShape& labelShape,
                       const QString& title) {
    // Every field the title needs is written here, because SeasonBandLabels sets the same shape to
    // other values.
    labelShape.FillColor = g.ForeColor();
    labelShape.TextFont = g.TextFont();
    labelShape.TextSize = g.TextSize();
    labelShape.Text = title;
    labelShape.Rotation = kUpright;
    // The x position is half of left, which is half-way between the surface's left side and the
    // plot's left edge.
    g.DrawObject(labelShape, 0.5 * f.left, (f.top + f.bottom) / 2);
}

const ChartHeaderRow* ChartHeaderRowOf(TrendVariable chart) {
    // Rows are in chart-index order 0 to 8. Each offset is subtracted from W/2 to place the
    // title's start for one of the two diagrams.
    static const ChartHeaderRow rows[] = {
        {"Hours of Daylight During Year", 140, 140, &HoursAxis, "Hours of Daylight"},
        {"Local Noon Sun Angle During Year", 155, 155, &AngleAxis, "Local Noon Sun Angle"},
        {"Local Noon Solar Energy During Year", 155, 155, &PercentAxis,
         "Percent of Peak Solar Energy"},
        {"Total Daily Solar Energy During Year", 155, 155, &EnergyAxis,
         "Total Daily Solar Energy [kWh/m^2]"},
        {"Range of Hours of Daylight During Year", 200, 210, &HoursAxis,
         "Range of Hours of Daylight"},
        {"Range of Local Noon Sun Angle During Year", 215, 215, &AngleAxis,
         "Range of Local Noon Sun Angle"},
        {"Range of Local Noon Solar Energy During Year", 225, 220, &PercentAxis,
         "Range of Percent of Peak Solar Energy"},
        {"Range of Total Daily Solar Energy During Year", 220, 215, &EnergyAxis,
         "Range of Total Daily Solar Energy [kWh/m^2]"},
        {"Distance to Star", 80, 80, &StarDistanceAxis,
         "Distance to Star [AU = Astronomical Units]"},
    };
    // Any index outside the table gives null rather than reading past it.
    if (chart < 0 || chart >= static_cast<TrendVariable>(std::size(rows))) return nullptr;
    return &rows[chart];
}

void ChartTitle(Graphics& g, const QString& title, double x, double y) {
    g.SetForeColor(kBlack);
    g.SetTextSize(24);
    g.DrawString(title, x, y);
}

void ChartHeaderTitle(Graphics& g, const ChartHeaderRow& row, TrendDiagram diagram) {
    const double offset =
        diagram == TrendDiagram::YearlyTrends ? row.offsetYearlyTrends : row.offsetEarthComparison;
    // The title's baseline is always at y 40, whatever the surface height.
    ChartTitle(g, QString::fromUtf8(row.title), static_cast<double>(g.Width()) / 2 - offset, 40);
}

void ChartHeaderAxis(Graphics& g, ChartFrame& f, StringShape& labelShape,
                     const ChartHeaderRow& row) {
    // ValueAxis sets ys, which the curves drawn after the header rely on.
    ValueAxis(g, f, *row.axis);
    g.SetTextSize(16);
    VerticalAxisTitle(g, f, labelShape, QString::fromUtf8(row.axisTitle));
}

void ChartHeader(Graphics& g, ChartFrame& f, StringShape& labelShape, const ChartHeaderRow& row,
                 TrendDiagram diagram) {
    ChartHeaderTitle(g, row, diagram);
    ChartHeaderAxis(g, f, labelShape, row);
}

// --- Seasons ----------------------------------------------------------------------------

void SeasonMarkers(Graphics& g, const ChartFrame& f, const OrreluxModel& state) {
    g.SetForeColor(SeasonColor);
    g.SetPenWidth(2);
    // Marker positions are not truncated, unlike the month ticks.
    for (std::int64_t sol : {state.SolWinterSolstice, state.solSpringEquinox,
                             state.solSummerSolistice, state.solFallEquinox}) {
        const double x = f.left + f.xs * static_cast<double>(sol);
        g.DrawLine(x, f.top, x, f.bottom);
    }
}

std::int64_t BandMiddleSol(std::int64_t start, std::int64_t end) {
    // For a band that does not wrap, sols 91 to 182 give 136.
    if (start < end) return Int(static_cast<double>(start + end) / 2);
    // The band runs past sol 365: label its longer piece.
    if (365 - start <= end) return Int(static_cast<double>(end) / 2);
    // For start 300 and end 50, the late piece (65) is longer, so the result is trunc(332.5) =
    // 332.
    return Int(static_cast<double>(start + 365) / 2);
}

void SeasonBandLabels(Graphics& g, const ChartFrame& f, StringShape& labelShape,
                      const OrreluxModel& state, std::int64_t tab) {
    // A tab out of range, or an obliquity of 0, below 0 or NaN, draws no labels.
    if (tab < 0 || tab >= TabCount) return;
    if (!(state.Obliquity[static_cast<std::size_t>(tab)] > 0)) return;
    labelShape.FillColor = SeasonColor;
    labelShape.TextFont = kFont;
    labelShape.TextSize = 30;
    labelShape.Rotation = kUpright;
    struct Band {
        std::int64_t start, end;
        const char* name;
        std::int64_t length;
    };
    // Each band runs from one season marker's sol to the next marker's sol.
    const Band bands[] = {
        {state.solFallEquinox, state.SolWinterSolstice, "NH Fall / SH Spring", state.solsFall},
        {state.solSpringEquinox, state.solSummerSolistice, "NH Spring / SH Fall", state.solsSpring},
        {state.solSummerSolistice, state.solFallEquinox, "NH Summer / SH Winter", state.solsSummer},
        {state.SolWinterSolstice, state.solSpringEquinox, "NH Winter / SH Summer",
         state.solsWinter},
    };
    const double y = (f.top + f.bottom) / 2;
    for (const Band& band : bands) {
        const double m = static_cast<double>(BandMiddleSol(band.start, band.end));
        labelShape.Text = QString::fromUtf8(band.name);
        // The rotated name sits 20 pixels left of the band's middle and its length in sols 20
        // pixels right of it.
        g.DrawObject(labelShape, m * f.xs + f.left - 20, y);
        labelShape.Text = QString::number(band.length) + QStringLiteral(" Sols");
        g.DrawObject(labelShape, m * f.xs + f.left + 20, y);
    }
}

// --- Curves -----------------------------------------------------------------------------

void YearCurve(Graphics& g, const ChartFrame& f, std::span<const double, 366> values) {
    // Both coordinates are passed through TruncPixel, so a far-off or NaN value stays as it is
    // instead of becoming a pixel.
    auto point = [&](int s) {
        return std::array<double, 2>{
            TruncPixel(static_cast<double>(s) * f.xs + f.left - 1),
            TruncPixel(f.bottom - values[static_cast<std::size_t>(s)] * f.ys)};
    };
    // Starting at sol 1 and carrying each end point over as the next start gives 364 segments, and
    // element 0 is never read.
    std::array<double, 2> from = point(1);
    for (int s = 2; s <= 365; ++s) {
        const std::array<double, 2> to = point(s);
        g.DrawLine(from[0], from[1], to[0], to[1]);
        from = to;
    }
}

void RangeCurve(Graphics& g, const ChartFrame& f, std::span<const double, 181> ranges) {
    for (std::size_t i = 0; i < 180; ++i) {
        // Segment i joins latitude i - 90 to latitude i - 89, both at exact positions.
        g.DrawLine(static_cast<double>(i) * f.xs + f.left, f.bottom - ranges[i] * f.ys,
                   static_cast<double>(i + 1) * f.xs + f.left, f.bottom - ranges[i + 1] * f.ys);
    }
}

void DistanceCurve(Graphics& g, const ChartFrame& f, std::span<const double, 366> distances) {
    for (std::size_t d = 1; d <= 364; ++d) {
        // Sol d + 1 is drawn at d × xs, so with SetSolScale's xs sol 365 lands on right.
        // Subtracting 0.6 and using ys from StarDistanceAxis puts 0.6 at bottom and about 1.4 at
        // top.
        g.DrawLine(static_cast<double>(d - 1) * f.xs + f.left,
                   f.bottom - (distances[d] - 0.6) * f.ys, static_cast<double>(d) * f.xs + f.left,
                   f.bottom - (distances[d + 1] - 0.6) * f.ys);
    }
}

}  // namespace orrelux
