// Build-time tool: writes the .docx of a template source.
//   make_templates <source.tpl> <output.docx>
#include "platform/AppError.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "platform/word/templatewriter/TemplateWriter.h"

#include <cstdio>

// The exit code tells the build what happened: 0 when the file was written, 2 for a wrong argument
// count, 1 when loading or writing threw an AppError, whose text goes to stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_templates <source.tpl> <output.docx>\n");
        return 2;
    }
    try {
        const QString source = QString::fromLocal8Bit(argv[1]);
        word::writeTemplate(word::TemplateSource::load(source), QString::fromLocal8Bit(argv[2]));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
