#pragma once
#include "pages/fields/FieldTable.h"

#include <QStringList>
#include <array>
#include <span>

namespace midcheckpage {

// Every control of the annual execution report page, panel by panel in the order of the page.
std::span<const fields::FieldRow> midCheckFields();

// The six rows of added researchers: each column is one element of an `addmembers` item,
// in the item's element order, with that column's control in each row.
inline constexpr int kMemberRows = 6;
struct MemberColumn {
    const char* element;
    const char* heading;                     // shown as each control's tooltip
    int maxBytes;                            // an edit's limit; 0 for a combo box
    std::span<const char* const> items;      // a combo box's items
    std::array<const char*, kMemberRows> controls;
};
std::span<const MemberColumn> memberColumns();

// The controls each change box opens: people (leaders, removed and added researchers),
// bank account, the important-matters report.
QStringList peopleChangeControls();
QStringList bankChangeControls();
QStringList importantReportControls();

// The year combo boxes offer the years from this one to the year after today's.
inline constexpr int kFirstReportYear = 2003;

}  // namespace midcheckpage
