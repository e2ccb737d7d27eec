// Every schema of the application and the task contract against its element table, name by
// name: the names are the file format, so a typo here would lose data silently.
#include "model/apply/ApplySheetList.h"
#include "model/task/TaskSheetList.h"

#include <gtest/gtest.h>

#include <span>
#include <type_traits>

namespace {

using model::ElementKind;
// T, L and S keep the tables below readable: T is a single text element, L a list of records with
// a schema of their own, S a list of plain texts.
constexpr ElementKind T = ElementKind::Text;
constexpr ElementKind L = ElementKind::List;
constexpr ElementKind S = ElementKind::TextList;

// One row of a hand-written table. The row's place in its array is the expected schema order, so
// moving a row changes what is tested. Names are compared as C strings, so case counts: IDcard and
// idcard would be two different names.
struct Expected {
    const char* name;
    ElementKind kind;
};

// The application's direct children, five to a line, which helps to find a reported position: 83
// is 16 full lines plus 3, the third entry of the seventeenth line, counitcondition. Each entry
// marked L has its own table further down; the two marked S, keywords and annex, hold bare texts
// and need none. Spellings are kept exactly as they stand, so smplecontent here and samplecontent
// in the contract are separate names.
const Expected applySheetChildren[] = {
    {"acceptID", T}, {"kind", T}, {"guideID", T}, {"title", T}, {"applyer", T},
    {"unit", T}, {"address", T}, {"postcode", T}, {"telephone", T}, {"emails", T},
    {"counit", T}, {"chargedept", T}, {"applydate", T}, {"version", T}, {"englishtitle", T},
    {"property", T}, {"project", T}, {"begindate", T}, {"enddate", T}, {"parryExpert", T},
    {"counitnum", T}, {"corperate", T}, {"cowith", T}, {"domain", T}, {"phase", T},
    {"if_export", T}, {"techorigin", T}, {"techdomain", T}, {"preimburse", T}, {"mainadvantage", T},
    {"guidename", T}, {"subject1", T}, {"subject1_code1", T}, {"subject2", T}, {"subject1_code2", T},
    {"sex", T}, {"password", T}, {"folk", T}, {"soldier", T}, {"foreigner", T},
    {"IDcard", T}, {"degree", T}, {"ards", T}, {"birthday", T}, {"duty", T},
    {"degreeyear", T}, {"degreecollege", T}, {"majorfield", T}, {"otheritem", T}, {"abroad", L},
    {"applyerage", T}, {"homephone", T}, {"unitphone", T}, {"labphone", T}, {"mobile", T},
    {"selfhomepage", T}, {"unitName", T}, {"unitID", T}, {"yuanxi", T}, {"unitadd", T},
    {"unitpostcode", T}, {"corporation", T}, {"enroll", T}, {"system", T}, {"style", T},
    {"size", T}, {"if_institu", T}, {"if_stavrel", T}, {"enrollfund", T}, {"totalfund", T},
    {"fundpercent", T}, {"lastyearearning", T}, {"lastyeargain", T}, {"researchinstitution", T}, {"researchpercent", T},
    {"linkman", T}, {"linkphone", T}, {"linkemail", T}, {"unitproperty", T}, {"chargeunit", T},
    {"bank", T}, {"bankID", T}, {"counitcondition", L}, {"keywords", S}, {"content", T},
    {"production", T}, {"confirmaim", T}, {"confirmmeaning", T}, {"baseandcondition", T}, {"totalaim", T},
    {"otherexplain", T}, {"prebenefit", T}, {"mainTeamer", L}, {"totalnum", T}, {"abroadnumber", T},
    {"fullhigh", T}, {"halfhigh", T}, {"mid", T}, {"low", T}, {"other", T},
    {"postdoctor", T}, {"doctor", T}, {"master", T}, {"ondoctor", T}, {"onmaster", T},
    {"aunit", T}, {"bunit", T}, {"cunit", T}, {"dunit", T}, {"feebudget", L},
    {"budgetdetail", L}, {"especiallyshow", T}, {"equipment", L}, {"keyproblem", T}, {"sampleKind", T},
    {"samplenum", T}, {"smplecontent", T}, {"swatchKind", T}, {"swatchnum", T}, {"swatchcontent", T},
    {"commKind", T}, {"commnum", T}, {"commcontent", T}, {"waynum", T}, {"waycontent", T},
    {"patentA1", T}, {"patentA2", T}, {"patentA3", T}, {"patentG1", T}, {"patentG2", T},
    {"patentG3", T}, {"write", T}, {"writesubject", T}, {"sub", T}, {"subsubject", T},
    {"normalmag", T}, {"coremag", T}, {"normalsubject", T}, {"coresubject", T}, {"SCInum", T},
    {"EInum", T}, {"ISTPnum", T}, {"postdoctor1", T}, {"doctor1", T}, {"master1", T},
    {"prenumber1", T}, {"prenumber2", T}, {"prenumber3", T}, {"prenumber4", T}, {"prenumber5", T},
    {"prenumber6", T}, {"prenumber7", T}, {"prenumber8", T}, {"prenumber9", T}, {"prenumber10", T},
    {"prenumber11", T}, {"gainfruit", T}, {"technictarget", T}, {"plan", T}, {"innovate", T},
    {"foundation", T}, {"condition", T}, {"otherProject", L}, {"teamoperation", L}, {"otherNatureProject", L},
    {"oInfo", T}, {"info", T}, {"annex", S}, {"GUIDstr", T}, {"planstr", T},
};

// The contract's direct children. They cannot be derived from the application's table: prenumber1
// is number1 here, coremag comes after normalsubject instead of before it, and the stay abroad is
// three plain texts (abroadcountry, godate, backdate) where the application has a list of abroad
// records. Only mainTeamer, feebudget and budgetdetail are record lists.
const Expected tasksheetChildren[] = {
    {"acceptID", T}, {"title", T}, {"englishtitle", T}, {"begindate", T}, {"enddate", T},
    {"imburseunit", T}, {"imburseaddress", T}, {"unit", T}, {"applyer", T}, {"unitphone", T},
    {"address", T}, {"postcode", T}, {"chargedept", T}, {"version", T}, {"chargeaddress", T},
    {"addname", T}, {"kind", T}, {"property", T}, {"corperate", T}, {"techniquefield", T},
    {"domain", T}, {"phase", T}, {"advantage", T}, {"technicorigin", T}, {"prophaseimburse", T},
    {"whetherexport", T}, {"sex", T}, {"folk", T}, {"soldier", T}, {"foreigner", T},
    {"IDcard", T}, {"degree", T}, {"ards", T}, {"birthday", T}, {"duty", T},
    {"degreeyear", T}, {"degreecollege", T}, {"majorfield", T}, {"otheritem", T}, {"abroadcountry", T},
    {"godate", T}, {"backdate", T}, {"homephone", T}, {"labphone", T}, {"mobile", T},
    {"email", T}, {"unitName", T}, {"yuanxi", T}, {"linkman", T}, {"linkphone", T},
    {"linkemail", T}, {"faren", T}, {"unitproperty", T}, {"chargeunit", T}, {"unitID", T},
    {"institution", T}, {"corporationtypes", T}, {"system", T}, {"secondunit", T}, {"secondwork", T},
    {"thirdunit", T}, {"thirdwork", T}, {"keywords", S}, {"declare", T}, {"content", T},
    {"englishcontent", T}, {"production", T}, {"studyAim", T}, {"plan", T}, {"benefit", T},
    {"mainTeamer", L}, {"totalnum", T}, {"abroadnum", T}, {"fullhigh", T}, {"halfhigh", T},
    {"mid", T}, {"low", T}, {"other", T}, {"postdoctor", T}, {"doctor", T},
    {"master", T}, {"ondoctor", T}, {"onmaster", T}, {"aunit", T}, {"bunit", T},
    {"cunit", T}, {"dunit", T}, {"feebudget", L}, {"budgetdetail", L}, {"especialinfo", T},
    {"bank", T}, {"bankID", T}, {"samplekind", T}, {"samplenum", T}, {"samplecontent", T},
    {"swatchKind", T}, {"swatchnum", T}, {"swatchcontent", T}, {"commKind", T}, {"commnum", T},
    {"commcontent", T}, {"waynum", T}, {"waycontent", T}, {"patentA1", T}, {"patentA2", T},
    {"patentA3", T}, {"patentAA1", T}, {"patentAA2", T}, {"patentAA3", T}, {"patentG1", T},
    {"patentG2", T}, {"patentG3", T}, {"patentGG1", T}, {"patentGG2", T}, {"patentGG3", T},
    {"write", T}, {"writesubject", T}, {"sub", T}, {"subsubject", T}, {"normalmag", T},
    {"normalsubject", T}, {"coremag", T}, {"coresubject", T}, {"SCInum", T}, {"EInum", T},
    {"ISTPnum", T}, {"plantpostdoctor", T}, {"plantdoctor", T}, {"plantmaster", T}, {"number1", T},
    {"number2", T}, {"number3", T}, {"number4", T}, {"number5", T}, {"number6", T},
    {"number7", T}, {"number8", T}, {"number9", T}, {"number10", T}, {"number11", T},
    {"supply", T}, {"term", T}, {"accessory", T},
};

// The contract has abroadcountry too, but directly under its root and not inside a record.
const Expected applyAbroad[] = {
    {"abroadcountry", T}, {"goabroaddate", T}, {"comedate", T}, {"abroadreason", T},
};

// From here on the longer tables run six to a line, so a reported position has to be counted
// differently than in the two root tables.
const Expected applyCounitcondition[] = {
    {"counitname", T}, {"counitID", T}, {"counitadd", T}, {"copostcode", T}, {"colinkman", T}, {"colinkphone", T},
    {"colinkemail", T}, {"counitproperty", T}, {"cochargeunit", T}, {"cotask", T},
};

// Differs from the contract's member table in one place only, the fourth name: tage here, told
// there.
const Expected applyMainTeamer[] = {
    {"tname", T}, {"tidcard", T}, {"tsex", T}, {"tage", T}, {"tards", T}, {"tdegree", T},
    {"tfield", T}, {"tunit", T}, {"tabroadcoun", T}, {"tcomedate", T}, {"tphone", T}, {"temail", T},
    {"twork", T}, {"ttime", T},
};

// Serves both the application's and the contract's Feebudget, so an edit here changes what is
// expected of both. The names aunit to dunit also occur directly under each root; the two levels
// are checked separately.
const Expected applyFeebudget[] = {
    {"budgetsum", T}, {"aunit", T}, {"bunit", T}, {"cunit", T}, {"dunit", T},
};

// Shared by both units' Budgetdetail, like the table above.
const Expected applyBudgetdetail[] = {
    {"budgetmoney", T}, {"finance", T}, {"computeby", T},
};

// Used for the application alone, since the contract's table has no equipment list.
const Expected applyEquipment[] = {
    {"equipID", T}, {"equipname", T}, {"equipunit", T}, {"equipnum", T}, {"equipprice", T}, {"equipfee", T},
    {"equipremark", T},
};

// The name tname also opens the member tables, but this record is a type of its own with different
// fields after it.
const Expected applyTeamoperation[] = {
    {"tname", T}, {"tknowledge", T}, {"tworkresume", T}, {"ttreatise", T}, {"tfruit", T},
};

// Holds the same seven fields in the same order as the next table, without the leading o. The
// first name differs in case as well: applyID here, oapplyid there, so neither table can be made
// from the other by adding or cutting a prefix.
const Expected applyOtherNatureProject[] = {
    {"applyID", T}, {"applytitle", T}, {"begindate", T}, {"ischarge", T}, {"sustentfee", T}, {"process", T},
    {"state", T},
};

const Expected applyOtherProject[] = {
    {"oapplyid", T}, {"oapplytitle", T}, {"obegindate", T}, {"oischarge", T}, {"osustentfee", T}, {"oprocess", T},
    {"ostate", T},
};

// Kept apart from applyMainTeamer because of told in fourth place. Using the application's table
// for the contract would fail at position 4.
const Expected taskMainTeamer[] = {
    {"tname", T}, {"tidcard", T}, {"tsex", T}, {"told", T}, {"tards", T}, {"tdegree", T},
    {"tfield", T}, {"tunit", T}, {"tabroadcoun", T}, {"tcomedate", T}, {"tphone", T}, {"temail", T},
    {"twork", T}, {"ttime", T},
};

// Pairs a type's real schema with its expected table. Both spans only refer to their rows, so the
// arrays behind them must outlive the case; the expected ones do, being at namespace scope. The
// type name serves only to label failures.
struct SchemaCase {
    const char* type;
    std::span<const model::ElementInfo> actual;
    std::span<const Expected> expected;
};

// The loop in the test sees just the types listed here, so a new record type needs a row of its
// own or its names go unchecked. The arrays convert to spans that take their length from the
// array, so no count has to be kept up. The last two rows reuse the application's tables for the
// contract.
const SchemaCase schemaCases[] = {
    {"apply::ApplySheet", apply::ApplySheet::schema(), applySheetChildren},
    {"apply::Abroad", apply::Abroad::schema(), applyAbroad},
    {"apply::Counitcondition", apply::Counitcondition::schema(), applyCounitcondition},
    {"apply::MainTeamer", apply::MainTeamer::schema(), applyMainTeamer},
    {"apply::Feebudget", apply::Feebudget::schema(), applyFeebudget},
    {"apply::Budgetdetail", apply::Budgetdetail::schema(), applyBudgetdetail},
    {"apply::Equipment", apply::Equipment::schema(), applyEquipment},
    {"apply::Teamoperation", apply::Teamoperation::schema(), applyTeamoperation},
    {"apply::OtherNatureProject", apply::OtherNatureProject::schema(), applyOtherNatureProject},
    {"apply::OtherProject", apply::OtherProject::schema(), applyOtherProject},
    {"task::Tasksheet", task::Tasksheet::schema(), tasksheetChildren},
    {"task::MainTeamer", task::MainTeamer::schema(), taskMainTeamer},
    {"task::Feebudget", task::Feebudget::schema(), applyFeebudget},
    {"task::Budgetdetail", task::Budgetdetail::schema(), applyBudgetdetail},
};

TEST(ApplyTaskSchema, ElementNamesAndKindsInSchemaOrder) {
    for (const SchemaCase& c : schemaCases) {
        // Adds the type's name to each failure inside this pass; without it a bare position could
        // belong to any of the schemas.
        SCOPED_TRACE(c.type);
        // Must be fatal, because the loop below indexes both spans by the actual size and would
        // run past a shorter expected table. It ends the whole test, so the schemas after the
        // first one of wrong length are not compared in that run.
        ASSERT_EQ(c.actual.size(), c.expected.size());
        for (size_t i = 0; i < c.actual.size(); ++i) {
            // Not fatal, so one run reports each differing place: two swapped names give two
            // failures. Positions are counted from 1, so index 0 is reported as position 1.
            EXPECT_STREQ(c.actual[i].name, c.expected[i].name) << "position " << i + 1;
            // Labelled with the expected name, which is the one to look up in the tables above.
            EXPECT_EQ(c.actual[i].kind, c.expected[i].kind) << c.expected[i].name;
        }
    }
}

// Record lists hand out their own unit's record type; like-named types of the two units differ.
template <typename List, typename Item>
constexpr bool listOf = std::is_same_v<List, model::RecordList<Item>>;
// decltype does not evaluate its operand, so no sheet is built and no document is needed. The
// comparison is exact: a getter that returned a reference or a const list would fail to compile
// here as well.
static_assert(listOf<decltype(apply::ApplySheet().abroad()), apply::Abroad>);
static_assert(listOf<decltype(apply::ApplySheet().counitcondition()), apply::Counitcondition>);
static_assert(listOf<decltype(apply::ApplySheet().mainTeamer()), apply::MainTeamer>);
static_assert(listOf<decltype(apply::ApplySheet().feebudget()), apply::Feebudget>);
static_assert(listOf<decltype(apply::ApplySheet().budgetdetail()), apply::Budgetdetail>);
static_assert(listOf<decltype(apply::ApplySheet().equipment()), apply::Equipment>);
// This list and otherNatureProject have records of seven texts each, so mixing up the two record
// types would not show in a field count; the exact type check catches it.
static_assert(listOf<decltype(apply::ApplySheet().otherProject()), apply::OtherProject>);
static_assert(listOf<decltype(apply::ApplySheet().teamoperation()), apply::Teamoperation>);
static_assert(listOf<decltype(apply::ApplySheet().otherNatureProject()), apply::OtherNatureProject>);
// The getter has the same name as the application's, but must give the contract's own record type,
// the one with told.
static_assert(listOf<decltype(task::Tasksheet().mainTeamer()), task::MainTeamer>);
static_assert(listOf<decltype(task::Tasksheet().feebudget()), task::Feebudget>);
static_assert(listOf<decltype(task::Tasksheet().budgetdetail()), task::Budgetdetail>);
static_assert(!std::is_same_v<apply::MainTeamer, task::MainTeamer>);
// Both Feebudget types are checked against the same table, so the schema test would still pass if
// one were an alias of the other. Only this line keeps them apart.
static_assert(!std::is_same_v<apply::Feebudget, task::Feebudget>);
// A base check instead of listOf, because each list document is a class of its own that derives
// from the record list of its sheets.
static_assert(std::is_base_of_v<model::RecordList<apply::ApplySheet>, apply::ApplySheetList>);
static_assert(std::is_base_of_v<model::RecordList<task::Tasksheet>, task::TaskSheetList>);

}  // namespace
