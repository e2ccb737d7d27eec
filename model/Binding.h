#pragma once
#include "model/Element.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"

namespace model {

// Binds a document to its root element of type Root (Root::tag names it): activates an
// inactive document, creates the root when the document has none, and fails with
// "Interface not supported" when the root is another kind of document.
void requireRoot(XmlDocument& document, const char* tag);

template <typename Root>
Root bindRoot(XmlDocument& document) {
    requireRoot(document, Root::tag);
    return Root(document.root());
}

}  // namespace model
