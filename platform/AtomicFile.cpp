#include "platform/AtomicFile.h"

#include "platform/AppError.h"
#include "platform/DiskFlush.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString kStem = QStringLiteral(".sorvane-save.");
const QString kSuffix = QStringLiteral(".tmp");
constexpr qsizetype kTagLength = 32;  // a UUID's hex digits
constexpr qsizetype kMaxNameBytes = 255;  // of one file name, on every file system the program meets
constexpr qsizetype kDigestLength = 8;

qsizetype encodedLength(const QString& name) { return QFile::encodeName(name).size(); }

// The start of the temporary files' names of a target: the target's own name while the whole
// temporary name fits the file system's limit, else as much of it as fits and a digest of the
// rest, so a target whose own name is long but valid can still be written, and its
// temporaries told from those of another long name.
QString temporaryStem(const QString& targetName) {
    const qsizetype fixed = encodedLength(kStem) + 1 + kTagLength + encodedLength(kSuffix);
    if (fixed + encodedLength(targetName) <= kMaxNameBytes)
        return kStem + targetName + QLatin1Char('.');
    const QString digest = QLatin1Char('~') + QString::fromLatin1(QCryptographicHash::hash(targetName.toUtf8(), QCryptographicHash::Sha1)
                                                                   .toHex()
                                                                   .left(kDigestLength));
    const qsizetype room = kMaxNameBytes - fixed - encodedLength(digest);
    QString kept;
    for (qsizetype i = 0; i < targetName.size();) {
        const qsizetype length = targetName.at(i).isHighSurrogate() && i + 1 < targetName.size() ? 2 : 1;
        const QString character = targetName.mid(i, length);
        if (encodedLength(kept + character) > room)
            break;
        kept += character;
        i += length;
    }
    return kStem + kept + digest + QLatin1Char('.');
}

QString temporaryName(const QString& targetName) {
    return temporaryStem(targetName) + QUuid::createUuid().toString(QUuid::Id128) + kSuffix;
}

bool isTemporaryOf(const QString& fileName, const QString& prefix) {
    return fileName.size() == prefix.size() + kTagLength + kSuffix.size() && fileName.startsWith(prefix) &&
           AtomicFile::isTemporaryName(fileName);
}

// How long a temporary whose lock cannot be told stays untouched before it counts as left: a
// save writes its file within seconds and changes it all the while.
constexpr qint64 kQuietSecondsOfALeftover = 10 * 60;

// A leftover no running save writes: removed unless the caller keeps it.
void removeUnlessKept(const QFileInfo& leftover, const AtomicFile::Keep& keep) {
    if (!keep || !keep(leftover.absoluteFilePath()))
        QFile::remove(leftover.absoluteFilePath());
}

#ifdef Q_OS_UNIX

// Whether a running save still writes a temporary.
enum class Writer { None, Running, Unknown };

// A lock on a file that only a live process holds: the system lets it go when its holder ends.
bool lockWithoutWaiting(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// The lock a save holds on its temporary while it writes it.
class SaveLock {
public:
    // Creates path and locks it. Where the file cannot be made, creationError() says why;
    // where it cannot be locked, it holds nothing and the save goes on.
    explicit SaveLock(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0) {
            creationError_ = errno;
            return;
        }
        struct stat opened {};
        struct stat named {};
        // A start of another instance may have taken the new file for a leftover before it was
        // locked: then the name no longer leads to the file locked.
        if (!lockWithoutWaiting(fd_) || ::fstat(fd_, &opened) != 0 || ::stat(name.constData(), &named) != 0 ||
            opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SaveLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // The system's error number when the temporary could not be made, else 0.
    int creationError() const { return creationError_; }

private:
    int fd_ = -1;
    int creationError_ = 0;
};

// Removes a temporary no running save writes, unless keep keeps it; the lock taken for the
// check is held until the file is gone or kept, so no save can take it meanwhile.
void removeUnlessWritten(const QFileInfo& temporary, const AtomicFile::Keep& keep) {
    const QByteArray name = QFile::encodeName(temporary.absoluteFilePath());
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    Writer writer = Writer::Unknown;
    if (fd >= 0) {
        if (lockWithoutWaiting(fd))
            writer = Writer::None;
        else if (errno == EWOULDBLOCK)
            writer = Writer::Running;
    }
    const bool quiet = temporary.lastModified().secsTo(QDateTime::currentDateTime()) > kQuietSecondsOfALeftover;
    if (writer == Writer::None || (writer == Writer::Unknown && quiet))
        removeUnlessKept(temporary, keep);
    if (fd >= 0)
        ::close(fd);
}

#else

// No lock to ask: a file a save has open cannot be removed here, and one untouched for a while
// was left.
class SaveLock {
public:
    explicit SaveLock(const QString&) {}
    int creationError() const { return 0; }  // the producer tells why it cannot write
};

void removeUnlessWritten(const QFileInfo& temporary, const AtomicFile::Keep& keep) {
    if (temporary.lastModified().secsTo(QDateTime::currentDateTime()) > kQuietSecondsOfALeftover)
        removeUnlessKept(temporary, keep);
}

#endif

// The temporaries in dir whose names pass test and that no running save writes. Only names of
// exactly our own pattern go, and no link: whatever else lies there is the user's.
void removeTemporaries(const QDir& dir, const std::function<bool(const QString& name)>& test,
                       const AtomicFile::Keep& keep = {}) {
    for (const QFileInfo& entry : dir.entryInfoList({kStem + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
        if (!entry.isSymLink() && test(entry.fileName()))
            removeUnlessWritten(entry, keep);
}

// Temporaries of the target that a killed save left behind, but those keep keeps.
void removeLeftovers(const QDir& dir, const QString& targetName, const AtomicFile::Keep& keep) {
    const QString prefix = temporaryStem(targetName);
    removeTemporaries(dir, [&](const QString& name) { return isTemporaryOf(name, prefix); }, keep);
}

}  // namespace

namespace AtomicFile {

bool isTemporaryName(const QString& fileName) {
    // The stem, at least one character of the target's name, a dot, the tag, the suffix.
    const qsizetype tagAt = fileName.size() - kSuffix.size() - kTagLength;
    if (tagAt < kStem.size() + 2 || !fileName.startsWith(kStem) || !fileName.endsWith(kSuffix) ||
        fileName.at(tagAt - 1) != u'.')
        return false;
    const QStringView tag = QStringView(fileName).mid(tagAt, kTagLength);
    return std::all_of(tag.begin(), tag.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

QString targetNameOf(const QString& temporaryName) {
    if (!isTemporaryName(temporaryName))
        return {};
    return temporaryName.mid(kStem.size(), temporaryName.size() - kStem.size() - 1 - kTagLength - kSuffix.size());
}

void removeLeftoversIn(const QString& folder, const Keep& keep) {
    if (!folder.isEmpty())
        removeTemporaries(QDir(folder), &isTemporaryName, keep);
}

void removeLeftoversOf(const QString& target) {
    const QFileInfo info(target);
    if (!target.isEmpty() && info.absoluteDir().exists())
        removeLeftovers(info.absoluteDir(), info.fileName(), {});
}

}  // namespace AtomicFile

namespace {

// Puts the written temporary under the target's name; the system's error number, 0 on success.
using Place = std::function<int(const QString& temp, const QString& target)>;

int replaceTarget(const QString& temp, const QString& target) {
    std::error_code ec;
    // std::filesystem::rename replaces an existing target in one step.
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(target).toStdString(), ec);
    if (!ec)
        return 0;
    const std::error_condition condition = ec.default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

void writeWith(const QString& target, const std::function<void(const QString& tempPath)>& produce, const AtomicFile::Keep& keep,
               const Place& place, bool undoPlace) {
    const QFileInfo info(target);
    const QDir dir = info.absoluteDir();
    if (!dir.exists())
        throw FileFailure::WriteFailure(target, FileFailure::writeReasonAt(target));
    removeLeftovers(dir, info.fileName(), keep);
    const QString temp = dir.filePath(temporaryName(info.fileName()));
    const SaveLock lock(temp);  // held until the rename is done
    if (const int error = lock.creationError())
        throw FileFailure::WriteFailure(target, FileFailure::writeReason(error, info.absoluteFilePath()));
    try {
        produce(temp);
        // On the disk before it takes the target's name: a rename must not outrun the data.
        if (const int number = DiskFlush::file(temp))
            throw FileFailure::WriteFailure(target, FileFailure::writeReason(number, info.absoluteFilePath()));
        if (const int number = place(temp, info.absoluteFilePath()))
            throw FileFailure::WriteFailure(target, FileFailure::writeReason(number, info.absoluteFilePath()));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // The new name on the disk too, before anyone counts on it (a move removes its source next).
    if (const int number = DiskFlush::folder(dir.absolutePath())) {
        if (undoPlace)
            QFile::remove(info.absoluteFilePath());  // a new file of this write alone: nothing stays under its name
        throw FileFailure::WriteFailure(target, FileFailure::writeReason(number, info.absoluteFilePath()));
    }
}

}  // namespace

namespace AtomicFile {

void write(const QString& target, const std::function<void(const QString& tempPath)>& produce, const Keep& keep) {
    writeWith(target, produce, keep, &replaceTarget, false);
}

void writeNew(const QString& target, const std::function<void(const QString& tempPath)>& produce) {
    writeWith(target, produce, {}, &FileMove::renameNew, true);
}

}  // namespace AtomicFile
