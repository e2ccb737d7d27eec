/*
 * Turns GBK bytes into a list of decoded lines and words faults with file and line number;
 * readGbkFile hands the whole file to fromGbk, which throws on the first line that fails.
 */
#include "platform/TextLines.h"

#include "platform/AppError.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>

namespace TextLines {

QString lineFault(const QString& fileName, int lineNumber, const QString& what) {
    return QStringLiteral("文件“%1”第%2行：%3").arg(QDir::toNativeSeparators(fileName)).arg(lineNumber).arg(what);
}

QStringList fromGbk(const QByteArray& bytes, const QString& fileName) {
    QStringList lines;
    // A last line without its line feed still counts; the empty piece after a final feed does not.
    const QList<QByteArray> pieces = bytes.split('\n');
    // Splitting before decoding is sound because no multi-byte GB18030 character contains the byte
    // 0x0A. "a\r\nb\n" gives the pieces "a\r", "b" and "", so two lines; empty input gives none.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QByteArray piece = pieces[i];
        if (i + 1 == pieces.size() && piece.isEmpty())
            break;
        if (piece.endsWith('\r'))
            piece.chop(1);
        try {
            lines << TextCodec::fromGbk(piece);
        } catch (const AppError&) {
            throw AppError(lineFault(fileName, static_cast<int>(i + 1), QStringLiteral("不是有效的GBK文本")));
        }
    }
    return lines;
}

QStringList readGbkFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取文件“%1”：%2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return fromGbk(file.readAll(), path);
}

}  // namespace TextLines
