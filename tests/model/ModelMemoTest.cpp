// The repaint shortcuts of the model: a projected circle or a year of
// declinations taken from an earlier computation must be exactly what
// computing it again gives, and must be computed again whenever any input
// differs.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

using namespace orrelux;

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <std::size_t N>
bool SameBits(const std::array<double, N>& a, const std::array<double, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

void ExpectSameCircle(const OrreluxModel& a, const OrreluxModel& b) {
    EXPECT_TRUE(SameBits(a.rLong, b.rLong));
    EXPECT_TRUE(SameBits(a.rShort, b.rShort));
    EXPECT_TRUE(SameBits(a.xEllCenter, b.xEllCenter));
    EXPECT_TRUE(SameBits(a.yEllCenter, b.yEllCenter));
    EXPECT_EQ(a.AmountLatitudeCircleToDraw, b.AmountLatitudeCircleToDraw);
    EXPECT_TRUE(SameBits(a.EllipseX, b.EllipseX));
    EXPECT_TRUE(SameBits(a.EllipseY, b.EllipseY));
}

struct CircleStep {
    std::int64_t tab;
    double radius;
    double latitude;
    std::int64_t view;
    double obliquity;  // set on the tab before the step
    double precession;
};

TEST(ProjectLatitudeCircle, GivesWhatTheThreeStepsGiveWhateverCameBefore) {
    // Repeats (taken from the memo) between changes of each input in turn,
    // the sign of a zero latitude included, and more circles than it keeps.
    const std::vector<CircleStep> steps = {
        {1, 75, 45, ViewFromAbove, 23.5, 256},   {1, 75, 0, ViewFromAbove, 23.5, 256},
        {1, 75, 66.5, ViewFromAbove, 23.5, 256}, {1, 75, 45, ViewFromAbove, 23.5, 256},
        {1, 75, -0.0, ViewFromBelow, 90, 256},   {1, 75, 0.0, ViewFromBelow, 90, 256},
        {1, 75, -0.0, ViewFromBelow, 90, 256},   {1, 75, 45, ViewFromBelow, 23.5, 256},
        {1, 75, 45, ViewFromSide, 23.5, 256},    {1, 75, 45, ViewFromSide, 89.9, 256},
        {1, 75, 45, ViewFromSide, 23.5, 256},    {1, 75, 45, ViewFromSide, 23.5, 90},
        {1, 75, 45, ViewFromSide, 23.5, 256},    {1, 65, 45, ViewFromSide, 23.5, 256},
        {2, 75, 45, ViewFromSide, 10, 300},      {1, 75, 45, ViewFromSide, 23.5, 256},
        {1, 75, 10, ViewFromAbove, 0, 0},        {1, 75, 20, ViewFromAbove, 0, 0},
        {1, 75, 30, ViewFromAbove, 0, 0},        {1, 75, 40, ViewFromAbove, 0, 0},
        {1, 75, 50, ViewFromAbove, 0, 0},        {1, 75, 60, ViewFromAbove, 0, 0},
        {1, 75, 70, ViewFromAbove, 0, 0},        {1, 75, 80, ViewFromAbove, 0, 0},
        {1, 75, 10, ViewFromAbove, 0, 0},        {1, 75, 45, ViewFromAbove, 23.5, 256},
        {1, 0, 45, ViewFromAbove, 23.5, 256},    {3, 75, -30, ViewFromBelow, 45, 180},
    };
    OrreluxModel memo = OpenedModel();
    OrreluxModel plain = OpenedModel();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const CircleStep& s = steps[k];
        SCOPED_TRACE(k);
        for (OrreluxModel* m : {&memo, &plain}) {
            m->Obliquity[s.tab] = s.obliquity;
            m->Precession[s.tab] = s.precession;
        }
        memo.ProjectLatitudeCircle(s.tab, s.radius, s.latitude, s.view);
        plain.CalculateLatidueCircleParameters(s.tab, s.radius, s.latitude, s.view);
        plain.CalculateEllipse();
        plain.RotateEllipse(s.tab, s.view);
        ExpectSameCircle(memo, plain);
    }
}

TEST(ProjectLatitudeCircle, OutOfRangeTabOrViewRunsTheStepsAsTheyAre) {
    OrreluxModel memo = OpenedModel();
    OrreluxModel plain = OpenedModel();
    memo.ProjectLatitudeCircle(1, 75, 45, ViewFromAbove);
    plain.CalculateLatidueCircleParameters(1, 75, 45, ViewFromAbove);
    plain.CalculateEllipse();
    plain.RotateEllipse(1, ViewFromAbove);
    for (auto [tab, view] :
         {std::pair<std::int64_t, std::int64_t>{1, 3}, {0, ViewFromAbove}, {7, ViewFromSide}}) {
        memo.ProjectLatitudeCircle(tab, 10, 20, view);
        plain.CalculateLatidueCircleParameters(tab, 10, 20, view);
        plain.CalculateEllipse();
        plain.RotateEllipse(tab, view);
        ExpectSameCircle(memo, plain);
    }
}

void ExpectSameYear(const OrreluxModel& a, const OrreluxModel& b) {
    EXPECT_TRUE(SameBits(a.yDec, b.yDec));
    EXPECT_TRUE(SameBits(a.rDistance, b.rDistance));
    EXPECT_EQ(a.SolWinterSolstice, b.SolWinterSolstice);
    EXPECT_EQ(a.solSummerSolistice, b.solSummerSolistice);
    EXPECT_EQ(a.solSpringEquinox, b.solSpringEquinox);
    EXPECT_EQ(a.solFallEquinox, b.solFallEquinox);
    EXPECT_EQ(a.solsSpring, b.solsSpring);
    EXPECT_EQ(a.solsWinter, b.solsWinter);
    EXPECT_EQ(a.solsFall, b.solsFall);
    EXPECT_EQ(a.solsSummer, b.solsSummer);
}

TEST(UpdateYearOfDeclinations, ComputesAgainWheneverTheTabOrAParameterChanged) {
    OrreluxModel m = OpenedModel();
    m.UpdateVariableOutput(2, ObliquityKind, 100);
    struct Change {
        const char* what;
        std::int64_t tab;
        void (*apply)(OrreluxModel&);
    };
    const Change changes[] = {
        {"first", 1, [](OrreluxModel&) {}},
        {"again", 1, [](OrreluxModel&) {}},
        {"eccentricity", 1,
         [](OrreluxModel& x) { x.UpdateVariableOutput(1, EccentricityKind, 300); }},
        {"obliquity", 1, [](OrreluxModel& x) { x.UpdateVariableOutput(1, ObliquityKind, 0); }},
        {"precession", 1, [](OrreluxModel& x) { x.UpdateVariableOutput(1, PrecessionKind, 0); }},
        {"other tab", 2, [](OrreluxModel&) {}},
        {"back", 1, [](OrreluxModel&) {}},
        {"full computation in between", 1,
         [](OrreluxModel& x) { x.CalculateYearOfDeclinations(3); }},
        {"pi", 1, [](OrreluxModel& x) { x.Pi = 3.14159; }},
        {"degrees to radians", 1, [](OrreluxModel& x) { x.DtR = 0.0174; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(m);
        m.UpdateYearOfDeclinations(c.tab);
        OrreluxModel fresh = m;
        fresh.CalculateYearOfDeclinations(c.tab);
        ExpectSameYear(m, fresh);
    }
}

}  // namespace
