/*
 * Creates the page widget for a document kind and, once the annual and completion pages stand
 * under one parent, connects them. The makers come in a fixed order: the maker set by tests is
 * asked first, and the switch over the kinds answers where that gives nothing. Pages from either
 * source go through the same linking step.
 */
#include "pages/PageFactory.h"

#include "pages/apply/ApplyPage.h"
#include "pages/checkapply/CheckApplyPage.h"
#include "pages/finish/FinishPage.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/task/TaskPage.h"

namespace {

// The maker lives in a function-local static, so it is made on first use and holds until
// setPageMakerForTests replaces it.
PageMaker& testMaker() {
    static PageMaker maker;
    return maker;
}

// The annual report's book grid shares the completion report's exit handler, which counts
// the books of the completion page: the two pages of one notebook are linked.
void linkSiblings(DocumentPage* page, QWidget* parent) {
    if (!parent)
        return;
    MidCheckPage* annual = nullptr;
    FinishPage* finish = nullptr;
    for (DocumentPage* p : parent->findChildren<DocumentPage*>(Qt::FindDirectChildrenOnly)) {
        annual = annual ? annual : qobject_cast<MidCheckPage*>(p);
        finish = finish ? finish : qobject_cast<FinishPage*>(p);
    }
    // The link is made only while one of the two pages is being created. Creating a page of
    // another kind later also finds both, but must not connect them again: a second connection
    // would run countBooks twice for each booksLeft.
    if (annual && finish && (page == annual || page == finish))
        QObject::connect(annual, &MidCheckPage::booksLeft, finish, &FinishPage::countBooks);
}

DocumentPage* makePage(DocKind kind, DocumentState& state, QWidget* parent) {
    // A maker that returns nullptr for a kind falls through to the switch, so a test can replace a
    // single page.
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

}  // namespace

void setPageMakerForTests(PageMaker maker) { testMaker() = std::move(maker); }

DocumentPage* createDocumentPage(DocKind kind, DocumentState& state, QWidget* parent) {
    DocumentPage* page = makePage(kind, state, parent);
    if (page)
        linkSiblings(page, parent);
    return page;
}
