/*
 * Describes a whole task contract as one wide element: nearly all its children are texts directly
 * under the root, and only the team members and the two budget tables are lists of records. The
 * macro table is the single place where a child is declared, and MODEL_ELEMENTS turns it into the
 * members of Tasksheet. A contract is reached in two ways, through getTasksheet() when it is the
 * document's root or as an item of TaskSheetList when an institution's contracts are kept
 * together. The same class serves both, so a change to the table affects single files and lists
 * alike.
 */
#pragma once
// The task contract document: root element tasksheet, also the item of an institution's
// taskSheetList. One line per child, in schema order; the names are the file format.
#include "model/Schema.h"
#include "model/task/TaskRecords.h"

// A forward declaration is enough because the header only takes the document by reference; code
// that creates one needs the full definition. It has to stand outside namespace task, since inside
// it would declare a different type, task::XmlDocument.
class XmlDocument;

namespace task {

// Keep each child's spelling and case exactly, as XML names are case-sensitive and the table is
// not uniform: `samplekind` but `swatchKind` and `commKind`, `unit` but also `unitName`. Names
// that look alike are separate children: `doctor`, `ondoctor` and `plantdoctor` belong to three
// groups, and the `on` group has no postdoctor. `keywords` is the one TEXTLIST, a repeated plain
// text with no record type, hence the `_` in its third column. Do not put a // comment on a row:
// the backslash joins the lines first, so the comment would swallow all the rows after it.
#define TASK_SHEET_ELEMENTS(X)                                  \
    X(TEXT, acceptID, AcceptID)                                 \
    X(TEXT, title, Title)                                       \
    X(TEXT, englishtitle, Englishtitle)                         \
    X(TEXT, begindate, Begindate)                               \
    X(TEXT, enddate, Enddate)                                   \
    X(TEXT, imburseunit, Imburseunit)                           \
    X(TEXT, imburseaddress, Imburseaddress)                     \
    X(TEXT, unit, Unit)                                         \
    X(TEXT, applyer, Applyer)                                   \
    X(TEXT, unitphone, Unitphone)                               \
    X(TEXT, address, Address)                                   \
    X(TEXT, postcode, Postcode)                                 \
    X(TEXT, chargedept, Chargedept)                             \
    X(TEXT, version, Version)                                   \
    X(TEXT, chargeaddress, Chargeaddress)                       \
    X(TEXT, addname, Addname)                                   \
    X(TEXT, kind, Kind)                                         \
    X(TEXT, property, Property)                                 \
    X(TEXT, corperate, Corperate)                               \
    X(TEXT, techniquefield, Techniquefield)                     \
    X(TEXT, domain, Domain)                                     \
    X(TEXT, phase, Phase)                                       \
    X(TEXT, advantage, Advantage)                               \
    X(TEXT, technicorigin, Technicorigin)                       \
    X(TEXT, prophaseimburse, Prophaseimburse)                   \
    X(TEXT, whetherexport, Whetherexport)                       \
    X(TEXT, sex, Sex)                                           \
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
    X(TEXT, abroadcountry, Abroadcountry)                       \
    X(TEXT, godate, Godate)                                     \
    X(TEXT, backdate, Backdate)                                 \
    X(TEXT, homephone, Homephone)                               \
    X(TEXT, labphone, Labphone)                                 \
    X(TEXT, mobile, Mobile)                                     \
    X(TEXT, email, Email)                                       \
    X(TEXT, unitName, UnitName)                                 \
    X(TEXT, yuanxi, Yuanxi)                                     \
    X(TEXT, linkman, Linkman)                                   \
    X(TEXT, linkphone, Linkphone)                               \
    X(TEXT, linkemail, Linkemail)                               \
    X(TEXT, faren, Faren)                                       \
    X(TEXT, unitproperty, Unitproperty)                         \
    X(TEXT, chargeunit, Chargeunit)                             \
    X(TEXT, unitID, UnitID)                                     \
    X(TEXT, institution, Institution)                           \
    X(TEXT, corporationtypes, Corporationtypes)                 \
    X(TEXT, system, System)                                     \
    X(TEXT, secondunit, Secondunit)                             \
    X(TEXT, secondwork, Secondwork)                             \
    X(TEXT, thirdunit, Thirdunit)                               \
    X(TEXT, thirdwork, Thirdwork)                               \
    X(TEXTLIST, keywords, _)                                    \
    X(TEXT, declare, Declare)                                   \
    X(TEXT, content, Content)                                   \
    X(TEXT, englishcontent, Englishcontent)                     \
    X(TEXT, production, Production)                             \
    X(TEXT, studyAim, StudyAim)                                 \
    X(TEXT, plan, Plan)                                         \
    X(TEXT, benefit, Benefit)                                   \
    X(LIST, mainTeamer, MainTeamer)                             \
    X(TEXT, totalnum, Totalnum)                                 \
    X(TEXT, abroadnum, Abroadnum)                               \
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
    X(TEXT, especialinfo, Especialinfo)                         \
    X(TEXT, bank, Bank)                                         \
    X(TEXT, bankID, BankID)                                     \
    X(TEXT, samplekind, Samplekind)                             \
    X(TEXT, samplenum, Samplenum)                               \
    X(TEXT, samplecontent, Samplecontent)                       \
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
    X(TEXT, patentAA1, PatentAA1)                               \
    X(TEXT, patentAA2, PatentAA2)                               \
    X(TEXT, patentAA3, PatentAA3)                               \
    X(TEXT, patentG1, PatentG1)                                 \
    X(TEXT, patentG2, PatentG2)                                 \
    X(TEXT, patentG3, PatentG3)                                 \
    X(TEXT, patentGG1, PatentGG1)                               \
    X(TEXT, patentGG2, PatentGG2)                               \
    X(TEXT, patentGG3, PatentGG3)                               \
    X(TEXT, write, Write)                                       \
    X(TEXT, writesubject, Writesubject)                         \
    X(TEXT, sub, Sub)                                           \
    X(TEXT, subsubject, Subsubject)                             \
    X(TEXT, normalmag, Normalmag)                               \
    X(TEXT, normalsubject, Normalsubject)                       \
    X(TEXT, coremag, Coremag)                                   \
    X(TEXT, coresubject, Coresubject)                           \
    X(TEXT, SCInum, SCInum)                                     \
    X(TEXT, EInum, EInum)                                       \
    X(TEXT, ISTPnum, ISTPnum)                                   \
    X(TEXT, plantpostdoctor, Plantpostdoctor)                   \
    X(TEXT, plantdoctor, Plantdoctor)                           \
    X(TEXT, plantmaster, Plantmaster)                           \
    X(TEXT, number1, Number1)                                   \
    X(TEXT, number2, Number2)                                   \
    X(TEXT, number3, Number3)                                   \
    X(TEXT, number4, Number4)                                   \
    X(TEXT, number5, Number5)                                   \
    X(TEXT, number6, Number6)                                   \
    X(TEXT, number7, Number7)                                   \
    X(TEXT, number8, Number8)                                   \
    X(TEXT, number9, Number9)                                   \
    X(TEXT, number10, Number10)                                 \
    X(TEXT, number11, Number11)                                 \
    X(TEXT, supply, Supply)                                     \
    X(TEXT, term, Term)                                         \
    X(TEXT, accessory, Accessory)

// The type holds no rules about its contents. Dates, head counts and sums are all texts, so
// whoever calculates with them has to convert them and deal with empty ones, and nothing here ties
// `totalnum` to the number of `mainTeamer` items. The three LIST rows use the record types of
// TaskRecords.h, which is why that header must be included before this class: the third column of
// each row, such as `Feebudget`, is also the name of its type in this namespace.
class Tasksheet : public model::Element {
public:
    // The root's name, carried by the type because bindRoot() receives nothing else to find it by.
    // It is all lower case, while the list's root is `taskSheetList`. With another value here,
    // existing contracts would count as another kind of document and be refused.
    static constexpr const char* tag = "tasksheet";
    // Row order matters as well as the names. In an order made by schemaWrittenOrder(),
    // `keywords`, `mainTeamer`, `feebudget` and `budgetdetail` are Repeated and may be absent,
    // while every other child is expected exactly once. A contract with no team members may thus
    // go from `benefit` straight to `totalnum`, but one that puts `totalnum` before `benefit`
    // gives "missing <benefit> before <totalnum>". A new row placed in the middle must therefore
    // also be stored at that point by the page, if its output is compared with this order.
    MODEL_ELEMENTS(TASK_SHEET_ELEMENTS)
};

// The document's root as a task contract, created in an empty document;
// "Interface not supported" when the root is another kind of document.
Tasksheet getTasksheet(XmlDocument& document);

}  // namespace task
