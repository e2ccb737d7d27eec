/*
 * Fixes the sequence in which ApplyPage handles an application's elements, as two constant lists
 * of names. loadDocument walks the first and storeDocument the second, passing one name at a time
 * to loadElement or storeElement, which treat a few names specially and leave the rest to the
 * form's tables. Both lists hold the same names in a different order, so a new element must be
 * added to both: in one alone it would be read but not saved, or saved but not read.
 */
#include "pages/apply/ApplyOrder.h"

namespace applypage {

namespace {

// Order matters for the twin fields: address comes before unitadd, postcode before unitpostcode
// and telephone before unitphone, and the later one decides both. With address "A" and unitadd "B"
// the page shows "B"; with unitadd empty, yieldsToTwin skips it and "A" stays. Names are compared
// and looked up letter by letter, so odd spellings such as smplecontent must stay as they are.
constexpr const char* kLoad[] = {
    "yuanxi", "password", "GUIDstr", "planstr", "duty", "acceptID", "kind", "guideID", "title", "applyer", "unit",
    "address", "postcode", "telephone", "emails", "counit", "chargedept", "version", "applydate", "englishtitle",
    "property", "if_export", "begindate", "enddate", "parryExpert", "techdomain", "corperate", "cowith", "domain",
    "phase", "techorigin", "mainadvantage", "guidename", "subject1", "subject1_code1", "subject2",
    "subject1_code2", "preimburse", "sex", "folk", "soldier", "foreigner", "IDcard", "degree", "ards", "birthday",
    "degreeyear", "degreecollege", "applyerage", "majorfield", "otheritem", "abroad", "homephone", "unitphone",
    "labphone", "mobile", "selfhomepage", "unitName", "unitID", "unitadd", "unitpostcode", "corporation",
    "enroll", "system", "linkman", "linkphone", "linkemail", "unitproperty", "chargeunit", "bank", "bankID",
    "style", "size", "if_institu", "if_stavrel", "enrollfund", "totalfund", "fundpercent", "lastyearearning",
    "lastyeargain", "researchinstitution", "researchpercent", "counitcondition", "keywords", "content",
    "production", "confirmaim", "prebenefit", "baseandcondition", "totalaim", "otherexplain", "mainTeamer",
    "totalnum", "abroadnumber", "fullhigh", "halfhigh", "mid", "low", "other", "doctor", "master", "ondoctor",
    "onmaster", "aunit", "bunit", "cunit", "dunit", "feebudget", "budgetdetail", "especiallyshow", "equipment",
    "keyproblem", "sampleKind", "swatchKind", "commKind", "samplenum", "smplecontent", "swatchnum",
    "swatchcontent", "commnum", "commcontent", "waynum", "waycontent", "patentA1", "patentA2", "patentA3",
    "patentG1", "patentG2", "patentG3", "normalmag", "coremag", "normalsubject", "coresubject", "SCInum", "EInum",
    "ISTPnum", "postdoctor1", "doctor1", "master1", "prenumber1", "prenumber3", "prenumber4", "prenumber5",
    "prenumber6", "prenumber7", "prenumber8", "prenumber9", "prenumber10", "prenumber11", "gainfruit",
    "technictarget", "plan", "innovate", "foundation", "condition", "teamoperation", "otherNatureProject",
    "otherProject", "info", "oInfo", "annex"};

// Four names are placed differently from the load list: yuanxi follows unitName, password follows
// majorfield, folk follows ards, and applydate comes before version. Sorting this list or copying
// the other over it would change the layout of saved files.
constexpr const char* kStore[] = {
    "GUIDstr", "planstr", "duty", "acceptID", "kind", "guideID", "title", "applyer", "unit", "address",
    "postcode", "telephone", "emails", "counit", "chargedept", "applydate", "version", "englishtitle", "property",
    "if_export", "begindate", "enddate", "parryExpert", "techdomain", "corperate", "cowith", "domain", "phase",
    "techorigin", "mainadvantage", "guidename", "subject1", "subject1_code1", "subject2", "subject1_code2",
    "preimburse", "sex", "soldier", "foreigner", "IDcard", "degree", "ards", "folk", "birthday", "degreeyear",
    "degreecollege", "applyerage", "majorfield", "password", "otheritem", "abroad", "homephone", "unitphone",
    "labphone", "mobile", "selfhomepage", "unitName", "yuanxi", "unitID", "unitadd", "unitpostcode",
    "corporation", "enroll", "system", "linkman", "linkphone", "linkemail", "unitproperty", "chargeunit", "bank",
    "bankID", "style", "size", "if_institu", "if_stavrel", "enrollfund", "totalfund", "fundpercent",
    "lastyearearning", "lastyeargain", "researchinstitution", "researchpercent", "counitcondition", "keywords",
    "content", "production", "confirmaim", "prebenefit", "baseandcondition", "totalaim", "otherexplain",
    "mainTeamer", "totalnum", "abroadnumber", "fullhigh", "halfhigh", "mid", "low", "other", "doctor", "master",
    "ondoctor", "onmaster", "aunit", "bunit", "cunit", "dunit", "feebudget", "budgetdetail", "especiallyshow",
    "equipment", "keyproblem", "sampleKind", "swatchKind", "commKind", "samplenum", "smplecontent", "swatchnum",
    "swatchcontent", "commnum", "commcontent", "waynum", "waycontent", "patentA1", "patentA2", "patentA3",
    "patentG1", "patentG2", "patentG3", "normalmag", "coremag", "normalsubject", "coresubject", "SCInum", "EInum",
    "ISTPnum", "postdoctor1", "doctor1", "master1", "prenumber1", "prenumber3", "prenumber4", "prenumber5",
    "prenumber6", "prenumber7", "prenumber8", "prenumber9", "prenumber10", "prenumber11", "gainfruit",
    "technictarget", "plan", "innovate", "foundation", "condition", "teamoperation", "otherNatureProject",
    "otherProject", "info", "oInfo", "annex"};

}  // namespace

// The names are string literals in a static array, so the span and its pointers can be kept.
// ApplyPage calls followKind only after the whole walk, when the number and both kind boxes are
// loaded.
std::span<const char* const> loadOrder() { return kLoad; }

// prepareForSave must have run before this walk, since the elements take the birth month, age and
// counters as the page then holds them.
std::span<const char* const> storeOrder() { return kStore; }

}  // namespace applypage
