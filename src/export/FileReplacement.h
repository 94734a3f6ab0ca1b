#pragma once
// Writing a file whole: the new contents go into a temporary file beside the
// target, which takes the target's name only once it is complete and on the
// disk. A write that fails leaves an existing file as it was and nothing else
// behind, and says which step failed in the system's own terms.

#include <QByteArray>
#include <QString>

#include <system_error>

namespace orrelux {

// Why the file could not be written, found before anything is written: a
// folder of that name, a file that may not be written, a folder that does not
// exist or may not be written in, a name too long. Empty when nothing stands
// in the way. A link is followed to the file it names, even one not made yet.
std::error_code WhyFileCannotBeWritten(const QString& fileName);

// Writes `contents` to the file, replacing it if it exists; an empty code
// when it was written. A link is followed to the file it names. A replaced
// file keeps its permissions and, where the system allows, its owner and
// group; it becomes a new file, so another name linked to the old one (a hard
// link) keeps the old contents.
std::error_code ReplaceFileContents(const QString& fileName, const QByteArray& contents);

}  // namespace orrelux
