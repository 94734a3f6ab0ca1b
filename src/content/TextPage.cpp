/*
 * Draws each line whole at its baseline point, switching bold only when a line's weight differs
 * from the surface's.
 */
#include "content/TextPage.h"

namespace orrelux {

void DrawPageLines(Graphics& g, const std::vector<PageLine>& lines) {
    for (const PageLine& line : lines) {
        if (g.Bold() != line.bold) g.SetBold(line.bold);
        g.DrawString(line.text, line.x, line.y);
    }
}

}  // namespace orrelux
