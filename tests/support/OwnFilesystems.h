#pragma once
// Filesystems of a test's own: a child process with a mount namespace of its own mounts small
// ones (the tests run as root; elsewhere they skip), and a limit on file sizes cuts writes short.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ownfs {

// Runs check in a child process of the test and returns what it reported, and how it ended
// when a signal ended it (as one past a limit on file sizes does).
inline QByteArray inChild(const std::function<QByteArray()>& check) {
    int fds[2];
    if (pipe(fds) != 0)
        return "skip: no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const QByteArray report = check();
        [[maybe_unused]] const auto written = ::write(fds[1], report.constData(), size_t(report.size()));
        _exit(0);  // nothing of the test's process is torn down in the child
    }
    close(fds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(fds[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFSIGNALED(status))
        report += "\nended by the signal " + QByteArray(::strsignal(WTERMSIG(status)));
    return pid < 0 ? QByteArray("skip: no child process") : report;
}

// The same with a mount namespace of the child's own (a filesystem it mounts is its alone);
// "skip: ..." where none can be made.
inline QByteArray inOwnMountNamespace(const std::function<QByteArray()>& check) {
    return inChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "skip: no mount namespace: " + QByteArray(std::strerror(errno));
        return check();
    });
}

// A child's report judged by the test: skipped where the child's world could not be made,
// else nothing found.
inline void expectNothingFound(const QByteArray& report) {
    if (report.startsWith("skip: "))
        GTEST_SKIP() << report.constData();
    EXPECT_EQ(report, QByteArray()) << report.constData();
}

// A small filesystem of its own at folder (made when missing), in the namespace of the caller.
inline bool mountSmall(const QString& folder, const char* size) {
    return QDir().mkpath(folder) && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size) == 0;
}

// Makes the filesystem mounted at folder read-only.
inline bool makeReadOnly(const QString& folder) {
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Fills the filesystem of folder to its last byte with a file "filler".
inline void fill(const QString& folder) {
    const int fd = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT, 0644);
    const QByteArray chunk(4096, 'x');
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

// Cuts every later write of this process short past bytes of a file (SIGXFSZ ignored, so the
// write fails instead of ending the process); false when the limit cannot be set.
inline bool limitFileSizes(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit {bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The same as the shell's "ulimit -f" sets it: a write past it ends this process by the signal
// SIGXFSZ, unless the code run here ignores it.
inline bool limitFileSizesAsTheShellDoes(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit limit {bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// What a check found wrong ("" for nothing).
struct Findings {
    QStringList wrong;
    void expect(bool holds, const QString& what) {
        if (!holds)
            wrong << what;
    }
    QByteArray report() const { return wrong.join(QStringLiteral("\n")).toUtf8(); }
};

}  // namespace ownfs
