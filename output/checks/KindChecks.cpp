/*
 * Builds the list of check tables on the first call; later calls search that list and return
 * pointers into it.
 */
#include "output/checks/KindChecks.h"

namespace validity {

const KindChecks* checksOf(DocKind kind) {
    static const KindChecks kKinds[] = {applyChecks(), taskChecks(), midChecks(), checkapplyChecks(), finishChecks()};
    for (const KindChecks& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

}  // namespace validity
