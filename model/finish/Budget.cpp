#include "model/finish/Budget.h"

#include "model/report/RecordTexts.h"

namespace finish {

using report::Occurs;

QStringList Budget::feebudgetAt(int position) const { return report::textsAt(feebudget(), position); }

QStringList Budget::budgetdetailAt(int position) const { return report::textsAt(budgetdetail(), position); }

report::WrittenOrder budgetWrittenOrder() {
    static const report::WrittenElement order[] = {
        {"feebudget", Occurs::Repeated}, {"budgetdetail", Occurs::Repeated},
        {"minustotal", Occurs::Once},    {"minuscity", Occurs::Once},
        {"explain", Occurs::Once},
    };
    return order;
}

}  // namespace finish
