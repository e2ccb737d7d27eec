/*
 * Copies an element into another parent once its type and exact, case-sensitive name match; the
 * result carries the parent's tree, where the copy lives.
 */
#include "model/DocumentList.h"

#include "platform/AppError.h"

#include <cstring>

namespace model {

XmlNode appendCopy(const XmlNode& parent, const XmlNode& source, const char* tag) {
    if (!parent || !source || source.node.type() != pugi::node_element || std::strcmp(source.node.name(), tag) != 0)
        throw AppError(QStringLiteral("Interface not supported"));
    pugi::xml_node target = parent.node;  // a handle: copying it is cheap
    return XmlNode{parent.tree, target.append_copy(source.node)};
}

}  // namespace model
