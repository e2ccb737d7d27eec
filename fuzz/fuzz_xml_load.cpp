// The document load with its codec: the bytes as they come, and the same bytes under a GBK
// declaration. Whatever loads, the program must be able to load again from the bytes it saves
// of it, into the same tree (names, attributes, texts); and a save of that reloaded tree
// writes the same bytes again.
#include "TreeDifference.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

void loadSaveReload(const QByteArray& bytes) {
    XmlDocument document;
    try {
        document.loadFromBytes(bytes);
    } catch (const AppError&) {
        return;  // refused with a message: fine
    }
    const QByteArray saved = document.toBytes();
    XmlDocument reloaded;
    try {
        reloaded.loadFromBytes(saved);
    } catch (const AppError& e) {
        fail("the program saved bytes it cannot load again", e.what());
    }
    if (const std::string d = treedifference::firstDifference(*document.tree(), *reloaded.tree()); !d.empty())
        fail("the saved document loads into another tree", d);
    if (reloaded.toBytes() != saved)
        fail("a saved document changed on a further load and save", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    loadSaveReload(bytes);
    loadSaveReload(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>") + bytes);
    return 0;
}
