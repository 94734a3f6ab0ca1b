#include "diagrams/KeptLayer.h"

#include <QImage>
#include <QPainter>
#include <QHashFunctions>
#include <QTransform>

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

// True when the painter maps the surface's pixels one to one onto its
// device, shifted by whole pixels at most, and paints plainly over it.
bool PaintsPixelForPixel(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate) return false;
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return false;
    return painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Paints the picture with its top left corner on a whole pixel. Nothing is
// scaled, so smoothing has nothing to do; with it switched on the painter
// would take a much slower road.
void Blit(QPainter& painter, const QPoint& at, const QImage& picture) {
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace

void DrawKeptLayer(Graphics& g, const QString& name, std::span<const double> inputs,
                   const QRect& bounds, const std::function<void(Graphics&)>& step,
                   LayerPlace place) {
    QPainter* painter = g.Painter();
    if (!painter || g.Records() || !PaintsPixelForPixel(*painter)) {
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

    Key key{name, {}, g.Width(), g.Height(), place,
            place == LayerPlace::Fixed ? area : QRect(QPoint(0, 0), area.size()), StateOf(g)};
    key.inputs.reserve(inputs.size());
    for (double v : inputs) key.inputs.push_back(std::bit_cast<std::uint64_t>(v));
    const std::size_t hash = HashOf(key);

    KeptPictures& kept = Kept();
    for (auto it = kept.entries.begin(); it != kept.entries.end(); ++it) {
        if (it->hash == hash && it->key == key) {
            kept.entries.splice(kept.entries.begin(), kept.entries, it);
            Blit(*painter, area.topLeft(), it->picture);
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
    Blit(*painter, area.topLeft(), picture);
    Apply(g, end);

    kept.bytes += picture.sizeInBytes();
    kept.entries.push_front(Entry{hash, std::move(key), std::move(picture), end});
    while (kept.entries.size() > 1 &&
           (kept.entries.size() > kMaxKept || kept.bytes > kMaxKeptBytes)) {
        kept.bytes -= kept.entries.back().picture.sizeInBytes();
        kept.entries.pop_back();
    }
}

std::size_t KeptLayerCount() { return Kept().entries.size(); }

}  // namespace orrelux
