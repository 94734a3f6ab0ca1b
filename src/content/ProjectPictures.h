#pragma once
// The four pictures shipped beside the program. Each accessor reads its PNG
// file on first use and keeps the picture for the rest of the run; while the
// file cannot be read it returns a null picture and tries again next time.

#include <QImage>
#include <QString>

namespace orrelux {

// One cache slot for one picture file.
class PictureCache {
public:
    explicit PictureCache(QString fileName) : fileName_(std::move(fileName)) {}

    // The picture, read from the file in the program's folder when the slot
    // is empty.
    const QImage& Picture();
    // The same, reading from the given folder.
    const QImage& PictureFrom(const QString& folder);

    const QString& FileName() const { return fileName_; }
    // Number of times the file has been read so far.
    int Reads() const { return reads_; }

private:
    QString fileName_;
    QImage picture_;
    int reads_ = 0;
};

const QImage& Tavimosmall();              // "Tavimosmall.png", the maker's small logo
const QImage& PlanetsSolarIntensity();    // "PlanetsSolarIntensity.png"
const QImage& PlanetOrbitalParameters();  // "PlanetOrbitalParameters.png"
const QImage& MilankovitchCycles();       // "MilankovitchCycles.png"

// The cache slots behind the four accessors, in the order above (0 to 3).
PictureCache& ProjectPictureCache(int index);

}  // namespace orrelux
