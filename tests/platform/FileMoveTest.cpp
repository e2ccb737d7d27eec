// Moves and copies of the user's files land whole or not at all: never over a file a move did
// not mean to replace, never a part under the target's name, never without the source when the
// copy is not whole.
#include "platform/FileMove.h"
#include "support/OwnFilesystems.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <climits>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folders this test program asks the system to flush to the disk while a test watches.
QMutex flushing;
QStringList* flushedFolders = nullptr;

}  // namespace

// Every flush of this test program passes here on its way to the system's own, so a test sees
// which folders a move flushed: their names outlive a power cut only once flushed.
extern "C" int fsync(int fd) {
    using Flush = int (*)(int);
    static const auto system = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "fsync"));
    struct stat about {};
    if (::fstat(fd, &about) == 0 && S_ISDIR(about.st_mode)) {
        char path[PATH_MAX];
        const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
        const QMutexLocker locked(&flushing);
        if (flushedFolders && length > 0)
            *flushedFolders << QFile::decodeName(QByteArray(path, length));
    }
    return system(fd);
}

namespace {

// Watches the folders flushed while it lives.
struct FlushWatch {
    FlushWatch() {
        const QMutexLocker locked(&flushing);
        flushedFolders = &folders;
    }
    ~FlushWatch() {
        const QMutexLocker locked(&flushing);
        flushedFolders = nullptr;
    }
    QStringList flushed() const {
        const QMutexLocker locked(&flushing);
        return folders;
    }
    QStringList folders;
};

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Larger than the limits and the room the tests leave.
QByteArray document() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 5851; ++i)
        bytes += QByteArray::number(i * 7919 % 10007) + ' ';
    return bytes;
}

TEST(FileMove, AMoveNeverReplacesAFileAndOtherwiseTakesTheNewName) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("编辑后.docx"));
    const QString taken = dir.filePath(QStringLiteral("clerk.docx"));
    writeFile(from, document());
    writeFile(taken, "the clerk's own");

    EXPECT_EQ(FileMove::move(from, taken).outcome, FileMove::Outcome::TargetTaken);
    EXPECT_EQ(read(taken), QByteArray("the clerk's own"));
    EXPECT_EQ(read(from), document());

    const QString to = dir.filePath(QStringLiteral("kept.docx"));
    EXPECT_TRUE(FileMove::move(from, to).done());
    EXPECT_EQ(read(to), document());
    EXPECT_FALSE(QFile::exists(from));
}

// A move within one disk is a rename: its new name, and the old one's going, are on the disk once
// it is done, as a move across disks does it, so that after a power cut the file is not found at
// both places or back where it was.
TEST(FileMove, AMoveWithinOneDiskFlushesTheFoldersOfBothNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("来处"))) && QDir().mkpath(dir.filePath(QStringLiteral("去处"))));
    const QString sourceFolder = QFileInfo(dir.filePath(QStringLiteral("来处"))).canonicalFilePath();
    const QString targetFolder = QFileInfo(dir.filePath(QStringLiteral("去处"))).canonicalFilePath();
    const QString from = QDir(sourceFolder).filePath(QStringLiteral("编辑后.docx"));
    writeFile(from, document());
    {
        const FlushWatch watch;
        ASSERT_TRUE(FileMove::move(from, QDir(targetFolder).filePath(QStringLiteral("kept.docx"))).done());
        const QStringList flushed = watch.flushed();
        EXPECT_TRUE(flushed.contains(targetFolder)) << flushed.join(u'|').toStdString();
        EXPECT_TRUE(flushed.contains(sourceFolder)) << flushed.join(u'|').toStdString();
    }
    {
        const FlushWatch watch;  // within one folder
        const QString kept = QDir(targetFolder).filePath(QStringLiteral("kept.docx"));
        ASSERT_TRUE(FileMove::move(kept, QDir(targetFolder).filePath(QStringLiteral("again.docx"))).done());
        EXPECT_TRUE(watch.flushed().contains(targetFolder)) << watch.flushed().join(u'|').toStdString();
    }
}

// Writes cut short past 4 KiB: a copy fails, with nothing under the target's name nor beside it,
// a file it was to replace as it was, and its source whole.
TEST(FileMove, ACopyCutShortLeavesNoPartAndTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("source/编辑后.docx"));
    const QString folder = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(from).absolutePath()) && QDir().mkpath(folder));
    writeFile(from, document());
    const QString replaced = QDir(folder).filePath(QStringLiteral("temp.docx"));
    writeFile(replaced, "the working copy before");

    const QByteArray report = ownfs::inChild([&] {
        ownfs::Findings found;
        found.expect(ownfs::limitFileSizes(4096), QStringLiteral("no limit"));
        const FileMove::Result added = FileMove::copyNew(from, QDir(folder).filePath(QStringLiteral("new.docx")));
        found.expect(added.outcome == FileMove::Outcome::Failed && !added.why.isEmpty(), QStringLiteral("a new copy: ") + added.why);
        found.expect(added.reason == QStringLiteral("文件超过了系统允许本程序写入的大小"), QStringLiteral("its reason: ") + added.reason);
        const FileMove::Result over = FileMove::copyOver(from, replaced);
        found.expect(over.outcome == FileMove::Outcome::Failed, QStringLiteral("a copy over a file was done"));
        return found.report();
    });
    EXPECT_EQ(report, QByteArray()) << report.constData();
    EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("temp.docx")});
    EXPECT_EQ(read(replaced), QByteArray("the working copy before"));
    EXPECT_EQ(read(from), document());
}

// A move onto another filesystem that is full keeps its source and leaves nothing there; with
// room it lands whole and its source goes.
TEST(FileMove, AMoveToAFullFilesystemKeepsItsSourceAndWithRoomLandsWhole) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("编辑后.docx"));
    writeFile(from, document());
    const QString small = dir.filePath(QStringLiteral("U盘"));
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(small, "size=16k"))
            return QByteArray("skip: no tmpfs");
        ownfs::fill(small);
        const QString to = QDir(small).filePath(QStringLiteral("kept.docx"));
        const FileMove::Result full = FileMove::move(from, to);
        found.expect(full.outcome == FileMove::Outcome::Failed, QStringLiteral("moved onto a full disk"));
        found.expect(namesIn(small) == QStringList{QStringLiteral("filler")}, QStringLiteral("left: ") + namesIn(small).join(u' '));
        found.expect(read(from) == document(), QStringLiteral("the source is not whole"));

        QFile::remove(QDir(small).filePath(QStringLiteral("filler")));
        found.expect(FileMove::move(from, to).done(), QStringLiteral("not moved with room"));
        found.expect(read(to) == document() && !QFile::exists(from), QStringLiteral("not whole, or the source stays"));
        return found.report();
    });
    if (report.startsWith("skip: "))
        GTEST_SKIP() << report.constData();
    EXPECT_EQ(report, QByteArray()) << report.constData();
}

}  // namespace
