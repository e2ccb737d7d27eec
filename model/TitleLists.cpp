/*
 * Loads the list files from the template folder as plain lines and looks texts up in them. Every
 * read goes through readListFile, which throws with the message built by missingListFile when
 * there is no regular file at the path. Titles and levels are tied by line index alone, so neither
 * list may be sorted or filtered on its own.
 */
#include "model/TitleLists.h"

#include "platform/AppError.h"
#include "platform/FileFailure.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFileInfo>

namespace model {

namespace {

// Gives the index of the first match, or -1. A blank text matches a blank line.
qsizetype indexIn(const QStringList& list, const QString& text) {
    const QString wanted = text.trimmed();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

QString missingListFile(const QString& templateDir, const char* fileName) {
    // The folder's own name and its parent both go into the message: "C:/app/Template" gives
    // "Template" and "C:/app". A path ending in a slash would give an empty name.
    const QFileInfo folder(templateDir);
    const QString what = qstrcmp(fileName, kTitleListFile) == 0   ? QStringLiteral("职称列表")
                         : qstrcmp(fileName, kLevelListFile) == 0 ? QStringLiteral("职称的级别列表")
                         : qstrcmp(fileName, kDegreeListFile) == 0 ? QStringLiteral("学位列表")
                                                                   : QStringLiteral("程序的列表文件");
    const QString path = QDir(folder.absoluteFilePath()).filePath(QString::fromLatin1(fileName));
    const QString folderThere = FileFailure::folderInPlaceOf(what, path);
    const QString said = folderThere.isEmpty()
                             ? QStringLiteral("缺少文件“%1”（%2）。").arg(QDir::toNativeSeparators(path), what)
                             : folderThere + QStringLiteral("。");
    return said + QStringLiteral("这个文件随本程序安装在程序的“%1”文件夹中：请%2重新安装本程序，"
                                 "或把本程序的“%1”文件夹完整地放回程序所在的文件夹“%3”。")
                      .arg(folder.fileName(), folderThere.isEmpty() ? QString() : QStringLiteral("移走这个文件夹，再"),
                           QDir::toNativeSeparators(folder.absolutePath()));
}

QStringList readListFile(const QString& templateDir, const char* fileName) {
    const QString path = QDir(templateDir).filePath(QString::fromLatin1(fileName));
    // isFile is false for a folder too; missingListFile tells the two cases apart.
    if (!QFileInfo(path).isFile())
        throw AppError(missingListFile(templateDir, fileName));
    QStringList lines;
    // split keeps empty parts, so a blank line stays an entry and the later indexes keep their
    // places.
    for (const QString& line : TextLines::readGbkFile(path))
        lines << line.split(u'\r');  // a lone CR ends a line too
    return lines;
}

bool listHolds(const QStringList& list, const QString& text) { return indexIn(list, text) >= 0; }

QString TitleLists::levelOf(const QString& title) const {
    const qsizetype at = indexIn(titles, title);
    // A level list shorter than the title list gives "" for the titles beyond its end. The level
    // is returned untrimmed, and countLevel compares it exactly.
    return at >= 0 && at < levels.size() ? levels[at] : QString();
}

TitleLists readTitleLists(const QString& templateDir) {
    return {readListFile(templateDir, kTitleListFile), readListFile(templateDir, kLevelListFile)};
}

QStringList readDegreeList(const QString& templateDir) { return readListFile(templateDir, kDegreeListFile); }

}  // namespace model
