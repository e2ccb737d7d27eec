/*
 * Holds an open .docx in memory and answers questions about its main story. The constructor checks
 * and loads the file, and the main story is then reached through package(), mainXml() and body(),
 * which throw once close() has run. Bookmark lookups go through an index built at the first lookup
 * and kept until bookmarksChanged(). New bookmark and drawing ids come from counters set by one
 * scan. Besides the tree, the class keeps marks on nodes (inserted, typed, left empty, written
 * breaks) for the layout steps to ask about.
 */
#include "platform/word/package/Document.h"

#include "platform/AppError.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Selection.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace word {

using namespace ooxml;

namespace {

// Walks depth first, so the starts come out in document order, those in tables and nested elements
// too. The "first of a duplicated name" rule rests on this order.
void collectBookmarkStarts(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (is(n, "w:bookmarkStart"))
            out.push_back(n);
        else
            collectBookmarkStarts(n, out);
    }
}

int twipsAttribute(pugi::xml_node n, const char* name, int fallback) {
    const pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_int(fallback) : fallback;
}

}  // namespace

struct Document::Data {
    QString path;
    Package package = Package::create();
    QString mainPart;
    bool open = true;
    std::unique_ptr<Selection> selection;
    // Holds handles into the main part's tree: an edit that removes an indexed start must call
    // bookmarksChanged() before the next lookup.
    QHash<QString, pugi::xml_node> bookmarkIndex;
    bool indexValid = false;
    // Below zero, here and in nextDrawingId, means the document has not been scanned for its
    // highest id yet.
    int nextBookmarkId = -1;
    int nextDrawingId = -1;
    std::vector<pugi::xml_node> inserted;  // blocks of the main story that other files brought
    std::vector<pugi::xml_node> typed;     // runs the selection typed, in the order typed
    // The same runs as typed, for quick lookup. The sets of pointers know a node by its address in
    // the tree, so a copy of a marked node is not marked.
    std::unordered_set<const void*> typedSet;
    std::unordered_set<const void*> emptyPlaces;  // table rows left empty (leaveFamilyPlaceEmpty)
    std::unordered_set<const void*> writtenBreaks;  // line breaks the column fitting wrote
};

Document::Document(const QString& path) : d_(std::make_unique<Data>()) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw AppError(QStringLiteral("找不到 Word 文档“%1”").arg(QDir::toNativeSeparators(path)));
    if (LibreOffice::isLegacyWordFile(path))
        throw AppError(QStringLiteral("“%1”是旧版 Word 文档（.doc），只能打开 .docx 文档").arg(QDir::toNativeSeparators(path)));
    d_->path = info.absoluteFilePath();
    d_->package = Package::load(path);
    d_->mainPart = d_->package.partByType(QString(), kRelOfficeDocument);
    if (d_->mainPart.isEmpty() || !d_->package.contains(d_->mainPart))
        throw AppError(QStringLiteral("“%1”不是有效的 Word 文档").arg(QDir::toNativeSeparators(path)));
    // The prefix itself must be "w": the code compares whole names such as "w:p", so a document
    // binding the same namespace to another prefix would match nothing.
    const pugi::xml_node root = mainXml().document_element();
    if (!is(root, "w:document") || std::strcmp(root.attribute("xmlns:w").value(), kWordNs) != 0 ||
        !root.child("w:body"))
        throw AppError(QStringLiteral("“%1”不是本程序支持的 Word 文档格式").arg(QDir::toNativeSeparators(path)));
    d_->selection.reset(new Selection(*this));
}

Document::~Document() = default;

QString Document::path() const { return d_->path; }

void Document::requireOpen() const {
    if (!d_->open)
        throw AppError(QStringLiteral("Word 文档已经关闭"));
}

Selection& Document::selection() {
    requireOpen();
    return *d_->selection;
}

bool Document::isOpen() const { return d_->open; }

// path() and mainPart() still answer afterwards; whatever goes through package() throws.
void Document::close() {
    d_->open = false;
    d_->selection->forget();
    d_->package = Package::create();
    d_->bookmarkIndex.clear();
    // Sends a later lookup through body(), which throws, instead of letting the cleared index
    // answer that there is no such bookmark.
    d_->indexValid = false;
    d_->inserted.clear();
    d_->typed.clear();
    d_->typedSet.clear();
    d_->emptyPlaces.clear();
}

Package& Document::package() {
    requireOpen();
    return d_->package;
}

QString Document::mainPart() const { return d_->mainPart; }

pugi::xml_document& Document::mainXml() { return package().xml(d_->mainPart); }

pugi::xml_node Document::body() { return mainXml().document_element().child("w:body"); }

QByteArray Document::documentXml() { return serialize(mainXml()); }

void Document::saveAs(const QString& path) {
    requireOpen();
    d_->package.save(path);
}

void Document::bookmarksChanged() {
    d_->indexValid = false;
    d_->bookmarkIndex.clear();
}

// Without a valid index there is nothing to update: the next lookup walks the whole body and finds
// the new start.
void Document::bookmarkAdded(pugi::xml_node start) {
    const QString name = qs(start.attribute("w:name").value());
    if (d_->indexValid && !d_->bookmarkIndex.contains(name))  // the first of a duplicated name wins
        d_->bookmarkIndex.insert(name, start);
}

pugi::xml_node Document::findBookmarkStart(const QString& name) {
    if (!d_->indexValid) {
        std::vector<pugi::xml_node> starts;
        collectBookmarkStarts(body(), starts);
        for (const pugi::xml_node& s : starts) {
            const QString n = qs(s.attribute("w:name").value());
            if (!d_->bookmarkIndex.contains(n))  // the first of a duplicated name wins, as in Word
                d_->bookmarkIndex.insert(n, s);
        }
        d_->indexValid = true;
    }
    // A name not in the index gives a default-made node, which is the null node.
    return d_->bookmarkIndex.value(name);
}

bool Document::hasBookmark(const QString& name) { return !findBookmarkStart(name).empty(); }

// Walks the body afresh instead of reading the index, so duplicated names are each listed.
QList<BookmarkInfo> Document::bookmarks() {
    std::vector<pugi::xml_node> starts;
    collectBookmarkStarts(body(), starts);
    QList<BookmarkInfo> list;
    for (const pugi::xml_node& s : starts) {
        BookmarkInfo info;
        info.name = qs(s.attribute("w:name").value());
        info.collapsed = !collapsedBookmarkEnd(s).empty();
        const pugi::xml_node p = s.parent();
        if (is(p, "w:p") && hasNoContent(p)) {
            std::vector<pugi::xml_node> inParagraph;
            collectBookmarkStarts(p, inParagraph);
            // The count includes the bookmark itself, so a second one in the paragraph makes it 2
            // and neither stands alone.
            info.standsAlone = inParagraph.size() == 1;
        }
        list.append(info);
    }
    return list;
}

// Highest ids of 0, 3 and 5 give 6, then 7; a document without bookmarks starts at 0. The scan
// runs once, so ids written later without this counter are not seen.
int Document::nextBookmarkId() {
    if (d_->nextBookmarkId < 0) {
        int max = -1;
        for (pugi::xpath_node n : mainXml().select_nodes("//w:bookmarkStart | //w:bookmarkEnd"))
            max = std::max(max, n.node().attribute("w:id").as_int(-1));
        d_->nextBookmarkId = max + 1;
    }
    return d_->nextBookmarkId++;
}

int Document::nextDrawingId() {
    if (d_->nextDrawingId < 0) {
        int max = 0;
        // Matched by local name, whatever prefix the drawing's namespace has. With none found the
        // first id is 1.
        for (pugi::xpath_node n : mainXml().select_nodes("//*[local-name()='docPr']"))
            max = std::max(max, n.node().attribute("id").as_int(0));
        d_->nextDrawingId = max + 1;
    }
    return d_->nextDrawingId++;
}

// Missing elements read as null nodes, so each value falls back by itself: 11906 - 1800 - 1800 - 0
// = 8306. A page 4000 wide with those margins would leave 400, not above 720, and gives 8306 too.
int Document::textWidth() {
    const pugi::xml_node sect = body().child("w:sectPr");
    const pugi::xml_node size = sect.child("w:pgSz");
    const pugi::xml_node margins = sect.child("w:pgMar");
    const int width = twipsAttribute(size, "w:w", 11906) - twipsAttribute(margins, "w:left", 1800) -
                      twipsAttribute(margins, "w:right", 1800) - twipsAttribute(margins, "w:gutter", 0);
    return width > 720 ? width : 8306;
}

void Document::markInserted(pugi::xml_node block) { d_->inserted.push_back(block); }

const std::vector<pugi::xml_node>& Document::insertedBlocks() const { return d_->inserted; }

// Climbs from the node itself to the root, so a block counts as inserted along with everything
// inside it.
bool Document::isInserted(pugi::xml_node node) const {
    for (pugi::xml_node n = node; n; n = n.parent())
        if (std::find(d_->inserted.begin(), d_->inserted.end(), n) != d_->inserted.end())
            return true;
    return false;
}

void Document::markTyped(pugi::xml_node run) {
    d_->typed.push_back(run);
    d_->typedSet.insert(run.internal_object());
}

bool Document::isTyped(pugi::xml_node run) const { return d_->typedSet.count(run.internal_object()) > 0; }

void Document::markEmptyPlace(pugi::xml_node row) { d_->emptyPlaces.insert(row.internal_object()); }

bool Document::isEmptyPlace(pugi::xml_node row) const { return d_->emptyPlaces.count(row.internal_object()) > 0; }

const std::vector<pugi::xml_node>& Document::typedRuns() const { return d_->typed; }

void Document::markWrittenBreak(pugi::xml_node br) { d_->writtenBreaks.insert(br.internal_object()); }

bool Document::isWrittenBreak(pugi::xml_node br) const { return d_->writtenBreaks.count(br.internal_object()) > 0; }

}  // namespace word
