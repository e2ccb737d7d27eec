/*
 * Starts a program detached, with empty input and both outputs going to a temporary log, then
 * observes it for watchMs and returns its state with the end of that log. On Windows the calling
 * process waits on the program's handle itself. Elsewhere it forks a watcher, which forks the
 * program and sends one Report back through a pipe, while the caller runs an event loop until the
 * pipe becomes readable. The log has to outlive the watch, since it is read by name at the end.
 */
#include "platform/WatchedStart.h"

#include "platform/Subprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QProcess>
#include <windows.h>
#else
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

namespace WatchedStart {

namespace {

using State = Outcome::State;

// What the program printed into its log during the watch: the end, which tells most.
QString printedInto(const QString& log) {
    // Counted in bytes: a log of 10000 bytes is read from offset 6000, a shorter one from its
    // start. A log that cannot be opened yields an empty string, the same as a silent program.
    constexpr qint64 kKept = 4000;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kKept)
        file.seek(file.size() - kKept);
    return QString::fromLocal8Bit(file.read(kKept)).trimmed();
}

}  // namespace

#ifdef Q_OS_WIN

Outcome start(const QString& program, const QStringList& arguments, int watchMs) {
    Outcome outcome;
    QTemporaryFile log(QDir::temp().filePath(QStringLiteral("sorvane-start-XXXXXX.log")));
    if (!log.open()) {
        outcome.reason = log.errorString();
        return outcome;
    }
    Subprocess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Both streams append to the same file, so neither overwrites what the other has written.
    process.setStandardOutputFile(log.fileName(), QIODevice::Append);
    process.setStandardErrorFile(log.fileName(), QIODevice::Append);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        outcome.reason = process.errorString();
        return outcome;
    }
    // This stands if the process handle cannot be opened below: the start succeeded, but its end
    // cannot be observed.
    outcome.state = State::Running;
    if (HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid))) {
        // In short waits, the windows answering between them.
        const QDeadlineTimer watch(watchMs);
        DWORD waited = WAIT_TIMEOUT;
        // The handle is tested before the deadline, so even a watchMs of 0 notices a program that
        // ends within the first 20 ms wait.
        while ((waited = WaitForSingleObject(handle, 20)) == WAIT_TIMEOUT && !watch.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (waited == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(handle, &code);
            outcome.state = code == 0 ? State::EndedWithStatusZero : State::EndedWithError;
            outcome.exitCode = int(code);
        }
        CloseHandle(handle);
    }
    outcome.printed = printedInto(log.fileName());
    return outcome;
}

#else

namespace {

// What the watching child tells this program.
struct Report {
    int state;   // a State
    int status;  // the program's wait status, or the error of its exec
};

// The present flags are read first so that setting this one keeps the others.
void closeOnExec(int fd) { fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC); }

// A pipe may take fewer bytes than offered and a signal may interrupt the call, so it goes on from
// where it stopped; false means the rest could not be written.
bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

// Reads until size bytes or the end; the number read.
size_t readAll(int fd, void* data, size_t size) {
    char* bytes = static_cast<char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

// This clock does not jump when the system time is set, so the watch keeps its length. 5 s and
// 250000000 ns give 5250.
long long monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// The watching child, between its fork and its end: only calls that are safe after a fork of
// a process with threads. It starts the program in a session of its own, waits at most watchMs
// for it to end, tells what it saw, and ends, leaving the program to the system.
[[noreturn]] void watch(const char* path, char* const argv[], int input, int output, int reportFd, int watchMs) {
    // A freshly forked child leads no process group, so setsid can succeed. The program forked
    // below inherits the session and is cut off from this program's terminal.
    setsid();
    Report report{int(State::NotStarted), 0};
    // Tells a failed exec from a successful one. Both ends close on exec, so success shows as end
    // of file with no bytes read, while failure delivers the errno as one whole int.
    int execFailed[2];
    if (pipe(execFailed) != 0) {
        report.status = errno;
        writeAll(reportFd, &report, sizeof report);
        _exit(0);
    }
    closeOnExec(execFailed[0]);
    closeOnExec(execFailed[1]);
    const pid_t program = fork();
    if (program == 0) {
        // The copies dup2 makes do not carry close-on-exec, so these three survive execv. Both
        // outputs share one file offset and therefore do not overwrite each other.
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        Subprocess::restoreSignalsInChild();
        execv(path, argv);
        // Reached only when execv failed. The errno is saved before another call can change it,
        // and _exit skips the exit handlers and buffered output inherited from the parent.
        const int error = errno;
        writeAll(execFailed[1], &error, sizeof error);
        _exit(127);
    }
    // Must come before the read below: with the watcher's own write end open, a successful exec
    // would never show as end of file.
    close(execFailed[1]);
    int error = 0;
    if (program < 0) {
        report.status = errno;
    } else if (readAll(execFailed[0], &error, sizeof error) == sizeof error) {
        while (waitpid(program, nullptr, 0) < 0 && errno == EINTR) {
        }
        report.status = error;
    } else {
        report.state = int(State::Running);
        // Polls about every 10 ms, as waitpid has no timeout. The program is looked at before the
        // clock, so a watchMs of 0 still gives one look; a waitpid error other than EINTR ends the
        // watch with Running reported.
        const long long end = monotonicMs() + watchMs;
        for (;;) {
            int status = 0;
            const pid_t ended = waitpid(program, &status, WNOHANG);
            if (ended == program) {
                report = {int(status == 0 ? State::EndedWithStatusZero : State::EndedWithError), status};
                break;
            }
            if ((ended < 0 && errno != EINTR) || monotonicMs() >= end)
                break;
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    writeAll(reportFd, &report, sizeof report);
    _exit(0);
}

// Waits until fd can be read with the event loop running, so that the windows repaint and
// answer meanwhile. Without an application, or when the loop is ended from elsewhere, the read
// that follows waits.
void waitAnsweringUntilReadable(int fd) {
    if (!QCoreApplication::instance())
        return;
    QEventLoop loop;
    // End of file counts as readable too, so a watcher that dies without reporting also ends the
    // loop.
    QSocketNotifier readable(fd, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
}

QString systemReason(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("找不到这个程序");
    case EACCES:
        return QStringLiteral("没有运行它的权限");
    case ENOEXEC:
        return QStringLiteral("它不是可以运行的程序");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

Outcome start(const QString& program, const QStringList& arguments, int watchMs) {
    Outcome outcome;
    // A program given with a slash is not looked up; if it is missing, that comes back as ENOENT
    // from execv.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        outcome.reason = systemReason(ENOENT);
        return outcome;
    }
    // The file is removed when this object is destroyed. A program still running then keeps its
    // descriptors and writes on into the unlinked file.
    QTemporaryFile log(QDir::temp().filePath(QStringLiteral("sorvane-start-XXXXXX.log")));
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int reportPipe[2] = {-1, -1};
    if (!log.open() || input < 0 || pipe(reportPipe) != 0) {
        outcome.reason = QString::fromLocal8Bit(std::strerror(errno));
        if (input >= 0)
            close(input);
        return outcome;
    }
    closeOnExec(reportPipe[0]);
    closeOnExec(reportPipe[1]);
    // Everything the children need is made before the fork: they allocate nothing.
    QByteArrayList encoded{QFile::encodeName(path)};
    for (const QString& argument : arguments)
        encoded << QFile::encodeName(argument);
    // These pointers lead into the buffers of encoded, so they are taken only once that list is
    // complete, and it must stay unchanged until the fork. execv needs the closing null pointer.
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t watcher = fork();
    if (watcher == 0)
        watch(encoded.first().constData(), argv.data(), input, log.handle(), reportPipe[1], watchMs);
    // Saved at once, because the close calls below may change errno.
    const int forkError = errno;
    close(input);
    // With this copy left open, the read end would never reach end of file if the watcher died
    // before reporting.
    close(reportPipe[1]);
    Report report{int(State::NotStarted), forkError};
    if (watcher > 0)
        waitAnsweringUntilReadable(reportPipe[0]);
    const bool told = watcher > 0 && readAll(reportPipe[0], &report, sizeof report) == sizeof report;
    close(reportPipe[0]);
    // Reaps the watcher so that it does not stay a zombie. The wait is short after a report, since
    // the watcher exits right after writing it.
    if (watcher > 0)
        while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
        }
    if (!told) {
        outcome.reason = watcher > 0 ? QStringLiteral("启动它的过程意外中断") : systemReason(forkError);
        return outcome;
    }
    outcome.state = State(report.state);
    switch (outcome.state) {
    case State::NotStarted:
        outcome.reason = systemReason(report.status);
        return outcome;
    case State::EndedWithError:
        // The raw wait status is taken apart here: exit status 3 gives crashed false and exitCode
        // 3, death by signal 11 gives crashed true and exitCode 11.
        outcome.crashed = WIFSIGNALED(report.status);
        outcome.exitCode = outcome.crashed ? WTERMSIG(report.status) : WEXITSTATUS(report.status);
        break;
    case State::Running:
    case State::EndedWithStatusZero:
        break;
    }
    outcome.printed = printedInto(log.fileName());
    return outcome;
}

#endif

}  // namespace WatchedStart
