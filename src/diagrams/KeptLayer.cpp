#include "diagrams/KeptLayer.h"

#include <QImage>
#include <QPainter>
#include <QHashFunctions>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <list>
#include <vector>

namespace orrelux {

namespace {

// The least recently used pictures go first once more than this many are
// kept or they hold more than this many bytes: room for the layers of a
// diagram on the screen and in the export, and for its small stamps.
constexpr std::size_t kMaxKept = 64;
constexpr qsizetype kMaxKeptBytes = 32 * 1024 * 1024;

struct DrawingState {
    QColor color;
    double penWidth = 1;
    double penHeight = 1;
    QString font;
    double textSize = 0;
    bool bold = false;

    bool operator==(const DrawingState&) const = default;
};

DrawingState StateOf(const Graphics& g) {
    return {g.ForeColor(), g.PenWidth(), g.PenHeight(), g.TextFont(), g.TextSize(), g.Bold()};
}

void Apply(Graphics& g, const DrawingState& s) {
    g.SetForeColor(s.color);
    g.SetPenWidth(s.penWidth);
    g.SetPenHeight(s.penHeight);
    g.SetTextFont(s.font);
    g.SetTextSize(s.textSize);
    g.SetBold(s.bold);
}

struct Key {
    QString name;
    std::vector<std::uint64_t> inputs;  // bit patterns: equal inputs paint equal pixels
    int width = 0;
    int height = 0;
    LayerPlace place = LayerPlace::Fixed;
    QRect area;  // a movable stamp keeps only its size
    DrawingState start;

    bool operator==(const Key&) const = default;
};

std::size_t HashOf(const Key& key) {
    std::size_t h = qHash(key.name);
    auto mix = [&h](std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (std::uint64_t v : key.inputs) mix(v);
    mix(static_cast<std::uint64_t>(key.width) << 32 | static_cast<std::uint32_t>(key.height));
    mix(static_cast<std::uint64_t>(key.area.x()) << 32 | static_cast<std::uint32_t>(key.area.y()));
    mix(static_cast<std::uint64_t>(key.area.width()) << 32 |
        static_cast<std::uint32_t>(key.area.height()));
    mix(key.start.color.rgba());
    return h;
}

struct Entry {
    std::size_t hash = 0;
    Key key;
    QImage picture;
    std::vector<QRect> pieces;
    DrawingState end;
};

struct KeptPictures {
    std::list<Entry> entries;  // most recently used first
    qsizetype bytes = 0;
};

KeptPictures& Kept() {
    thread_local KeptPictures kept;
    return kept;
}

// The parts of the picture that hold anything: for each band of rows, the
// columns from its first pixel that is not fully transparent to its last.
// A fully transparent pixel painted over another leaves it as it is, so
// painting only these parts paints the same as the whole picture.
constexpr int kPieceRows = 16;

std::vector<QRect> PiecesOf(const QImage& picture) {
    std::vector<QRect> pieces;
    for (int top = 0; top < picture.height(); top += kPieceRows) {
        const int rows = std::min(kPieceRows, picture.height() - top);
        int first = picture.width();
        int last = -1;
        for (int y = top; y < top + rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            int x = 0;
            while (x < first && line[x] == 0) ++x;
            first = std::min(first, x);
            int z = picture.width() - 1;
            while (z > last && line[z] == 0) --z;
            last = std::max(last, z);
        }
        if (last < first) continue;
        // Joined to the piece above when it spans the same columns.
        if (!pieces.empty() && pieces.back().bottom() == top - 1 && pieces.back().left() == first &&
            pieces.back().right() == last)
            pieces.back().setBottom(top + rows - 1);
        else
            pieces.emplace_back(QPoint(first, top), QPoint(last, top + rows - 1));
    }
    return pieces;
}

// Paints the pieces of the picture with its top left corner on a whole
// pixel. Nothing is scaled, so smoothing has nothing to do; with it switched
// on the painter would take a much slower road.
void Blit(QPainter& painter, const QPoint& at, const QImage& picture,
          const std::vector<QRect>& pieces) {
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& piece : pieces) painter.drawImage(at + piece.topLeft(), picture, piece);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace

void DrawKeptLayer(Graphics& g, const QString& name, std::span<const double> inputs,
                   const QRect& bounds, const std::function<void(Graphics&)>& step,
                   LayerPlace place) {
    QPainter* painter = g.Painter();
    if (!painter || g.Records() || !g.PaintsPixelForPixel()) {
        step(g);
        return;
    }
    // A fixed layer is kept for the part of the surface it covers; a
    // movable stamp whole, wherever it is used.
    const QRect area =
        place == LayerPlace::Fixed ? bounds & QRect(0, 0, g.Width(), g.Height()) : bounds;
    if (area.isEmpty()) {
        step(g);
        return;
    }

    Key key{name,       {},    g.Width(),
            g.Height(), place, place == LayerPlace::Fixed ? area : QRect(QPoint(0, 0), area.size()),
            StateOf(g)};
    key.inputs.reserve(inputs.size());
    for (double v : inputs) key.inputs.push_back(std::bit_cast<std::uint64_t>(v));
    const std::size_t hash = HashOf(key);

    KeptPictures& kept = Kept();
    for (auto it = kept.entries.begin(); it != kept.entries.end(); ++it) {
        if (it->hash == hash && it->key == key) {
            kept.entries.splice(kept.entries.begin(), kept.entries, it);
            Blit(*painter, area.topLeft(), it->picture, it->pieces);
            Apply(g, it->end);
            return;
        }
    }

    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        // No memory for a picture: paint the step directly.
        step(g);
        return;
    }
    picture.fill(Qt::transparent);
    DrawingState end;
    {
        QPainter layerPainter(&picture);
        layerPainter.translate(-area.x(), -area.y());
        Graphics layer(&layerPainter, g.Width(), g.Height());
        Apply(layer, key.start);
        step(layer);
        end = StateOf(layer);
    }
    std::vector<QRect> pieces = PiecesOf(picture);
    Blit(*painter, area.topLeft(), picture, pieces);
    Apply(g, end);

    kept.bytes += picture.sizeInBytes();
    kept.entries.push_front(
        Entry{hash, std::move(key), std::move(picture), std::move(pieces), end});
    while (kept.entries.size() > 1 &&
           (kept.entries.size() > kMaxKept || kept.bytes > kMaxKeptBytes)) {
        kept.bytes -= kept.entries.back().picture.sizeInBytes();
        kept.entries.pop_back();
    }
}

void DrawKeptCalls(Graphics& g, const QString& name, const QRect& bounds,
                   const std::function<void(Graphics&)>& step) {
    QPainter* painter = g.Painter();
    if (!painter || g.Records() || !g.PaintsPixelForPixel()) {
        step(g);
        return;
    }
    thread_local std::vector<GraphicsCall> calls;
    thread_local std::vector<double> inputs;
    calls.clear();
    inputs.clear();
    {
        Graphics recorder(nullptr, g.Width(), g.Height());
        Apply(recorder, StateOf(g));
        recorder.SetRecorder(&calls);
        step(recorder);
    }
    auto text = [](const QString& t) {
        inputs.push_back(static_cast<double>(t.size()));
        for (QChar c : t) inputs.push_back(c.unicode());
    };
    for (const GraphicsCall& call : calls) {
        inputs.push_back(static_cast<double>(call.op));
        inputs.push_back(static_cast<double>(call.args.size()));
        inputs.insert(inputs.end(), call.args.begin(), call.args.end());
        text(call.text);
        inputs.push_back(static_cast<double>(call.color.rgba()));
        inputs.push_back(call.penWidth);
        inputs.push_back(call.textSize);
        inputs.push_back(call.bold ? 1 : 0);
        text(call.font);
    }
    DrawKeptLayer(g, name, inputs, bounds, step);
}

std::size_t KeptLayerCount() { return Kept().entries.size(); }

}  // namespace orrelux
