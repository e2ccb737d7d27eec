/*
 * Binds the acceptance application's root and supplies the order in which its children are saved.
 */
#include "model/checkapply/CheckApply.h"

#include "model/Binding.h"

namespace checkapply {

using report::Occurs;

CheckApply getCheckApply(XmlDocument& document) { return model::bindRoot<CheckApply>(document); }

report::WrittenOrder writtenOrder() {
    // Static, so the array outlives the call that returns an order built on it. `finaprojectinfo`
    // is eleventh here but sixteenth in CHECKAPPLY_ELEMENTS; a new element needs an entry in both.
    static const report::WrittenElement order[] = {
        {"finatitle", Occurs::Once},          {"finaunitID", Occurs::Once},
        {"finaunit", Occurs::Once},           {"finaapplyer", Occurs::Once},
        {"finacounit", Occurs::Once},         {"finatelephone", Occurs::Once},
        {"finacheckform", Occurs::Once},      {"finabegindate", Occurs::Once},
        {"finaenddate", Occurs::Once},        {"finadate", Occurs::Once},
        {"finaprojectinfo", Occurs::Once},    {"finacrossproject", Occurs::Once},
        {"finasubject1", Occurs::Once},       {"finasubject1_code1", Occurs::Once},
        {"finasubject2", Occurs::Once},       {"finasubject2_code2", Occurs::Once},
        {"informationlist", Occurs::Repeated},
    };
    return order;
}

}  // namespace checkapply
