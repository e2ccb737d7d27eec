#include "app/Conversions.h"

#include "app/MainWindow.h"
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

void Conversions::taskToAnnualReport() {
    if (window_.state().curDocType != DocKind::Task || !requireSavedDocument())
        return;
}
