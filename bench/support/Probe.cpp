/*
 * Holds both ends of a measurement in a child process. In the child, runIfAsked picks the probe,
 * which shows a window and reports on standard output; in the bench, secondsToShown and
 * peakMegabytes start the same executable, read its lines through answerOf and nextLine, and let
 * finish wait for the exit. The lines printed and the lines expected must therefore change
 * together. A probe that fails returns a nonzero code, and the bench end throws AppError.
 */
#include "support/Probe.h"

#include "app/CommandSet.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

namespace probe {

namespace {

// The peak resident set of this process, in kB, from /proc/self/status.
long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   51200 kB" loses its six-character label, is trimmed and gives
    // 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void say(const char* line) {
    std::printf("%s\n", line);
    // Standard output into a pipe is buffered in blocks: without the flush the line would arrive
    // late and the time to the shown window would come out too long.
    std::fflush(stdout);
}

void sayPeakMemory() { std::printf("VmHWM %ld\n", peakResidentKb()); }

int shownBare() {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    window.setCentralWidget(new QTreeWidget);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    say("shown");
    sayPeakMemory();
    return 0;
}

// The program's main window in the stored user mode (the bench stores "unit"), in a work
// folder of its own; with a list file, the list then opened through the program's open
// command. The peak memory is told last.
int shownProgram(const QString& listFile) {
    // Declared first and so destroyed last, after the window and the workspace that use the
    // folder.
    QTemporaryDir work;
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    Workspace workspace(Paths{QCoreApplication::applicationDirPath(), work.path()});
    MainWindow window(workspace);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    say("shown");
    if (!listFile.isEmpty()) {
        // Queued before the trigger, since the command's file dialog takes its answer from here.
        dialogs.fileAnswers << listFile;
        window.commandSet().action(QStringLiteral("O1"))->trigger();
        QCoreApplication::processEvents();
        // Any message box, or a tree without exactly one top-level item, counts as a failed
        // opening; the memory line is then not printed.
        if (!dialogs.messageTexts().isEmpty() || window.projectTree()->topLevelItemCount() != 1)
            return 1;
    }
    sayPeakMemory();
    return 0;
}

// Waits for the child's next line.
QByteArray nextLine(QProcess& child) {
    // A whole line may already be buffered, so that is checked before waiting. Each wait lasts up
    // to two minutes and also ends when the child exits.
    while (!child.canReadLine())
        if (!child.waitForReadyRead(120000))
            throw AppError(QStringLiteral("the probe gave no answer: %1").arg(QString::fromLocal8Bit(child.readAllStandardError())));
    return child.readLine().trimmed();
}

QByteArray answerOf(QProcess& child, const QStringList& arguments) {
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForStarted())
        throw AppError(QStringLiteral("the probe did not start"));
    return nextLine(child);
}

void finish(QProcess& child) {
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        throw AppError(QStringLiteral("the probe failed"));
}

}  // namespace

std::optional<int> runIfAsked(int argc, char** argv) {
    // Only the first argument is looked at, and an ordinary bench run returns here before a
    // QApplication is made.
    if (argc < 2 || !QString::fromLocal8Bit(argv[1]).startsWith(QLatin1String("--probe=")))
        return std::nullopt;
    QApplication app(argc, argv);
    Program::setupApplication(app);
    const QString probe = QString::fromLocal8Bit(argv[1]);
    if (probe == kBareStart)
        return shownBare();
    if (probe == kStart)
        return shownProgram(QString());
    if (probe == kOpen && argc > 2)
        return shownProgram(QString::fromLocal8Bit(argv[2]));
    return 2;
}

double secondsToShown(const QStringList& arguments) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    if (answerOf(child, arguments) != "shown")
        throw AppError(QStringLiteral("the probe did not show its window"));
    // Read before finish, so that the child's remaining work and its exit are not timed.
    const double seconds = timer.nsecsElapsed() / 1e9;
    finish(child);
    return seconds;
}

double peakMegabytes(const QStringList& arguments) {
    QProcess child;
    QByteArray answer = answerOf(child, arguments);
    while (answer == "shown")
        answer = nextLine(child);
    finish(child);
    if (!answer.startsWith("VmHWM "))
        throw AppError(QStringLiteral("the probe did not tell its memory"));
    // The kernel's kB are 1024 bytes: 51200 gives 52.4288 megabytes.
    return answer.mid(6).toDouble() * 1024 / 1e6;
}

}  // namespace probe
