#pragma once
#include <QString>
#include <pugixml.hpp>

namespace word {

class Document;

// Inserts the body of the Word file at path into target, before the paragraph at of its main
// story, merging what the body refers to: styles (the target's own win, missing ones are
// copied), numbering (renumbered), related parts such as images (new relationship ids and part
// names, content types), comments and notes, with drawing and bookmark ids made unique. The
// inserted file's bookmarks are renamed (its "_GoBack" dropped) so that no later goTo can land
// in them; its section properties, and with them its headers and footers, are left out.
// A legacy .doc is converted with LibreOffice first; without LibreOffice that is an AppError.
void insertDocument(Document& target, pugi::xml_node at, const QString& path);

}  // namespace word
