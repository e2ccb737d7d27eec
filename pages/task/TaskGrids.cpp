#include "pages/task/TaskGrids.h"

#include "model/ValueRules.h"
#include "pages/fields/BudgetGrids.h"

namespace taskpage {

using namespace fields;

namespace {

constexpr const char* kPlanHeadings[] = {"起止年月"};

// The task contract's member holds told where the application's holds tage.
constexpr GridField kTeamerFields[] = {{0, "tname"},       {1, "tidcard"},   {2, "tsex"},    {3, "told"},
                                       {4, "tards"},       {5, "tdegree"},   {6, "tfield"},  {7, "tunit"},
                                       {8, "tabroadcoun"}, {9, "tcomedate"}, {10, "tphone"}, {11, "temail"},
                                       {12, "twork"},      {13, "ttime"}};
constexpr const char* kTeamerHeadings[] = {"姓名",     "身份证号", "性别",     "年龄",     "职称",
                                           "学位",     "从事专业", "工作单位", "留学国别", "回国年度",
                                           "电话",     "电子邮箱", "项目分工", "每年工作时间（月）"};

// The year columns take their titles from the year fields above them.
constexpr const char* kBudgetColumns[] = {"预算金额", "年", "年", "年", "年"};

const GridSpec kGrids[] = {
    // One text element: the six stages joined.
    {.control = "GridPlan0", .columns = 2, .rows = model::planStageCount + 1, .fixedColumns = 1,
     .shape = GridShape::Text, .headings = kPlanHeadings, .labels = kPlanPeriods, .editorMaxBytes = 120,
     .clearColumn = 1},
    {.control = "GridPerson0", .tag = "mainTeamer", .columns = 14, .rows = 16, .fields = kTeamerFields,
     .headings = kTeamerHeadings},
    // Row 0 holds the totals; every row is stored, empty or not.
    {.control = "Gridbudget0", .tag = "feebudget", .columns = 5, .rows = 8, .shape = GridShape::AllRows,
     .fields = kBudgetFields, .firstItemRow = 0, .sideLabels = kBudgetRows, .topLabels = kBudgetColumns,
     .evenColumns = true, .clearRow = 0},
    // Row 1 holds the totals, column 0 the categories; every row from the totals on is stored.
    {.control = "Gridbudgetdetail0", .tag = "budgetdetail", .columns = 4, .rows = 15, .fixedRows = 2,
     .fixedColumns = 1, .shape = GridShape::AllRows, .fields = kDetailFields, .headings = kDetailHeadings,
     .labels = kDetailRows, .editorMaxBytes = 160, .clearColumn = 1},
};

}  // namespace

std::span<const GridSpec> taskGrids() { return kGrids; }

}  // namespace taskpage
