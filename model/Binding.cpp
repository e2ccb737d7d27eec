/*
 * Readies a document for a typed root view: activation first, then root creation, then the name
 * check.
 */
#include "model/Binding.h"

namespace model {

void requireRoot(XmlDocument& document, const char* tag) {
    if (!document.isActive())
        document.reset();
    document.ensureRoot(QString::fromUtf8(tag));
    if (document.rootName() != QString::fromUtf8(tag))
        throw AppError(QStringLiteral("Interface not supported"));
}

}  // namespace model
