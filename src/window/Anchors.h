#pragma once
// Anchoring of controls to the window's edges, and the mapping of window
// content coordinates into a tab page's own coordinates.

#include "window/LayoutRecord.h"

namespace orrelux {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The design rectangle of a record (window content coordinates at the
// design size 1024 x 756).
inline Rect DesignRect(const LayoutRecord& r) { return {r.left, r.top, r.width, r.height}; }

// Where a control designed at `design` stands when the content area is
// dw pixels wider and dh pixels higher than the design size. A locked edge
// keeps its distance from the same edge of the window: locked on both sides
// the control stretches, locked on the far side only it moves, otherwise it
// stays. Sizes never become negative.
Rect AnchoredRect(const Rect& design, const Locks& locks, int dw, int dh);

// A rectangle in window content coordinates expressed in the coordinates of
// a page whose origin lies at (originX, originY) in the content area.
inline Rect ToPage(const Rect& content, int originX, int originY) {
    return {content.left - originX, content.top - originY, content.width, content.height};
}

}  // namespace orrelux
