#include "platform/DiskFlush.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DiskFlush {

#ifdef Q_OS_UNIX
namespace {

// What a path that cannot be opened to be flushed means.
enum class Unopened { Fails, HasNothingToFlush };

// Opens path with flags and flushes it: the error number, 0 on success.
int flushOpened(const QString& path, int flags, Unopened unopened) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return unopened == Unopened::Fails ? errno : 0;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace
#endif

int file(const QString& path) {
#ifdef Q_OS_UNIX
    return flushOpened(path, O_RDONLY, Unopened::Fails);
#else
    Q_UNUSED(path);
    return 0;
#endif
}

int folder(const QString& path) {
#ifdef Q_OS_UNIX
    const int result = flushOpened(path, O_RDONLY | O_DIRECTORY, Unopened::HasNothingToFlush);
    if (result == EINVAL || result == ENOSYS || result == ENOTSUP || result == EOPNOTSUPP)
        return 0;  // a filesystem that keeps no such entries to flush
    return result;
#else
    Q_UNUSED(path);
    return 0;
#endif
}

}  // namespace DiskFlush
