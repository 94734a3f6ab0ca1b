#include "diagrams/LineStackPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orrelux {

namespace {

constexpr int kStrips = 16;  // strips to a row of pixels
constexpr double kLargestPicture = 4096.0 * 4096.0;

struct Band {
    double x1, x2;  // x1 < x2
    int from, to;   // the strips it covers, counted from the picture's top: from <= s < to
    double r, g, b;
};

struct Interval {
    double a, b;
};

// A stretch of a row where one band shows.
struct Piece {
    double x1, x2;
    const Band* band;
};

// Strips of a row that the same bands cover, and the pieces of them that
// show, left to right.
struct Run {
    double share;       // strips / kStrips
    std::size_t first;  // its pieces in Work::pieces
    std::size_t count;
    std::size_t next;  // the first piece that may reach the pixel being worked out
};

// Working storage, kept from one picture to the next.
struct Work {
    std::vector<Band> bands;
    std::vector<std::vector<int>> rowBands;  // the bands that touch each row, in order
    std::vector<int> cuts;
    std::vector<Run> runs;
    std::vector<Piece> pieces;
    std::vector<Interval> above;
    std::vector<Interval> merged;
};

QRgb premultiplied(double r, double g, double b, double a) {
    // Rounded and held within 0..255 before the conversion (0 for a value
    // that is not a number).
    auto level = [](double v) {
        const double u = v + 0.5;
        return static_cast<int>(u > 0 ? (u < 255 ? u : 255) : 0);
    };
    return qRgba(level(r), level(g), level(b), level(a));
}

void fill(QRgb* from, QRgb* to, QRgb value) {
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; to - from >= 4; from += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(from), four);
#endif
    for (; from < to; ++from) *from = value;
}

// Adds the parts of the band that no interval of w.above covers as pieces,
// then the band to w.above (sorted intervals apart from one another).
void addVisible(Work& w, const Band& band) {
    double a = band.x1;
    for (const Interval& i : w.above) {
        if (i.b <= a) continue;
        if (i.a >= band.x2) break;
        if (i.a > a) w.pieces.push_back({a, i.a, &band});
        a = std::max(a, i.b);
        if (a >= band.x2) break;
    }
    if (a < band.x2) w.pieces.push_back({a, band.x2, &band});
    w.merged.clear();
    Interval added{band.x1, band.x2};
    bool placed = false;
    for (const Interval& i : w.above) {
        if (i.b < added.a) {
            w.merged.push_back(i);
        } else if (i.a > added.b) {
            if (!placed) w.merged.push_back(added);
            placed = true;
            w.merged.push_back(i);
        } else {
            added = {std::min(added.a, i.a), std::max(added.b, i.b)};
        }
    }
    if (!placed) w.merged.push_back(added);
    std::swap(w.above, w.merged);
}

// The colour of pixel column [x, x + 1]; pixels are asked for left to right.
QRgb pixelAt(Work& w, double x) {
    double r = 0, g = 0, b = 0, a = 0;
    for (Run& run : w.runs) {
        const std::size_t end = run.first + run.count;
        while (run.next < end && w.pieces[run.next].x2 <= x) ++run.next;
        for (std::size_t k = run.next; k < end && w.pieces[k].x1 < x + 1; ++k) {
            const Piece& p = w.pieces[k];
            const double covered = std::min(x + 1, p.x2) - std::max(x, p.x1);
            if (covered <= 0) continue;
            const double weight = run.share * covered;
            r += weight * p.band->r;
            g += weight * p.band->g;
            b += weight * p.band->b;
            a += weight * 255;
        }
    }
    return premultiplied(r, g, b, a);
}

// The line has a length and a place: every coordinate, its band's edges
// included, is a finite number.
bool paints(const ColouredLine& line, double half) {
    return std::isfinite(line.x1) && std::isfinite(line.x2) && std::isfinite(line.y) &&
           line.x1 != line.x2 && half > 0 && std::isfinite(line.y - half) &&
           std::isfinite(line.y + half);
}

}  // namespace

LineStackPicture PaintLineStack(std::span<const ColouredLine> lines, double width, bool& ok) {
    ok = true;
    LineStackPicture picture;
    thread_local Work w;
    const double half = width / 2;
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (const ColouredLine& line : lines) {
        if (!paints(line, half)) continue;
        minX = std::min({minX, line.x1, line.x2});
        maxX = std::max({maxX, line.x1, line.x2});
        minY = std::min(minY, line.y - half);
        maxY = std::max(maxY, line.y + half);
    }
    if (!(minX < maxX)) return picture;
    const double left = std::floor(minX), right = std::ceil(maxX);
    const double top = std::floor(minY), bottom = std::ceil(maxY);
    // From here on every coordinate lies within 1e6 pixels of the origin: the
    // conversions to whole pixels and strips below all fit an int.
    if ((right - left) * (bottom - top) > kLargestPicture || std::fabs(left) > 1e6 ||
        std::fabs(top) > 1e6 || std::fabs(right) > 1e6 || std::fabs(bottom) > 1e6) {
        ok = false;
        return picture;
    }
    const int columns = static_cast<int>(right - left);
    const int rows = static_cast<int>(bottom - top);

    // Strip s of the picture has its middle at y = top + (s + 0.5) / kStrips.
    w.bands.clear();
    w.rowBands.resize(static_cast<std::size_t>(rows));
    for (auto& list : w.rowBands) list.clear();
    for (const ColouredLine& line : lines) {
        if (!paints(line, half)) continue;
        const double y1 = line.y - half, y2 = line.y + half;
        const int from = std::max(0, static_cast<int>(std::ceil((y1 - top) * kStrips - 0.5)));
        const int to =
            std::min(rows * kStrips, static_cast<int>(std::ceil((y2 - top) * kStrips - 0.5)));
        if (from >= to) continue;
        w.bands.push_back({std::min(line.x1, line.x2), std::max(line.x1, line.x2), from, to,
                           double(line.color.red()), double(line.color.green()),
                           double(line.color.blue())});
        for (int row = from / kStrips; row <= (to - 1) / kStrips; ++row)
            w.rowBands[static_cast<std::size_t>(row)].push_back(
                static_cast<int>(w.bands.size() - 1));
    }

    QImage& image = picture.image;
    image = QImage(columns, rows, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        ok = false;
        return picture;
    }
    picture.left = static_cast<int>(left);
    picture.top = static_cast<int>(top);

    for (int row = 0; row < rows; ++row) {
        auto* const out = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill_n(out, columns, QRgb(0));
        const std::vector<int>& touching = w.rowBands[static_cast<std::size_t>(row)];
        if (touching.empty()) continue;

        // The row's strips fall into runs that the same bands cover.
        const int first = row * kStrips, last = first + kStrips;
        w.cuts.assign({first, last});
        double start = HUGE_VAL, end = -HUGE_VAL;
        for (int k : touching) {
            const Band& band = w.bands[static_cast<std::size_t>(k)];
            if (band.from > first) w.cuts.push_back(band.from);
            if (band.to < last) w.cuts.push_back(band.to);
            start = std::min(start, band.x1);
            end = std::max(end, band.x2);
        }
        std::sort(w.cuts.begin(), w.cuts.end());
        w.cuts.erase(std::unique(w.cuts.begin(), w.cuts.end()), w.cuts.end());
        w.runs.clear();
        w.pieces.clear();
        // Where the top band of every run covers pixels whole, the row has
        // one colour.
        double wholeFrom = -HUGE_VAL, wholeTo = HUGE_VAL;
        double r = 0, g = 0, b = 0, a = 0;
        for (std::size_t c = 0; c + 1 < w.cuts.size(); ++c) {
            const int s = w.cuts[c];
            Run run{double(w.cuts[c + 1] - s) / kStrips, w.pieces.size(), 0, w.pieces.size()};
            const Band* topBand = nullptr;
            w.above.clear();
            for (auto it = touching.rbegin(); it != touching.rend(); ++it) {
                const Band& band = w.bands[static_cast<std::size_t>(*it)];
                if (band.from > s || s >= band.to) continue;
                if (!topBand) topBand = &band;
                addVisible(w, band);
            }
            run.count = w.pieces.size() - run.first;
            if (!topBand) continue;
            std::sort(w.pieces.begin() + static_cast<std::ptrdiff_t>(run.first), w.pieces.end(),
                      [](const Piece& p, const Piece& q) { return p.x1 < q.x1; });
            wholeFrom = std::max(wholeFrom, std::ceil(topBand->x1));
            wholeTo = std::min(wholeTo, std::floor(topBand->x2));
            r += run.share * topBand->r;
            g += run.share * topBand->g;
            b += run.share * topBand->b;
            a += run.share * 255;
            w.runs.push_back(run);
        }
        if (w.runs.empty()) continue;
        const int from = static_cast<int>(std::floor(start) - left);
        const int to = static_cast<int>(std::ceil(end) - left);
        const int inFrom = static_cast<int>(wholeFrom - left);
        const int inTo = static_cast<int>(wholeTo - left);
        for (int x = from; x < to; ++x) {
            if (x == inFrom && inFrom < inTo) {
                fill(out + x, out + inTo, premultiplied(r, g, b, a));
                x = inTo - 1;
                continue;
            }
            out[x] = pixelAt(w, left + x);
        }
    }
    return picture;
}

}  // namespace orrelux
