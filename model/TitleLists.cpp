#include "model/TitleLists.h"

#include "platform/AppError.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

QStringList readListFile(const QString& programDir, const char* fileName) {
    const QString relative = QStringLiteral("Template/") + QString::fromLatin1(fileName);
    QFile file(QDir(programDir).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("缺少文件") + QDir::toNativeSeparators(relative));
    QStringList lines = TextCodec::fromGbk(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the break that ends the last line
    return lines;
}

bool listHolds(const QStringList& list, const QString& text) { return indexIn(list, text) >= 0; }

QString TitleLists::levelOf(const QString& title) const {
    const qsizetype at = indexIn(titles, title);
    return at >= 0 && at < levels.size() ? levels[at] : QString();
}

TitleLists readTitleLists(const QString& programDir) {
    return {readListFile(programDir, kTitleListFile), readListFile(programDir, kLevelListFile)};
}

QStringList readDegreeList(const QString& programDir) { return readListFile(programDir, kDegreeListFile); }

}  // namespace model
