// The Planet's Orbit pictures, pixel for pixel, against hashes of the pictures
// the diagram drew before its repaint was made cheaper. The hashes hold for
// the toolkit version and the font named in the data file; elsewhere the test
// is skipped. To write the file afresh from the code in hand, run
//   ORRELUX_WRITE_PICTURE_HASHES=<file> diagrams_tests --gtest_filter='PlanetOrbitPictures.*'
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "diagrams/PlanetOrbitDiagram.h"
#include "support/OpenedModel.h"

namespace orrelux::test {
namespace {

struct PictureCase {
    int w = 800, h = 685;
    std::int64_t view = ViewFromAbove;
    std::int64_t sol = 1;
    bool special = true;
    bool perpendicular = true;
    std::int64_t obliquity = 47;  // scroll values, as the tab's scroll bars give them
    std::int64_t precession = 256;
    std::int64_t latitude = 270;
    std::int64_t eccentricity = 17;

    std::string Key() const {
        std::ostringstream out;
        out << w << 'x' << h << " v" << view << " s" << sol << " sp" << special << " pe"
            << perpendicular << " o" << obliquity << " p" << precession << " l" << latitude << " e"
            << eccentricity;
        return out.str();
    }
};

// Every sol in every view with and without the special latitudes, then a grid
// of the parameters' ends, middles and turning points at telling sols, other
// eccentricities and other picture sizes.
std::vector<PictureCase> Cases() {
    std::vector<PictureCase> cases;
    for (bool special : {true, false})
        for (std::int64_t view : {0, 1, 2})
            for (std::int64_t sol = 1; sol <= 365; ++sol) {
                PictureCase c;
                c.view = view;
                c.sol = sol;
                c.special = special;
                c.perpendicular = special;
                cases.push_back(c);
            }
    for (std::int64_t obl : {0, 47, 100, 180})
        for (std::int64_t pre : {0, 90, 180, 256, 300})
            for (std::int64_t lat : {0, 100, 200, 270, 360})
                for (std::int64_t view : {0, 1, 2})
                    for (std::int64_t sol : {1, 4, 95, 186, 278}) {
                        PictureCase c;
                        c.view = view;
                        c.sol = sol;
                        c.obliquity = obl;
                        c.precession = pre;
                        c.latitude = lat;
                        cases.push_back(c);
                    }
    for (std::int64_t ecc : {0, 500})
        for (std::int64_t view : {0, 1, 2})
            for (std::int64_t sol : {4, 186, 300}) {
                PictureCase c;
                c.view = view;
                c.sol = sol;
                c.eccentricity = ecc;
                cases.push_back(c);
            }
    for (auto [w, h] : {std::pair{800, 700}, std::pair{560, 480}, std::pair{1200, 900}})
        for (std::int64_t view : {0, 1, 2})
            for (std::int64_t sol : {1, 150}) {
                PictureCase c;
                c.w = w;
                c.h = h;
                c.view = view;
                c.sol = sol;
                cases.push_back(c);
            }
    // Each picture once.
    std::vector<PictureCase> distinct;
    std::set<std::string> seen;
    for (const PictureCase& c : cases)
        if (seen.insert(c.Key()).second) distinct.push_back(c);
    return distinct;
}

// A 64-bit hash of the picture's pixels, row by row.
std::uint64_t PixelHash(const QImage& image) {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            h = (h ^ row[x]) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

std::string Environment() {
    return std::string("qt ") + qVersion() + ", font " +
           QFontInfo(QFont(QStringLiteral("Helvetica"))).family().toStdString();
}

// Draws each case on one model, as the tab does: the parameters change
// between pictures and the model keeps whatever the last drawing left.
std::vector<std::string> Hashes(const std::vector<PictureCase>& cases) {
    OrreluxModel m = OpenedModel();
    std::vector<std::string> hashes;
    hashes.reserve(cases.size());
    for (const PictureCase& c : cases) {
        m.UpdateVariableOutput(1, ObliquityKind, c.obliquity);
        m.UpdateVariableOutput(1, PrecessionKind, c.precession);
        m.UpdateVariableOutput(1, LatitudeKind, c.latitude);
        m.UpdateVariableOutput(1, EccentricityKind, c.eccentricity);
        PlanetOrbitInputs in;
        in.view = c.view;
        in.sol = c.sol;
        in.showSpecialLatitudes = c.special;
        in.perpendicular = c.perpendicular;
        QImage image(c.w, c.h, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            Graphics g(&painter, c.w, c.h);
            DrawPlanetOrbit(g, m, in);
        }
        hashes.push_back(Hex(PixelHash(image)));
    }
    return hashes;
}

const char* kDataFile = ORRELUX_TEST_DATA_DIR "/PlanetOrbitPictures.txt";

TEST(PlanetOrbitPictures, EveryPictureMatchesItsRecordedHash) {
    std::vector<PictureCase> cases = Cases();

    if (const char* out = std::getenv("ORRELUX_WRITE_PICTURE_HASHES")) {
        const auto hashes = Hashes(cases);
        std::ofstream file(out);
        file << "# Hashes of the Planet's Orbit pictures (see PlanetOrbitPicturesTest.cpp).\n";
        file << "environment " << Environment() << "\n";
        for (std::size_t k = 0; k < cases.size(); ++k)
            file << cases[k].Key() << " = " << hashes[k] << "\n";
        ASSERT_TRUE(file.good()) << out;
        GTEST_SKIP() << "wrote " << cases.size() << " hashes to " << out;
    }

    std::ifstream file(kDataFile);
    ASSERT_TRUE(file) << kDataFile;
    std::map<std::string, std::string> recorded;
    std::string environment;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("environment ", 0) == 0) {
            environment = line.substr(12);
            continue;
        }
        const auto eq = line.find(" = ");
        ASSERT_NE(eq, std::string::npos) << line;
        recorded[line.substr(0, eq)] = line.substr(eq + 3);
    }
    if (environment != Environment())
        GTEST_SKIP() << "hashes recorded with " << environment << ", running with "
                     << Environment();

#ifdef ORRELUX_SANITIZE
    // Under the sanitizers: every tenth picture.
    std::vector<PictureCase> sample;
    for (std::size_t k = 0; k < cases.size(); k += 10) sample.push_back(cases[k]);
    cases = sample;
#endif

    const auto hashes = Hashes(cases);
    int mismatches = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string key = cases[k].Key();
        const auto found = recorded.find(key);
        ASSERT_NE(found, recorded.end()) << "no hash recorded for " << key;
        if (found->second != hashes[k] && ++mismatches <= 20)
            ADD_FAILURE() << key << ": picture differs";
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace orrelux::test
