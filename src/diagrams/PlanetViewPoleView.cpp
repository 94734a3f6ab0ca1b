// The Planet View seen from far above the pole of the selected latitude's
// hemisphere, with the star far off to the right. Every latitude of that
// hemisphere is a circle about the centre: the pole at the centre, the
// equator on the rim.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <QRect>

#include "diagrams/KeptLayer.h"
#include "diagrams/YearChartKit.h"  // ReadoutGrey
#include "diagrams/PlanetViewDiagram.h"
#include "diagrams/PlanetViewSupport.h"
#include "model/NumberFormat.h"

namespace orrelux {

using namespace planet_view;

namespace {

constexpr std::size_t kTab = static_cast<std::size_t>(PlanetViewTab);

// How far below zero the squared half-chord of a crossing may come out and
// still count as the latitude circle touching the terminator, as a share of
// the disc's squared radius.
constexpr double kTangentTolerance = 1e-9;

struct PoleScene {
    Graphics& g;
    const OrreluxModel& m;
    const PlanetViewInputs& in;
    const LatitudeValueTable& table;
    double W, H;
    double R;
    double cx, cy;
    std::int64_t icy;
    double dtr;
    double L;    // selected latitude, degrees
    double D;    // declination, degrees
    bool north;  // seen from above the north pole
    double rL;   // radius of the selected latitude's circle
};

bool IlluminationMode(std::int64_t mode) { return mode < HoursDaylight; }

// The lit disc, the pole's name, the night side and the explanatory lines.
void DrawIlluminatedDisc(PoleScene& s, NightSidePoints& nightSide) {
    Graphics& g = s.g;
    g.SetForeColor(LitSideColor);
    g.FillOval(s.cx - s.R, s.cy - s.R, 2 * s.R, 2 * s.R);

    g.SetForeColor(Black);
    g.SetTextSize(20);
    g.DrawString(Text(s.north ? "Illuminated Planet Viewed Above North Pole"
                              : "Illuminated Planet Viewed Above South Pole"),
                 s.W / 2 - 200, 60);

    // The terminator is half an ellipse from the top of the disc to its
    // bottom with the horizontal half-axis R sin D; the limb is the left half
    // of the rim, away from the star.
    const double k = s.R * std::sin(s.D * s.dtr);
    const double side = s.north ? -1.0 : 1.0;
    NightSidePolygon(
        g, nightSide,
        [&](double i) {
            return ArcPoint{s.cx + side * (k * std::sin(i * s.dtr)),
                            s.cy - s.R * std::cos(i * s.dtr)};
        },
        [&](double i) {
            return ArcPoint{s.cx - s.R * std::sin(i * s.dtr), s.cy + s.R * std::cos(i * s.dtr)};
        });

    struct Note {
        const char* text;
        double k;
    };
    static constexpr Note kNotes[] = {
        {"Magenta dot represents location when it is local noon", 190},
        {"Magenta dot represents location when it is sunrise", 180},
        {"Magenta dot represents location when it is sunset", 180},
    };
    g.SetForeColor(Magenta);
    g.SetTextSize(16);
    const std::int64_t mode = s.in.PlanetViewVariable;
    if (mode >= IlluminationAtLocalNoon && mode <= IlluminationAtSunset) {
        g.DrawString(Text(kNotes[mode].text), s.W / 2 - kNotes[mode].k, s.H - 60);
        g.DrawString(Text("for the selected latitude at given solar illumination."), s.W / 2 - 180,
                     s.H - 30);
    }
}

// One grey circle per half degree of latitude of the hemisphere shown, the
// pole a dot: in the north view from the equator inwards, ending with the
// pole, in the south view from the pole outwards. Each circle is an outline
// of the frame's pen width just inside its radius, and neighbouring circles
// lie closer together than that, so a later circle covers part of an
// earlier one. The 181 circles are painted as the one picture they make.
void DrawShadingRings(PoleScene& s) {
    Graphics& g = s.g;
    const double p = g.PenWidth();
    const std::int64_t first = s.north ? 180 : 0;
    const std::int64_t last = s.north ? 360 : 180;
    std::vector<ShadingRing> rings;
    rings.reserve(181);
    for (std::int64_t i = first; i <= last; ++i) {
        const int k = static_cast<int>(
            std::clamp<std::int64_t>(s.table.GreyLevelTable[static_cast<std::size_t>(i)], 0, 255));
        if (i == 0 || i == 360) {
            rings.push_back({0, 1, k});  // the 2 x 2 dot at the pole
        } else {
            const double r = OvalRadius(s.R * std::cos((static_cast<double>(i) / 2 - 90) * s.dtr));
            rings.push_back({std::max(0.0, r - p), r, k});
        }
    }
    const ShadingRingsPicture picture = PaintShadingRings(rings, Int(s.cx), s.icy);
    const double size = picture.image.width();
    g.DrawPicture(picture.image, static_cast<double>(picture.left),
                  static_cast<double>(picture.top), size, size);
}

// Diameters every 30 degrees.
void DrawLongitudes(PoleScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(LongitudeColor);
    g.SetPenWidth(1);
    for (int a = 0; a <= 360; a += 30) {
        const double x = s.R * std::sin(a * s.dtr);
        const double y = s.R * std::cos(a * s.dtr);
        g.DrawLine(s.cx + x, s.cy - y, s.cx - x, s.cy + y);
    }
}

// The equator, the tropic and the polar circle of the hemisphere shown, each
// label before its circle.
void DrawReferenceLatitudes(PoleScene& s) {
    Graphics& g = s.g;
    const double O = s.m.Obliquity[kTab];
    const double labelY = static_cast<double>(s.icy + 4);
    const char* suffix = s.north ? "\u00BAN" : "\u00BAS";
    auto circle = [&](double r) {
        r = OvalRadius(r);
        g.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r);
    };

    g.SetForeColor(TropicColor);
    g.SetPenWidth(1);
    g.SetTextSize(16);
    g.DrawString(Text("0\u00BA"), s.cx - s.R - 20, labelY);
    circle(s.R);

    const double rT = s.R * std::cos(O * s.dtr);
    g.DrawString(Text(FormatNumber(O, "##.#") + suffix), s.cx - rT - 20, labelY);
    circle(rT);

    g.SetForeColor(LongitudeColor);
    const double rP = s.R * std::cos((90 - O) * s.dtr);
    g.DrawString(Text(FormatNumber(90 - O, "##.#") + suffix), s.cx - rP - 20, labelY);
    circle(rP);
}

// The selected latitude as text: "45.0ºN", "0.0º", "12.5ºS".
std::string LatitudeValueText(double L) {
    if (L > 0) return FormatNumber(L, "#.0") + "\u00BAN";
    if (L < 0) return FormatNumber(std::fabs(L), "#.0") + "\u00BAS";
    return FormatNumber(L, "#.0") + "\u00BA";
}

// The same scene drawn on another surface.
PoleScene OnSurface(const PoleScene& s, Graphics& g) {
    return PoleScene{g,    s.m,   s.in,  s.table, s.W, s.H,     s.R, s.cx,
                     s.cy, s.icy, s.dtr, s.L,     s.D, s.north, s.rL};
}

// Everything the longitudes and the reference latitudes with their labels
// may touch: the disc with a margin for the pens, and the labels left of
// their circles.
QRect GridBounds(const PoleScene& s) {
    const double left = std::floor(s.cx - s.R) - 40;
    const double top = std::floor(s.cy - s.R) - 4;
    const double right = std::ceil(s.cx + s.R) + 4;
    const double bottom = std::ceil(s.cy + s.R) + 4;
    if (!(right - left < 1e6 && bottom - top < 1e6)) return {};
    return QRect(QPoint(PixelInt(left), PixelInt(top)), QPoint(PixelInt(right), PixelInt(bottom)));
}

// The selected latitude's circle: the same for every sol, so kept.
void DrawLatitudeCircle(PoleScene& s) {
    const double r = OvalRadius(s.rL);
    if (!std::isfinite(r) || !(r < 1e6)) {
        s.g.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r);
        return;
    }
    const QRect bounds(
        QPoint(PixelInt(std::floor(s.cx - r)) - 3, PixelInt(std::floor(s.cy - r)) - 3),
        QPoint(PixelInt(std::ceil(s.cx + r)) + 3, PixelInt(std::ceil(s.cy + r)) + 3));
    const double inputs[] = {s.cx, s.cy, r};
    DrawKeptLayer(s.g, QStringLiteral("pole view latitude circle"), inputs, bounds,
                  [&](Graphics& layer) { layer.DrawOval(s.cx - r, s.cy - r, 2 * r, 2 * r); });
}

void DrawLatitudeRing(PoleScene& s) {
    Graphics& g = s.g;
    const std::int64_t mode = s.in.PlanetViewVariable;
    g.SetTextSize(16);
    g.SetPenWidth(1);
    const QString value =
        Text(IlluminationMode(mode) ? LatitudeValueText(s.L)
                                    : ValueText(s.table, mode, s.in.latitudeStep));
    if (!IlluminationMode(mode)) {
        g.SetForeColor(ReadoutGrey);
        g.DrawString(value, 10, 170);
    }
    g.SetForeColor(SelectedLatitudeColor);
    g.DrawString(value, s.cx + std::cos(15 * s.dtr) * s.rL + 3, s.cy - s.rL * std::sin(15 * s.dtr));
    DrawLatitudeCircle(s);
}

void DrawOutline(PoleScene& s) {
    Graphics& g = s.g;
    g.SetForeColor(Black);
    g.SetPenWidth(2);
    g.DrawOval(s.W / 2 - s.R, s.H / 2 - s.R, 2 * s.R + 1, 2 * s.R + 1);
}

struct Crossing {
    bool exists = false;
    double x = 0;  // offsets from the centre
    double y = 0;
};

// Where the selected latitude's circle meets the terminator at sunrise or
// sunset. There is none while the circle lies wholly in the lit part (the
// star does not set that sol); a circle that just touches the terminator
// meets it at the touching point.
Crossing SunriseSunsetCrossing(const PoleScene& s, bool sunset) {
    Crossing c;
    if (s.L == 0) {
        c.exists = true;
        c.y = sunset ? -s.R : s.R;
        return c;
    }
    const double R = s.R;
    const double b = std::sin(std::fabs(s.D) * s.dtr) * R;  // the terminator's half-axis
    const double q = std::pow(R * std::cos(s.L * s.dtr), 2);
    const double numerator = q - std::pow(b, 2);
    const double denominator = 1 - std::pow(b, 2) / std::pow(R, 2);
    if (!(numerator >= -kTangentTolerance * std::pow(R, 2))) return c;

    double ySquared = 0;
    if (numerator > 0 && denominator > 0) ySquared = std::min(numerator / denominator, q);
    const double yOffset = std::sqrt(ySquared);
    const double xOffset = std::sqrt(std::max(0.0, q - std::pow(yOffset, 2)));
    if (!std::isfinite(yOffset) || !std::isfinite(xOffset)) return c;

    c.exists = true;
    // The crossing lies on the side to which the terminator bulges.
    const bool left = (s.D > 0) == (s.L > 0);
    c.x = left ? -xOffset : xOffset;
    c.y = sunset ? -yOffset : yOffset;
    return c;
}

// The observer's place at local noon, sunrise or sunset with the star's beam
// and the dot, or a note where there is none that sol.
void DrawLocation(PoleScene& s) {
    Graphics& g = s.g;
    const std::int64_t mode = s.in.PlanetViewVariable;
    g.SetForeColor(StarBeamColor);
    g.SetPenWidth(6);

    auto note = [&](const char* text) {
        g.SetTextSize(16);
        g.SetForeColor(Black);
        g.DrawString(Text(text), s.cx + s.rL + 6, static_cast<double>(s.icy + 12));
    };

    // The star's elevation at local noon, not folded at the zenith.
    const double e = s.north ? 90 - (s.L - s.D) : 90 + (s.L - s.D);
    if (e < 0) {
        note("No Daylight");
        return;
    }

    double x = 0;
    double y = 0;
    if (mode == IlluminationAtLocalNoon) {
        x = std::cos(s.L * s.dtr) * s.R + s.cx;
        y = s.cy;
    } else {
        const bool sunset = mode == IlluminationAtSunset;
        const Crossing c = SunriseSunsetCrossing(s, sunset);
        if (!c.exists) {
            note(sunset ? "No Sunset" : "No Sunrise");
            return;
        }
        x = s.cx + c.x;
        y = s.cy + c.y;
    }
    g.DrawLine(x, y, x + StarBeamLength, y);
    g.SetForeColor(Magenta);
    g.FillOval(x - 4, y - 4, 9, 9);
}

}  // namespace

ShadingRingsPicture PaintShadingRings(const std::vector<ShadingRing>& rings, std::int64_t cx,
                                      std::int64_t cy) {
    // The radii are sampled finely along one line from the centre, sample j
    // at radius (j + 0.5) / kSamplesPerPixel; each ring paints its samples in
    // turn, so the last one to cover a radius gives its colour (-1: none).
    constexpr int kSamplesPerPixel = 16;
    constexpr int kHalfWindow = kSamplesPerPixel / 2;
    double extent = 0;
    for (const ShadingRing& ring : rings)
        if (std::isfinite(ring.outer)) extent = std::max(extent, ring.outer);
    // A disc this large has no picture (none could be made of it).
    if (!(extent < real(PixelLimit / kSamplesPerPixel))) return {};
    const int half = static_cast<int>(std::ceil(extent)) + 1;  // pixels from the centre to an edge
    const int samples = (half + 1) * kSamplesPerPixel;
    std::vector<int> grey(static_cast<std::size_t>(samples), -1);
    for (const ShadingRing& ring : rings) {
        if (!(ring.outer > ring.inner) || !std::isfinite(ring.inner)) continue;
        // The ring's samples, held within the line (an outer edge may be infinite).
        const int from = static_cast<int>(
            std::clamp(std::ceil(ring.inner * kSamplesPerPixel - 0.5), 0.0, real(samples)));
        const int to = static_cast<int>(
            std::clamp(std::floor(ring.outer * kSamplesPerPixel - 0.5), -1.0, real(samples - 1)));
        const int level = std::clamp(ring.grey, 0, 255);
        for (int j = from; j <= to; ++j) grey[static_cast<std::size_t>(j)] = level;
    }

    // The colour of a pixel whose radius r has k = floor(r * kSamplesPerPixel):
    // the average over the samples within half a pixel of r (k - 8 to k + 7),
    // as much transparent as of them no ring covers.
    std::vector<QRgb> colourAt(static_cast<std::size_t>(samples), 0);
    int sum = 0;
    int cover = 0;
    auto take = [&](int j, int sign) {
        if (j < 0 || j >= samples) return;
        const int level = grey[static_cast<std::size_t>(j)];
        if (level < 0) return;
        sum += sign * level;
        cover += sign;
    };
    for (int j = 0; j < kHalfWindow; ++j) take(j, +1);
    for (int k = 0; k < samples; ++k) {
        const int alpha = (255 * cover + kHalfWindow) / kSamplesPerPixel;
        const int value = (sum + kHalfWindow) / kSamplesPerPixel;
        colourAt[static_cast<std::size_t>(k)] = qRgba(value, value, value, alpha);
        take(k - kHalfWindow, -1);
        take(k + kHalfWindow, +1);
    }

    ShadingRingsPicture picture;
    picture.left = cx - half;
    picture.top = cy - half;
    QImage& image = picture.image;
    image = QImage(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return picture;  // no memory for a disc this large
    // A pixel (column, row) from the centre, which is a pixel corner, has
    // its middle at the squared radius (column + 0.5)² + (row + 0.5)², that
    // is m + 0.5 with the whole number m = column (column + 1) + row (row + 1).
    // Its colour depends on m alone; work it out once for each m, without a
    // square root: sample k is the pixel's while (k + 1)² ≤ 256 (m + 0.5).
    const std::int64_t squaredHalf = std::int64_t(half) * half;
    std::vector<QRgb> colourBySquare(static_cast<std::size_t>(squaredHalf));
    {
        std::int64_t k = 0;
        const std::int64_t perPixel2 = std::int64_t(kSamplesPerPixel) * kSamplesPerPixel;
        for (std::int64_t m = 0; m < squaredHalf; ++m) {
            const std::int64_t bound = perPixel2 * m + perPixel2 / 2;
            while ((k + 1) * (k + 1) <= bound) ++k;
            colourBySquare[static_cast<std::size_t>(m)] = colourAt[static_cast<std::size_t>(k)];
        }
    }

    // The picture is the same in all four quarters: each row of the lower
    // right one is worked out from the centre outwards, left to right, and
    // copied into the other three; beyond the largest ring it is transparent.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (int row = 0; row < half; ++row) {
        const std::int64_t rowPart = std::int64_t(row) * (row + 1);
        QRgb* const lower = line(half + row);
        QRgb* const upper = line(half - 1 - row);
        int column = 0;
        for (; column < half; ++column) {
            const std::int64_t m = std::int64_t(column) * (column + 1) + rowPart;
            if (m >= squaredHalf) break;
            const QRgb pixel = colourBySquare[static_cast<std::size_t>(m)];
            lower[half + column] = pixel;
            lower[half - 1 - column] = pixel;
        }
        const std::size_t rest = static_cast<std::size_t>(half - column);
        std::fill_n(lower + half + column, rest, QRgb(0));
        std::fill_n(lower, rest, QRgb(0));
        std::copy_n(lower, 2 * half, upper);
    }
    return picture;
}

void DrawPoleView(Graphics& g, const OrreluxModel& m, const PlanetViewInputs& in,
                  const PlanetViewLayout& layout, const LatitudeValueTable& table,
                  NightSidePoints& nightSide) {
    const double L = m.Latitude[kTab];
    PoleScene s{g,
                m,
                in,
                table,
                static_cast<double>(layout.W),
                static_cast<double>(layout.H),
                layout.DiscRadius,
                static_cast<double>(layout.DiscCenterX),
                static_cast<double>(layout.DiscCenterY),
                layout.DiscCenterY,
                m.DtR,
                L,
                m.Declination,
                L >= 0,
                layout.DiscRadius * std::cos(L * m.DtR)};

    const std::int64_t mode = in.PlanetViewVariable;
    if (IlluminationMode(mode))
        DrawIlluminatedDisc(s, nightSide);
    else
        DrawShadingRings(s);
    if (in.longitudes || in.referenceLatitudes) {
        // The grid stays the same while the sol moves: it is kept as a layer.
        const double inputs[] = {s.R,
                                 s.cx,
                                 s.cy,
                                 s.dtr,
                                 m.Obliquity[kTab],
                                 s.north ? 1.0 : 0.0,
                                 in.longitudes ? 1.0 : 0.0,
                                 in.referenceLatitudes ? 1.0 : 0.0};
        DrawKeptLayer(g, QStringLiteral("pole view grid"), inputs, GridBounds(s),
                      [&](Graphics& layer) {
                          PoleScene on = OnSurface(s, layer);
                          if (in.longitudes) DrawLongitudes(on);
                          if (in.referenceLatitudes) DrawReferenceLatitudes(on);
                      });
    }
    DrawLatitudeRing(s);
    DrawOutline(s);
    if (mode >= IlluminationAtLocalNoon && mode <= IlluminationAtSunset) DrawLocation(s);
}

}  // namespace orrelux
