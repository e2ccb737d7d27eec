#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a GBK text file, as the list and settings readers take them: split at line
// feeds, a carriage return before the feed dropped. A fault is reported with the file's
// name and the line's number, so the user knows which file to mend.
namespace TextLines {

// Decodes each line on its own; a byte sequence that is no GBK text fails with its line.
QStringList fromGbk(const QByteArray& bytes, const QString& fileName);

// Reads the whole file (AppError when it cannot be read) and splits it as above.
QStringList readGbkFile(const QString& path);

// "文件“name”第n行：what" (n counted from 1).
QString lineFault(const QString& fileName, int lineNumber, const QString& what);

}  // namespace TextLines
