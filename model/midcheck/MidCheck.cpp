#include "model/midcheck/MidCheck.h"

#include "model/Binding.h"

namespace midcheck {

using report::Occurs;

MidCheck getMidCheck(XmlDocument& document) { return model::bindRoot<MidCheck>(document); }

report::WrittenOrder writtenOrder() {
    constexpr Occurs once = Occurs::Once, optional = Occurs::Optional, items = Occurs::Repeated;
    static const report::WrittenElement order[] = {
        {"year1", once}, {"year2", once}, {"ID", once}, {"name", once}, {"kind", once},
        {"begindate", once}, {"enddate", once}, {"applyer", once}, {"unit", once}, {"tel", once},
        {"date", once}, {"do", optional}, {"adjust", once}, {"pause", once}, {"check", once},
        {"fee1", once}, {"fee2", once}, {"fee3", once}, {"fee4", once}, {"fee5", once}, {"fee6", once},
        {"fee11", once}, {"fee22", once}, {"fee33", once}, {"fee44", once}, {"fee55", once}, {"fee66", once},
        {"bankID", once}, {"bankunit", once}, {"peoplevary", once}, {"preapplyer", once}, {"nowapplyer", once},
        {"minus1", once}, {"minus2", once}, {"minus3", once}, {"minus4", once}, {"minus5", once}, {"minus6", once},
        {"addmembers", items},
        {"bankIDvary", once}, {"prebankID", once}, {"prebankunit", once}, {"nowbankID", once},
        {"nowbankunit", once}, {"importantreportvary", once}, {"importantreport", once},
        {"patent", items}, {"paper", items},
        {"number1", once}, {"number2", once}, {"number3", once}, {"number4", once}, {"number5", once},
        {"number6", once}, {"number7", once}, {"number8", once}, {"number9", once}, {"number10", once},
        {"number11", once}, {"number12", once}, {"number13", once}, {"number14", once},
        {"meeting", items}, {"literature", items}, {"otherimburse", items},
        {"postdoctor", once}, {"doctor", once}, {"master", once}, {"fruit", optional},
        {"benefit1", once}, {"benefit2", once}, {"benefit3", once}, {"benefit4", once}, {"benefit5", once},
        {"benefit6", once}, {"benefit7", once}, {"benefit8", once}, {"benefit9", once}, {"effect", once},
    };
    return order;
}

}  // namespace midcheck
