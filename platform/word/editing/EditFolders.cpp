/*
 * Builds the list of folders a new edit may use, in order of preference, and a longer list for
 * finding edits again. The longer list starts from the first, so a folder added for new edits is
 * searched as well. No folder is created here.
 */
#include "platform/word/editing/EditFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace word::EditFolders {

namespace {

// The system's temporary folder, also where it is missing (QDir::tempPath() is "" then).
QString temporaryFolder() {
    if (const QString temp = QDir::tempPath(); !temp.isEmpty())
        return temp;
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(QFileInfo(named).absoluteFilePath());
}

QString dataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("edits"));
}

}  // namespace

QStringList forNewEdit() { return {temporaryFolder(), dataFolder()}; }

QStringList all() {
    QStringList folders;
    QSet<QString> seen;
    for (const QString& folder : forNewEdit() + QStringList{QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        // Empty for a folder that does not exist, which is left out. Two paths to one folder give
        // the same result, so the first spelling wins.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && !seen.contains(canonical)) {
            seen.insert(canonical);
            folders << folder;
        }
    }
    return folders;
}

}  // namespace word::EditFolders
