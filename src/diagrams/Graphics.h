#pragma once
// The drawing surface that every diagram, step box, page and the export draw on.
//
// Semantics (independent of QPainter's own defaults):
// - one current colour (ForeColor) serves lines, fills and text;
// - the pen width applies to lines and oval/rectangle outlines only;
//   fills have no outline;
// - ovals and rectangles are given by their bounding box (left, top, width, height);
// - DrawString places the start of the text's baseline at (x, y), no wrapping;
// - text uses the current font name at a text size in pixels, optionally bold;
// - coordinates are real numbers, never rounded;
// - ArcShape: angles in radians, 0 pointing right and growing clockwise on the
//   screen (towards +y); filled as a pie slice from the centre, drawn centred
//   on the given point;
// - StringShape: text centred horizontally on its anchor with its baseline
//   through it, rotated about the anchor by Rotation radians (clockwise on the
//   screen for positive values);
// - primitives with a non-finite coordinate are skipped (they are still recorded);
// - a pen width, pen height or text size that is not a finite number is
//   ignored: the call is recorded, and the earlier value stays in force;
// - a text size of 0, below 0 or not finite (a StringShape's too) is the
//   default size; sizes beyond 16384 pixels are held at that.
//
// A surface may paint through a QPainter, record every call it receives, or both.
// While it lives it is the only user of its painter: it keeps the pens, brush
// and font it last handed over and sets them again only when they change.
// Ovals and strings that come back repaint after repaint are copied from a
// picture or a layout kept from an earlier one, where that gives the very
// same pixels (see Graphics.cpp). After each call into the painter the
// surface leaves the vector registers clean for the model's arithmetic (see
// model/VectorState.h).

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QString>

#include <array>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <vector>

#include "diagrams/LineStackPicture.h"

class QPainter;

namespace orrelux {

struct ArcShape {
    double ArcAngle = 0;    // sweep, radians
    double StartAngle = 0;  // radians
    double Width = 0;       // size of the full ellipse
    double Height = 0;
    QColor FillColor = QColor(0, 0, 0);
};

struct StringShape {
    QColor FillColor = QColor(0, 0, 0);
    QString TextFont = QStringLiteral("Helvetica");
    double TextSize = 0;  // pixels; 0 = the surface's default size
    bool Bold = false;
    QString Text;
    double Rotation = 0;  // radians
};

// What a recorded call did: a state change or a primitive.
enum class GraphicsOp : unsigned char {
    ForeColor,
    PenWidth,
    PenHeight,
    TextFont,
    TextSize,
    Bold,
    DrawLine,
    FillRect,
    DrawRect,
    FillOval,
    DrawOval,
    DrawString,
    FillPolygon,
    DrawPicture,
    DrawArc,
    DrawStringShape,
};

// The operation's name, as the surface's method is called ("DrawLine", ...).
const char* GraphicsOpName(GraphicsOp op);
std::ostream& operator<<(std::ostream& out, GraphicsOp op);

// One call received by a surface, with the drawing state in force at the time.
struct GraphicsCall {
    GraphicsOp op{};           // DrawLine, FillOval, ForeColor, ...
    std::vector<double> args;  // coordinates / sizes / values, in call order
    QString text;              // DrawString / StringShape text, font name for TextFont
    QColor color;              // ForeColor (or the shape's fill colour) at the call
    double penWidth = 1;
    double textSize = 0;
    bool bold = false;
    QString font;
};

class Graphics {
public:
    static constexpr double DefaultTextSize = 12;

    // painter may be null: the surface then only records (if a recorder is set).
    Graphics(QPainter* painter, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Drawing state.
    void SetForeColor(const QColor& color);
    QColor ForeColor() const { return color_; }
    void SetPenWidth(double width);
    double PenWidth() const { return penWidth_; }
    void SetPenHeight(double height);
    double PenHeight() const { return penHeight_; }
    void SetTextFont(const QString& font);
    QString TextFont() const { return font_; }
    void SetTextSize(double size);
    double TextSize() const { return textSize_; }
    void SetBold(bool bold);
    bool Bold() const { return bold_; }

    // Primitives.
    void DrawLine(double x1, double y1, double x2, double y2);
    // The segments in order, each exactly as DrawLine would draw and record
    // it, handed to the painter in one call where that paints the same pixels.
    void DrawLines(std::span<const QLineF> lines);
    // Horizontal lines of the current pen width, each in its own colour: the
    // same as SetForeColor and DrawLine for each in turn, and recorded so.
    // Where the surface paints pixel for pixel the lines are painted as the
    // one picture they make (see LineStackPicture.h): overlapping lines show
    // no seam between them.
    void DrawColouredLines(std::span<const ColouredLine> lines);
    void FillRect(double x, double y, double w, double h);
    void DrawRect(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void DrawString(const QString& text, double x, double y);
    // Filled polygon without outline through the points (x0, y0, x1, y1, ...).
    void FillPolygon(const std::vector<double>& xy);
    // The whole picture scaled into the rectangle.
    void DrawPicture(const QImage& picture, double x, double y, double w, double h);
    void DrawObject(const ArcShape& shape, double x, double y);
    void DrawObject(const StringShape& shape, double x, double y);

    // Width in pixels of the text in the current font, size and weight.
    double StringWidth(const QString& text) const;

    // Every later call is appended to *calls (null stops recording).
    void SetRecorder(std::vector<GraphicsCall>* calls) { recorder_ = calls; }
    bool Records() const { return recorder_ != nullptr; }

    // The painter the surface paints through; null for a surface that only records.
    QPainter* Painter() const { return painter_; }

    // True when the surface paints plainly over its device and maps its
    // pixels one to one onto the device's, shifted by whole pixels at most.
    bool PaintsPixelForPixel() const;

private:
    // Appends a call when a recorder is set; builds nothing otherwise.
    void record(GraphicsOp op, std::initializer_list<double> args, const QString& text = {},
                const QColor* color = nullptr) {
        if (recorder_) recordCall(op, std::vector<double>(args), text, color);
    }
    void recordCall(GraphicsOp op, std::vector<double> args, const QString& text,
                    const QColor* color);
    // The pens of the primitives, each made once per colour and width.
    enum PenKind { LinePen, RectPen, OvalPen, TextPen, PenKinds };
    const QPen& pen(PenKind kind);
    const QBrush& brush();
    void setPainterPen(PenKind kind);
    void applyFont();
    // Draws the ellipse in rect with the painter's pen and brush, copying a
    // picture of it when the same ellipse was drawn before (see Graphics.cpp).
    void drawEllipse(const QRectF& rect, double penReach);
    void forgetPens() {
        pensMade_ = {};
        brushMade_ = false;
    }

    QPainter* painter_;
    int width_;
    int height_;
    QColor color_ = QColor(0, 0, 0);
    double penWidth_ = 1;
    double penHeight_ = 1;
    QString font_ = QStringLiteral("Helvetica");
    double textSize_ = 0;
    bool bold_ = false;
    std::vector<GraphicsCall>* recorder_ = nullptr;

    std::array<QPen, PenKinds> pens_;
    std::array<bool, PenKinds> pensMade_{};
    QBrush brush_;
    bool brushMade_ = false;
    QFont fontMade_;
    bool fontCurrent_ = false;  // fontMade_ matches the font, size and weight
    bool fontApplied_ = false;  // the painter has fontMade_
    std::vector<QLineF> finiteLines_;
};

}  // namespace orrelux
