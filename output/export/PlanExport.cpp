// The fill table of the budget book, filled from the application page in the order the
// export types it.
#include "output/export/ApplyRules.h"
#include "output/export/ReportExports.h"

namespace wordexport {

namespace {

using namespace applyrules;

// Used for two bookmarks, "begindate" and "begindate1", so a change here alters both places in the
// book.
constexpr Piece kPeriod[] = {valueOf("MEbegindate"), fixed("至"), valueOf("MEenddate")};

// One page field may feed several bookmarks: EDtitle fills "title1" and "title2", and EDemail2
// fills "emails" and "email". The part() steps splice in step lists that come with ApplyRules.h,
// so an edit to those lists reaches this book too. The growing lists start from 1, 8 and 2 rows
// for stays abroad, persons and partners.
constexpr Step kBudgetBook[] = {
    text("title1", "EDtitle"),
    joined("begindate", kPeriod),
    text("bankID1", "EDbankID"),
    text("applyer1", "EDapplyer"),
    text("address", "EDaddress"),
    text("telephone", "EDtelephone"),
    text("emails", "EDemail2"),
    text("chargedept", "EDchargedept"),
    part(kBudgetSteps),
    text("title2", "EDtitle"),
    text("kind2", "EDkind"),
    text("phase", "CBoxPhase"),
    joined("begindate1", kPeriod),
    text("mainadvantage", "CBoxMainAdvantage"),
    text("techdomain", "CBoxTechDomain"),
    text("domain", "CBoxDomain"),
    text("techOrigin", "CBoxTechOrigin"),
    preImburseRule(),
    text("applyer2", "EDapplyer"),
    text("sex", "CBoxsex"),
    text("applyerage", "EDApplyerAge"),
    text("duty", "EDduty"),
    text("ards", "CBoxards"),
    text("degree", "CBoxdegree"),
    text("degreecollege", "EDdegreecollege"),
    growingList("GridAbroad", 1, 0, kKeyStay),
    text("otheritem", "EDOtherItem"),
    text("IDcard", "EDIDcard"),
    text("labphone", "EDlabphone"),
    text("fax2", "EDlinkemail"),
    text("mobile", "EDmobile"),
    text("email", "EDemail2"),
    growingList("GridPerson", 8, 0, kKeyPerson),
    text("confirmaim", "MMConfirmAim"),
    part(kMemberCountSteps),
    text("postdoctor", "EDPostdoctor1"),
    text("doctor", "EDDoctor1"),
    text("master", "EDMaster1"),
    text("bankID2", "EDbankID"),
    text("corporation", "EDCorporation"),
    text("chargeunit", "EDchargeunit"),
    text("enroll", "CBoxEnroll"),
    part(kUnitFinanceSteps),
    growingList("GridCounitCondition", 2, 0, kKeyPartner),
    text("baseandcondition", "MMBaseAndCondition"),
    text("totalaim", "MMTotalAim"),
    text("content", "Mmcontent"),
    text("innovation", "Mminnovate"),
    planRule(),  // printed one stage a line, not in the stored form
    text("gainfruit", "MMGainFruit"),
    text("technictarget", "MMTechnicTarget"),
    text("prebenefit", "MMPreBenefit"),
    text("otherexplain", "MMOtherExplain"),
};

}  // namespace

// The caller reaches this table through budgetBook(), not exportFor(), because its entry stands
// outside kExports and is written unprotected. The ExportKind in WordExport.cpp is also called
// kBudgetBook; both names sit in unnamed namespaces and do not clash.
std::span<const Step> planSteps() { return kBudgetBook; }

}  // namespace wordexport
