// The fill table of the acceptance and closure application, in the order the export types it.
#include "output/export/ReportExports.h"

namespace wordexport {

namespace {

// The submitted documents: every row of the list that names its document, the form's nine rows
// and past them as many as the list holds.
constexpr FamilyColumn kDocument[] = {{"ilsequencenumber", 0}, {"informationname", 1}, {"pagenumber", 2}};

constexpr Step kCheckApply[] = {
    text("finatitle", "EDfinatitle"),
    text("finaunitID", "EDfinaunitID"),
    text("finaunit", "EDfinaunit"),
    text("finaapplyer", "EDfinaapplyer"),
    text("finacounit", "EDfinacounit"),
    text("finatelephone", "EDfinatelephone"),
    text("finacheckform", "CBfinacheckform"),
    text("finabegindate", "MEfinabegindate"),
    text("finaenddate", "MEfinaenddate"),
    text("finadate", "DTfinadate"),
    text("finaProjectInfo", "MMfinaProjectInfo"),
    yesNo("finacrossproject", "CHBfinacrossproject"),
    text("finasubject1", "EDfinasubject1"),
    text("finasubject1_code1", "EDfinasubject1_code1"),
    text("finasubject2", "EDfinasubject2"),
    text("finasubject2_code2", "EDfinasubject2_code2"),
    growingList("GridfinaInformationList", 9, 1, kDocument),
};

}  // namespace

std::span<const Step> checkApplySteps() { return kCheckApply; }

}  // namespace wordexport
