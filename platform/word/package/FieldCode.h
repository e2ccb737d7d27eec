#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <pugixml.hpp>

// Bookmark names in field codes. A field's code is the instruction of a simple field
// (w:fldSimple/@w:instr) or, for a complex field, the text of its w:instrText runs from the
// field's begin to its separator; word processors split that text across runs anywhere (after
// an edit, " PAGEREF " and the name often stand in runs of their own).
namespace word::fieldcode {

// Renames a bookmark reference; returning the name unchanged leaves it.
using Rename = std::function<QString(const QString&)>;

// The code with its references to the document's own bookmarks renamed: the first argument of
// REF, PAGEREF and NOTEREF, and the \l argument of a HYPERLINK without an address (with an
// address, \l names a place in the other document).
QString renamed(const QString& code, const Rename& rename);

// Renames the references in every field code under subtree. A complex field's code is read
// as a whole; each run keeps its own part of the renamed code, so the runs' formatting stays.
void renameInFields(pugi::xml_node subtree, const Rename& rename);

}  // namespace word::fieldcode
