#include "platform/SingleInstance.h"

#include "platform/FileFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::function<void()>& beforeTakeover() {
    static std::function<void()> hook;
    return hook;
}

const QString kProbeMark = QStringLiteral(".probe-");

// Why no file like the lock can be written beside it, found by writing one there: QLockFile
// tells only that it failed. The probe is named after the process, so that one a start killed
// meanwhile left is told from a running start's (removeProbesOfEndedStarts).
QString whyNotWritable(const QString& lockFile) {
#ifdef Q_OS_UNIX
    const QByteArray probe =
        QFile::encodeName(lockFile + kProbeMark + QString::number(QCoreApplication::applicationPid()));
    int error = 0;
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
    } else {
        const char content[64] = {};  // about as long as a lock's
        if (::write(fd, content, sizeof content) != ssize_t(sizeof content))
            error = errno ? errno : ENOSPC;
        ::close(fd);
        ::unlink(probe.constData());
    }
    if (error)
        return FileFailure::writeReason(error, lockFile);
#endif
    return FileFailure::writeReasonAt(lockFile);
}

// Removes the probe files of starts that ended before they could remove them (killed while
// probing); a running start's stays.
void removeProbesOfEndedStarts(const QString& lockFile) {
#ifdef Q_OS_UNIX
    const QFileInfo lock(lockFile);
    const QString prefix = lock.fileName() + kProbeMark;
    for (const QString& name : lock.dir().entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool number = false;
        const qint64 pid = name.mid(prefix.size()).toLongLong(&number);
        if (number && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(lock.dir().filePath(name));
    }
#else
    Q_UNUSED(lockFile)
#endif
}

// QLockFile takes over a lock whose owner it reads and finds dead; one whose owner cannot be read
// (a power cut left it empty) it leaves for ever. No process holds such a lock (an owner holds
// its lock from before it writes into it): it goes, and true.
bool removeUnheldUnreadable(const QLockFile& lock, const QString& file) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (const std::function<void()> hook = beforeTakeover())
        hook();
    // Only the file opened here, still under its name: another start that found the same lock
    // may have taken it over since, its own new lock now under the name.
    struct stat opened {};
    struct stat named {};
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
                         ::stat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
                         opened.st_ino == named.st_ino && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
#else
    return QFile::remove(file);  // a lock its owner holds open cannot be removed
#endif
}

}  // namespace

QString SingleInstance::whyNotWritable() const { return ::whyNotWritable(file_); }

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : file_(QDir(folder).filePath(name + QStringLiteral(".lock"))) {
    lock_ = std::make_unique<QLockFile>(file_);
    lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
}

SingleInstance::Taken SingleInstance::acquire() {
    if (lock_->isLocked())
        return {Held::ByThis, {}};
    removeProbesOfEndedStarts(file_);
    if (lock_->tryLock(0))
        return {Held::ByThis, {}};
    if (lock_->error() == QLockFile::LockFailedError && removeUnheldUnreadable(*lock_, file_) && lock_->tryLock(0))
        return {Held::ByThis, {}};
    if (lock_->error() == QLockFile::LockFailedError)
        return {Held::ByAnother, {}};
    return {Held::NotWritable, whyNotWritable()};
}

void SingleInstance::release() { lock_->unlock(); }

QString SingleInstance::lockFile() const { return file_; }

void SingleInstance::setBeforeTakeoverForTests(std::function<void()> hook) { beforeTakeover() = std::move(hook); }
