#pragma once
#include <QString>
#include <pugixml.hpp>

namespace word {

class Document;

// Inserts the body of the Word file at path into target, before the paragraph at of its main
// story, merging what the body refers to: styles (the target's own win, missing ones are
// copied), numbering (renumbered), related parts such as images, links and SmartArt drawings
// (new relationship ids and part names, content types), comments and notes, with drawing and
// bookmark ids made unique. The inserted file's bookmarks are renamed (its "_GoBack" dropped)
// so that no later goTo can land in them, and the links and field codes that refer to them
// follow; its section properties, and with them its headers and footers, are left out.
// A reference to a comment or note the file lacks is dropped.
// A legacy .doc, or a file in the Strict form of Office Open XML, is converted with LibreOffice
// first; without LibreOffice that is an AppError saying what the user can do.
// All or nothing: when the insertion fails (an AppError), target is exactly as it was.
void insertDocument(Document& target, pugi::xml_node at, const QString& path);

}  // namespace word
