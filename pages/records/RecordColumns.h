#pragma once
#include "pages/records/RecordGrid.h"

// The columns of the result and funding record grids. The annual report's grids and their
// completion report twins show the same columns; the record dialogs and the summary
// counters address cells by these column numbers.
namespace records {

std::span<const RecordColumn> patentColumns();      // record `patent`, 13 columns
std::span<const RecordColumn> paperColumns();       // record `paper`, 17 columns
std::span<const RecordColumn> meetingColumns();     // record `meeting`, 18 columns
std::span<const RecordColumn> literatureColumns();  // record `literature`, 12 columns (not in schema order)
std::span<const RecordColumn> fundingColumns();     // records `otherimburse` / `AfterImburse`, 9 columns
std::span<const RecordColumn> unpublishedColumns();  // record `Unpublish`, 6 columns
std::span<const RecordColumn> equipmentColumns();    // the completion report's `equipment`, 9 columns

// Column numbers the counters read.
namespace col {
inline constexpr int name = 1;  // every kind's own name or title (a meeting paper's title)
inline constexpr int patentNation = 2;
inline constexpr int patentKind = 3;
inline constexpr int patentState = 9;
inline constexpr int paperNation = 3;
inline constexpr int paperIndexed = 11;
inline constexpr int paperCitations = 13;
inline constexpr int meetingNature = 8;
inline constexpr int meetingInvited = 16;
inline constexpr int meetingGroup = 17;
}  // namespace col

}  // namespace records
