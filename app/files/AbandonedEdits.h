#pragma once
#include <QString>

// What edits in the word processor leave when the program and the word processor both end
// without 保存修改 or 放弃修改 (killed, a crash, a power cut). A copy someone changed is the only
// copy of that edit: it is kept beside its document under a name that says it was not written
// back ("申请书—第四五六项内容（编辑后未写回的副本）.docx", numbered when that is taken, never
// over a file); where the document is gone or its folder takes no file, in the folder the file
// dialogs start in. A copy nobody changed goes without a word.
namespace AbandonedEdits {

// At the start: sweeps the edits' folders. Returns what the box says of the copies kept ("" for
// nothing), for the window the clerk works in to show once it is there.
QString keepAtStart();

}  // namespace AbandonedEdits
