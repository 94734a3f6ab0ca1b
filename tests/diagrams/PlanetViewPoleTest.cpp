#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "support/PlanetViewTestSupport.h"

namespace orrelux::test {
namespace {

// A 700 x 687 surface: R = 215, centre (350, 343), pen width 2.15.
class PoleView : public ::testing::Test {
protected:
    ViewDrawing v{700, 687};

    void Draw(const ViewSetup& s) { v.Draw(ViewFromPole, s); }
    const GraphicsCall* Note() const {
        for (const char* text : {"No Daylight", "No Sunrise", "No Sunset"})
            if (const GraphicsCall* c = v.r.String(U(text))) return c;
        return nullptr;
    }
    // The location: the start of the one beam, which the dot is centred on.
    bool Location(double& x, double& y) const {
        const auto beams = v.Beams();
        const auto dot = v.Dot();
        if (beams.size() != 1 || dot.size() != 4) return false;
        x = beams[0].args[0];
        y = beams[0].args[1];
        EXPECT_EQ(beams[0].args[2], x + 500);
        EXPECT_EQ(beams[0].args[3], y);
        EXPECT_EQ(dot, (std::vector<double>{x - 4, y - 4, 9, 9}));
        return true;
    }
};

TEST_F(PoleView, NightSideBoundedByTheTerminatorAndTheLeftRim) {
    struct Vertex {
        std::size_t index;  // of the x; the y follows
        std::int64_t x, y;
    };
    struct Case {
        double L, D;
        std::vector<Vertex> vertices;
    };
    const Case cases[] = {
        {45,
         20,
         {{1, 350, 128},
          {91, 276, 343},
          {181, 350, 558},
          {183, 342, 557},
          {271, 135, 342},
          {359, 342, 128}}},
        {45, -20, {{1, 350, 128}, {91, 423, 343}, {181, 349, 558}}},
        {45, 0, {{1, 350, 128}, {91, 350, 343}, {181, 350, 558}, {271, 135, 342}}},
        // Seen from the south the terminator bulges the other way.
        {-45, 20, {{91, 423, 343}, {271, 135, 342}}},
        {-45, -20, {{91, 276, 343}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D);
        Draw({c.L, c.D});
        for (const Vertex& p : c.vertices) {
            EXPECT_EQ(v.nightSide[p.index], p.x) << p.index;
            EXPECT_EQ(v.nightSide[p.index + 1], p.y) << p.index;
        }
        EXPECT_EQ(v.nightSide[0], 0);
        EXPECT_EQ(v.nightSide[361], 0);
        const auto polygon = v.r.Find(GraphicsOp::FillPolygon, NightSideColor);
        ASSERT_EQ(polygon.size(), 1u);
        EXPECT_EQ(polygon[0].args.size(), 360u);
        // Over the lit disc.
        EXPECT_LT(v.r.IndexOf(GraphicsOp::FillOval, LitSideColor),
                  v.r.IndexOf(GraphicsOp::FillPolygon, NightSideColor));
        const GraphicsCall* pole =
            v.r.String(U(c.L >= 0 ? "Illuminated Planet Viewed Above North Pole"
                                  : "Illuminated Planet Viewed Above South Pole"));
        ASSERT_NE(pole, nullptr);
        EXPECT_EQ(pole->args, (std::vector<double>{150, 60}));
        EXPECT_EQ(pole->textSize, 20);
    }
}

TEST_F(PoleView, LocationAtNoonSunriseAndSunset) {
    struct Case {
        double L, D;
        std::int64_t mode;
        double x, y;
    };
    const Case cases[] = {
        {45, 20, 0, 502.03, 343},     {45, -20, 0, 502.03, 343},
        {60, -20, 0, 457.50, 343},    {0, 10, 0, 565, 343},
        {45, -20, 1, 405.33, 484.60}, {45, -20, 2, 405.33, 201.40},
        {45, 20, 1, 294.67, 484.60},  {45, 20, 2, 294.67, 201.40},
        {-45, 20, 1, 405.33, 484.60}, {-45, 20, 2, 405.33, 201.40},
        {45, 0, 1, 350, 495.03},      {45, 0, 2, 350, 190.97},
        {0, 20, 1, 350, 558},         {0, -20, 2, 350, 128},
        {90, 0, 0, 350, 343},  // the pole: the centre
        {90, 10, 0, 350, 343},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D << " mode " << c.mode);
        Draw({c.L, c.D, 23.5, c.mode});
        double x = 0, y = 0;
        ASSERT_TRUE(Location(x, y));
        EXPECT_NEAR(x, c.x, 5e-3);
        EXPECT_NEAR(y, c.y, 5e-3);
        EXPECT_EQ(Note(), nullptr);
        const auto notes = v.r.Find(GraphicsOp::DrawString, kMagenta);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[1].text, U("for the selected latitude at given solar illumination."));
        EXPECT_EQ(notes[1].args, (std::vector<double>{170, 657}));
    }
}

TEST_F(PoleView, NotesWhereThereIsNoLocation) {
    struct Case {
        double L, D;
        std::int64_t mode;
        const char* note;
        double x;
    };
    const double R = 215;
    const Case cases[] = {
        // Polar night: the star stays below the horizon at noon.
        {80, -20, 0, "No Daylight", 393.33},
        {80, -20, 1, "No Daylight", 393.33},
        {80, -20, 2, "No Daylight", 393.33},
        {-80, 20, 1, "No Daylight", 393.33},
        {90, -10, 0, "No Daylight", 356},
        // Polar day: the star does not set.
        {70, 30, 1, "No Sunrise", 350 + R * std::cos(70 * TenDigitPi / 180) + 6},
        {70, 30, 2, "No Sunset", 350 + R * std::cos(70 * TenDigitPi / 180) + 6},
        {-70, -30, 1, "No Sunrise", 350 + R * std::cos(70 * TenDigitPi / 180) + 6},
        {90, 10, 1, "No Sunrise", 356},
        {45, 90, 2, "No Sunset", 350 + R * std::cos(45 * TenDigitPi / 180) + 6},
        {45, -90, 1, "No Daylight", 350 + R * std::cos(45 * TenDigitPi / 180) + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D << " mode " << c.mode);
        Draw({c.L, c.D, 23.5, c.mode});
        const GraphicsCall* note = Note();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text, U(c.note));
        EXPECT_NEAR(note->args[0], c.x, 5e-3);
        EXPECT_EQ(note->args[1], 355);
        EXPECT_EQ(note->color, kBlack);
        EXPECT_EQ(note->textSize, 16);
        EXPECT_TRUE(v.Beams().empty());
        EXPECT_TRUE(v.Dot().empty());
        EXPECT_EQ(FirstUnsoundCall(v.r.calls), -1);
    }
}

TEST_F(PoleView, ALatitudeTouchingTheTerminatorMeetsItAtTheTouchingPoint) {
    // |L| = 90 - |D|: the star grazes the horizon at midnight (polar day's
    // edge) or at noon (polar night's edge).
    struct Case {
        double L, D;
        double x;  // the touching point, on the horizontal diameter
    };
    const double rL = 215 * std::cos(70 * TenDigitPi / 180);
    for (const Case c :
         {Case{70, 20, 350 - rL}, Case{70, -20, 350 + rL}, Case{-70, -20, 350 - rL}}) {
        for (std::int64_t mode : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D << " mode " << mode);
            Draw({c.L, c.D, 23.5, mode});
            double x = 0, y = 0;
            ASSERT_TRUE(Location(x, y));
            EXPECT_NEAR(x, c.x, 1e-3);
            EXPECT_NEAR(y, 343, 1e-3);
        }
    }
}

// The grey of a pixel of a ring picture; the alpha must be full.
int OpaqueGrey(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    EXPECT_EQ(qAlpha(p), 255) << x << "," << y;
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qRed(p), qBlue(p));
    return qRed(p);
}

TEST(ShadingRings, LaterRingsCoverEarlierOnesWhereTheyOverlap) {
    // Drawn from the outside in (the north view) and from the inside out
    // (the south view): either way the ring drawn later shows.
    const std::vector<ShadingRing> inwards = {{14, 20.5, 100}, {8, 15, 200}, {0, 9, 40}, {0, 1, 7}};
    const std::vector<ShadingRing> outwards = {
        {0, 1, 7}, {0, 9, 40}, {8, 15, 200}, {14, 20.5, 100}};
    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "inwards" : "outwards");
        const ShadingRingsPicture p = PaintShadingRings(in ? inwards : outwards, 300, 200);
        // 22 pixels from the centre (a pixel corner) to each edge.
        ASSERT_EQ(p.image.width(), 44);
        ASSERT_EQ(p.image.height(), 44);
        EXPECT_EQ(p.left, 278);
        EXPECT_EQ(p.top, 178);
        const int c = 22;  // the first pixel right of and below the centre
        auto greyAt = [&](int dx, int dy) { return OpaqueGrey(p.image, c + dx, c + dy); };
        EXPECT_EQ(greyAt(17, 0), 100);  // radius 17.5: only the outer ring
        EXPECT_EQ(greyAt(11, 0), 200);  // 11.5
        EXPECT_EQ(greyAt(4, 4), 40);    // 6.4
        // Where two bands overlap the later one shows.
        EXPECT_EQ(greyAt(14, 0), in ? 200 : 100);  // 14.5: both outer rings
        EXPECT_EQ(greyAt(8, 0), in ? 40 : 200);    // 8.5
        // The same in every octant: the centre is a pixel corner.
        for (auto [x, y] :
             {std::pair{11, 3}, std::pair{3, 11}, std::pair{-12, 3}, std::pair{3, -12},
              std::pair{-12, -4}, std::pair{-4, -12}, std::pair{11, -4}, std::pair{-4, 11}})
            EXPECT_EQ(p.image.pixel(c + x, c + y), p.image.pixel(c + 11, c + 3)) << x << "," << y;
        // Half covered at the outer edge, nothing beyond it.
        const QRgb edge = p.image.pixel(c + 20, c);  // radius 20.5
        EXPECT_NEAR(qAlpha(edge), 128, 9);
        EXPECT_EQ(qAlpha(p.image.pixel(c + 21, c)), 0);
        EXPECT_EQ(qAlpha(p.image.pixel(0, 0)), 0);
    }
}

TEST(ShadingRings, NothingDrawnForRingsWithoutABand) {
    const double nan = std::nan("");
    const ShadingRingsPicture p = PaintShadingRings({{5, 5, 9}, {nan, nan, 9}, {3, 2, 9}}, 10, 10);
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x) EXPECT_EQ(qAlpha(p.image.pixel(x, y)), 0);
}

TEST_F(PoleView, ShadingRingsOfTheHemisphereShown) {
    v.table.DaylightHoursTable[270] = 15.4;
    for (double L : {45.0, 0.0, -45.0}) {
        SCOPED_TRACE(L);
        Draw({L, 10, 23.5, HoursDaylight});
        // One picture of the rings about the centre (350, 343), covering the
        // whole disc of radius 215 and a pixel more, before anything else of
        // the view.
        const auto pictures = v.r.Find(GraphicsOp::DrawPicture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].args,
                  (std::vector<double>{350 - 216, 343 - 216, 432, 432, 432, 432}));
        for (const GraphicsCall& c : v.r.calls) {
            if (c.op == GraphicsOp::DrawPicture) break;
            EXPECT_TRUE(c.op == GraphicsOp::ForeColor || c.op == GraphicsOp::TextFont ||
                        c.op == GraphicsOp::TextSize || c.op == GraphicsOp::PenWidth)
                << c.op;
        }
        EXPECT_TRUE(v.r.Find(GraphicsOp::FillPolygon).empty());
        EXPECT_TRUE(v.r.Find(GraphicsOp::FillOval).empty());
        EXPECT_TRUE(v.Beams().empty());
        EXPECT_EQ(v.r.String(U("Illuminated Planet Viewed Above North Pole")), nullptr);
    }

    // The value twice: under the read-out and beside the selected latitude's ring.
    Draw({45, 10, 23.5, HoursDaylight});
    const auto values = v.r.Find(GraphicsOp::DrawString);
    std::vector<GraphicsCall> shown;
    for (const auto& c : values)
        if (c.text == U("15.4 hr")) shown.push_back(c);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].color, ReadoutGrey);
    EXPECT_EQ(shown[0].args, (std::vector<double>{10, 170}));
    EXPECT_EQ(shown[1].color, kOrange);
    EXPECT_NEAR(shown[1].args[0], 499.85, 5e-3);
    EXPECT_NEAR(shown[1].args[1], 303.65, 5e-3);
}

// On a picture: each latitude's circle shows its own grey, the north view's
// from the equator in to the pole, the south view's from the pole out.
TEST(PlanetViewPicture, ShadingRingsShowEachLatitudesGrey) {
    for (std::int64_t step : {270, 90}) {
        SCOPED_TRACE(step);
        const bool north = step > 180;
        OrreluxModel m = OpenedModel();
        PlanetViewInputs in;
        in.PlanetViewVariable = LocalNoonSunAngle;
        in.PlanetViewpoint = ViewFromPole;
        in.sol = 172;
        in.latitudeStep = step;
        QImage image(700, 687, QImage::Format_RGB32);
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawPlanetView(g, m, in);
        painter.end();

        LatitudeValueTable table;
        FillLatitudeValueTable(table, m, LocalNoonSunAngle, SolPosition{});
        const double R = 215;
        const double p = 3 * R / 300;
        const double ringRadius = R * std::cos(45 * m.DtR);  // the selected latitude, in orange
        // Down the vertical from the centre: pixel (349, 343 + k) has its
        // middle at the radius hypot(0.5, k + 0.5).
        for (int k = 5; k < 205; ++k) {
            const double rho = std::hypot(0.5, k + 0.5);
            if (std::fabs(rho - ringRadius) < 3) continue;
            // The steps whose circles reach within a pixel of this radius.
            int lo = 255, hi = 0;
            for (int i = 1; i < 360; ++i) {
                const bool shown = north ? i >= 180 : i <= 180;
                const double r = R * std::cos((i / 2.0 - 90) * m.DtR);
                if (!shown || r + 1 < rho - 0.5 || r - p - 1 > rho + 0.5) continue;
                lo = std::min<int>(lo, int(table.GreyLevelTable[std::size_t(i)]));
                hi = std::max<int>(hi, int(table.GreyLevelTable[std::size_t(i)]));
            }
            const QColor pixel = image.pixelColor(349, 343 + k);
            EXPECT_GE(pixel.red(), lo - 1) << k;
            EXPECT_LE(pixel.red(), hi + 1) << k;
            EXPECT_EQ(pixel.red(), pixel.blue()) << k;
        }
    }
}

TEST_F(PoleView, SelectedLatitudeRingAndItsText) {
    struct Case {
        double L;
        const char* text;
        double r;
    };
    for (const Case c : {Case{45, "45.0\u00BAN", 152.03}, Case{0, "0.0\u00BA", 215},
                         Case{-12.5, "12.5\u00BAS", 209.90}, Case{90, "90.0\u00BAN", 0}}) {
        SCOPED_TRACE(c.text);
        Draw({c.L, 0});
        const auto texts = v.r.Find(GraphicsOp::DrawString, kOrange);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, U(c.text));
        EXPECT_NEAR(texts[0].args[0], 350 + std::cos(15 * TenDigitPi / 180) * c.r + 3, 5e-3);
        const auto ring = v.r.Find(GraphicsOp::DrawOval, kOrange);
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_NEAR(ring[0].args[2], 2 * c.r, 1e-2);
        EXPECT_EQ(ring[0].penWidth, 1);
        // At the pole the ring's computed radius is a hair below zero: a point.
        EXPECT_GE(ring[0].args[2], 0);
    }
}

TEST_F(PoleView, ReferenceLatitudesAndLongitudes) {
    Draw({45, 10, 23.5, IlluminationAtLocalNoon, true, true});
    const auto tropic = v.r.Find(GraphicsOp::DrawOval, QColor(255, 150, 150));
    ASSERT_EQ(tropic.size(), 2u);  // the equator, then the tropic
    EXPECT_EQ(tropic[0].args, (std::vector<double>{135, 128, 430, 430}));
    EXPECT_NEAR(tropic[1].args[2] / 2, 197.17, 5e-3);
    const auto polar = v.r.Find(GraphicsOp::DrawOval, QColor(150, 150, 255));
    ASSERT_EQ(polar.size(), 1u);
    EXPECT_NEAR(polar[0].args[2] / 2, 85.73, 5e-3);

    const GraphicsCall* tropicLabel = v.r.String(U("23.5\u00BAN"));
    ASSERT_NE(tropicLabel, nullptr);
    EXPECT_NEAR(tropicLabel->args[0], 132.83, 5e-3);
    EXPECT_EQ(tropicLabel->args[1], 347);
    const GraphicsCall* polarLabel = v.r.String(U("66.5\u00BAN"));
    ASSERT_NE(polarLabel, nullptr);
    EXPECT_NEAR(polarLabel->args[0], 244.27, 5e-3);
    ASSERT_NE(v.r.String(U("0\u00BA")), nullptr);
    EXPECT_EQ(v.r.String(U("0\u00BA"))->args, (std::vector<double>{115, 347}));

    // Thirteen diameters every 30 degrees, the vertical one three times.
    const auto lines = v.r.Find(GraphicsOp::DrawLine, QColor(150, 150, 255));
    ASSERT_EQ(lines.size(), 13u);
    int vertical = 0;
    for (const auto& l : lines) {
        EXPECT_EQ(l.penWidth, 1);
        EXPECT_NEAR(std::hypot(l.args[2] - l.args[0], l.args[3] - l.args[1]), 430, 1e-9);
        if (std::fabs(l.args[0] - 350) < 1e-6) ++vertical;
    }
    EXPECT_EQ(vertical, 3);

    // Seen from the south the labels name the south.
    Draw({-45, 10, 23.5, IlluminationAtLocalNoon, true, false});
    EXPECT_NE(v.r.String(U("23.5\u00BAS")), nullptr);
    EXPECT_NE(v.r.String(U("66.5\u00BAS")), nullptr);

    // Obliquity 0 and 90: circles collapse to the centre, never below it.
    for (double O : {0.0, 90.0}) {
        SCOPED_TRACE(O);
        Draw({45, 0, O, IlluminationAtLocalNoon, true, false});
        const auto circles = v.r.Find(GraphicsOp::DrawOval);
        for (const auto& c : circles) EXPECT_GE(c.args[2], 0);
        EXPECT_EQ(FirstUnsoundCall(v.r.calls), -1);
    }
}

TEST_F(PoleView, OutlineFromTheUnroundedMiddle) {
    ViewDrawing odd(701, 686);
    odd.Draw(ViewFromPole, {45, 0});
    const auto outline = odd.r.Find(GraphicsOp::DrawOval, kBlack);
    ASSERT_EQ(outline.size(), 1u);
    const double R = odd.layout.DiscRadius;
    EXPECT_EQ(outline[0].args, (std::vector<double>{350.5 - R, 343 - R, 2 * R + 1, 2 * R + 1}));
    EXPECT_EQ(outline[0].penWidth, 2);
}

#if defined(ORRELUX_SANITIZE)
constexpr int kStepStride = 10;
#else
constexpr int kStepStride = 1;
#endif

// Every latitude step against a range of declinations in both views: every
// location found lies where the latitude meets the terminator (or faces the
// star at noon), a note stands wherever there is none, and nothing unsound
// reaches the surface.
TEST(PlanetViewLocations, EveryLatitudeAndDeclination) {
    ViewDrawing v(700, 687);
    const double R = v.layout.DiscRadius;
    const double dtr = v.m.DtR;
    std::vector<int> steps;
    for (int step = 0; step <= 360; step += kStepStride) steps.push_back(step);
    for (int step : {1, 179, 181, 199, 359, 360}) steps.push_back(step);
    for (double D :
         {-90.0, -89.5, -30.0, -20.0, -0.25, 0.0, 0.25, 20.0, 30.0, 66.5, 89.999, 90.0}) {
        for (int step : steps) {
            const double L = step / 2.0 - 90;
            for (std::int64_t viewpoint : {ViewFromEquator, ViewFromPole}) {
                for (std::int64_t mode : {0, 1, 2}) {
                    SCOPED_TRACE(testing::Message() << "L " << L << " D " << D << " view "
                                                    << viewpoint << " mode " << mode);
                    v.Draw(viewpoint, {L, D, 23.5, mode, true, true});
                    ASSERT_EQ(FirstUnsoundCall(v.r.calls), -1);
                    const auto beams = v.Beams();
                    if (beams.empty()) {
                        // Where there is no location a note says why.
                        bool note = false;
                        for (const char* text : {"No Daylight", "No Sunrise", "No Sunset"})
                            note = note || v.r.String(U(text)) != nullptr;
                        EXPECT_TRUE(note);
                        // The latitude misses the terminator: polar day or night.
                        if (mode != 0) {
                            EXPECT_GT(std::fabs(L), 90 - std::fabs(D) - 1e-6);
                        }
                        continue;
                    }
                    if (mode == 0) continue;
                    ASSERT_EQ(beams.size(), 1u);
                    const double x = beams[0].args[0] - 350;
                    const double y = beams[0].args[1] - 343;
                    const bool sunset = mode == 2;
                    if (viewpoint == ViewFromEquator) {
                        // On the latitude's chord and on the diameter at right angles to the star.
                        EXPECT_NEAR(y, -R * std::sin(L * dtr), 1e-9);
                        EXPECT_NEAR((sunset ? -x : x) * std::cos(D * dtr) - y * std::sin(D * dtr),
                                    0, 1e-6);
                        EXPECT_LE(std::hypot(x, y), R * (1 + 2e-9));
                    } else {
                        // On the latitude's circle and on the terminator's half ellipse.
                        const double rL = R * std::cos(L * dtr);
                        const double b = R * std::fabs(std::sin(D * dtr));
                        EXPECT_NEAR(std::hypot(x, y), std::fabs(rL), 1e-6 * R);
                        if (b > 1e-9 && std::fabs(x) > 0) {
                            EXPECT_NEAR(x * x / (b * b) + y * y / (R * R), 1, 1e-5);
                        }
                        EXPECT_EQ(y >= 0, !sunset || y == 0);
                        // Only where the latitude is not in polar day.
                        EXPECT_GE(std::pow(rL, 2) - std::pow(b, 2), -1e-6 * R * R);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace orrelux::test
