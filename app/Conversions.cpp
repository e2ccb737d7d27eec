#include "app/Conversions.h"

#include "app/ApplicationToTask.h"
#include "app/CommandRules.h"
#include "app/TaskToAnnualReport.h"
#include "app/Workspace.h"
#include "pages/apply/ApplyPage.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/task/TaskPage.h"
#include "platform/Dialogs.h"

bool Conversions::requireSavedDocument() const {
    const DocumentState& state = workspace_.state();
    if (!state.curFileName.isEmpty() && !state.docModified)
        return true;
    Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"),
                           Dialogs::Ok | Dialogs::IconWarning);
    return false;
}

DocumentPage* Conversions::startConverted(DocKind kind) {
    // The source is saved and unchanged: nothing to ask before it is replaced.
    workspace_.newDocument(kind);
    return workspace_.state().curDocType == kind ? workspace_.page(kind) : nullptr;
}

void Conversions::finishConverted() {
    Dialogs::get().message(QStringLiteral("转化完毕！请填写空缺的内容！"), QStringLiteral("提示"),
                           Dialogs::Ok | Dialogs::IconInformation);
    workspace_.setModified(true);
}

// Starts a new task contract from the application shown, once it is saved, unchanged and
// passes its checks. Only the application on screen is converted: one opened or saved
// earlier while another kind is shown now is not, and with none shown the user is told so
// before anything changes.
void Conversions::applicationToTask() {
    const DocumentState& state = workspace_.state();
    auto* applyPage = qobject_cast<ApplyPage*>(workspace_.page(DocKind::Apply));
    const bool shown = CommandRules::isEnabled(commands::Rule::ToTask, workspace_.status()) && applyPage;
    if (shown && !requireSavedDocument())
        return;
    // Saved, it is the application last opened or saved.
    if (!shown || state.curApplySheet.isNull()) {
        Dialogs::get().message(QStringLiteral("请先打开或保存一份申请书，再转换为任务书！"), QStringLiteral("提示"),
                               Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    if (!applyPage->passesChecks())
        return;
    const apply::ApplySheet application(state.curApplySheet.xml());
    auto* task = qobject_cast<TaskPage*>(startConverted(DocKind::Task));
    if (!task)
        return;
    fillFromApplication(*task, *applyPage, application);
    finishConverted();
}

// Starts a new annual execution report from the saved task contract shown. Unlike the
// application's conversion it runs no check: the report is filled in afterwards.
void Conversions::taskToAnnualReport() {
    if (workspace_.state().curDocType != DocKind::Task || !requireSavedDocument())
        return;
    const task::Tasksheet contract(workspace_.state().curTaskSheet.xml());
    auto* page = qobject_cast<MidCheckPage*>(startConverted(DocKind::MidCheck));
    if (!page || contract.isNull())
        return;
    fillFromTaskContract(*page, contract);
    finishConverted();
}
