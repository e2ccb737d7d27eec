#pragma once
#include <QDate>
#include <QString>
#include <functional>

// Today's date and new GUIDs, replaceable in tests.
namespace Clock {
QDate today();
// Dates the program writes: "yyyy-MM-dd".
QString formatDate(const QDate& date);
// Reads "yyyy-M-d" with "-", "/" or "." and one- or two-digit month and day; invalid when not.
QDate parseDate(const QString& text);
// True for a typed date or year-month in that form ("2019-02-30", "2019/13", "2018-00") whose
// month or day does not exist. Any other text (empty, partly typed, words, a year alone) is
// not judged here and gives false.
bool namesNoSuchDate(const QString& text);
void setTodayForTests(const QDate& date);  // an invalid date restores the real clock
}  // namespace Clock

namespace GuidSource {
// A new GUID: 36 characters, upper case, no braces.
QString next();
void setGeneratorForTests(std::function<QString()> generator);  // empty restores the real one
}  // namespace GuidSource
