// The document load with its codec: the bytes as they come, and the same bytes under a GBK
// declaration. Whatever loads, the program must be able to load again from the bytes it saves
// of it; and from then on a load and a save change nothing (the first save may still drop
// what a file must not hold, and the load after it the text that became blanks only).
#include "platform/AppError.h"
#include "platform/XmlDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray reloadedAndSaved(const QByteArray& saved) {
    XmlDocument document;
    try {
        document.loadFromBytes(saved);
    } catch (const AppError& e) {
        std::fprintf(stderr, "the program saved bytes it cannot load again: %s\n", e.what());
        std::abort();
    }
    return document.toBytes();
}

void loadSaveReload(const QByteArray& bytes) {
    XmlDocument document;
    try {
        document.loadFromBytes(bytes);
    } catch (const AppError&) {
        return;  // refused with a message: fine
    }
    const QByteArray second = reloadedAndSaved(document.toBytes());
    if (reloadedAndSaved(second) != second) {
        std::fprintf(stderr, "a saved document changed on a further load and save\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    loadSaveReload(bytes);
    loadSaveReload(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>") + bytes);
    return 0;
}
