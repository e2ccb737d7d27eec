// The copies of the completion report's technical and work reports beside its Word file.
#include "app/files/ReportCopies.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Named after the leader (made safe), each with its working copy's extension.
TEST(ReportCopies, NamedAfterTheLeaderWithTheWorkingCopysExtension) {
    QTemporaryDir work;
    const Paths paths = Paths::at(work.path());
    const QString word = QDir(work.path()).filePath(QStringLiteral("out/结题.docx"));
    const struct {
        const char* leader;
        const char* techName;  // the report's name in the document
        QStringList expected;  // the two targets' file names
    } cases[] = {
        {"李明", "技术报告-李明-1.docx", {"李明-技术报告.docx", "李明-工作报告.docx"}},
        {" 李明 ", "技术报告-李明-1.doc", {"李明-技术报告.doc", "李明-工作报告.docx"}},
        {"../李:明", "", {".._李_明-技术报告.docx", ".._李_明-工作报告.docx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leader);
        DocumentState state;
        state.techReportFile = QString::fromUtf8(c.techName);
        const QList<ReportCopies::Copy> copies =
            ReportCopies::besideWordFile(paths, state, QString::fromUtf8(c.leader), word);
        ASSERT_EQ(copies.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(QFileInfo(copies[i].to).absolutePath(), QFileInfo(word).absolutePath());
            EXPECT_EQ(QFileInfo(copies[i].to).fileName(), c.expected[i]);
            EXPECT_EQ(QFileInfo(copies[i].from).suffix(), QFileInfo(copies[i].to).suffix());
        }
    }
}

// A copy is never written over the exported Word file, nor does it ask about it.
TEST(ReportCopies, NeverReplaceTheWordFile) {
    QTemporaryDir dir;
    const QString word = dir.filePath(QStringLiteral("李明-技术报告.docx"));
    write(word, "the export");
    const ReportCopies::Copy copy{QStringLiteral("技术报告"), dir.filePath(QStringLiteral("tempjsbg.docx")), word};
    write(copy.from, "the technical report");
    EXPECT_TRUE(ReportCopies::existingTargets({copy}, word).isEmpty());
    EXPECT_TRUE(ReportCopies::copyChecked(copy, word).contains(QStringLiteral("同名")));
    EXPECT_EQ(read(word), QByteArray("the export"));

    const ReportCopies::Copy other{copy.report, copy.from, dir.filePath(QStringLiteral("其他.docx"))};
    EXPECT_EQ(ReportCopies::copyChecked(other, word), QString());
    EXPECT_EQ(read(other.to), QByteArray("the technical report"));
}

}  // namespace
