#pragma once
#include "model/DocumentState.h"
#include "output/export/FillTable.h"
#include "platform/Paths.h"

#include <QString>
#include <span>

// The Word export of a document page: the template of the document's kind filled by the
// kind's table, protected and written under the chosen name.
namespace wordexport {

struct ExportKind {
    DocKind kind;
    const char* projectKind;   // an application's project kind; nullptr for the other kinds
    const char* templateFile;  // in the program's Template folder
    std::span<const Step> (*steps)();
    bool protect = true;  // written protected (comments only); the budget book is left open to edit
    std::span<const FixedPlaces> (*fixedPlaces)() = nullptr;  // lists with places for so many records only
};

// The export of a document kind (and, for an application, of its project kind, compared
// letter for letter). Throws AppError, with the user's message, when there is none.
const ExportKind& exportFor(DocKind kind, const QString& projectKind);

// The budget book of a key project, filled from the application page into "plan.docx".
const ExportKind& budgetBook();

// The budget book's working file: in the work folder of the document shown, which a new or
// opened document empties, so that every project starts a book of its own. Personal:
// "tempplan.docx"; an institution's project: its plan file (a bare name, checked by the caller).
QString budgetBookFile(const Paths& paths, bool unitMode, const QString& planStr);

// The records the form has no place for, each named on a line with its list and number
// ("项目结题证明 主要完成人员第11名：赵雪（仍列在“五、主要完成人员”中）"), in order; empty when every record prints.
QStringList recordsWithoutPlace(const ExportKind& what, const PageValues& page);

// The export's template in templateDir; throws AppError when the file is missing.
QString templatePath(const ExportKind& what, const QString& templateDir);

// Fills the template from the page in memory, protects it (comments only) unless the kind is
// left open, and writes it to target. A file already there is replaced only when the export is complete: any failure
// throws AppError and leaves it as it was.
void exportDocument(const ExportKind& what, const QString& templateDir, const PageValues& page,
                    const ExportContext& context, const QString& target);

}  // namespace wordexport
