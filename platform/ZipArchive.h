#pragma once
#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Zip files of the program (document files, upload files, .docx and .xlsx packages).
// Entry names are written as GBK bytes without the UTF-8 flag;
// every write goes to a temporary file beside the target, renamed over it on success.
namespace ZipArchive {

struct Entry {
    QString name;      // decoded: UTF-8 when the entry's flag says so, else GBK
    bool isDirectory = false;
    qint64 size = 0;   // uncompressed
};

struct MemberData {
    QString name;
    QByteArray data;
};

// Packs the files under their bare names (no folders), in the order given. A leftover of a
// killed save of the same file goes, unless keep keeps it (see AtomicFile::write).
void pack(const QString& zipPath, const QStringList& files, const AtomicFile::Keep& keep = {});

// Document and upload files are packed at the strongest level; packages of office formats
// (.docx, .xlsx) at zlib's default level, as office programs write them.
inline constexpr int kDocumentLevel = 9;
inline constexpr int kPackageLevel = 6;

// Writes entries held in memory (names as given, folders allowed with "/").
void write(const QString& zipPath, const QList<MemberData>& members, int level = kDocumentLevel);

// An entry written as it is made, piece by piece through put, never held whole in memory.
using Put = std::function<void(const char* bytes, qint64 size)>;
struct MemberWriter {
    QString name;
    std::function<void(const Put& put)> write;
    bool large = false;  // may reach 4 GiB: written with the 64-bit sizes
};
void write(const QString& zipPath, const std::vector<MemberWriter>& members, int level);
// An entry held in memory, written as such a member.
MemberWriter heldMember(const QString& name, const QByteArray& data);

// Lists the entries in archive order.
QList<Entry> list(const QString& zipPath);

// Reads every file entry into memory, in archive order.
QList<MemberData> readAll(const QString& zipPath);

// Unpacks into destDir (created when missing). Folders inside the archive are recreated
// inside destDir; existing files are overwritten. An entry named absolutely, with a drive,
// with a ".." component or landing outside destDir makes the whole archive refused before
// anything is written. Returns the entries, as list() does.
QList<Entry> unpack(const QString& zipPath, const QString& destDir);

// The check unpack applies to one entry name: true when it stays inside the folder.
bool isSafeEntryName(const QString& name);

}  // namespace ZipArchive
