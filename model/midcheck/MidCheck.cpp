/*
 * Opens a document as the annual execution report, by type.
 */
#include "model/midcheck/MidCheck.h"

#include "model/Binding.h"

namespace midcheck {

MidCheck getMidCheck(XmlDocument& document) { return model::bindRoot<MidCheck>(document); }

}  // namespace midcheck
