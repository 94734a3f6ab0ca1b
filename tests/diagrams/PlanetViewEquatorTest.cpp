#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "support/PlanetViewTestSupport.h"

namespace orrelux::test {
namespace {

// The canvas at its layout size: R = 214.374..., centre (350, 342).
class EquatorView : public ::testing::Test {
protected:
    ViewDrawing v{700, 685};

    void Draw(const ViewSetup& s) { v.Draw(ViewFromEquator, s); }
    const GraphicsCall* Message() const {
        for (const char* text : {"No Sunrise", "No Sunset"})
            if (const GraphicsCall* c = v.r.String(U(text))) return c;
        return nullptr;
    }
};

TEST_F(EquatorView, HalvesFaceTheStar) {
    struct Case {
        std::int64_t mode;
        double D;
        double litStart;  // start angle of the lit half
    };
    const double pi = TenDigitPi;
    const double d = 20 * v.m.DtR;
    for (const Case c :
         {Case{0, 20, -pi / 2 - d}, Case{1, -20, -pi / 2 + d}, Case{2, 20, pi / 2 + d}}) {
        SCOPED_TRACE(c.mode);
        Draw({45, c.D, 23.5, c.mode});
        const auto arcs = v.r.Find(GraphicsOp::DrawArc);
        ASSERT_EQ(arcs.size(), 2u);
        // Sunset draws the dark half first.
        const GraphicsCall& lit = c.mode == 2 ? arcs[1] : arcs[0];
        const GraphicsCall& dark = c.mode == 2 ? arcs[0] : arcs[1];
        EXPECT_EQ(lit.color, LitSideColor);
        EXPECT_EQ(dark.color, NightSideColor);
        EXPECT_DOUBLE_EQ(lit.args[4], c.litStart);
        EXPECT_NEAR(dark.args[4], c.litStart + (c.mode == 2 ? -pi : pi), 1e-12);
        // Centred on the unrounded middle of the surface.
        EXPECT_EQ(lit.args[0], 350);
        EXPECT_EQ(lit.args[1], 342.5);
        EXPECT_DOUBLE_EQ(lit.args[2], 2 * v.layout.DiscRadius);
    }
}

TEST_F(EquatorView, SunriseAndSunsetOnTheTerminator) {
    struct Case {
        std::int64_t mode;
        double D;
        double px, py;  // location
        double ex, ey;  // end of the beam
    };
    const Case cases[] = {
        {1, 20, 294.83, 190.41, 764.67, 19.40},
        {1, -20, 405.17, 190.41, 875.02, 361.42},
        {2, 20, 405.17, 190.41, -64.67, 19.40},
        {2, -20, 294.83, 190.41, -175.02, 361.42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " D " << c.D);
        Draw({45, c.D, 23.5, c.mode});
        const auto beams = v.Beams();
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_NEAR(beams[0].args[0], c.px, 5e-3);
        EXPECT_NEAR(beams[0].args[1], c.py, 5e-3);
        EXPECT_NEAR(beams[0].args[2], c.ex, 5e-3);
        EXPECT_NEAR(beams[0].args[3], c.ey, 5e-3);
        const auto dot = v.Dot();
        ASSERT_EQ(dot.size(), 4u);
        EXPECT_DOUBLE_EQ(dot[0], beams[0].args[0] - 4);
        EXPECT_DOUBLE_EQ(dot[1], beams[0].args[1] - 4);
        EXPECT_EQ(dot[2], 9);
        EXPECT_EQ(Message(), nullptr);
        // No horizon or zenith at sunrise and sunset.
        EXPECT_TRUE(v.r.Find(GraphicsOp::DrawLine, HorizonColor).empty());
    }
}

TEST_F(EquatorView, NoonLocationWithHorizonZenithAndValue) {
    v.table.DaylightHoursTable[270] = 15.4;
    for (std::int64_t mode : {0, 3}) {
        SCOPED_TRACE(mode);
        Draw({45, 20, 23.5, mode});
        const auto horizon = v.r.Find(GraphicsOp::DrawLine, HorizonColor);
        ASSERT_EQ(horizon.size(), 1u);
        EXPECT_EQ(horizon[0].penWidth, 3);
        const double expectedHorizon[] = {460.16, 148.99, 545.01, 233.84};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(horizon[0].args[k], expectedHorizon[k], 5e-3);

        const auto zenith = v.r.Find(GraphicsOp::DrawLine, kMagenta);
        ASSERT_EQ(zenith.size(), 1u);
        const double expectedZenith[] = {501.59, 190.41, 544.01, 147.99};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(zenith[0].args[k], expectedZenith[k], 5e-3);

        const auto beams = v.Beams();
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_NEAR(beams[0].args[0], 501.59, 5e-3);
        EXPECT_NEAR(beams[0].args[2], 501.59 + 500 * std::cos(20 * v.m.DtR), 5e-3);
        EXPECT_TRUE(v.Dot().empty());

        // The value beside the zenith's end, and for the shaded modes also under the read-out.
        const auto texts = v.r.Find(GraphicsOp::DrawString, kOrange);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].args[0], 552.01, 5e-3);
        EXPECT_NEAR(texts[0].args[1], 147.99, 5e-3);
        EXPECT_EQ(texts[0].text, mode == 0 ? QString() : U("15.4 hr"));
        const auto greyTexts = v.r.Find(GraphicsOp::DrawString, ReadoutGrey);
        const GraphicsCall* grey = nullptr;
        for (const auto& c : greyTexts)
            if (c.args[0] == 10) grey = &c;
        if (mode == 0) {
            EXPECT_EQ(grey, nullptr);
        } else {
            ASSERT_NE(grey, nullptr);
            EXPECT_EQ(grey->text, U("15.4 hr"));
            EXPECT_EQ(grey->args[1], 170);
        }
    }
}

TEST_F(EquatorView, NoSunriseOrSunsetWhereTheLatitudeNeverCrossesTheTerminator) {
    struct Case {
        double L, D;
        bool crossing;
    };
    const Case cases[] = {
        {80, 20, false},   // polar day
        {-80, 20, false},  // polar night
        {70, 20, true},    // on the edge of polar day the crossing is on the rim
        {-70, 20, true},   // and on the edge of polar night
        {45, 0, true},
        {90, 0, true},  // the star in the equatorial plane: every latitude, the poles too
        {-90, 0, true},
        {0, 90, true},  // the equator's crossing is the centre
        {0.5, 90, false},
        {-0.5, -90, false},
    };
    for (const Case& c : cases) {
        for (std::int64_t mode : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D << " mode " << mode);
            Draw({c.L, c.D, 23.5, mode});
            EXPECT_EQ(v.Beams().size(), c.crossing ? 1u : 0u);
            EXPECT_EQ(v.Dot().size(), c.crossing ? 4u : 0u);
            const GraphicsCall* message = Message();
            if (c.crossing) {
                EXPECT_EQ(message, nullptr);
            } else {
                ASSERT_NE(message, nullptr);
                EXPECT_EQ(message->text, U(mode == 1 ? "No Sunrise" : "No Sunset"));
                EXPECT_EQ(message->color, kBlack);
                EXPECT_EQ(message->textSize, 16);
                EXPECT_EQ(message->args[0], 320);
                // 4 px above the latitude's chord.
                const double chordY = 342 - std::sin(c.L * v.m.DtR) * v.layout.DiscRadius;
                EXPECT_DOUBLE_EQ(message->args[1], chordY - 4);
            }
            EXPECT_EQ(FirstUnsoundCall(v.r.calls), -1);
        }
    }

    // The star over the north pole: the beam from the centre runs straight up.
    Draw({0, 90, 90, 1});
    const auto beams = v.Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_NEAR(beams[0].args[0], 350, 1e-6);
    EXPECT_EQ(beams[0].args[1], 342);
    EXPECT_NEAR(beams[0].args[2], 350, 1e-6);
    EXPECT_NEAR(beams[0].args[3], 342 - 500, 1e-6);
}

TEST_F(EquatorView, ShadingLongitudesAxisOutlineLegendReferencesAndChord) {
    for (std::size_t i = 0; i < LatitudeStepCount; ++i)
        v.table.GreyLevelTable[i] = std::int64_t(i % 256);
    Draw({45, 10, 23.5, HoursDaylight, true, true});
    const double R = v.layout.DiscRadius;
    const double p = (3 * R) / 300;

    // 361 chords from the south pole up, each in its step's grey.
    std::vector<GraphicsCall> chords;
    for (const auto& c : v.r.Find(GraphicsOp::DrawLine))
        if (c.color.red() == c.color.green() && c.color.green() == c.color.blue() &&
            c.penWidth == p)
            chords.push_back(c);
    ASSERT_EQ(chords.size(), 361u);
    EXPECT_EQ(chords[300].color, QColor(44, 44, 44));
    const double h = R * std::cos(60 * v.m.DtR);
    const double y = 342 - R * std::sin(60 * v.m.DtR);
    EXPECT_DOUBLE_EQ(chords[300].args[0], (350 - h) + p / 4);
    EXPECT_DOUBLE_EQ(chords[300].args[1], y - p / 3);
    EXPECT_DOUBLE_EQ(chords[300].args[2], (350 + h) - p / 2);
    EXPECT_GT(chords[0].args[1], chords[360].args[1]);  // south pole first
    EXPECT_TRUE(v.r.Find(GraphicsOp::DrawArc).empty());

    // Five meridians of 90 segments; the middle one on the vertical diameter.
    const auto meridians = v.r.Find(GraphicsOp::DrawLine, QColor(150, 150, 255));
    ASSERT_EQ(meridians.size(), 5u * 90 + 2);  // and the two polar circles
    for (std::size_t k = 180; k < 270; ++k) {
        EXPECT_EQ(meridians[k].args[0], 350);
        EXPECT_EQ(meridians[k].args[2], 350);
    }
    EXPECT_EQ(meridians[180].args[1], 342 - 214);
    EXPECT_EQ(meridians[269].args[3], 342 + 214);
    EXPECT_GT(meridians[45 + 4 * 90].args[2], 350);  // +60 bulges right
    EXPECT_LT(meridians[45].args[2], 350);           // -60 bulges left

    const auto axis = v.r.Find(GraphicsOp::DrawLine, QColor(255, 0, 0));
    ASSERT_EQ(axis.size(), 2u);
    EXPECT_EQ(axis[0].args, (std::vector<double>{350, 342 + R, 350, (342 + R) + 60}));
    const auto outline = v.r.Find(GraphicsOp::DrawOval, kBlack);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].args, (std::vector<double>{350 - R, 342.5 - R, 2 * R + 1, 2 * R + 1}));
    EXPECT_EQ(outline[0].penWidth, 2);

    const char* legend[] = {"Orange Line is Selected Latitude", "Green Line is Local Horizon",
                            "Magenta Line is Local Zenith",
                            "Yellow Line is Beam of Sun Light Hitting Location"};
    for (int k = 0; k < 4; ++k) {
        const GraphicsCall* c = v.r.String(U(legend[k]));
        ASSERT_NE(c, nullptr) << k;
        EXPECT_EQ(c->args, (std::vector<double>{20, 685.0 - 70 + 20 * k}));
        EXPECT_EQ(c->color, ReadoutGrey);
    }

    const GraphicsCall* tropic = v.r.String(U("23.5\u00BAN"));
    ASSERT_NE(tropic, nullptr);
    EXPECT_NEAR(tropic->args[0], (350 - std::cos(23.5 * v.m.DtR) * R) - 50, 1e-9);
    const GraphicsCall* polar = v.r.String(U("66.5\u00BAS"));
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->color, QColor(150, 150, 255));
    EXPECT_NEAR(polar->args[1], (342 + std::sin(66.5 * v.m.DtR) * R) + 4, 1e-9);
    ASSERT_NE(v.r.String(U("0\u00BA")), nullptr);
    EXPECT_EQ(v.r.String(U("0\u00BA"))->args[1], 346);

    // The selected latitude's chord is drawn last.
    const GraphicsCall& chord = v.r.calls.back();
    EXPECT_EQ(chord.op, GraphicsOp::DrawLine);
    EXPECT_EQ(chord.color, kOrange);
    EXPECT_EQ(chord.penWidth, 2);
    EXPECT_NEAR(chord.args[0], 350 - std::cos(45 * v.m.DtR) * R, 1e-9);
    EXPECT_NEAR(chord.args[2], 501.59, 5e-3);
    EXPECT_NEAR(chord.args[1], 190.41, 5e-3);
}

// What a student sees: the lit half of the disc toward the star, tilted up
// for a northern star, and to the left at sunset.
TEST(PlanetViewPicture, LitHalfFacesTheStar) {
    OrreluxModel m = OpenedModel();
    PlanetViewInputs in;
    in.sol = 172;           // the star 23.5 degrees north
    in.latitudeStep = 180;  // the equator, away from the test points
    for (std::int64_t mode : {IlluminationAtLocalNoon, IlluminationAtSunset}) {
        SCOPED_TRACE(mode);
        in.PlanetViewVariable = mode;
        QImage image(700, 685, QImage::Format_RGB32);
        QPainter painter(&image);
        Graphics g(&painter, image.width(), image.height());
        DrawPlanetView(g, m, in);
        painter.end();
        ASSERT_NEAR(m.Declination, 23.5, 0.01);

        const double R = LayOutPlanetView(700, 685).DiscRadius;
        const double D = m.Declination;
        const double toward = mode == IlluminationAtSunset ? 180 - D : D;  // the star's direction
        auto pixel = [&](double degrees) {
            // A point 0.6 R from the centre, counter-clockwise on the screen from +x.
            const double a = degrees * TenDigitPi / 180;
            return image.pixelColor(int(350 + 0.6 * R * std::cos(a)),
                                    int(342.5 - 0.6 * R * std::sin(a)));
        };
        // The beam leaves the centre toward the star at sunset: test beside it.
        for (double off : {45.0, -45.0, 80.0, -80.0})
            EXPECT_EQ(pixel(toward + off), LitSideColor) << off;
        for (double off : {100.0, -100.0, 135.0, -135.0, 180.0})
            EXPECT_EQ(pixel(toward + off), NightSideColor) << off;
    }
}

}  // namespace
}  // namespace orrelux::test
