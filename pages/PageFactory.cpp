#include "pages/PageFactory.h"

#include "pages/PlaceholderPage.h"
#include "pages/apply/ApplyPage.h"
#include "pages/finish/FinishPage.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/task/TaskPage.h"

DocumentPage* createDocumentPage(DocKind kind, DocumentState& state, QWidget* parent) {
    switch (kind) {
    case DocKind::Apply: return new ApplyPage(state, parent);
    case DocKind::Task: return new TaskPage(state, parent);
    case DocKind::MidCheck: return new MidCheckPage(state, parent);
    case DocKind::CheckApply: return new PlaceholderPage(kind, state, parent);
    case DocKind::FinishReporting: return new FinishPage(state, parent);
    case DocKind::None: break;
    }
    return nullptr;
}
