#include "platform/Subprocess.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

Subprocess::Subprocess(QObject* parent) : QProcess(parent) {
#ifdef Q_OS_UNIX
    setChildProcessModifier(&Subprocess::restoreSignalsInChild);
#endif
}

void Subprocess::restoreSignalsInChild() {
#ifdef Q_OS_UNIX
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGXFSZ})
        sigaction(signal, &defaults, nullptr);
#endif
}
