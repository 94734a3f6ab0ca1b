#pragma once
// Writing a file whole: the new contents go into a temporary file beside the
// target, which takes the target's name only once it is complete and on the
// disk. A write that fails leaves an existing file as it was and nothing else
// behind, and says which step failed in the system's own terms.

#include <QByteArray>
#include <QString>

#include <system_error>

namespace orrelux {

// Writes `contents` to the file, replacing it if it exists; an empty code
// when it was written. An existing file keeps its permissions; a link is
// followed to the file it names; a file that may not be written, or a folder
// of that name, is left alone and reported.
std::error_code ReplaceFileContents(const QString& fileName, const QByteArray& contents);

}  // namespace orrelux
