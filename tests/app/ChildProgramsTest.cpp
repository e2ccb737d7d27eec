// Every program the program starts begins with the system's own handling of a limit on file
// sizes. The program ignores SIGXFSZ for itself (a write past the limit fails and is told); a
// program it starts would inherit that, and go on past a write it was never told failed.
#include "app/DesktopLauncher.h"
#include "platform/AppError.h"
#include "platform/FileSizeLimit.h"
#include "platform/WatchedStart.h"
#include "platform/word/LibreOffice.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ChildPrograms : public ::testing::Test {
protected:
    // A stand-in program under name: it keeps the system's account of itself (its signals
    // among it) in "<name>.status" beside it, and ends.
    QString standIn(const char* name) const {
        const QString path = bin.filePath(QString::fromLatin1(name));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat /proc/self/status > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(statusOf(name))
                         .toUtf8());
        script.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString statusOf(const char* name) const { return bin.filePath(QString::fromLatin1(name) + QStringLiteral(".status")); }
    // The signals the stand-in under name ignored, as the system tells them ("" when it did not run).
    QString ignoredBy(const char* name) const {
        if (!QTest::qWaitFor([&] { return QFile::exists(statusOf(name)); }, 5000))
            return {};
        QFile status(statusOf(name));
        if (!status.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigIgn:"))
                return QString::fromLatin1(line.mid(7).trimmed());
        return {};
    }

    QTemporaryDir root;
    const QDir bin{madeFolder(root.filePath(QStringLiteral("bin")))};
    const QString document = root.filePath(QStringLiteral("文档.docx"));
};

TEST_F(ChildPrograms, EveryProgramStartedHandlesALimitOnFileSizesAsTheSystemDoes) {
    if (!QFile::exists(QStringLiteral("/proc/self/status")))
        GTEST_SKIP() << "no /proc";
    FileSizeLimit::failWritesInsteadOfEnding();  // as the program does from its start
    QFile(document).open(QIODevice::WriteOnly);
    const EnvironmentOverride path("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
    const struct {
        const char* program;
        std::function<void()> start;
    } roads[] = {
        {"soffice",  // the document converter
         [&] {
             word::LibreOffice::setExecutableForTests(standIn("soffice"));
             try {
                 word::LibreOffice::convert({document}, QStringLiteral("txt:Text"), root.filePath(QStringLiteral("out")), 20000);
             } catch (const AppError&) {  // the stand-in converts nothing
             }
             word::LibreOffice::setExecutableForTests({});
         }},
        {"xdg-mime",  // the desktop's look-up of the Word program
         [&] {
             standIn("xdg-mime");
             [[maybe_unused]] const auto program = DesktopLauncher::programFor(document, {bin.path()});
         }},
        {"lowriter",  // the word processor
         [&] { [[maybe_unused]] const auto outcome = WatchedStart::start(standIn("lowriter"), {document}, 2000); }},
        {"xdg-open",  // the browser of the help files
         [&] {
             standIn("xdg-open");
             DesktopLauncher::open(document);
         }},
    };
    const qulonglong xfsz = 1ULL << (SIGXFSZ - 1);
    for (const auto& road : roads) {
        road.start();
        const QString ignored = ignoredBy(road.program);
        ASSERT_FALSE(ignored.isEmpty()) << road.program << " was not started";
        EXPECT_EQ(ignored.toULongLong(nullptr, 16) & xfsz, 0U) << road.program << " ignores SIGXFSZ: " << ignored.toStdString();
    }
}

}  // namespace
