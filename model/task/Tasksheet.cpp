/*
 * Opens a document as one contract or as a list; the function called decides which.
 */
#include "model/Binding.h"
#include "model/task/TaskSheetList.h"
#include "model/task/Tasksheet.h"

namespace task {

Tasksheet getTasksheet(XmlDocument& document) { return model::bindRoot<Tasksheet>(document); }

TaskSheetList getTaskSheetList(XmlDocument& document) { return model::bindRoot<TaskSheetList>(document); }

}  // namespace task
