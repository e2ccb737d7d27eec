#include "platform/FileSizeLimit.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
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

}  // namespace FileSizeLimit
