#include "pages/DocumentPage.h"

#include "output/checks/KindChecks.h"
#include "pages/PageControls.h"
#include "pages/fields/FocusPlaces.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QScrollArea>
#include <utility>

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
    // The first fault that names a control takes the focus there: the user corrects it first,
    // and a later one moving the focus on would leave that control and run its own check again.
    bool passed = true;
    bool focused = false;
    for (const validity::GridCheck& step : checks->gridChecks) {
        if (step.pageCheck) {
            const QString control = QString::fromUtf8(step.pageCheck);
            const bool stepPassed = runLeaveCheck(control);
            if (!stepPassed && step.focusesOnFailure && !std::exchange(focused, true))
                focusControl(control);
            passed = stepPassed && passed;
            continue;
        }
        const QList<validity::Failure> faults = validity::checkMembers(*step.members, PageControls(*this), state_.templateDir);
        for (const validity::Failure& f : faults)
            report(f, !std::exchange(focused, true));
        passed = passed && faults.isEmpty();
    }
    return passed;
}

bool DocumentPage::runLeaveCheck(const QString& control) {
    throw AppError(caption() + QStringLiteral("页面没有控件“%1”的检查").arg(control));
}

void DocumentPage::report(const validity::Failure& failure, bool movesFocus) {
    Dialogs::get().message(failure.text, failure.caption, Dialogs::Ok);
    if (movesFocus && !failure.focus.isEmpty())
        focusControl(failure.focus, failure.row, failure.column);
}

void DocumentPage::focusControl(const QString& name, int row, int column) {
    QWidget* control = findChild<QWidget*>(name);
    if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
        return;
    if (QScrollArea* box = scrollBox())
        box->ensureWidgetVisible(control);
    fields::focusForCorrection(control, row, column);
}
