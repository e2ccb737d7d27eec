#pragma once
#include "app/CommandTable.h"

struct WorkspaceStatus;

// The enabled state of every command as one function of what is open: a command is on
// exactly where it can act (or, at a list's root node, says why it does not).
namespace CommandRules {

bool isEnabled(commands::Rule rule, const WorkspaceStatus& status);

}  // namespace CommandRules
