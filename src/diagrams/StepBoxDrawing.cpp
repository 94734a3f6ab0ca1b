/*
 * Draws the grey step boxes on whatever surface it is handed, sizing each triangle from the
 * surface's width and height. The two "-" boxes share one triangle and differ only in the sign's
 * text size and colour.
 */
#include "diagrams/StepBoxDrawing.h"

#include <QColor>
#include <QString>

#include "diagrams/Graphics.h"

namespace orrelux {

namespace {

const QColor kBoxGrey(100, 100, 100);

// The left-pointing triangle shared by the "-" boxes.
void decreaseTriangle(Graphics& g) {
    const int W = g.Width();
    const int H = g.Height();
    g.SetForeColor(kBoxGrey);
    g.SetPenWidth(2);
    // The tip sits at mid-height on the left edge. On a 20 × 16 surface the lines run from (0, 8)
    // to (18, 0) and (19, 16), closed by the side at x = 18.
    g.DrawLine(0, H / 2.0, W - 2, 0);
    g.DrawLine(0, H / 2.0, W - 1, H);
    g.DrawLine(W - 2, 0, W - 2, H);
}

}  // namespace

void IncreaseBoxDrawing(Graphics& g) {
    const int W = g.Width();
    const int H = g.Height();
    g.SetForeColor(kBoxGrey);
    g.SetPenWidth(2);
    g.DrawLine(0, H - 1, W - 2, H / 2.0);
    g.DrawLine(0, 0, W - 2, H / 2.0);
    g.DrawLine(0, 0, 0, H);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(10);
    g.DrawString(QStringLiteral("+"), W / 2.0 - 7, H / 2.0 + 3);
}

void DecreaseBoxDrawing(Graphics& g) {
    decreaseTriangle(g);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(10);
    g.DrawString(QStringLiteral("-"), g.Width() / 2.0 + 2, g.Height() / 2.0 + 3);
}

void LatitudeMinusBoxDrawing(Graphics& g) {
    decreaseTriangle(g);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawString(QStringLiteral("-"), g.Width() / 2.0 + 2, g.Height() / 2.0 + 3);
}

}  // namespace orrelux
