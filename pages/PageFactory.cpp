#include "pages/PageFactory.h"

#include "pages/apply/ApplyPage.h"
#include "pages/checkapply/CheckApplyPage.h"
#include "pages/finish/FinishPage.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/task/TaskPage.h"

namespace {

PageMaker& testMaker() {
    static PageMaker maker;
    return maker;
}

}  // namespace

void setPageMakerForTests(PageMaker maker) { testMaker() = std::move(maker); }

DocumentPage* createDocumentPage(DocKind kind, DocumentState& state, QWidget* parent) {
    if (testMaker())
        if (DocumentPage* page = testMaker()(kind, state, parent))
            return page;
    switch (kind) {
    case DocKind::Apply: return new ApplyPage(state, parent);
    case DocKind::Task: return new TaskPage(state, parent);
    case DocKind::MidCheck: return new MidCheckPage(state, parent);
    case DocKind::CheckApply: return new CheckApplyPage(state, parent);
    case DocKind::FinishReporting: return new FinishPage(state, parent);
    case DocKind::None: break;
    }
    return nullptr;
}
