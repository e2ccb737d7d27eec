#include "platform/word/editing/SavedElsewhere.h"

#include "platform/word/DocumentText.h"
#include "platform/word/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace word::SavedElsewhere {

namespace {

// How a file of a format begins. A word processor reads a file that is none of its formats as
// plain text, whatever its name says: a file is taken only when its content is of its name.
enum class Content { Word97, WordPackage, RichText, OdfText, FlatOdf };

// The formats a word processor saves a text document in: Word's (Rich Text, which Word and
// Writer offer beside them, included) and OpenDocument's. Plain text is none: it holds nothing
// of a form, and other programs save it too.
const struct {
    const char* name;
    Content content;
} kFormats[] = {
    {"*.doc", Content::Word97},        {"*.dot", Content::Word97},        {"*.docx", Content::WordPackage},
    {"*.docm", Content::WordPackage},  {"*.dotx", Content::WordPackage},  {"*.dotm", Content::WordPackage},
    {"*.rtf", Content::RichText},
    {"*.odt", Content::OdfText},       {"*.ott", Content::OdfText},       {"*.fodt", Content::FlatOdf},
};

QStringList documentNames() {
    QStringList names;
    for (const auto& format : kFormats)
        names << QString::fromLatin1(format.name);
    return names;
}

const QStringList kDocumentNames = documentNames();

// An OpenDocument package begins with its first entry "mimetype", uncompressed, naming its kind
// (a writer that frames it as deflate's stored blocks puts a few bytes before it).
bool isOdfText(const QByteArray& head) {
    if (!head.startsWith("PK\x03\x04") || head.size() < 30)
        return false;
    const int nameLength = uchar(head[26]) | uchar(head[27]) << 8;
    const int extraLength = uchar(head[28]) | uchar(head[29]) << 8;
    return head.mid(30, nameLength) == "mimetype" &&
           head.mid(30 + nameLength + extraLength, 64).contains("application/vnd.oasis.opendocument.text");
}

bool holds(Content content, const QString& path, const QByteArray& head) {
    switch (content) {
    case Content::Word97: return LibreOffice::isLegacyWordFile(path);
    case Content::WordPackage: return isCompletePackage(path);
    case Content::RichText: return head.startsWith("{\\rtf");
    case Content::OdfText: return isOdfText(head);
    case Content::FlatOdf: return head.contains("<office:document");
    }
    return false;
}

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

QStringList foldersTakingFiles() {
    QStringList taking;
    for (const QString& folder : folders()) {
        const QStorageInfo disk(folder);
        if (QFileInfo(folder).isWritable() && !(disk.isValid() && (disk.isReadOnly() || disk.bytesAvailable() == 0)))
            taking << folder;
    }
    return taking;
}

static std::function<void()> hook;
void setBeforeSearchForTests(std::function<void()> h) { hook = std::move(h); }
QStringList filesSince(const QDateTime& since) {
    if (hook) hook();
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

bool holdsWhatItsNameSays(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4096);
    const QString name = QFileInfo(path).fileName();
    for (const auto& format : kFormats)
        if (QDir::match(QString::fromLatin1(format.name), name))
            return holds(format.content, path, head);
    return false;
}

}  // namespace word::SavedElsewhere
