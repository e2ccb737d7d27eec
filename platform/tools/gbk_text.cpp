// Build-time tool: writes a readable UTF-8 text file as the GBK text file the program
// reads, lines ending in CR LF. A character GBK cannot hold fails the build with its line.
//   gbk_text <source.txt> <output>
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"
#include "platform/TextLines.h"

#include <QFile>
#include <cstdio>

namespace {

QByteArray gbkText(const QString& sourcePath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("cannot read %1").arg(sourcePath));
    QByteArray out;
    const QList<QByteArray> lines = source.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 == lines.size() && line.isEmpty())
            break;
        if (line.endsWith('\r'))
            line.chop(1);
        try {
            out += TextCodec::toGbk(QString::fromUtf8(line)) + "\r\n";
        } catch (const AppError& e) {
            throw AppError(TextLines::lineFault(sourcePath, static_cast<int>(i + 1), e.message()));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gbk_text <source.txt> <output>\n");
        return 2;
    }
    try {
        const QByteArray bytes = gbkText(QString::fromLocal8Bit(argv[1]));
        AtomicFile::write(QString::fromLocal8Bit(argv[2]), [&](const QString& temp) {
            QFile out(temp);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                throw AppError(QStringLiteral("cannot write %1").arg(temp));
        });
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
