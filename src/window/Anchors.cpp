#include "window/Anchors.h"

#include <algorithm>

namespace orrelux {

namespace {

// One axis: the near edge at `start`, the length, and the change of the
// window's extent along that axis.
void Follow(bool nearLocked, bool farLocked, int delta, int& start, int& length) {
    if (farLocked && nearLocked) {
        length = std::max(0, length + delta);
    } else if (farLocked) {
        start += delta;
    }
}

}  // namespace

Rect AnchoredRect(const Rect& design, const Locks& locks, int dw, int dh) {
    Rect r = design;
    Follow(locks.left, locks.right, dw, r.left, r.width);
    Follow(locks.top, locks.bottom, dh, r.top, r.height);
    return r;
}

}  // namespace orrelux
