#pragma once
// The project list and the statistics table of an institution's list, as the tables of text
// the statistics window shows and the spreadsheet receives. Reading only: the list is never
// changed (an absent element reads as "" and is not created).
#include "model/BudgetChecks.h"
#include "platform/XmlDocument.h"

#include <array>
#include <functional>
#include <span>

namespace statistics {

// A research domain: the letter that marks it in a guide code, its name, and the name as the
// printed table's heading shows it: broken into two lines ("\n") at most, between its words,
// of four characters where its words allow and five where they do not. Its column is as wide
// as its longest line, so that it never breaks the heading inside a word and the table stays
// narrow enough to print at a readable size.
struct Domain {
    char16_t code;
    const char* name;
    const char* heading;
};
// The fifteen domains, in the order of the statistics columns.
std::span<const Domain> domains();
// The project kinds the statistics count, one row each, in row order.
std::span<const char* const> countedKinds();

// Counters of one project kind: one per domain, then the kind's total.
using DomainCounts = std::array<int, 16>;
// Adds one to the counter of every domain whose letter occurs anywhere in guideID (letter
// case counts); a code without any counts nowhere.
void countByDomain(DomainCounts& counts, const QString& guideID);

// The items of a list document (applySheetList or taskSheetList); 0 for any other root.
int itemCount(const XmlNode& listRoot);
// The institution: the unit of the list's first item ("" for an empty list).
QString institutionOf(const XmlNode& listRoot);

// The project list's column of the amounts applied for (and of their total).
inline constexpr int kAmountColumn = 5;

// The project list: the header row, one row per item (number, title, applicant, kind,
// discipline of an application, amount applied for) and the totals row. The amount is the
// third funding record's sum as it stands; the total adds those that are numbers, and says so
// when it had to leave any out.
model::CellTable projectList(const XmlNode& listRoot);
// The totals row of a project list (its last row) from the amounts its rows hold now, as
// projectList writes it; leftOut says an amount is missing already (a project without its
// funding record).
void totalProjectList(model::CellTable& table, bool leftOut = false);
// True when a project list's totals row says it left an amount out.
bool leavesAmountsOut(const model::CellTable& table);

// The statistics of an application list: the header row (the type, the fifteen domains,
// "小计"), one row per counted kind and the subtotal row; column 0 holds the row names.
model::CellTable statisticsTable(const XmlNode& listRoot);
// The subtotals of a statistics table (each kind's "小计" and the subtotal row) from the
// counts its cells hold now. A total for which kept(row, column) holds stays as it stands,
// and counts as it stands in the grand total.
void totalStatistics(model::CellTable& table, const std::function<bool(int row, int column)>& kept = {});

}  // namespace statistics
