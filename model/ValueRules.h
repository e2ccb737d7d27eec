#pragma once
// Value forms of the application and task contract documents. Every value is text; these
// are the few rules that turn page values into element texts and back.
#include "model/ListView.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace model {

// Yes/no elements hold "y" or "n"; only exactly "y" reads as yes ("Y", "" and absent are no).
bool isYes(const QString& text);
QString yesNo(bool yes);

// Several ticked captions in one element: each ticked caption followed by one blank, in
// caption order ("" when none is ticked). Reading ticks a caption found anywhere in the text.
QString joinCaptions(const QStringList& tickedCaptions);
QList<bool> captionsTicked(const QString& text, const QStringList& captions);

// The schedule: six half-year stages joined by "$$$" (five separators, none at the ends).
// Splitting gives stages 1 to 5 the text up to each first separator and stage 6 the rest,
// further separators included, so a text with five or more separators joins back unchanged.
inline constexpr int planStageCount = 6;
QString joinPlan(const QStringList& stages);
QStringList splitPlan(const QString& text);

// Keywords: at most five fields. Storing replaces every item with one per non-empty field,
// in field order, untrimmed; loading gives the first five items (missing ones empty).
inline constexpr int keywordFieldCount = 5;
void storeKeywords(const TextList& list, const QStringList& fields);
QStringList loadKeywords(const TextList& list);

// Annexes: at most ten fields. Like keywords, but a field of blanks gives no item either
// (a stored title is still untrimmed).
inline constexpr int annexFieldCount = 10;
void storeAnnexes(const TextList& list, const QStringList& fields);
QStringList loadAnnexes(const TextList& list);

// Document version: an empty or absent version is "0"; each counted save adds one.
// A text that is not a whole decimal number starts again at "1".
QString shownVersion(const QString& text);
QString nextVersion(const QString& text);

// Counts and amounts as their fields hold them: the text up to its first character that is
// not a digit (for amounts, not a digit or ".").
QString leadingDigits(const QString& text);
QString leadingAmount(const QString& text);

// Summary counters: the sum of whole-number texts, an empty text counting as nothing, in
// decimal digits ("0" when all are empty); and a total plus an optional extra, which is the
// total's text unchanged while the extra is empty.
QString sumCounts(const QStringList& counts);
QString addOptionalCount(const QString& total, const QString& extra);

// An entry of a code list: the code is its text up to and including the first blank, the
// name is the rest; an entry without a blank has an empty code and is all name.
struct CodeEntry {
    QString code;
    QString name;
};
CodeEntry splitCodeEntry(const QString& entry);

}  // namespace model
