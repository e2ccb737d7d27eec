#include "platform/Subprocess.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

Subprocess::Subprocess(QObject* parent) : QProcess(parent) {
#ifdef Q_OS_UNIX
    setChildProcessModifier(&Subprocess::restoreSignalsInChild);
#endif
}

void Subprocess::startsOwnGroup() {
#ifdef Q_OS_UNIX
    setChildProcessModifier([] {
        restoreSignalsInChild();
        ::setpgid(0, 0);
    });
#endif
}

void Subprocess::endGroup() {
#ifdef Q_OS_UNIX
    // The group exists while its leader runs (it has not been waited for): the signal cannot
    // reach a group of another program.
    if (state() != QProcess::NotRunning && processId() > 0)
        ::kill(-pid_t(processId()), SIGKILL);
#endif
    kill();
    waitForFinished(5000);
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
