#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <pugixml.hpp>

// Small helpers over pugixml for WordprocessingML parts. pugixml keeps qualified names,
// so the parts are handled with their conventional prefixes ("w:", "r:", "wp:"); a document
// that binds the main namespace to another prefix is refused on open.
namespace word::ooxml {

inline constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kMcNs = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";

// Relationship types (officeDocument/2006/relationships/...).
inline constexpr const char* kRelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kRelNumbering =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr const char* kRelSettings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";

inline constexpr const char* kCtStyles = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr const char* kCtNumbering =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
inline constexpr const char* kCtSettings =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";

// Parses XML bytes into doc; a parse error throws AppError naming the part.
void parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& partName);
// Serializes without indentation, keeping the document's own declaration.
QByteArray serialize(const pugi::xml_document& doc);
// The same, handed to put piece by piece as it is made.
void serialize(const pugi::xml_document& doc, const std::function<void(const char* bytes, qint64 size)>& put);

// Conversions at the pugixml edge (pugixml works in UTF-8).
inline QString qs(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string utf8(const QString& s) { return s.toStdString(); }

// The part of a qualified name after the prefix ("w:p" -> "p").
const char* localName(const char* qualifiedName);
inline bool is(pugi::xml_node node, const char* qualifiedName) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), qualifiedName) == 0;
}

inline constexpr int kMaxBookmarkNameLength = 40;  // Word's limit

// The w:bookmarkEnd of a bookmark whose end follows its start in the same paragraph with
// nothing but other markers between (a collapsed bookmark); a null node otherwise.
pugi::xml_node collapsedBookmarkEnd(pugi::xml_node start);

// w:val of a property element, "" when absent.
inline QString val(pugi::xml_node node) { return qs(node.attribute("w:val").value()); }
// An on/off property (w:b, w:i...): present and not switched off by its value.
bool isOn(pugi::xml_node property);

// The child named name, created at its place in the schema sequence order when missing.
pugi::xml_node ensureChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);
// Inserts a new child named name at its place in order (before the first later sibling).
pugi::xml_node insertOrdered(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);

// Element orders of the property containers the layer writes into.
extern const std::initializer_list<const char*> kRunPropertyOrder;
extern const std::initializer_list<const char*> kParagraphPropertyOrder;
extern const std::initializer_list<const char*> kCellPropertyOrder;
extern const std::initializer_list<const char*> kSettingsOrder;

// Throws the layer's AppError for a use it does not support (what: the use, in words).
[[noreturn]] void unsupported(const QString& what);

// Drops the characters XML 1.0 forbids (controls other than tab, LF, CR; lone surrogates;
// U+FFFE and U+FFFF), so typed text can never make a part unreadable.
QString withoutForbiddenCharacters(const QString& text);

// Text of the w:t descendants of a node, paragraphs joined by "\n".
QString plainText(pugi::xml_node node);

// True when the paragraph holds no text, tab, break or drawing (bookmarks and empty runs allowed).
bool hasNoContent(pugi::xml_node paragraph);

}  // namespace word::ooxml
