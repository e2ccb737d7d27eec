/*
 * Packs a document's unsaved state into a zip archive and reads back what such an archive says of
 * itself. write hands ZipArchive one callback per entry: the XML first, then the files, then a
 * JSON entry made from the Origin. read turns that JSON back into an Origin, and newerThanFile
 * compares the other entries byte for byte with those of the document's own file. stampFile fills
 * in the size and time that write stores, and fileChangedSince compares them with the disk later.
 */
#include "app/files/RecoveryRecords.h"

#include "platform/FileFailure.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace RecoveryRecords {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A record is written again every few seconds of work: its speed counts, not its size.
constexpr int kRecordLevel = 1;
// 1 MiB: the most of a file held in memory at once, and the most read between two questions to
// stop.
constexpr qint64 kPiece = 1 << 20;

// An empty function, as it is at first, counts as false, so write then skips the call.
std::function<void(const QString&)>& writeWatch() {
    static std::function<void(const QString&)> watch;
    return watch;
}

QByteArray originBytes(const Origin& origin, const QDateTime& written) {
    QJsonObject o{{QStringLiteral("document"), origin.document},
                  {QStringLiteral("name"), origin.name},
                  {QStringLiteral("kind"), origin.kind},
                  {QStringLiteral("list"), origin.isList},
                  {QStringLiteral("written"), written.toString(Qt::ISODateWithMs)}};
    // Without a file both keys are left out, and read then leaves the size at its default of -1.
    if (origin.fileSize >= 0) {
        // Kept as text because a JSON number is a double, exact only up to 2^53; read parses it
        // from a string, so both sides must change together.
        o.insert(QStringLiteral("fileSize"), QString::number(origin.fileSize));
        o.insert(QStringLiteral("fileModified"), origin.fileModified.toString(Qt::ISODateWithMs));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool isXml(const QString& name) { return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

}  // namespace

QString folderIn(const QString& workBase) { return QDir(workBase).filePath(QStringLiteral("recovery")); }

void stampFile(Origin& origin) {
    const QFileInfo file(origin.document);
    if (origin.document.isEmpty() || !file.isFile()) {
        origin.fileSize = -1;
        origin.fileModified = {};
        return;
    }
    // UTC is written with its "Z", so the time read back is the same instant even if the machine's
    // time zone has changed since.
    origin.fileSize = file.size();
    origin.fileModified = file.lastModified().toUTC();
}

bool fileChangedSince(const Origin& origin) {
    if (origin.document.isEmpty())
        return false;
    Origin now = origin;
    stampFile(now);
    // A file gone stamps as -1, which differs from, say, 5000; a file that has appeared where none
    // was stamped differs likewise.
    return now.fileSize != origin.fileSize || now.fileModified != origin.fileModified;
}

void write(const QString& target, const DocumentFiles::Contents& contents, const Origin& origin, const QDateTime& written,
           const std::function<bool()>& stop) {
    // Called from inside the entries' callbacks, so Cancelled leaves by way of ZipArchive::write.
    const auto goOn = [&] {
        if (stop())
            throw Cancelled();
    };
    // The callbacks refer to this call's arguments and locals, so they must run before write
    // returns.
    std::vector<ZipArchive::MemberWriter> members;
    // Serialised here, off the window's thread: a report of thousands of records takes a while.
    members.push_back({contents.xmlName, [&](const ZipArchive::Put& put) {
                           goOn();
                           const QByteArray bytes = contents.xmlBytes.isEmpty() ? contents.xml.toBytes() : contents.xmlBytes;
                           put(bytes.constData(), bytes.size());
                       }});
    for (const auto& [name, path] : contents.files) {
        members.push_back({name,
                           [&, path](const ZipArchive::Put& put) {
                               QFile file(path);
                               if (!file.open(QIODevice::ReadOnly))
                                   throw AppError(FileFailure::cannotRead(path, FileFailure::readReasonAt(path)));
                               QByteArray piece;
                               // A short piece marks the end: 2.5 MiB gives pieces of 1, 1 and
                               // 0.5. A file of exactly 2 MiB takes a third, empty read, whose put
                               // adds nothing.
                               do {
                                   goOn();
                                   piece = file.read(kPiece);
                                   put(piece.constData(), piece.size());
                               } while (piece.size() == kPiece);
                           },
                           QFileInfo(path).size() >= 0xffffffffLL});
    }
    const QByteArray said = originBytes(origin, written);
    // Last, so the watch is called once this entry's bytes are handed over but before
    // ZipArchive::write has returned. This is also the last question to stop: a later one goes
    // unheard here.
    members.push_back({kOriginEntry, [&](const ZipArchive::Put& put) {
                           goOn();
                           put(said.constData(), said.size());
                           if (writeWatch())
                               writeWatch()(target);
                       }});
    ZipArchive::write(target, members, kRecordLevel);
}

Found read(const QString& path) {
    Found found;
    found.path = path;
    QByteArray said;
    for (const ZipArchive::MemberData& entry : ZipArchive::readAll(path))
        if (entry.name == kOriginEntry)
            said = entry.data;
    // A missing entry, broken JSON and an empty object all end up as an empty object here, and so
    // are refused alike.
    const QJsonObject o = QJsonDocument::fromJson(said).object();
    if (o.isEmpty())
        throw AppError(u("文件“%1”不是未保存修改的记录").arg(QDir::toNativeSeparators(path)));
    found.origin.document = o.value(QStringLiteral("document")).toString();
    found.origin.name = o.value(QStringLiteral("name")).toString();
    found.origin.kind = o.value(QStringLiteral("kind")).toInt();
    found.origin.isList = o.value(QStringLiteral("list")).toBool();
    if (o.contains(QStringLiteral("fileSize"))) {
        found.origin.fileSize = o.value(QStringLiteral("fileSize")).toString().toLongLong();
        found.origin.fileModified = QDateTime::fromString(o.value(QStringLiteral("fileModified")).toString(), Qt::ISODateWithMs);
    }
    found.written = QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    return found;
}

QStringList newerThanFile(const Found& record) {
    // Stays empty for a document never saved, gone or unreadable, so that everything in the record
    // counts as newer.
    QList<ZipArchive::MemberData> inFile;
    try {
        if (!record.origin.document.isEmpty() && QFileInfo(record.origin.document).isFile())
            inFile = ZipArchive::readAll(record.origin.document);
    } catch (const AppError&) {
        // A file that cannot be read holds nothing the record holds.
    }
    // The first entry that matches decides. XML matches XML whatever the names; another file
    // matches by its name without folders, so "x/a.docx" in the document's file answers for
    // "a.docx" in the record.
    const auto fileHolds = [&](const ZipArchive::MemberData& entry) {
        for (const ZipArchive::MemberData& own : std::as_const(inFile))
            if (isXml(entry.name) ? isXml(own.name) : QFileInfo(own.name).fileName() == entry.name)
                return own.data == entry.data;
        return false;
    };
    QStringList newer;
    // Outside the try above: a record that cannot be read throws to the caller, unlike a
    // document's file that cannot.
    for (const ZipArchive::MemberData& entry : ZipArchive::readAll(record.path)) {
        if (entry.name == kOriginEntry || fileHolds(entry))
            continue;
        newer << (isXml(entry.name) ? (record.origin.isList ? u("单位文档的项目") : u("页面上填写的内容"))
                                    : u("word文件“%1”").arg(entry.name));
    }
    return newer;
}

void setWriteWatchForTests(std::function<void(const QString& target)> watch) { writeWatch() = std::move(watch); }

}  // namespace RecoveryRecords
