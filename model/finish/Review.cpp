/*
 * Supplies the saved order of the children of the `ExpertCensor` element.
 */
#include "model/finish/Review.h"

namespace finish {

using report::Occurs;

report::WrittenOrder expertCensorWrittenOrder() {
    // Just `attitude` is marked Once; the other ten are Optional but still hold their place in the
    // order. Static, so the array outlives the call.
    static const report::WrittenElement order[] = {
        {"value", Occurs::Optional},     {"content", Occurs::Optional}, {"discover", Occurs::Optional},
        {"complex", Occurs::Optional},   {"theory", Occurs::Optional},  {"promote", Occurs::Optional},
        {"cite", Occurs::Optional},      {"infection", Occurs::Optional}, {"fee", Occurs::Optional},
        {"attitude", Occurs::Once},      {"totalattitude", Occurs::Optional},
    };
    return order;
}

}  // namespace finish
