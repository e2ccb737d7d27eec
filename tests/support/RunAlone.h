#pragma once
// A fork copies only the thread that called it: a lock another thread of the test process held
// at that moment (the C library's, Qt's) stays locked in the child, which then hangs. A test
// that forks a child running the program, run after tests that left threads behind, runs again
// alone in a process of its own, where it forks before any other thread exists.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace runalone {

inline qsizetype threadCount() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// True when the current test was run again alone (its failure, if any, added here); false when
// it runs here, in a process with no other thread.
inline bool ranElsewhere() {
    static const char kAlone[] = "SORVANE_TEST_RUN_ALONE";
    if (threadCount() <= 1 || qEnvironmentVariableIsSet(kAlone))
        return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess alone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kAlone), QStringLiteral("1"));
    alone.setProcessEnvironment(environment);
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    alone.waitForFinished(-1);
    if (alone.exitStatus() != QProcess::NormalExit || alone.exitCode() != 0)
        ADD_FAILURE() << "run alone:\n" << alone.readAll().toStdString();
    return true;
}

}  // namespace runalone
