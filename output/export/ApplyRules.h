#pragma once
#include "output/export/FillTable.h"

// What the two application exports (youth and key project) share: the rules that one table
// line cannot say (each a step of the tables, with the bookmarks it types at), the grid
// columns they type alike, and the runs of steps both tables hold.
namespace wordexport {

namespace applyrules {
void period(const Fill& f);
void parryExpert(const Fill& f);
void coWith(const Fill& f);
void preImburse(const Fill& f);
void keywords(const Fill& f);
void equipmentTotal(const Fill& f);
void companion(const Fill& f);
void studyAim(const Fill& f);
void plan(const Fill& f);
void taskPlan(const Fill& f);
void team(const Fill& f);

inline constexpr const char* kPeriod[] = {"begindate"};
inline constexpr const char* kParryExpert[] = {"parryexpert"};
inline constexpr const char* kCoWith[] = {"coWith"};
inline constexpr const char* kPreImburse[] = {"preimburse"};
inline constexpr const char* kKeywords[] = {"keywords"};
inline constexpr const char* kEquipmentTotal[] = {"equipfeetotal"};
inline constexpr const char* kCompanion[] = {"wordinsert"};
inline constexpr const char* kStudyAim[] = {"studyAim"};
inline constexpr const char* kPlan[] = {"plan"};
inline constexpr const char* kTeam[] = {"teamCondition"};

// Grid columns both application forms type the same way.
inline constexpr FamilyColumn kBudget[] = {{"budgetsum", 0}, {"aunit", 1}, {"bunit", 2}, {"cunit", 3}, {"dunit", 4}};
inline constexpr FamilyColumn kBudgetDetail[] = {{"budgetmoney", 1}, {"finance", 2}, {"computeby", 3}};
inline constexpr FamilyColumn kEquipment[] = {{"equipID", 0},  {"equipName", 1}, {"equipunit", 2},  {"equipnum", 3},
                                       {"equipprice", 4}, {"equipfee", 5}, {"equipremark", 6}};
// The key project's stays abroad, members and partners (its form and the budget book).
inline constexpr FamilyColumn kKeyStay[] = {{"abroadcountry", 0}, {"comedate", 2}};
inline constexpr FamilyColumn kKeyPerson[] = {{"tname", 0},   {"tsex", 2},    {"tage", 3}, {"tunit", 7},
                                              {"tidcard", 1}, {"tdegree", 5}, {"tards", 4}};
inline constexpr FamilyColumn kKeyPartner[] = {{"counitname", 0}, {"cotask", 8}};
inline constexpr FamilyColumn kOtherNature[] = {{"taskID", 0},     {"tasktitle", 1}, {"begindate", 2}, {"ischarge", 3},
                                         {"sustentfee", 4}, {"state", 5},     {"process", 6}};
inline constexpr FamilyColumn kOtherProject[] = {{"otasksource", 0}, {"otasktitle", 1}, {"obegindate", 2},
                                          {"oischarge", 3},   {"osustentfee", 4}, {"ostate", 5},
                                          {"oprocess", 6}};
}  // namespace applyrules

// "begindate": the start month, "至", the end month, as one text.
constexpr Step periodRule() { return rule(&applyrules::period, applyrules::kPeriod); }
// "parryexpert": whether experts are to be avoided, in words.
constexpr Step parryExpertRule() { return rule(&applyrules::parryExpert, applyrules::kParryExpert); }
// "coWith": "否" when no co-operating country is named, then the country.
constexpr Step coWithRule() { return rule(&applyrules::coWith, applyrules::kCoWith); }
// "preimburse": the caption and a blank of each ticked previous funding, the last box first.
constexpr Step preImburseRule() { return rule(&applyrules::preImburse, applyrules::kPreImburse); }
// "keywords": the five keyword edits joined by two blanks, empty ones too.
constexpr Step keywordsRule() { return rule(&applyrules::keywords, applyrules::kKeywords); }
// "equipfeetotal": the amount of the equipment grid's total row.
constexpr Step equipmentTotalRule() { return rule(&applyrules::equipmentTotal, applyrules::kEquipmentTotal); }
// "wordinsert": the companion Word file with items four to six.
constexpr Step companionRule() { return rule(&applyrules::companion, applyrules::kCompanion); }
// "studyAim": the expected results directly followed by the technical targets.
constexpr Step studyAimRule() { return rule(&applyrules::studyAim, applyrules::kStudyAim); }
// "plan": six lines, each a period label and its stage of the plan grid (the application
// and the budget book).
constexpr Step planRule() { return rule(&applyrules::plan, applyrules::kPlan); }
// The task contract's "plan": the same six lines from the task page's plan grid.
constexpr Step taskPlanRule() { return rule(&applyrules::taskPlan, applyrules::kPlan); }
// "teamCondition": one table per named research-team member, every one of them.
constexpr Step teamRule() { return rule(&applyrules::team, applyrules::kTeam); }

// Runs of steps both application forms type alike.
// The cover's fields up to the telephone.
inline constexpr Step kCoverSteps[] = {
    text("acceptID", "EDacceptID"),
    text("kind1", "EDkind"),
    text("guideID1", "EDguideID"),
    text("title1", "EDtitle"),
    text("applyer1", "EDapplyer"),
    text("unit", "EDunit"),
    text("address", "EDaddress"),
    text("postcode", "EDpostcode"),
    text("telephone", "EDtelephone"),
};
// The team's counts: in all, returned from abroad, by title.
inline constexpr Step kMemberCountSteps[] = {
    text("totalnum", "EDtotalnum"),
    text("abroadnumber", "EDAbroadNumber"),
    text("fullhigh", "EDfullhigh"),
    text("halfhigh", "EDhalfhigh"),
    text("mid", "EDmid"),
    text("low", "EDlow"),
    text("other", "EDother"),
};
// The budget years, the budget grids and the budget's remark.
inline constexpr Step kBudgetSteps[] = {
    text("aunit", "EDyear1"),
    text("bunit", "EDyear2"),
    text("cunit", "EDyear3"),
    text("dunit", "EDyear4"),
    family("Gridbudget", 0, 7, -1, applyrules::kBudget, 1),
    family("Gridbudgetdetail", 1, 14, -1, applyrules::kBudgetDetail),
    text("especiallyshow", "MmEspecialInfo"),
};
// The applying unit's finances (the key project's form and the budget book).
inline constexpr Step kUnitFinanceSteps[] = {
    text("enrollfund", "EDEnrollFund"),
    text("totalfund", "EDTotalFund"),
    text("fundpercent", "EDFundPercent"),
    text("lastyearearning", "EDLastyearEarning"),
    text("lastyeargain", "EDLastyearGain"),
    text("researchinstitution", "EDResearchInstitution"),
    text("researchpercent", "EDResearchPercent"),
};
// The patents, papers, indexed papers and trained researchers to be expected.
inline constexpr Step kOutcomeSteps[] = {
    text("patentA1", "EDpatentA1"),
    text("patentG1", "EDpatentG1"),
    text("patentA2", "EDpatentA2"),
    text("patentG2", "EDpatentG2"),
    text("patentA3", "EDpatentA3"),
    text("patentG3", "EDpatentG3"),
    text("normalmag", "EDnormalmag"),
    text("normalsubject", "EDnormalsubject"),
    text("coremag", "EDcoremag"),
    text("coresubject", "EDcoresubject"),
    text("SCInum", "EDSCInum"),
    text("EInum", "EDEInum"),
    text("ISTPnum", "EDISTPnum"),
    text("postdoctor1", "EDPostdoctor1"),
    text("doctor1", "EDDoctor1"),
    text("master1", "EDMaster1"),
};
// The sentence of patents and papers in all.
inline constexpr Step kPreNumberSteps[] = {
    text("EDPreNumber1", "LpreNumber1"),
    text("EDPreNumber3", "LpreNumber3"),
    text("EDPreNumber4", "EDPreNumber4"),
    text("EDPreNumber5", "EDPreNumber5"),
    text("EDPreNumber6", "LpreNumber6"),
    text("EDPreNumber7", "EDPreNumber7"),
    text("EDPreNumber8", "LpreNumber8"),
};
// From the innovations to the annexes.
inline constexpr Step kClosingSteps[] = {
    text("innovate", "Mminnovate"),
    text("foundation", "Mmfoundation"),
    text("condition", "Mmcondition"),
    teamRule(),
    growingList("GridOtherNature", 5, 0, applyrules::kOtherNature),
    text("Info", "MmInfo"),
    growingList("GridOtherProject", 5, 0, applyrules::kOtherProject),
    text("oInfo", "MmoInfo"),
    numbered("annex", "EDannex", 1, 10),
};

}  // namespace wordexport
