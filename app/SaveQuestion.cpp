#include "app/SaveQuestion.h"

#include "app/WaitCursor.h"
#include "app/Workspace.h"
#include "pages/fields/FocusLeave.h"
#include "platform/Dialogs.h"

bool saveWaiting(Workspace& workspace, bool asNew) {
    const WaitCursor wait;
    return workspace.save(asNew);
}

void tellSaveFailed() { Dialogs::get().message(QStringLiteral("保存失败！"), QStringLiteral("保存"), Dialogs::Ok); }

bool querySaveChanges(Workspace& workspace) {
    fields::settleForReading();  // the field being typed in counts as the user leaves it
    if (!workspace.state().docModified)
        return true;
    if (Dialogs::get().message(QStringLiteral("当前文档是否保存？"), QStringLiteral("提示"),
                               Dialogs::YesNo | Dialogs::IconQuestion) != Dialogs::IdYes)
        return true;  // the changes are given up
    // A save written whole leaves the document unmodified, also when the command then goes no further.
    if (saveWaiting(workspace, false))
        return true;
    tellSaveFailed();
    return false;
}
