// The readers of the code and settings files: GBK lines, then the same lines as an indented
// tree and as an INI file.
#include "platform/AppError.h"
#include "platform/IndentedTree.h"
#include "platform/IniFile.h"
#include "platform/TextLines.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.ini");
    QStringList lines;
    try {
        lines = TextLines::fromGbk(bytes, name);
    } catch (const AppError&) {
        return 0;
    }
    try {
        IndentedTree::parse(lines, name);
    } catch (const AppError&) {
    }
    try {
        IniFile::parse(lines, name).value(QStringLiteral("section"), QStringLiteral("key"));
    } catch (const AppError&) {
    }
    return 0;
}
