#pragma once
#include "model/Element.h"

#include <QList>
#include <QSet>
#include <QString>

// Reading an institution's list without changing it: its items in one walk, and the files
// its applications name in the work folder.
namespace ListItems {

// The items (elements named itemTag) directly under root, in list order.
QList<model::Element> itemsOf(const XmlNode& root, const char* itemTag);

// The text of a child element of an item (or of one inside it) that exists; "" without
// creating it.
QString textIn(const model::Element& item, const char* element, const char* inner = nullptr);

// The files an application item names: its companion Word file (GUIDstr) and its plan
// file (planstr), as they stand; an absent element is not created.
QStringList filesNamedBy(const model::Element& item);

// Every file the items name, in lower case (the work folder may ignore case).
QSet<QString> filesNamedByList(const XmlNode& root, const char* itemTag);

// A new name for a companion file whose name is taken: its stem, "-", a new GUID and its
// extension ("a.docx" becomes "a-<GUID>.docx").
QString freshFileName(const QString& name);

}  // namespace ListItems
