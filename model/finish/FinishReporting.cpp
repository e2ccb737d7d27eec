#include "model/finish/FinishReporting.h"

#include "model/Binding.h"

namespace finish {

using report::Occurs;

FinishReporting getFinishReporting(XmlDocument& document) { return model::bindRoot<FinishReporting>(document); }

report::WrittenOrder writtenOrder() {
    constexpr Occurs once = Occurs::Once, optional = Occurs::Optional, items = Occurs::Repeated;
    static const report::WrittenElement order[] = {
        {"acceptID", once}, {"title", once}, {"applyer", once}, {"mainunit", once}, {"imburse", once},
        {"telephone", once}, {"email", once}, {"chargeunit", once}, {"date", once}, {"sort", once},
        {"mode", once}, {"identify", once}, {"begindate", once}, {"planenddate", once},
        {"factenddate", once}, {"plancontent", once}, {"factcontent", once}, {"planaim", once},
        {"factaim", once}, {"plansell", once}, {"plantax", once}, {"planexport", once},
        {"factsell", once}, {"facttax", once}, {"factexport", once}, {"planpaper", once},
        {"planliterature", once}, {"planpatent", once}, {"planperson", once}, {"factpaper", once},
        {"factliterature", once}, {"factpatent", once}, {"factperson", once},
        {"plansamplekind", once}, {"plansamplenum", once}, {"planswatchkind", once},
        {"planswatchnum", once}, {"plancommkind", once}, {"plancommnum", once},
        {"factsamplekind", once}, {"factsamplenum", once}, {"factswatchkind", once},
        {"factswatchnum", once}, {"factcommkind", once}, {"factcommnum", once},
        {"productionbrief", once},
        {"person", items}, {"fruit", items}, {"awardfruit", items}, {"patent", items},
        {"number1", once}, {"number2", once}, {"number3", once}, {"number4", once},
        {"number5", once}, {"number6", once}, {"number7", once}, {"number8", once},
        {"paper", items}, {"literature", items}, {"meeting", items}, {"Unpublish", items},
        {"number9", once}, {"number10", once}, {"number11", once}, {"number13", once}, {"number14", once},
        {"budget", once}, {"equipment", items}, {"attachunit1", once}, {"attachunit2", once},
        {"researchpeople", items}, {"AfterImburse", items}, {"filelist", optional},
        {"filelistother", once}, {"expert", optional}, {"ExpertCensor", once},
        {"SimpleTable", once}, {"jgstr", once},
    };
    return order;
}

}  // namespace finish
