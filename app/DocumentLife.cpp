#include "app/DocumentLife.h"

#include "app/SaveQuestion.h"
#include "app/WaitCursor.h"
#include "app/Workspace.h"
#include "app/files/FileNames.h"
#include "pages/DocumentPage.h"
#include "pages/fields/FocusLeave.h"
#include "platform/Dialogs.h"

namespace {

// The enterprise part of the application page, which the page's own handlers switch off
// with the project kind; a new application starts with it on.
const char* const kEnterpriseControls[] = {
    "CBoxStyle",     "CBoxSize",          "CHBIf_Institu",     "CHBIf_stavrel",
    "EDEnrollFund",  "EDTotalFund",       "EDFundPercent",     "EDLastyearEarning",
    "EDLastyearGain", "EDResearchInstitution", "EDResearchPercent",
};

}  // namespace

bool DocumentLife::refuseWithoutUserMode() const {
    // Without a user type nothing could save the document: no document is started.
    if (workspace_.mode() != UserMode::None)
        return false;
    Dialogs::get().message(QStringLiteral("用户类型未选择，请重新启动本程序！"), QStringLiteral("错误"), Dialogs::Ok);
    return true;
}

void DocumentLife::newDocumentCommand(DocKind kind) {
    if (refuseWithoutUserMode() || !querySaveChanges(workspace_))
        return;
    showNewDocument(kind);
}

bool DocumentLife::newTaskContractCommand() {
    if (refuseWithoutUserMode() || !querySaveChanges(workspace_))
        return false;
    if (Dialogs::askYesNo(QStringLiteral(
            "如果您有申请书的压缩包文件，请打开申请书的压缩包，系统会自动给您转化成任务书！请问是否打开申请书的压缩包？")))
        return true;
    // A contract repeats its application's data, shown only on its page: one made empty could
    // never be saved. The document shown stays.
    Dialogs::inform(QStringLiteral("任务合同书由已保存的申请书转换而成：请打开申请书，再选择“申请书转换为任务书”。"));
    return false;
}

void DocumentLife::showNewDocument(DocKind kind) {
    workspace_.newDocument(kind);
    if (kind != DocKind::Apply || workspace_.state().curDocType != kind)
        return;
    if (DocumentPage* page = workspace_.page(kind))
        for (const char* name : kEnterpriseControls)
            if (auto* control = page->findChild<QWidget*>(QString::fromLatin1(name)))
                control->setEnabled(true);
}

void DocumentLife::close() {
    if (querySaveChanges(workspace_))
        workspace_.close();
}

void DocumentLife::clearPage() {
    DocumentPage* page = workspace_.page(workspace_.state().curDocType);
    if (!page)
        return;
    // Everything typed on the page goes, and no key brings it back: a slip must not take it.
    // The field being typed in counts as the clerk leaves it, so its typing counts too.
    const fields::CommandRun run;
    if (!fields::settleForReading())
        return;
    if (workspace_.shownPageHoldsEntries() &&
        Dialogs::get().message(QStringLiteral("清空文档将清除本页已填写的全部内容，且不能恢复。是否清空？"),
                               QStringLiteral("提示"), Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2) !=
            Dialogs::IdYes) {
        fields::resumeTyping();
        return;
    }
    page->clearPage();
    workspace_.giveUpChanges();  // what the page held is given up on purpose: no record keeps it
}

void DocumentLife::saveWithMessage(bool asNew) {
    // What stops or fails a save has been told by the save itself.
    if (saveWaiting(workspace_, asNew) == DocumentFiles::SaveResult::Saved)
        Dialogs::get().message(QStringLiteral("该文档已经保存成功！"), QStringLiteral("提示"), Dialogs::IconInformation);
}

void DocumentLife::save() { saveWithMessage(false); }

void DocumentLife::saveAs() { saveWithMessage(true); }

void DocumentLife::open() { openCommand(); }

bool DocumentLife::openUploadFile() { return openCommand(); }

bool DocumentLife::openCommand() {
    if (refuseWithoutUserMode() || !querySaveChanges(workspace_))
        return false;
    const QString zip = Dialogs::get().openFileName(QStringLiteral("打开"), FileNames::zipFilter());
    if (zip.isEmpty())
        return true;
    const WaitCursor wait;
    workspace_.open(zip);
    return true;
}

void DocumentLife::makeUploadFile() {
    const DocumentState& state = workspace_.state();
    if (state.curFileName.isEmpty() || state.docModified) {
        Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"), Dialogs::IconWarning);
        return;
    }
    if (!state.isPersonal())
        return;
    // The document file is the upload file: it is written again (after the checks the save
    // runs), with its companion files, so the file handed in always holds the document's XML.
    if (saveWaiting(workspace_, false) == DocumentFiles::SaveResult::Saved)
        Dialogs::get().message(QStringLiteral("已经保存在") + state.curFileName + QStringLiteral("中"), QStringLiteral("保存"),
                               Dialogs::Ok);
}
