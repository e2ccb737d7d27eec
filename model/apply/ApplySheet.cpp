/*
 * Reads a document as one application or as a list of them, by binding its root to that type.
 */
#include "model/Binding.h"
#include "model/apply/ApplySheet.h"
#include "model/apply/ApplySheetList.h"

namespace apply {

ApplySheet getApplySheet(XmlDocument& document) { return model::bindRoot<ApplySheet>(document); }

ApplySheetList getApplySheetList(XmlDocument& document) { return model::bindRoot<ApplySheetList>(document); }

}  // namespace apply
