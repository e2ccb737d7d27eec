#pragma once
#include "platform/Paths.h"
#include "platform/SingleInstance.h"

#include <QString>
#include <memory>

// Where a start works: the work base whose lock ("Mervalt", the original's mutex) it holds, one
// program per work base, and one per user: every start takes the per-user data folder's lock
// too, whichever folder it works in. A lock that cannot be written is not another program: the
// start goes on in the per-user data folder, and says why.
struct [[nodiscard]] StartPlace {
    enum class Verdict {
        Go,           // the program runs, working in paths
        AnotherRuns,  // a program of the same work base runs: this start ends silently
        Nowhere,      // no folder takes the lock: notice says why, and the start ends
    };
    Verdict verdict = Verdict::Nowhere;
    Paths paths;
    // Go: why the program works elsewhere than its work base ("" when it works there);
    // Nowhere: why it cannot start. Each names the folders, each with its own cause.
    QString notice;
    std::unique_ptr<SingleInstance> lock;  // Go: held while it lives
    // Go from the program folder: the per-user folder's lock, held as well while it lives, so that
    // a start that would work there ends (one program per user); none where that folder takes none.
    std::unique_ptr<SingleInstance> userLock;
};

// Takes the lock in paths.workBase, else in the per-user data folder.
StartPlace takeStartPlace(const Paths& paths);
