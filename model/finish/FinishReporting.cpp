/*
 * Opens a document as a completion report by binding its root.
 */
#include "model/finish/FinishReporting.h"

#include "model/Binding.h"

namespace finish {

FinishReporting getFinishReporting(XmlDocument& document) { return model::bindRoot<FinishReporting>(document); }

}  // namespace finish
