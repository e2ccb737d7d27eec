#pragma once
#include "output/PageValues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

// A Word export is a table of fill steps, read in order: a bookmark and the control whose
// value is typed there, a family of numbered bookmarks filled from a grid's rows, or a rule
// (code beside the table) for the values the table cannot say in one line.
namespace wordexport {

// The template being filled.
class Filler {
public:
    virtual ~Filler() = default;
    // The fill primitive: goes to the bookmark and types the text there (an empty text types
    // nothing, but the bookmark must exist). Text typed again at a bookmark lands before the
    // text typed there earlier.
    virtual void type(const QString& bookmark, const QString& text) = 0;
    // Inserts a Word file's content at the bookmark.
    virtual void insertFile(const QString& bookmark, const QString& path) = 0;
    // Builds one table per research-team member at the bookmark (name, education, career,
    // works, results).
    virtual void teamTables(const QString& bookmark, const QList<QStringList>& members) = 0;
};

// What an export reads besides the page.
struct ExportContext {
    QString companionFile;  // the application's items four to six, inserted at "wordinsert"
    bool unitMode = false;  // the institution's mode
};

struct Fill {
    Filler& filler;
    const PageValues& page;
    const ExportContext& context;
};

// One numbered bookmark of a family row: stem + number, typed from a grid column.
struct FamilyColumn {
    const char* stem;
    int column;
};

struct Step {
    enum class Kind { Text, YesNo, Numbered, Family, Rule, Part };
    Kind kind = Kind::Text;
    const char* bookmark = nullptr;  // Text, YesNo; Numbered: the stem
    const char* control = nullptr;   // Text, YesNo: the control; Numbered: the stem; Family: the grid
    // Numbered: the numbers first to last. Family: grid rows first to last (as far as the grid reaches), a row typed only when its
    // key column (trimmed) is filled (-1: every row), bookmark number = row + numberOffset.
    int firstRow = 0;
    int lastRow = 0;
    int keyColumn = -1;
    int numberOffset = 0;
    std::span<const FamilyColumn> columns = {};
    // Rule: the code, and the bookmarks it types at (for the template's checks).
    void (*rule)(const Fill&) = nullptr;
    std::span<const char* const> ruleBookmarks = {};
    // Part: a run of steps that several tables share.
    const Step* part = nullptr;
    std::size_t partSize = 0;
};

// The value of a control typed at a bookmark (a label's caption, a masked edit's text).
constexpr Step text(const char* bookmark, const char* control) { return {Step::Kind::Text, bookmark, control}; }
// A check box typed as "是" (ticked) or "否".
constexpr Step yesNo(const char* bookmark, const char* checkBox) { return {Step::Kind::YesNo, bookmark, checkBox}; }
// Numbered bookmarks each typed from the control of the same number ("annex1" from "EDannex1").
constexpr Step numbered(const char* stem, const char* controlStem, int first, int last) {
    return {Step::Kind::Numbered, stem, controlStem, first, last};
}
constexpr Step family(const char* grid, int firstRow, int lastRow, int keyColumn, std::span<const FamilyColumn> columns,
                      int numberOffset = 0) {
    return {Step::Kind::Family, nullptr, grid, firstRow, lastRow, keyColumn, numberOffset, columns};
}
constexpr Step rule(void (*code)(const Fill&), std::span<const char* const> bookmarks) {
    Step s{Step::Kind::Rule};
    s.rule = code;
    s.ruleBookmarks = bookmarks;
    return s;
}

// A run of steps shared with other tables, typed here.
constexpr Step part(std::span<const Step> steps) {
    Step s{Step::Kind::Part};
    s.part = steps.data();
    s.partSize = steps.size();
    return s;
}

// Runs the steps in order.
void fill(std::span<const Step> steps, const Fill& target);

// Every bookmark the steps type at, families with each number of their range, in order,
// each once.
QStringList bookmarksOf(std::span<const Step> steps);

}  // namespace wordexport
