#include "diagrams/Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <ostream>
#include <tuple>
#include <vector>

namespace orrelux {

namespace {

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double radiansToDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

QFont makeFont(const QString& family, double size, bool bold) {
    QFont font(family);
    const double pixels = size > 0 ? size : Graphics::DefaultTextSize;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// True when the painter maps the surface's pixels one to one onto the
// device's, shifted by whole pixels at most.
bool pixelAligned(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate) return false;
    return t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Small filled ovals (rim marks, hourly suns) are drawn by the hundred: they
// are painted from a coverage picture made once per size, colour and
// position within the pixel, which is far cheaper than rasterising an
// outline each time. The picture holds the exact area of each pixel inside
// the ellipse, sampled in 16 rows per pixel, each row measured exactly.
constexpr double kSpriteOvalLimit = 32;

QImage ovalSprite(double fx, double fy, double w, double h, const QColor& color) {
    const int iw = static_cast<int>(std::ceil(fx + w));
    const int ih = static_cast<int>(std::ceil(fy + h));
    std::vector<double> coverage(static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih));
    constexpr int rows = 16;
    const double a = w / 2;
    const double b = h / 2;
    const double ex = fx + a;
    const double ey = fy + b;
    for (int row = 0; row < ih; ++row) {
        for (int k = 0; k < rows; ++k) {
            const double t = (row + (k + 0.5) / rows - ey) / b;
            if (!(std::fabs(t) < 1)) continue;
            const double half = a * std::sqrt(1 - t * t);
            const double xa = ex - half;
            const double xb = ex + half;
            const int first = std::max(0, static_cast<int>(std::floor(xa)));
            const int last = std::min(iw, static_cast<int>(std::ceil(xb)));
            for (int col = first; col < last; ++col) {
                const double overlap = std::min(xb, col + 1.0) - std::max(xa, double(col));
                if (overlap > 0)
                    coverage[static_cast<std::size_t>(row * iw + col)] += overlap / rows;
            }
        }
    }
    QImage sprite(iw, ih, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < ih; ++row) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(row));
        for (int col = 0; col < iw; ++col) {
            const double c =
                std::clamp(coverage[static_cast<std::size_t>(row * iw + col)], 0.0, 1.0);
            const double alpha = color.alpha() * c;
            auto channel = [&](int v) { return static_cast<int>(std::lround(v * alpha / 255)); };
            line[col] = qRgba(channel(color.red()), channel(color.green()), channel(color.blue()),
                              static_cast<int>(std::lround(alpha)));
        }
    }
    return sprite;
}

const QImage& cachedOvalSprite(double fx, double fy, double w, double h, const QColor& color) {
    using Key = std::tuple<double, double, double, double, QRgb>;
    thread_local std::map<Key, QImage> cache;
    const Key key{fx, fy, w, h, color.rgba()};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() >= 1024) cache.clear();
    return cache.emplace(key, ovalSprite(fx, fy, w, h, color)).first->second;
}

}  // namespace

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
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
    color_ = color;
    record(GraphicsOp::ForeColor, {double(color.red()), double(color.green()), double(color.blue())});
}

void Graphics::SetPenWidth(double width) {
    penWidth_ = width;
    record(GraphicsOp::PenWidth, {width});
}

void Graphics::SetPenHeight(double height) {
    penHeight_ = height;
    record(GraphicsOp::PenHeight, {height});
}

void Graphics::SetTextFont(const QString& font) {
    font_ = font;
    record(GraphicsOp::TextFont, {}, font);
}

void Graphics::SetTextSize(double size) {
    textSize_ = size;
    record(GraphicsOp::TextSize, {size});
}

void Graphics::SetBold(bool bold) {
    bold_ = bold;
    record(GraphicsOp::Bold, {bold ? 1.0 : 0.0});
}

void Graphics::applyFont(double size, bool bold, const QString& family) const {
    painter_->setFont(makeFont(family, size, bold));
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    record(GraphicsOp::DrawLine, {x1, y1, x2, y2});
    if (!painter_ || !finite({x1, y1, x2, y2})) return;
    // A horizontal or vertical line with flat ends covers exactly a
    // rectangle; filling it is much cheaper than stroking. Lines up to one
    // pixel wide are drawn one pixel wide, as a stroke draws them.
    if ((x1 == x2) != (y1 == y2) &&
        painter_->deviceTransform().type() <= QTransform::TxTranslate) {
        const double w = std::max(penWidth_, 1.0);
        if (y1 == y2)
            painter_->fillRect(QRectF(std::min(x1, x2), y1 - w / 2, std::fabs(x2 - x1), w),
                               color_);
        else
            painter_->fillRect(QRectF(x1 - w / 2, std::min(y1, y2), w, std::fabs(y2 - y1)),
                               color_);
        return;
    }
    QPen pen(color_, std::max(penWidth_, 1e-3), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::FillRect(double x, double y, double w, double h) {
    record(GraphicsOp::FillRect, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    painter_->fillRect(QRectF(x, y, w, h), color_);
}

void Graphics::DrawRect(double x, double y, double w, double h) {
    record(GraphicsOp::DrawRect, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    painter_->setPen(QPen(color_, std::max(penWidth_, 1e-3), Qt::SolidLine, Qt::SquareCap,
                          Qt::MiterJoin));
    painter_->setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle.
    const double half = penWidth_ / 2;
    painter_->drawRect(QRectF(x + half, y + half, w - penWidth_, h - penWidth_));
}

void Graphics::FillOval(double x, double y, double w, double h) {
    record(GraphicsOp::FillOval, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    if (w > 0 && h > 0 && w <= kSpriteOvalLimit && h <= kSpriteOvalLimit &&
        pixelAligned(*painter_)) {
        const double left = std::floor(x);
        const double top = std::floor(y);
        painter_->drawImage(QPointF(left, top), cachedOvalSprite(x - left, y - top, w, h, color_));
        return;
    }
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color_);
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::DrawOval(double x, double y, double w, double h) {
    record(GraphicsOp::DrawOval, {x, y, w, h});
    if (!painter_ || !finite({x, y, w, h})) return;
    painter_->setPen(QPen(color_, std::max(penWidth_, 1e-3)));
    painter_->setBrush(Qt::NoBrush);
    const double half = penWidth_ / 2;
    painter_->drawEllipse(QRectF(x + half, y + half, w - penWidth_, h - penWidth_));
}

void Graphics::DrawString(const QString& text, double x, double y) {
    record(GraphicsOp::DrawString, {x, y}, text);
    if (!painter_ || !finite({x, y}) || text.isEmpty()) return;
    applyFont(textSize_, bold_, font_);
    painter_->setPen(color_);
    painter_->drawText(QPointF(x, y), text);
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
    painter_->setBrush(color_);
    painter_->drawPolygon(polygon);
}

void Graphics::DrawPicture(const QImage& picture, double x, double y, double w, double h) {
    record(GraphicsOp::DrawPicture, {x, y, w, h, double(picture.width()), double(picture.height())});
    if (!painter_ || picture.isNull() || !finite({x, y, w, h})) return;
    painter_->drawImage(QRectF(x, y, w, h), picture);
}

void Graphics::DrawObject(const ArcShape& shape, double x, double y) {
    record(GraphicsOp::DrawArc, {x, y, shape.Width, shape.Height, shape.StartAngle, shape.ArcAngle}, {},
           &shape.FillColor);
    if (!painter_ ||
        !finite({x, y, shape.Width, shape.Height, shape.StartAngle, shape.ArcAngle}))
        return;
    const QRectF box(x - shape.Width / 2, y - shape.Height / 2, shape.Width, shape.Height);
    // Qt measures angles counter-clockwise in degrees; this surface clockwise in radians.
    QPainterPath pie;
    pie.moveTo(x, y);
    pie.arcTo(box, -radiansToDegrees(shape.StartAngle), -radiansToDegrees(shape.ArcAngle));
    pie.closeSubpath();
    painter_->fillPath(pie, shape.FillColor);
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
}

double Graphics::StringWidth(const QString& text) const {
    return QFontMetricsF(makeFont(font_, textSize_, bold_)).horizontalAdvance(text);
}

}  // namespace orrelux
