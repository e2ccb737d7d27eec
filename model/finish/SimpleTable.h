/*
 * Describes the completion report's summary table as one flat element of forty text children, with
 * no lists and no nested records. The single macro table gives the element names, their order and
 * the accessors. There is no logic here: the figures are plain texts, and nothing in the type
 * checks them against the sections they are counted from.
 */
#pragma once
// The summary table annexed to the completion report: forty figures, mostly counts that
// the page works out from the report's other sections.
#include "model/Schema.h"

namespace finish {

// It has no tag of its own, unlike the document types that are bound as a root.
class SimpleTable : public model::Element {
public:
// Several names differ only by a prefix and are separate figures: `attenddoctor` and `doctor`,
// `inventapply` and `homeinvent`. The `home` and `part` groups repeat the same four endings,
// nature, progress, invent and cooperate, so a slip between them still compiles.
#define FINISH_SIMPLETABLE_ELEMENTS(X)          \
    X(TEXT, ards, Ards)                          \
    X(TEXT, attendhigh, Attendhigh)              \
    X(TEXT, attendhalfhigh, Attendhalfhigh)      \
    X(TEXT, attendmid, Attendmid)                \
    X(TEXT, attendlow, Attendlow)                \
    X(TEXT, attendpostdoctor, Attendpostdoctor)  \
    X(TEXT, attenddoctor, Attenddoctor)          \
    X(TEXT, attendmaster, Attendmaster)          \
    X(TEXT, imburseamount, Imburseamount)        \
    X(TEXT, expendamount, Expendamount)          \
    X(TEXT, plantime, Plantime)                  \
    X(TEXT, facttime, Facttime)                  \
    X(TEXT, interinvite, Interinvite)            \
    X(TEXT, intergroup, Intergroup)              \
    X(TEXT, homeinvite, Homeinvite)              \
    X(TEXT, homegroup, Homegroup)                \
    X(TEXT, national, National)                  \
    X(TEXT, abroad, Abroad)                      \
    X(TEXT, already, Already)                    \
    X(TEXT, fruitnum, Fruitnum)                  \
    X(TEXT, awardnum, Awardnum)                  \
    X(TEXT, utilityapply, Utilityapply)          \
    X(TEXT, utilitypass, Utilitypass)            \
    X(TEXT, inventapply, Inventapply)            \
    X(TEXT, inventpass, Inventpass)              \
    X(TEXT, homenature, Homenature)              \
    X(TEXT, homeprogress, Homeprogress)          \
    X(TEXT, homeinvent, Homeinvent)              \
    X(TEXT, homecooperate, Homecooperate)        \
    X(TEXT, partnature, Partnature)              \
    X(TEXT, partprogress, Partprogress)          \
    X(TEXT, partinvent, Partinvent)              \
    X(TEXT, partcooperate, Partcooperate)        \
    X(TEXT, other, Other)                        \
    X(TEXT, postdoctor, Postdoctor)              \
    X(TEXT, doctor, Doctor)                      \
    X(TEXT, master, Master)                      \
    X(TEXT, sci, Sci)                            \
    X(TEXT, istp, Istp)                          \
    X(TEXT, ei, Ei)
    // All rows are TEXT, so schemaWrittenOrder() would mark each one Once: a table with 39 of the
    // 40 children is reported as missing one.
    MODEL_ELEMENTS(FINISH_SIMPLETABLE_ELEMENTS)
};

}  // namespace finish
