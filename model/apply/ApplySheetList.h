#pragma once
// An institution's list of applications: the root applySheetList holds nothing but its
// applySheet items, each a whole application.
#include "model/DocumentList.h"
#include "model/apply/ApplySheet.h"

namespace apply {

class ApplySheetList : public model::DocumentList<ApplySheet> {
public:
    static constexpr const char* tag = "applySheetList";
    using DocumentList::DocumentList;
};

// The document's root as a list of applications, created in an empty document;
// "Interface not supported" when the root is another kind of document.
ApplySheetList getApplySheetList(XmlDocument& document);

}  // namespace apply
