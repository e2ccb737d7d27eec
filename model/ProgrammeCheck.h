#pragma once
#include "model/DocumentState.h"
#include "model/Element.h"

#include <QString>

namespace model {

// Whether a report's programme text (`kind` of an annual report, `sort` of a completion
// report) names the youth programme. The opener, the task conversion and the report
// pages' combo boxes use different wordings of it; every one of them is accepted, so a
// report written by its own page can always be opened again.
bool isYouthProgramme(const QString& text);

// The programme field of a document of this kind (of a list's first item when isList): its
// name as the page gives it ("项目类别", "计划类别"), the text held there, whether the open takes
// it, and the project that holds it. A kind without a programme test, and an empty list, are
// taken. Nothing is created in the document.
struct Programme {
    QString field;
    QString text;
    bool accepted = true;
    Element project;
};
Programme programmeOf(DocKind kind, bool isList, const Element& root);

// Why the open would refuse a document of this kind (a list of that kind when isList): its
// programme field names no youth project. The reason names the field and the text it holds;
// "" when the open takes the document. Reading changes nothing in the document, so a save
// asks it of the document it is about to write.
QString programmeRefusal(DocKind kind, bool isList, const Element& root);

}  // namespace model
