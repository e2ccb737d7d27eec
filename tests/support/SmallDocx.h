/*
 * Builds the XML of a paragraph or a table as strings, packs it with fixed package parts into a
 * zip, and hands the result back as bytes. paragraph() and table() give markup; bytes() sets such
 * markup into a document part, zips it in a temporary folder and picks the file up again through
 * read(). writeText() chains these steps for a file of the caller's, while writeOdt() zips
 * straight to its path. Text goes into the markup unescaped, so a caller must give an ampersand or
 * a less-than sign as its XML entity.
 */
#pragma once
// Small Word files made by the tests: a minimal package whose body is the markup given.
#include "platform/ZipArchive.h"

#include <QByteArray>
#include <QPair>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace smalldocx {

// With an empty style the paragraph properties are left out altogether, rather than naming a style
// with no name.
inline QString paragraph(const QString& text, const QString& style = {}) {
    const QString props = style.isEmpty() ? QString() : QStringLiteral("<w:pPr><w:pStyle w:val=\"%1\"/></w:pPr>").arg(style);
    // One arg() call fills both places, so a mark such as %2 inside the style stays as written;
    // chained calls would fill it with the text. The preserve attribute keeps blanks at the text's
    // ends.
    return QStringLiteral("<w:p>%1<w:r><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>").arg(props, text);
}

// A table of one paragraph per cell.
inline QString table(const QList<QStringList>& rows) {
    QString xml = QStringLiteral("<w:tbl><w:tblPr/><w:tblGrid/>");
    for (const QStringList& row : rows) {
        xml += QStringLiteral("<w:tr>");
        // WordprocessingML wants a paragraph in each cell, so an empty string still yields one.
        // Rows are not padded to one length: {{a, b}, {c}} gives a row of two cells, then a row of
        // one.
        for (const QString& cell : row)
            xml += QStringLiteral("<w:tc><w:tcPr/>") + paragraph(cell) + QStringLiteral("</w:tc>");
        xml += QStringLiteral("</w:tr>");
    }
    return xml + QStringLiteral("</w:tbl>");
}

// A file that cannot be opened gives empty bytes, the same as an empty file, so a caller cannot
// tell the two apart.
inline QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes of a .docx whose w:body holds body.
inline QByteArray bytes(const QString& body) {
    // ZipArchive::write works on a path, so the package needs a real file for a moment. The folder
    // goes when dir leaves scope, after the return value has been read from it.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.docx"));
    ZipArchive::write(
        path,
        {{QStringLiteral("[Content_Types].xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/word/document.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
         {QStringLiteral("_rels/.rels"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"word/document.xml\"/></Relationships>"},
         {QStringLiteral("word/document.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
              body.toUtf8() + "</w:body></w:document>"}});
    return read(path);
}

// Replaces what the file held, but does not make a missing folder. It is true only when the count
// written equals the data's size, so empty data written to an opened file counts as success.
inline bool write(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A .docx at path with one paragraph of text.
inline QByteArray writeText(const QString& path, const QString& text) {
    const QByteArray data = bytes(paragraph(text));
    write(path, data);
    // These are the bytes as built, not read back from path.
    return data;
}

// An ODF text document (as Writer saves one) of one paragraph; with a property, its meta.xml
// holds it as a user-defined one (name, value), as Writer keeps a document's custom properties.
inline QByteArray writeOdt(const QString& path, const QString& text, const QPair<QString, QString>& property = {}) {
    // The manifest must list meta.xml exactly when that member is in the package, so its entry
    // hangs on the same test of the property's name as the append below. With the property (k, v)
    // there are four members; with none, three.
    QList<ZipArchive::MemberData> members{
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
         {QStringLiteral("META-INF/manifest.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
          "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
          "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
          "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>" +
              QByteArray(property.first.isEmpty() ? "" : "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>") +
              "</manifest:manifest>"},
         {QStringLiteral("content.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
          "<office:body><office:text><text:p>" +
              text.toUtf8() + "</text:p></office:text></office:body></office:document-content>"}};
    // Only the name decides: a property with a name and an empty value is still written. Appending
    // at the end leaves the mimetype in first place.
    if (!property.first.isEmpty())
        members.append({QStringLiteral("meta.xml"),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-meta "
                        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                        "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" office:version=\"1.2\"><office:meta>"
                        "<meta:user-defined meta:name=\"" + property.first.toUtf8() + "\">" + property.second.toUtf8() +
                            "</meta:user-defined></office:meta></office:document-meta>"});
    ZipArchive::write(path, members, 0);  // stored, the mimetype first, as ODF asks
    return read(path);
}

}  // namespace smalldocx
