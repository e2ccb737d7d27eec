#include "pages/finish/FinishOrder.h"

namespace finishpage {

namespace {

constexpr const char* kOrder[] = {
    "acceptID", "title", "applyer", "mainunit", "imburse", "telephone", "email", "chargeunit", "date", "sort",
    "mode", "identify", "begindate", "planenddate", "factenddate", "plancontent", "factcontent", "planaim",
    "factaim", "plansell", "plantax", "planexport", "factsell", "facttax", "factexport", "planpaper",
    "planliterature", "planpatent", "planperson", "factpaper", "factliterature", "factpatent", "factperson",
    "plansamplekind", "plansamplenum", "planswatchkind", "planswatchnum", "plancommkind", "plancommnum",
    "factsamplekind", "factsamplenum", "factswatchkind", "factswatchnum", "factcommkind", "factcommnum",
    "productionbrief",
    // The results: people, appraised and awarded results, patents, then their figures.
    "person", "fruit", "awardfruit", "patent", "number1", "number2", "number3", "number4", "number5", "number6",
    "number7", "number8",
    // Papers, books, meeting papers and unpublished works, then their figures (no twelfth).
    "paper", "literature", "meeting", "Unpublish", "number9", "number10", "number11", "number13", "number14",
    "budget", "equipment", "attachunit1", "attachunit2", "researchpeople", "AfterImburse", "filelist", "expert",
    "ExpertCensor", "SimpleTable", "jgstr"};

}  // namespace

std::span<const char* const> finishOrder() { return kOrder; }

}  // namespace finishpage
