#include "app/Conversions.h"

#include "app/DocumentLife.h"
#include "app/MainWindow.h"
#include "app/TaskToAnnualReport.h"
#include "pages/midcheck/MidCheckPage.h"
#include "platform/Dialogs.h"

bool Conversions::requireSavedDocument() const {
    const DocumentState& state = window_.state();
    if (!state.curFileName.isEmpty() && !state.docModified)
        return true;
    Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"),
                           Dialogs::Ok | Dialogs::IconWarning);
    return false;
}

// Each conversion reads only a shown document of its source kind; the copying itself comes
// with the pages it fills.
void Conversions::applicationToTask() {
    if (window_.state().curDocType != DocKind::Apply || !requireSavedDocument())
        return;
}

// Starts a new annual execution report from the saved task contract shown. Unlike the
// application's conversion it runs no check: the report is filled in afterwards.
void Conversions::taskToAnnualReport() {
    if (window_.state().curDocType != DocKind::Task || !requireSavedDocument())
        return;
    const task::Tasksheet contract(window_.state().curTaskSheet.xml());
    window_.documentLife().newDocumentCommand(DocKind::MidCheck);
    auto* page = qobject_cast<MidCheckPage*>(window_.page(DocKind::MidCheck));
    if (window_.state().curDocType != DocKind::MidCheck || !page || contract.isNull())
        return;
    fillFromTaskContract(*page, contract);
    Dialogs::get().message(QStringLiteral("转化完毕！请填写空缺的内容！"), QStringLiteral("提示"),
                           Dialogs::Ok | Dialogs::IconInformation);
    window_.state().docModified = true;
}
