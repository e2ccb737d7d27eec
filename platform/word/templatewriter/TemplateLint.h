#pragma once
#include <QString>
#include <QStringList>

namespace word {

class Document;

// What a template must satisfy for an export to fill it.
struct TemplateRules {
    QStringList required;    // each exists exactly once, as a collapsed bookmark
    QStringList standAlone;  // each is the only thing in its paragraph (where a table or file goes)
    bool nothingElse = false;  // no bookmark beyond required (set once the export's names are known)
};

// The rule violations of a template document, one readable line each; empty when it passes.
QStringList lintTemplate(Document& document, const TemplateRules& rules);

}  // namespace word
