#include "platform/DiskFlush.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DiskFlush {

int file(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
#else
    Q_UNUSED(path);
    return 0;
#endif
}

int folder(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int result = ::fsync(fd) == 0 ? 0 : errno;
    if (result == EINVAL || result == ENOSYS || result == ENOTSUP || result == EOPNOTSUPP)
        result = 0;  // a filesystem that keeps no such entries to flush
    ::close(fd);
    return result;
#else
    Q_UNUSED(path);
    return 0;
#endif
}

}  // namespace DiskFlush
