#pragma once
// "Save Diagram": the selected tab's diagram drawn into an 800 × 700 picture
// by the same routine that paints its canvas, handed to a save dialog, and the
// outcome reported in a message box.
//
// The dialog and the message box are steps handed in, so the action can run
// without opening either.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace orrelux {

class Graphics;

inline constexpr int ExportWidth = 800;
inline constexpr int ExportHeight = 700;

inline const QString RefusedText = QStringLiteral("Picture can't be saved from this tab panel.");
inline const QString SavedText = QStringLiteral("Picture was saved");

// "Picture was not saved", two paragraph separators, then the advice.
QString NotSavedText(const QString& CR);

struct ExportSteps {
    // Lets the user choose a file and writes the picture; true when it was saved.
    std::function<bool(const QImage&)> ExportPicture;
    // Shows a text in a modal message box.
    std::function<void(const QString&)> MsgBox;
};

// The drawing routine of a simulation tab (1 to 5), or an empty function for
// any other tab.
using TabDrawing = std::function<void(Graphics&)>;

// Runs Save Diagram for the selected tab. Tabs without a diagram (the
// Overview, the About page) are refused with a message and give false; on a
// simulation tab the picture is filled white, drawn, exported and the outcome
// reported, and the result is true whether it was saved or not.
bool SaveDiagram(const TabDrawing& drawing, const QString& CR, const ExportSteps& steps);

// The picture of one tab's diagram as the export draws it.
QImage ExportPicture(const TabDrawing& drawing);

// --- The toolkit's save dialog ------------------------------------------------------

// The file types the dialog offers, PNG first (the default).
struct PictureFileType {
    QString filter;  // as shown in the dialog
    QString suffix;  // without the dot
    const char* format;
};
const std::vector<PictureFileType>& PictureFileTypes();

// The offered type whose suffix the name ends in (any case), or null.
const PictureFileType* PictureFileTypeOfName(const QString& fileName);

// The name with the chosen type's suffix added when it has none of its own.
QString WithPictureSuffix(const QString& fileName, const PictureFileType& type);

// The file written for a name given in the save dialog with a type chosen
// there: a bare name gets the chosen type's suffix; a name that ends in an
// offered type's suffix is written in that type, any other in the chosen one.
struct PictureFile {
    QString fileName;
    const PictureFileType* type;
};
PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen);

// Writes the picture in the type's format; false when it could not be written.
bool WritePicture(const QImage& picture, const QString& fileName, const PictureFileType& type);

// The steps of the real program: the toolkit's save dialog and message box.
ExportSteps DialogExportSteps(QWidget* parent);

}  // namespace orrelux
