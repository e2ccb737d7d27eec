/*
 * Evaluates the rule tables against a page's controls. firstFailure() walks a table in order and
 * hands each rule to check(), which tests the condition and then lets test() branch on the rule's
 * form. Grid limits, named rows and code rules are passed on to functions of their own. Nothing is
 * stored between calls, so an outcome depends on the rule and on what the page shows.
 */
#include "output/checks/ValidityRules.h"

#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QDate>
#include <QStringList>

namespace validity {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kRequiredCaption = QStringLiteral("必填项");

// The comparison covers the space and the control characters below it, isSpace() adds the wider
// Unicode blanks such as the full-width space, and the category adds the controls from U+007F up.
bool isBlankChar(QChar c) { return c <= u' ' || c.isSpace() || c.category() == QChar::Other_Control; }

bool applies(const Condition& c, const PageValues& page) {
    switch (c.kind) {
    case Condition::Kind::Always:
        return true;
    case Condition::Kind::Ticked:
        return page.isChecked(u(c.control));
    case Condition::Kind::TextIs:
        return page.text(u(c.control)) == u(c.text);
    case Condition::Kind::Filled:
        return !page.text(u(c.control)).isEmpty();
    }
    return true;
}

// The first row whose name is empty (blanks make a name, as the store reads it) while another
// of its controls shows a value.
std::optional<Failure> firstRowWithoutName(const NamedRows& rows, const PageValues& page) {
    for (int row = 1; row <= rows.lastRow; ++row) {
        // A control's name is its stem and the row number: "EDfinpersonname" in row 2 reads
        // "EDfinpersonname2".
        const auto text = [&page, row](const RowControl& c) { return page.text(u(c.stem) + QString::number(row)); };
        if (!text(rows.controls.front()).isEmpty())
            continue;
        for (const RowControl& c : rows.controls.subspan(1)) {
            const QString shown = text(c);
            // An untouched mask such as "2   -  " is not blank, so without the second test every
            // empty row with a date would count as filled.
            if (isBlank(shown) || (c.untouched && shown == u(c.untouched)))
                continue;
            if (rows.openedBy && !page.isChecked(u(rows.openedBy)))
                return Failure{rowWithoutKeyMessage(u(rows.rowsName), row, {u(rows.nameHeading)},
                                                    captionName(page.caption(u(rows.openedBy)))),
                               kRequiredCaption, u(rows.openedBy)};
            return Failure{rowWithoutKeyMessage(u(rows.rowsName), row, {u(rows.nameHeading)}), kRequiredCaption,
                           u(rows.controls.front().stem) + QString::number(row)};
        }
    }
    return std::nullopt;
}

std::optional<Failure> test(const Rule& rule, const PageValues& page) {
    const QString focus = rule.focus ? u(rule.focus) : QString();
    // Empty unless the rule names a control to read it from; the Required, Filled and MaskedDate
    // forms put it before their message.
    const QString prefix = rule.prefixFrom ? page.text(u(rule.prefixFrom)) : QString();
    switch (rule.form) {
    case Rule::Form::Required:
        if (isBlank(page.text(u(rule.control))))
            return Failure{prefix + u(rule.message) + QStringLiteral("必须填写！"), kRequiredCaption, focus};
        return std::nullopt;
    case Rule::Form::Filled:
        if (page.text(u(rule.control)).isEmpty())
            return Failure{prefix + u(rule.message), kRequiredCaption, focus};
        return std::nullopt;
    case Rule::Form::MaskedDate: {
        const QString text = page.text(u(rule.control));
        // This comparison must precede the search for blanks, because the untouched masks contain
        // blanks themselves: a date not yet typed would get the format message, and an optional
        // one could not be left out.
        if (text == u(rule.untouched)) {
            if (!rule.message)
                return std::nullopt;  // a date the document may leave out
            return Failure{prefix + u(rule.message), kRequiredCaption, focus};
        }
        // A blank left in the mask means a date typed in part: "2024- 5" fails here, before any
        // month is looked up.
        if (text.contains(u' ') || Clock::namesNoSuchDate(text))
            return Failure{prefix + u(rule.formatMessage), kRequiredCaption, focus};
        return std::nullopt;
    }
    case Rule::Form::Lengths:
        if (std::optional<Failure> f = firstTooLong(*rule.lengths, page)) {
            // The grid's own name is replaced by the rule's focus, so that focusing() works for
            // this form too; the row and column stay.
            f->focus = focus;
            return f;
        }
        return std::nullopt;
    case Rule::Form::NamedRows:
        return firstRowWithoutName(*rule.rows, page);
    case Rule::Form::Code:
        return rule.code(page);
    }
    return std::nullopt;
}

}  // namespace

QString trimmed(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankChar(text[first]))
        ++first;
    // A text of blanks alone has already brought first up to last, so this loop does not run and
    // the result is empty.
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool isBlank(const QString& text) { return trimmed(text).isEmpty(); }

QString captionName(const QString& caption) {
    qsizetype end = caption.size();
    // Colons and blanks are removed in any order or number, so "姓名： " gives "姓名".
    while (end > 0 && (isBlankChar(caption[end - 1]) || caption[end - 1] == u'：' || caption[end - 1] == u':'))
        --end;
    return trimmed(caption.left(end));
}

QString rowWithoutKeyMessage(const QString& rowsName, int number, const QStringList& keyHeadings, const QString& closedBy) {
    QStringList keys;
    for (const QString& heading : keyHeadings)
        keys << u'“' + heading + u'”';
    const QString key = keys.join(u'或');
    // %3 stands twice in both texts, and arg() fills each occurrence, so the key is passed once.
    // Several keys arrive joined, as “A”或“B”.
    if (!closedBy.isEmpty())
        return QStringLiteral("%1第%2行没有填写%3，这一行不能保存：请先勾选“%4”，再填写%3或清空这一行！")
            .arg(rowsName)
            .arg(number)
            .arg(key, closedBy);
    return QStringLiteral("%1第%2行没有填写%3，这一行不能保存：请填写%3，或清空这一行！").arg(rowsName).arg(number).arg(key);
}

std::optional<Failure> firstFailure(std::span<const Rule> rules, const PageValues& page) {
    for (const Rule& rule : rules)
        if (std::optional<Failure> f = check(rule, page))
            return f;
    return std::nullopt;
}

std::optional<Failure> check(const Rule& rule, const PageValues& page) {
    // A rule whose condition does not hold counts as passed, and the table goes on to the next.
    if (!applies(rule.condition, page))
        return std::nullopt;
    return test(rule, page);
}

std::optional<Failure> firstTooLong(const GridLengths& grid, const PageValues& page) {
    const QString name = u(grid.grid);
    // Row 0 holds no data, hence the 1 taken off: 12 rows with one skipped at the end give 10, so
    // rows 1 to 10 are tested. With only a header row the result is below 1 and the loop does not
    // run.
    const int last = page.rowCount(name) - 1 - grid.skipLastRows;
    // A cell of exactly the limit passes. Chinese characters take two bytes each in GBK, so a
    // limit of 50 admits 25 of them.
    for (int row = 1; row <= last; ++row)
        for (const ColumnLimit& c : grid.columns)
            if (TextCodec::gbkByteLength(page.cell(name, row, c.column)) > c.limit)
                return Failure{u(grid.label) + page.cell(name, row, 0) + u(c.suffix), u(c.caption ? c.caption : grid.caption),
                               name, row, c.column};
    return std::nullopt;
}

}  // namespace validity
