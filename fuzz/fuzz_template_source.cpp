// The reader of the Word templates' readable sources.
#include "platform/AppError.h"
#include "platform/word/templatewriter/TemplateSource.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A refusal by AppError is a normal outcome for malformed text; any other exception escapes
    // and ends the run as a finding.
    try {
        word::TemplateSource::parse(text, QStringLiteral("fuzz.tpl")).bookmarks();
    } catch (const AppError&) {
    }
    return 0;
}
