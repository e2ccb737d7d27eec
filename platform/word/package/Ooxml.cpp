/*
 * Loads, edits and writes WordprocessingML parts as pugixml trees, and reads text back out of
 * them. parse() keeps a part's XML declaration as a node, and serialize() looks for that node to
 * decide whether it has to write a declaration of its own. The order tables feed insertOrdered(),
 * called directly or through ensureChild(), so that a new property lands at its place in the
 * schema sequence. The text helpers walk a subtree depth first. No function keeps state between
 * calls; they work on the tree they are given.
 */
#include "platform/word/package/Ooxml.h"

#include "platform/AppError.h"

#include <cstring>

namespace word::ooxml {

namespace {

// Bridges pugixml's output to a callback. It holds put by reference, so the function must outlive
// the writer. pugixml passes chunks of its own buffer, so put has to use or copy the bytes before
// it returns.
struct PieceWriter : pugi::xml_writer {
    explicit PieceWriter(const std::function<void(const char*, qint64)>& put) : put(put) {}
    void write(const void* bytes, size_t size) override { put(static_cast<const char*>(bytes), static_cast<qint64>(size)); }
    const std::function<void(const char*, qint64)>& put;
};

// Position of name in order, or -1 when it is not listed.
int indexIn(std::initializer_list<const char*> order, const char* name) {
    int i = 0;
    for (const char* n : order) {
        if (std::strcmp(n, name) == 0)
            return i;
        ++i;
    }
    return -1;
}

}  // namespace

// insertOrdered() compares positions in these lists, so moving an entry changes where new elements
// land. The lists are namespace-scope objects whose arrays live until the program ends, so copies
// passed by value stay valid.
const std::initializer_list<const char*> kRunPropertyOrder = {
    "w:rStyle", "w:rFonts", "w:b",     "w:bCs",      "w:i",          "w:iCs",   "w:caps",      "w:smallCaps",
    "w:strike", "w:dstrike", "w:outline", "w:shadow", "w:emboss",     "w:imprint", "w:noProof", "w:snapToGrid",
    "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w",         "w:kern",  "w:position",  "w:sz",
    "w:szCs",   "w:highlight", "w:u",    "w:effect",   "w:bdr",        "w:shd",   "w:fitText",   "w:vertAlign",
    "w:rtl",    "w:cs",      "w:em",     "w:lang",     "w:eastAsianLayout", "w:specVanish", "w:oMath"};

// w:rPr, w:sectPr and w:pPrChange close the list, so a new paragraph property goes in front of
// them: w:jc (position 26) added to a w:pPr holding w:pStyle (0) and w:rPr (33) lands between the
// two.
const std::initializer_list<const char*> kParagraphPropertyOrder = {
    "w:pStyle",      "w:keepNext",  "w:keepLines",  "w:pageBreakBefore", "w:framePr",  "w:widowControl",
    "w:numPr",       "w:suppressLineNumbers", "w:pBdr", "w:shd",        "w:tabs",     "w:suppressAutoHyphens",
    "w:kinsoku",     "w:wordWrap",  "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN",
    "w:bidi",        "w:adjustRightInd", "w:snapToGrid", "w:spacing",    "w:ind",      "w:contextualSpacing",
    "w:mirrorIndents", "w:suppressOverlap", "w:jc",  "w:textDirection", "w:textAlignment", "w:textboxTightWrap",
    "w:outlineLvl",  "w:divId",     "w:cnfStyle",   "w:rPr",          "w:sectPr",   "w:pPrChange"};

const std::initializer_list<const char*> kCellPropertyOrder = {
    "w:cnfStyle", "w:tcW",      "w:gridSpan",      "w:hMerge",    "w:vMerge", "w:tcBorders", "w:shd",
    "w:noWrap",   "w:tcMar",    "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"};

// CT_Settings up to the protection element; later elements need no fixed place here.
const std::initializer_list<const char*> kSettingsOrder = {
    "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
    "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
    "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
    "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
    "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
    "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
    "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
    "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves", "w:doNotTrackFormatting", "w:documentProtection"};

void parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& partName) {
    // Whitespace-only text is kept where it is an element's only content: "<w:t> </w:t>" is a blank.
    const auto result = doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
                                        pugi::encoding_auto);
    if (!result)
        throw AppError(QStringLiteral("Word 文档的部件“%1”不是有效的 XML：%2")
                           .arg(partName, QString::fromUtf8(result.description())));
}

void serialize(const pugi::xml_document& doc, const std::function<void(const char*, qint64)>& put) {
    // Raw output adds no indentation or line breaks between elements, so saving brings in no
    // whitespace that the tree does not hold.
    unsigned flags = pugi::format_raw;
    if (doc.first_child().type() != pugi::node_declaration) {
        // pugixml would otherwise write a declaration of its own after the one put here, and XML
        // allows a single one at the very start. An empty document takes this branch too, as its
        // null first child is no declaration.
        flags |= pugi::format_no_declaration;
        static constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
        // sizeof counts the closing NUL, which must not reach the output.
        put(kDeclaration, sizeof kDeclaration - 1);
    }
    PieceWriter writer(put);
    doc.save(writer, "", flags, pugi::encoding_utf8);
}

QByteArray serialize(const pugi::xml_document& doc) {
    QByteArray data;
    serialize(doc, [&data](const char* bytes, qint64 size) { data.append(bytes, static_cast<qsizetype>(size)); });
    return data;
}

// The result points into the argument, so it lives no longer than that string.
const char* localName(const char* qualifiedName) {
    const char* colon = std::strchr(qualifiedName, ':');
    return colon ? colon + 1 : qualifiedName;
}

// Walks the siblings after start, comparing ids as text. End markers with another id are passed
// over, so overlapping bookmarks work: for start 1, start 2, end 2, end 1, the call on start 1
// finds end 1. The first element that is no marker, such as a w:r, ends the search with a null
// node.
pugi::xml_node collapsedBookmarkEnd(pugi::xml_node start) {
    const char* id = start.attribute("w:id").value();
    for (pugi::xml_node n = start.next_sibling(); n; n = n.next_sibling()) {
        if (is(n, "w:bookmarkEnd") && std::strcmp(n.attribute("w:id").value(), id) == 0)
            return n;
        const bool marker = n.type() != pugi::node_element || is(n, "w:bookmarkStart") || is(n, "w:bookmarkEnd") ||
                            is(n, "w:proofErr") || is(n, "w:permStart") || is(n, "w:permEnd");
        if (!marker)
            return {};
    }
    return {};
}

// A w:b without w:val is on. The values "0", "false" and "off" switch it off, and other values
// count as on.
bool isOn(pugi::xml_node property) {
    if (!property)
        return false;
    const pugi::xml_attribute v = property.attribute("w:val");
    if (!v)
        return true;
    const std::string s = v.value();
    return !(s == "0" || s == "false" || s == "off");
}

// Scans for the first child that ranks after name and inserts in front of it. With w:rFonts (1)
// and w:i (4) present, a new w:b (2) passes w:rFonts and lands before w:i. A child of equal rank
// is passed, so a second element of the same name follows the first; use ensureChild() to avoid
// duplicates.
pugi::xml_node insertOrdered(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order) {
    const int rank = indexIn(order, name);
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Children missing from order are later ones (extensions, revision records).
        const int childRank = indexIn(order, child.name());
        // A name that is not in order has rank -1, never meets this condition and is appended at
        // the end.
        if (rank >= 0 && (childRank < 0 || childRank > rank))
            return parent.insert_child_before(name, child);
    }
    return parent.append_child(name);
}

pugi::xml_node ensureChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order) {
    if (pugi::xml_node existing = parent.child(name))
        return existing;
    return insertOrdered(parent, name, order);
}

void unsupported(const QString& what) {
    throw AppError(QStringLiteral("Word 文档操作不受支持：%1").arg(what));
}

QString withoutForbiddenCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A valid surrogate pair is copied whole and ++i steps over its second half, which would
        // otherwise be looked at alone and dropped. The size test comes first so that a high
        // surrogate at the end of the text reads nothing beyond it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            clean.append(c).append(text.at(++i));
        else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF))
            clean.append(c);
    }
    return clean;
}

namespace {

// Adds text in document order. firstParagraph is shared by the whole recursion, so the newline
// goes before each paragraph but the first, whatever the nesting: two table cells holding "A" and
// "B" give "A\nB", and an empty paragraph between them gives "A\n\nB".
void collectText(pugi::xml_node node, QString& text, bool& firstParagraph) {
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (is(n, "w:p")) {
            if (!firstParagraph)
                text += QLatin1Char('\n');
            firstParagraph = false;
        } else if (is(n, "w:t")) {
            text += qs(n.text().get());
            continue;
        } else if (is(n, "w:tab")) {
            text += QLatin1Char('\t');
            continue;
        }
        collectText(n, text, firstParagraph);
    }
}

// Stops at the first match at any depth. Elements count by name alone, so a w:t without characters
// is content as well.
bool containsContent(pugi::xml_node node) {
    static const char* const kContent[] = {"w:t", "w:tab", "w:br", "w:cr", "w:sym", "w:drawing", "w:pict", "w:object"};
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        for (const char* name : kContent)
            if (std::strcmp(n.name(), name) == 0)
                return true;
        if (containsContent(n))
            return true;
    }
    return false;
}

}  // namespace

QString plainText(pugi::xml_node node) {
    QString text;
    bool firstParagraph = true;
    collectText(node, text, firstParagraph);
    return text;
}

bool hasNoContent(pugi::xml_node paragraph) { return !containsContent(paragraph); }

}  // namespace word::ooxml
