#pragma once
#include "output/PageValues.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The validity rules of a document kind: an ordered table read against the page's controls.
// The first rule that fails gives one message and, for most rules, the control to be
// corrected; the rules after it do not run.
namespace validity {

// What a failed rule or grid check shows: its message box (OK button, no icon) and the
// control that then takes the focus ("" leaves the focus where it is), for a grid with the
// cell the message names (-1: none).
struct Failure {
    QString text;
    QString caption;
    QString focus;
    int row = -1;
    int column = -1;

    bool operator==(const Failure&) const = default;
};

// A text is blank when nothing is left once blanks and control characters are taken off
// its ends; trimmed() takes them off.
QString trimmed(const QString& text);
bool isBlank(const QString& text);
// A control's caption as a message names it: without the colon and blanks after it.
QString captionName(const QString& caption);

// One column of a grid's length rule: a cell longer than limit GBK bytes fails with the
// grid's label, the row's column-0 text and the suffix, under the column's own caption when
// it has one, else the grid's.
struct ColumnLimit {
    int column;
    int limit;
    const char* suffix;
    const char* caption = nullptr;
};

// The byte-length limits of a grid's cells, tested row by row from row 1 to the last row but
// skipLastRows; in each row the columns in the order listed.
struct GridLengths {
    const char* grid;
    const char* label;
    const char* caption;
    std::span<const ColumnLimit> columns;
    int skipLastRows = 0;
};

// A block of fixed rows of separate controls: row N is made of the controls named by the stems
// followed by N, the first of them the row's name. A row is stored only when its name is not
// empty; one that shows a value without it would vanish from the file, so it fails, naming the
// rows and the row's number, and its name gets the focus. Rows a check box opens cannot be
// typed into while it is unticked (a file may hold such a row all the same): the message then
// asks for the box to be ticked first, and the box gets the focus.
struct RowControl {
    const char* stem;
    const char* untouched = nullptr;  // a masked edit's text while no one typed into it: no value
};
struct NamedRows {
    const char* rowsName;
    const char* nameHeading;
    std::span<const RowControl> controls;
    int lastRow;  // rows 1 to lastRow
    const char* openedBy = nullptr;  // the check box that opens the rows, if any
};

// What a check says of a row a save would leave out for want of its key (the headings of the
// key's columns, any of which would do): the rows, the row's number from 1 and the key; with
// the caption of the box that opens the rows, when it is unticked.
QString rowWithoutKeyMessage(const QString& rowsName, int number, const QStringList& keyHeadings,
                             const QString& closedBy = {});

// A rule's condition: it runs always, only while a box is ticked, only while a control shows
// a given text, or only while a control's text is not exactly empty.
struct Condition {
    enum class Kind { Always, Ticked, TextIs, Filled };
    Kind kind = Kind::Always;
    const char* control = nullptr;
    const char* text = nullptr;
};

struct Rule {
    enum class Form {
        Required,    // blank text: name + "必须填写！", caption "必填项"
        Filled,      // exactly empty text: message, caption "必填项"
        MaskedDate,  // text equal to the untouched text: message (none: passes); any blank in it, or a
                     // month or day that does not exist: formatMessage
        Lengths,     // a grid's cells against their byte limits
        NamedRows,   // a row group's rows that show values without their name
        Code,        // a rule the table cannot say in one line: code beside the table
    };
    Form form = Form::Required;
    const char* control = nullptr;  // the control tested (Lengths: the grid)
    const char* message = nullptr;  // Required: the field name; Filled, MaskedDate: the message
    const char* formatMessage = nullptr;
    const char* untouched = nullptr;
    const GridLengths* lengths = nullptr;
    std::optional<Failure> (*code)(const PageValues&) = nullptr;
    // The control focused on failure: nullptr moves no focus (Code rules name their own).
    const char* focus = nullptr;
    Condition condition = {};
    // The messages start with this control's text (a row's name), when set.
    const char* prefixFrom = nullptr;
    const NamedRows* rows = nullptr;

    // Table modifiers, as in required("EDApplyerAge", "年龄").focusing("EDIDcard").
    constexpr Rule focusing(const char* other) const {
        Rule r = *this;
        r.focus = other;
        return r;
    }
    constexpr Rule whileTicked(const char* box) const { return when({Condition::Kind::Ticked, box}); }
    constexpr Rule whileTextIs(const char* control, const char* text) const {
        return when({Condition::Kind::TextIs, control, text});
    }
    // Runs only while the control's text is not exactly empty, and names the row by it.
    constexpr Rule forRowNamedBy(const char* nameControl) const {
        Rule r = when({Condition::Kind::Filled, nameControl});
        r.prefixFrom = nameControl;
        return r;
    }

private:
    constexpr Rule when(Condition c) const {
        Rule r = *this;
        r.condition = c;
        return r;
    }
};

// The rule forms; each focuses the control it tests unless the table says otherwise.
constexpr Rule required(const char* control, const char* fieldName) {
    return {Rule::Form::Required, control, fieldName, nullptr, nullptr, nullptr, nullptr, control};
}
constexpr Rule filled(const char* control, const char* message) {
    return {Rule::Form::Filled, control, message, nullptr, nullptr, nullptr, nullptr, control};
}
constexpr Rule maskedDate(const char* control, const char* untouched, const char* missing, const char* badFormat) {
    return {Rule::Form::MaskedDate, control, missing, badFormat, untouched, nullptr, nullptr, control};
}
// A date the document may leave out: only one typed in part, or naming no such day, fails.
constexpr Rule optionalDate(const char* control, const char* untouched, const char* badFormat) {
    return maskedDate(control, untouched, nullptr, badFormat);
}
constexpr Rule lengths(const GridLengths& grid) {
    return {Rule::Form::Lengths, grid.grid, nullptr, nullptr, nullptr, &grid, nullptr, grid.grid};
}
constexpr Rule namedRows(const NamedRows& rows) {
    Rule r{Rule::Form::NamedRows};
    r.rows = &rows;
    return r;
}
constexpr Rule code(std::optional<Failure> (*check)(const PageValues&)) {
    return {Rule::Form::Code, nullptr, nullptr, nullptr, nullptr, nullptr, check, nullptr};
}

// The untouched texts of the pages' masks.
inline constexpr const char* kUntouchedDate = "2   -  -  ";
inline constexpr const char* kUntouchedMonth = "2   -  ";
inline constexpr const char* kUntouchedYear = "    ";
inline constexpr const char* kUntouchedFreeMonth = "    -  ";  // a year-month without its fixed "2"

// The first failing rule of the table, or nothing when every rule passes.
std::optional<Failure> firstFailure(std::span<const Rule> rules, const PageValues& page);
// One rule (its condition included).
std::optional<Failure> check(const Rule& rule, const PageValues& page);
// The first cell of the grid over its limit.
std::optional<Failure> firstTooLong(const GridLengths& grid, const PageValues& page);

}  // namespace validity
