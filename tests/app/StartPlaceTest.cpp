// A lock that cannot be written is not another program. A start whose work base takes no file
// (its disk full) says which folder and why, over its main window, and works in the per-user
// data folder, where one program per user still runs at a time; where no folder takes the lock
// it says so and ends with an error.
#include "AppFixture.h"
#include "FocusTakingDialogs.h"
#include "app/Program.h"
#include "app/StartForm.h"
#include "app/StartPlace.h"
#include "app/files/StartNotices.h"
#include "support/Keyboard.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <optional>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A run of the program, as the clerk sees it.
struct ProgramRun {
    int exitCode = -1;
    bool formShown = false;
    QStringList overTheWindow;  // what the boxes over the shown main window said
    QStringList alone;          // what the boxes with no window of the program under them said
    QStringList lockedIn;       // of the folders watched, those holding the lock while the window was shown
};

// Runs the whole program: Enter confirms its start form, its main window is closed a moment
// after it shows.
ProgramRun runProgram(FocusTakingDialogs& boxes, const Paths& paths, const QStringList& watched) {
    ProgramRun run;
    auto over = std::make_shared<QList<bool>>();
    boxes.onMessage = [over] {
        const QWidget* owner = QtDialogs::boxOwner();
        *over << (qobject_cast<const MainWindow*>(owner) && owner->isVisible());
    };
    boxes.shown.clear();
    int ticksShown = 0;
    QTimer guard;
    guard.setInterval(20);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<StartForm*>(QApplication::activeModalWidget())) {
            run.formShown = true;
            if (QTest::qWaitForWindowActive(form))
                keyboard::press(Qt::Key_Return);
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(widget) && widget->isVisible()) {
                if (++ticksShown == 1)
                    for (const QString& folder : watched)
                        if (QFile::exists(QDir(folder).filePath(QStringLiteral("Mervalt.lock"))))
                            run.lockedIn << folder;
                if (ticksShown == 10)
                    QCoreApplication::quit();
                return;
            }
    });
    guard.start();
    run.exitCode = Program::run(paths);
    guard.stop();
    boxes.onMessage = {};
    const QStringList said = boxes.messageTexts();
    for (qsizetype i = 0; i < said.size(); ++i)
        (over->value(i) ? run.overTheWindow : run.alone) << said[i];
    return run;
}

// A lock "Mervalt.lock" in folder held by a live process, as a running program leaves it.
void holdLock(const QString& folder, qint64 owner) {
    QDir().mkpath(folder);
    QFile lock(QDir(folder).filePath(QStringLiteral("Mervalt.lock")));
    if (lock.open(QIODevice::WriteOnly))
        lock.write(QByteArray::number(owner) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// A lock "Mervalt.lock" in folder left by a program killed long ago.
void leaveLockOfAKilledProgram(const QString& folder) {
    QProcess killed;
    killed.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    killed.waitForStarted();
    const qint64 pid = killed.processId();
    killed.kill();
    killed.waitForFinished();
    holdLock(folder, pid);
}

// A lock "Mervalt.lock" in folder as a power cut leaves a lock just made: the file is there,
// what it was to hold never reached the disk.
void leaveEmptyLock(const QString& folder) {
    QDir().mkpath(folder);
    QFile(QDir(folder).filePath(QStringLiteral("Mervalt.lock"))).open(QIODevice::WriteOnly);
}

// Takes every file a filesystem has room for, so that not even a folder can be made on it.
void fillToTheLastFile(const QString& folder) {
    ownfs::fill(folder);
    for (int i = 0; QFile(QDir(folder).filePath(QStringLiteral("f%1").arg(i))).open(QIODevice::WriteOnly); ++i) {
    }
}

class StartPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (runalone::ranElsewhere())
            GTEST_SKIP() << "run alone in a process of its own, with the result there";
        Settings::setUserType(QStringLiteral("personal"));
        data.emplace("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        DesktopLauncher::setOpenerForTests([](const QString&) { return true; });
        WordEditor::setSearchFoldersForTests({root.path()});
    }
    void TearDown() override {
        DesktopLauncher::setOpenerForTests({});
        WordEditor::setSearchFoldersForTests({});
        data.reset();
    }

    QString program() const { return root.filePath(QStringLiteral("程序")); }
    QString dataHome() const { return root.filePath(QStringLiteral("data")); }
    // Where the program keeps its per-user data, under dataHome().
    static QString perUser() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

    // The program run in a process of its own, in the folders prepare makes (on disks of its own,
    // in the same process; "skip: ..." where it cannot), working in paths as the start finds them.
    QByteArray runOnOwnDisks(const std::function<QString()>& prepare, const Paths& paths,
                             const std::function<void(ownfs::Findings&, const ProgramRun&)>& judge) {
        return ownfs::inOwnMountNamespace([&] {
            ownfs::Findings found;
            const OwnTempFolder temp(root.path());
            QDir().mkpath(program());
            if (const QString skip = prepare(); !skip.isEmpty())
                return skip.toUtf8();
            FocusTakingDialogs& boxes = installFocusTakingDialogs();
            judge(found, runProgram(boxes, paths, {program(), perUser()}));
            return found.report();
        });
    }

    // The program folder on a small disk of its own, full to its last byte, the program run on
    // it after prepare.
    QByteArray runOnAFullProgramFolder(const std::function<QString()>& prepare,
                                       const std::function<void(ownfs::Findings&, const ProgramRun&)>& judge) {
        return runOnOwnDisks(
            [&] {
                if (!ownfs::mountSmall(program(), "size=16k"))
                    return QStringLiteral("skip: no tmpfs");
                ownfs::fill(program());
                return prepare();
            },
            Paths{program(), program()}, judge);
    }

    QTemporaryDir root;
    std::optional<EnvironmentOverride> data;  // the per-user folder under dataHome()
};

TEST_F(StartPlace, AFullProgramFolderIsSaidAndTheProgramWorksInThePerUserFolder) {
    const QByteArray report = runOnAFullProgramFolder([] { return QString(); }, [&](ownfs::Findings& found, const ProgramRun& run) {
        found.expect(run.formShown, QStringLiteral("no start form"));
        found.expect(run.exitCode == 0, QStringLiteral("exit code %1").arg(run.exitCode));
        found.expect(run.lockedIn == QStringList{perUser()}, QStringLiteral("locked in: ") + run.lockedIn.join(u'|'));
        const QString box = run.overTheWindow.value(0);
        found.expect(run.overTheWindow.size() == 1 && run.alone.isEmpty(),
                     QStringLiteral("boxes over the window: %1; alone: %2").arg(run.overTheWindow.join(u'|'), run.alone.join(u'|')));
        found.expect(box.contains(QStringLiteral("“%1”").arg(shown(program()))) && box.contains(QStringLiteral("磁盘已满")) &&
                         box.contains(QStringLiteral("“%1”").arg(shown(perUser()))),
                     QStringLiteral("the box names neither the folder, why, nor where the program works: ") + box);
    });
    ownfs::expectNothingFound(report);
}

// Another program of this user already works in the per-user folder: a start ends silently, one
// program per user, whether its program folder is still full or has room again (and it leaves no
// lock there).
TEST_F(StartPlace, OneProgramPerUserRunsInThePerUserFolder) {
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    const auto holdTheOthersLock = [&] {
        holdLock(perUser(), other.processId());
        return QString();
    };
    const auto endsSilently = [&](ownfs::Findings& found, const ProgramRun& run) {
        found.expect(!run.formShown, QStringLiteral("a start form"));
        found.expect(run.exitCode == 0, QStringLiteral("exit code %1").arg(run.exitCode));
        found.expect(run.overTheWindow.isEmpty() && run.alone.isEmpty(),
                     QStringLiteral("boxes: ") + (run.overTheWindow + run.alone).join(u'|'));
    };
    {
        SCOPED_TRACE("the program folder full");
        ownfs::expectNothingFound(runOnAFullProgramFolder(holdTheOthersLock, endsSilently));
    }
    {
        SCOPED_TRACE("the program folder with room again");
        ownfs::expectNothingFound(runOnOwnDisks(holdTheOthersLock, Paths{program(), program()},
                                                [&](ownfs::Findings& found, const ProgramRun& run) {
                                                    endsSilently(found, run);
                                                    found.expect(!QFile::exists(QDir(program()).filePath(QStringLiteral("Mervalt.lock"))),
                                                                 QStringLiteral("a lock left in the program folder"));
                                                }));
    }
    other.kill();
    other.waitForFinished();
}

// No folder takes the lock: one box, alone, names each folder the program could work in and its
// own cause: a read-only program folder (where the start works in the per-user folder without a
// word) too, and the cause of a per-user folder that could not be made is the disk's; the
// program ends with an error.
TEST_F(StartPlace, NoFolderTakingTheLockNamesEachFolderAndItsCause) {
    const QString programReadOnly = QStringLiteral("该磁盘只能读取，不能写入");
    const QString full = QStringLiteral("磁盘已满");
    const QString aFile = QStringLiteral("“%1”是一个文件，不是文件夹").arg(shown(perUser()));
    enum class PerUser { NoRoom, AFile, ReadOnly };  // no room left on its disk, not even for a folder
    const struct {
        const char* road;
        bool programReadOnly;  // else full
        PerUser perUserFolder;
        QString programCause;
        QString perUserCause;
    } roads[] = {
        {"a read-only program folder, no room for the per-user folder", true, PerUser::NoRoom, programReadOnly, full},
        {"a read-only program folder, a file in the per-user folder's place", true, PerUser::AFile, programReadOnly, aFile},
        {"a full program folder, a file in the per-user folder's place", false, PerUser::AFile, full, aFile},
        {"a full program folder, the per-user folder on a read-only disk", false, PerUser::ReadOnly, full, programReadOnly},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const QByteArray report = runOnOwnDisks(
            [&] {
                if (!ownfs::mountSmall(program(), "size=16k") || !ownfs::mountSmall(dataHome(), "size=16k,nr_inodes=16"))
                    return QStringLiteral("skip: no tmpfs");
                if (r.programReadOnly && !ownfs::makeReadOnly(program()))
                    return QStringLiteral("skip: no read-only tmpfs");
                if (!r.programReadOnly)
                    ownfs::fill(program());
                switch (r.perUserFolder) {
                case PerUser::NoRoom: fillToTheLastFile(dataHome()); break;
                case PerUser::AFile:
                    QDir().mkpath(QFileInfo(perUser()).absolutePath());
                    QFile(perUser()).open(QIODevice::WriteOnly);
                    break;
                case PerUser::ReadOnly:
                    if (!QDir().mkpath(perUser()) || !ownfs::makeReadOnly(dataHome()))
                        return QStringLiteral("skip: no read-only tmpfs");
                    break;
                }
                return QString();
            },
            // The work base the start finds: the program folder where it takes a file, else the
            // per-user folder.
            Paths{program(), r.programReadOnly ? perUser() : program()},
            [&](ownfs::Findings& found, const ProgramRun& run) {
                found.expect(!run.formShown, QStringLiteral("a start form"));
                found.expect(run.exitCode != 0, QStringLiteral("exit code 0"));
                const QString box = run.alone.value(0);
                found.expect(run.alone.size() == 1 && run.overTheWindow.isEmpty(),
                             QStringLiteral("boxes alone: %1; over a window: %2").arg(run.alone.join(u'|'), run.overTheWindow.join(u'|')));
                found.expect(box.contains(QStringLiteral("“%1”").arg(shown(program()))) && box.contains(r.programCause),
                             QStringLiteral("the box names not the program folder and its cause: ") + box);
                found.expect(box.contains(QStringLiteral("“%1”").arg(shown(perUser()))) && box.contains(r.perUserCause) &&
                                 !box.contains(QStringLiteral("文件夹不存在")),
                             QStringLiteral("the box names not the per-user folder and its cause: ") + box);
            });
        ownfs::expectNothingFound(report);
    }
}

// A program of this user runs, working in its own program folder, which takes files: a start whose
// work base takes no lock (it would work in the per-user folder) ends silently, whatever came
// first: one program per user.
TEST_F(StartPlace, AStartThatWouldWorkInThePerUserFolderEndsWhileAProgramRunsFromAnother) {
    const QString writable = root.filePath(QStringLiteral("可写的程序"));
    QDir().mkpath(writable);
    const ::StartPlace running = takeStartPlace(Paths{writable, writable});
    ASSERT_EQ(running.verdict, ::StartPlace::Verdict::Go) << running.notice.toStdString();
    const QString aFile = root.filePath(QStringLiteral("一个文件"));
    QFile(aFile).open(QIODevice::WriteOnly);
    const QString noLock = QDir(aFile).filePath(QStringLiteral("程序"));  // a file stands in its path
    const ::StartPlace second = takeStartPlace(Paths{noLock, noLock});
    EXPECT_EQ(second.verdict, ::StartPlace::Verdict::AnotherRuns) << second.notice.toStdString();
}

// A lock no live program holds is taken over: one a killed program left, and an empty one, as a
// power cut leaves a lock just made, in the folder the program works in.
TEST_F(StartPlace, ALockNoProgramHoldsIsTakenOver) {
    const struct {
        const char* road;
        bool programFull;  // the program works in the per-user folder
        void (*leave)(const QString& folder);
    } roads[] = {
        {"a killed program's lock in the per-user folder", true, leaveLockOfAKilledProgram},
        {"an empty lock in the per-user folder", true, leaveEmptyLock},
        {"an empty lock in the program folder", false, leaveEmptyLock},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const QString place = r.programFull ? perUser() : program();
        const auto judge = [&](ownfs::Findings& found, const ProgramRun& run) {
            found.expect(run.formShown, QStringLiteral("no start form"));
            found.expect(run.exitCode == 0, QStringLiteral("exit code %1").arg(run.exitCode));
            found.expect(run.alone.isEmpty(), QStringLiteral("boxes alone: ") + run.alone.join(u'|'));
            found.expect(run.lockedIn.contains(place), QStringLiteral("locked in: ") + run.lockedIn.join(u'|'));
        };
        const auto leave = [&] {
            r.leave(place);
            return QString();
        };
        const QByteArray report = r.programFull ? runOnAFullProgramFolder(leave, judge) : runOnOwnDisks(leave, Paths{program(), program()}, judge);
        ownfs::expectNothingFound(report);
    }
}

// What an earlier start kept and did not get to tell (it was killed before its box came) lies
// in the folder it worked in. A start that works in the other folder tells it, and a later
// start does not tell it again.
TEST_F(StartPlace, WhatAStartInTheOtherFolderLeftUntoldIsToldOnce) {
    const QString line = QStringLiteral("“申请书—第四五六项内容（编辑后未写回的副本）.docx”保留在文档旁边。");
    const struct {
        const char* road;
        bool programFull;  // now: the program works in the per-user folder
    } roads[] = {
        {"left in the program folder, now full", true},
        {"left in the per-user folder, the program folder taking files", false},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const QString earlier = r.programFull ? program() : perUser();
        const auto leave = [&] {
            if (r.programFull && !ownfs::mountSmall(program(), "size=16k"))
                return QStringLiteral("skip: no tmpfs");
            QDir().mkpath(earlier);
            StartNotices(Paths{program(), earlier}).add({root.filePath(QStringLiteral("kept.docx")), line,
                                                       QStringLiteral("编辑后没有写回的文件："), QString()});
            if (r.programFull)
                ownfs::fill(program());
            return QString();
        };
        const auto judge = [&](ownfs::Findings& found, const ProgramRun& run) {
            found.expect(run.formShown, QStringLiteral("no start form"));
            found.expect(run.overTheWindow.join(u'|').count(line) == 1,
                         QStringLiteral("over the window: ") + run.overTheWindow.join(u'|'));
            const ProgramRun later = runProgram(installFocusTakingDialogs(), Paths{program(), program()}, {});
            found.expect(!(later.overTheWindow + later.alone).join(u'|').contains(line),
                         QStringLiteral("a later start: ") + (later.overTheWindow + later.alone).join(u'|'));
        };
        ownfs::expectNothingFound(runOnOwnDisks(leave, Paths{program(), program()}, judge));
    }
}

}  // namespace
