/*
 * Defines the annual execution report as one root element whose children are texts and six record
 * lists. getMidCheck() binds a document's root to MidCheck, and everything else is reached from
 * that object. Four of the lists' record types and the funding record come from the report
 * namespace, so a change to one of those tables also changes the completion report. The aliases
 * give these types the names that the LIST rows use in this namespace; `Otherimburse` is the one
 * whose alias differs from the shared type's name. Only Addmembers is a record of this report
 * alone.
 */
#pragma once
// The annual execution report: the cover of the project, progress, changes applied for,
// funds, results with their counts, other funding, graduates, benefits and effects.
#include "model/Schema.h"
#include "model/report/Records.h"
#include "platform/XmlDocument.h"

namespace midcheck {

using Patent = report::Patent;
using Paper = report::Paper;
using Meeting = report::Meeting;
using Literature = report::Literature;
using Otherimburse = report::Funding;

// A principal researcher who joins the project.
class Addmembers : public model::Element {
public:
// Seven texts, with `age` kept as text like the rest. The child here is `id` in lower case, while
// the report's own number is `ID`; XML names are case-sensitive, so the two spellings are not
// interchangeable.
#define MIDCHECK_ADDMEMBERS_ELEMENTS(X) \
    X(TEXT, name, Name)                  \
    X(TEXT, sex, Sex)                    \
    X(TEXT, age, Age)                    \
    X(TEXT, unit, Unit)                  \
    X(TEXT, id, Id)                      \
    X(TEXT, degree, Degree)              \
    X(TEXT, ards, Ards)
    // The class carries no tag: its element is named by the `addmembers` row of the report's
    // table.
    MODEL_ELEMENTS(MIDCHECK_ADDMEMBERS_ELEMENTS)
};

// `do` is a C++ keyword: its getter is do_().
class MidCheck : public model::Element {
public:
    // bindRoot() is given only the type and the document, so the type itself carries the root's
    // name. Changing it would stop existing report files from matching.
    static constexpr const char* tag = "MidCheck";
// The digits in the names do not all count the same way. `fee11` to `fee66` are six further
// children with the digit doubled, so `fee11` pairs with `fee1` and there is no `fee7` to `fee10`;
// `number10` to `number14` simply continue from `number9`. The lists stand between the texts:
// `patent`, `paper` and `meeting` come after `importantreport` and before `number1`. A child whose
// name is a C++ keyword needs TEXT_RESERVED, as a getter called do() would not compile.
#define MIDCHECK_ELEMENTS(X)                            \
    X(TEXT, year1, Year1)                               \
    X(TEXT, year2, Year2)                               \
    X(TEXT, ID, ID)                                     \
    X(TEXT, name, Name)                                 \
    X(TEXT, kind, Kind)                                 \
    X(TEXT, project, Project)                           \
    X(TEXT, begindate, Begindate)                       \
    X(TEXT, enddate, Enddate)                           \
    X(TEXT, applyer, Applyer)                           \
    X(TEXT, unit, Unit)                                 \
    X(TEXT, tel, Tel)                                   \
    X(TEXT, date, Date)                                 \
    X(TEXT_RESERVED, do, Do)                            \
    X(TEXT, adjust, Adjust)                             \
    X(TEXT, pause, Pause)                               \
    X(TEXT, check, Check)                               \
    X(TEXT, fee1, Fee1)                                 \
    X(TEXT, fee2, Fee2)                                 \
    X(TEXT, fee3, Fee3)                                 \
    X(TEXT, fee4, Fee4)                                 \
    X(TEXT, fee5, Fee5)                                 \
    X(TEXT, fee6, Fee6)                                 \
    X(TEXT, fee11, Fee11)                               \
    X(TEXT, fee22, Fee22)                               \
    X(TEXT, fee33, Fee33)                               \
    X(TEXT, fee44, Fee44)                               \
    X(TEXT, fee55, Fee55)                               \
    X(TEXT, fee66, Fee66)                               \
    X(TEXT, bankID, BankID)                             \
    X(TEXT, bankunit, Bankunit)                         \
    X(TEXT, peoplevary, Peoplevary)                     \
    X(TEXT, preapplyer, Preapplyer)                     \
    X(TEXT, nowapplyer, Nowapplyer)                     \
    X(TEXT, minus1, Minus1)                             \
    X(TEXT, minus2, Minus2)                             \
    X(TEXT, minus3, Minus3)                             \
    X(TEXT, minus4, Minus4)                             \
    X(TEXT, minus5, Minus5)                             \
    X(TEXT, minus6, Minus6)                             \
    X(LIST, addmembers, Addmembers)                     \
    X(TEXT, bankIDvary, BankIDvary)                     \
    X(TEXT, prebankID, PrebankID)                       \
    X(TEXT, prebankunit, Prebankunit)                   \
    X(TEXT, nowbankID, NowbankID)                       \
    X(TEXT, nowbankunit, Nowbankunit)                   \
    X(TEXT, importantreportvary, Importantreportvary)   \
    X(TEXT, importantreport, Importantreport)           \
    X(LIST, patent, Patent)                             \
    X(LIST, paper, Paper)                               \
    X(LIST, meeting, Meeting)                           \
    X(TEXT, number1, Number1)                           \
    X(TEXT, number2, Number2)                           \
    X(TEXT, number3, Number3)                           \
    X(TEXT, number4, Number4)                           \
    X(TEXT, number5, Number5)                           \
    X(TEXT, number6, Number6)                           \
    X(TEXT, number7, Number7)                           \
    X(TEXT, number8, Number8)                           \
    X(TEXT, number9, Number9)                           \
    X(TEXT, number10, Number10)                         \
    X(TEXT, number11, Number11)                         \
    X(TEXT, number12, Number12)                         \
    X(TEXT, number13, Number13)                         \
    X(TEXT, number14, Number14)                         \
    X(LIST, literature, Literature)                     \
    X(LIST, otherimburse, Otherimburse)                 \
    X(TEXT, postdoctor, Postdoctor)                     \
    X(TEXT, doctor, Doctor)                             \
    X(TEXT, master, Master)                             \
    X(TEXT, fruit, Fruit)                               \
    X(TEXT, benefit1, Benefit1)                         \
    X(TEXT, benefit2, Benefit2)                         \
    X(TEXT, benefit3, Benefit3)                         \
    X(TEXT, benefit4, Benefit4)                         \
    X(TEXT, benefit5, Benefit5)                         \
    X(TEXT, benefit6, Benefit6)                         \
    X(TEXT, benefit7, Benefit7)                         \
    X(TEXT, benefit8, Benefit8)                         \
    X(TEXT, benefit9, Benefit9)                         \
    X(TEXT, effect, Effect)
    // In an order derived by schemaWrittenOrder() the six lists are Repeated and the rest Once. A
    // report without patents, papers or meetings may therefore go straight from `importantreport`
    // to `number1`, but one without `number1` is a mismatch. Items of one list must stay together:
    // patent, paper, patent fails at the second patent.
    MODEL_ELEMENTS(MIDCHECK_ELEMENTS)
};

// Binds the document's root (created in an empty document).
MidCheck getMidCheck(XmlDocument& document);

}  // namespace midcheck
