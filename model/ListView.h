#pragma once
#include "model/Element.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace model {

// Items of one tag directly under a parent, wherever they stand among its other children,
// in document order. A view holds no state: it follows every change of the parent.
class ListView {
public:
    ListView(XmlNode parent, const char* tag) : parent_(std::move(parent)), tag_(tag) {}

    int count() const;
    // The item at an item position (0 .. count()-1), untyped; "List index out of bounds (%d)" else.
    // It is found by a walk from the parent's first child: a loop over every item takes
    // elements() instead.
    Element getNode(int position) const;
    // Every item in document order, found in one walk of the parent's children.
    QList<Element> elements() const;
    // Removes every item.
    void clear() const;
    // Removes the item at an item position (that item's own node, whatever else the parent holds).
    void deleteAt(int position) const;
    // Removes the given item; returns the item position it had, -1 when it is not an item here.
    int remove(const Element& item) const;

    const XmlNode& parent() const { return parent_; }
    const char* tag() const { return tag_; }

protected:
    // A new, empty item appended as the parent's last child.
    XmlNode appendItem() const;
    // A new, empty item at a child position of the parent (all children count); -1 appends.
    XmlNode insertItem(int childPosition) const;
    XmlNode nodeAt(int position) const;

private:
    pugi::xml_node parentNode() const { return parent_.node; }  // a handle, mutable through a copy

    XmlNode parent_;
    const char* tag_;
};

// A repeated record child: items of type Item.
template <typename Item>
class RecordList : public ListView {
public:
    using ListView::ListView;
    Item item(int position) const { return Item(nodeAt(position)); }
    Item operator[](int position) const { return item(position); }
    // Every item in document order, found in one walk.
    QList<Item> items() const {
        QList<Item> typed;
        for (const Element& e : elements())
            typed.append(Item(e.xml()));
        return typed;
    }
    Item add() const { return Item(appendItem()); }
    Item insert(int childPosition) const { return Item(insertItem(childPosition)); }
};

// A repeated text child (keywords, annexes): each item holds one text node.
class TextList : public ListView {
public:
    using ListView::ListView;
    // The item's text; an item without text reads as "".
    QString item(int position) const;
    QString operator[](int position) const { return item(position); }
    Element add(const QString& value) const;
    Element insert(int childPosition, const QString& value) const;
    QStringList values() const;
};

}  // namespace model
