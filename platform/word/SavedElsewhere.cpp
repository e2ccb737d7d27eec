#include "platform/word/SavedElsewhere.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace word::SavedElsewhere {

namespace {

// The formats a word processor saves a text document in: Word's and OpenDocument's.
const QStringList kDocumentNames = {
    QStringLiteral("*.doc"), QStringLiteral("*.docx"), QStringLiteral("*.docm"), QStringLiteral("*.dot"),
    QStringLiteral("*.dotx"), QStringLiteral("*.dotm"), QStringLiteral("*.odt"), QStringLiteral("*.ott"),
    QStringLiteral("*.fodt")};

}  // namespace

QStringList folders() {
    QStringList found;
    const QString home = QDir::homePath();
    if (QFileInfo(home).isDir())
        found << home;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() &&
        QFileInfo(documents).canonicalFilePath() != QFileInfo(home).canonicalFilePath())
        found << documents;
    return found;
}

QStringList filesSince(const QDateTime& since) {
    // A file system may keep whole seconds only: a save in the second the edit began counts.
    const QDateTime from = since.addMSecs(-since.time().msec());
    QStringList files;
    for (const QString& folder : folders()) {
        const QFileInfoList entries = QDir(folder).entryInfoList(kDocumentNames, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : entries)
            if (!file.fileName().startsWith(QLatin1String("~$")) && file.lastModified() >= from)
                files << file.absoluteFilePath();
    }
    return files;
}

bool isDocument(const QString& path) { return QDir::match(kDocumentNames, QFileInfo(path).fileName()); }

}  // namespace word::SavedElsewhere
