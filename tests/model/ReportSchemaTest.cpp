// Every schema of the three report documents against its element table, name by name and
// in order: the names are the file format (case counts: `Unpublish`, `AfterImburse`).
// A list is marked "[]", a single child "{}".
#include "model/checkapply/CheckApply.h"
#include "model/finish/FinishReporting.h"
#include "model/midcheck/MidCheck.h"
#include "support/QtPrinters.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Turns each schema into one line of names with marks for their kinds and compares it with a line
// typed by hand, so a missing, extra, renamed or moved element fails. The case table pairs every
// schema with its expected line, and one test walks it. A second test counts the elements of the
// large schemas by kind, as a check that does not depend on the typed lines. An intended change to
// a schema therefore has to be made in the expected line too, and in the counts where they cover
// it.
QString describe(std::span<const model::ElementInfo> schema) {
    QStringList out;
    for (const model::ElementInfo& info : schema) {
        // A plain text gets no mark. A list of texts has a mark of its own, which no expected line
        // contains, so a record list turned into a text list would fail instead of passing as
        // "[]".
        const char* mark = info.kind == model::ElementKind::List    ? "[]"
                           : info.kind == model::ElementKind::Child ? "{}"
                           : info.kind == model::ElementKind::TextList ? "[text]"
                                                                       : "";
        out << QString::fromUtf8(info.name) + QString::fromUtf8(mark);
    }
    // Exactly one blank between names and none at the ends. The expected lines must follow this to
    // the letter, since the comparison is on the whole string.
    return out.join(u' ');
}

// One schema with the line it must produce. The type is used only to name the failing case in the
// message.
struct SchemaCase {
    const char* type;
    // A view that owns nothing: the element table behind it must live as long as the cases do.
    std::span<const model::ElementInfo> schema;
    const char* expected;
};

// The compiler joins the pieces of an expected line as they stand, so every piece but the last
// ends in a blank; without it two names would run together, as in "finabegindatefinaenddate". The
// order of the cases has no effect on the result, but the order of names within a line is what is
// being tested.
const SchemaCase cases[] = {
    {"CheckApply", checkapply::CheckApply::schema(),
     "finatitle finaunitID finaunit finaapplyer finacounit finatelephone finacheckform finabegindate "
     "finaenddate finadate finacrossproject finasubject1 finasubject1_code1 finasubject2 finasubject2_code2 "
     "finaprojectinfo informationlist[]"},
    {"informationlist", checkapply::Informationlist::schema(), "sequencenumber informationname pagenumber"},

    {"MidCheck", midcheck::MidCheck::schema(),
     "year1 year2 ID name kind project begindate enddate applyer unit tel date do adjust pause check "
     "fee1 fee2 fee3 fee4 fee5 fee6 fee11 fee22 fee33 fee44 fee55 fee66 bankID bankunit peoplevary "
     "preapplyer nowapplyer minus1 minus2 minus3 minus4 minus5 minus6 addmembers[] bankIDvary prebankID "
     "prebankunit nowbankID nowbankunit importantreportvary importantreport patent[] paper[] meeting[] "
     "number1 number2 number3 number4 number5 number6 number7 number8 number9 number10 number11 number12 "
     "number13 number14 literature[] otherimburse[] postdoctor doctor master fruit benefit1 benefit2 "
     "benefit3 benefit4 benefit5 benefit6 benefit7 benefit8 benefit9 effect"},
    {"addmembers", midcheck::Addmembers::schema(), "name sex age unit id degree ards"},
    {"otherimburse", midcheck::Otherimburse::schema(),
     "sequencenumber name type applyer firstunit totalfee imbursefee chargeunit beginandenddate"},

    {"patent", report::Patent::schema(),
     "sequencenumber name nation kind inventor applyer applynumber publicnumber passnumber state applydate "
     "publicdate passdate"},
    {"paper", report::Paper::schema(),
     "sequencenumber name magazine nation kind date author bianhao ISSN number gene embody embodynumber "
     "cite1 cite2 label degree"},
    {"literature", report::Literature::schema(),
     "sequencenumber name ISBN role firstauthor number kind date page company companyaddress quantity"},
    {"meeting", report::Meeting::schema(),
     "sequencenumber title firstauthor authorunit number name date place property scale mainunit note "
     "embodynote publishunit publishdate label teyao fenzu"},

    {"FinishReporting", finish::FinishReporting::schema(),
     "acceptID title applyer mainunit imburse telephone email chargeunit date sort mode identify begindate "
     "planenddate factenddate plancontent factcontent planaim factaim plansell plantax planexport factsell "
     "facttax factexport planpaper planliterature planpatent planperson factpaper factliterature factpatent "
     "factperson plansamplekind plansamplenum planswatchkind planswatchnum plancommkind plancommnum "
     "factsamplekind factsamplenum factswatchkind factswatchnum factcommkind factcommnum productionbrief "
     "person[] fruit[] awardfruit[] patent[] number1 number2 number3 number4 number5 number6 number7 number8 "
     "paper[] literature[] meeting[] Unpublish[] number9 number10 number11 number12 number13 number14 "
     "budget{} equipment[] attachunit1 attachunit2 researchpeople[] filelist filelistother AfterImburse[] "
     "expert{} ExpertCensor{} SimpleTable{} jgstr{}"},
    {"person", finish::Person::schema(), "name old time school degree"},
    {"fruit", finish::Fruit::schema(), "name checkunit date"},
    {"awardfruit", finish::Awardfruit::schema(), "fruit name grade date"},
    {"Unpublish", finish::Unpublish::schema(), "sequencenumber title firstauthor firstunit number date"},
    {"budget", finish::Budget::schema(), "feebudget[] budgetdetail[] minustotal minuscity explain"},
    {"feebudget", finish::Feebudget::schema(), "plan adjust fact"},
    {"budgetdetail", finish::Budgetdetail::schema(), "plan fact plancity adjustcity factcity"},
    {"equipment", finish::Equipment::schema(), "sequencenumber name type nation factory date price quantity place"},
    {"researchpeople", finish::Researchpeople::schema(), "role name ID ards duty unit work"},
    {"AfterImburse", finish::AfterImburse::schema(),
     "sequencenumber name type applyer firstunit totalfee imbursefee chargeunit beginandenddate"},
    {"expert", finish::Expert::schema(), "leader[] member[]"},
    {"leader", finish::Leader::schema(), "name old ards duty unit field"},
    {"member", finish::Member::schema(), "name old ards duty unit field"},
    {"ExpertCensor", finish::ExpertCensor::schema(),
     "value content discover complex theory promote cite infection fee attitude totalattitude"},
    {"SimpleTable", finish::SimpleTable::schema(),
     "ards attendhigh attendhalfhigh attendmid attendlow attendpostdoctor attenddoctor attendmaster "
     "imburseamount expendamount plantime facttime interinvite intergroup homeinvite homegroup national "
     "abroad already fruitnum awardnum utilityapply utilitypass inventapply inventpass homenature "
     "homeprogress homeinvent homecooperate partnature partprogress partinvent partcooperate other "
     "postdoctor doctor master sci istp ei"},
    {"jgstr", finish::Jgstr::schema(), "jguidstr gguidstr"},
};

TEST(ReportSchema, ElementsInOrder) {
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every schema that
    // differs.
    for (const SchemaCase& c : cases)
        EXPECT_EQ(describe(c.schema), QString::fromUtf8(c.expected)) << c.type;
}

TEST(ReportSchema, RootCounts) {
    // Counts the entries of one kind at the top level of a schema; the elements inside a list item
    // or a single child are not included.
    auto count = [](std::span<const model::ElementInfo> schema, model::ElementKind kind) {
        return std::count_if(schema.begin(), schema.end(), [kind](const auto& i) { return i.kind == kind; });
    };
    const auto fin = finish::FinishReporting::schema();
    // The three counts below add up to this size, 64 + 5 + 11 = 80, so no entry is of another
    // kind. The five single children are budget, expert, ExpertCensor, SimpleTable and jgstr. The
    // suffix keeps the comparison unsigned like size(), while count_if returns a signed number.
    EXPECT_EQ(fin.size(), 80u);
    EXPECT_EQ(count(fin, model::ElementKind::Text), 64);
    EXPECT_EQ(count(fin, model::ElementKind::Child), 5);
    EXPECT_EQ(count(fin, model::ElementKind::List), 11);
    const auto mid = midcheck::MidCheck::schema();
    // Also 80, but made up differently: 74 texts and the six lists addmembers, patent, paper,
    // meeting, literature and otherimburse, with no single child.
    EXPECT_EQ(mid.size(), 80u);
    EXPECT_EQ(count(mid, model::ElementKind::Text), 74);
    EXPECT_EQ(finish::SimpleTable::schema().size(), 40u);
}

}  // namespace
