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

// Why the open would refuse a document of this kind (a list of that kind when isList): its
// programme field names no youth project. The reason names the field and the text it holds;
// "" when the open takes the document. Reading changes nothing in the document, so a save
// asks it of the document it is about to write.
QString programmeRefusal(DocKind kind, bool isList, const Element& root);

}  // namespace model
