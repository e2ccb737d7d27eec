#include "platform/FileMove.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/DiskFlush.h"
#include "platform/FileFailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileMove {

namespace {

QByteArray checksum(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256); }

bool taken(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

Result failed(const QString& why, const QString& reason) { return {Outcome::Failed, why, reason}; }

// The bytes of a file, read whole; throws AppError when it cannot be read or reads short.
QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(FileFailure::cannotRead(path, FileFailure::readReasonAt(path)));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() != file.size())
        throw AppError(FileFailure::cannotRead(path, file.errorString()));
    return data;
}

#ifdef Q_OS_UNIX

// Writes data through fd and flushes it to the disk; the system's error number, 0 when all of it
// is on the disk.
int writeAndSync(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

int writeFile(const QString& path, const QByteArray& data) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    const int written = writeAndSync(fd, data);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return written ? written : closed;
}

bool sameFilesystem(const QString& file, const QString& folder) {
    struct stat a {};
    struct stat b {};
    return ::lstat(QFile::encodeName(file).constData(), &a) == 0 && ::stat(QFile::encodeName(folder).constData(), &b) == 0 &&
           a.st_dev == b.st_dev;
}

#else

int writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return EACCES;
    if (file.write(data) != data.size() || !file.flush())
        return ENOSPC;
    file.close();
    return file.error() == QFileDevice::NoError ? 0 : EIO;
}

bool sameFilesystem(const QString& file, const QString& folder) {
    return QStorageInfo(QFileInfo(file).absolutePath()).rootPath() == QStorageInfo(folder).rootPath();
}

#endif

// Writes data into path whole, or throws an AppError that names target.
void writeWholeFor(const QString& path, const QByteArray& data, const QString& target) {
    if (const int number = writeFile(path, data))
        throw FileFailure::WriteFailure(target, FileFailure::writeReason(number, target));
    // What the disk gives back, not what the write was told.
    QByteArray back;
    try {
        back = readWhole(path);
    } catch (const AppError&) {
    }
    if (back.size() != data.size() || checksum(back) != checksum(data))
        throw FileFailure::WriteFailure(target, QStringLiteral("写入后读回的内容与要写入的不同（读回%1字节，应为%2字节）")
                                                    .arg(back.size())
                                                    .arg(data.size()));
}

// Copies from to to, whole or not at all; replace says whether a file at to may be replaced.
Result copy(const QString& from, const QString& to, bool replace) {
    if (!replace && taken(to))
        return {Outcome::TargetTaken, {}, {}};
    try {
        const QByteArray data = readWhole(from);
        const auto produce = [&](const QString& temp) { writeWholeFor(temp, data, to); };
        if (replace)
            AtomicFile::write(to, produce);
        else
            AtomicFile::writeNew(to, produce);
    } catch (const AppError& e) {
        // Another file that took the name meanwhile is not the copy's.
        if (!replace && taken(to))
            return {Outcome::TargetTaken, {}, {}};
        const auto* write = dynamic_cast<const FileFailure::WriteFailure*>(&e);
        return failed(e.message(), write ? write->reason() : e.message());
    }
    return {Outcome::Done, {}, {}};
}

}  // namespace

void writeWhole(const QString& path, const QByteArray& data) { writeWholeFor(path, data, path); }

int renameNew(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A link never replaces a file; the old name goes once the new one holds the file.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A filesystem without links: the name was free a moment ago.
    if (taken(to))
        return EEXIST;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
#else
    if (taken(to))
        return EEXIST;
    if (!sameFilesystem(from, QFileInfo(to).absolutePath()))
        return EXDEV;
    return QFile::rename(from, to) ? 0 : EACCES;
#endif
}

Result move(const QString& from, const QString& to) {
    if (taken(to))
        return {Outcome::TargetTaken, {}, {}};
    const QString source = QFileInfo(from).absolutePath();
    const QString target = QFileInfo(to).absolutePath();
    const int number = sameFilesystem(from, target) ? renameNew(from, to) : EXDEV;
    if (number == 0) {
        // The new name on the disk, and the old one gone there, before anyone counts on the move
        // (a notice tells it next), as a move across disks does: after a power cut the file is
        // found at one place. A flush that fails takes the move back.
        int flushed = DiskFlush::folder(target);
        if (!flushed && source != target)
            flushed = DiskFlush::folder(source);
        if (!flushed || renameNew(to, from) != 0)
            return {Outcome::Done, {}, {}};  // whole under its new name, where it could not go back
        static_cast<void>(DiskFlush::folder(source));  // back as far as the disk takes it
        static_cast<void>(DiskFlush::folder(target));
        const QString reason = FileFailure::writeReason(flushed, to);
        return failed(FileFailure::cannotWrite(to, reason), reason);
    }
    if (number == EEXIST)
        return {Outcome::TargetTaken, {}, {}};
    if (number != EXDEV) {
        const QString reason = FileFailure::writeReason(number, to);
        return failed(FileFailure::cannotWrite(to, reason), reason);
    }
    // Another filesystem: the source goes only once its copy is whole under the new name.
    const Result copied = copy(from, to, false);
    if (copied.done())
        QFile::remove(from);  // should it stay, both are whole and the copy is the one named
    return copied;
}

Result copyOver(const QString& from, const QString& to) { return copy(from, to, true); }

Result copyNew(const QString& from, const QString& to) { return copy(from, to, false); }

bool moveFolder(const QString& from, const QString& to) {
    // QDir::rename never falls back to a copy.
    return QDir().rename(from, to);
}

}  // namespace FileMove
