/*
 * Gives typed access to a whole completion report through one table of child elements expanded
 * inside a class. getFinishReporting binds the root; from there a text is read directly, a single
 * child leads to an object with getters of its own, and a record list leads to items picked by
 * position. The accounts show the path: budget() gives the Budget child, and its feebudgetAt(7)
 * gives the plan, adjust and fact totals. In the application, by contrast, `feebudget` and
 * `budgetdetail` hang directly under the root.
 */
#pragma once
// The completion report: 64 texts, the single children budget, expert, ExpertCensor,
// SimpleTable and jgstr, and 11 record lists.
#include "model/Schema.h"
#include "model/finish/Budget.h"
#include "model/finish/Records.h"
#include "model/finish/Review.h"
#include "model/finish/SimpleTable.h"
#include "platform/XmlDocument.h"

namespace finish {

// Getters are named after their elements, so `Unpublish()`, `AfterImburse()`,
// `ExpertCensor()` and `SimpleTable()` share their names with types: those types are
// written qualified here.
class FinishReporting : public model::Element {
public:
    // Root element name for bindRoot; unlike `applySheet`, it begins with a capital.
    static constexpr const char* tag = "FinishReporting";
// CHILD marks an element that occurs once and has children of its own, where LIST marks a repeated
// record. For both, the third argument is a type. `budget` and Budget differ in case, so the short
// name works, but a getter called Unpublish() hides the type Unpublish within the class. Writing
// ::finish::Unpublish skips the class scope and still finds the type. A new element whose name
// equals its type's needs the same form.
#define FINISH_ELEMENTS(X)                         \
    X(TEXT, acceptID, AcceptID)                    \
    X(TEXT, title, Title)                          \
    X(TEXT, applyer, Applyer)                      \
    X(TEXT, mainunit, Mainunit)                    \
    X(TEXT, imburse, Imburse)                      \
    X(TEXT, telephone, Telephone)                  \
    X(TEXT, email, Email)                          \
    X(TEXT, chargeunit, Chargeunit)                \
    X(TEXT, date, Date)                            \
    X(TEXT, sort, Sort)                            \
    X(TEXT, mode, Mode)                            \
    X(TEXT, identify, Identify)                    \
    X(TEXT, begindate, Begindate)                  \
    X(TEXT, planenddate, Planenddate)              \
    X(TEXT, factenddate, Factenddate)              \
    X(TEXT, plancontent, Plancontent)              \
    X(TEXT, factcontent, Factcontent)              \
    X(TEXT, planaim, Planaim)                      \
    X(TEXT, factaim, Factaim)                      \
    X(TEXT, plansell, Plansell)                    \
    X(TEXT, plantax, Plantax)                      \
    X(TEXT, planexport, Planexport)                \
    X(TEXT, factsell, Factsell)                    \
    X(TEXT, facttax, Facttax)                      \
    X(TEXT, factexport, Factexport)                \
    X(TEXT, planpaper, Planpaper)                  \
    X(TEXT, planliterature, Planliterature)        \
    X(TEXT, planpatent, Planpatent)                \
    X(TEXT, planperson, Planperson)                \
    X(TEXT, factpaper, Factpaper)                  \
    X(TEXT, factliterature, Factliterature)        \
    X(TEXT, factpatent, Factpatent)                \
    X(TEXT, factperson, Factperson)                \
    X(TEXT, plansamplekind, Plansamplekind)        \
    X(TEXT, plansamplenum, Plansamplenum)          \
    X(TEXT, planswatchkind, Planswatchkind)        \
    X(TEXT, planswatchnum, Planswatchnum)          \
    X(TEXT, plancommkind, Plancommkind)            \
    X(TEXT, plancommnum, Plancommnum)              \
    X(TEXT, factsamplekind, Factsamplekind)        \
    X(TEXT, factsamplenum, Factsamplenum)          \
    X(TEXT, factswatchkind, Factswatchkind)        \
    X(TEXT, factswatchnum, Factswatchnum)          \
    X(TEXT, factcommkind, Factcommkind)            \
    X(TEXT, factcommnum, Factcommnum)              \
    X(TEXT, productionbrief, Productionbrief)      \
    X(LIST, person, Person)                        \
    X(LIST, fruit, Fruit)                          \
    X(LIST, awardfruit, Awardfruit)                \
    X(LIST, patent, Patent)                        \
    X(TEXT, number1, Number1)                      \
    X(TEXT, number2, Number2)                      \
    X(TEXT, number3, Number3)                      \
    X(TEXT, number4, Number4)                      \
    X(TEXT, number5, Number5)                      \
    X(TEXT, number6, Number6)                      \
    X(TEXT, number7, Number7)                      \
    X(TEXT, number8, Number8)                      \
    X(LIST, paper, Paper)                          \
    X(LIST, literature, Literature)                \
    X(LIST, meeting, Meeting)                      \
    X(LIST, Unpublish, ::finish::Unpublish)        \
    X(TEXT, number9, Number9)                      \
    X(TEXT, number10, Number10)                    \
    X(TEXT, number11, Number11)                    \
    X(TEXT, number12, Number12)                    \
    X(TEXT, number13, Number13)                    \
    X(TEXT, number14, Number14)                    \
    X(CHILD, budget, Budget)                       \
    X(LIST, equipment, Equipment)                  \
    X(TEXT, attachunit1, Attachunit1)              \
    X(TEXT, attachunit2, Attachunit2)              \
    X(LIST, researchpeople, Researchpeople)        \
    X(TEXT, filelist, Filelist)                    \
    X(TEXT, filelistother, Filelistother)          \
    X(LIST, AfterImburse, ::finish::AfterImburse)  \
    X(CHILD, expert, Expert)                       \
    X(CHILD, ExpertCensor, ::finish::ExpertCensor) \
    X(CHILD, SimpleTable, ::finish::SimpleTable)   \
    X(CHILD, jgstr, Jgstr)
    // Expanded inside the class, so the types named in the table must already be complete or
    // declared: Budget.h, Records.h, Review.h and SimpleTable.h have to be included before this
    // point.
    MODEL_ELEMENTS(FINISH_ELEMENTS)
};

// Binds the document's root (created in an empty document).
FinishReporting getFinishReporting(XmlDocument& document);

}  // namespace finish
