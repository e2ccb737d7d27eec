#pragma once
#include "platform/Paths.h"

#include <QString>

// Where an export may write: anywhere but the program's own Template folders.
namespace wordexport {

// Throws AppError, with the user's message, when target lies inside the program's Template
// folder or the folder of the working copies (their subfolders included): a file written there
// would replace a template or a working file the program relies on.
void refuseTemplateFolderTarget(const QString& target, const Paths& paths);

}  // namespace wordexport
