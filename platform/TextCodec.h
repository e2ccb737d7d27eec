#pragma once
#include <QByteArray>
#include <QString>

// Chinese text at the file edges. Decoding takes "GB2312", "GBK" and "GB18030" as GB18030
// (a superset of code page 936); encoding writes GBK. Never Qt's codecs: they turn
// unmappable characters into "?" silently.
namespace TextCodec {

// Decodes GB18030 bytes; invalid input throws AppError naming the byte offset.
QString fromGbk(const QByteArray& bytes);

// Decodes bytes in the encoding named by an XML declaration or similar label
// ("GB2312", "GBK", "GB18030", "UTF-8", "ISO-8859-1", ...). Throws AppError on
// invalid input or an unknown label.
QString decode(const QByteArray& bytes, const QByteArray& label);

// decode() given as UTF-8 bytes (a parser's input), with no QString between for GBK text.
QByteArray decodeToUtf8(const QByteArray& bytes, const QByteArray& label);

// What to do with a character GBK cannot hold.
enum class Unmappable {
    Fail,           // throw AppError naming the character
    CharReference,  // write it as an XML character reference "&#x20000;"
};

// Encodes as GBK (code page 936).
QByteArray toGbk(const QString& text, Unmappable mode = Unmappable::Fail);
// The same for text given as valid UTF-8 bytes.
QByteArray utf8ToGbk(const QByteArray& utf8, Unmappable mode = Unmappable::Fail);

// True when every character of text has a GBK encoding.
bool fitsGbk(const QString& text);

// Length of text in GBK bytes: every input limit of the program counts this way
// (an ASCII character 1, any other character 2).
int gbkByteLength(const QString& text);

// The longest prefix of text whose GBK byte length is at most maxBytes
// (never splits a surrogate pair).
QString truncateToGbkBytes(const QString& text, int maxBytes);

}  // namespace TextCodec
