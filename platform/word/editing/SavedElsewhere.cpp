#include "platform/word/editing/SavedElsewhere.h"

#include "platform/word/editing/DocumentText.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/editing/EditMark.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace word::SavedElsewhere {

namespace {

std::function<void()>& beforeSearch() {
    static std::function<void()> hook;
    return hook;
}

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

QStringList filesSince(const QDateTime& since, const QString& mark) {
    if (const std::function<void()> hook = beforeSearch())
        hook();
    if (mark.isEmpty())
        return {};  // nothing tells a file of the edit from another program's
    // A file system may keep whole seconds only: a save in the second the edit began counts.
    const QDateTime from = since.addMSecs(-since.time().msec());
    QList<QFileInfo> found;
    for (const QString& folder : folders()) {
        // One pass over the folder's names, which may be many: only a name of a document's format
        // written since is looked into.
        QDirIterator it(folder, kDocumentNames, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (!file.fileName().startsWith(QLatin1String("~$")) && file.lastModified() >= from &&
                EditMark::carries(file.absoluteFilePath(), mark))
                found << file;
        }
    }
    // The latest first: the clerk's last save leads.
    std::stable_sort(found.begin(), found.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    QStringList files;
    for (const QFileInfo& file : found)
        files << file.absoluteFilePath();
    return files;
}

void setBeforeSearchForTests(std::function<void()> hook) { beforeSearch() = std::move(hook); }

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
