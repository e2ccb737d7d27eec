/*
 * Ignores the signal of an oversized write for the whole process and reads the soft file size
 * limit; outside Unix both functions do nothing.
 */
#include "platform/FileSizeLimit.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace FileSizeLimit {

void failWritesInsteadOfEnding() {
#ifdef Q_OS_UNIX
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    sigaction(SIGXFSZ, &ignored, nullptr);
#endif
}

std::optional<qint64> current() {
#ifdef Q_OS_UNIX
    struct rlimit limit {};
    // An unlimited size and a failed query both give nothing.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return qint64(limit.rlim_cur);
#endif
    return std::nullopt;
}

}  // namespace FileSizeLimit
