/*
 * Checks the planet view's frame around the disc: where the disc sits and how big it is, the
 * background, the seven readout lines, the titles, which model elements a draw writes, how
 * out-of-range controls are held, and that odd surface sizes draw nothing unsound. The
 * PlanetViewFrame fixture shares one opened model, one 700x685 recording surface and one set of
 * inputs across each test, and its Draw clears the recording first so every lookup sees only the
 * latest picture. The last test paints real images and compares the kept-picture path with direct
 * painting pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/PlanetViewTestSupport.h"

namespace orrelux::test {
namespace {

// The radius grows with the height as H·215/687, e.g. 685·215/687 = 214.374 for the canvas, and a
// zero width gives a zero radius; the centre is the integer half of each side, so 701 gives 350
// and 685 gives 342.
TEST(PlanetViewLayout, DiscFromTheSmallerRatioAndTheTruncatedCentre) {
    struct Case {
        int W, H;
        double R;
        std::int64_t cx, cy;
    };
    const Case cases[] = {
        {700, 685, 685.0 * 215 / 687, 350, 342},  // the canvas: 214.374...
        {800, 700, 700.0 * 215 / 687, 400, 350},  // the export: 219.068...
        {700, 687, 215, 350, 343},
        {701, 687, 215, 350, 343},
        {0, 685, 0, 0, 342},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        const PlanetViewLayout L = LayOutPlanetView(c.W, c.H);
        EXPECT_DOUBLE_EQ(L.DiscRadius, c.R);
        EXPECT_EQ(L.DiscCenterX, c.cx);
        EXPECT_EQ(L.DiscCenterY, c.cy);
    }
    // The same radii again as rounded decimals, so a change in the formula shows up as a readable
    // number.
    EXPECT_NEAR(LayOutPlanetView(700, 685).DiscRadius, 214.374, 5e-4);
    EXPECT_NEAR(LayOutPlanetView(800, 700).DiscRadius, 219.068, 5e-4);
}

class PlanetViewFrame : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r{700, 685};
    PlanetViewInputs in;

    // Clearing first matters because the same recording is reused by several Draw calls within one
    // test.
    void Draw() {
        r.calls.clear();
        DrawPlanetView(r.g, m, in);
    }
    // The readout column sits at x = 10 with lines at y = 30 to 150; the bound of 150 leaves out
    // the daylight value that the shaded modes write at y = 170.
    std::vector<GraphicsCall> ReadoutLines() const {
        std::vector<GraphicsCall> lines;
        for (const auto& c : r.Find(GraphicsOp::DrawString))
            if (c.args[0] == 10 && c.args[1] <= 150) lines.push_back(c);
        return lines;
    }
};

// Default inputs give sol 1 and latitude step 270, which is 45 degrees north; drawing also writes
// the view's own model elements, index 2.
TEST_F(PlanetViewFrame, StartingValuesAtSolOne) {
    Draw();
    EXPECT_EQ(m.Latitude[2], 45);
    EXPECT_EQ(m.LatitudeOut[2], "45.0\u00BAN");
    EXPECT_EQ(m.DateOut, "1");
    EXPECT_NEAR(m.Declination, -23.069, 5e-4);
    EXPECT_EQ(m.MajorEllipticalAxis[2], 1000);

    // White background over the whole surface, before anything else is drawn.
    const auto fills = r.Find(GraphicsOp::FillRect);
    // Exactly one fill, covering the whole 700x685 surface.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, 700, 685}));
    EXPECT_EQ(fills[0].color, QColor(255, 255, 255));

    const char* expected[] = {"Sol = 1",          "Dec = -23.07\u00BA", "Lat = 45.0\u00BAN",
                              "Obl = 23.5\u00BA", "Ecc = 0.017",        "Pre = 256\u00BA",
                              "Dis = 0.983 AU"};
    const auto lines = ReadoutLines();
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(lines[k].text, U(expected[k]));
        // Line k sits at 30 + 20k, so the seventh line lands at 150.
        EXPECT_EQ(lines[k].args[1], 30 + 20.0 * k);
        EXPECT_EQ(lines[k].color, ReadoutGrey);
        EXPECT_EQ(lines[k].textSize, 16);
        EXPECT_EQ(lines[k].font, "Helvetica");
    }

    // The pen width the views start from, unrounded.
    const auto pens = r.Find(GraphicsOp::PenWidth);
    ASSERT_FALSE(pens.empty());
    // The first pen width is 3R/300 with the unrounded canvas radius, about 2.144.
    EXPECT_DOUBLE_EQ(pens[0].args[0], (3 * (685.0 * 215 / 687)) / 300);
    EXPECT_NEAR(pens[0].args[0], 2.144, 5e-4);

    // The title comes last.
    const GraphicsCall& last = r.calls.back();
    EXPECT_EQ(last.op, GraphicsOp::DrawString);
    EXPECT_EQ(last.text, U("Illuminated Planet at Local Noon"));
    EXPECT_EQ(last.args, (std::vector<double>{240, 30}));
    EXPECT_EQ(last.textSize, 20);
    EXPECT_EQ(last.color, QColor(0, 0, 0));
}

TEST_F(PlanetViewFrame, DistanceLineAtPerihelionAndAphelion) {
    // Sol 4 and sol 186 give the two ends of the distance range, 0.983 and 1.017 AU, and DateOut
    // carries the sol as plain text.
    for (auto [sol, text] : {std::pair{4, "Dis = 0.983 AU"}, std::pair{186, "Dis = 1.017 AU"}}) {
        in.sol = sol;
        Draw();
        EXPECT_NE(r.String(U(text)), nullptr) << sol;
        EXPECT_EQ(m.DateOut, std::to_string(sol));
    }
}

TEST_F(PlanetViewFrame, WritesOnlyThePlanetViewTabsOwnElements) {
    // Tabs 1 to 5 are given eccentricities 101 to 105 so every tab's elements differ before the
    // snapshot is taken.
    for (int tab = 1; tab <= 5; ++tab) m.UpdateVariableOutput(tab, EccentricityKind, 100 + tab);
    const OrreluxModel before = m;
    // Step 100 is half-degree steps up from the south pole: -90 + 100 × 0.5 = -40, shown as
    // 40.0ºS.
    in.latitudeStep = 100;
    Draw();
    EXPECT_EQ(m.Latitude[2], -40);
    EXPECT_EQ(m.LatitudeOut[2], "40.0\u00BAS");
    EXPECT_EQ(m.MajorEllipticalAxis[2], 1000);
    // The focus distance follows the value 102 given to tab 2: 1000 × 0.102.
    EXPECT_DOUBLE_EQ(m.cFocus[2], 1000 * 0.102);
    // Every other tab, tab 0 included, must come through the draw unchanged.
    for (std::size_t tab : {0u, 1u, 3u, 4u, 5u}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(m.Latitude[tab], before.Latitude[tab]);
        EXPECT_EQ(m.LatitudeOut[tab], before.LatitudeOut[tab]);
        EXPECT_EQ(m.MajorEllipticalAxis[tab], before.MajorEllipticalAxis[tab]);
        EXPECT_EQ(m.cFocus[tab], before.cFocus[tab]);
        EXPECT_EQ(m.ThetaFocus[tab], before.ThetaFocus[tab]);
    }
}

TEST_F(PlanetViewFrame, LatitudeStepOutsideTheScaleIsHeldAtItsEnds) {
    in.PlanetViewVariable = HoursDaylight;
    // Unclamped, step 361 would be -90 + 180.5 = 90.5 degrees and step -7 would be -93.5; both are
    // held at the poles.
    for (auto [step, latitude] :
         {std::pair{-7, -90.0}, std::pair{361, 90.0}, std::pair{9999, 90.0}}) {
        in.latitudeStep = step;
        Draw();
        EXPECT_EQ(m.Latitude[2], latitude) << step;
        // A result of -1 means no recorded call was flagged as unsound.
        EXPECT_EQ(FirstUnsoundCall(r.calls), -1) << step;
    }
}

// Two draws with the same inputs must record the same operations, arguments and texts in the same
// order.
TEST_F(PlanetViewFrame, SameControlsDrawTheSamePictureAndOptionsLeaveTheReadoutAlone) {
    Draw();
    const std::vector<GraphicsCall> first = r.calls;
    const auto readout = ReadoutLines();
    Draw();
    ASSERT_EQ(r.calls.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(r.calls[k].op, first[k].op) << k;
        EXPECT_EQ(r.calls[k].args, first[k].args) << k;
        EXPECT_EQ(r.calls[k].text, first[k].text) << k;
    }
    // These options change the picture but not any readout text.
    in.referenceLatitudes = true;
    in.longitudes = true;
    in.PlanetViewpoint = ViewFromPole;
    Draw();
    const auto after = ReadoutLines();
    ASSERT_EQ(after.size(), readout.size());
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k].text, readout[k].text);

    // Moving the sol changes the sol, declination and distance lines only.
    in.sol = 100;
    Draw();
    const auto moved = ReadoutLines();
    ASSERT_EQ(moved.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(moved[k].text == readout[k].text, k >= 2 && k <= 5) << k;
}

TEST(PlanetViewTitles, ByModeViewpointAndHemisphere) {
    struct Case {
        std::int64_t mode, viewpoint, step;
        const char* title;
        double x, y;
    };
    // On a 701-wide surface the titles stand from the unrounded middle 350.5.
    const Case cases[] = {
        {0, 0, 270, "Illuminated Planet at Local Noon", 240.5, 30},
        {1, 0, 270, "Illuminated Planet at Sunrise", 255.5, 30},
        {2, 1, 90, "Illuminated Planet at Sunset", 255.5, 30},
        {3, 0, 270, "Hours of Daylight", 270.5, 30},
        {4, 0, 90, "Local Noon Sun Angle", 250.5, 30},
        {5, 0, 270, "Solar Energy at Local Noon", 230.5, 30},
        {6, 0, 270, "Total Daily Solar Energy", 240.5, 30},
        {3, 1, 180, "Hours of Daylight in Northern Hemisphere", 150.5, 60},
        {4, 1, 90, "Local Noon Sun Angle in Southern Hemisphere", 150.5, 60},
        {5, 1, 270, "Local Noon Solar Energy in Northern Hemisphere", 150.5, 60},
        {6, 1, 179, "Total Solar Energy in Southern Hemisphere", 150.5, 60},
    };
    // Each case gets a fresh model and surface, so nothing carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        OrreluxModel m = OpenedModel();
        Recording r(701, 687);
        PlanetViewInputs in;
        in.PlanetViewVariable = c.mode;
        in.PlanetViewpoint = c.viewpoint;
        in.latitudeStep = c.step;
        DrawPlanetView(r.g, m, in);
        const GraphicsCall& last = r.calls.back();
        // For example, 350.5 − 110 = 240.5 for the local-noon title, which matches x = 240 on the
        // 700-wide canvas.
        EXPECT_EQ(last.text, U(c.title));
        EXPECT_EQ(last.args, (std::vector<double>{c.x, c.y}));
        EXPECT_EQ(last.textSize, 20);
        // The pole view's shaded modes draw nothing on the title line.
        if (c.viewpoint == ViewFromPole && c.mode > 2) {
            for (const auto& s : r.Find(GraphicsOp::DrawString)) {
                if (s.textSize == 20) {
                    EXPECT_NE(s.args[1], 30) << s.text.toStdString();
                }
            }
        }
    }

    // Line work uses the truncated centre: the axis of the view from the equator.
    OrreluxModel m = OpenedModel();
    Recording r(701, 687);
    DrawPlanetView(r.g, m, PlanetViewInputs{});
    const auto axis = r.Find(GraphicsOp::DrawLine, QColor(255, 0, 0));
    ASSERT_EQ(axis.size(), 2u);
    // The line work uses 350, the truncated half of 701, where the titles used 350.5.
    EXPECT_EQ(axis[0].args[0], 350);
}

TEST(PlanetViewTitles, AMenuIndexOutsideTheListDrawsNoTitle) {
    // Menu indices -1 and 7 lie just outside the seven modes 0 to 6.
    for (std::int64_t mode : {-1, 7}) {
        for (std::int64_t viewpoint : {0, 1}) {
            OrreluxModel m = OpenedModel();
            Recording r(700, 685);
            PlanetViewInputs in;
            in.PlanetViewVariable = mode;
            in.PlanetViewpoint = viewpoint;
            DrawPlanetView(r.g, m, in);
            for (const auto& c : r.Find(GraphicsOp::DrawString)) {
                if (c.textSize == 20) {
                    EXPECT_NE(c.args[1], 30) << c.text.toStdString();
                }
            }
            EXPECT_EQ(FirstUnsoundCall(r.calls), -1);
        }
    }
}

TEST(PlanetViewSurface, ASurfaceWithoutSizeDrawsNothingUnsound) {
    // Zero, partly zero and one-pixel surfaces are tried in every mode and both viewpoints, with
    // both overlays on.
    for (auto [W, H] : {std::pair{0, 0}, std::pair{0, 685}, std::pair{700, 0}, std::pair{1, 1}}) {
        for (std::int64_t mode = 0; mode <= 6; ++mode) {
            for (std::int64_t viewpoint : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << W << "x" << H << " mode " << mode << " view " << viewpoint);
                OrreluxModel m = OpenedModel();
                Recording r(W, H);
                PlanetViewInputs in;
                in.PlanetViewVariable = mode;
                in.PlanetViewpoint = viewpoint;
                in.referenceLatitudes = true;
                in.longitudes = true;
                DrawPlanetView(r.g, m, in);
                EXPECT_EQ(FirstUnsoundCall(r.calls), -1);
            }
        }
    }
}

// The largest difference of any colour channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    // Images of different sizes return 256, one above the largest possible channel difference of
    // 255.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        // With Format_RGB32 each scan line can be read as an array of QRgb values.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
    }
    return largest;
}

// The view painted as the canvas paints it, or with every primitive painted
// directly (a surface that also records uses no kept picture).
QImage PaintedView(OrreluxModel& m, const PlanetViewInputs& in, int W, int H, bool directly) {
    QImage image(W, H, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(&painter, W, H);
    std::vector<GraphicsCall> calls;
    // The recorded calls are dropped; only the painted image is returned.
    if (directly) g.SetRecorder(&calls);
    DrawPlanetView(g, m, in);
    return image;
}

// The parts kept from one paint to the next change nothing a user could
// see, whether painted into their picture or copied from it, in both
// views, with and without the reference latitudes and longitudes.
TEST(PlanetViewPicture, KeptPartsPaintWhatDirectDrawingPaints) {
    // One model is shared by every case and sol, as it would be between repaints on the canvas.
    OrreluxModel m = OpenedModel();
    struct Case {
        std::int64_t viewpoint, mode, step;
        bool references, longitudes;
        int W, H;
    } const cases[] = {
        {ViewFromPole, IlluminationAtLocalNoon, 270, true, true, 700, 685},
        {ViewFromPole, TotalDailySolarEnergy, 270, true, true, 700, 685},
        {ViewFromPole, HoursDaylight, 100, true, false, 800, 700},
        {ViewFromPole, IlluminationAtSunset, 20, false, true, 700, 685},
        {ViewFromEquator, IlluminationAtSunrise, 270, true, true, 700, 685},
        {ViewFromEquator, PeakSolarEnergy, 300, true, true, 800, 700},
        {ViewFromEquator, LocalNoonSunAngle, 60, false, true, 700, 685},
        {ViewFromEquator, IlluminationAtLocalNoon, 200, true, false, 701, 686},
    };
    int largest = 0;
    for (const Case& c : cases) {
        PlanetViewInputs in;
        in.PlanetViewpoint = c.viewpoint;
        in.PlanetViewVariable = c.mode;
        in.latitudeStep = c.step;
        in.referenceLatitudes = c.references;
        in.longitudes = c.longitudes;
        // Sol 172 puts the star 23.5 degrees north; sols 1 and 300 give southern declinations.
        for (std::int64_t sol : {1, 172, 300}) {
            SCOPED_TRACE(testing::Message()
                         << "view " << c.viewpoint << " mode " << c.mode << " step " << c.step
                         << " sol " << sol << " " << c.W << "x" << c.H);
            in.sol = sol;
            // Direct painting comes first, then the kept path twice: the second kept paint must
            // match the first exactly, and the kept image may differ from the direct one by at
            // most 2 in any channel.
            const QImage direct = PaintedView(m, in, c.W, c.H, true);
            const QImage kept = PaintedView(m, in, c.W, c.H, false);
            const QImage again = PaintedView(m, in, c.W, c.H, false);
            const int difference = LargestDifference(kept, direct);
            largest = std::max(largest, difference);
            EXPECT_LE(difference, 2);
            EXPECT_EQ(again, kept);
        }
    }
    // The worst difference over all cases is recorded as a test property, so it shows in the test
    // report.
    RecordProperty("LargestDifference", largest);
}

}  // namespace
}  // namespace orrelux::test
