#pragma once
#include "model/ListView.h"

#include <QString>

namespace model {

// Appends a deep copy of source as the last child of parent and returns the copy. The
// source may live in another tree; the copy belongs to parent's tree. Fails with
// "Interface not supported" unless source is an element named tag.
XmlNode appendCopy(const XmlNode& parent, const XmlNode& source, const char* tag);

// An institution's list document: the root element is the list, and its items are whole
// documents of type Item (Item::tag names both the item and a personal document's root).
template <typename Item>
class DocumentList : public RecordList<Item> {
public:
    using ItemType = Item;

    DocumentList() : RecordList<Item>(XmlNode{}, Item::tag) {}
    explicit DocumentList(XmlNode root) : RecordList<Item>(std::move(root), Item::tag) {}

    Element root() const { return Element(this->parent()); }

    // Item position of the first item whose title is exactly title, -1 when none. Like every
    // read, it creates an empty title in an item that has none.
    int indexOfTitle(const QString& title) const {
        for (int i = 0, n = this->count(); i < n; ++i)
            if (this->item(i).title() == title)
                return i;
        return -1;
    }

    // The first item with this exact title; a null item (isNull()) when none.
    Item findByTitle(const QString& title) const {
        const int i = indexOfTitle(title);
        return i < 0 ? Item() : this->item(i);
    }

    // Appends a copy of a personal document's root, with all it holds, as the last item.
    // The list keeps its own copy: later changes to the personal document do not reach it.
    Item addCopy(const Element& documentRoot) const {
        return Item(appendCopy(this->parent(), documentRoot.xml(), Item::tag));
    }
};

}  // namespace model
