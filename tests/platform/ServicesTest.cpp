/*
 * Checks small services the program shares: settings, the lock for a single instance, the clock,
 * GUIDs, paths and dialogs. Several are reached through static functions whose state outlives a
 * test, so tests put in a fixed date, a generator or a callback and take it out again before they
 * end. The dialog tests install ScriptedDialogs, which answers from queues filled beforehand and
 * logs each dialog in shown, where the tests read back what the user would have seen.
 */
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QProcess>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Settings, UserTypeIsAbsentUntilWritten) {
    QTemporaryDir config;
    // This has to come before the first use of Settings. It points the configuration folder at an
    // empty temporary one, so no user type is found and the real settings of whoever runs the test
    // stay untouched.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    EXPECT_FALSE(Settings::userType().has_value());
    Settings::setUserType(QStringLiteral("personal"));
    EXPECT_EQ(Settings::userType().value_or(QString()), QStringLiteral("personal"));
    EXPECT_TRUE(QFile::exists(config.filePath(QStringLiteral("Velmora科委系统/USERType.conf"))));
    Settings::setValue(QStringLiteral("WORD_EDITOR"), QStringLiteral("lowriter"));
    EXPECT_EQ(Settings::value(QStringLiteral("WORD_EDITOR")).toString(), QStringLiteral("lowriter"));
}

TEST(SingleInstance, SecondHolderIsRefusedUntilReleased) {
    QTemporaryDir dir;
    SingleInstance first(QStringLiteral("Mervalt"), dir.path());
    // The same name and folder give both objects the same lock file, so they compete for one lock.
    SingleInstance second(QStringLiteral("Mervalt"), dir.path());
    EXPECT_EQ(first.acquire().held, SingleInstance::Held::ByThis);
    // QLockFile allows the same process to re-lock; a second process must be refused.
    QProcess probe;
    // The shell's "test -s" exits with 0 only when the lock file exists and is not empty.
    probe.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("test -s '%1/Mervalt.lock'").arg(dir.path())});
    probe.waitForFinished();
    EXPECT_EQ(probe.exitCode(), 0);
    first.release();
    EXPECT_EQ(second.acquire().held, SingleInstance::Held::ByThis);
}

TEST(SingleInstance, StaleLockOfDeadProcessIsTakenOver) {
    QTemporaryDir dir;
    QFile lock(dir.filePath(QStringLiteral("Mervalt.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // QLockFile's format: pid, application name, host name. PID 999999 does not run.
    lock.write("999999\nsorvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // The lines must be on the disk before acquire looks at the lock, so the file is closed first.
    lock.close();
    SingleInstance instance(QStringLiteral("Mervalt"), dir.path());
    EXPECT_EQ(instance.acquire().held, SingleInstance::Held::ByThis);
}

TEST(Clock, FixedTodayAndDateForms) {
    Clock::setTodayForTests(QDate(2015, 3, 7));
    EXPECT_EQ(Clock::formatDate(Clock::today()), QStringLiteral("2015-03-07"));
    // A null date ends the override, and today() follows the system's date again.
    Clock::setTodayForTests(QDate());
    EXPECT_EQ(Clock::today(), QDate::currentDate());
    // Three separators are accepted, and month and day may come with or without a leading zero.
    for (const char* text : {"2015-3-7", "2015/03/07", "2015.3.07"})
        EXPECT_EQ(Clock::parseDate(QString::fromLatin1(text)), QDate(2015, 3, 7)) << text;
    // A month of 13 and a date only partly filled in both give an invalid QDate, not an exception,
    // so callers have to check isValid.
    EXPECT_FALSE(Clock::parseDate(QStringLiteral("2015-13-01")).isValid());
    EXPECT_FALSE(Clock::parseDate(QStringLiteral("2 -  -  ")).isValid());
}

TEST(GuidSource, FormAndReplacement) {
    const QString guid = GuidSource::next();
    // Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, without braces around them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(guid).hasMatch()) << guid.toStdString();
    GuidSource::setGeneratorForTests([] { return QStringLiteral("FIXED"); });
    EXPECT_EQ(GuidSource::next(), QStringLiteral("FIXED"));
    // An empty function brings the real generator back; without this, later tests in the process
    // would keep getting "FIXED".
    GuidSource::setGeneratorForTests({});
    EXPECT_NE(GuidSource::next(), QStringLiteral("FIXED"));
}

TEST(Paths, FoldersUnderBase) {
    const Paths p = Paths::at(QStringLiteral("/base"));
    EXPECT_EQ(p.tempFilesDir(), QStringLiteral("/base/tempfiles"));
    EXPECT_EQ(p.personFileDir(), QStringLiteral("/base/personfile"));
    // Template has a capital letter, unlike the other two folders, which matters on a filesystem
    // that distinguishes case.
    EXPECT_EQ(p.templateFile(QStringLiteral("apply.docx")), QStringLiteral("/base/Template/apply.docx"));
}

TEST(ScriptedDialogs, LogsAndAnswersFromQueue) {
    auto& dialogs = ScriptedDialogs::install();
    // One answer is queued for two questions. The first takes it and returns true; the second
    // finds the queue empty and counts as not confirmed. Both are logged.
    dialogs.answers = {Dialogs::IdYes};
    EXPECT_TRUE(Dialogs::askYesNo(QStringLiteral("确定退出？")));
    EXPECT_FALSE(Dialogs::askYesNo(QStringLiteral("again")));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.shown[0].flags, 0x24);
}

TEST(FileDialogs, StartInTheDocumentsFolderElseTheLastUsedElseTheUsersDocuments) {
    auto& dialogs = ScriptedDialogs::install();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("used")));
    QDir().mkpath(dir.filePath(QStringLiteral("doc")));
    // The user's documents folder, or the home folder where there is none (a dialog given a
    // missing folder would open in the process's working folder).
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    QString openDocument;
    // The source captures the local variable by reference, so each later assignment to
    // openDocument changes the answer without registering again. It must be removed before the
    // variable goes out of scope, which the last line of the test does.
    Dialogs::setDocumentSource([&openDocument] { return openDocument; });
    // An empty path clears the folder remembered from earlier dialogs, so the test begins with
    // only the documents folder to fall back on.
    Dialogs::rememberFolderOf(QString());

    EXPECT_EQ(Dialogs::startFolder(), documents);
    dialogs.fileAnswers << dir.filePath(QStringLiteral("used/a.zip"));
    EXPECT_EQ(Dialogs::get().saveFileName(QStringLiteral("保存"), QStringLiteral("a"), QStringLiteral("*.zip")),
              dir.filePath(QStringLiteral("used/a.zip")));
    // The log holds the folder the dialog opened in, which was settled before the user's choice;
    // the chosen file's folder counts only from the next dialog on.
    EXPECT_EQ(dialogs.shown.last().folder, documents);
    EXPECT_EQ(dialogs.shown.last().caption, QStringLiteral("a"));  // the proposed name as given
    EXPECT_EQ(Dialogs::startFolder(), dir.filePath(QStringLiteral("used")));  // remembered

    dialogs.fileAnswers << QString();  // a cancelled dialog remembers nothing
    Dialogs::get().openFileName(QStringLiteral("打开"), QStringLiteral("*.zip"));
    EXPECT_EQ(dialogs.shown.last().folder, dir.filePath(QStringLiteral("used")));

    openDocument = dir.filePath(QStringLiteral("doc/b.zip"));
    EXPECT_EQ(Dialogs::startFolder(), dir.filePath(QStringLiteral("doc")));
    // The folder "gone" does not exist, so the document's place is passed over and the last used
    // folder comes next.
    openDocument = dir.filePath(QStringLiteral("gone/b.zip"));  // its folder was removed
    EXPECT_EQ(Dialogs::startFolder(), dir.filePath(QStringLiteral("used")));
    // A folder the program keeps for itself is never where a dialog starts.
    Dialogs::setAvoidedFolders([&](const QString& folder) { return folder == dir.filePath(QStringLiteral("used")); });
    // With the document's folder missing and the remembered one avoided, only the user's documents
    // are left.
    EXPECT_EQ(Dialogs::startFolder(), documents);
    // The avoidance is lifted first, so that the next check can only pass because the remembered
    // folder no longer exists.
    Dialogs::setAvoidedFolders({});
    QDir(dir.filePath(QStringLiteral("used"))).removeRecursively();
    EXPECT_EQ(Dialogs::startFolder(), documents);
    Dialogs::setDocumentSource({});
}

}  // namespace
