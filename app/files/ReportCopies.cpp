/*
 * Plans and makes the copies of the two reports that go beside an exported Word file.
 * besideWordFile works out sources and targets without touching the targets, existingTargets picks
 * those a copy would replace, and copyChecked then makes one copy at a time. The last two both
 * compare against the Word file's path, so it is neither listed nor overwritten. Failures come
 * back from copyChecked as text for the user.
 */
#include "app/files/ReportCopies.h"

#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ReportCopies {

namespace {

using WorkFolders::Companion;

// Compares paths as text, so neither file has to exist and links are not followed.
bool sameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), fileNameCase()) == 0;
}

}  // namespace

QList<Copy> besideWordFile(const Paths& paths, const DocumentState& state, const QString& leader,
                           const QString& wordFile) {
    const struct {
        Companion slot;
        const QString* name;
        QString report;
    } reports[] = {{Companion::TechReport, &state.techReportFile, QStringLiteral("技术报告")},
                   {Companion::WorkReport, &state.workReportFile, QStringLiteral("工作报告")}};
    const QDir folder = QFileInfo(wordFile).absoluteDir();
    const QString stem = FileNames::sanitized(leader.trimmed()) + QLatin1Char('-');
    QList<Copy> copies;
    for (const auto& r : reports) {
        const QString from = WorkFolders::workingCopy(paths, r.slot, *r.name);
        // With the leader cleaned to "李明" and a working copy ending in ".doc", this gives
        // "李明-技术报告.doc".
        copies.append({r.report, from, folder.filePath(stem + r.report + QLatin1Char('.') + QFileInfo(from).suffix())});
    }
    return copies;
}

QStringList existingTargets(const QList<Copy>& copies, const QString& wordFile) {
    QStringList existing;
    for (const Copy& c : copies)
        if (QFileInfo::exists(c.to) && !sameFile(c.to, wordFile))
            existing << QDir::toNativeSeparators(c.to);
    return existing;
}

QString copyChecked(const Copy& copy, const QString& wordFile) {
    const QString target = QDir::toNativeSeparators(copy.to);
    // Checked before anything is opened, since the commit below would replace the export itself.
    if (sameFile(copy.to, wordFile))
        return QStringLiteral("%1与导出的WORD文档同名（%2），没有复制。").arg(copy.report, target);
    QFile in(copy.from);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("没有找到%1的工作文件，%1没有复制到“%2”。").arg(copy.report, target);
    const QByteArray data = in.readAll();
    QSaveFile out(copy.to);
    // commit runs only after every byte was taken; on failure the temporary is dropped and an
    // older target stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return QStringLiteral("%1没有复制到“%2”：%3").arg(copy.report, target, out.errorString());
    // Compared with the bytes already in memory. The old target is replaced by now, so a mismatch
    // is reported, not undone.
    QFile back(copy.to);
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != data)
        return QStringLiteral("%1复制到“%2”后与原文件不一致。").arg(copy.report, target);
    return {};
}

}  // namespace ReportCopies
