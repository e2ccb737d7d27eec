#include "model/TitleLists.h"

#include "platform/AppError.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFileInfo>

namespace model {

namespace {

qsizetype indexIn(const QStringList& list, const QString& text) {
    const QString wanted = text.trimmed();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

QStringList readListFile(const QString& templateDir, const char* fileName) {
    const QString path = QDir(templateDir).filePath(QString::fromLatin1(fileName));
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("缺少文件") + QDir::toNativeSeparators(QStringLiteral("Template/") + QString::fromLatin1(fileName)));
    QStringList lines;
    for (const QString& line : TextLines::readGbkFile(path))
        lines << line.split(u'\r');  // a lone CR ends a line too
    return lines;
}

bool listHolds(const QStringList& list, const QString& text) { return indexIn(list, text) >= 0; }

QString TitleLists::levelOf(const QString& title) const {
    const qsizetype at = indexIn(titles, title);
    return at >= 0 && at < levels.size() ? levels[at] : QString();
}

TitleLists readTitleLists(const QString& templateDir) {
    return {readListFile(templateDir, kTitleListFile), readListFile(templateDir, kLevelListFile)};
}

QStringList readDegreeList(const QString& templateDir) { return readListFile(templateDir, kDegreeListFile); }

}  // namespace model
