/*
 * Turns one budget item, chosen by position, into its texts.
 */
#include "model/finish/Budget.h"

#include "model/report/RecordTexts.h"

namespace finish {

// Positions start at 0: feebudgetAt(7) gives the totals.
QStringList Budget::feebudgetAt(int position) const { return report::textsAt(feebudget(), position); }

QStringList Budget::budgetdetailAt(int position) const { return report::textsAt(budgetdetail(), position); }

}  // namespace finish
