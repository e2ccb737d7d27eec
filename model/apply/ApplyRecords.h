/*
 * Declares typed views of the application's table rows, with the accessors and the schema table of
 * each generated from one child list. A list macro names the children, MODEL_ELEMENTS expands it
 * inside the class, and a RecordList alias gives typed access to the repeated rows. The classes
 * declare no data members of their own: getters and setters work on the XML node held by the
 * Element base. Adding, renaming or reordering an entry therefore changes the accessors and the
 * schema together.
 */
#pragma once
// Record types of the application: each item is one table row, a repeated child of
// applySheet without a wrapper element. Element names are the file format.
#include "model/Schema.h"
#include "model/apply/BudgetElements.h"

namespace apply {

// The second argument is both the getter's name and the element name, the third only completes the
// setter's name: comedate gives comedate(), setComedate() and the schema entry "comedate". Macros
// ignore namespaces, so the APPLY_ prefix is what keeps these list names apart from others.
#define APPLY_ABROAD_ELEMENTS(X)                                \
    X(TEXT, abroadcountry, Abroadcountry)                       \
    X(TEXT, goabroaddate, Goabroaddate)                         \
    X(TEXT, comedate, Comedate)                                 \
    X(TEXT, abroadreason, Abroadreason)

class Abroad : public model::Element {
public:
    // This has to stand under public, because the macro sets no access of its own. It also
    // inherits Element's constructors, which RecordList needs to build an Abroad from a node.
    MODEL_ELEMENTS(APPLY_ABROAD_ELEMENTS)
};
using AbroadList = model::RecordList<Abroad>;

// Upper and lower case count: counitID is written to the document exactly so, and its setter is
// setCounitID.
#define APPLY_COUNITCONDITION_ELEMENTS(X)                       \
    X(TEXT, counitname, Counitname)                             \
    X(TEXT, counitID, CounitID)                                 \
    X(TEXT, counitadd, Counitadd)                               \
    X(TEXT, copostcode, Copostcode)                             \
    X(TEXT, colinkman, Colinkman)                               \
    X(TEXT, colinkphone, Colinkphone)                           \
    X(TEXT, colinkemail, Colinkemail)                           \
    X(TEXT, counitproperty, Counitproperty)                     \
    X(TEXT, cochargeunit, Cochargeunit)                         \
    X(TEXT, cotask, Cotask)

// The tag of the row element is not fixed here; a RecordList gets it as a constructor argument,
// from the name in the parent's LIST entry.
class Counitcondition : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_COUNITCONDITION_ELEMENTS)
};
using CounitconditionList = model::RecordList<Counitcondition>;

// Every child is TEXT, so tage and ttime are read and written as strings too; any conversion or
// check of a number is up to the caller.
#define APPLY_MAINTEAMER_ELEMENTS(X)                            \
    X(TEXT, tname, Tname)                                       \
    X(TEXT, tidcard, Tidcard)                                   \
    X(TEXT, tsex, Tsex)                                         \
    X(TEXT, tage, Tage)                                         \
    X(TEXT, tards, Tards)                                       \
    X(TEXT, tdegree, Tdegree)                                   \
    X(TEXT, tfield, Tfield)                                     \
    X(TEXT, tunit, Tunit)                                       \
    X(TEXT, tabroadcoun, Tabroadcoun)                           \
    X(TEXT, tcomedate, Tcomedate)                               \
    X(TEXT, tphone, Tphone)                                     \
    X(TEXT, temail, Temail)                                     \
    X(TEXT, twork, Twork)                                       \
    X(TEXT, ttime, Ttime)

// An object is a handle on its row, and the generated setters are const, so even a const
// MainTeamer can change the document.
class MainTeamer : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_MAINTEAMER_ELEMENTS)
};
using MainTeamerList = model::RecordList<MainTeamer>;

// The children come from a BUDGET_ list that is not defined in this header, so a change to that
// list changes this class and its schema.
class Feebudget : public model::Element {
public:
    MODEL_ELEMENTS(BUDGET_FEEBUDGET_ELEMENTS)
};
using FeebudgetList = model::RecordList<Feebudget>;

// Built like Feebudget from a BUDGET_ list, but as a type of its own: the two row types cannot be
// mixed up in a RecordList.
class Budgetdetail : public model::Element {
public:
    MODEL_ELEMENTS(BUDGET_BUDGETDETAIL_ELEMENTS)
};
using BudgetdetailList = model::RecordList<Budgetdetail>;

// equipnum, equipprice and equipfee are independent texts: setting one does not recompute another.
#define APPLY_EQUIPMENT_ELEMENTS(X)                             \
    X(TEXT, equipID, EquipID)                                   \
    X(TEXT, equipname, Equipname)                               \
    X(TEXT, equipunit, Equipunit)                               \
    X(TEXT, equipnum, Equipnum)                                 \
    X(TEXT, equipprice, Equipprice)                             \
    X(TEXT, equipfee, Equipfee)                                 \
    X(TEXT, equipremark, Equipremark)

class Equipment : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_EQUIPMENT_ELEMENTS)
};
using EquipmentList = model::RecordList<Equipment>;

// tname is also a child of MainTeamer, but each class reads it from its own row, and nothing here
// keeps the two equal.
#define APPLY_TEAMOPERATION_ELEMENTS(X)                         \
    X(TEXT, tname, Tname)                                       \
    X(TEXT, tknowledge, Tknowledge)                             \
    X(TEXT, tworkresume, Tworkresume)                           \
    X(TEXT, ttreatise, Ttreatise)                               \
    X(TEXT, tfruit, Tfruit)

class Teamoperation : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_TEAMOPERATION_ELEMENTS)
};
using TeamoperationList = model::RecordList<Teamoperation>;

// Plain names such as state and process become member functions as they stand. A name that is a
// C++ keyword or a member of Element would need TEXT_RESERVED instead.
#define APPLY_OTHERNATUREPROJECT_ELEMENTS(X)                    \
    X(TEXT, applyID, ApplyID)                                   \
    X(TEXT, applytitle, Applytitle)                             \
    X(TEXT, begindate, Begindate)                               \
    X(TEXT, ischarge, Ischarge)                                 \
    X(TEXT, sustentfee, Sustentfee)                             \
    X(TEXT, process, Process)                                   \
    X(TEXT, state, State)

class OtherNatureProject : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_OTHERNATUREPROJECT_ELEMENTS)
};
using OtherNatureProjectList = model::RecordList<OtherNatureProject>;

// The entries run parallel to those of OtherNatureProject with an "o" in front, but the case
// differs in places: applyID there is oapplyid here, with the setter setOapplyid. Code written for
// one record cannot read the other.
#define APPLY_OTHERPROJECT_ELEMENTS(X)                          \
    X(TEXT, oapplyid, Oapplyid)                                 \
    X(TEXT, oapplytitle, Oapplytitle)                           \
    X(TEXT, obegindate, Obegindate)                             \
    X(TEXT, oischarge, Oischarge)                               \
    X(TEXT, osustentfee, Osustentfee)                           \
    X(TEXT, oprocess, Oprocess)                                 \
    X(TEXT, ostate, Ostate)

class OtherProject : public model::Element {
public:
    MODEL_ELEMENTS(APPLY_OTHERPROJECT_ELEMENTS)
};
using OtherProjectList = model::RecordList<OtherProject>;

}  // namespace apply
