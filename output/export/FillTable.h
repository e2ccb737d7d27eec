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
    // Makes the numbered family of stem reach stem<last> by repeating the table row of its
    // highest member (a family that grows with its grid).
    virtual void growFamily(const QString& stem, int last) = 0;
    // The place of record number of the family of stem holds no record: a place the form leaves
    // empty to be written in by hand, one line tall, never the first row of a page.
    virtual void emptyPlace(const QString& stem, int number) = 0;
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

// One numbered bookmark of a family row: stem + number, typed from a grid column (and, when
// joinedColumn is set, the joiner and a second column after it).
struct FamilyColumn {
    const char* stem;
    int column;
    int joinedColumn = -1;
    const char* joiner = "";
};

// A list a form has a fixed number of places for, with no room past them: the records of grid
// past its rows 1..places (rows whose key cell is not empty) have nowhere to print there.
struct FixedPlaces {
    const char* grid;
    int keyColumn;
    int places;
    const char* record;  // what one record is called: "主要完成人员"
    const char* form;    // the part of the form that holds the places: "项目结题证明"
    const char* alsoIn;  // where the form lists every record all the same: "五、主要完成人员"
};

// A piece of a text made of several: a control's value, or a fixed text (UTF-8).
struct Piece {
    const char* control;
    const char* literal;
};
constexpr Piece valueOf(const char* control) { return {control, nullptr}; }
constexpr Piece fixed(const char* literal) { return {nullptr, literal}; }

// A record grid whose rows take the next numbers of a counted family: a row counts when its
// key cell is not empty (blanks count).
struct CountedRows {
    const char* grid;
    int keyColumn;
    std::span<const FamilyColumn> columns;
};

struct Step {
    enum class Kind { Text, YesNo, Numbered, Family, Rule, Part, Joined, Captions, Counted };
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
    // Family: a key of blanks counts as filled (record grids), and the family grows with the
    // grid: every keyed row to the last is typed, the template's rows (firstRow..lastRow)
    // repeated as needed; the template's rows and the grid's rows up to the last keyed one that
    // hold no record are the form's empty places.
    bool blanksCount = false;
    bool grows = false;
    // Joined: the pieces of the text. Captions: the boxes visited and the text after each
    // ticked box's caption. Counted: the grids, in order, sharing one counter from 1, the
    // template's rows 1..lastRow repeated for the records past them.
    std::span<const Piece> pieces = {};
    std::span<const char* const> boxes = {};
    const char* suffix = "";
    std::span<const CountedRows> sources = {};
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

// A record grid's rows typed when the key cell is not empty, blanks counting as filled: the
// template holds rows 1..templateRows, the row of the highest repeated for the records past them;
// the template's rows left without a record are empty places.
constexpr Step recordFamily(const char* grid, int templateRows, int keyColumn, std::span<const FamilyColumn> columns) {
    Step s = family(grid, 1, templateRows, keyColumn, columns);
    s.blanksCount = true;
    s.grows = true;
    return s;
}
// A list whose rows are typed when their key (trimmed) is filled: the template holds rows
// 1..templateRows, and the row of the highest is repeated for named rows past them; rows without
// a name (the template's or a gap before a named row) are empty places.
constexpr Step growingList(const char* grid, int templateRows, int keyColumn, std::span<const FamilyColumn> columns) {
    Step s = family(grid, 1, templateRows, keyColumn, columns);
    s.grows = true;
    return s;
}
// One text made of control values and fixed texts, typed at a bookmark.
constexpr Step joined(const char* bookmark, std::span<const Piece> pieces) {
    Step s{Step::Kind::Joined, bookmark};
    s.pieces = pieces;
    return s;
}
// The caption of each ticked box (check boxes or radio buttons), in the order given, followed
// by suffix: one call per ticked box.
constexpr Step captions(const char* bookmark, std::span<const char* const> boxes, const char* suffix = "") {
    Step s{Step::Kind::Captions, bookmark};
    s.boxes = boxes;
    s.suffix = suffix;
    return s;
}
// Record grids filling one numbered family from 1, every record of each in turn; the template
// holds rows 1..templateRows, those past the records empty places.
constexpr Step counted(std::span<const CountedRows> sources, int templateRows) {
    Step s{Step::Kind::Counted};
    s.sources = sources;
    s.lastRow = templateRows;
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
