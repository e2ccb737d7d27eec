#pragma once
// Processes of a test: a program killed halfway is a child killed by the test.
#include <QByteArray>
#include <csignal>
#include <functional>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

// A process of the test that ends when the test is through with it.
struct Child {
    explicit Child(pid_t id = -1) : pid(id) {}
    Child(Child&& other) noexcept : pid(other.pid) { other.pid = -1; }
    Child& operator=(Child&& other) noexcept {
        kill();
        std::swap(pid, other.pid);
        return *this;
    }
    pid_t pid;
    void kill() {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~Child() { kill(); }
};

// Runs work in a child process, which tells the line it returns and waits to be killed; work
// may tell it through the pipe itself, and never return.
inline Child runInChild(const std::function<QByteArray(int tellTo)>& work, QByteArray* told) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return Child();
    Child child(fork());
    if (child.pid == 0) {
        const QByteArray line = work(pipeFds[1]) + '\n';
        [[maybe_unused]] const auto written = ::write(pipeFds[1], line.constData(), size_t(line.size()));
        for (;;)
            pause();
    }
    close(pipeFds[1]);
    QByteArray line;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeFds[0]);
    *told = line;
    return child;
}

