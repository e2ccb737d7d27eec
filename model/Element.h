#pragma once
#include "platform/XmlDocument.h"

#include <QString>

namespace model {

// A typed view of one element of a document tree. It holds no copy of any value: two
// views of one element see the same data, and the view keeps its tree alive.
class Element {
public:
    Element() = default;
    explicit Element(XmlNode node) : node_(std::move(node)) {}

    const XmlNode& xml() const { return node_; }
    bool isNull() const { return !node_; }
    QString tagName() const;
    bool operator==(const Element& other) const { return node_ == other.node_; }

    // A copy of this element in a tree of its own: reading the copy (which creates absent
    // elements) leaves this one exactly as it is.
    Element detachedCopy() const;

    // The first child element with exactly this name, created empty and appended as the
    // last child when there is none (reading an absent element creates it).
    XmlNode child(const char* name) const;

    // Text of the named child element. After any access the child holds exactly one text
    // node; anything else in it (markup, a CDATA section) fails with a message naming the
    // element.
    QString textOf(const char* name) const;
    void setTextOf(const char* name, const QString& value) const;

    // The same rules on an element itself (text-list items).
    static QString textOfNode(const XmlNode& element);
    static void setTextOfNode(const XmlNode& element, const QString& value);

private:
    XmlNode node_;
};

}  // namespace model
