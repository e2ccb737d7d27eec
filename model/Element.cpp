/*
 * Reads and writes element text directly in the shared pugixml tree. Named access goes through
 * child, which finds or creates the element, and then singleTextNode, which supplies a missing
 * text node, so even a read can alter the document. The methods are const because only the tree
 * changes, not the handle.
 */
#include "model/Element.h"

#include "platform/AppError.h"

#include <cstring>

namespace model {

namespace {

// The element's only text node, appended empty when the element has no children.
pugi::xml_node singleTextNode(pugi::xml_node element) {
    if (!element.first_child())
        element.append_child(pugi::node_pcdata);
    pugi::xml_node text = element.first_child();
    // Text followed by a child element fails the sibling test; a lone CDATA section fails the type
    // test. A null element also ends here, as nothing can be appended to it.
    if (text.next_sibling() || text.type() != pugi::node_pcdata)
        throw AppError(QStringLiteral("元素“%1”中除文字外还有标记或CDATA段，无法读取")
                           .arg(QString::fromUtf8(element.name())));
    return text;
}

}  // namespace

QString Element::tagName() const { return node_ ? QString::fromUtf8(node_.node.name()) : QString(); }

Element Element::detachedCopy() const {
    if (!node_)
        return {};
    auto tree = std::make_shared<pugi::xml_document>();
    const pugi::xml_node copy = tree->append_copy(node_.node);
    return Element(XmlNode{tree, copy});
}

XmlNode Element::child(const char* name) const {
    for (pugi::xml_node c = node_.node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), name) == 0)
            return XmlNode{node_.tree, c};
    pugi::xml_node parent = node_.node;  // a handle: copying it is cheap
    return XmlNode{node_.tree, parent.append_child(name)};
}

QString Element::textOf(const char* name) const { return textOfNode(child(name)); }

void Element::setTextOf(const char* name, const QString& value) const { setTextOfNode(child(name), value); }

QString Element::textOfNode(const XmlNode& element) {
    return QString::fromUtf8(singleTextNode(element.node).value());
}

void Element::setTextOfNode(const XmlNode& element, const QString& value) {
    singleTextNode(element.node).set_value(value.toUtf8().constData());
}

}  // namespace model
