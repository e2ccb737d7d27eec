#pragma once
#include <QByteArray>
#include <pugixml.hpp>

// The text an XML document file can hold, and a tree brought to what a reader of its saved
// bytes will find: the save must write nothing that a load reads back otherwise.
namespace XmlDocumentText {

// True when serialized UTF-8 text needs none of dropForbidden's work (as nearly every document):
// valid UTF-8 without a character XML 1.0 forbids and without a reference to one (pugixml writes
// control characters as "&#1;").
bool isClean(const QByteArray& serialized);

// Drops from every text, CDATA section and attribute value the characters XML 1.0 forbids
// (control characters but tab, LF and CR; U+FFFE, U+FFFF; a lone surrogate). A sequence that
// is no valid UTF-8 becomes U+FFFD.
void dropForbidden(pugi::xml_node top);

// False when the UTF-8 text of a document surely parses into a tree makeAsReadBack leaves as it
// is (as nearly every document): no reference, comment, CDATA section, processing instruction
// after the declaration, nor a character XML forbids.
bool mayNeedReadBack(const QByteArray& utf8);

// The tree as a load of its save reads it: forbidden characters dropped, the line ends of texts
// LF, texts that stand side by side (a comment was between them) joined, and a text of blanks
// only dropped, as the load drops such text.
void makeAsReadBack(pugi::xml_node top);

// Serialized XML without the texts of blanks only, which a load drops: an element that holds
// one is written empty, as the save of the reloaded document writes it.
QByteArray withoutBlankTexts(const QByteArray& serialized);

// Serialized XML with every line end of its texts written CR LF. A reader takes CR LF, CR and LF
// alike as LF, so what it reads is unchanged, and a save of a reloaded document repeats the
// bytes of the save before it.
QByteArray withCrLfLineEnds(const QByteArray& serialized);

}  // namespace XmlDocumentText
