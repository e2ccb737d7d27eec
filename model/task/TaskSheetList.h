#pragma once
// An institution's list of task contracts: the root taskSheetList holds nothing but its
// tasksheet items, each a whole task contract.
#include "model/DocumentList.h"
#include "model/task/Tasksheet.h"

namespace task {

class TaskSheetList : public model::DocumentList<Tasksheet> {
public:
    static constexpr const char* tag = "taskSheetList";
    using DocumentList::DocumentList;
};

// The document's root as a list of task contracts, created in an empty document;
// "Interface not supported" when the root is another kind of document.
TaskSheetList getTaskSheetList(XmlDocument& document);

}  // namespace task
