/*
 * Counts staff titles by level by joining two text files on their line numbers: the line where a
 * title stands in the first gives the line of its level in the second. Both are read before any
 * title is looked up, so an unreadable file throws even for an empty list.
 */
#include "pages/finish/TitleLevels.h"

#include "platform/AppError.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>

namespace finishpage {

namespace {

QStringList gbkLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取职称文件“%1”！").arg(QDir::toNativeSeparators(path)));
    QStringList lines = TextCodec::fromGbk(file.readAll()).split(u'\n');
    // Lines ending in CR LF would otherwise keep a carriage return that no trimmed title equals.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

}  // namespace

LevelCounts countTitleLevels(const QString& templateDir, const QStringList& titles) {
    const QDir folder(templateDir);
    const QStringList known = gbkLines(folder.filePath(QStringLiteral("ards1.ini")));
    const QStringList levels = gbkLines(folder.filePath(QStringLiteral("ards2.ini")));
    LevelCounts counts{};
    for (const QString& title : titles) {
        const QString wanted = title.trimmed();
        for (qsizetype line = 0; line < known.size(); ++line) {
            if (known[line].compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            bool number = false;
            // A level file shorter than the title file gives 0 with number false. Level "3" adds
            // one to counts[2].
            const int level = line < levels.size() ? levels[line].trimmed().toInt(&number) : 0;
            if (number && level >= 1 && level <= kTitleLevels)
                ++counts[level - 1];
            break;
        }
    }
    return counts;
}

}  // namespace finishpage
