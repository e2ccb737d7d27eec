#include "platform/SingleInstance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString& name, const QString& folder) {
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
}

bool SingleInstance::acquire() { return lock_->isLocked() || lock_->tryLock(0); }

void SingleInstance::release() { lock_->unlock(); }
