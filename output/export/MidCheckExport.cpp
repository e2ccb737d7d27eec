// The fill table of the annual execution report, in the order the export types it.
#include "output/export/ReportExports.h"

namespace wordexport {

namespace {

// Joined for the bookmark "beginenddate" in this order: the begin value, 至, then the end value.
constexpr Piece kPeriod[] = {valueOf("MEMidBegindate"), fixed("至"), valueOf("MEMidEnddate")};
constexpr const char* kProgress[] = {"RBMiddo1", "RBMiddo2", "RBMiddo3"};
// The names run from 3 down to 1, unlike kProgress, and the step that uses them passes a blank as
// separator.
constexpr const char* kResultKinds[] = {"CBMidFruit3", "CBMidFruit2", "CBMidFruit1"};

// The place "patentapplytime" takes two grid columns, 10 and 12, with "/" between them.
constexpr FamilyColumn kPatent[] = {
    {"patentname", 1}, {"patentapplyID", 6}, {"patentapplytime", 10, 12, "/"}, {"patentnation", 2}};
// Papers and books share the table: a book's publisher, ISBN and year stand in the journal's,
// volume's and date's places.
constexpr FamilyColumn kPaper[] = {{"papername", 1}, {"paperpublic", 2}, {"papernumber", 7}, {"papertime", 5}};
// Here "paperpublic" takes the publisher from column 8 and "papernumber" the ISBN from column 2.
// The completion report's kBook pairs these two bookmarks the other way round, so the arrays
// cannot be shared between the two tables.
constexpr FamilyColumn kBook[] = {{"papername", 1}, {"paperpublic", 8}, {"papernumber", 2}, {"papertime", 7}};
// Both grids go through one counted step, papers before books, so they draw on the same 7 rows.
constexpr CountedRows kPublications[] = {{"GridMidPaper", 1, kPaper}, {"GridMidLiterature", 1, kBook}};
// Conference papers, in the completion report's table of them.
constexpr CountedRows kMeetings[] = {{"GridMidMeeting", 1, kMeetingRecord}};

// Order matters, since the steps run as listed: the "number" fields stop at 8, the patents follow,
// and 9 to 14 come after them. The row counts belong to this report: 2 for patents, 7 for
// publications and 3 for meetings, where the completion report passes 4, 10 and 5.
constexpr Step kMidCheck[] = {
    text("year1", "CBoxMidYear1"),
    text("year2", "CBoxMidYear2"),
    text("date", "DTMiddate"),
    text("name", "EDMidName"),
    text("kind", "CBoxMidKind"),
    text("ID", "EDMidID"),
    joined("beginenddate", kPeriod),
    text("applyer", "EDMidApplyer"),
    text("tel", "EDMidTel"),
    text("unit", "EDMidUnit"),
    captions("do", kProgress),
    text("fee11", "EDMidfee11"),
    text("fee22", "EDMidfee22"),
    text("fee33", "EDMidfee33"),
    text("fee44", "EDMidfee44"),
    text("fee55", "EDMidfee55"),
    text("fee66", "EDMidfee66"),
    recordFamily("GridMidOtherImburse", 2, 1, kFundingRecord),
    text("preapplyer", "EDMidPreapplyer"),
    text("nowapplyer", "EDMidNowapplyer"),
    numbered("minus", "EDMidMinus", 1, 3),
    text("addname1", "EDMidAddname1"),
    text("addsex1", "CBoxMidAddSex1"),
    text("addage1", "EDMidAddage1"),
    text("addunit1", "EDMidAddunit1"),
    text("addID1", "EDMidAddID1"),
    text("adddegree1", "CBoxMidAddDegree1"),
    text("addards1", "CBoxMidAddArds1"),
    text("addname2", "EDMidAddname2"),
    text("addsex2", "CBoxMidAddSex2"),
    text("addage2", "EDMidAddage2"),
    text("addunit2", "EDMidAddunit2"),
    text("addID2", "EDMidAddID2"),
    text("adddegree2", "CBoxMidAddDegree2"),
    text("addards2", "CBoxMidAddArds2"),
    text("prebankID", "EDMidPreBankID"),
    text("prebankunit", "EDMidPreBankUnit"),
    text("nowbankID", "EDMidNowBankID"),
    text("nowbankunit", "EDMidNowBankUnit"),
    numbered("number", "EDMidNumber", 1, 8),
    recordFamily("GridMidPatent", 2, 1, kPatent),
    numbered("number", "EDMidNumber", 9, 14),
    counted(kPublications, 7),
    counted(kMeetings, 3),
    text("postdoctor", "EDMidPostdoctor"),
    text("doctor", "EDMidDoctor"),
    text("master", "EDMidMaster"),
    captions("fruit", kResultKinds, " "),
    text("effect", "MMMidEffect"),
};

}  // namespace

// The span points into a constexpr array of static storage, so it stays valid after the return.
// kExports holds this function's address for DocKind::MidCheck.
std::span<const Step> midCheckSteps() { return kMidCheck; }

}  // namespace wordexport
