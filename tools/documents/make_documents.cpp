// Renders the support documents that the program ships in its folder "docs":
// each Markdown source in the source folder becomes a PDF with the file name
// that the program opens (both names come from the program's own list).
// Figures named in a source as ![caption](name.png) are drawn here, from the
// program's own computations.
//
// Usage: make_documents <source folder> <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "DocumentRenderer.h"
#include "content/SupportDocumentList.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_documents <source folder> <output folder>\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.absolutePath())) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }

    int failures = 0;
    for (const orrelux::SupportDocumentEntry& entry : orrelux::SupportDocumentList) {
        const QString source = sources.filePath(QString::fromUtf8(entry.sourceName));
        const QString pdf = output.filePath(QString::fromUtf8(entry.fileName));
        QString problem;
        if (!orrelux::docs::RenderDocument(source, pdf, &problem)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(problem));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
