#include "diagrams/Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <ostream>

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
