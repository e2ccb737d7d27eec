#include "app/OutputCommands.h"

#include "app/MainWindow.h"
#include "pages/DocumentPage.h"
#include "platform/Dialogs.h"

void OutputCommands::checkData() {
    DocumentPage* page = window_.page(window_.state().curDocType);
    if (!page)
        return;
    // A pass is reported only when the kind's rules ran.
    if (!page->hasValidityRules()) {
        Dialogs::inform(page->caption() + QStringLiteral("的数据合法性检查尚未完成。"), QStringLiteral("检查"),
                        Dialogs::IconWarning);
        return;
    }
    if (page->checkDataValidity() && page->checkGrids())
        Dialogs::get().message(QStringLiteral("数据合法性检查通过。"), QStringLiteral("检查"), Dialogs::Ok);
}

void OutputCommands::exportWord() {
    const DocumentState& state = window_.state();
    if (DocumentPage* page = window_.page(state.curDocType); page && !page->checkBuilt())
        return;
    if (state.curFileName.isEmpty() || state.docModified) {
        Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"),
                               Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    DocumentPage* page = window_.page(state.curDocType);
    if (!page || !page->checkDataValidity() || !page->checkGrids())
        return;
    // The file dialog and the export of the page come with the Word output.
}

// Comes with the Word output, which ships the blank budget book.
void OutputCommands::downloadBudgetBook() {}
