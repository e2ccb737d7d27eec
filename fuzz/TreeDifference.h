#pragma once
// The first difference between two XML trees, node by node: kind, name, attributes (names,
// values, order) and the value of every text and CDATA section. Shared by the fuzz target of
// the document load and the test of its findings.
#include <pugixml.hpp>
#include <string>

namespace treedifference {

inline std::string describe(pugi::xml_node n) {
    if (!n)
        return "nothing";
    switch (n.type()) {
    case pugi::node_element: return std::string("<") + n.name() + ">";
    case pugi::node_pcdata: return "text \"" + std::string(n.value()) + "\"";
    case pugi::node_cdata: return "CDATA \"" + std::string(n.value()) + "\"";
    default: return "node of kind " + std::to_string(static_cast<int>(n.type()));
    }
}

inline std::string nodeDifference(pugi::xml_node a, pugi::xml_node b) {
    if (!a || !b || a.type() != b.type() || std::string(a.name()) != b.name() || std::string(a.value()) != b.value())
        return describe(a) + " against " + describe(b);
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::string(x.name()) != y.name() || std::string(x.value()) != y.value())
            return describe(a) + ": attribute " + x.name() + "=\"" + x.value() + "\" against " + y.name() + "=\"" +
                   y.value() + "\"";
    if (x || y)
        return describe(a) + ": another number of attributes";
    return {};
}

// "" when the trees below a and b are equal. Walks without recursion: a document may nest
// deeper than the stack reaches.
inline std::string firstDifference(pugi::xml_node a, pugi::xml_node b) {
    pugi::xml_node x = a.first_child(), y = b.first_child();
    while (x || y) {
        if (std::string d = nodeDifference(x, y); !d.empty())
            return d;
        if (x.first_child() || y.first_child()) {
            if (!x.first_child() || !y.first_child())
                return describe(x) + ": children against none";
            x = x.first_child();
            y = y.first_child();
            continue;
        }
        while (!x.next_sibling() && !y.next_sibling() && x.parent() != a) {
            x = x.parent();
            y = y.parent();
        }
        x = x.next_sibling();
        y = y.next_sibling();
    }
    return {};
}

}  // namespace treedifference
