/*
 * Draws one latitude circle on the planet disc: it asks the model to project the circle, then
 * reads the projected points EllipseX/EllipseY, which are offsets from the ellipse centre
 * xEllCenter/yEllCenter, and turns them into segments about the planet's centre. The model's
 * AmountLatitudeCircleToDraw picks a whole, half or partial drawing. For the views from above and
 * below, rulesOf turns the circle's use into the drawings it performs and the place of its label.
 * Segments collect in a SegmentChain and go to the surface in one DrawLines call, flushed before
 * each label and when the chain ends. Partial drawings walk out in two passes, reading and writing
 * the caller's LatitudeCircleWalk, and stop once a point leaves the visible disc.
 */
#include "diagrams/OrbitLatitudeCircles.h"

#include <QLineF>

#include <charconv>
#include <cmath>
#include <vector>

#include "model/NumberFormat.h"

namespace orrelux {

namespace {

// Given to a pass's distance when it reaches an end index, so the loop test limit >= d fails for
// any radius below this value and the pass stops.
constexpr double kPassEnded = 99999;
// The values of AmountLatitudeCircleToDraw that select the whole drawing (360 segments), the half
// drawing (points 90 to 270) and the partial walk. Any other value draws nothing.
constexpr int kAmountWhole = 100;
constexpr int kAmountHalf = 50;
constexpr int kAmountPart = 5;

struct Offset {
    double x = 0;
    double y = 0;
};

// Distance of an offset from the planet's centre, compared in the walks against the disc limit.
double distance(const Offset& o) { return std::sqrt(o.x * o.x + o.y * o.y); }

// How the points of a circle are placed about the planet's centre.
enum class Placement {
    Above,       // (-xEll - X, -yEll - Y): views from above and from the side
    BelowWhole,  // (-xEll - X,  yEll + Y): the whole drawing from below
    BelowPart,   // (-xEll + X,  yEll - Y): the half and partial drawings from below
};

// Offset from the planet's centre of projected point n, with its signs set by placement. n indexes
// the model's arrays directly; the drawings here ask for points 0 to 360, the whole drawing
// reaching 360 as the end of its last segment.
Offset pointOffset(const OrreluxModel& m, Placement placement, std::int64_t n) {
    const auto k = static_cast<std::size_t>(n);
    switch (placement) {
        case Placement::Above:
            return {-m.xEllCenter - m.EllipseX[k], -m.yEllCenter - m.EllipseY[k]};
        case Placement::BelowWhole:
            return {-m.xEllCenter - m.EllipseX[k], m.yEllCenter + m.EllipseY[k]};
        case Placement::BelowPart:
            return {-m.xEllCenter + m.EllipseX[k], m.yEllCenter - m.EllipseY[k]};
    }
    // Reached only for a value outside the enum, and gives the centre itself.
    return {};
}

// Where a use puts its label in each drawing.
enum class LabelAt {
    None,
    Point,     // the named point of the drawing in progress
    Opposite,  // that point reflected through the planet's centre
};

// index and point are compared with loop counters that never go below 0, so a rule left at -1
// places no label.
struct LabelRule {
    std::int64_t index = -1;  // label after the segment from this point
    std::int64_t point = -1;  // the point the label stands at
    LabelAt at = LabelAt::None;
};

// below picks the Placement sign pattern, and whole, half and partial name the drawings this use
// performs. dx and dy are subtracted from the label point, so the text starts up and to the left
// of it.
struct UseRules {
    bool below = false;
    bool whole = false;
    bool half = false;
    bool partial = false;
    LabelRule wholeLabel;
    LabelRule halfLabel;
    std::int64_t partialLabelIndex = -1;  // label after this segment of pass 1
    LabelAt partialLabelAt = LabelAt::None;
    bool labelBeforeFirstSegment = false;  // the selected latitude from above
    double dx = 12;
    double dy = 6;
};

// Example: AboveEquator labels the whole drawing after segment 220 at the reflection of point 220,
// and the half drawing after segment 220 at point 221. It has no partial drawing, so an amount of
// 5 draws nothing for it.
UseRules rulesOf(LatitudeCircleUse use) {
    UseRules r;
    switch (use) {
        case LatitudeCircleUse::AboveEquator:
            r.whole = r.half = true;
            r.wholeLabel = {220, 220, LabelAt::Opposite};
            r.halfLabel = {220, 221, LabelAt::Point};
            break;
        case LatitudeCircleUse::AboveArcticCircle:
            r.whole = r.partial = true;
            r.wholeLabel = {240, 240, LabelAt::Opposite};
            r.partialLabelIndex = 240;
            r.partialLabelAt = LabelAt::Opposite;
            r.dx = 6;
            r.dy = 3;
            break;
        case LatitudeCircleUse::AboveSelectedLatitude:
            r.whole = r.half = r.partial = true;
            r.wholeLabel = {180, 180, LabelAt::Point};
            r.halfLabel = {180, 181, LabelAt::Point};
            r.labelBeforeFirstSegment = true;
            break;
        case LatitudeCircleUse::BelowEquator:
            r.below = true;
            r.whole = r.half = true;
            // Handled on its own below: the reflection of point 135 of the
            // whole drawing.
            r.wholeLabel = {135, 135, LabelAt::Opposite};
            r.halfLabel = {200, 200, LabelAt::Point};
            break;
        case LatitudeCircleUse::BelowAntarcticCircle:
            r.below = true;
            r.whole = r.half = r.partial = true;
            r.wholeLabel = {20, 20, LabelAt::Point};
            r.halfLabel = {200, 200, LabelAt::Point};
            r.partialLabelIndex = 200;
            r.partialLabelAt = LabelAt::Point;
            break;
        case LatitudeCircleUse::BelowSelectedLatitude:
            r.below = true;
            r.whole = r.half = r.partial = true;
            r.wholeLabel = {20, 20, LabelAt::Point};
            r.halfLabel = {200, 201, LabelAt::Point};
            r.partialLabelIndex = 200;
            r.partialLabelAt = LabelAt::Point;
            break;
    }
    return r;
}

// The segments of one circle, handed to the surface together. A label hands
// over the segments before it first, so everything is drawn in the order given.
class SegmentChain {
public:
    // Room for the 360 segments of a whole drawing.
    explicit SegmentChain(Graphics& g) : g_(g) { lines_.reserve(360); }
    // Flushing here means segments added after the last label, or before an early return, still
    // reach the surface.
    ~SegmentChain() { Flush(); }
    SegmentChain(const SegmentChain&) = delete;
    SegmentChain& operator=(const SegmentChain&) = delete;

    void Add(double x1, double y1, double x2, double y2) { lines_.emplace_back(x1, y1, x2, y2); }
    void Flush() {
        if (lines_.empty()) return;
        g_.DrawLines(lines_);
        lines_.clear();
    }
    void Label(const QString& text, double x, double y) {
        Flush();
        g_.DrawString(text, x, y);
    }

private:
    Graphics& g_;
    std::vector<QLineF> lines_;
};

// A tab outside 0..TabCount-1 gives empty text and does not read the array.
std::string tabLatitudeOut(const OrreluxModel& m, std::int64_t tab) {
    if (tab < 0 || tab >= TabCount) return {};
    return m.LatitudeOut[static_cast<std::size_t>(tab)];
}

}  // namespace

// If to_chars reports an error, the text is empty.
std::string PlainNumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) return {};
    return std::string(buffer, result.ptr);
}

// Example: -66.5 gives "66.5ºS". 0, -0 and NaN all give "0º", because none of them compares above
// or below zero.
std::string LatitudeCircleLabel(double latitude) {
    if (latitude > 0) return PlainNumberText(latitude) + "\u00BAN";
    if (latitude < 0) return PlainNumberText(-latitude) + "\u00BAS";
    return "0\u00BA";
}

void DrawLatitudeCircle(Graphics& g, OrreluxModel& m, std::int64_t tab, double R, double latitude,
                        std::int64_t view, double px, double py, LatitudeCircleUse use,
                        LatitudeCircleWalk& walk) {
    // Fills the projected point arrays and AmountLatitudeCircleToDraw for this circle; everything
    // below reads them.
    m.ProjectLatitudeCircle(tab, R, latitude, view);

    const UseRules rules = rulesOf(use);
    // The selected latitude shows the tab's LatitudeOut text, and the other uses build their label
    // from the latitude value.
    const QString label = QString::fromStdString(use == LatitudeCircleUse::AboveSelectedLatitude
                                                     ? tabLatitudeOut(m, tab)
                                                     : LatitudeCircleLabel(latitude));
    SegmentChain chain(g);
    // Opposite mirrors the offset through the planet's centre, and both cases then shift the text
    // by dx, dy. Example: offset (30, -10) with dx 12, dy 6 puts an Opposite label at (px - 42, py
    // + 4).
    auto drawLabelAt = [&](const Offset& o, LabelAt at) {
        if (at == LabelAt::Opposite)
            chain.Label(label, px - o.x - rules.dx, py - o.y - rules.dy);
        else
            chain.Label(label, px + o.x - rules.dx, py + o.y - rules.dy);
    };
    auto line = [&](const Offset& p, const Offset& q) {
        chain.Add(px + p.x, py + p.y, px + q.x, py + q.y);
    };

    const std::int64_t amount = m.AmountLatitudeCircleToDraw;

    // Whole drawing: a segment from point n to n + 1 for n from 0 to 359, closing on point 360. It
    // returns so that the half and partial branches are not tried.
    if (amount == kAmountWhole && rules.whole) {
        const Placement placement = rules.below ? Placement::BelowWhole : Placement::Above;
        for (std::int64_t n = 0; n <= 359; ++n) {
            line(pointOffset(m, placement, n), pointOffset(m, placement, n + 1));
            if (n != rules.wholeLabel.index) continue;
            // The equator from below puts its label at (px + xEll + X, py + yEll - Y) for point
            // 135. That is neither the BelowWhole point nor its reflection, so it is computed here
            // by hand.
            if (use == LatitudeCircleUse::BelowEquator) {
                const auto k = static_cast<std::size_t>(rules.wholeLabel.point);
                chain.Label(label, px + m.xEllCenter + m.EllipseX[k] - rules.dx,
                            py + m.yEllCenter - m.EllipseY[k] - rules.dy);
            } else {
                drawLabelAt(pointOffset(m, placement, rules.wholeLabel.point), rules.wholeLabel.at);
            }
        }
        return;
    }

    // From below, the half and partial drawings use BelowPart, which flips the signs of the
    // projected X and Y against BelowWhole but keeps the ellipse-centre terms.
    const Placement placement = rules.below ? Placement::BelowPart : Placement::Above;

    if (amount == kAmountHalf && rules.half) {
        // The half drawing is the 180 segments from point 90 to point 270.
        for (std::int64_t n = 90; n <= 269; ++n) {
            line(pointOffset(m, placement, n), pointOffset(m, placement, n + 1));
            if (n == rules.halfLabel.index)
                drawLabelAt(pointOffset(m, placement, rules.halfLabel.point), rules.halfLabel.at);
        }
        return;
    }

    // Only the partial walk is left; a use without one, or any other amount, draws nothing.
    if (amount != kAmountPart || !rules.partial) return;

    // The passes leave point 180, the circle's point nearest the viewer, and
    // go on until the circle passes behind the disc.
    const bool southern = latitude < 0;
    // When the viewed side and the circle's hemisphere differ (from above with latitude -20, for
    // example), pass 1 stops at 269 and pass 2 at 91, about a quarter circle each way from 180.
    // Otherwise the passes run to 359 and 1. These ends are written into the caller's walk.
    if (rules.below != southern) {
        walk.WalkEnd[1] = 269;
        walk.WalkEnd[2] = 91;
    } else {
        walk.WalkEnd[1] = 359;
        walk.WalkEnd[2] = 1;
    }
    // A point counts as on the disc while its distance is at most R minus the margin; with R 75
    // and margin 1 the limit is 74.
    const double limit = R - static_cast<double>(walk.WalkMargin);
    // Pass k steps by WalkStep[k], +1 and -1 by default, so the two passes go opposite ways round
    // from point 180.
    for (int k = 1; k <= 2; ++k) {
        const std::int64_t s = walk.WalkStep[static_cast<std::size_t>(k)];
        std::int64_t i = 180;
        Offset p = pointOffset(m, placement, i);
        Offset q = pointOffset(m, placement, i + s);
        double d = distance(p);
        // The selected latitude from above puts its label at point 180 once, before the first
        // segment, whether or not that point lies on the disc.
        if (k == 1 && rules.labelBeforeFirstSegment) drawLabelAt(p, LabelAt::Point);
        // d is the distance of the segment's start p, so a segment is drawn while its start is on
        // the disc even if its end q is off it. The pass ends at the first start off the disc, or
        // when i reaches an end index.
        while (limit >= d) {
            line(p, q);
            p = q;
            // The label goes at the end of the segment just added, and only when i equals
            // partialLabelIndex before the step. With the default steps, only pass 1 reaches
            // indices above 180 such as 200 or 240.
            if (i == rules.partialLabelIndex) drawLabelAt(p, rules.partialLabelAt);
            i = i + s;
            // i is compared with both end indices, whichever pass is running.
            if (i == walk.WalkEnd[1] || i == walk.WalkEnd[2]) {
                d = kPassEnded;
            } else {
                q = pointOffset(m, placement, i + s);
                d = distance(p);
            }
        }
    }
}

// The side view draws only the partial walk, so any other projected amount draws nothing. Its
// label follows index 240 and sits 12 pixels left of and 6 pixels above that point.
void DrawLatitudeCircle(Graphics& g, OrreluxModel& m, std::int64_t tab, double R, double latitude,
                        std::int64_t view, double px, double cy, SideLatitudeCircle circle,
                        LatitudeCircleWalk& walk) {
    m.ProjectLatitudeCircle(tab, R, latitude, view);
    if (m.AmountLatitudeCircleToDraw != kAmountPart) return;

    std::string text;
    switch (circle) {
        case SideLatitudeCircle::Equator: text = "0\u00BA"; break;
        case SideLatitudeCircle::Declination: {
            const double d = m.Declination;
            if (d > 0)
                text = FormatNumber(d, "##.0") + "\u00BAN";
            else if (d < 0)
                text = FormatNumber(-d, "##.0") + "\u00BAS";
            else
                text = "0\u00BA";
            break;
        }
        case SideLatitudeCircle::SelectedLatitude: text = tabLatitudeOut(m, tab); break;
    }
    const QString label = QString::fromStdString(text);

    // The passes start where the circle comes nearest the viewer, which side
    // of the disc that is following the precession.
    const double P =
        OrreluxModel::IsSimulationTab(tab) ? m.Precession[static_cast<std::size_t>(tab)] : 0.0;
    // For P from 90 to 270 inclusive, both passes start at point 180 and run to 359 and to 1.
    // Otherwise pass 1 runs from 0 to 180 and pass 2 from 360 down to 180; P = 45, for example,
    // starts at 0. The starts and ends are written into the caller's walk.
    if (P >= 90 && P <= 270) {
        walk.WalkStart[1] = 180;
        walk.WalkEnd[1] = 359;
        walk.WalkStart[2] = 180;
        walk.WalkEnd[2] = 1;
    } else {
        walk.WalkStart[1] = 0;
        walk.WalkEnd[1] = 180;
        walk.WalkStart[2] = 360;
        walk.WalkEnd[2] = 180;
    }

    const double limit = R - static_cast<double>(walk.WalkMargin);
    SegmentChain chain(g);
    for (int k = 1; k <= 2; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const std::int64_t s = walk.WalkStep[kk];
        const std::int64_t e = walk.WalkEnd[kk];
        std::int64_t i = walk.WalkStart[kk];
        Offset p = pointOffset(m, Placement::Above, i);
        Offset q = pointOffset(m, Placement::Above, i + s);
        double d = distance(p);
        while (limit >= d) {
            chain.Add(px + p.x, cy + p.y, px + q.x, cy + q.y);
            p = q;
            // With the default steps, index 240 lies on pass 1 when the passes start at 180 and on
            // pass 2 when they start at 0 and 360. The label is therefore drawn at most once, and
            // only if the walk reaches 240 while still on the disc.
            if (i == 240) chain.Label(label, px + p.x - 12, cy + p.y - 6);
            i = i + s;
            if (i == e) {
                d = kPassEnded;
            } else {
                q = pointOffset(m, Placement::Above, i + s);
                d = distance(p);
            }
        }
    }
}

}  // namespace orrelux
