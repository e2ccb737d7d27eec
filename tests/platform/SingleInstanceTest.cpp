// The takeover of a lock no process holds, at the edges of its timing: a start that finds an
// empty lock together with another, and a start killed while it looked into why its folder
// takes no lock.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A lock as a power cut leaves one just made: the file is there, empty.
void leaveEmptyLock(const QString& folder) { QFile(QDir(folder).filePath(QStringLiteral("Mervalt.lock"))).open(QIODevice::WriteOnly); }

// Two starts find the same empty lock. The first takes it over whole (removes it and takes a
// new one) while the second is between finding the file and removing it: the second must not
// remove the first one's new lock, and is refused.
TEST(SingleInstance, TwoStartsFindingOneEmptyLockNeverBothTakeIt) {
    QTemporaryDir dir;
    leaveEmptyLock(dir.path());
    SingleInstance first(QStringLiteral("Mervalt"), dir.path());
    SingleInstance second(QStringLiteral("Mervalt"), dir.path());
    SingleInstance::Held firstHeld = SingleInstance::Held::NotWritable;
    SingleInstance::setBeforeTakeoverForTests([&] {
        SingleInstance::setBeforeTakeoverForTests({});  // the first start runs through
        firstHeld = first.acquire().held;
    });
    const SingleInstance::Held secondHeld = second.acquire().held;
    SingleInstance::setBeforeTakeoverForTests({});
    EXPECT_EQ(firstHeld, SingleInstance::Held::ByThis);
    EXPECT_EQ(secondHeld, SingleInstance::Held::ByAnother);
    EXPECT_TRUE(QFile::exists(first.lockFile()));
}

// The file a start writes to learn why its folder takes no lock: one that a start killed in the
// middle left behind goes at the next start; one of a start still running stays.
TEST(SingleInstance, AProbeFileOfAKilledStartGoesAtTheNextStart) {
    QTemporaryDir dir;
    QProcess killed;
    killed.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(killed.waitForStarted());
    const qint64 dead = killed.processId();
    killed.kill();
    killed.waitForFinished();
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());
    const QString left = dir.filePath(QStringLiteral("Mervalt.lock.probe-%1").arg(dead));
    const QString live = dir.filePath(QStringLiteral("Mervalt.lock.probe-%1").arg(running.processId()));
    for (const QString& probe : {left, live})
        QFile(probe).open(QIODevice::WriteOnly);
    SingleInstance instance(QStringLiteral("Mervalt"), dir.path());
    EXPECT_EQ(instance.acquire().held, SingleInstance::Held::ByThis);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(live));
    running.kill();
    running.waitForFinished();
}

}  // namespace
