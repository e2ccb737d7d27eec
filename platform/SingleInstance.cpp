#include "platform/SingleInstance.h"

#include "platform/FileFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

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

}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : file_(QDir(folder).filePath(name + QStringLiteral(".lock"))) {
    lock_ = std::make_unique<QLockFile>(file_);
    lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
}

SingleInstance::Taken SingleInstance::acquire() {
    if (lock_->isLocked() || lock_->tryLock(0))
        return {Held::ByThis, {}};
    if (lock_->error() == QLockFile::LockFailedError)
        return {Held::ByAnother, {}};
    return {Held::NotWritable, whyNotWritable(file_)};
}

void SingleInstance::release() { lock_->unlock(); }

QString SingleInstance::lockFile() const { return file_; }
