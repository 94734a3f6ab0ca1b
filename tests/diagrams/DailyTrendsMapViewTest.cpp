#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/DailyTrendsMapView.h"
#include "diagrams/YearChartKit.h"
#include "support/OrbitTestSupport.h"

namespace orrelux::test {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kSunBelow(200, 200, 200);

#if defined(ORRELUX_SANITIZE)
constexpr int kSweepStep = 10;
#else
constexpr int kSweepStep = 1;
#endif

bool AllFinite(const std::vector<GraphicsCall>& calls) {
    for (const auto& c : calls)
        for (double v : c.args)
            if (!std::isfinite(v)) return false;
    return true;
}

// The entries listed are 1, every other entry 0.
HourlyFlags FlagsOf(std::initializer_list<int> ones) {
    HourlyFlags flags{};
    for (int k : ones) flags[static_cast<std::size_t>(k)] = 1;
    return flags;
}
HourlyFlags FlagRange(int first, int last, HourlyFlags flags = {}) {
    for (int k = first; k <= last; ++k) flags[static_cast<std::size_t>(k)] = 1;
    return flags;
}

// --- Hourly above-horizon flags ---------------------------------------------------------

TEST(HourlyAboveHorizonFlags, WorkedCases) {
    const double dtr = OpenedModel().DtR;
    struct Case {
        double L, D;
        HourlyFlags flags;
    } const cases[] = {
        {45, 20, FlagRange(0, 13, FlagsOf({23}))},
        {-45, -20, FlagRange(11, 23, FlagsOf({0, 1}))},
        {30, -10, FlagRange(1, 11)},
        {90, 10, FlagRange(0, 23)},
        {90, -10, FlagsOf({})},
        {70, 23.5, FlagRange(0, 23)},
        {-70, 23.5, FlagsOf({})},
        // On the horizon at 6 and 18 o'clock: above in the north, below in the south.
        {45, 0, FlagRange(0, 12)},
        {-45, 0, FlagRange(13, 23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D);
        EXPECT_EQ(HourlyAboveHorizonFlags(c.L, c.D, dtr), c.flags);
    }
    // At the pole on an equinox every position lies on the horizon: the
    // reference frame's rounding puts 15 of them above.
    const HourlyFlags pole = HourlyAboveHorizonFlags(90, 0, dtr);
    EXPECT_EQ(std::count(pole.begin(), pole.end(), 1), 15);
}

// Away from the horizon a flag is the sign of the star's altitude at its
// hour: sun k is at hour angle 15 (k + 12) degrees, mirrored south of the
// equator.
TEST(HourlyAboveHorizonFlags, FollowTheAltitudeOverEveryLatitudeAndDeclination) {
    const double dtr = OpenedModel().DtR;
    long checked = 0;
    for (int value = 0; value <= 360; value += kSweepStep) {
        const double L = value / 2.0 - 90;
        for (int d = -180; d <= 180; d += kSweepStep) {
            const double D = d / 2.0;
            const HourlyFlags flags = HourlyAboveHorizonFlags(L, D, dtr);
            const double sign = L >= 0 ? 1 : -1;
            const double lift = std::sin(L * dtr) * std::sin(D * dtr);
            const double swing = std::fabs(std::cos(L * dtr) * std::cos(D * dtr));
            for (int k = 0; k < 24; ++k) {
                const double H = 15.0 * ((k + 12) % 24);
                const double below = sign * swing * std::sin(H * dtr) - lift;
                // Within a hair of the horizon the frame's rounding decides.
                if (std::fabs(below) < 1e-6) continue;
                ASSERT_EQ(flags[static_cast<std::size_t>(k)], below < 0 ? 1 : 0)
                    << "L " << L << " D " << D << " k " << k;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(HourlyAboveHorizonFlags, WrittenIntoTheTabsEntriesOnly) {
    OrreluxModel m = OpenedModel();
    m.SunSolNight.fill(7);
    m.UpdateVariableOutput(DailyTrendsTab, LatitudeKind, 270);
    m.Declination = 20;
    SunAboveBelowHorizon(m, DailyTrendsTab);
    const HourlyFlags expected = HourlyAboveHorizonFlags(45, 20, m.DtR);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m.SunSolNight.begin()));
    EXPECT_EQ(m.SunSolNight[24], 7);

    // Another tab's latitude is used when asked for; a tab without
    // parameters leaves the flags alone.
    m.Latitude[4] = -45;
    m.Declination = -20;
    SunAboveBelowHorizon(m, 4);
    const HourlyFlags south = HourlyAboveHorizonFlags(-45, -20, m.DtR);
    EXPECT_TRUE(std::equal(south.begin(), south.end(), m.SunSolNight.begin()));
    EXPECT_NE(south, expected);
    const auto before = m.SunSolNight;
    SunAboveBelowHorizon(m, 0);
    SunAboveBelowHorizon(m, 6);
    EXPECT_EQ(m.SunSolNight, before);
}

// --- Map view -----------------------------------------------------------------------------

class MapView : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r{700, 685};
    DailyTrendsInputs in;
    DailyTrendsLayout layout = LayOutDailyTrends(700, 685);
    ArcShape arc;

    MapView() { in.view = MapViewFromAbove; }

    void SetLatitudeValue(std::int64_t value) {
        in.latitudeValue = value;
        m.UpdateVariableOutput(DailyTrendsTab, LatitudeKind, value);
    }
    void DrawView() {
        r.calls.clear();
        DrawMapView(r.g, m, layout, arc, in);
    }
    // The centre (x, y) of each hourly sun, from its box.
    std::vector<std::pair<double, double>> SunCentres() const {
        std::vector<std::pair<double, double>> centres;
        const double half = static_cast<double>(in.sunSize) / 2;
        for (const auto& c : r.Find(GraphicsOp::FillOval))
            centres.emplace_back(c.args[0] + half - 1, c.args[1] + half - 1);
        return centres;
    }
    std::vector<GraphicsCall> Labels() const {
        std::vector<GraphicsCall> labels;
        for (const auto& c : r.Find(GraphicsOp::DrawString, kBlack))
            if (c.text.size() <= 2) labels.push_back(c);
        return labels;
    }
};

TEST_F(MapView, WorkedExampleAtSixtyNorth) {
    SetLatitudeValue(300);
    m.Declination = 23.5;
    in.directionGrid = true;
    in.showTime = true;

    // The path ellipse is the side views' construction with the latitude
    // turned by a quarter.
    const PathEllipse e =
        PathEllipseThrough(CulminationPoints(90 - 60.0, 23.5, layout.DomeRadius, 350, 342, m.DtR));
    EXPECT_NEAR(e.PathCenterY, 282.362, 5e-4);
    EXPECT_NEAR(e.PathHalfWidth, 274.317, 5e-4);
    EXPECT_NEAR(e.PathHalfHeight, 237.566, 5e-4);

    DrawView();
    EXPECT_TRUE(AllFinite(r.calls));

    const auto white = r.Find(GraphicsOp::DrawLine, kWhite);
    ASSERT_EQ(white.size(), 2u + 8 * 360 + 17);
    std::vector<double> radii;
    for (std::size_t i = 0; i < 8; ++i) radii.push_back(white[2 + 360 * i].args[0] - 350);
    EXPECT_EQ(radii, (std::vector<double>{51, 102, 149, 192, 229, 259, 281, 294}));

    const auto path = r.Find(GraphicsOp::DrawLine, kBlack);
    ASSERT_EQ(path.size(), 360u);
    EXPECT_EQ(path[0].args[0], 624);
    EXPECT_EQ(path[0].args[1], 282);
    EXPECT_EQ(path.back().args[2], 624);  // the chords close the ellipse
    EXPECT_EQ(path.back().args[3], 282);

    const auto suns = r.Find(GraphicsOp::FillOval);
    const auto centres = SunCentres();
    const auto labels = Labels();
    ASSERT_EQ(suns.size(), 24u);
    ASSERT_EQ(labels.size(), 24u);
    struct Place {
        std::size_t k;
        double x, y;
        const char* label;
    } const places[] = {
        {0, 624, 282, "6"}, {6, 349, 519, "12"}, {12, 75, 282, "18"}, {18, 350, 44, "0"}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(centres[p.k].first, p.x);
        EXPECT_EQ(centres[p.k].second, p.y);
        EXPECT_EQ(labels[p.k].text, U(p.label));
    }
    // Grey from 22 to 2 o'clock, the suns at 240 to 300 degrees.
    for (std::size_t k = 0; k < 24; ++k)
        EXPECT_EQ(suns[k].color, k >= 16 && k <= 20 ? kSunBelow : SunAboveColor) << k;
}

TEST_F(MapView, SouthernHoursRunTheOtherWay) {
    SetLatitudeValue(120);
    m.Declination = 10;
    in.showTime = true;
    DrawView();
    const auto centres = SunCentres();
    const auto labels = Labels();
    const auto suns = r.Find(GraphicsOp::FillOval);
    ASSERT_EQ(labels.size(), 24u);
    // Noon at the top of the ellipse, midnight at its bottom.
    EXPECT_EQ(labels[18].text, U("12"));
    EXPECT_EQ(centres[18], std::make_pair(350.0, 149.0));
    EXPECT_EQ(labels[6].text, U("00"));
    EXPECT_EQ(centres[6], std::make_pair(349.0, 444.0));
    for (std::size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(labels[k].text, QString::number((6 - static_cast<int>(k) + 24) % 24)
                                      .rightJustified(k == 6 ? 2 : 1, QChar('0')));
        EXPECT_EQ(suns[k].color, k >= 13 ? SunAboveColor : kSunBelow) << k;
    }
}

TEST_F(MapView, LabelsStandBesideTheirSuns) {
    SetLatitudeValue(270);
    m.Declination = 20;
    in.showTime = true;
    in.sunSize = 7;
    DrawView();
    const auto centres = SunCentres();
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 24u);
    for (std::size_t k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        const double dx = labels[k].args[0] - centres[k].first;
        const double dy = labels[k].args[1] - centres[k].second;
        EXPECT_EQ(labels[k].text, QString::number((6 + k) % 24));
        EXPECT_EQ(labels[k].textSize, 16);
        if (k == 0) {
            EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(8.0, 8.0));
        } else if (k == 12) {
            EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(-18.0, 8.0));
        } else {
            // Below the path on its southern half, above it on the northern;
            // short labels are shifted less.
            EXPECT_EQ(dy, k < 12 ? 18 : -12);
            EXPECT_EQ(dx, (k < 4 || k >= 18) ? -4 : -8);
        }
    }
    // "5" to "19" are yellow.
    const auto suns = r.Find(GraphicsOp::FillOval);
    for (std::size_t k = 0; k < 24; ++k)
        EXPECT_EQ(suns[k].color, (k <= 13 || k == 23) ? SunAboveColor : kSunBelow) << k;
}

TEST_F(MapView, DefaultsThroughTheFrame) {
    // Sol 1 at 45 north: a short winter day.
    in.sunSize = 10;
    Recording whole(700, 685);
    DrawDailyTrends(whole.g, m, in);
    const auto suns = whole.Find(GraphicsOp::FillOval);
    ASSERT_EQ(suns.size(), 24u);
    std::vector<int> yellow;
    for (std::size_t k = 0; k < 24; ++k)
        if (suns[k].color == SunAboveColor) yellow.push_back(static_cast<int>(15 * k));
    EXPECT_EQ(yellow, (std::vector<int>{30, 45, 60, 75, 90, 105, 120, 135, 150}));
    // The read-out of the frame lies under the view; no sky dome.
    EXPECT_NE(whole.String(U("Lat = 45.0\u00BAN")), nullptr);
    EXPECT_EQ(whole.Find(GraphicsOp::DrawArc).size(), 1u);
}

TEST_F(MapView, DrawingOrderAndDisc) {
    in.directionGrid = true;
    in.showTime = true;
    SetLatitudeValue(270);
    m.Declination = 10;
    DrawView();

    const auto arcs = r.Find(GraphicsOp::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    // Centred on the exact middle of the odd-height surface.
    EXPECT_EQ(arcs[0].args, (std::vector<double>{350, 342.5, 2 * layout.DomeRadius,
                                                 2 * layout.DomeRadius, 0, 6.283}));
    EXPECT_EQ(arcs[0].color, MapDiscColor);
    EXPECT_EQ(arc.FillColor, MapDiscColor);

    // Captions, disc, cross, letters, grid, path, suns.
    const auto first = [&](GraphicsOp op, const QColor& color) { return r.IndexOf(op, color); };
    const GraphicsCall* zenith = r.String(U("Looking down from zenith."));
    const GraphicsCall* navigate = r.String(U("Use to navigate by sun and shadow."));
    ASSERT_NE(zenith, nullptr);
    ASSERT_NE(navigate, nullptr);
    EXPECT_EQ(zenith->args, (std::vector<double>{480, 30}));
    EXPECT_EQ(navigate->args, (std::vector<double>{440, 50}));
    EXPECT_EQ(zenith->color, kBlack);
    const long disc = first(GraphicsOp::DrawArc, MapDiscColor);
    const long cross = first(GraphicsOp::DrawLine, kWhite);
    const long letter = first(GraphicsOp::DrawString, ReadoutGrey);
    const long pathLine = first(GraphicsOp::DrawLine, kBlack);
    const long sun = first(GraphicsOp::FillOval, SunAboveColor);
    EXPECT_LT(disc, cross);
    EXPECT_LT(cross, letter);
    EXPECT_LT(letter, pathLine);
    EXPECT_LT(pathLine, sun);
    // The whole grid lies under the path.
    long lastWhite = -1;
    for (std::size_t i = 0; i < r.calls.size(); ++i)
        if (r.calls[i].op == GraphicsOp::DrawLine && r.calls[i].color == kWhite)
            lastWhite = static_cast<long>(i);
    EXPECT_LT(letter, lastWhite);
    EXPECT_LT(lastWhite, pathLine);

    // Cross: east-west, then north-south, through the truncated centre.
    const auto white = r.Find(GraphicsOp::DrawLine, kWhite);
    const double R = layout.DomeRadius;
    EXPECT_EQ(white[0].args, (std::vector<double>{350 - R, 342, 350 + R, 342}));
    EXPECT_EQ(white[1].args, (std::vector<double>{350, 342 - R, 350, 342 + R}));
    // The diameter at 90 degrees lies on the cross's vertical arm.
    const auto& ninety = white[2 + 8 * 360 + 8];
    EXPECT_NEAR(ninety.args[0], 350, 1e-6);
    EXPECT_NEAR(ninety.args[1], 342 + R, 1e-6);
    EXPECT_EQ(r.calls.back().op, GraphicsOp::DrawString);
    EXPECT_EQ(r.g.PenWidth(), 1);
}

TEST_F(MapView, CompassLettersAndThePoles) {
    struct Case {
        std::int64_t latitudeValue;
        const char* letters[4];
        int places[4];  // 0 north, 1 east, 2 south, 3 west
    } const cases[] = {
        {270, {"N", "E", "S", "W"}, {0, 1, 2, 3}},
        {181, {"N", "E", "S", "W"}, {0, 1, 2, 3}},
        {360, {"S", "S", "S", "S"}, {3, 1, 0, 2}},
        {0, {"N", "N", "N", "N"}, {3, 1, 0, 2}},
    };
    const double R = layout.DomeRadius;
    const double placeX[4] = {344, (350 + R) + 6, 344, (350 - R) - 18};
    const double placeY[4] = {(342 - R) - 12, 348, (342 + R) + 18, 348};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitudeValue);
        SetLatitudeValue(c.latitudeValue);
        DrawView();
        const auto letters = r.Find(GraphicsOp::DrawString, ReadoutGrey);
        ASSERT_EQ(letters.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(letters[i].text, U(c.letters[i]));
            EXPECT_EQ(letters[i].args[0], placeX[c.places[i]]);
            EXPECT_EQ(letters[i].args[1], placeY[c.places[i]]);
        }
    }
}

TEST_F(MapView, PolesCircleTheCentreAndTheEquatorIsAllDay) {
    const double R = layout.DomeRadius;
    // At the poles the path is a circle of radius R cos D about the centre.
    for (std::int64_t value : {0, 360}) {
        SCOPED_TRACE(value);
        SetLatitudeValue(value);
        m.Declination = 10;
        DrawView();
        const auto path = r.Find(GraphicsOp::DrawLine, kBlack);
        for (const auto& line : path)
            EXPECT_NEAR(std::hypot(line.args[0] - 350, line.args[1] - 342),
                        R * std::cos(10 * m.DtR), 1.5);
        for (const auto& sun : r.Find(GraphicsOp::FillOval))
            EXPECT_EQ(sun.color, value == 360 ? SunAboveColor : kSunBelow);
    }

    // On the equator the path lies flat on the row cy - R sin D, and every
    // sun is yellow whatever the flags say.
    SetLatitudeValue(180);
    m.Declination = 10;
    m.SunSolNight.fill(0);
    DrawView();
    const double row = 342 - R * std::sin(10 * m.DtR);
    for (const auto& line : r.Find(GraphicsOp::DrawLine, kBlack)) {
        EXPECT_NEAR(line.args[1], row, 1);
        EXPECT_NEAR(line.args[3], row, 1);
    }
    for (const auto& sun : r.Find(GraphicsOp::FillOval)) EXPECT_EQ(sun.color, SunAboveColor);
    EXPECT_EQ(std::count(m.SunSolNight.begin(), m.SunSolNight.begin() + 24, 1), 13);
}

TEST_F(MapView, NoSunsAndNoFlagsAtSunSizeZero) {
    SetLatitudeValue(270);
    m.Declination = 20;
    in.sunSize = 0;
    in.showTime = true;
    m.SunSolNight.fill(7);
    DrawView();
    EXPECT_TRUE(r.Find(GraphicsOp::FillOval).empty());
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(std::count(m.SunSolNight.begin(), m.SunSolNight.end(), 7), 25);
    // The path is drawn all the same.
    EXPECT_EQ(r.Find(GraphicsOp::DrawLine, kBlack).size(), 360u);

    // Sun boxes start one pixel in from half the size, for odd sizes too;
    // the first sun stands on the path's first point.
    for (std::int64_t s : {1, 5, 16}) {
        in.sunSize = s;
        DrawView();
        const auto suns = r.Find(GraphicsOp::FillOval);
        const auto path = r.Find(GraphicsOp::DrawLine, kBlack);
        ASSERT_EQ(suns.size(), 24u);
        const double x = path[0].args[0], y = path[0].args[1];
        EXPECT_EQ(suns[0].args, (std::vector<double>{(x - s / 2.0) + 1, (y - s / 2.0) + 1,
                                                     double(s), double(s)}));
    }
}

// The flags do not depend on the surface drawn on: the screen and the
// exported picture colour the suns alike.
TEST_F(MapView, SameFlagsOnEverySurface) {
    // Obliquity 0 puts the pole's whole path on the horizon, where a frame
    // built on the surface's width would decide differently for some widths
    // (713, for one).
    for (std::int64_t value : {360, 270, 180, 90, 0}) {
        for (std::int64_t sol : {0, 1, 80, 172, 265}) {
            SCOPED_TRACE(testing::Message() << value << " sol " << sol);
            SetLatitudeValue(value);
            m.UpdateVariableOutput(DailyTrendsTab, ObliquityKind, sol == 0 ? 0 : 47);
            in.sol = std::max<std::int64_t>(sol, 1);
            std::set<std::vector<std::int64_t>> seen;
            std::set<std::vector<bool>> colours;
            struct Surface {
                int W, H;
            } const surfaces[] = {{700, 685}, {800, 700}, {713, 685}, {1500, 900}};
            for (const auto& s : surfaces) {
                Recording pic(s.W, s.H);
                DrawDailyTrends(pic.g, m, in);
                seen.insert(
                    std::vector<std::int64_t>(m.SunSolNight.begin(), m.SunSolNight.begin() + 24));
                std::vector<bool> yellow;
                for (const auto& sun : pic.Find(GraphicsOp::FillOval))
                    yellow.push_back(sun.color == SunAboveColor);
                colours.insert(yellow);
            }
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(colours.size(), 1u);
        }
    }
}

TEST_F(MapView, EveryLatitudeAndDeclinationStaysFinite) {
    in.directionGrid = true;
    in.showTime = true;
    for (int value = 0; value <= 360; value += 10 * kSweepStep) {
        for (double D : {-90.0, -89.5, -23.5, -0.5, 0.0, 0.5, 23.5, 89.5, 90.0}) {
            SCOPED_TRACE(testing::Message() << value << " D " << D);
            SetLatitudeValue(value);
            m.Declination = D;
            DrawView();
            ASSERT_TRUE(AllFinite(r.calls));
            ASSERT_EQ(r.Find(GraphicsOp::FillOval).size(), 24u);
        }
    }
    // The star straight overhead at noon every day: the path and the suns
    // gather at one point.
    SetLatitudeValue(270);
    m.Declination = 90;
    DrawView();
    for (const auto& line : r.Find(GraphicsOp::DrawLine, kBlack)) {
        EXPECT_NEAR(line.args[0], 350, 1);
        EXPECT_NEAR(line.args[1], 342 - layout.DomeRadius * std::cos(45 * m.DtR), 1);
    }
    for (const auto& sun : r.Find(GraphicsOp::FillOval)) EXPECT_EQ(sun.color, SunAboveColor);
}

// A latitude or declination that no control gives (not a number, infinite,
// huge) places every sun and hour label on a whole pixel within reach of the
// surface (0 by the guarded truncation where there is no number to place it
// by), and nothing else the surface paints lies beyond it, recorded or
// painted through the kept stamps.
TEST_F(MapView, LatitudesAndDeclinationsWithNoNumberPlaceNothingAbsurd) {
    in.directionGrid = true;
    in.showTime = true;
    const double nan = std::nan("");
    struct Case {
        double latitude, declination;
    } const cases[] = {{nan, 10},       {HUGE_VAL, 10}, {-1e300, 10}, {45, nan},
                       {45, -HUGE_VAL}, {45, 1e300},    {nan, nan},   {1e300, -1e300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " D " << c.declination);
        m.Latitude[DailyTrendsTab] = c.latitude;
        m.Declination = c.declination;
        DrawView();
        EXPECT_EQ(AbsurdGeometry(r.calls), "");
        const auto centres = SunCentres();
        ASSERT_EQ(centres.size(), 24u);
        for (auto [x, y] : centres) {
            EXPECT_EQ(x, std::trunc(x));
            EXPECT_EQ(y, std::trunc(y));
            EXPECT_LE(std::fabs(x), 1e5);
            EXPECT_LE(std::fabs(y), 1e5);
        }
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 24u);
        for (const auto& label : labels) {
            EXPECT_EQ(label.args[0], std::trunc(label.args[0]));
            EXPECT_LE(std::fabs(label.args[0]), 1e5);
        }
        QImage picture(700, 685, QImage::Format_RGB32);
        QPainter painter(&picture);
        Graphics g(&painter, 700, 685);
        DrawMapView(g, m, layout, arc, in);
    }
}

// A surface of no size, or of a few pixels, gives both views nothing unsound
// to draw.
TEST(DailyTrendsTinySurfaces, MapViewAndDeclinationGraphStayFinite) {
    OrreluxModel m = OpenedModel();
    DailyTrendsInputs in;
    in.directionGrid = true;
    in.showTime = true;
    for (std::int64_t view : {MapViewFromAbove, DailySolarDeclination}) {
        for (auto [W, H] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 2}}) {
            SCOPED_TRACE(testing::Message() << view << " " << W << "x" << H);
            in.view = view;
            Recording r(W, H);
            DrawDailyTrends(r.g, m, in);
            EXPECT_TRUE(AllFinite(r.calls));
        }
    }
    // Painted on a one-pixel picture, through the kept pictures.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(&painter, 1, 1);
    for (std::int64_t view : {MapViewFromAbove, DailySolarDeclination}) {
        in.view = view;
        DrawDailyTrends(g, m, in);
    }
}

}  // namespace
}  // namespace orrelux::test
