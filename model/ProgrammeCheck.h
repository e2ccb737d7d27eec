#pragma once
#include <QString>

namespace model {

// Whether a report's programme text (`kind` of an annual report, `sort` of a completion
// report) names the youth programme. The opener, the task conversion and the report
// pages' combo boxes use different wordings of it; every one of them is accepted, so a
// report written by its own page can always be opened again.
bool isYouthProgramme(const QString& text);

}  // namespace model
