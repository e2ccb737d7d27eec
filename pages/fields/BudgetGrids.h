#pragma once
// The parts of the grids that the application and the task contract lay out alike: the
// funding table with a new document's amounts, the expenditure table and the schedule's
// half-year periods.
#include "pages/fields/GridTable.h"

#include <iterator>

namespace fields {

inline constexpr GridField kBudgetFields[] = {
    {0, "budgetsum"}, {1, "aunit"}, {2, "bunit"}, {3, "cunit"}, {4, "dunit"}};
inline constexpr const char* kBudgetRows[] = {"来源合计", "国家部委拨款", "市财政拨款", "区县财政配套",
                                              "主管部门配套", "单位自筹",   "银行贷款",   "其它"};

// A new document's funding: the city's row and the totals row start with the same amounts,
// in 10,000 yuan: 6 in total, spread 5, 0, 1 and 0 over the four years.
inline constexpr int kBudgetTotalsRow = 0;
inline constexpr int kCityFundingRow = 2;
inline constexpr const char* kCityFunding[] = {"6", "5", "0", "1", "0"};

inline void fillNewFunding(StringGrid& grid) {
    for (int c = 0; c < int(std::size(kCityFunding)); ++c) {
        grid.setCell(kCityFundingRow, c, QString::fromUtf8(kCityFunding[c]));
        grid.setCell(kBudgetTotalsRow, c, QString::fromUtf8(kCityFunding[c]));
    }
}

inline constexpr GridField kDetailFields[] = {{1, "budgetmoney"}, {2, "finance"}, {3, "computeby"}};
inline constexpr const char* kDetailHeadings[] = {"经费支出", "预算金额", "其中市财政拨款", "计算依据"};
inline constexpr const char* kDetailRows[] = {"支出合计", "人员费",   "设备费",   "能源材料费",
                                              "试验外协费", "租赁费", "差旅费",   "会议费",
                                              "国际科技合作经费", "期初运行费", "贷款贴息费", "管理费",
                                              "信息费",   "其它费用"};

inline constexpr const char* kPlanPeriods[] = {"2015.04--2015.09", "2015.10--2016.03", "2016.04--2016.09",
                                               "2016.10--2017.03", "2017.04--2017.09", "2017.10--2018.03"};

}  // namespace fields
