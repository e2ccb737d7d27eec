#include "platform/SingleInstance.h"

#include "platform/FileFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

std::function<void()>& beforeTakeover() {
    static std::function<void()> hook;
    return hook;
}

// Why no file like the lock can be written beside it, found by writing one there: QLockFile
// tells only that it failed.
QString whyNotWritable(const QString& lockFile) {
#ifdef Q_OS_UNIX
    const QByteArray probe =
        QFile::encodeName(lockFile + QStringLiteral(".probe-%1").arg(QCoreApplication::applicationPid()));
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
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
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
    if (lock_->isLocked() || lock_->tryLock(0))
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
