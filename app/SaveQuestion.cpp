#include "app/SaveQuestion.h"

#include "app/WaitCursor.h"
#include "app/Workspace.h"
#include "platform/Dialogs.h"

bool querySaveChanges(Workspace& workspace) {
    if (!workspace.state().docModified)
        return true;
    if (Dialogs::get().message(QStringLiteral("当前文档是否保存？"), QStringLiteral("提示"),
                               Dialogs::YesNo | Dialogs::IconQuestion) != Dialogs::IdYes)
        return true;  // the changes are given up
    bool saved = false;
    {
        const WaitCursor wait;
        saved = workspace.save(false);
    }
    if (saved) {
        // Written whole: a command that then goes no further leaves a saved document.
        workspace.setModified(false);
        return true;
    }
    Dialogs::get().message(QStringLiteral("保存失败！"), QStringLiteral("保存"), Dialogs::Ok);
    return false;
}
