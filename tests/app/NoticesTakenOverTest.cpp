// What a start working in the other folder left untold there is taken over and told once: never
// from both folders, whether the record there cannot be removed or its removal was lost (the
// folder not flushed before a power cut).
#include "app/files/StartNotices.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {

const QString kLine = QStringLiteral("“申请书—第四五六项内容（编辑后未写回的副本）.docx”保留在文档旁边。");

// How often the line is told by a start in each folder: here, and later there.
int timesTold(const QString& here, const QString& there) {
    return int(StartNotices(Paths::at(here)).untold().join(u'\n').count(kLine) +
               StartNotices(Paths::at(there)).untold().join(u'\n').count(kLine));
}

class NoticesTakenOver : public ::testing::Test {
protected:
    QString folder(const char* name) const {
        const QString path = root.filePath(QString::fromUtf8(name));
        QDir().mkpath(path);
        return path;
    }
    void leaveUntold(const QString& folder) const {
        StartNotices(Paths::at(folder)).add({root.filePath(QStringLiteral("kept.docx")), kLine, QStringLiteral("编辑后没有写回的文件："), QString()});
    }

    QTemporaryDir root;
};

// The record there cannot be removed (it is a mount point, as a file the system holds is): the
// notice is told from there alone.
TEST_F(NoticesTakenOver, ANoticeWhoseRecordThereCannotGoIsNotTakenOver) {
    if (runalone::ranElsewhere())
        GTEST_SKIP() << "run alone in a process of its own, with the result there";
    const QString here = folder("这里");
    const QString there = folder("那里");
    leaveUntold(there);
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        const QByteArray record = QFile::encodeName(QDir(there).filePath(QStringLiteral("untold-notices.json")));
        if (::mount(record.constData(), record.constData(), nullptr, MS_BIND, nullptr) != 0)
            return QByteArray("skip: no bind mount");
        ownfs::Findings found;
        StartNotices(Paths::at(here)).takeOverFrom(there);
        found.expect(timesTold(here, there) == 1, QStringLiteral("told %1 times").arg(timesTold(here, there)));
        return found.report();
    });
    ownfs::expectNothingFound(report);
}

// A power cut took the removal there back after the notices were taken over here (the folder
// there was not flushed yet): the next start tells them once, from there.
TEST_F(NoticesTakenOver, ANoticeWhoseRemovalThereWasLostIsToldOnce) {
    const QString here = folder("这里");
    const QString there = folder("那里");
    leaveUntold(there);
    const QString record = QDir(there).filePath(QStringLiteral("untold-notices.json"));
    QFile saved(record);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    // The takeover as a power cut in its middle leaves it: taken here, not yet settled there.
    StartNotices(Paths::at(here)).takeOverFrom(there);
    QFile lost(record);
    ASSERT_TRUE(lost.open(QIODevice::WriteOnly));
    lost.write(before);
    lost.close();
    QFile herefile(QDir(here).filePath(QStringLiteral("untold-notices.json")));
    ASSERT_TRUE(herefile.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(herefile.readAll()).object();
    herefile.close();
    QJsonArray notices = json.value(QStringLiteral("notices")).toArray();
    ASSERT_EQ(notices.size(), 1);
    QJsonObject notice = notices[0].toObject();
    notice.insert(QStringLiteral("takenFrom"), record);  // what the takeover marks until it is settled
    notices[0] = notice;
    json.insert(QStringLiteral("notices"), notices);
    ASSERT_TRUE(herefile.open(QIODevice::WriteOnly));
    herefile.write(QJsonDocument(json).toJson());
    herefile.close();
    EXPECT_EQ(timesTold(here, there), 1);
}

}  // namespace
