/*
 * Runs a page's checks and turns a fault into one message and, where allowed, a focus move.
 * passesChecks settles the field being typed in, then reads the kind's rules and grid checks
 * through PageControls; their faults go to report, which informs the FocusRouter, shows the box
 * and then moves the focus. A check given to addLeaveCheck runs when its control is left and again
 * when checkGrids names that control. The flag pageMoving_, set during settleBeforePageMove,
 * changes the message that report shows.
 */
#include "pages/DocumentPage.h"

#include "output/checks/KindChecks.h"
#include "pages/PageControls.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/FocusPlaces.h"
#include "pages/fields/FocusRouter.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QScrollArea>
#include <QScopeGuard>
#include <QScopedValueRollback>

DocumentPage::DocumentPage(DocumentState& state, QWidget* parent) : QWidget(parent), state_(state) {
    // A page emptied for another document: what the checks spoke of is gone with the old one.
    connect(this, &DocumentPage::firstPanelRequested, this, [this] { fields::FocusRouter::instance().forgetSpoken(this); });
}

void DocumentPage::showDocument(const model::Element& root) {
    const bool painted = updatesEnabled();
    setUpdatesEnabled(false);
    // Runs even when loadDocument throws, and puts back the earlier state, so a page whose
    // painting was already held back stays that way.
    const auto resume = qScopeGuard([&] { setUpdatesEnabled(painted); });
    loadDocument(root);
}

bool DocumentPage::checkBuilt() const {
    if (isBuilt())
        return true;
    Dialogs::inform(caption() + QStringLiteral("页面尚未完成，暂不能保存、上报或导出此类文档。"), QStringLiteral("提示"),
                    Dialogs::IconWarning);
    return false;
}

// A stand-in page has none of the controls the checks read.
bool DocumentPage::hasValidityRules() const { return isBuilt() && validity::checksOf(kind()) != nullptr; }

bool DocumentPage::checkDataValidity() {
    const validity::KindChecks* checks = validity::checksOf(kind());
    if (!checks)
        return true;
    const std::optional<validity::Failure> failure = validity::firstFailure(checks->rules, PageControls(*this));
    if (failure)
        report(*failure);
    return !failure;
}

bool DocumentPage::checkGrids() {
    const validity::KindChecks* checks = validity::checksOf(kind());
    if (!checks)
        return true;
    for (const validity::GridCheck& step : checks->gridChecks) {
        // A step with a pageCheck runs a check registered by the page, which shows its own fault;
        // any other step must have members, since they are dereferenced below.
        if (step.pageCheck) {
            if (!runLeaveCheck(QString::fromUtf8(step.pageCheck)))
                return false;
            continue;
        }
        const QList<validity::Failure> faults = validity::checkMembers(*step.members, PageControls(*this), state_.templateDir);
        if (!faults.isEmpty()) {
            report(faults.first());
            return false;
        }
    }
    return true;
}

bool DocumentPage::passesChecks() { return fields::settleForReading() && checkDataValidity() && checkGrids(); }

void DocumentPage::addLeaveCheck(QWidget* control, std::function<bool()> check) {
    leaveChecks_.push_back({control, check});
    fields::checkWhenLeft(control, [check] { check(); });
}

bool DocumentPage::settleBeforePageMove() {
    const QScopedValueRollback moving(pageMoving_, true);
    return fields::settleBeforePageMove();
}

bool DocumentPage::runLeaveCheck(const QString& control) {
    // A destroyed control leaves a null QPointer and is skipped. A name without a registered check
    // throws instead of passing, so each pageCheck must match the object name of a control given
    // to addLeaveCheck.
    for (const LeaveCheck& c : leaveChecks_)
        if (c.control && c.control->objectName() == control)
            return fields::FocusRouter::instance().runCheck(c.control, c.check);
    throw AppError(caption() + QStringLiteral("页面没有控件“%1”的检查").arg(control));
}

bool DocumentPage::reportFault(const std::optional<validity::Failure>& failure, bool movesFocus) {
    if (failure)
        report(*failure, movesFocus);
    return !failure;
}

void DocumentPage::report(const validity::Failure& failure, bool movesFocus) {
    fields::FocusRouter& router = fields::FocusRouter::instance();
    router.recordFailure(failure.focus.isEmpty() ? nullptr : findChild<QWidget*>(failure.focus));
    // Settled before the box opens, because its text depends on it: the line about the cancelled
    // page move is added only when the focus is to be held.
    const bool holds = router.grantHold(movesFocus && focusable(failure.focus));
    Dialogs::get().message(holds && pageMoving_ ? failure.text + QStringLiteral("\n\n本次翻页已取消，请改正后再翻页。")
                                                : failure.text,
                           failure.caption, Dialogs::Ok);
    if (holds)
        focusControl(failure.focus, failure.row, failure.column);
}

QWidget* DocumentPage::focusable(const QString& name) const {
    QWidget* control = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
    if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
        return nullptr;
    return control;
}

void DocumentPage::focusControl(const QString& name, int row, int column) {
    // Looked up anew, since report comes here after its box has closed and the control may have
    // changed meanwhile.
    QWidget* control = focusable(name);
    if (!control)
        return;
    // A grid's cell comes into view as it becomes current.
    if (QScrollArea* box = scrollBox(); box && row < 0)
        box->ensureWidgetVisible(control);
    fields::focusForCorrection(control, row, column);
    if (row >= 0)
        showNamedCell(control);
}
