#include "output/statistics/StatisticsWorkbook.h"

#include "output/statistics/ProjectTables.h"

#include <algorithm>

namespace statistics {

namespace {

using sheet::Align;

QString u(const char* text) { return QString::fromUtf8(text); }

// The looks of the forms' cells.
enum class Look { Title, Label, Value, Heading, Body, BodyLeft, BodyRight, Total, TotalRight };

sheet::Style styleOf(Look look) {
    switch (look) {
    case Look::Title: return {.size = 18, .bold = true, .align = Align::Center};
    case Look::Label: return {.bold = true, .align = Align::Right};
    case Look::Value: return {.align = Align::Left};
    case Look::Heading: return {.bold = true, .align = Align::Center, .border = true, .shaded = true, .wrap = true};
    case Look::Body: return {.align = Align::Center, .border = true, .wrap = true};
    case Look::BodyLeft: return {.align = Align::Left, .border = true, .wrap = true};
    case Look::BodyRight: return {.align = Align::Right, .border = true, .wrap = true};
    case Look::Total: return {.bold = true, .align = Align::Left, .border = true, .wrap = true};
    case Look::TotalRight: return {.bold = true, .align = Align::Right, .border = true, .wrap = true};
    }
    return {};
}

// A fixed text of a form: from (row, column) to (lastRow, lastColumn).
struct Text {
    int row, column, lastRow, lastColumn;
    const char* text;
    Look look;
};

sheet::FormText formText(const Text& t, int rowShift = 0) {
    return {{t.row + rowShift, t.column, t.lastRow + rowShift, t.lastColumn}, u(t.text), styleOf(t.look)};
}

// Sheet 1, the project list: title, the institution (B4) and the date (F4), the header row 5.
// The projects start at row 6; the totals row follows the last of them.
constexpr int kFirstProjectRow = 6;
const Text kListTexts[] = {
    {1, 1, 2, 6, "Velmora市Sorvane计划青年项目清单", Look::Title},
    {4, 1, 4, 1, "单位：", Look::Label},
    {4, 2, 4, 4, "", Look::Value},
    {4, 5, 4, 5, "统计日期：", Look::Label},
    {4, 6, 4, 6, "", Look::Value},
    {5, 1, 5, 1, "序号", Look::Heading},
    {5, 2, 5, 2, "项目名称", Look::Heading},
    {5, 3, 5, 3, "申请人", Look::Heading},
    {5, 4, 5, 4, "申请类型", Look::Heading},
    {5, 5, 5, 5, "学科名称", Look::Heading},
    {5, 6, 5, 6, "申请费用（万元）", Look::Heading},
};
// The totals row, at row 0 here: the count goes to B, the total to F.
const Text kListTotals[] = {
    {0, 1, 0, 1, "合计", Look::Heading},
    {0, 2, 0, 2, "", Look::Total},
    {0, 3, 0, 4, "", Look::Total},
    {0, 5, 0, 5, "申请金额：", Look::TotalRight},
    {0, 6, 0, 6, "", Look::TotalRight},
};
// A project row's columns: number, title, applicant, kind, discipline, amount.
const Look kProjectLooks[] = {Look::Body, Look::BodyLeft, Look::Body, Look::Body, Look::Body, Look::BodyRight};
const bool kProjectNumbers[] = {true, false, false, false, false, true};

// Sheet 2, the statistics: title, the institution (C3) and the date (N3), the two header rows
// 4 and 5 over the domains, the kinds in rows 6 to 9 and the counts in B6:Q9.
constexpr int kFirstCountRow = 6;
constexpr int kCountRows = 4;
constexpr int kCountColumns = 16;  // the fifteen domains and the subtotal, B to Q
const Text kStatTexts[] = {
    {1, 1, 2, 17, "Velmora市Sorvane计划青年项目统计表", Look::Title},
    {3, 1, 3, 2, "单位名称：", Look::Label},
    {3, 3, 3, 10, "", Look::Value},
    {3, 12, 3, 13, "统计日期：", Look::Label},
    {3, 14, 3, 16, "", Look::Value},
    {4, 1, 5, 1, "类型", Look::Heading},
    {4, 2, 4, 16, "研究领域", Look::Heading},
    {4, 17, 5, 17, "小计", Look::Heading},
    {6, 1, 6, 1, "重点项目", Look::Heading},
    {7, 1, 7, 1, "一般项目", Look::Heading},
    {8, 1, 8, 1, "青年项目", Look::Heading},
    {9, 1, 9, 1, "小计", Look::Heading},
};

// A list of many projects prints on several pages, each headed by the list's header row and
// numbered in its footer.
constexpr int kListHeadingRow = 5;

// Each column holds its heading and its longest value on one line, so that no name breaks inside
// a word: a title of 25 characters and an applicant of ten (the longest the application takes),
// a discipline of fifteen (the longest of the list); so wide a list prints across the page.
sheet::Form listForm() {
    sheet::Form form{u("项目清单"), {7, 53, 21, 10, 32, 20}, {}, {}, true, kListHeadingRow, true};
    for (const Text& t : kListTexts)
        form.texts << formText(t);
    return form;
}

// A column as wide as the longest line of a heading needs, in digits of the plain font: a
// Chinese character is two, and one more is kept for the padding.
double widthOfLines(const QString& heading) {
    qsizetype longest = 0;
    for (const QString& line : heading.split(u'\n'))
        longest = std::max(longest, line.size());
    return 2 * double(longest) + 1;
}

// The row names' column holds the kinds' names; each domain's column its heading's longest
// line, and never less than a count of four digits; the subtotal's the total count
// ("合计：416项"). So narrow, the table keeps 9 points fitted to the page's width.
constexpr double kCountWidth = 5;
constexpr double kSubtotalWidth = 13;
// Printed on every page, should the table ever run over pages: the heading rows and the row names.
constexpr int kStatHeadingRow = 4;
constexpr int kStatLastHeadingRow = 5;
constexpr int kStatNamesColumn = 1;

sheet::Form statisticsForm() {
    double namesWidth = 0;
    for (const char* kind : countedKinds())
        namesWidth = std::max(namesWidth, widthOfLines(u(kind)));
    sheet::Form form{u("项目统计表"), {namesWidth}, {}, {}, true};
    for (const Domain& domain : domains())
        form.columnWidths << std::max(kCountWidth, widthOfLines(u(domain.heading)));
    form.columnWidths << kSubtotalWidth;
    form.headingRow = kStatHeadingRow;
    form.lastHeadingRow = kStatLastHeadingRow;
    form.headingColumn = kStatNamesColumn;
    for (const Text& t : kStatTexts)
        form.texts << formText(t);
    // The domain headings and the empty count cells.
    int column = 2;
    for (const Domain& domain : domains())
        form.texts << sheet::FormText{sheet::Range::cell(5, column++), u(domain.heading), styleOf(Look::Heading)};
    for (int r = kFirstCountRow; r < kFirstCountRow + kCountRows; ++r) {
        for (int c = 2; c <= kCountColumns + 1; ++c)
            form.texts << sheet::FormText{sheet::Range::cell(r, c), QString(), styleOf(Look::Body)};
    }
    return form;
}

// The projects (each six texts) from row 6 and the totals row right below them.
void placeProjects(sheet::Workbook& book, int sheetNo, const QList<QStringList>& projects, const QString& count,
                   const QString& total) {
    int row = kFirstProjectRow;
    for (const QStringList& project : projects) {
        for (int c = 0; c < int(std::size(kProjectLooks)); ++c)
            book.write(sheetNo, row, c + 1, project.value(c), styleOf(kProjectLooks[c]), kProjectNumbers[c]);
        ++row;
    }
    for (const Text& t : kListTotals)
        book.place(sheetNo, formText(t, row));
    book.write(sheetNo, row, 2, count);
    book.write(sheetNo, row, 6, total);
}

}  // namespace

sheet::Workbook statisticsWorkbook(TableKind kind, const model::CellTable& grid, const QString& institution,
                                   const QString& date) {
    sheet::Workbook book;
    const int listSheet = book.addSheet(listForm());
    const int statSheet = book.addSheet(statisticsForm());

    if (kind == TableKind::ProjectList) {
        // Grid rows 1 to the one before the last are the projects; the last holds the totals.
        const int last = grid.rowCount() - 1;
        QList<QStringList> projects;
        for (int r = 1; r < last; ++r)
            projects << QStringList{grid.cell(r, 0), grid.cell(r, 1), grid.cell(r, 2),
                                    grid.cell(r, 3), grid.cell(r, 4), grid.cell(r, 5)};
        placeProjects(book, listSheet, projects, grid.cell(last, 1), grid.cell(last, 5));
        book.write(listSheet, 4, 2, institution);
        book.write(listSheet, 4, 6, date);
        book.hide(statSheet);
    } else {
        // The template's look: one empty project row above the totals.
        placeProjects(book, listSheet, {QStringList()}, QString(), QString());
        for (int r = 1; r <= kCountRows; ++r)
            for (int c = 1; c <= kCountColumns; ++c)
                book.write(statSheet, kFirstCountRow + r - 1, c + 1, grid.cell(r, c), true);
        book.write(statSheet, kFirstCountRow + kCountRows - 1, kCountColumns + 1,
                   u("合计：") + grid.cell(kCountRows, kCountColumns) + u("项"));
        book.write(statSheet, 3, 3, institution);
        book.write(statSheet, 3, 14, date);
        book.activate(statSheet);
        book.hide(listSheet);
    }
    return book;
}

}  // namespace statistics
