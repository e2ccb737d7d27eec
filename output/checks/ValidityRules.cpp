#include "output/checks/ValidityRules.h"

#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QDate>
#include <QStringList>

namespace validity {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kRequiredCaption = QStringLiteral("必填项");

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

std::optional<Failure> test(const Rule& rule, const PageValues& page) {
    const QString focus = rule.focus ? u(rule.focus) : QString();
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
        if (text == u(rule.untouched)) {
            if (!rule.message)
                return std::nullopt;  // a date the document may leave out
            return Failure{prefix + u(rule.message), kRequiredCaption, focus};
        }
        if (text.contains(u' ') || Clock::namesNoSuchDate(text))
            return Failure{prefix + u(rule.formatMessage), kRequiredCaption, focus};
        return std::nullopt;
    }
    case Rule::Form::Lengths:
        if (std::optional<Failure> f = firstTooLong(*rule.lengths, page)) {
            f->focus = focus;
            return f;
        }
        return std::nullopt;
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
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool isBlank(const QString& text) { return trimmed(text).isEmpty(); }

std::optional<Failure> firstFailure(std::span<const Rule> rules, const PageValues& page) {
    for (const Rule& rule : rules)
        if (std::optional<Failure> f = check(rule, page))
            return f;
    return std::nullopt;
}

std::optional<Failure> check(const Rule& rule, const PageValues& page) {
    if (!applies(rule.condition, page))
        return std::nullopt;
    return test(rule, page);
}

std::optional<Failure> firstTooLong(const GridLengths& grid, const PageValues& page) {
    const QString name = u(grid.grid);
    const int last = page.rowCount(name) - 1 - grid.skipLastRows;
    for (int row = 1; row <= last; ++row)
        for (const ColumnLimit& c : grid.columns)
            if (TextCodec::gbkByteLength(page.cell(name, row, c.column)) > c.limit)
                return Failure{u(grid.label) + page.cell(name, row, 0) + u(c.suffix), u(c.caption ? c.caption : grid.caption),
                               name, row, c.column};
    return std::nullopt;
}

}  // namespace validity
