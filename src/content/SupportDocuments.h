#pragma once
// Opens the support documents of the "Support Documents" menu.
//
// Each document is a PDF in the folder "docs" beside the program (not in the
// working directory). A document that is there is handed to the system's
// default application for it; a missing document or folder is reported to the
// user by name and nothing is opened; a document the system cannot open is
// reported too. Messages go through one message sink and opening through one
// opener, both replaceable, so that tests open no viewer and no message box.

#include <QString>
#include <QUrl>

#include <functional>

#include "content/SupportDocumentList.h"

class QWidget;

namespace orrelux {

class SupportDocuments {
public:
    // Shows one message to the user.
    using MessageSink = std::function<void(const QString& message)>;
    // Opens a local file with the system's default application; false when
    // the system could not open it.
    using Opener = std::function<bool(const QUrl& file)>;

    enum class Outcome { Opened, Missing, NotOpened };

    // By default messages are modal message boxes over dialogParent (may be
    // null), opening goes through QDesktopServices::openUrl, and the folder is
    // "docs" in the program's own folder.
    explicit SupportDocuments(QWidget* dialogParent = nullptr);

    void SetMessageSink(MessageSink sink);
    void SetOpener(Opener opener);
    // Looks for the documents in this folder instead of "docs" beside the
    // program; an empty path restores the default.
    void SetFolder(const QString& folder);

    // The folder searched now.
    QString Folder() const;
    // The full path of an item's document (whether or not it exists).
    QString FilePath(SupportDocument item) const;

    // Opens the item's document, or tells the user why not.
    Outcome Open(SupportDocument item) const;

    // "<menu text> file is not present. Please check application files."
    static QString MissingMessage(SupportDocument item);
    // "<menu text> file could not be opened."
    static QString NotOpenedMessage(SupportDocument item);

private:
    QWidget* dialogParent_ = nullptr;
    MessageSink sink_;
    Opener opener_;
    QString folder_;
};

}  // namespace orrelux
