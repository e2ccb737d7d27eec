#include "app/PageNavigator.h"

#include "pages/DocumentPage.h"
#include "pages/PageLayout.h"
#include "pages/fields/FocusPlaces.h"
#include "pages/fields/FocusRouter.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Ranges of CurPage in which previous and next page move, by kind. The acceptance
// application has two panels and moves between them without touching CurPage.
struct Range {
    DocKind kind;
    int previousFrom, previousTo;
    int nextFrom, nextTo;
    bool fixedPanels;
};

const Range kRanges[] = {
    {DocKind::Apply, 1, 10, 0, 9, false},
    {DocKind::Task, 1, 4, 0, 3, false},
    {DocKind::MidCheck, 1, 4, 0, 2, false},
    {DocKind::CheckApply, 0, 0, 0, 0, true},
    {DocKind::FinishReporting, 1, 8, 0, 7, false},
};

const Range* rangeOf(DocKind kind) {
    for (const Range& r : kRanges)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

// The panel of page button index, by its name; nullptr when the page has none.
QWidget* panelOf(DocumentPage* page, int index) {
    const PageLayout* layout = page ? pageLayout(page->kind()) : nullptr;
    QScrollArea* box = page ? page->scrollBox() : nullptr;
    const QString name = layout ? layout->panelName(index) : QString();
    return box && box->widget() && !name.isEmpty() ? box->widget()->findChild<QWidget*>(name) : nullptr;
}

// The first control in the panel that Tab would stop at, as Qt's own Tab chooses.
QWidget* firstField(QWidget* panel) {
    const QWidget* window = panel->window();
    for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
        if (!panel->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(window) &&
            w->isEnabled())
            return w;
    }
    return nullptr;
}

}  // namespace

PageNavigator::PageNavigator(DocumentState& state, std::function<DocumentPage*(DocKind)> pageOf, QObject* parent)
    : QObject(parent), state_(state), pageOf_(std::move(pageOf)) {
    fields::FocusRouter::instance().follow(fields::FocusRouter::Follower::CurrentPage, this,
                                           [this](QWidget* now) { followFocus(now); });
}

void PageNavigator::followFocus(QWidget* now) {
    const Range* r = rangeOf(state_.curDocType);
    if (!now || !r || r->fixedPanels)
        return;
    // Found from the control itself: the window may be going when the focus moves.
    DocumentPage* page = nullptr;
    for (QWidget* w = now->parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<DocumentPage*>(w);
    QWidget* content = page && page->kind() == r->kind && page->scrollBox() ? page->scrollBox()->widget() : nullptr;
    if (!content || !content->isAncestorOf(now))
        return;
    // The panels stand one below the other; a panel without a button of its own (a page's
    // second panel) belongs to the page above it.
    const int y = now->mapTo(content, QPoint(0, 0)).y();
    for (int n = pageLayout(r->kind)->panelCount - 1; n >= 0; --n) {
        const QWidget* panel = panelOf(page, n);
        if (panel && panel->isVisibleTo(content) && panel->mapTo(content, QPoint(0, 0)).y() <= y) {
            state_.curPage = n;
            return;
        }
    }
}

void PageNavigator::scrollToPanel(DocumentPage* page, int index) {
    QWidget* panel = panelOf(page, index);
    if (!panel)
        return;
    QScrollArea* box = page->scrollBox();
    QScrollBar* bar = box->verticalScrollBar();
    bar->setValue(bar->value() + panel->mapTo(box->viewport(), QPoint(0, 0)).y());
}

void PageNavigator::pageButtonClicked(int n) {
    moveLeaving([this, n] { moveTo(n); });
}

void PageNavigator::showFirstPanel() { moveTo(0); }

void PageNavigator::moveTo(int n) {
    DocumentPage* page = pageOf_(state_.curDocType);
    scrollToPanel(page, n);
    state_.curPage = n;
    focusPanel(page, n);
}

void PageNavigator::moveLeaving(const std::function<void()>& move) {
    // The field left is checked before the page moves: a check that holds the focus there
    // keeps the page where it is, and its message stands over the page it speaks of.
    DocumentPage* page = pageOf_(state_.curDocType);
    if (page && !page->settleBeforePageMove())
        return;
    move();
}

void PageNavigator::focusPanel(DocumentPage* page, int index) {
    pendingPage_ = nullptr;
    QWidget* panel = panelOf(page, index);
    if (!panel)
        return;
    if (!page->isVisible()) {
        pendingPage_ = page;
        pendingPanel_ = index;
        return;
    }
    if (mayTakeFocus_ && !mayTakeFocus_())
        return;
    // The field left was settled before the move, or belongs to a page emptied or loaded since.
    if (QWidget* field = firstField(panel))
        fields::focusAtEntry(field);
    else
        fields::FocusRouter::instance().programMoveTo(page->scrollBox());
}

void PageNavigator::placePendingFocus() {
    if (pendingPage_ && pendingPage_->isVisible())
        focusPanel(pendingPage_, pendingPanel_);
}

void PageNavigator::showFixedPanel(DocumentPage* page, int index) {
    scrollToPanel(page, index);
    focusPanel(page, index);
}

void PageNavigator::previousPage() {
    const Range* r = rangeOf(state_.curDocType);
    if (!r)
        return;
    if (r->fixedPanels) {
        moveLeaving([this, r] { showFixedPanel(pageOf_(r->kind), 0); });
    } else if (state_.curPage >= r->previousFrom && state_.curPage <= r->previousTo) {
        pageButtonClicked(state_.curPage - 1);
    }
}

void PageNavigator::nextPage() {
    const Range* r = rangeOf(state_.curDocType);
    if (!r)
        return;
    if (r->fixedPanels) {
        moveLeaving([this, r] { showFixedPanel(pageOf_(r->kind), 1); });
    } else if (state_.curPage >= r->nextFrom && state_.curPage <= r->nextTo) {
        pageButtonClicked(state_.curPage + 1);
    }
}

void PageNavigator::watchWheel(QScrollArea* scrollBox) {
    // The arrows of the scroll bar move one line of text too.
    scrollBox->verticalScrollBar()->setSingleStep(scrollBox->fontMetrics().lineSpacing());
    scrollBox->viewport()->installEventFilter(this);
    scrollBox->verticalScrollBar()->installEventFilter(this);
}

int PageNavigator::wheelStep(const QScrollArea* scrollBox) {
    return QApplication::wheelScrollLines() * scrollBox->fontMetrics().lineSpacing();
}

bool PageNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Watched are a scroll box's viewport and its scroll bar, both inside the scroll box.
    QScrollArea* box = nullptr;
    for (QObject* p = watched->parent(); p && !box; p = p->parent())
        box = qobject_cast<QScrollArea*>(p);
    const int delta = wheel->angleDelta().y();
    if (!box || delta == 0)
        return false;
    // A high-resolution wheel's partial notch moves its part of a notch, at least one pixel.
    const int pixels = qMax(1, qAbs(delta) * wheelStep(box) / 120);
    QScrollBar* bar = box->verticalScrollBar();
    bar->setValue(bar->value() + (delta < 0 ? pixels : -pixels));
    wheel->accept();
    return true;
}
