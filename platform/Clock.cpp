/*
 * Supplies today's date and new GUIDs, each from a function-local static that a test can override,
 * and turns dates into text and back. An unset override, a null date or an empty function, means
 * the real source. Both are looked up on each call, so a change takes effect at the next one.
 */
#include "platform/Clock.h"

#include <QRegularExpression>
#include <QUuid>

namespace {
QDate& fixedToday() {
    static QDate date;
    return date;
}
std::function<QString()>& guidGenerator() {
    static std::function<QString()> generator;
    return generator;
}
}  // namespace

namespace Clock {

QDate today() { return fixedToday().isValid() ? fixedToday() : QDate::currentDate(); }

QString formatDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate parseDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    // The pattern checks only the shape; QDate checks the calendar, so "2019-02-30" matches and
    // still gives an invalid date.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool namesNoSuchDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})(?:[-/.](\\d{1,2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    const int month = m.captured(2).toInt();
    if (month < 1 || month > 12)
        return true;
    if (m.captured(3).isEmpty())
        return false;
    const int day = m.captured(3).toInt();
    // Measured against its own month: for "2019-02-30" daysInMonth() is 28, so 30 gives true.
    return day < 1 || day > QDate(m.captured(1).toInt(), month, 1).daysInMonth();
}

void setTodayForTests(const QDate& date) { fixedToday() = date; }

}  // namespace Clock

namespace GuidSource {

QString next() {
    if (guidGenerator())
        return guidGenerator()();
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void setGeneratorForTests(std::function<QString()> generator) { guidGenerator() = std::move(generator); }

}  // namespace GuidSource
