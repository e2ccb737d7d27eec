// The start of a program that goes on on its own (the word processor), watched for its first
// moments: how it ended within them and what it printed, or that it still runs, detached.
#include "platform/WatchedStart.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using State = WatchedStart::Outcome::State;

// GoogleTest builds a new fixture for each test, so scripts and marker files of one test cannot be
// found by another; the folder goes with the fixture.
class WatchedStartTest : public ::testing::Test {
protected:
    // Writes a shell script and returns its path. A second call with the same name replaces the
    // first script, which the owner's write permission allows.
    QString script(const char* name, const QString& body) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("#!/bin/sh\n") + body).toUtf8());
        // Closed before anyone runs it: this flushes the text, and Linux refuses to execute a file
        // still open for writing.
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(WatchedStartTest, AStartThatEndsWithinTheWatchIsToldAsItEnded) {
    const struct {
        const char* body;
        State state;
        // For a script killed by a signal this is the signal's number, as in the SIGSEGV case, so
        // it must be read together with crashed.
        int exitCode;
        bool crashed;
        // Standard output and standard error in one text, without the line break that echo puts at
        // the end.
        const char* printed;
    } cases[] = {
        {"echo handed on\nexit 0\n", State::EndedWithStatusZero, 0, false, "handed on"},
        {"echo 'cannot open display' >&2\nexit 2\n", State::EndedWithError, 2, false, "cannot open display"},
        {"echo one; echo two >&2\nkill -SEGV $$\n", State::EndedWithError, SIGSEGV, true, "one\ntwo"},
        {"exit 1\n", State::EndedWithError, 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const WatchedStart::Outcome outcome = WatchedStart::start(script("program", QString::fromUtf8(c.body)), {}, 10000);
        EXPECT_EQ(outcome.state, c.state);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.crashed, c.crashed);
        EXPECT_EQ(outcome.printed, QString::fromUtf8(c.printed));
    }
}

TEST_F(WatchedStartTest, AProgramThatCannotStartSaysWhy) {
    const QString plain = dir.filePath(QStringLiteral("plain"));
    // Creates an empty file without execute permission: it exists, so the reason has to differ
    // from that of a missing program.
    QFile(plain).open(QIODevice::WriteOnly);
    const struct {
        QString program;
        const char* reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")), "找不到这个程序"},
        {QStringLiteral("sorvane-no-such-program"), "找不到这个程序"},
        {plain, "没有运行它的权限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const WatchedStart::Outcome outcome = WatchedStart::start(c.program, {}, 10000);
        EXPECT_EQ(outcome.state, State::NotStarted);
        EXPECT_EQ(outcome.reason, QString::fromUtf8(c.reason));
    }
}

// A program still running when the watch ends goes on, in a session of its own, and gets
// each argument whole.
TEST_F(WatchedStartTest, AProgramStillRunningGoesOnDetached) {
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    const QString argsFile = dir.filePath(QStringLiteral("arguments"));
    // The order of the script's steps matters. The arguments are written first, and the process
    // number reaches its final name by a rename, so once that file is seen both files are
    // complete. exec puts sleep in the place of the shell under the same process number, so the
    // number written stays the right one.
    const QString program = script("program", QStringLiteral("printf '%s\\n' \"$@\" > '%1'\necho $$ > '%2.part'\n"
                                                             "mv '%2.part' '%2'\nexec sleep 30\n")
                                                  .arg(argsFile, pidFile));
    const QStringList arguments{QStringLiteral("--writer"), dir.filePath(QStringLiteral("带 空格 的.docx"))};
    // The watch of 300 has to run out long before the 30 seconds of sleep do, or the outcome would
    // not be Running.
    const WatchedStart::Outcome outcome = WatchedStart::start(program, arguments, 300);
    ASSERT_EQ(outcome.state, State::Running);
    // The watch may end before a slow shell has written its files, so their arrival is waited for
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 5000));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t running = pid_t(pid.readAll().trimmed().toInt());
    // toInt gives 0 for unreadable text, and kill with 0 would signal the test's own process
    // group; hence an ASSERT before any kill.
    ASSERT_GT(running, 0);
    // Signal 0 delivers nothing and only tells whether the process exists.
    EXPECT_EQ(::kill(running, 0), 0);
    EXPECT_NE(getsid(running), getsid(0));
    QFile args(argsFile);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // printf repeats its format for each argument, one line apiece. The path with blanks must come
    // back as one line; split at its blanks it would give several.
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts), arguments);
    ::kill(running, SIGKILL);  // the test started it
}

}  // namespace
