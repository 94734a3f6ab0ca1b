// Anchoring of the main window's controls when the content area changes size.

#include <gtest/gtest.h>

#include <string>

#include "window/Anchors.h"
#include "window/LayoutTable.h"

namespace orrelux {
namespace {

// Places a named control for a content area of the given size: the anchoring shift is how far that
// size differs from the design size. For example, PlanetOrbitCanvas is 800 wide at 1024 and 1100
// wide at 1324, following the 300 extra pixels.
Rect At(const char* name, int contentWidth, int contentHeight) {
    const LayoutRecord* r = FindLayoutRecord(name);
    // A name missing from the layout table throws, so the test fails with the name instead of
    // dereferencing a null record.
    if (!r) throw std::runtime_error(std::string("no record ") + name);
    return AnchoredRect(DesignRect(*r), r->locks, contentWidth - DesignWidth,
                        contentHeight - DesignHeight);
}

// Each lock set is applied to one design rectangle with the content 30 wider and 10 shorter.
TEST(Anchors, EdgeRules) {
    const Rect design{100, 200, 50, 40};
    struct Case {
        Locks locks;
        Rect expected;
    };
    // Locking right moves a rectangle unless left is also locked, in which case it stretches:
    // 100+30 = 130 as a left, or 50+30 = 80 as a width. Bottom works the same way with -10.
    const Case cases[] = {
        {LockLTRB, {100, 200, 80, 30}},  // stretches both ways
        {LockTR, {130, 200, 50, 40}},    // moves with the right edge
        {LockRB, {130, 190, 50, 40}},    // follows the bottom-right corner
        {LockTRB, {130, 200, 50, 30}},   // moves right, stretches in height
        {LockLRB, {100, 190, 80, 40}},   // stretches in width, follows the bottom
        {Locks{true, true, false, false}, design},
        {Locks{false, false, false, false}, design},
    };
    for (const Case& c : cases) EXPECT_EQ(AnchoredRect(design, c.locks, 30, -10), c.expected);
    EXPECT_EQ(AnchoredRect(design, LockLTRB, 0, 0), design);
    // Shrinking by more than the size gives 50-60 and 40-50; the result is a zero size, never a
    // negative one.
    EXPECT_EQ(AnchoredRect(design, LockLTRB, -60, -50), (Rect{100, 200, 0, 0}));
}

TEST(Anchors, ControlsAtTheMinimumAndAtALargerSize) {
    struct Case {
        const char* name;
        int w, h;
        Rect expected;
    };
    const Case cases[] = {
        {"PlanetOrbitCanvas", 1024, 700, {20, 50, 800, 629}},
        {"PlanetOrbitCanvas", 1324, 856, {20, 50, 1100, 785}},
        {"NavigationTabPanel", 1324, 856, {0, 0, 1324, 856}},
        {"SolScrollBarA", 1324, 856, {1148, 97, 150, 16}},
        {"SolScrollBarA", 1024, 700, {848, 97, 150, 16}},
        {"AboutCanvas", 1024, 756, {20, 50, 984, 690}},
        {"AboutCanvas", 1024, 755, {20, 50, 984, 689}},
        {"TavimoCanvasA", 1024, 700, {845, 624, 150, 55}},
        {"TavimoCanvas0", 1324, 856, {1104, 751, 150, 55}},
        {"ChallengeTextAreaD", 1024, 700, {732, 347, 280, 266}},
        {"ChallengeTextAreaA", 1324, 856, {1132, 437, 180, 334}},
        {"EccentricityOutLabelB", 1024, 700, {964, 238, 60, 20}},
        {"IntroductionPopupMenu", 1024, 700, {312, 613, 400, 20}},
        {"IntroductionPopupMenu", 1324, 856, {312, 769, 700, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.name, c.w, c.h), c.expected) << c.name << " at " << c.w << "x" << c.h;
}

// At every allowed size every control keeps a usable size and stays inside
// the content area; the Overview's page menu in particular stays reachable.
TEST(Anchors, NoControlCollapsesOrLeavesTheWindow) {
    // Includes the smallest size as well as larger ones, so every control must fit even when
    // nothing has grown.
    const std::pair<int, int> sizes[] = {{1024, 700}, {1024, 736}, {1024, 756}, {1600, 1200}};
    for (const auto& [w, h] : sizes) {
        for (const LayoutRecord& r : ControlLayout()) {
            const Rect a = At(r.name.c_str(), w, h);
            EXPECT_GT(a.width, 0) << r.name << " at " << w << "x" << h;
            EXPECT_GT(a.height, 0) << r.name << " at " << w << "x" << h;
            EXPECT_GE(a.left, 0) << r.name;
            EXPECT_GE(a.top, 0) << r.name;
            EXPECT_LE(a.left + a.width, w) << r.name << " at " << w << "x" << h;
            EXPECT_LE(a.top + a.height, h) << r.name << " at " << w << "x" << h;
        }
    }
}

TEST(Anchors, PageCoordinates) {
    // The page offset is subtracted from the window coordinates: a top of 97 with an offset of 31
    // becomes 66.
    EXPECT_EQ(ToPage(Rect{848, 97, 150, 16}, 0, 31), (Rect{848, 66, 150, 16}));
    EXPECT_EQ(ToPage(Rect{0, 0, 10, 10}, 0, 0), (Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace orrelux
