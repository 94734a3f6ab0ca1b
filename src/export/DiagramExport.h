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
#include <optional>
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

// The name ending in the type's suffix: kept when it already ends in one of
// the type's suffixes, otherwise the suffix is added ("pic." gives "pic.png",
// "pic.gif" under JPEG gives "pic.gif.jpg").
QString WithPictureSuffix(const QString& fileName, const PictureFileType& type);

// The file written for a name given in the save dialog with a type chosen
// there: a name that ends in an offered type's suffix is written in that type,
// any other in the chosen one; the name written always ends in the suffix of
// the type written.
struct PictureFile {
    QString fileName;
    const PictureFileType* type;
};
PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen);

// Writes the picture in the type's format through a temporary file in the same
// folder, which replaces an existing file only once the picture is complete;
// false when it could not be written, and then an existing file is left whole.
bool WritePicture(const QImage& picture, const QString& fileName, const PictureFileType& type);

// The folder the save dialog first opens in: the user's pictures folder, or
// the home folder when there is none.
QString PicturesFolder();

// The parts of saving that the user answers: the save dialog and the question
// before a file is replaced. Tests hand in their own.
struct SaveDialogSteps {
    struct Choice {
        QString fileName;  // the name the dialog confirmed
        const PictureFileType* type;
    };
    // Lets the user choose a file, starting in the folder; nothing when cancelled.
    std::function<std::optional<Choice>(const QString& folder)> ChooseFile;
    // Asks whether the existing file may be replaced; true for yes.
    std::function<bool(const QString& fileName)> ConfirmReplace;
};

// Saves pictures where the user chooses, for one run of the program: the
// dialog opens in the starting folder, then in the folder last saved to.
class PictureSaver {
public:
    explicit PictureSaver(SaveDialogSteps steps, QString startFolder = PicturesFolder());

    // Asks for the file and writes the picture; true when it was saved. When
    // the name written is not the one the dialog confirmed (a suffix was
    // added) and that file exists, the user is asked before it is replaced.
    bool Save(const QImage& picture);

private:
    SaveDialogSteps steps_;
    QString folder_;
};

// The steps of the real program: the toolkit's save dialog, its question
// before replacing a file and its message box.
SaveDialogSteps ToolkitSaveDialogSteps(QWidget* parent);
ExportSteps DialogExportSteps(QWidget* parent);

}  // namespace orrelux
