/*
 * Gives typed access to one application through a single table of child elements that is expanded
 * inside a class. The table states for each child whether it is one text, a repeated text or a
 * repeated record, and MODEL_ELEMENTS makes the class's members from it. Callers start at
 * getApplySheet with a document they supply, then use getters named after the elements; for a
 * record list such as `feebudget`, the next step is an item and that item's own texts. The list
 * document has this same class as its item type, so a change to the table affects both kinds of
 * file.
 */
#pragma once
// The application document: root element applySheet, also the item of an institution's
// applySheetList. One line per child, in schema order; the names are the file format.
#include "model/Schema.h"
#include "model/apply/ApplyRecords.h"

// Declared at global scope, before `namespace apply` opens: inside the namespace the same line
// would introduce a different type, apply::XmlDocument, and getApplySheet would no longer accept
// the document the other units use. The declaration is enough here because this header takes the
// document just by reference, which works with an incomplete type. Code that creates a document or
// calls its methods needs the full definition as well, so it has to include the platform header
// itself and not count on getting it from this one.
class XmlDocument;

namespace apply {

// Each entry is X(kind, element, name). TEXT is one text, and numbers, dates and yes/no answers
// are texts too, so converting them is up to the caller. LIST is a repeated record whose third
// argument is the record type, such as MainTeamer for `mainTeamer`. TEXTLIST repeats a plain text;
// having no record type, `keywords` and `annex` put `_` there. Spellings like `smplecontent` and
// `subject1_code2` are element names, so correcting one would miss the data in existing files.
// Every line but the last needs its trailing backslash, and a `//` comment inside would swallow
// the entries after it.
#define APPLY_SHEET_ELEMENTS(X)                                 \
    X(TEXT, acceptID, AcceptID)                                 \
    X(TEXT, kind, Kind)                                         \
    X(TEXT, guideID, GuideID)                                   \
    X(TEXT, title, Title)                                       \
    X(TEXT, applyer, Applyer)                                   \
    X(TEXT, unit, Unit)                                         \
    X(TEXT, address, Address)                                   \
    X(TEXT, postcode, Postcode)                                 \
    X(TEXT, telephone, Telephone)                               \
    X(TEXT, emails, Emails)                                     \
    X(TEXT, counit, Counit)                                     \
    X(TEXT, chargedept, Chargedept)                             \
    X(TEXT, applydate, Applydate)                               \
    X(TEXT, version, Version)                                   \
    X(TEXT, englishtitle, Englishtitle)                         \
    X(TEXT, property, Property)                                 \
    X(TEXT, project, Project)                                   \
    X(TEXT, begindate, Begindate)                               \
    X(TEXT, enddate, Enddate)                                   \
    X(TEXT, parryExpert, ParryExpert)                           \
    X(TEXT, counitnum, Counitnum)                               \
    X(TEXT, corperate, Corperate)                               \
    X(TEXT, cowith, Cowith)                                     \
    X(TEXT, domain, Domain)                                     \
    X(TEXT, phase, Phase)                                       \
    X(TEXT, if_export, If_export)                               \
    X(TEXT, techorigin, Techorigin)                             \
    X(TEXT, techdomain, Techdomain)                             \
    X(TEXT, preimburse, Preimburse)                             \
    X(TEXT, mainadvantage, Mainadvantage)                       \
    X(TEXT, guidename, Guidename)                               \
    X(TEXT, subject1, Subject1)                                 \
    X(TEXT, subject1_code1, Subject1_code1)                     \
    X(TEXT, subject2, Subject2)                                 \
    X(TEXT, subject1_code2, Subject1_code2)                     \
    X(TEXT, sex, Sex)                                           \
    X(TEXT, password, Password)                                 \
    X(TEXT, folk, Folk)                                         \
    X(TEXT, soldier, Soldier)                                   \
    X(TEXT, foreigner, Foreigner)                               \
    X(TEXT, IDcard, IDcard)                                     \
    X(TEXT, degree, Degree)                                     \
    X(TEXT, ards, Ards)                                         \
    X(TEXT, birthday, Birthday)                                 \
    X(TEXT, duty, Duty)                                         \
    X(TEXT, degreeyear, Degreeyear)                             \
    X(TEXT, degreecollege, Degreecollege)                       \
    X(TEXT, majorfield, Majorfield)                             \
    X(TEXT, otheritem, Otheritem)                               \
    X(LIST, abroad, Abroad)                                     \
    X(TEXT, applyerage, Applyerage)                             \
    X(TEXT, homephone, Homephone)                               \
    X(TEXT, unitphone, Unitphone)                               \
    X(TEXT, labphone, Labphone)                                 \
    X(TEXT, mobile, Mobile)                                     \
    X(TEXT, selfhomepage, Selfhomepage)                         \
    X(TEXT, unitName, UnitName)                                 \
    X(TEXT, unitID, UnitID)                                     \
    X(TEXT, yuanxi, Yuanxi)                                     \
    X(TEXT, unitadd, Unitadd)                                   \
    X(TEXT, unitpostcode, Unitpostcode)                         \
    X(TEXT, corporation, Corporation)                           \
    X(TEXT, enroll, Enroll)                                     \
    X(TEXT, system, System)                                     \
    X(TEXT, style, Style)                                       \
    X(TEXT, size, Size)                                         \
    X(TEXT, if_institu, If_institu)                             \
    X(TEXT, if_stavrel, If_stavrel)                             \
    X(TEXT, enrollfund, Enrollfund)                             \
    X(TEXT, totalfund, Totalfund)                               \
    X(TEXT, fundpercent, Fundpercent)                           \
    X(TEXT, lastyearearning, Lastyearearning)                   \
    X(TEXT, lastyeargain, Lastyeargain)                         \
    X(TEXT, researchinstitution, Researchinstitution)           \
    X(TEXT, researchpercent, Researchpercent)                   \
    X(TEXT, linkman, Linkman)                                   \
    X(TEXT, linkphone, Linkphone)                               \
    X(TEXT, linkemail, Linkemail)                               \
    X(TEXT, unitproperty, Unitproperty)                         \
    X(TEXT, chargeunit, Chargeunit)                             \
    X(TEXT, bank, Bank)                                         \
    X(TEXT, bankID, BankID)                                     \
    X(LIST, counitcondition, Counitcondition)                   \
    X(TEXTLIST, keywords, _)                                    \
    X(TEXT, content, Content)                                   \
    X(TEXT, production, Production)                             \
    X(TEXT, confirmaim, Confirmaim)                             \
    X(TEXT, confirmmeaning, Confirmmeaning)                     \
    X(TEXT, baseandcondition, Baseandcondition)                 \
    X(TEXT, totalaim, Totalaim)                                 \
    X(TEXT, otherexplain, Otherexplain)                         \
    X(TEXT, prebenefit, Prebenefit)                             \
    X(LIST, mainTeamer, MainTeamer)                             \
    X(TEXT, totalnum, Totalnum)                                 \
    X(TEXT, abroadnumber, Abroadnumber)                         \
    X(TEXT, fullhigh, Fullhigh)                                 \
    X(TEXT, halfhigh, Halfhigh)                                 \
    X(TEXT, mid, Mid)                                           \
    X(TEXT, low, Low)                                           \
    X(TEXT, other, Other)                                       \
    X(TEXT, postdoctor, Postdoctor)                             \
    X(TEXT, doctor, Doctor)                                     \
    X(TEXT, master, Master)                                     \
    X(TEXT, ondoctor, Ondoctor)                                 \
    X(TEXT, onmaster, Onmaster)                                 \
    X(TEXT, aunit, Aunit)                                       \
    X(TEXT, bunit, Bunit)                                       \
    X(TEXT, cunit, Cunit)                                       \
    X(TEXT, dunit, Dunit)                                       \
    X(LIST, feebudget, Feebudget)                               \
    X(LIST, budgetdetail, Budgetdetail)                         \
    X(TEXT, especiallyshow, Especiallyshow)                     \
    X(LIST, equipment, Equipment)                               \
    X(TEXT, keyproblem, Keyproblem)                             \
    X(TEXT, sampleKind, SampleKind)                             \
    X(TEXT, samplenum, Samplenum)                               \
    X(TEXT, smplecontent, Smplecontent)                         \
    X(TEXT, swatchKind, SwatchKind)                             \
    X(TEXT, swatchnum, Swatchnum)                               \
    X(TEXT, swatchcontent, Swatchcontent)                       \
    X(TEXT, commKind, CommKind)                                 \
    X(TEXT, commnum, Commnum)                                   \
    X(TEXT, commcontent, Commcontent)                           \
    X(TEXT, waynum, Waynum)                                     \
    X(TEXT, waycontent, Waycontent)                             \
    X(TEXT, patentA1, PatentA1)                                 \
    X(TEXT, patentA2, PatentA2)                                 \
    X(TEXT, patentA3, PatentA3)                                 \
    X(TEXT, patentG1, PatentG1)                                 \
    X(TEXT, patentG2, PatentG2)                                 \
    X(TEXT, patentG3, PatentG3)                                 \
    X(TEXT, write, Write)                                       \
    X(TEXT, writesubject, Writesubject)                         \
    X(TEXT, sub, Sub)                                           \
    X(TEXT, subsubject, Subsubject)                             \
    X(TEXT, normalmag, Normalmag)                               \
    X(TEXT, coremag, Coremag)                                   \
    X(TEXT, normalsubject, Normalsubject)                       \
    X(TEXT, coresubject, Coresubject)                           \
    X(TEXT, SCInum, SCInum)                                     \
    X(TEXT, EInum, EInum)                                       \
    X(TEXT, ISTPnum, ISTPnum)                                   \
    X(TEXT, postdoctor1, Postdoctor1)                           \
    X(TEXT, doctor1, Doctor1)                                   \
    X(TEXT, master1, Master1)                                   \
    X(TEXT, prenumber1, Prenumber1)                             \
    X(TEXT, prenumber2, Prenumber2)                             \
    X(TEXT, prenumber3, Prenumber3)                             \
    X(TEXT, prenumber4, Prenumber4)                             \
    X(TEXT, prenumber5, Prenumber5)                             \
    X(TEXT, prenumber6, Prenumber6)                             \
    X(TEXT, prenumber7, Prenumber7)                             \
    X(TEXT, prenumber8, Prenumber8)                             \
    X(TEXT, prenumber9, Prenumber9)                             \
    X(TEXT, prenumber10, Prenumber10)                           \
    X(TEXT, prenumber11, Prenumber11)                           \
    X(TEXT, gainfruit, Gainfruit)                               \
    X(TEXT, technictarget, Technictarget)                       \
    X(TEXT, plan, Plan)                                         \
    X(TEXT, innovate, Innovate)                                 \
    X(TEXT, foundation, Foundation)                             \
    X(TEXT, condition, Condition)                               \
    X(LIST, otherProject, OtherProject)                         \
    X(LIST, teamoperation, Teamoperation)                       \
    X(LIST, otherNatureProject, OtherNatureProject)             \
    X(TEXT, oInfo, OInfo)                                       \
    X(TEXT, info, Info)                                         \
    X(TEXTLIST, annex, _)                                       \
    X(TEXT, GUIDstr, GUIDstr)                                   \
    X(TEXT, planstr, Planstr)

// The same type serves a root and a list item: getApplySheet binds it to a document's root, while
// ApplySheetList passes it to DocumentList as the item type. Code that takes an ApplySheet
// therefore works on an application from either source and should not assume that it is looking at
// the root. Some names also occur at two levels. `aunit` to `dunit` are texts of the application
// itself and, through BUDGET_FEEBUDGET_ELEMENTS, of each `feebudget` record as well, so aunit()
// called here and aunit() called on a budget record read different elements.
class ApplySheet : public model::Element {
public:
    // The root's element name, kept on the class because bindRoot<ApplySheet> is given nothing but
    // the type and the document. XML names are case-sensitive, so this has to stay `applySheet`
    // with a small a, although the class is written with a capital. For example, an empty document
    // passed to getApplySheet gets a root `applySheet`, whereas one whose root is `applySheetList`
    // is refused there and belongs to getApplySheetList. Record classes such as finish::Feebudget
    // carry no tag: their element name comes from the entry in the parent's table.
    static constexpr const char* tag = "applySheet";
    // Passes the table by name, without parentheses, so that MODEL_ELEMENTS can expand it with an
    // X of its own. The expansion happens here, inside the class, and that is where record types
    // such as MainTeamer are looked up; they must be declared by now, which is why ApplyRecords.h
    // is included above. Since the element name becomes the getter's name, X(TEXT, kind, Kind)
    // yields kind(), and a new element must be a valid C++ identifier that is not yet used in the
    // table. Macros ignore namespaces, hence the APPLY_SHEET prefix.
    MODEL_ELEMENTS(APPLY_SHEET_ELEMENTS)
};

// The document's root as an application, created in an empty document;
// "Interface not supported" when the root is another kind of document.
ApplySheet getApplySheet(XmlDocument& document);

}  // namespace apply
