#pragma once
// A stack of horizontal lines painted as the one picture they make.
//
// Each line is a band of the given width centred on its y, from x1 to x2
// (flat ends), in its own colour; later lines lie over earlier ones. Each
// row of pixels is cut into 16 strips, and along each strip every point
// takes the colour of the last band that covers it. A pixel is the average
// of its part of the strips; where no band covers it, it is transparent. So
// bands that overlap show no seam of what lies beneath, and the ends and
// edges stay smooth.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <span>

namespace orrelux {

struct ColouredLine {
    QColor color;
    double x1 = 0;
    double x2 = 0;
    double y = 0;
};

struct LineStackPicture {
    QImage image;  // premultiplied; null when there is nothing to paint
    int left = 0;  // where its top left corner goes
    int top = 0;
};

// The picture of the lines drawn with the given width. Lines with a
// coordinate that is not a finite number, or no length, paint nothing. A
// stack larger than a few million pixels gets no picture (null image) and
// ok is false; callers then draw the lines one by one.
LineStackPicture PaintLineStack(std::span<const ColouredLine> lines, double width, bool& ok);

}  // namespace orrelux
