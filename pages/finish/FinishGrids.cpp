/*
 * Describes the page's grids in constant tables and turns a control name into the matching widget.
 * makeFinishGrid looks for the name among the record grids first and then among the grids edited
 * in place. Reading and writing a document finds record grids by element name instead. The size of
 * each budget grid is taken from its title arrays, so adding a title adds a row or column.
 */
#include "pages/finish/FinishGrids.h"

#include "pages/records/RecordColumns.h"

#include <cstring>

namespace finishpage {

namespace {

using records::RecordGridSpec;

// The key column decides which rows are stored: the name, or for meeting papers and later
// funding the sequence number.
const RecordGridSpec kRecordGrids[] = {
    {"Gridfinpatent", "patent", records::patentColumns(), 1},
    {"Gridfinpaper", "paper", records::paperColumns(), 1},
    {"Gridfinliterature", "literature", records::literatureColumns(), 1},
    {"Gridfinmeeting", "meeting", records::meetingColumns(), 0},
    {"GridfinUnpublish", "Unpublish", records::unpublishedColumns(), 1},
    {"Gridfinequipment", "equipment", records::equipmentColumns(), 1},
    {"GridfinAfterImburse", "AfterImburse", records::fundingColumns(), 0},
};

// Row r of the grid is item r of `feebudget` in the document, so the order here is part of the
// stored format. The totals title has to stay last.
constexpr const char* kSourceRows[] = {"国家部委拨款", "市财政拨款", "区县财政配套", "主管部门配套",
                                       "单位自筹",     "银行贷款",   "其它来源",     "来源合计"};
constexpr const char* kSourceColumns[] = {"核定预算数", "中期批准调整数", "实际到位数"};
// Pairs a grid column with the element that stores it; the numbers follow the order of
// kSourceColumns.
constexpr fields::GridField kSourceFields[] = {{0, "plan"}, {1, "adjust"}, {2, "fact"}};

// Counting from 0, "管理费" is row 10, the value of kFeeRow. A title inserted above it moves the row
// the fee check reads.
constexpr const char* kSpendingRows[] = {"人员费",   "设备费",     "能源材料费", "试验外协费", "租赁费",
                                         "差旅费",   "会议费",     "国际合作与交流费", "期初运行费",
                                         "贷款贴息费", "管理费",   "信息费",     "其它费用",   "支出合计"};
// kCityPlanColumn (2) and kCitySpentColumn (4) index this list, and kSpendingFields has to keep
// the same order.
constexpr const char* kSpendingColumns[] = {"核定支出预算总额", "实际支出", "市财政核定预算数",
                                            "市财政批准调整数", "市财政实际支出数"};
constexpr fields::GridField kSpendingFields[] = {
    {0, "plan"}, {1, "fact"}, {2, "plancity"}, {3, "adjustcity"}, {4, "factcity"}};

// Same order as kLeaderFields, because the page uses the column number as an index into that table
// when it loads and stores members.
constexpr const char* kMemberHeadings[] = {"姓名", "身份证号", "职称", "职务", "工作单位", "完成的具体工作"};

// With no fixed row and items starting at row 0, grid row and item number are equal. The sources
// grid comes out as 8 rows by 3 columns, the spending grid as 14 by 5.
constexpr fields::GridSpec budgetGrid(const char* control, const char* tag, std::span<const fields::GridField> fields,
                                      std::span<const char* const> rows, std::span<const char* const> columns) {
    fields::GridSpec spec;
    spec.control = control;
    spec.tag = tag;
    spec.columns = int(columns.size());
    spec.rows = int(rows.size());
    spec.fixedRows = 0;
    spec.shape = fields::GridShape::AllRows;
    spec.fields = fields;
    spec.firstItemRow = 0;
    spec.sideLabels = rows;
    spec.topLabels = columns;
    spec.editorMaxBytes = 20;
    spec.evenColumns = true;
    spec.clearRow = 0;
    return spec;
}

// Sets no tag, and storeBudget passes over a grid without one. The 11 rows are the headings and
// ten members; loading a longer list adds rows.
constexpr fields::GridSpec memberGrid() {
    fields::GridSpec spec;
    spec.control = kMemberGrid;
    spec.columns = 6;
    spec.rows = 11;
    spec.shape = fields::GridShape::Text;
    spec.headings = kMemberHeadings;
    spec.editorMaxBytes = 100;
    spec.rowsName = "主要完成人员";  // stored by the page, keyed on the name
    return spec;
}

const fields::GridSpec kEditedGrids[] = {
    budgetGrid(kSourcesGrid, "feebudget", kSourceFields, kSourceRows, kSourceColumns),
    budgetGrid(kSpendingGrid, "budgetdetail", kSpendingFields, kSpendingRows, kSpendingColumns),
    memberGrid(),
};

// The totals row looks like a heading and takes no typing: the page works it out.
void fixTotalsRow(fields::StringGrid& grid) {
    const int row = fields::totalsRow(grid);
    for (int c = 0; c < grid.columnCount(); ++c)
        if (QTableWidgetItem* cell = grid.item(row, c)) {
            // Enabled alone leaves out the editable and selectable flags, yet keeps the cell from
            // being drawn greyed out.
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setBackground(grid.palette().button());
        }
}

}  // namespace

std::span<const RecordGridSpec> recordGrids() { return kRecordGrids; }

const RecordGridSpec* recordGridNamed(const char* control) {
    for (const RecordGridSpec& spec : kRecordGrids)
        if (std::strcmp(spec.control, control) == 0)
            return &spec;
    return nullptr;
}

const RecordGridSpec* recordGridOfTag(const char* tag) {
    for (const RecordGridSpec& spec : kRecordGrids)
        if (std::strcmp(spec.tag, tag) == 0)
            return &spec;
    return nullptr;
}

std::span<const fields::GridSpec> editedGrids() { return kEditedGrids; }

// Any name other than kSourcesGrid gets the spending titles, so pass only the two budget grids.
std::span<const char* const> budgetRowTitles(const char* grid) {
    return std::strcmp(grid, kSourcesGrid) == 0 ? std::span<const char* const>(kSourceRows) : kSpendingRows;
}

std::span<const char* const> budgetColumnTitles(const char* grid) {
    return std::strcmp(grid, kSourcesGrid) == 0 ? std::span<const char* const>(kSourceColumns) : kSpendingColumns;
}

QWidget* makeFinishGrid(const char* control) {
    if (const RecordGridSpec* spec = recordGridNamed(control))
        return new records::RecordGrid(*spec);
    fields::StringGrid* grid = fields::makeGrid(fields::gridNamed(kEditedGrids, control));
    // The member grid has no totals, and without this test a member's row would be locked.
    if (std::strcmp(control, kMemberGrid) != 0)
        fixTotalsRow(*grid);
    return grid;
}

}  // namespace finishpage
