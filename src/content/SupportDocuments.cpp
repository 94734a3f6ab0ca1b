/*
 * Opens the support PDFs. Each path is built from the current folder and the shared document list,
 * the file's existence is checked, and the file is handed to the opener; each failure goes to the
 * sink as a message that names the document. The constructor installs the default sink and opener
 * by passing empty functions to the setters, so the same setters also restore the defaults later.
 */
#include "content/SupportDocuments.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace orrelux {

namespace {

void showMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

QString menuText(SupportDocument item) {
    return QString::fromUtf8(SupportDocumentEntryOf(item).menuText);
}

}  // namespace

SupportDocuments::SupportDocuments(QWidget* dialogParent) : dialogParent_(dialogParent) {
    SetMessageSink({});
    SetOpener({});
}

void SupportDocuments::SetMessageSink(MessageSink sink) {
    if (sink) {
        sink_ = std::move(sink);
        return;
    }
    // The default sink captures a QPointer, so a parent widget destroyed later leaves the box
    // without a parent rather than pointing at a deleted widget.
    QPointer<QWidget> parent(dialogParent_);
    sink_ = [parent](const QString& message) { showMessageBox(parent.data(), message); };
}

void SupportDocuments::SetOpener(Opener opener) {
    opener_ = opener ? std::move(opener)
                     : Opener([](const QUrl& file) { return QDesktopServices::openUrl(file); });
}

void SupportDocuments::SetFolder(const QString& folder) { folder_ = folder; }

QString SupportDocuments::Folder() const {
    // A custom folder is resolved against the working directory. The default is anchored at the
    // program's own folder, so the working directory plays no part in it.
    if (!folder_.isEmpty()) return QDir(folder_).absolutePath();
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QString::fromUtf8(SupportDocumentFolder));
}

QString SupportDocuments::FilePath(SupportDocument item) const {
    return QDir(Folder()).absoluteFilePath(
        QString::fromUtf8(SupportDocumentEntryOf(item).fileName));
}

SupportDocuments::Outcome SupportDocuments::Open(SupportDocument item) const {
    const QString path = FilePath(item);
    // A missing folder leaves no file to find either.
    if (!QFileInfo(path).isFile()) {
        sink_(MissingMessage(item));
        return Outcome::Missing;
    }
    if (!opener_(QUrl::fromLocalFile(path))) {
        sink_(NotOpenedMessage(item));
        return Outcome::NotOpened;
    }
    return Outcome::Opened;
}

QString SupportDocuments::MissingMessage(SupportDocument item) {
    return menuText(item) + QStringLiteral(" file is not present. Please check application files.");
}

QString SupportDocuments::NotOpenedMessage(SupportDocument item) {
    return menuText(item) + QStringLiteral(" file could not be opened.");
}

}  // namespace orrelux
