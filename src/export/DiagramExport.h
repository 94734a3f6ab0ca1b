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
#include <system_error>
#include <vector>

class QFileDialog;
class QWidget;

namespace orrelux {

class Graphics;

inline constexpr int ExportWidth = 800;
inline constexpr int ExportHeight = 700;

inline const QString RefusedText = QStringLiteral("Picture can't be saved from this tab panel.");
inline const QString SavedText = QStringLiteral("Picture was saved");

// "Picture was not saved", two paragraph separators, then the advice; when
// the system gave a reason, two more separators and the reason.
QString NotSavedText(const QString& CR, const QString& reason = QString());

// What became of one attempt to save a picture.
struct SaveOutcome {
    bool saved = false;
    // Why it was not saved, in plain words, where the system gave a reason;
    // empty when it was saved, cancelled or declined.
    QString reason;

    explicit operator bool() const { return saved; }
    static SaveOutcome Saved() { return {true, {}}; }
    static SaveOutcome NotSaved(QString why = {}) { return {false, std::move(why)}; }
};

struct ExportSteps {
    // Lets the user choose a file and writes the picture.
    std::function<SaveOutcome(const QImage&)> ExportPicture;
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

// The name as the user meant it: trailing dots and spaces dropped ("pic.png."
// and "pic.png " give "pic.png"). Empty when nothing else is left of the name.
QString WithoutTrailingDotsAndSpaces(const QString& fileName);

// The name ending in the type's suffix, after trailing dots and spaces are
// dropped: kept when it then ends in one of the type's suffixes, otherwise
// the suffix is added ("pic." gives "pic.png", "pic.gif" under JPEG gives
// "pic.gif.jpg"). Empty when nothing is left of the name to add it to.
QString WithPictureSuffix(const QString& fileName, const PictureFileType& type);

// The file written for a name given in the save dialog with a type chosen
// there: a name that ends in an offered type's suffix (once trailing dots and
// spaces are dropped) is written in that type, any other in the chosen one;
// the name written always ends in the suffix of the type written, and is
// empty when the name was only dots and spaces.
struct PictureFile {
    QString fileName;
    const PictureFileType* type;
};
PictureFile PictureFileFor(const QString& fileName, const PictureFileType& chosen);

// Writes the picture in the type's format through a temporary file in the same
// folder, which replaces an existing file only once the picture is complete.
// When it could not be written an existing file is left whole, and the reason
// the system gave is told in plain words.
SaveOutcome WritePicture(const QImage& picture, const QString& fileName,
                         const PictureFileType& type);

// Why a picture could not be written to the file, in plain words, from the
// system's error; empty for no error.
QString WriteFailureReason(std::error_code error, const QString& fileName);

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
    // Asks whether the existing file may be replaced; true for yes. The
    // dialog asks nothing itself: this is the one question, about the name
    // that is really written.
    std::function<bool(const QString& fileName)> ConfirmReplace;
};

// Saves pictures where the user chooses, for one run of the program: the
// dialog opens in the starting folder, then in the folder last saved to.
class PictureSaver {
public:
    explicit PictureSaver(SaveDialogSteps steps, QString startFolder = PicturesFolder());

    // Asks for the file and writes the picture. When the file written exists,
    // the user is asked once before it is replaced; a folder of that name is
    // reported without a question.
    SaveOutcome Save(const QImage& picture);

private:
    SaveDialogSteps steps_;
    QString folder_;
};

// Sets up a save dialog for pictures: it opens in the folder, offers the
// picture types with the first chosen, and hands back the name as typed,
// asking nothing itself. `type` is the chosen type and follows the user's
// choice while the dialog is open.
void SetUpSaveDialog(QFileDialog& dialog, const QString& folder, const PictureFileType*& type);

// The steps of the real program: the toolkit's save dialog, the question
// before replacing a file and the message box.
SaveDialogSteps ToolkitSaveDialogSteps(QWidget* parent);
ExportSteps DialogExportSteps(QWidget* parent);

}  // namespace orrelux
