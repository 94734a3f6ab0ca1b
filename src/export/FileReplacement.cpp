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

// The folder part of an encoded path, "." when it has none.
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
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

}  // namespace

std::error_code ReplaceFileContents(const QString& fileName, const QByteArray& contents) {
    if (fileName.isEmpty()) return SystemError(ENOENT);
    // A link is replaced through the file it names, not turned into a file.
    const QFileInfo info(fileName);
    const QString resolved = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QByteArray target = QFile::encodeName(resolved.isEmpty() ? fileName : resolved);

    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return SystemError(EISDIR);
    if (exists && ::access(target.constData(), W_OK) != 0) return SystemError(errno);

    QByteArray temporary;
    const int fd = CreateTemporaryFile(FolderOf(target), temporary);
    if (fd < 0) return SystemError(errno);
    const auto fail = [&](bool open) {
        const int code = errno;
        if (open) ::close(fd);
        ::unlink(temporary.constData());
        return SystemError(code);
    };
    // A new file has the permissions every new file gets; a replaced one keeps its own.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) return fail(true);
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) return fail(true);
    if (::close(fd) != 0) return fail(false);
    if (::rename(temporary.constData(), target.constData()) != 0) return fail(false);
    return {};
}

}  // namespace orrelux
