/*
 * Checks the planet orbit diagram: its layout numbers and behaviour when orbit parameters are not
 * finite. It also checks the black frame, the read-out and the season banner, the notes, and the
 * star, orbit, planet, pole and axis seen from above and below, plus the special latitudes. Most
 * tests use the fixture, which draws into a Recording and looks calls up by operation and colour.
 * Draw clears the recording first, so each lookup sees only the latest drawing. Layout and pixel
 * tests call LayOutPlanetOrbit or paint a QImage themselves. All work on tab 1 of a model from
 * OpenedModel, where sol 4 is the perihelion and sol 186 the aphelion.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>

#include "support/OrbitTestSupport.h"
#include "diagrams/PlanetOrbitDiagram.h"
#include "diagrams/PlanetShading.h"

namespace orrelux::test {
namespace {

// Colours that identify calls in the recordings. The closing notes name orange as the selected
// latitude, red as the axis and blue as the pole dot.
const QColor kOrange(255, 127, 0);
const QColor kRed(255, 0, 0);
const QColor kCyanMark(0, 200, 200);
const QColor kPole(0, 0, 255);
const QColor kStarYellow(240, 240, 0);

class PlanetOrbitDiagram : public ::testing::Test {
protected:
    OrreluxModel m = OpenedModel();
    Recording r;
    PlanetOrbitInputs in;

    // Clearing the calls first keeps a drawing from an earlier Draw in the same test out of every
    // search.
    void Draw() {
        r.calls.clear();
        DrawPlanetOrbit(r.g, m, in);
    }
};

// --- Layout ---------------------------------------------------------------------------

struct LayoutCase {
    int W, H;
    double scale, starRadius, planetRadius;
    std::int64_t cx, cy;
};

// The scale stays 210 at 800 or 1000 wide and halves at 400 wide, star and planet radius with it.
// cx is half the width. cy is 292 at height 685 and 300 at height 700, and sy always equals cy.
TEST(PlanetOrbitLayout, ScalesFollowTheSmallerRatioOfTheSurface) {
    const LayoutCase cases[] = {
        {800, 685, 210, 50, 75, 400, 292},
        {800, 700, 210, 50, 75, 400, 300},
        {1000, 685, 210, 50, 75, 500, 292},
        {400, 685, 105, 25, 37.5, 200, 292},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        OrreluxModel m = OpenedModel();
        const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, 1, c.W, c.H);
        EXPECT_DOUBLE_EQ(L.OrbitScale, c.scale);
        EXPECT_DOUBLE_EQ(L.StarRadius, c.starRadius);
        EXPECT_DOUBLE_EQ(L.PlanetRadius, c.planetRadius);
        EXPECT_EQ(L.cx, c.cx);
        EXPECT_EQ(L.cy, c.cy);
        EXPECT_EQ(L.sy, c.cy);
    }
}

TEST(PlanetOrbitLayout, PlanetAndStarAtSolOne) {
    OrreluxModel m = OpenedModel();
    const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, 1, 800, 685);
    // The focus offset is 0.017 × 210 = 3.57 pixels. The star's x is 400 plus its truncation, 403.
    EXPECT_NEAR(m.cFocus[1], 3.57, 1e-9);
    EXPECT_EQ(L.sx, 403);
    // E is kept in [0, 2π): at sol 1 it is 6.232, not a small negative angle.
    EXPECT_NEAR(L.E, 6.232, 5e-4);  // wrapped, never negative
    EXPECT_NEAR(L.X, 209.720, 5e-4);
    EXPECT_NEAR(L.Y, -10.839, 5e-4);
    EXPECT_NEAR(m.ThetaFocus[1], 6.231, 1e-3);
    // Sol 4 is the perihelion: E is exactly 0.
    const PlanetOrbitLayout P = LayOutPlanetOrbit(m, 1, 4, 800, 685);
    EXPECT_EQ(P.E, 0);
    // At the perihelion the planet lies a full orbit scale, 210, right of the centre, on the axis.
    EXPECT_DOUBLE_EQ(P.X, 210);
    EXPECT_EQ(P.Y, 0);
    // Sols 1 to 3 wrap to just below a full turn; 186 stays below pi.
    for (std::int64_t sol : {1, 2, 3}) {
        const double E = LayOutPlanetOrbit(m, 1, sol, 800, 685).E;
        EXPECT_GT(E, 6.1);
        EXPECT_LT(E, 2 * m.Pi);
    }
    // The aphelion, E = π, falls between sols 186 and 187.
    EXPECT_LT(LayOutPlanetOrbit(m, 1, 186, 800, 685).E, m.Pi);
    EXPECT_GE(LayOutPlanetOrbit(m, 1, 187, 800, 685).E, m.Pi);
}

// Orbit parameters that no control gives (not a number, infinite, huge)
// place nothing absurd: the star's centre is a whole pixel by the guarded
// truncation (none at all, 0, for a focus that is not a number), and every
// primitive painted on the surface lies within reach of it, in each view.
TEST_F(PlanetOrbitDiagram, OrbitParametersWithNoNumberPlaceNothingAbsurd) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        // A pointer to one of the model's per-tab arrays; only entry 1 is overwritten.
        std::array<double, TabCount> OrreluxModel::*field;
        double value;
        std::int64_t sx;  // the star's centre
    } const cases[] = {
        {&OrreluxModel::Eccentricity, nan, 0},        {&OrreluxModel::Eccentricity, inf, 0},
        {&OrreluxModel::Eccentricity, -inf, 0},       {&OrreluxModel::Eccentricity, 1e300, 0},
        {&OrreluxModel::Eccentricity, 0.999999, 609}, {&OrreluxModel::Obliquity, nan, 403},
        {&OrreluxModel::Obliquity, 1e300, 403},       {&OrreluxModel::Precession, nan, 403},
        {&OrreluxModel::Precession, -1e300, 403},     {&OrreluxModel::Latitude, nan, 403},
        {&OrreluxModel::Latitude, inf, 403},
    };
    for (const Case& c : cases) {
        for (std::int64_t view : {ViewFromAbove, ViewFromSide, ViewFromBelow}) {
            for (std::int64_t sol : {1, 172}) {
                SCOPED_TRACE(testing::Message() << c.value << " view " << view << " sol " << sol);
                // The model is reopened on every pass, since the previous pass left one field
                // broken.
                m = OpenedModel();
                (m.*c.field)[1] = c.value;
                in.view = view;
                in.sol = sol;
                in.showSpecialLatitudes = true;
                const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, sol, 800, 685);
                EXPECT_EQ(L.sx, c.sx);
                EXPECT_EQ(L.sy, 292);
                Draw();
                const auto star = r.Find(GraphicsOp::FillOval, kStarYellow);
                ASSERT_FALSE(star.empty());
                // The star's box starts one star radius, 50, left of sx.
                EXPECT_EQ(star[0].args[0], static_cast<double>(c.sx) - 50);
                EXPECT_EQ(AbsurdGeometry(r.calls), "");
                // And the same on a surface that paints.
                QImage picture(800, 685, QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&picture);
                Graphics g(&painter, 800, 685);
                DrawPlanetOrbit(g, m, in);
            }
        }
    }
}

// --- Frame, read-out, banner, notes -------------------------------------------------

TEST_F(PlanetOrbitDiagram, BackgroundThenReadoutAtSolOne) {
    Draw();
    ASSERT_GE(r.calls.size(), 2u);
    // The black background fills the whole 800x685 surface as the second recorded call.
    EXPECT_EQ(r.calls[1].op, GraphicsOp::FillRect);
    EXPECT_EQ(r.calls[1].args, (std::vector<double>{0, 0, 800, 685}));
    EXPECT_EQ(r.calls[1].color, QColor(0, 0, 0));
    EXPECT_EQ(m.DateOut, "1");

    // Read-out lines step 20 pixels down from (20, 30), in white Helvetica size 16.
    const char* lines[] = {"Sol = 1",          "Dec = -23.07\u00BA", "Lat = 45.0\u00BAN",
                           "Obl = 23.5\u00BA", "Ecc = 0.017",        "Pre = 256\u00BA",
                           "Dis = 0.983 AU"};
    const auto strings = r.Find(GraphicsOp::DrawString);
    ASSERT_GE(strings.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(strings[k].text, U(lines[k]));
        EXPECT_DOUBLE_EQ(strings[k].args[0], 20);
        EXPECT_DOUBLE_EQ(strings[k].args[1], 30 + 20.0 * k);
        EXPECT_EQ(strings[k].color, QColor(255, 255, 255));
        EXPECT_EQ(strings[k].font, U("Helvetica"));
        EXPECT_EQ(strings[k].textSize, 16);
    }
}

TEST_F(PlanetOrbitDiagram, DeclinationLineIsMagentaOnlyInTheSideViewWithSpecialLatitudes) {
    for (std::int64_t view : {0, 1, 2}) {
        for (bool special : {false, true}) {
            in.view = view;
            in.showSpecialLatitudes = special;
            Draw();
            // Only the side view with special latitudes turns the declination line magenta; the
            // latitude line stays white in every combination.
            const bool magenta = special && view == ViewFromSide;
            const auto* dec = r.String(U("Dec = -23.07\u00BA"));
            ASSERT_NE(dec, nullptr);
            EXPECT_EQ(dec->color, magenta ? QColor(255, 0, 255) : QColor(255, 255, 255));
            EXPECT_EQ(r.String(U("Lat = 45.0\u00BAN"))->color, QColor(255, 255, 255));
        }
    }
}

TEST_F(PlanetOrbitDiagram, SeasonBannerOnTheFourEventSols) {
    struct Case {
        std::int64_t sol;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {172, "N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solistice"},
        {355, "N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solistice"},
        {80, "N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"},
        {265, "N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sol);
        in.sol = c.sol;
        Draw();
        const auto yellow = r.Find(GraphicsOp::DrawString, QColor(255, 255, 0));
        ASSERT_EQ(yellow.size(), 2u);
        EXPECT_EQ(yellow[0].text, U(c.first));
        EXPECT_EQ(yellow[1].text, U(c.second));
        // The banner sits 240 left of the right edge: 800 - 240 = 560 here, and 1000 - 240 = 760
        // in the next test.
        EXPECT_EQ(yellow[0].args, (std::vector<double>{560, 30}));
        EXPECT_EQ(yellow[1].args, (std::vector<double>{560, 50}));
    }
}

TEST(SeasonBanner, NoBannerOnOrdinarySolsOrWithoutObliquity) {
    OrreluxModel m = OpenedModel();
    Recording r(1000, 685);
    int drawn = 0;
    for (std::int64_t sol = 1; sol <= 365; ++sol) {
        r.calls.clear();
        SeasonBanner(r.g, m, 1, sol);
        const auto strings = r.Find(GraphicsOp::DrawString);
        if (!strings.empty()) {
            ++drawn;
            EXPECT_DOUBLE_EQ(strings[0].args[0], 760);
        }
    }
    // Exactly four sols of the year carry a banner, the four of the previous test.
    EXPECT_EQ(drawn, 4);

    // With obliquity scroll 0, no sol carries a banner.
    m.UpdateVariableOutput(1, ObliquityKind, 0);
    for (std::int64_t sol = 1; sol <= 365; ++sol) {
        r.calls.clear();
        SeasonBanner(r.g, m, 1, sol);
        EXPECT_TRUE(r.Find(GraphicsOp::DrawString).empty()) << sol;
    }
}

TEST_F(PlanetOrbitDiagram, PerihelionAndAphelionNotesNeedEccentricity) {
    struct Case {
        std::int64_t sol;
        std::int64_t eccentricityScroll;
        const char* note;  // null: none
    };
    const Case cases[] = {
        {4, 17, "At perihelion (closest to star)."},
        {186, 17, "At aphelion (farthest from star)."},
        {4, 0, nullptr},
        {186, 0, nullptr},
        {5, 17, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sol << " " << c.eccentricityScroll);
        // Eccentricity scroll 0 removes both notes; sol 5, beside the perihelion, gets none.
        m.UpdateVariableOutput(1, EccentricityKind, c.eccentricityScroll);
        in.sol = c.sol;
        Draw();
        const auto green = r.Find(GraphicsOp::DrawString, QColor(150, 255, 150));
        if (!c.note) {
            EXPECT_TRUE(green.empty());
            continue;
        }
        ASSERT_EQ(green.size(), 1u);
        EXPECT_EQ(green[0].text, U(c.note));
        EXPECT_EQ(green[0].args, (std::vector<double>{20, 565}));
    }
}

TEST_F(PlanetOrbitDiagram, ClosingNotesAndThePerpendicularNoteByView) {
    const QString side = U("Cyan line is Planet-centered perpendicular line to Planet's orbit.");
    const QString mark =
        U("Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit.");
    // View 7 is no known view, yet it still gets the closing notes.
    for (std::int64_t view : {0, 1, 2, 7}) {
        for (bool perpendicular : {true, false}) {
            SCOPED_TRACE(testing::Message() << view << " " << perpendicular);
            in.view = view;
            in.perpendicular = perpendicular;
            Draw();
            const auto strings = r.Strings();
            ASSERT_GE(strings.size(), 4u);
            // The closing notes are the last four strings, or the last five when the perpendicular
            // note follows them.
            const std::size_t n = strings.size() - (perpendicular ? 5 : 4);
            EXPECT_EQ(strings[n], U("Sizes and distances not to scale."));
            // From below the blue dot marks the south pole.
            EXPECT_EQ(strings[n + 1], view == ViewFromBelow
                                          ? U("Blue dot is the South Pole (90\u00BAS).")
                                          : U("Blue dot is the North Pole (90\u00BAN)."));
            EXPECT_EQ(strings[n + 2], U("Red line is Planet's axis of rotation."));
            EXPECT_EQ(strings[n + 3], U("Orange circle is the selected latitude."));
            EXPECT_EQ(r.String(strings[n + 3])->args, (std::vector<double>{20, 645}));
            if (perpendicular) {
                EXPECT_EQ(strings.back(), view == ViewFromSide ? side : mark);
                // The perpendicular note is the very last call, at (20, 665).
                EXPECT_EQ(r.calls.back().args, (std::vector<double>{20, 665}));
            }
        }
    }
    // An unknown view draws no star and no planet.
    in.view = 7;
    Draw();
    EXPECT_TRUE(r.Find(GraphicsOp::FillOval).empty());
    EXPECT_TRUE(r.Find(GraphicsOp::DrawArc).empty());
}

// --- Views from above and below ------------------------------------------------------

TEST_F(PlanetOrbitDiagram, StarOrbitAndPlanetFromAboveAndBelow) {
    struct Case {
        std::int64_t view;
        double py;
        double start;
    };
    // At sol 1, L.Y is -10.839, so the planet's y is 292 + 10.839 = 302.839 from above and 292 -
    // 10.839 = 281.161 from below.
    const Case cases[] = {{ViewFromAbove, 302.839, -4.660}, {ViewFromBelow, 281.161, 7.801}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        in.view = c.view;
        Draw();
        const auto star = r.Find(GraphicsOp::FillOval, QColor(240, 240, 0));
        ASSERT_EQ(star.size(), 1u);
        // The box is the star at (403, 292) with radius 50: 403 - 50, 292 - 50, and diameter 100.
        EXPECT_EQ(star[0].args, (std::vector<double>{353, 242, 100, 100}));
        const auto orbit = r.Find(GraphicsOp::DrawOval, QColor(150, 255, 150));
        ASSERT_EQ(orbit.size(), 1u);
        EXPECT_EQ(orbit[0].penWidth, 2);
        // The orbit's box runs from 400 - 210 = 190 with width 2 × 210 = 420. Its height is
        // slightly less than its width because of the eccentricity.
        EXPECT_DOUBLE_EQ(orbit[0].args[0], 190);
        EXPECT_NEAR(orbit[0].args[1], 82.03, 5e-3);
        EXPECT_DOUBLE_EQ(orbit[0].args[2], 420);
        EXPECT_NEAR(orbit[0].args[3], 419.94, 5e-3);

        const auto arcs = r.Find(GraphicsOp::DrawArc);
        ASSERT_EQ(arcs.size(), 2u);
        // 400 + L.X (209.720) gives the planet's centre x. The lit arc comes first and the night
        // arc second.
        EXPECT_NEAR(arcs[0].args[0], 609.720, 5e-4);
        EXPECT_NEAR(arcs[0].args[1], c.py, 5e-4);
        EXPECT_NEAR(arcs[0].args[4], c.start, 5e-4);
        EXPECT_EQ(arcs[0].color, LitSideColor);
        EXPECT_EQ(arcs[1].color, NightSideColor);

        const auto outline = r.Find(GraphicsOp::DrawOval, QColor(0, 0, 0));
        ASSERT_EQ(outline.size(), 1u);
        // The outline box starts one planet radius, 75, left of and above the centre, with width 2
        // × 75 = 150.
        EXPECT_NEAR(outline[0].args[0], 534.720, 5e-4);
        EXPECT_NEAR(outline[0].args[1], c.py - 75, 5e-4);
        EXPECT_EQ(outline[0].args[2], 150);

        const auto mark = r.Find(GraphicsOp::DrawLine, kCyanMark);
        ASSERT_EQ(mark.size(), 2u);
        // The cyan mark starts 4 pixels right of and 4 above the planet's centre: 609.720 + 4 =
        // 613.720.
        EXPECT_NEAR(mark[0].args[0], 613.720, 5e-4);
        EXPECT_NEAR(mark[0].args[1], c.py - 4, 5e-4);
        EXPECT_NEAR(mark[1].args[3], c.py - 4, 5e-4);
        // Without special latitudes: no blue circles and no legend.
        EXPECT_TRUE(r.Find(GraphicsOp::DrawLine, QColor(100, 100, 255)).empty());
        EXPECT_TRUE(r.Find(GraphicsOp::DrawString, QColor(100, 100, 255)).empty());
        // Everything drawn after the planet is over it.
        EXPECT_LT(r.IndexOf(GraphicsOp::DrawArc, LitSideColor),
                  r.IndexOf(GraphicsOp::DrawOval, QColor(0, 0, 0)));
    }
}

struct PoleCase {
    std::int64_t view;
    std::int64_t sol;
    std::int64_t obliquityScroll;
    std::int64_t precession;
    double poleX, poleY;        // the pole point (the dot's box starts 2 px up-left)
    double axisEndX, axisEndY;  // outer end of the axis from the pole
    bool hiddenPart;            // the other half shows beyond the disc
    double hiddenFromX, hiddenFromY, hiddenToX, hiddenToY;
};

TEST_F(PlanetOrbitDiagram, PoleAndAxisFromAboveAndBelow) {
    // An axis end x of 0 means the end is not checked. Rim values follow from the planet at (610,
    // 292) with radius 75: 217 at the top and 367 at the bottom.
    const PoleCase cases[] = {
        {ViewFromAbove, 1, 47, 256, 638.74, 310.07, 658.08, 314.90, false, 0, 0, 0, 0},
        {ViewFromAbove, 4, 47, 256, 639.02, 299.23, 0, 0, false, 0, 0, 0, 0},
        {ViewFromBelow, 1, 47, 256, 580.70, 288.40, 561.36, 293.22, false, 0, 0, 0, 0},
        {ViewFromBelow, 4, 47, 256, 580.98, 299.23, 0, 0, false, 0, 0, 0, 0},
        {ViewFromBelow, 4, 47, 90, 639.91, 292.00, 0, 0, false, 0, 0, 0, 0},
        // Obliquity 37 with precession 0: the south part just clears the disc.
        {ViewFromAbove, 4, 74, 0, 610, 292 - 45.136, 610, 292 - 75.227, true, 610, 367, 610,
         367.227},
        {ViewFromAbove, 4, 73, 0, 610, 292 - 44.612, 0, 0, false, 0, 0, 0, 0},
        {ViewFromBelow, 4, 74, 0, 610, 292 - 45.136, 610, 292 - 75.227, true, 610, 367, 610,
         367.227},
        // Obliquity 90: both halves run 50 pixels out from the rim.
        {ViewFromAbove, 4, 180, 0, 610, 217, 610, 167, true, 610, 367, 610, 417},
        // Obliquity 0: the pole at the centre and no hidden part.
        {ViewFromAbove, 4, 0, 256, 610, 292, 610, 292, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " sol " << c.sol << " obl "
                                        << c.obliquityScroll << " pre " << c.precession);
        m.UpdateVariableOutput(1, ObliquityKind, c.obliquityScroll);
        m.UpdateVariableOutput(1, PrecessionKind, c.precession);
        in.view = c.view;
        in.sol = c.sol;
        Draw();
        const auto pole = r.Find(GraphicsOp::FillOval, kPole);
        ASSERT_EQ(pole.size(), 1u);
        EXPECT_NEAR(pole[0].args[0], c.poleX - 2, 6e-3);
        EXPECT_NEAR(pole[0].args[1], c.poleY - 2, 6e-3);
        EXPECT_EQ(pole[0].args[2], 6);
        EXPECT_EQ(pole[0].args[3], 6);

        const auto axis = r.Find(GraphicsOp::DrawLine, kRed);
        // When part of the axis shows beyond the disc, a second red line is drawn from the rim
        // outward.
        ASSERT_EQ(axis.size(), c.hiddenPart ? 2u : 1u);
        EXPECT_EQ(axis[0].penWidth, 2);
        EXPECT_NEAR(axis[0].args[0], c.poleX, 6e-3);
        EXPECT_NEAR(axis[0].args[1], c.poleY, 6e-3);
        if (c.axisEndX != 0) {
            EXPECT_NEAR(axis[0].args[2], c.axisEndX, 6e-3);
            EXPECT_NEAR(axis[0].args[3], c.axisEndY, 6e-3);
        }
        // The pole dot is recorded before the axis line.
        EXPECT_LT(r.IndexOf(GraphicsOp::FillOval, kPole), r.IndexOf(GraphicsOp::DrawLine, kRed));
        if (c.hiddenPart) {
            EXPECT_NEAR(axis[1].args[0], c.hiddenFromX, 6e-3);
            EXPECT_NEAR(axis[1].args[1], c.hiddenFromY, 6e-3);
            EXPECT_NEAR(axis[1].args[2], c.hiddenToX, 6e-3);
            EXPECT_NEAR(axis[1].args[3], c.hiddenToY, 6e-3);
        }
    }
}

TEST_F(PlanetOrbitDiagram, SpecialLatitudesAndLegendFromAboveAndBelow) {
    struct Case {
        std::int64_t view;
        const char* polarLabel;
        const char* secondLegend;
    };
    const Case cases[] = {
        {ViewFromAbove, "66.5\u00BAN", "the other is the Arctic Circle (90\u00BA - obliquity)."},
        {ViewFromBelow, "66.5\u00BAS", "the other is the Antarctic Circle (90\u00BA - obliquity)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        in.view = c.view;
        in.showSpecialLatitudes = true;
        Draw();
        const QColor blue(100, 100, 255);
        // Equator half (180 segments) then the polar circle whole (360).
        EXPECT_EQ(r.Find(GraphicsOp::DrawLine, blue).size(), 540u);
        const auto labels = r.Find(GraphicsOp::DrawString, blue);
        ASSERT_EQ(labels.size(), 4u);
        EXPECT_EQ(labels[0].text, U("0\u00BA"));
        EXPECT_EQ(labels[1].text, U(c.polarLabel));
        EXPECT_EQ(labels[1].textSize, 16);
        EXPECT_EQ(labels[2].text, U("Blue half circle represents the Equator (0\u00BA),"));
        // The two legend lines sit 20 pixels apart at x 400, in size 18, while the polar label is
        // size 16.
        EXPECT_EQ(labels[2].args, (std::vector<double>{400, 605}));
        EXPECT_EQ(labels[2].textSize, 18);
        EXPECT_EQ(labels[3].text, U(c.secondLegend));
        EXPECT_EQ(labels[3].args, (std::vector<double>{400, 625}));
        // The blue circles come before the orange one.
        const long orange = r.IndexOf(GraphicsOp::DrawLine, kOrange);
        // A negative index means no orange circle was drawn; the order is checked only when there
        // is one.
        if (orange >= 0) {
            EXPECT_LT(r.IndexOf(GraphicsOp::DrawLine, blue), orange);
        }
    }
}

// --- Pixels -----------------------------------------------------------------------------

TEST(PlanetOrbitPixels, LitHalfFacesTheStar) {
    struct Case {
        std::int64_t view;
        std::int64_t sol;
        std::int64_t latitudeScroll;  // a circle that the view does not show
        double litX, litY;            // a point of the lit half, from the planet's centre
    };
    // The dark sample is the lit one reflected through the planet's centre;
    // the samples keep clear of the pole dot and the axis.
    const Case cases[] = {
        {ViewFromAbove, 4, 120, -45, -25},   // perihelion: star to the left of the planet
        {ViewFromAbove, 186, 120, 45, -25},  // aphelion: star to the right
        {ViewFromBelow, 4, 240, -45, -25},
        {ViewFromBelow, 186, 240, 45, -25},
        // Sol 95: the planet straight off the star across the major axis.
        {ViewFromAbove, 95, 120, -25, 45},    // above the star: lower half lit
        {ViewFromBelow, 95, 240, 25, -45},    // below the star: upper half lit
        {ViewFromAbove, 278, 120, -25, -45},  // below the star: upper half lit
        {ViewFromBelow, 278, 240, 25, 45},    // above the star: lower half lit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.sol);
        OrreluxModel m = OpenedModel();
        m.UpdateVariableOutput(1, LatitudeKind, c.latitudeScroll);
        PlanetOrbitInputs in;
        in.view = c.view;
        in.sol = c.sol;
        in.perpendicular = false;
        QImage image(800, 685, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            Graphics g(&painter, 800, 685);
            DrawPlanetOrbit(g, m, in);
        }
        // The planet's centre is found as in the other tests; the samples are truncated to whole
        // pixels.
        const PlanetOrbitLayout L = LayOutPlanetOrbit(m, 1, c.sol, 800, 685);
        const double px = 400 + L.X;
        const double py = c.view == ViewFromAbove ? 292 - L.Y : 292 + L.Y;
        EXPECT_EQ(image.pixelColor(int(px + c.litX), int(py + c.litY)), LitSideColor);
        // The night sample mirrors the lit offset through the centre, so both halves are tested on
        // opposite sides.
        EXPECT_EQ(image.pixelColor(int(px - c.litX), int(py - c.litY)), NightSideColor);
    }
}

}  // namespace
}  // namespace orrelux::test
