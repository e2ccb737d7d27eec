/*
 * Turns page values into element texts and back. Most functions only compute a text from a text,
 * while the keyword and annex functions change or read the document through a TextList. The
 * loading functions and splitPlan return a fixed number of fields whatever the document holds, so
 * a page can index the result directly. Storing skips empty fields, so a gap between two keywords
 * is closed when they are loaded again.
 */
#include "model/ValueRules.h"

#include <algorithm>

namespace model {

namespace {

const QString planSeparator = QStringLiteral("$$$");

// ASCII digits only; QChar::isDigit would also take the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

template <typename Allowed>
QString leadingWhile(const QString& text, Allowed allowed) {
    const auto end = std::find_if_not(text.begin(), text.end(), allowed);
    return text.left(end - text.begin());
}

// Replaces every item with one per field that keep() accepts, at most maxFields of them.
template <typename Keep>
void storeFields(const TextList& list, const QStringList& fields, int maxFields, Keep keep) {
    list.clear();
    // The cut to maxFields comes before keep(), so skipped fields use up places too: with a limit
    // of 5, the fields "", a, b, c, d, e store a to d.
    for (const QString& field : fields.mid(0, maxFields))
        if (keep(field))
            list.add(field);
}

QStringList loadFields(const TextList& list, int fieldCount) {
    QStringList fields;
    // The count is taken once because each count() walks the whole child list.
    for (int i = 0, n = list.count(); i < fieldCount; ++i)
        fields << (i < n ? list.item(i) : QString());
    return fields;
}

}  // namespace

bool isYes(const QString& text) { return text == QLatin1String("y"); }

QString yesNo(bool yes) { return yes ? QStringLiteral("y") : QStringLiteral("n"); }

QString joinCaptions(const QStringList& tickedCaptions) {
    QString text;
    for (const QString& caption : tickedCaptions)
        text += caption + QLatin1Char(' ');
    return text;
}

QList<bool> captionsTicked(const QString& text, const QStringList& captions) {
    QList<bool> ticked;
    for (const QString& caption : captions)
        ticked << text.contains(caption);
    return ticked;
}

QString joinPlan(const QStringList& stages) {
    // Stages past the sixth are dropped and missing ones become empty, so five separators are
    // written between the stages in every case.
    QStringList six = stages.mid(0, planStageCount);
    while (six.size() < planStageCount)
        six << QString();
    return six.join(planSeparator);
}

QStringList splitPlan(const QString& text) {
    QStringList stages;
    QString rest = text;
    for (int i = 1; i < planStageCount; ++i) {
        const qsizetype at = rest.indexOf(planSeparator);
        if (at < 0) {
            stages << rest;
            // Without this the same text would be repeated in every later stage. "a$$$b" gives a,
            // b and four empty stages.
            rest.clear();
        } else {
            stages << rest.left(at);
            rest = rest.mid(at + planSeparator.size());
        }
    }
    stages << rest;
    return stages;
}

void storeKeywords(const TextList& list, const QStringList& fields) {
    storeFields(list, fields, keywordFieldCount, [](const QString& f) { return !f.isEmpty(); });
}

QStringList loadKeywords(const TextList& list) { return loadFields(list, keywordFieldCount); }

void storeAnnexes(const TextList& list, const QStringList& fields) {
    storeFields(list, fields, annexFieldCount, [](const QString& f) { return !f.trimmed().isEmpty(); });
}

QStringList loadAnnexes(const TextList& list) { return loadFields(list, annexFieldCount); }

QString shownVersion(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

QString nextVersion(const QString& text) {
    const QString shown = shownVersion(text.trimmed());
    bool ok = false;
    const qulonglong number = shown.toULongLong(&ok);
    // toULongLong alone would accept a sign, so the digits are checked as well: "+7" gives "1",
    // while "9" gives "10" and "007" gives "8". A number too large to convert also gives "1".
    return ok && leadingDigits(shown) == shown ? QString::number(number + 1) : QStringLiteral("1");
}

QString leadingDigits(const QString& text) { return leadingWhile(text, isDigit); }

QString leadingAmount(const QString& text) {
    // The number of points is not limited: "1.2.3x" gives "1.2.3".
    return leadingWhile(text, [](QChar c) { return isDigit(c) || c == QLatin1Char('.'); });
}

QString sumCounts(const QStringList& counts) {
    qlonglong sum = 0;
    // "12x" adds 12; a text without leading digits is cut to "" and adds 0, as does a number too
    // large for qlonglong.
    for (const QString& count : counts)
        sum += leadingDigits(count.trimmed()).toLongLong();
    return QString::number(sum);
}

QString addOptionalCount(const QString& total, const QString& extra) {
    // With an extra, the total is rebuilt from its leading digits: "3x" and "2" give "5".
    return extra.isEmpty() ? total : sumCounts({total, extra});
}

CodeEntry splitCodeEntry(const QString& entry) {
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), entry};
    // The blank stays with the code, so code + name is the entry again: "A1 Name" gives "A1 " and
    // "Name".
    return {entry.left(blank + 1), entry.mid(blank + 1)};
}

}  // namespace model
