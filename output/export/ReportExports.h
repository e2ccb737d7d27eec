#pragma once
#include "output/export/FillTable.h"

#include <span>

// The fill tables of the task contract, the reports and the budget book.
namespace wordexport {

// A funding record of the reports (other funding of the annual report, later funding of the
// completion report), as their tables print it after its row number: name, plan and leader;
// first undertaking unit and issuing body; total, funding and period.
inline constexpr FamilyColumn kFundingRecord[] = {
    {"fundname", 1},       {"fundtype", 2},     {"fundapplyer", 3}, {"fundfirstunit", 4},
    {"fundchargeunit", 7}, {"fundtotalfee", 5}, {"fundfee", 6},     {"funddate", 8}};

// A conference paper of the reports (the annual report's and the completion report's meeting
// papers), as their tables print it after its number: title, first author, meeting, publisher.
inline constexpr FamilyColumn kMeetingRecord[] = {{"HYtitle", 1}, {"HYfirstauthor", 2}, {"HYmeetname", 5}, {"HYpulish", 13}};

// "task.docx", the task contract.
std::span<const Step> taskSteps();
// "midcheck.docx", the annual execution report.
std::span<const Step> midCheckSteps();
// "checkapply.docx", the acceptance and closure application.
std::span<const Step> checkApplySteps();
// "finishreporting.docx", the completion report.
std::span<const Step> finishSteps();
// The completion certificate's places: the leader and the first ten members.
std::span<const FixedPlaces> finishFixedPlaces();
// "plan.docx", the budget book of a key project, filled from the application page.
std::span<const Step> planSteps();

}  // namespace wordexport
