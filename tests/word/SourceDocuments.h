#pragma once
#include "WordTestSupport.h"
#include "platform/word/package/Package.h"

#include <QByteArray>
#include <QString>

// Word files as other word processors and converters write them, made by the tests: the rich
// companion file of an application, and small sources that each carry one kind of content
// the insertion must carry over faithfully.
namespace wordtest {

// Relationship types and content types the sources use.
QString relType(const char* name);  // "image" -> ".../officeDocument/2006/relationships/image"
extern const char* const kDiagramDrawingRel;
extern const char* const kMainContentType;

// A .docx whose main part's root holds namespace declarations only (no markup-compatibility
// attributes), as converters and older LibreOffice write it. body is the content of w:body;
// the prefixes w, r, wp, a, pic, v, o, dgm are declared on the root.
class SourceDocument {
public:
    explicit SourceDocument(const QString& body);
    word::Package& package() { return package_; }
    // A part with its content type and a relationship to it from the part from.
    void addPart(const QString& name, const QByteArray& content, const QString& contentType, const QString& from,
                 const QString& id, const QString& type);
    void addExternal(const QString& from, const QString& id, const QString& type, const QString& target);
    QString save(const Workspace& space, const QString& name) const;

private:
    word::Package package_;
};

// A small PNG picture.
QByteArray pngPicture();
// A paragraph holding an inline picture whose a:blip refers to the relationship id.
QString pictureParagraph(const QString& blipAttribute, const QString& id);

// A paragraph holding a hyperlink by relationship id.
QString hyperlinkParagraph(const QString& id, const QString& text);
// A paragraph holding a VML picture (as older writers store pictures) of the relationship id.
QString vmlPictureParagraph(const QString& id);
// A paragraph whose footnote (id 1) holds a hyperlink to url, and the footnotes part for it,
// related from the main part by mainId. The footnotes part binds the relationships namespace
// to a prefix of its own, "rel".
QString footnoteLinkParagraph(const QString& text);
void addLinkedFootnote(SourceDocument& source, const QString& mainId, const QString& url);

// A list paragraph whose numbering names an abstract numbering the file lacks, and the
// numbering part for it, related from the main part by mainId: its insertion must fail.
QString undefinedListParagraph();
void addUndefinedList(SourceDocument& source, const QString& mainId);

// A paragraph holding a complex field whose code stands in the runs given, then its result.
QString complexField(const QStringList& codeRuns, const QString& result = QStringLiteral("1"));

// The companion file of an application: headings, bold text, a numbered and a bulleted list
// (five list paragraphs), a table, a style of its own ("CompanionBody"), a picture, and the
// bookmark "title1" that the application template holds too. Made by the template tool.
QString richCompanion(const Workspace& space);
// Parts of richCompanion checked after an insertion.
inline constexpr const char* kRichPicturePart = "word/media/image1.png";

// A companion with a SmartArt diagram: data, layout, style and colours parts, and the drawing
// part that the data part names by a relationship of the main part. drawingText: the shape's text.
QString smartArtCompanion(const Workspace& space, const QString& drawingText);
// The drawing part of smartArtCompanion's diagram.
QByteArray smartArtDrawing(const QString& drawingText);

// The same body in the Strict form of Office Open XML (other namespaces and relationship types).
QString strictCompanion(const Workspace& space, const QString& text);

// A file that starts with the signature of a binary Word 97 document.
QString legacySignatureFile(const Workspace& space);

}  // namespace wordtest
