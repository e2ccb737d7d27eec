#pragma once
#include "platform/word/editing/EditingCopy.h"

#include <QString>
#include <QStringList>
#include <functional>

class StartNotices;

// What edits in the word processor leave when the program and the word processor both end
// without 保存修改 or 放弃修改 (killed, a crash, a power cut). A copy someone changed is the only
// copy of that edit: it is kept beside its document under a name that says it was not written
// back ("申请书—第四五六项内容（编辑后未写回的副本）.docx", numbered when that is taken, never
// over a file); where the document is gone or its folder takes no file, in the folder the file
// dialogs start in. A copy nobody changed goes without a word. What the word processor saved
// beside the copy (in another format, under another name) is kept the same way.
namespace AbandonedEdits {

// Keeps a file of an edit where the clerk finds it: beside its document, else in the folder the
// file dialogs start in. Adds what a box says of it to lines (nothing for a file that stays
// where it is and was told of before); true once it is kept.
bool keep(const word::AbandonedEdit& edit, QStringList& lines);

// At the start: sweeps the edits' folders. What the box says of each file kept or left is
// recorded in notices before the file moves, for the window the clerk works in to show once it
// is there, and made true after.
void keepAtStart(StartNotices& notices);

// Where a keep of a file stands, for a test that ends the program there as a kill would.
enum class Step {
    BeforeMove,  // what will be said of it is recorded; nothing is written under target yet
    Moved,       // it lies whole under target; its source is gone
};
void setStepWatchForTests(std::function<void(Step step, const QString& target)> watch);

}  // namespace AbandonedEdits
