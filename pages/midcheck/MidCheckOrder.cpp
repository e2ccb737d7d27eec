/*
 * Fixes the order in which the page reads and writes the elements of its report, as two lists put
 * together from shared runs of names. MidCheckPage walks a list and passes each name to the code
 * that handles it: added researchers and record grids have their own, and the form takes ordinary
 * fields. An element missing from a list is skipped in that direction.
 */
#include "pages/midcheck/MidCheckOrder.h"

namespace midcheckpage {

namespace {

#define MIDCHECK_COVER "year1", "year2", "ID", "name", "kind", "begindate", "enddate", "applyer", "unit", "tel", "date"
// The names follow the document, not the page: bankID comes before bankunit here, while the page
// shows the account name first. addmembers stands once for all six rows.
#define MIDCHECK_CHANGES                                                                                          \
    "do", "adjust", "pause", "check", "fee1", "fee2", "fee3", "fee4", "fee5", "fee6", "fee11", "fee22", "fee33", \
        "fee44", "fee55", "fee66", "bankID", "bankunit", "peoplevary", "preapplyer", "nowapplyer", "minus1",     \
        "minus2", "minus3", "minus4", "minus5", "minus6", "addmembers", "bankIDvary", "prebankID",               \
        "prebankunit", "nowbankID", "nowbankunit", "importantreportvary", "importantreport"
// A run of its own because the two lists place it differently around meeting and literature.
#define MIDCHECK_COUNTS                                                                                          \
    "number1", "number2", "number3", "number4", "number5", "number6", "number7", "number8", "number9",          \
        "number10", "number11", "number12", "number13", "number14"
#define MIDCHECK_OUTCOMES                                                                                        \
    "postdoctor", "doctor", "master", "fruit", "benefit1", "benefit2", "benefit3", "benefit4", "benefit5",      \
        "benefit6", "benefit7", "benefit8", "benefit9", "effect"

// The loader reads the four result grids before the counts and the other funding after them.
constexpr const char* kLoad[] = {MIDCHECK_COVER, MIDCHECK_CHANGES, "patent", "paper", "meeting", "literature",
                                 MIDCHECK_COUNTS, "otherimburse", MIDCHECK_OUTCOMES};

// The store writes the meeting papers and books after the counts.
constexpr const char* kStore[] = {MIDCHECK_COVER, MIDCHECK_CHANGES, "patent", "paper", MIDCHECK_COUNTS,
                                  "meeting", "literature", "otherimburse", MIDCHECK_OUTCOMES};

}  // namespace

std::span<const char* const> loadOrder() { return kLoad; }

std::span<const char* const> storeOrder() { return kStore; }

}  // namespace midcheckpage
