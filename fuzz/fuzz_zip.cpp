// Bytes as a zip file: listed, read and unpacked into a fresh folder. Whatever the entries
// are named, nothing may be written outside that folder.
#include "platform/AppError.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Swallows only AppError, so a refusal by one archive call still lets the next one run on the same
// input.
template <typename Work>
void refusedOrDone(Work work) {
    try {
        work();
    } catch (const AppError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One sandbox serves the whole process, so what an input unpacks must be gone before the next
    // one starts.
    static const QTemporaryDir sandbox;
    const QString zip = sandbox.filePath(QStringLiteral("in.zip"));
    const QString outer = sandbox.filePath(QStringLiteral("out"));
    const QString dest = outer + QStringLiteral("/dest");
    {
        // The enclosing block closes the file, which flushes it before ZipArchive opens it by
        // name.
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }
    refusedOrDone([&] { ZipArchive::list(zip); });
    refusedOrDone([&] { ZipArchive::readAll(zip); });
    refusedOrDone([&] { ZipArchive::unpack(zip, dest); });

    QDirIterator it(sandbox.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The slash after dest matters: without it a sibling such as out/dest2 would pass as lying
        // inside out/dest.
        if (path != zip && path != outer && path != dest && !path.startsWith(dest + QLatin1Char('/'))) {
            std::fprintf(stderr, "unpack wrote outside its folder: %s\n", qPrintable(path));
            std::abort();
        }
    }
    // Gives the next input an empty destination; in.zip stays and is truncated on the next write.
    QDir(outer).removeRecursively();
    return 0;
}
