/*
 * Reads the four pictures shipped beside the program from PNG files, lazily, through one static
 * array of PictureCache slots. Each accessor asks its slot, which loads from the program's folder
 * only while its picture is still null.
 */
#include "content/ProjectPictures.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace orrelux {

const QImage& PictureCache::Picture() {
    return PictureFrom(QCoreApplication::applicationDirPath());
}

const QImage& PictureCache::PictureFrom(const QString& folder) {
    // A null picture stands both for "never read" and for "read failed". A failed read is
    // therefore tried again on the next call, and reads_ counts every attempt.
    if (picture_.isNull()) {
        ++reads_;
        picture_.load(QDir(folder).filePath(fileName_), "PNG");
    }
    return picture_;
}

PictureCache& ProjectPictureCache(int index) {
    static std::array<PictureCache, 4> caches = {
        PictureCache(QStringLiteral("Tavimosmall.png")),
        PictureCache(QStringLiteral("PlanetsSolarIntensity.png")),
        PictureCache(QStringLiteral("PlanetOrbitalParameters.png")),
        PictureCache(QStringLiteral("MilankovitchCycles.png")),
    };
    return caches.at(static_cast<std::size_t>(index));
}

const QImage& Tavimosmall() { return ProjectPictureCache(0).Picture(); }
const QImage& PlanetsSolarIntensity() { return ProjectPictureCache(1).Picture(); }
const QImage& PlanetOrbitalParameters() { return ProjectPictureCache(2).Picture(); }
const QImage& MilankovitchCycles() { return ProjectPictureCache(3).Picture(); }

}  // namespace orrelux
