#include "diagrams/Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <ostream>
#include <vector>

#include "model/VectorState.h"

namespace orrelux {

namespace {

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double radiansToDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Text sizes beyond this many pixels are held at it.
constexpr double kLargestTextSize = 16384;

QFont makeFont(const QString& family, double size, bool bold) {
    QFont font(family);
    // 0, a negative size or one that is not finite: the default size.
    const double pixels = std::isfinite(size) && size > 0 ? std::min(size, kLargestTextSize)
                                                          : Graphics::DefaultTextSize;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// --- Pictures of ovals ---------------------------------------------------------------
//
// Some ovals come back unchanged in every repaint (the orbit, the star): same
// place, same size, same pen and colour. Stroking a wide antialiased outline
// is among the dearest things a repaint does, so the second time an oval is
// seen it is painted once into a transparent premultiplied picture, and every
// later time that picture is copied to the same place instead.
//
// The pixels are the same. The raster engine blends a solid colour c at a
// pixel's coverage a as BYTE_MUL(c, a) + BYTE_MUL(dst, 255 - alpha), and a
// premultiplied picture pixel p as p + BYTE_MUL(dst, 255 - alpha(p)); painted
// on transparent, p is exactly BYTE_MUL(c, a). The picture is painted through
// a shift by whole pixels: the oval's outline is worked out at the surface's
// own coordinates (the rounding of the curve's points depends on their size),
// and the shift then takes whole pixels off every point exactly, so every
// pixel gets the same coverage. The pictures are only used where that
// reasoning holds: the raster engine on a 32-bit picture, no transform, plain
// source-over, full opacity, antialiasing on; an oval whose picture lies
// wholly on the surface (all coordinates positive, nothing clipped); and a
// shape that blends each pixel once: a fill, or an outline wider than a pixel
// (the thin-line stroker may blend a pixel of a thin outline twice).

struct OvalKey {
    std::array<std::uint64_t, 5> bits{};  // x, y, width, height, pen width (0 for a fill)
    quint64 color = 0;
    bool operator==(const OvalKey&) const = default;
};

struct OvalPicture {
    OvalKey key;
    bool used = false;
    QImage picture;  // made the second time the oval is seen
    QPoint at;       // where the picture goes on the surface
    // The parts of the picture that are not wholly transparent, band by band:
    // only these are copied (an outline leaves most of its picture empty).
    std::vector<QRect> parts;
    std::uint64_t lastUse = 0;
};

constexpr std::size_t kOvalPictures = 8;
constexpr qint64 kLargestOvalPicture = 2048 * 2048;
// Bands of rows: the raster engine hands a copy of more rows than this to
// other threads, which costs more than it saves for these pictures.
constexpr int kOvalPictureBand = 64;
// Transparent columns narrower than this do not split a band's part.
constexpr int kOvalPictureGap = 16;

thread_local std::array<OvalPicture, kOvalPictures> ovalPictures;
thread_local std::uint64_t ovalClock = 0;

// The rectangles of the picture, band by band, that hold a pixel that is not
// wholly transparent.
std::vector<QRect> paintedParts(const QImage& picture) {
    std::vector<QRect> parts;
    std::vector<bool> painted(static_cast<std::size_t>(picture.width()));
    for (int top = 0; top < picture.height(); top += kOvalPictureBand) {
        const int rows = std::min(kOvalPictureBand, picture.height() - top);
        std::fill(painted.begin(), painted.end(), false);
        for (int y = top; y < top + rows; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(line[x]) != 0) painted[static_cast<std::size_t>(x)] = true;
        }
        int start = -1, end = -1;
        for (int x = 0; x <= picture.width(); ++x) {
            const bool on = x < picture.width() && painted[static_cast<std::size_t>(x)];
            if (on && start < 0) start = x;
            if (on) end = x + 1;
            if (start >= 0 && (x == picture.width() || (!on && x - end >= kOvalPictureGap))) {
                parts.emplace_back(start, top, end - start, rows);
                start = -1;
            }
        }
    }
    return parts;
}

// The surface's picture when the painter paints onto one the pictures of
// ovals may be copied to; null otherwise.
const QImage* ovalPictureSurface(const QPainter& painter) {
    if (painter.pen().style() != Qt::NoPen &&
        (painter.pen().isCosmetic() || painter.pen().widthF() <= 1 ||
         painter.brush().style() != Qt::NoBrush))
        return nullptr;
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    const QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (painter.deviceTransform().type() != QTransform::TxNone ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0 || !painter.testRenderHint(QPainter::Antialiasing))
        return nullptr;
    return image;
}

// The picture of the oval when it was seen before, made now if need be; null
// the first time (the oval is then remembered and drawn as usual) or when the
// oval does not lie wholly on the surface.
const OvalPicture* ovalPicture(const QPainter& painter, const QImage& surface, const QRectF& rect,
                               double penReach) {
    const double margin = std::ceil(penReach) + 2;
    const double left = std::floor(rect.x()) - margin;
    const double top = std::floor(rect.y()) - margin;
    const double right = std::ceil(rect.x() + rect.width()) + margin + 1;
    const double bottom = std::ceil(rect.y() + rect.height()) + margin + 1;
    if (!(left >= 0 && top >= 0 && right <= surface.width() && bottom <= surface.height()) ||
        (right - left) * (bottom - top) > kLargestOvalPicture)
        return nullptr;
    const bool filled = painter.pen().style() == Qt::NoPen;
    const OvalKey key{
        {std::bit_cast<std::uint64_t>(rect.x()), std::bit_cast<std::uint64_t>(rect.y()),
         std::bit_cast<std::uint64_t>(rect.width()), std::bit_cast<std::uint64_t>(rect.height()),
         std::bit_cast<std::uint64_t>(filled ? 0.0 : painter.pen().widthF())},
        (filled ? painter.brush().color() : painter.pen().color()).rgba64()};
    ++ovalClock;
    OvalPicture* oldest = &ovalPictures[0];
    for (OvalPicture& entry : ovalPictures) {
        if (entry.used && entry.key == key) {
            entry.lastUse = ovalClock;
            if (entry.picture.isNull()) {
                QImage picture(static_cast<int>(right - left), static_cast<int>(bottom - top),
                               QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter p(&picture);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(painter.pen());
                p.setBrush(painter.brush());
                p.translate(-left, -top);
                p.drawEllipse(rect);
                p.end();
                entry.parts = paintedParts(picture);
                entry.picture = std::move(picture);
                entry.at = QPoint(static_cast<int>(left), static_cast<int>(top));
            }
            return &entry;
        }
        if (!entry.used || entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    *oldest = OvalPicture{key, true, {}, {}, {}, ovalClock};
    return nullptr;
}

// --- Laid-out text ---------------------------------------------------------------------
//
// Most strings of a diagram come back in every repaint (notes, legends,
// labels). Laying text out (shaping) costs about a third of drawing it, so
// the second time a string is seen in the same font it is kept laid out as a
// QStaticText, drawn from then on with its top at the baseline less the
// font's ascent. The raster engine draws both from the same glyph cache at
// the same glyph positions. Kept to text that can only lay out one way: a
// single line of Latin-1 characters that the font itself holds (no fallback
// font that could change the line's ascent), with no transform, and with its
// top left corner on the surface: glyph positions are cut to 1/64 pixel
// toward zero, so the top and the baseline round alike only where both are
// positive. One more care: drawn directly, a glyph's x is the sum of the
// string's x and the advances before it, worked out in floating point, and
// that sum could round across a 1/64 step where x lies within a hair of one.

struct TextKey {
    QString text;
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const TextKey&) const = default;
};

struct LaidOutText {
    TextKey key;
    std::size_t hash = 0;
    bool used = false;
    bool made = false;
    QStaticText staticText;
    double ascent = 0;
    std::uint64_t lastUse = 0;
};

// Room for every string of the busiest diagram (hour labels, read-out,
// notes, legends) in the screen's and the export's sizes.
constexpr std::size_t kLaidOutTexts = 128;

thread_local std::array<LaidOutText, kLaidOutTexts> laidOutTexts;
thread_local std::uint64_t textClock = 0;

bool laidOutTextApplies(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() == QTransform::TxNone;
}

// x lies on a 1/64 step or clear of one.
bool clearOfSteps(double x) {
    const double f = x * 64 - std::floor(x * 64);
    return f == 0 || (f > 1e-6 && f < 1 - 1e-6);
}

bool laysOutOneWay(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF || !metrics.inFont(c)) return false;
    }
    return true;
}

// The laid-out text when the string was seen before in this font, made now if
// need be; null the first time (the string is then remembered and drawn as
// usual) or when it may lay out otherwise.
const LaidOutText* laidOutText(const QString& text, const QFont& font) {
    TextKey key{text, font.family(), font.pixelSize(), font.bold()};
    const std::size_t hash = qHash(text) ^ (qHash(key.family) << 1) ^
                             (static_cast<std::size_t>(key.pixelSize) << 8) ^ (key.bold ? 1 : 0);
    ++textClock;
    LaidOutText* oldest = &laidOutTexts[0];
    for (LaidOutText& entry : laidOutTexts) {
        if (entry.used && entry.hash == hash && entry.key == key) {
            entry.lastUse = textClock;
            if (!entry.made) {
                if (!laysOutOneWay(text, font)) return nullptr;
                entry.staticText = QStaticText(text);
                entry.staticText.setTextFormat(Qt::PlainText);
                entry.ascent = QFontMetricsF(font).ascent();
                entry.made = true;
            }
            return &entry;
        }
        if (!entry.used || entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    *oldest = LaidOutText{std::move(key), hash, true, false, {}, 0, textClock};
    return nullptr;
}

// True when the picture is drawn at its own size at a whole-pixel place and
// the painter maps it one to one onto whole pixels of its device, with
// smoothing on as the surface keeps it.
bool copiesPixelForPixel(const QPainter& painter, const QImage& picture, double x, double y,
                         double w, double h) {
    if (w != picture.width() || h != picture.height()) return false;
    if (x != std::floor(x) || y != std::floor(y)) return false;
    if (std::fabs(x) > 1e9 || std::fabs(y) > 1e9) return false;
    if (!painter.testRenderHint(QPainter::SmoothPixmapTransform)) return false;
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

}  // namespace

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
        ClearUpperVectorState();
    }
}

const char* GraphicsOpName(GraphicsOp op) {
    switch (op) {
        case GraphicsOp::ForeColor: return "ForeColor";
        case GraphicsOp::PenWidth: return "PenWidth";
        case GraphicsOp::PenHeight: return "PenHeight";
        case GraphicsOp::TextFont: return "TextFont";
        case GraphicsOp::TextSize: return "TextSize";
        case GraphicsOp::Bold: return "Bold";
        case GraphicsOp::DrawLine: return "DrawLine";
        case GraphicsOp::FillRect: return "FillRect";
        case GraphicsOp::DrawRect: return "DrawRect";
        case GraphicsOp::FillOval: return "FillOval";
        case GraphicsOp::DrawOval: return "DrawOval";
        case GraphicsOp::DrawString: return "DrawString";
        case GraphicsOp::FillPolygon: return "FillPolygon";
        case GraphicsOp::DrawPicture: return "DrawPicture";
        case GraphicsOp::DrawArc: return "DrawArc";
        case GraphicsOp::DrawStringShape: return "DrawStringShape";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, GraphicsOp op) { return out << GraphicsOpName(op); }

void Graphics::recordCall(GraphicsOp op, std::vector<double> args, const QString& text,
                          const QColor* color) {
    GraphicsCall call;
    call.op = op;
    call.args = std::move(args);
    call.text = text;
    call.color = color ? *color : color_;
    call.penWidth = penWidth_;
    call.textSize = textSize_;
    call.bold = bold_;
    call.font = font_;
    recorder_->push_back(std::move(call));
}

void Graphics::SetForeColor(const QColor& color) {
    if (color != color_) forgetPens();
    color_ = color;
    record(GraphicsOp::ForeColor,
           {double(color.red()), double(color.green()), double(color.blue())});
}

// A pen width, pen height or text size that is not a finite number is
// ignored, as a primitive with a non-finite coordinate is: the call is
// recorded as made (with the state in force, which is the earlier one), and
// the earlier value stays in force for every later primitive.

void Graphics::SetPenWidth(double width) {
    if (std::isfinite(width)) {
        if (width != penWidth_) forgetPens();
        penWidth_ = width;
    }
    record(GraphicsOp::PenWidth, {width});
}

void Graphics::SetPenHeight(double height) {
    if (std::isfinite(height)) penHeight_ = height;
    record(GraphicsOp::PenHeight, {height});
}

void Graphics::SetTextFont(const QString& font) {
    if (font != font_) fontCurrent_ = false;
    font_ = font;
    record(GraphicsOp::TextFont, {}, font);
}

void Graphics::SetTextSize(double size) {
    if (std::isfinite(size)) {
        if (size != textSize_) fontCurrent_ = false;
        textSize_ = size;
    }
    record(GraphicsOp::TextSize, {size});
}

void Graphics::SetBold(bool bold) {
    if (bold != bold_) fontCurrent_ = false;
    bold_ = bold;
    record(GraphicsOp::Bold, {bold ? 1.0 : 0.0});
}

const QPen& Graphics::pen(PenKind kind) {
    if (!pensMade_[kind]) {
        const double width = std::max(penWidth_, 1e-3);
        switch (kind) {
            case LinePen:
                pens_[kind] = QPen(color_, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                break;
            case RectPen:
                pens_[kind] = QPen(color_, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
                break;
            case OvalPen: pens_[kind] = QPen(color_, width); break;
            case TextPen:
            case PenKinds: pens_[kind] = QPen(color_); break;
        }
        pensMade_[kind] = true;
    }
    return pens_[kind];
}

const QBrush& Graphics::brush() {
    if (!brushMade_) {
        brush_ = QBrush(color_);
        brushMade_ = true;
    }
    return brush_;
}

// The painter compares a pen it is handed with its own and does nothing for
// the same one.
void Graphics::setPainterPen(PenKind kind) { painter_->setPen(pen(kind)); }

void Graphics::applyFont() {
    if (!fontCurrent_) {
        fontMade_ = makeFont(font_, textSize_, bold_);
        fontCurrent_ = true;
        fontApplied_ = false;
    }
    if (!fontApplied_) {
        painter_->setFont(fontMade_);
        fontApplied_ = true;
    }
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    record(GraphicsOp::DrawLine, {x1, y1, x2, y2});
    if (!painter_ || !finite({x1, y1, x2, y2})) return;
    setPainterPen(LinePen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    ClearUpperVectorState();
}

void Graphics::DrawLines(std::span<const QLineF> lines) {
    if (recorder_)
        for (const QLineF& l : lines)
            recordCall(GraphicsOp::DrawLine, {l.x1(), l.y1(), l.x2(), l.y2()}, {}, nullptr);
    if (!painter_ || lines.empty()) return;
    setPainterPen(LinePen);
    // Under a plain translation the painter draws each segment of a batch on
    // its own, as single calls do, with a thin pen and with a wide one (its
    // ends are flat).
    if (painter_->transform().type() > QTransform::TxTranslate) {
        for (const QLineF& l : lines)
            if (finite({l.x1(), l.y1(), l.x2(), l.y2()})) painter_->drawLine(l);
        ClearUpperVectorState();
        return;
    }
    std::span<const QLineF> drawn = lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QLineF& l = lines[k];
        if (finite({l.x1(), l.y1(), l.x2(), l.y2()})) continue;
        // Leave out the segments that have no place on the surface.
        finiteLines_.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t j = k + 1; j < lines.size(); ++j) {
            const QLineF& m = lines[j];
            if (finite({m.x1(), m.y1(), m.x2(), m.y2()})) finiteLines_.push_back(m);
        }
        drawn = finiteLines_;
        break;
    }
    if (!drawn.empty()) painter_->drawLines(drawn.data(), static_cast<int>(drawn.size()));
    ClearUpperVectorState();
}

bool Graphics::PaintsPixelForPixel() const {
    if (!painter_) return false;
    const QTransform t = painter_->deviceTransform();
    if (t.type() > QTransform::TxTranslate) return false;
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return false;
    return painter_->opacity() == 1 &&
           painter_->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void Graphics::DrawColouredLines(std::span<const ColouredLine> lines) {
    bool pictured = false;
    LineStackPicture picture;
    if (PaintsPixelForPixel()) picture = PaintLineStack(lines, std::max(penWidth_, 1e-3), pictured);
    if (!pictured) {
        for (const ColouredLine& l : lines) {
            SetForeColor(l.color);
            DrawLine(l.x1, l.y, l.x2, l.y);
        }
        return;
    }
    for (const ColouredLine& l : lines) {
        SetForeColor(l.color);
        record(GraphicsOp::DrawLine, {l.x1, l.y, l.x2, l.y});
    }
    if (picture.image.isNull()) return;
    // A copy at a whole-pixel place: smoothing would only slow it down.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(QPoint(picture.left, picture.top), picture.image);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    ClearUpperVectorState();
}

void Graphics::FillRect(double x, double y, double w, double h) {
    record(GraphicsOp::FillRect, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    painter_->fillRect(QRectF(x, y, w, h), color_);
    ClearUpperVectorState();
}

void Graphics::DrawRect(double x, double y, double w, double h) {
    record(GraphicsOp::DrawRect, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    setPainterPen(RectPen);
    painter_->setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle.
    const double half = penWidth_ / 2;
    painter_->drawRect(QRectF(x + half, y + half, w - penWidth_, h - penWidth_));
    ClearUpperVectorState();
}

void Graphics::FillOval(double x, double y, double w, double h) {
    record(GraphicsOp::FillOval, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brush());
    drawEllipse(QRectF(x, y, w, h), 0);
    ClearUpperVectorState();
}

void Graphics::DrawOval(double x, double y, double w, double h) {
    record(GraphicsOp::DrawOval, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    setPainterPen(OvalPen);
    painter_->setBrush(Qt::NoBrush);
    const double half = penWidth_ / 2;
    drawEllipse(QRectF(x + half, y + half, w - penWidth_, h - penWidth_), half);
    ClearUpperVectorState();
}

void Graphics::drawEllipse(const QRectF& rect, double penReach) {
    if (const QImage* surface = ovalPictureSurface(*painter_)) {
        if (const OvalPicture* entry = ovalPicture(*painter_, *surface, rect, penReach)) {
            for (const QRect& part : entry->parts)
                painter_->drawImage(entry->at + part.topLeft(), entry->picture, part);
            return;
        }
    }
    painter_->drawEllipse(rect);
}

void Graphics::DrawString(const QString& text, double x, double y) {
    record(GraphicsOp::DrawString, {x, y}, text);
    if (!painter_ || !finite({x, y}) || text.isEmpty()) return;
    applyFont();
    setPainterPen(TextPen);
    const LaidOutText* laidOut =
        laidOutTextApplies(*painter_) ? laidOutText(text, fontMade_) : nullptr;
    if (laidOut && (x < 0 || y - laidOut->ascent < 0 || !clearOfSteps(x))) laidOut = nullptr;
    if (laidOut)
        painter_->drawStaticText(QPointF(x, y - laidOut->ascent), laidOut->staticText);
    else
        painter_->drawText(QPointF(x, y), text);
    ClearUpperVectorState();
}

void Graphics::FillPolygon(const std::vector<double>& xy) {
    if (recorder_) recordCall(GraphicsOp::FillPolygon, xy, {}, nullptr);
    if (!painter_ || xy.size() < 6) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(xy.size() / 2));
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (!finite({xy[i], xy[i + 1]})) return;
        polygon << QPointF(xy[i], xy[i + 1]);
    }
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brush());
    painter_->drawPolygon(polygon);
    ClearUpperVectorState();
}

void Graphics::DrawPicture(const QImage& picture, double x, double y, double w, double h) {
    record(GraphicsOp::DrawPicture,
           {x, y, w, h, double(picture.width()), double(picture.height())});
    if (!painter_ || picture.isNull() || !finite({x, y, w, h})) return;
    if (copiesPixelForPixel(*painter_, picture, x, y, w, h)) {
        // Nothing is scaled and every pixel lands on a whole one: a plain
        // copy paints the same pixels, where smoothing would take the raster
        // engine's much slower scaling road.
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_->drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), picture);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    } else {
        painter_->drawImage(QRectF(x, y, w, h), picture);
    }
    ClearUpperVectorState();
}

void Graphics::DrawObject(const ArcShape& shape, double x, double y) {
    record(GraphicsOp::DrawArc, {x, y, shape.Width, shape.Height, shape.StartAngle, shape.ArcAngle},
           {}, &shape.FillColor);
    if (!painter_ || !finite({x, y, shape.Width, shape.Height, shape.StartAngle, shape.ArcAngle}))
        return;
    const QRectF box(x - shape.Width / 2, y - shape.Height / 2, shape.Width, shape.Height);
    // Qt measures angles counter-clockwise in degrees; this surface clockwise in radians.
    QPainterPath pie;
    pie.moveTo(x, y);
    pie.arcTo(box, -radiansToDegrees(shape.StartAngle), -radiansToDegrees(shape.ArcAngle));
    pie.closeSubpath();
    painter_->fillPath(pie, shape.FillColor);
    ClearUpperVectorState();
}

void Graphics::DrawObject(const StringShape& shape, double x, double y) {
    record(GraphicsOp::DrawStringShape, {x, y, shape.Rotation, shape.TextSize}, shape.Text,
           &shape.FillColor);
    if (!painter_ || !finite({x, y, shape.Rotation}) || shape.Text.isEmpty()) return;
    const QFont font = makeFont(shape.TextFont, shape.TextSize, shape.Bold);
    const double width = QFontMetricsF(font).horizontalAdvance(shape.Text);
    painter_->save();
    painter_->translate(x, y);
    painter_->rotate(radiansToDegrees(shape.Rotation));
    painter_->setFont(font);
    painter_->setPen(shape.FillColor);
    painter_->drawText(QPointF(-width / 2, 0), shape.Text);
    painter_->restore();
    ClearUpperVectorState();
}

double Graphics::StringWidth(const QString& text) const {
    const double width = QFontMetricsF(makeFont(font_, textSize_, bold_)).horizontalAdvance(text);
    ClearUpperVectorState();
    return width;
}

}  // namespace orrelux
