// The reasons a failed write gives are the user's words for what went wrong, never the
// system's English text.
#include "platform/FileFailure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(FileFailure, EachErrorNumberHasItsReason) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.zip"));
    // The folder exists and a.zip does not, so nothing at the target explains these reasons: they
    // come from the number alone, even for ENOENT.
    const struct {
        int number;
        const char* reason;
    } cases[] = {
        {EACCES, "没有在该文件夹中写入文件的权限"}, {EPERM, "没有在该文件夹中写入文件的权限"}, {ENOSPC, "磁盘已满"},
        {ENAMETOOLONG, "文件名太长"},           {EROFS, "该磁盘只能读取，不能写入"},        {ENOENT, "文件夹不存在"},
        {EFBIG, "文件超过了系统允许本程序写入的大小"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFailure::writeReason(c.number, target), QString::fromUtf8(c.reason)) << c.number;
}

TEST(FileFailure, WithoutAnErrorNumberTheTargetIsLookedAt) {
    QTemporaryDir dir;
    // The name has only 94 characters, but in UTF-8 it takes 90 * 3 + 4 = 274 bytes, more than the
    // 255 that common Linux filesystems allow for one name.
    const QString tooLong = dir.filePath(QString(90, QChar(u'长')) + QStringLiteral(".zip"));
    // Zero means that no error number is known, so the reason has to be found from the path.
    EXPECT_EQ(FileFailure::writeReason(0, tooLong), QStringLiteral("文件名太长"));
    EXPECT_EQ(FileFailure::writeReasonAt(dir.filePath(QStringLiteral("none/a.zip"))), QStringLiteral("文件夹不存在"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder.zip"))));
    EXPECT_EQ(FileFailure::writeReasonAt(dir.filePath(QStringLiteral("folder.zip"))), QStringLiteral("那里已有同名的文件夹"));
    EXPECT_EQ(FileFailure::readReasonAt(dir.filePath(QStringLiteral("missing.docx"))), QStringLiteral("文件不存在"));
    // A file where a folder of the path should be is named.
    QFile blocking(dir.filePath(QStringLiteral("work")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    const QString named = QStringLiteral("“%1”是一个文件，不是文件夹").arg(QDir::toNativeSeparators(blocking.fileName()));
    // Here "sub" is missing too, but the reason must name "work", the file that blocks the path,
    // instead of reporting a missing folder. ENOTDIR leads to the same words.
    EXPECT_EQ(FileFailure::writeReasonAt(dir.filePath(QStringLiteral("work/sub/a.xml"))), named);
    EXPECT_EQ(FileFailure::writeReason(ENOTDIR, dir.filePath(QStringLiteral("work/a.xml"))), named);
    EXPECT_EQ(FileFailure::cannotWrite(QStringLiteral("/x/a.zip"), QStringLiteral("磁盘已满")),
              QStringLiteral("无法写入文件“%1”：磁盘已满").arg(QDir::toNativeSeparators(QStringLiteral("/x/a.zip"))));
}

}  // namespace
