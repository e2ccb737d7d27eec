/*
 * Walks a list's XML for its items and takes from each the file names it holds; a whole list's
 * names end up in one lower-case set.
 */
#include "app/ListItems.h"

#include "platform/Clock.h"

#include <QFileInfo>
#include <cstring>

namespace ListItems {

namespace {

const char* const kNamedFiles[] = {"GUIDstr", "planstr"};

}  // namespace

QString textIn(const model::Element& item, const char* element, const char* inner) {
    // In pugixml a missing child is a null node, whose own child is null and whose text is "", so
    // neither level needs a check.
    pugi::xml_node node = item.xml().node.child(element);
    if (inner)
        node = node.child(inner);
    return QString::fromUtf8(node.child_value());
}

QList<model::Element> itemsOf(const XmlNode& root, const char* itemTag) {
    QList<model::Element> items;
    if (!root)
        return items;
    // Only direct children count, and the tag must match in case too.
    for (pugi::xml_node node = root.node.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element && std::strcmp(node.name(), itemTag) == 0)
            items.append(model::Element(XmlNode{root.tree, node}));
    return items;
}

QStringList filesNamedBy(const model::Element& item) {
    QStringList names;
    for (const char* element : kNamedFiles)
        if (const QString name = textIn(item, element); !name.isEmpty())
            names << name;
    return names;
}

QSet<QString> filesNamedByList(const XmlNode& root, const char* itemTag) {
    QSet<QString> names;
    // A name looked up in this set must be lower-cased first: "A.docx" is held as "a.docx".
    for (const model::Element& item : itemsOf(root, itemTag))
        for (const QString& name : filesNamedBy(item))
            names.insert(name.toLower());
    return names;
}

QString freshFileName(const QString& name) {
    const QFileInfo file(name);
    const QString suffix = file.suffix();
    // Only the last dot splits the name: "a.b.docx" gives "a.b-<GUID>.docx". Any folder part is
    // dropped.
    return file.completeBaseName() + QLatin1Char('-') + GuidSource::next() +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

}  // namespace ListItems
