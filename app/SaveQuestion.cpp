#include "app/SaveQuestion.h"

#include "app/CommandRules.h"
#include "app/WaitCursor.h"
#include "app/Workspace.h"
#include "pages/fields/FocusLeave.h"
#include "platform/Dialogs.h"

DocumentFiles::SaveResult saveWaiting(Workspace& workspace, bool asNew) {
    // Every road to a save (the save commands, the upload file, the save question) writes
    // only what the save command itself may write.
    if (!CommandRules::isEnabled(commands::Rule::Save, workspace.status())) {
        DocumentFiles::tellSaveFailed();
        return DocumentFiles::SaveResult::Failed;
    }
    const WaitCursor wait;
    return workspace.save(asNew);
}

bool querySaveChanges(Workspace& workspace) {
    // The field being typed in counts as the user leaves it. A check that speaks there stops
    // the command with its one box and the focus in its field: no question follows it to take
    // the keys typed for the correction.
    const fields::CommandRun run;
    if (!fields::settleForReading())
        return false;
    if (!workspace.state().docModified)
        return true;
    switch (Dialogs::askToSaveChanges()) {
    case Dialogs::IdYes: break;
    case Dialogs::IdNo: return true;  // the changes are given up
    default:  // backed out (Escape, the box's close): the command stops
        fields::resumeTyping();
        return false;
    }
    // A save written whole leaves the document unmodified, also when the command then goes no further.
    const DocumentFiles::SaveResult saved = saveWaiting(workspace, false);
    if (saved == DocumentFiles::SaveResult::Cancelled)
        fields::resumeTyping();  // its file dialog backed out
    return saved == DocumentFiles::SaveResult::Saved;
}
