#include "platform/ZipArchive.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/FileFailure.h"
#include "platform/TextCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace {

constexpr unsigned long kUtf8NameFlag = 1u << 11;
// An entry's size is read from the archive: a larger claimed size is not reserved up front.
constexpr qint64 kMaxReserve = 64 << 20;

QString tr(const char* text) { return QString::fromUtf8(text); }

class Reader {
public:
    explicit Reader(const QString& path) : path_(path) {
        handle_ = unzOpen64(QFile::encodeName(path).constData());
        if (!handle_) {
            // A file that is there and can be read, but is no archive, is a damaged one.
            QFile file(path);
            if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
                throw AppError(FileFailure::cannotRead(path, FileFailure::readReasonAt(path)));
            throw DamagedFile(tr("压缩文件“%1”已损坏：它不是有效的zip文件，无法读取").arg(QDir::toNativeSeparators(path)));
        }
    }
    ~Reader() { unzClose(handle_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Calls visit(entry) for each entry in archive order, positioned on it.
    template <typename Visit>
    void forEach(Visit visit) {
        for (int rc = unzGoToFirstFile(handle_); rc == UNZ_OK; rc = unzGoToNextFile(handle_))
            visit(current());
    }
    // Calls visit(position) for each entry in archive order, positioned on it, its name not read.
    template <typename Visit>
    void forEachPosition(Visit visit) {
        qsizetype position = 0;
        for (int rc = unzGoToFirstFile(handle_); rc == UNZ_OK; rc = unzGoToNextFile(handle_))
            visit(position++);
    }

    ZipArchive::Entry current() {
        // The name takes the length the archive gives it (up to 64 KiB): minizip leaves a name
        // that fills the buffer without its terminating zero.
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            fail();
        QByteArray name(static_cast<qsizetype>(info.size_filename) + 1, '\0');
        if (unzGetCurrentFileInfo64(handle_, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            fail();
        const QByteArray raw(name.constData());  // up to a zero byte, as C names end
        ZipArchive::Entry entry;
        entry.name = (info.flag & kUtf8NameFlag) ? QString::fromUtf8(raw) : TextCodec::fromGbk(raw);
        entry.isDirectory = raw.endsWith('/') || raw.endsWith('\\');
        entry.size = static_cast<qint64>(info.uncompressed_size);
        return entry;
    }

    QByteArray readCurrent(qint64 size) {
        if (unzOpenCurrentFile(handle_) != UNZ_OK)
            fail();
        QByteArray data;
        data.reserve(static_cast<qsizetype>(std::min<qint64>(size, kMaxReserve)));  // no regrowth for honest sizes
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(handle_, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        const int closeRc = unzCloseCurrentFile(handle_);  // checks the CRC
        if (n < 0 || closeRc != UNZ_OK)
            fail();
        return data;
    }

private:
    [[noreturn]] void fail() const { throw DamagedFile(tr("压缩文件“%1”已损坏，无法读取").arg(path_)); }

    QString path_;
    unzFile handle_ = nullptr;
};

// What one call of the zip writer takes at most.
constexpr qint64 kLargestPiece = qint64(1) << 30;

void writeZip(const QString& zipPath, const std::vector<ZipArchive::MemberWriter>& members, int level,
              const AtomicFile::Keep& keep = {}) {
    AtomicFile::write(zipPath, [&](const QString& tempPath) {
        errno = 0;
        zipFile zf = zipOpen64(QFile::encodeName(tempPath).constData(), APPEND_STATUS_CREATE);
        if (!zf) {
            const int number = errno;
            throw AppError(FileFailure::cannotWrite(zipPath, FileFailure::writeReason(number, zipPath)));
        }
        bool ok = true;
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto& m : members) {
            zip_fileinfo info{};
            info.tmz_date.tm_sec = static_cast<uInt>(now.time().second());
            info.tmz_date.tm_min = static_cast<uInt>(now.time().minute());
            info.tmz_date.tm_hour = static_cast<uInt>(now.time().hour());
            info.tmz_date.tm_mday = static_cast<uInt>(now.date().day());
            info.tmz_date.tm_mon = static_cast<uInt>(now.date().month() - 1);
            info.tmz_date.tm_year = static_cast<uInt>(now.date().year());
            const QByteArray name = TextCodec::toGbk(m.name);
            ok = zipOpenNewFileInZip4_64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level,
                                         0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0,
                                         m.large) == ZIP_OK;
            // Once a piece fails, the rest of the member is not written; the archive is given up.
            if (ok)
                m.write([&](const char* bytes, qint64 size) {
                    while (ok && size > 0) {
                        const qint64 piece = std::min(size, kLargestPiece);
                        ok = zipWriteInFileInZip(zf, bytes, static_cast<unsigned>(piece)) == ZIP_OK;
                        bytes += piece;
                        size -= piece;
                    }
                });
            ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
            if (!ok)
                break;
        }
        int number = errno;
        if (zipClose(zf, nullptr) != ZIP_OK || !ok) {
            number = ok ? errno : number;
            throw AppError(FileFailure::cannotWrite(zipPath, FileFailure::writeReason(number, zipPath)));
        }
    }, keep);
}

void writeZip(const QString& zipPath, const QList<ZipArchive::MemberData>& members, int level = ZipArchive::kDocumentLevel,
              const AtomicFile::Keep& keep = {}) {
    std::vector<ZipArchive::MemberWriter> writers;
    writers.reserve(static_cast<size_t>(members.size()));
    for (const ZipArchive::MemberData& m : members)
        writers.push_back(ZipArchive::heldMember(m.name, m.data));
    writeZip(zipPath, writers, level, keep);
}

}  // namespace

namespace ZipArchive {

void pack(const QString& zipPath, const QStringList& files, const AtomicFile::Keep& keep) {
    QList<MemberData> members;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(FileFailure::cannotRead(path, FileFailure::readReasonAt(path)));
        members.append({QFileInfo(path).fileName(), file.readAll()});
    }
    writeZip(zipPath, members, kDocumentLevel, keep);
}

void write(const QString& zipPath, const QList<MemberData>& members, int level) { writeZip(zipPath, members, level); }

void write(const QString& zipPath, const std::vector<MemberWriter>& members, int level) { writeZip(zipPath, members, level); }

MemberWriter heldMember(const QString& name, const QByteArray& data) {
    return {name, [data](const Put& put) { put(data.constData(), data.size()); }, data.size() >= 0xffffffffLL};
}

QList<Entry> list(const QString& zipPath) {
    Reader reader(zipPath);
    QList<Entry> entries;
    reader.forEach([&](const Entry& e) { entries.append(e); });
    return entries;
}

QList<MemberData> readAll(const QString& zipPath) {
    Reader reader(zipPath);
    QList<MemberData> members;
    reader.forEach([&](const Entry& e) {
        if (!e.isDirectory)
            members.append({e.name, reader.readCurrent(e.size)});
    });
    return members;
}

bool isSafeEntryName(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = n.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part == QLatin1String("..") || part.contains(QLatin1Char(':')))
            return false;
    return true;
}

QList<Entry> unpack(const QString& zipPath, const QString& destDir) {
    Reader reader(zipPath);
    // Every name is checked before anything is written.
    QList<Entry> entries;
    reader.forEach([&](const Entry& e) {
        if (!isSafeEntryName(e.name))
            throw AppError(tr("压缩文件“%1”含有不安全的文件名“%2”，已拒绝解压").arg(zipPath, e.name));
        entries.append(e);
    });
    QDir dest(destDir);
    if (!dest.mkpath(QStringLiteral(".")))
        throw AppError(tr("无法创建文件夹“%1”").arg(destDir));
    const QString root = QDir::cleanPath(dest.absolutePath()) + QLatin1Char('/');
    // Into a folder that held nothing, every file written is one of ours: nothing there can
    // be a link that a write would follow.
    const bool fresh = dest.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString madeFolder;  // the folder of the entry before, made already
    // The names were read and checked above: this walk does not decode them again.
    reader.forEachPosition([&](qsizetype position) {
        if (position >= entries.size())
            throw DamagedFile(tr("压缩文件“%1”已损坏，无法读取").arg(zipPath));
        const Entry& e = entries.at(position);
        QString relative = e.name;
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString target = QDir::cleanPath(root + relative);
        if (!(target + QLatin1Char('/')).startsWith(root) || target + QLatin1Char('/') == root)
            throw AppError(tr("压缩文件“%1”含有不安全的文件名“%2”，已拒绝解压").arg(zipPath, e.name));
        if (e.isDirectory) {
            if (!QDir().mkpath(target))
                throw AppError(tr("无法创建文件夹“%1”").arg(target));
            return;
        }
        if (const QString folder = QFileInfo(target).absolutePath(); folder != madeFolder) {
            QDir().mkpath(folder);
            madeFolder = folder;
        }
        const QByteArray data = reader.readCurrent(e.size);
        if (!fresh)
            QFile::remove(target);  // a link in its place is replaced, never followed
        QFile out(target);
        errno = 0;
        // Flushed here: a write cut short (a full disk, a limit on file sizes) fails now, not unseen at the close.
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.flush()) {
            const int number = errno;
            out.close();  // its own failing flush would keep QFile::remove() from removing it
            QFile::remove(target);
            throw AppError(FileFailure::cannotWrite(target, FileFailure::writeReason(number, target)));
        }
    });
    return entries;
}

}  // namespace ZipArchive
