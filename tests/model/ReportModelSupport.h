#pragma once
// Helpers of the report model tests: write a report element by element (each created
// where it is first touched, as a page's store does), reload it, and move list items around.
#include "model/Schema.h"
#include "model/report/WrittenOrder.h"
#include "platform/XmlDocument.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace reporttest {

// Names of the child elements, in document order.
inline QStringList childNames(const model::Element& parent) {
    QStringList names;
    for (pugi::xml_node c = parent.xml().node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            names << QString::fromUtf8(c.name());
    return names;
}

// The children of an element in schema order: texts and single children once, list items
// together where the list stands.
inline std::vector<report::WrittenElement> schemaOrder(std::span<const model::ElementInfo> schema) {
    std::vector<report::WrittenElement> order;
    for (const model::ElementInfo& info : schema) {
        const bool repeated = info.kind == model::ElementKind::List || info.kind == model::ElementKind::TextList;
        order.push_back({info.name, repeated ? report::Occurs::Repeated : report::Occurs::Once});
    }
    return order;
}

// The value a test writes into an element: its name behind a prefix, with a character
// that only GBK holds, so a codec fault shows.
inline QString valueOf(const QString& prefix, const char* name) {
    return prefix + QString::fromUtf8(name) + QStringLiteral("值");
}

// Writers of the list items and single children of one element, by element name.
using Writers = std::map<std::string, std::function<void()>>;

// Touches the children of `element` in `order`: a name with a writer runs it, any other
// is set as text. Optional elements are written only when asked to.
inline void writeInOrder(const model::Element& element, report::WrittenOrder order, const QString& prefix,
                         const Writers& writers = {}, bool withOptional = true) {
    for (const report::WrittenElement& entry : order) {
        if (entry.occurs == report::Occurs::Optional && !withOptional)
            continue;
        if (auto w = writers.find(entry.name); w != writers.end())
            w->second();
        else if (entry.occurs != report::Occurs::Repeated)
            element.setTextOf(entry.name, valueOf(prefix, entry.name));
    }
}

// Appends `count` items to a record list and fills each in `order`, prefix "<tag><i>-".
template <typename Item>
void addItems(const model::RecordList<Item>& list, int count, report::WrittenOrder order) {
    for (int i = 0; i < count; ++i)
        writeInOrder(list.add(), order, QStringLiteral("%1%2-").arg(QString::fromUtf8(list.tag())).arg(i));
}

template <typename Item>
void addItems(const model::RecordList<Item>& list, int count) {
    addItems(list, count, schemaOrder(Item::schema()));
}

// Every text element of `order` (but the ones written by a writer) reads its value.
inline void expectTexts(const model::Element& element, report::WrittenOrder order, const QString& prefix,
                        const Writers& writers = {}) {
    for (const report::WrittenElement& entry : order) {
        if (entry.occurs != report::Occurs::Repeated && !writers.count(entry.name)) {
            EXPECT_EQ(element.textOf(entry.name), valueOf(prefix, entry.name)) << entry.name;
        }
    }
}

inline QStringList names(const char* spaced) { return QString::fromUtf8(spaced).split(u' ', Qt::SkipEmptyParts); }

// A saved document loaded again.
inline XmlDocument reloaded(const XmlDocument& doc) {
    XmlDocument again;
    again.loadFromBytes(doc.toBytes());
    return again;
}

inline QString outerXml(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// The items of one list of `parent`, each as its XML text.
inline QStringList itemsOf(const model::Element& parent, const char* tag) {
    model::ListView list(parent.xml(), tag);
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << outerXml(list.getNode(i).xml().node);
    return items;
}

// Reorders the children of `parent` so that the items of the given lists alternate with
// each other and with the other children: first the first item of every list, then one
// other child, then the second items, and so on. Items of one list keep their order.
inline void interleave(const model::Element& parent, const std::vector<const char*>& tags) {
    std::vector<std::vector<pugi::xml_node>> groups(tags.size());
    std::vector<pugi::xml_node> others;
    for (pugi::xml_node c = parent.xml().node.first_child(); c; c = c.next_sibling()) {
        std::size_t g = 0;
        while (g < tags.size() && std::string(c.name()) != tags[g])
            ++g;
        (g < tags.size() ? groups[g] : others).push_back(c);
    }
    std::vector<pugi::xml_node> order;
    for (std::size_t round = 0;; ++round) {
        bool any = false;
        for (const auto& group : groups)
            if (round < group.size()) {
                order.push_back(group[round]);
                any = true;
            }
        if (round < others.size()) {
            order.push_back(others[round]);
            any = true;
        }
        if (!any)
            break;
    }
    pugi::xml_node node = parent.xml().node;
    for (pugi::xml_node c : order)
        node.append_move(c);
}

}  // namespace reporttest
