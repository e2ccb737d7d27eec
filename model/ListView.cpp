/*
 * Finds, adds and removes the items of one tag by walking the parent's children from the first one
 * and testing each with isItem. Item positions therefore count matching elements only, while child
 * positions count every child. Reads and changes go straight to the pugixml tree and nothing is
 * cached, so a position holds only until the next insertion or removal. TextList adds the reading
 * and writing of an item's text on top of these walks.
 */
#include "model/ListView.h"

#include "platform/AppError.h"

#include <QStringList>
#include <cstring>

namespace model {

namespace {

bool isItem(pugi::xml_node node, const char* tag) {
    // The type is tested as well as the name because a processing instruction also has a name and
    // could equal the tag.
    return node.type() == pugi::node_element && std::strcmp(node.name(), tag) == 0;
}

[[noreturn]] void outOfBounds(int position) {
    throw AppError(QStringLiteral("List index out of bounds (%1)").arg(position));
}

}  // namespace

int ListView::count() const {
    int n = 0;
    for (pugi::xml_node c = parent_.node.first_child(); c; c = c.next_sibling())
        n += isItem(c, tag_) ? 1 : 0;
    return n;
}

XmlNode ListView::nodeAt(int position) const {
    if (position >= 0) {
        // i advances only on a matching element, since && stops at a failed isItem: among the
        // children a, note, a with the tag "a", position 1 gives the third child.
        int i = 0;
        for (pugi::xml_node c = parent_.node.first_child(); c; c = c.next_sibling())
            if (isItem(c, tag_) && i++ == position)
                return XmlNode{parent_.tree, c};
    }
    // Reached by a negative position and by a walk that ran out of items.
    outOfBounds(position);
}

Element ListView::getNode(int position) const { return Element(nodeAt(position)); }

QList<Element> ListView::elements() const {
    QList<Element> found;
    for (pugi::xml_node c = parent_.node.first_child(); c; c = c.next_sibling())
        if (isItem(c, tag_))
            found.append(Element(XmlNode{parent_.tree, c}));
    return found;
}

void ListView::clear() const {
    // One walk: removing the first item again and again walked the list once per item.
    for (pugi::xml_node c = parent_.node.first_child(); c;) {
        // The sibling is fetched before the removal, which destroys c and its link to the next
        // child.
        const pugi::xml_node next = c.next_sibling();
        if (isItem(c, tag_))
            parentNode().remove_child(c);
        c = next;
    }
}

void ListView::deleteAt(int position) const { parentNode().remove_child(nodeAt(position).node); }

int ListView::remove(const Element& item) const {
    int i = 0;
    for (pugi::xml_node c = parent_.node.first_child(); c; c = c.next_sibling()) {
        if (!isItem(c, tag_))
            continue;
        // Handles are compared, not contents: another item with the same text is no match.
        if (c == item.xml().node) {
            parentNode().remove_child(c);
            return i;
        }
        ++i;
    }
    return -1;
}

XmlNode ListView::appendItem() const { return XmlNode{parent_.tree, parentNode().append_child(tag_)}; }

XmlNode ListView::insertItem(int childPosition) const {
    if (childPosition < 0)
        return appendItem();
    pugi::xml_node before = parent_.node.first_child();
    // Among the children t, a, b, position 2 inserts before b; a position at or past the number of
    // children leaves before null and appends.
    for (int i = 0; before && i < childPosition; ++i)
        before = before.next_sibling();
    if (!before)
        return appendItem();
    return XmlNode{parent_.tree, parentNode().insert_child_before(tag_, before)};
}

namespace {
// An item without text reads as "".
QString textOfItem(const XmlNode& node) { return node.node.first_child() ? Element::textOfNode(node) : QString(); }
}  // namespace

QString TextList::item(int position) const { return textOfItem(nodeAt(position)); }

Element TextList::add(const QString& value) const {
    const XmlNode node = appendItem();
    Element::setTextOfNode(node, value);
    return Element(node);
}

Element TextList::insert(int childPosition, const QString& value) const {
    const XmlNode node = insertItem(childPosition);
    Element::setTextOfNode(node, value);
    return Element(node);
}

QStringList TextList::values() const {
    QStringList out;
    for (const Element& e : elements())
        out << textOfItem(e.xml());
    return out;
}

}  // namespace model
