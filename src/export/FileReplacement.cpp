#include "export/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace orrelux {
namespace {

std::error_code SystemError(int code) { return {code, std::system_category()}; }

// The file a name stands for, with what is known of it there.
struct Target {
    QByteArray path;
    QByteArray folder;
    bool exists = false;
    struct stat status {};
};

// Follows links to the file they name, which need not exist yet, and checks
// that the file and its folder may be written.
std::error_code FindTarget(const QString& fileName, Target& target) {
    if (fileName.isEmpty()) return SystemError(ENOENT);
    QString path = fileName;
    for (int links = 0; QFileInfo(path).isSymLink(); ++links) {
        if (links == 40) return SystemError(ELOOP);
        path = QFileInfo(path).symLinkTarget();
    }
    target.path = QFile::encodeName(path);
    target.folder = QFile::encodeName(QFileInfo(path).absolutePath());
    target.exists = ::stat(target.path.constData(), &target.status) == 0;
    if (!target.exists && errno != ENOENT) return SystemError(errno);
    if (target.exists && S_ISDIR(target.status.st_mode)) return SystemError(EISDIR);
    if (target.exists && ::access(target.path.constData(), W_OK) != 0) return SystemError(errno);
    if (::access(target.folder.constData(), W_OK | X_OK) != 0) return SystemError(errno);
    return {};
}

// A new, empty file of a short name of its own in the folder, so that even a
// target of the longest name the folder allows can be replaced.
int CreateTemporaryFile(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            folder + "/.orrelux-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const QByteArray& contents) {
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Puts the folder's new entry on the disk too; a folder that cannot be
// synchronised still holds the file, so this is done as well as it can be.
void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code WhyFileCannotBeWritten(const QString& fileName) {
    Target target;
    return FindTarget(fileName, target);
}

std::error_code ReplaceFileContents(const QString& fileName, const QByteArray& contents) {
    Target target;
    if (const std::error_code error = FindTarget(fileName, target)) return error;

    QByteArray temporary;
    const int fd = CreateTemporaryFile(target.folder, temporary);
    if (fd < 0) return SystemError(errno);
    const auto fail = [&](bool open) {
        const int code = errno;
        if (open) ::close(fd);
        ::unlink(temporary.constData());
        return SystemError(code);
    };
    if (target.exists) {
        // The owner and group first, as giving a file away may clear some of
        // its permission bits. Only the administrator may give a file to
        // another user; for anyone else the picture stays theirs, as a new file would.
        if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0 && errno != EPERM)
            return fail(true);
        if (::fchmod(fd, target.status.st_mode & 07777) != 0) return fail(true);
    }
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) return fail(true);
    if (::close(fd) != 0) return fail(false);
    if (::rename(temporary.constData(), target.path.constData()) != 0) return fail(false);
    SyncFolder(target.folder);
    return {};
}

}  // namespace orrelux
