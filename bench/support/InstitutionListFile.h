#pragma once
#include <QString>

namespace benchlist {

// An institution's list of count complete applications, each with a title, an applicant and
// a companion file of its own (a copy of companion), saved as the program saves a list: the
// XML file "temp.xml" and the companion files, written into folder and packed into zipPath.
void writeList(const QString& zipPath, const QString& folder, int count, const QString& companion);

}  // namespace benchlist
