#pragma once
// A Word file's text as a reader copies it out: the characters that join two others where a line
// may not break between them read as what they join, a word joiner as nothing and a no-break
// space as a blank.
#include <QByteArray>
#include <QString>

inline QString readerText(const QByteArray& utf8) {
    return QString::fromUtf8(utf8).remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
}
