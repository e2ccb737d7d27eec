#pragma once
#include "platform/AppError.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <pugixml.hpp>

// A DOM node together with shared ownership of its tree: a node kept after the
// document was reset or loaded anew still points into the tree it came from.
struct XmlNode {
    std::shared_ptr<pugi::xml_document> tree;
    pugi::xml_node node;

    explicit operator bool() const { return tree && node; }
    bool operator==(const XmlNode& other) const { return node == other.node; }
};

// A text the parser refuses as XML: where it stopped, besides the parser's own message.
class XmlParseError : public AppError {
public:
    XmlParseError(QString message, int line, int column) : AppError(std::move(message)), line_(line), column_(column) {}
    int line() const { return line_; }      // from 1
    int column() const { return column_; }  // character of the line, from 1

private:
    int line_;
    int column_;
};

// The XML document of the program (one per open document or list being merged).
// Files are written with the declaration version "1.0", encoding "GB2312", in GBK bytes,
// with no whitespace added between elements and every line end of a text as CR LF. Loading
// honours the declared encoding. A loaded tree equals the tree a load of its save reads.
class XmlDocument {
public:
    XmlDocument() = default;

    // Discards the tree and starts an empty document (declaration only, no root).
    void reset();

    // Replaces the tree with the parse of a file. On failure the previous tree stays as it
    // was and AppError carries the reason; a text that is no XML throws XmlParseError, whose
    // message is the parser's reason, "Line: n" and the failing line. Bytes
    // without a declaration must be UTF-8; a document with an element or attribute name, or a
    // CDATA section, that GBK cannot hold is refused, since no save of it could be read again.
    // What a save could not keep is dropped at once: characters XML forbids, the CR of a line
    // end given as a reference, a text that is blanks only.
    void load(const QString& path);
    void loadFromBytes(const QByteArray& bytes);

    // Writes the tree atomically (a temporary file renamed over the target).
    void save(const QString& path) const;
    QByteArray toBytes() const;

    bool isActive() const { return tree_ != nullptr; }
    // Name of the document element, "" when there is none.
    QString rootName() const;
    // The document element; a null node when there is none.
    XmlNode root() const;
    // The document element, created with the given tag when the document has none.
    XmlNode ensureRoot(const QString& tag);

    std::shared_ptr<pugi::xml_document> tree() const { return tree_; }

private:
    std::shared_ptr<pugi::xml_document> tree_;
};
