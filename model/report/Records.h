/*
 * Defines the patent, paper, book, meeting and funding records as flat elements made of texts
 * only. Each macro table fixes the child names and the schema order, and textsAt() turns that
 * order into column positions. Moving or inserting a row therefore shifts the columns of any page
 * that loads its grid that way, and it does so for both reports.
 */
#pragma once
// Result and funding records that the annual execution report and the completion report
// both keep: the same record dialogs fill them, so their elements are the same.
#include "model/Schema.h"

namespace report {

// Thirteen texts. Counted from 0, `publicnumber` is text 7 of textsAt(); a row added above it
// would make it text 8. The three numbers stand together before `state` and their three dates
// after it, so a number and its date are not neighbours.
class Patent : public model::Element {
public:
#define REPORT_PATENT_ELEMENTS(X)          \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, name, Name)                     \
    X(TEXT, nation, Nation)                 \
    X(TEXT, kind, Kind)                     \
    X(TEXT, inventor, Inventor)             \
    X(TEXT, applyer, Applyer)               \
    X(TEXT, applynumber, Applynumber)       \
    X(TEXT, publicnumber, Publicnumber)     \
    X(TEXT, passnumber, Passnumber)         \
    X(TEXT, state, State)                   \
    X(TEXT, applydate, Applydate)           \
    X(TEXT, publicdate, Publicdate)         \
    X(TEXT, passdate, Passdate)
    MODEL_ELEMENTS(REPORT_PATENT_ELEMENTS)
};

// Seventeen texts, positions 0 to 16. `number` and `embodynumber` are separate children, as are
// `cite1` and `cite2`.
class Paper : public model::Element {
public:
#define REPORT_PAPER_ELEMENTS(X)           \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, name, Name)                     \
    X(TEXT, magazine, Magazine)             \
    X(TEXT, nation, Nation)                 \
    X(TEXT, kind, Kind)                     \
    X(TEXT, date, Date)                     \
    X(TEXT, author, Author)                 \
    X(TEXT, bianhao, Bianhao)               \
    X(TEXT, ISSN, ISSN)                     \
    X(TEXT, number, Number)                 \
    X(TEXT, gene, Gene)                     \
    X(TEXT, embody, Embody)                 \
    X(TEXT, embodynumber, Embodynumber)     \
    X(TEXT, cite1, Cite1)                   \
    X(TEXT, cite2, Cite2)                   \
    X(TEXT, label, Label)                   \
    X(TEXT, degree, Degree)
    MODEL_ELEMENTS(REPORT_PAPER_ELEMENTS)
};

// The pages write a book's children in their grid's column order, not in this order:
// `firstauthor` before `role`, `company` and `companyaddress` before `page`.
class Literature : public model::Element {
public:
// These are the same twelve names that literatureWrittenOrder() lists, so a name added or changed
// here has to be changed there too. schemaWrittenOrder() does not suit this record: it puts `role`
// at 3 and `firstauthor` at 4, and a book stored by the pages would give "missing <role> before
// <firstauthor>".
#define REPORT_LITERATURE_ELEMENTS(X)      \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, name, Name)                     \
    X(TEXT, ISBN, ISBN)                     \
    X(TEXT, role, Role)                     \
    X(TEXT, firstauthor, Firstauthor)       \
    X(TEXT, number, Number)                 \
    X(TEXT, kind, Kind)                     \
    X(TEXT, date, Date)                     \
    X(TEXT, page, Page)                     \
    X(TEXT, company, Company)               \
    X(TEXT, companyaddress, Companyaddress) \
    X(TEXT, quantity, Quantity)
    MODEL_ELEMENTS(REPORT_LITERATURE_ELEMENTS)
};

// Eighteen texts. Position 1 is `title` here and `name` only comes at 5, whereas the other records
// have `name` at 1, so column numbers cannot be carried over from them.
class Meeting : public model::Element {
public:
#define REPORT_MEETING_ELEMENTS(X)         \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, title, Title)                   \
    X(TEXT, firstauthor, Firstauthor)       \
    X(TEXT, authorunit, Authorunit)         \
    X(TEXT, number, Number)                 \
    X(TEXT, name, Name)                     \
    X(TEXT, date, Date)                     \
    X(TEXT, place, Place)                   \
    X(TEXT, property, Property)             \
    X(TEXT, scale, Scale)                   \
    X(TEXT, mainunit, Mainunit)             \
    X(TEXT, note, Note)                     \
    X(TEXT, embodynote, Embodynote)         \
    X(TEXT, publishunit, Publishunit)       \
    X(TEXT, publishdate, Publishdate)       \
    X(TEXT, label, Label)                   \
    X(TEXT, teyao, Teyao)                   \
    X(TEXT, fenzu, Fenzu)
    MODEL_ELEMENTS(REPORT_MEETING_ELEMENTS)
};

// Other funding the project obtained: the annual report's `otherimburse` and the
// completion report's `AfterImburse` (one dialog writes both, with the same children).
class Funding : public model::Element {
public:
// `type` stands where the patent, paper and book records say `kind`, and both dates share the one
// text `beginandenddate`.
#define REPORT_FUNDING_ELEMENTS(X)         \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, name, Name)                     \
    X(TEXT, type, Type)                     \
    X(TEXT, applyer, Applyer)               \
    X(TEXT, firstunit, Firstunit)           \
    X(TEXT, totalfee, Totalfee)             \
    X(TEXT, imbursefee, Imbursefee)         \
    X(TEXT, chargeunit, Chargeunit)         \
    X(TEXT, beginandenddate, Beginandenddate)
    MODEL_ELEMENTS(REPORT_FUNDING_ELEMENTS)
};

}  // namespace report
