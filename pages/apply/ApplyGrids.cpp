/*
 * Describes the page's item grids as constant data: a table of columns and field names, a table of
 * headings, and an entry in kGrids that joins them with size, shape and labels. ApplyPage hands
 * the whole table to FormPage when it is built, while the lookups at the end find a single entry
 * by control name or by element tag. A column number ties a field to its heading, so the two
 * tables of a grid must be changed together.
 */
#include "pages/apply/ApplyGrids.h"

#include "model/ValueRules.h"
#include "pages/fields/BudgetGrids.h"

namespace applypage {

using namespace fields;

namespace {

// The number is the grid column and the name the item's field; DateText marks columns 1 and 2 as
// dates.
constexpr GridField kAbroadFields[] = {
    {0, "abroadcountry"}, {1, "goabroaddate", fields::DateText}, {2, "comedate", fields::DateText}, {3, "abroadreason"}};
constexpr const char* kAbroadHeadings[] = {"留学国别", "出国日期", "回国日期", "出国事由"};

// The unit code has no column: it stays with its unit (the row's name) and is written back
// in its place while the row names that unit, so no store loses it and no other unit gets it.
constexpr GridField kCounitFields[] = {{0, "counitname"},  {-1, "counitID"},      {1, "counitadd"},
                                       {2, "copostcode"},  {3, "colinkman"},      {4, "colinkphone"},
                                       {5, "colinkemail"}, {6, "counitproperty"}, {7, "cochargeunit"},
                                       {8, "cotask"}};
// Nine headings serve ten fields: counitID has column -1 and needs none, so columns 0 to 8 still
// match.
constexpr const char* kCounitHeadings[] = {"全称", "单位地址", "邮编", "联系人", "电话",
                                           "电子信箱", "性质", "上级单位", "主要承担任务"};

// Column 9, tcomedate, stands under a heading that asks for a year and carries no DateText, unlike
// comedate in the abroad grid.
constexpr GridField kTeamerFields[] = {{0, "tname"},        {1, "tidcard"},    {2, "tsex"},   {3, "tage"},
                                       {4, "tards"},        {5, "tdegree"},    {6, "tfield"}, {7, "tunit"},
                                       {8, "tabroadcoun"},  {9, "tcomedate"},  {10, "tphone"}, {11, "temail"},
                                       {12, "twork"},       {13, "ttime"}};
constexpr const char* kTeamerHeadings[] = {"姓名",     "身份证号", "性别",     "年龄",     "职称",
                                           "学位",     "从事专业", "工作单位", "留学国别", "回国年度",
                                           "电话",     "电子邮箱", "项目分工", " 每年工作时间（月）"};

// The four year titles are only starting texts: ApplyPage gives this grid and the fields EDyear1
// to EDyear4 to titleYearColumns, so those fields head columns 1 to 4.
constexpr const char* kBudgetColumns[] = {"预算金额", "第一年", "第二年", "第三年", "第四年"};

// equipID and equipname must stay first, because keyColumns = 2 below makes columns 0 and 1 decide
// whether a row is an item.
constexpr GridField kEquipFields[] = {{0, "equipID"},  {1, "equipname"}, {2, "equipunit"},  {3, "equipnum"},
                                      {4, "equipprice"}, {5, "equipfee"}, {6, "equipremark"}};
constexpr const char* kEquipHeadings[] = {"序号", "仪器设备及其他资产名称", "单位", "数量",
                                          "单价", "拨款资助资金",           "备注"};

// No field table goes with these headings: ApplyPage reads and writes the stages as one text in
// the element plan.
constexpr const char* kPlanHeadings[] = {"起止年月", "研究工作内容及阶段目标"};

// Items of mainTeamer have a tname too; the separate tags keep the two grids' items apart.
constexpr GridField kTeamFields[] = {
    {0, "tname"}, {1, "tknowledge"}, {2, "tworkresume"}, {3, "ttreatise"}, {4, "tfruit"}};
constexpr const char* kTeamHeadings[] = {"姓名", "主要学历", "研究工作简历", "主要论著及出处", "科研成果及获奖情况"};

// Columns 5 and 6 are stored the other way round from their headings: files keep it so.
constexpr GridField kNatureFields[] = {{0, "applyID"},   {1, "applytitle"}, {2, "begindate"}, {3, "ischarge"},
                                       {4, "sustentfee"}, {5, "process"},   {6, "state"}};
constexpr const char* kNatureHeadings[] = {"项目编号", "项目名称", "起止年月",   "负责或参加",
                                           "资助经费", "项目状态", "进展完成情况"};
// The same exchange as above holds here: oprocess, column 5, stands under 项目状态, and ostate, column
// 6, under 进展完成情况.
constexpr GridField kOtherFields[] = {{0, "oapplyid"},   {1, "oapplytitle"}, {2, "obegindate"}, {3, "oischarge"},
                                      {4, "osustentfee"}, {5, "oprocess"},   {6, "ostate"}};
constexpr const char* kOtherHeadings[] = {"项目来源", "项目名称", "起止年月",   "负责或参加",
                                          "资助经费", "项目状态", "进展完成情况"};

// Designated initialisers must follow the order of GridSpec's members, and members left out take
// their defaults. Tags must match the names in loadOrder and storeOrder, and control names those
// the page asks for. In GridEquipDetail the 12 rows are one of headings, ten for items and one of
// totals; GridPlan adds one row for its headings to the number of stages.
const GridSpec kGrids[] = {
    {.control = "GridAbroad", .tag = "abroad", .columns = 4, .rows = 4, .fields = kAbroadFields,
     .headings = kAbroadHeadings, .rowsName = "出国经历"},
    {.control = "GridCounitCondition", .tag = "counitcondition", .columns = 9, .rows = 4, .fields = kCounitFields,
     .headings = kCounitHeadings, .rowsName = "合作单位"},
    {.control = "GridPerson", .tag = "mainTeamer", .columns = 14, .rows = 16, .fields = kTeamerFields,
     .headings = kTeamerHeadings, .rowsName = "项目组主要成员"},
    // Row 0 holds the totals; the labels stand beside the rows and above the columns.
    {.control = "Gridbudget", .tag = "feebudget", .columns = 5, .rows = 8, .shape = GridShape::AllRows,
     .fields = kBudgetFields, .firstItemRow = 0, .sideLabels = kBudgetRows, .topLabels = kBudgetColumns,
     .evenColumns = true, .clearRow = 0},
    // Row 1 holds the totals, column 0 the labels.
    {.control = "Gridbudgetdetail", .tag = "budgetdetail", .columns = 4, .rows = 15, .fixedRows = 2,
     .fixedColumns = 1, .shape = GridShape::AllRows, .fields = kDetailFields, .headings = kDetailHeadings,
     .labels = kDetailRows, .editorMaxBytes = 160, .clearColumn = 1},
    // The last row holds the totals; a row is an item when its number or name is filled.
    {.control = "GridEquipDetail", .tag = "equipment", .columns = 7, .rows = 12, .shape = GridShape::KeyedTotals,
     .fields = kEquipFields, .keyColumns = 2, .totalsKey = kEquipTotals, .headings = kEquipHeadings,
     .rowsName = "购置仪器设备及其他资产明细表"},
    {.control = "GridPlan", .columns = 2, .rows = model::planStageCount + 1, .fixedColumns = 1, .shape = GridShape::Text,
     .headings = kPlanHeadings, .labels = kPlanPeriods, .editorMaxBytes = 100, .clearColumn = 1},
    {.control = "GridTeamCondition", .tag = "teamoperation", .columns = 5, .rows = 17, .fields = kTeamFields,
     .headings = kTeamHeadings, .rowsName = "研究人员业务情况"},
    {.control = "GridOtherNature", .tag = "otherNatureProject", .columns = 7, .rows = 6, .fields = kNatureFields,
     .headings = kNatureHeadings, .rowsName = "申请者承担Velmora市自然科学基金资助项目情况"},
    {.control = "GridOtherProject", .tag = "otherProject", .columns = 7, .rows = 6, .fields = kOtherFields,
     .headings = kOtherHeadings, .rowsName = "申请者正在承担的其他研究项目情况"},
};

}  // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const GridSpec> applyGrids() { return kGrids; }

// Returns a reference, so it has no null answer as gridOfTag has: pass a control name from the
// table.
const GridSpec& gridSpec(const char* control) { return fields::gridNamed(kGrids, control); }

// GridPlan sets no tag, so its text is not reached this way; ApplyPage handles the element plan
// itself.
const GridSpec* gridOfTag(const char* tag) { return fields::gridOfTag(kGrids, tag); }

}  // namespace applypage
