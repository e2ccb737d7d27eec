/*
 * Holds the sequence of element names that TaskPage walks, one call a name, both to load a
 * contract and to store one. A field or grid whose element is missing here is neither filled nor
 * saved, even if it stands on the page. The spelling must match the field and grid tables exactly,
 * capitals included: samplekind, but swatchKind. Repeated elements such as mainTeamer and shared
 * ones such as keywords stand here once, since one step deals with all their rows or boxes.
 */
#include "pages/task/TaskOrder.h"

namespace taskpage {

namespace {

// The schema's order, but chargeaddress before version and coremag before normalsubject;
// the elements no field holds (addname, postdoctor, patentAA1 .. patentGG3, write,
// writesubject, sub, subsubject, number2) are neither read nor written.
constexpr const char* kOrder[] = {
    "acceptID", "title", "englishtitle", "begindate", "enddate", "imburseunit", "imburseaddress", "unit",
    "applyer", "unitphone", "address", "postcode", "chargedept", "chargeaddress", "version", "kind", "property",
    "corperate", "techniquefield", "domain", "phase", "advantage", "technicorigin", "prophaseimburse",
    "whetherexport", "sex", "folk", "soldier", "foreigner", "IDcard", "degree", "ards", "birthday", "duty",
    "degreeyear", "degreecollege", "majorfield", "otheritem", "abroadcountry", "godate", "backdate", "homephone",
    "labphone", "mobile", "email", "unitName", "yuanxi", "linkman", "linkphone", "linkemail", "faren",
    "unitproperty", "chargeunit", "unitID", "institution", "corporationtypes", "system", "secondunit",
    "secondwork", "thirdunit", "thirdwork", "keywords", "declare", "content", "englishcontent", "production",
    "studyAim", "plan", "benefit", "mainTeamer", "totalnum", "abroadnum", "fullhigh", "halfhigh", "mid", "low",
    "other", "doctor", "master", "ondoctor", "onmaster", "aunit", "bunit", "cunit", "dunit", "feebudget",
    "budgetdetail", "especialinfo", "bank", "bankID", "samplekind", "samplenum", "samplecontent", "swatchKind",
    "swatchnum", "swatchcontent", "commKind", "commnum", "commcontent", "waynum", "waycontent", "patentA1",
    "patentA2", "patentA3", "patentG1", "patentG2", "patentG3", "normalmag", "coremag", "normalsubject",
    "coresubject", "SCInum", "EInum", "ISTPnum", "plantpostdoctor", "plantdoctor", "plantmaster", "number1",
    "number3", "number4", "number5", "number6", "number7", "number8", "number9", "number10", "number11", "supply",
    "term", "accessory"};

}  // namespace

// The names are zero-terminated literals in a static array, so TaskPage can compare them with
// strcmp and the span never goes stale.
std::span<const char* const> elementOrder() { return kOrder; }

}  // namespace taskpage
