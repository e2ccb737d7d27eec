// A save killed at any moment: a child process saves an application over its document file
// again and again (the XML into the work folder, then the zip of it and its companion file
// beside the document) and is killed with SIGKILL at random moments. After every kill the
// document file opens through the program's open and holds a complete save; what the kill
// left beside it is at most one hidden temporary file, which the next save removes.
#include "app/files/DocumentArchive.h"
#include "model/Binding.h"
#include "model/apply/ApplySheet.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

const QString kDocument = QStringLiteral("申请书-李明.zip");
const QString kXml = QStringLiteral("申请书-李明.xml");
const QString kCompanion = QStringLiteral("申请书-李明-7C9E6679-7425-40DE-944B-E07FC1F90AE7.docx");
// The hidden temporary of a save of the document: fixed stem, the target's name, 32 hex digits.
const QRegularExpression kTemporary(QStringLiteral("^\\.sorvane-save\\.申请书-李明\\.zip\\.[0-9a-f]{32}\\.tmp$"));

QByteArray companionBytes() {
    QByteArray bytes = "PK companion ";
    for (int i = 0; i < 4000; ++i)
        bytes += QByteArray::number(i * 7919 % 10007) + ' ';  // about the size of a small Word file
    return bytes;
}

// One save of the application numbered n, by the program's routines for a personal save.
void saveApplication(const QString& workFolder, const QString& document, int n) {
    XmlDocument xml;
    xml.reset();
    model::requireRoot(xml, "applySheet");
    const apply::ApplySheet sheet = apply::getApplySheet(xml);
    sheet.setGUIDstr(kCompanion);
    sheet.setKind(QStringLiteral("青年项目"));
    sheet.setApplyer(QStringLiteral("李明"));
    sheet.setTitle(QStringLiteral("城市水系统韧性评估 第%1版").arg(n));
    sheet.setVersion(QString::number(n));
    const QString xmlPath = QDir(workFolder).filePath(kXml);
    xml.save(xmlPath);
    ZipArchive::pack(document, {xmlPath, QDir(workFolder).filePath(kCompanion)});
}

// The child: saves forever from version first on, until it is killed. No Qt event loop, no
// widgets; it only ever leaves through _exit.
[[noreturn]] void saveUntilKilled(const QString& workFolder, const QString& document, int first) {
    try {
        for (int n = first;; ++n)
            saveApplication(workFolder, document, n);
    } catch (const AppError& e) {
        std::fprintf(stderr, "save failed in the child: %s\n", e.what());
    }
    _exit(3);
}

// The version of the document file, opened as the program opens it (unzip into a staging
// folder, parse the XML); the companion file must be complete. -1 when it does not open.
int openedVersion(const QString& document, const Paths& paths, const QByteArray& companion) {
    try {
        const DocumentArchive::Staged staged = DocumentArchive::stage(document, paths);
        if (staged.document->rootName() != QStringLiteral("applySheet"))
            return -1;
        const apply::ApplySheet sheet(staged.document->root());
        QFile file(QDir(*staged.folder).filePath(kCompanion));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != companion)
            return -1;
        const int version = sheet.version().toInt();
        return sheet.title() == QStringLiteral("城市水系统韧性评估 第%1版").arg(version) ? version : -1;
    } catch (const AppError& e) {
        ADD_FAILURE() << e.what();
        return -1;
    }
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList besideTheDocument(const QString& folder) {
    QStringList names = entriesOf(folder);
    names.removeAll(kDocument);
    return names;
}

TEST(KilledSave, TheDocumentFileAlwaysOpensAndTheNextSaveRemovesTheLeftover) {
    QTemporaryDir base;
    const QString work = base.filePath(QStringLiteral("tempfiles"));
    const QString documents = base.filePath(QStringLiteral("我的文档"));
    ASSERT_TRUE(QDir().mkpath(work) && QDir().mkpath(documents));
    const Paths openPaths = Paths::at(base.filePath(QStringLiteral("reader")));
    const QString document = QDir(documents).filePath(kDocument);
    const QByteArray companion = companionBytes();
    {
        QFile file(QDir(work).filePath(kCompanion));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(companion) == companion.size());
    }
    saveApplication(work, document, 1);
    ASSERT_EQ(openedVersion(document, openPaths, companion), 1);

    // Kill moments spread from the fork to half a save past a child's first save, so that they
    // fall in every stage of a save and some after a complete one. A child's first save is far
    // slower than the parent's (its pages are copied as it writes them), so one child is timed.
    QElapsedTimer timer;
    timer.start();
    const pid_t timed = fork();
    ASSERT_GE(timed, 0);
    if (timed == 0) {
        saveApplication(work, document, 1);
        _exit(0);
    }
    int timedStatus = 0;
    ASSERT_EQ(waitpid(timed, &timedStatus, 0), timed);
    ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0);
    const qint64 firstSaveMicroseconds = timer.nsecsElapsed() / 1000;

    std::random_device seeder;
    const unsigned seed = seeder();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delayMicroseconds(0, firstSaveMicroseconds * 3 / 2);
    int version = 1;
    QString leftover;  // the temporary a kill left beside the document, if any
    int leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled(work, document, version + 1);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own, status " << status;

        const int opened = openedVersion(document, openPaths, companion);
        ASSERT_GE(opened, version) << "kill " << kill << ": the document file lost a complete save or does not open";
        const QStringList beside = besideTheDocument(documents);
        ASSERT_LE(beside.size(), 1) << "kill " << kill << ": " << beside.join(u' ').toStdString();
        for (const QString& name : beside) {
            ASSERT_TRUE(kTemporary.match(name).hasMatch()) << "kill " << kill << ": " << name.toStdString();
        }
        // A save that got as far as the zip removed the leftover of the kill before.
        if (!leftover.isEmpty() && opened > version) {
            EXPECT_FALSE(beside.contains(leftover)) << "kill " << kill << ": " << leftover.toStdString() << " survived a save";
        }
        leftover = beside.value(0);
        leftovers += beside.isEmpty() ? 0 : 1;
        version = opened;
    }
    // One more save, to its end, leaves nothing beside the document but the document.
    saveApplication(work, document, version + 1);
    EXPECT_EQ(openedVersion(document, openPaths, companion), version + 1);
    EXPECT_EQ(besideTheDocument(documents), QStringList());
    QStringList workFiles{kXml, kCompanion};
    std::sort(workFiles.begin(), workFiles.end());
    EXPECT_EQ(entriesOf(work), workFiles);
    RecordProperty("leftovers", leftovers);
    RecordProperty("saves", version);
    RecordProperty("saves", version);
}

}  // namespace
