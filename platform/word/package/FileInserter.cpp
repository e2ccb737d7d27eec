#include "platform/word/package/FileInserter.h"

#include "platform/AppError.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/FieldCode.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <vector>

namespace word {

using namespace ooxml;

namespace {

// Parts that hold annotations referred to by id from the story: comments, footnotes, endnotes.
struct NoteKind {
    const char* element;      // w:comment
    const char* root;         // w:comments
    const char* relType;
    const char* contentType;
    const char* defaultPart;
    bool hasSeparators;       // footnotes and endnotes carry separator notes of their own
};

const NoteKind kComments{"w:comment", "w:comments",
                         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments",
                         "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml",
                         "word/comments.xml", false};
const NoteKind kFootnotes{"w:footnote", "w:footnotes",
                          "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes",
                          "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml",
                          "word/footnotes.xml", true};
const NoteKind kEndnotes{"w:endnote", "w:endnotes",
                         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes",
                         "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml",
                         "word/endnotes.xml", true};

QByteArray emptyPart(const char* root) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<") + root + " xmlns:w=\"" +
           kWordNs + "\"/>";
}

const char kRelDiagramData[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramData";
// The Strict form of Office Open XML names its relationship types (and namespaces) under this.
const char kStrictBase[] = "http://purl.oclc.org/ooxml/";
// LibreOffice's own cross-reference targets: the name must keep starting with these.
const char* const kKeptBookmarkPrefixes[] = {"__RefHeading__", "__RefNumPara__"};

pugi::xml_node childWithAttribute(pugi::xml_node parent, const char* name, const char* attribute, const QString& value) {
    const std::string v = utf8(value);
    for (pugi::xml_node c : parent.children(name))
        if (v == c.attribute(attribute).value())
            return c;
    return {};
}

int maxAttribute(pugi::xml_node parent, const char* name, const char* attribute) {
    int max = 0;
    for (pugi::xml_node c : parent.children(name))
        max = std::max(max, c.attribute(attribute).as_int(0));
    return max;
}

void setAttribute(pugi::xml_node n, const char* name, const QString& value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    a.set_value(utf8(value).c_str());
}

// Namespace declarations of from's root that to's root binds to another namespace.
void checkNamespaces(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_attribute a : from.attributes()) {
        if (std::strncmp(a.name(), "xmlns:", 6) != 0)
            continue;
        const pugi::xml_attribute existing = to.attribute(a.name());
        if (existing && std::strcmp(existing.value(), a.value()) != 0)
            unsupported(QStringLiteral("插入文件的命名空间前缀“%1”与文档冲突").arg(qs(a.name() + 6)));
    }
}

// Adds the namespace declarations of from's root that to's root lacks, and joins the
// prefixes that markup compatibility may ignore.
void mergeNamespaces(pugi::xml_node from, pugi::xml_node to) {
    checkNamespaces(from, to);
    for (pugi::xml_attribute a : from.attributes())
        if (std::strncmp(a.name(), "xmlns:", 6) == 0 && !to.attribute(a.name()))
            to.append_attribute(a.name()).set_value(a.value());
    const QStringList ignorable = qs(from.attribute("mc:Ignorable").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ignorable.isEmpty())
        return;
    QStringList joined = qs(to.attribute("mc:Ignorable").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& prefix : ignorable)
        if (!joined.contains(prefix) && to.attribute(utf8(QStringLiteral("xmlns:") + prefix).c_str()))
            joined.append(prefix);
    if (!joined.isEmpty())
        setAttribute(to, "mc:Ignorable", joined.join(QLatin1Char(' ')));
}

// Prefixes ("r:") bound to the relationships namespace anywhere in a part: on its root or on
// any element below, wherever the writer put the declarations.
QSet<QByteArray> relationshipPrefixes(const pugi::xml_document& part) {
    QSet<QByteArray> prefixes;
    std::vector<pugi::xml_node> pending{part.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node n = pending.back();
        pending.pop_back();
        for (pugi::xml_attribute a : n.attributes())
            if (std::strncmp(a.name(), "xmlns:", 6) == 0 && std::strcmp(a.value(), kRelNs) == 0)
                prefixes.insert(QByteArray(a.name() + 6) + ':');
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                pending.push_back(c);
    }
    return prefixes;
}

// Merges a source package into the target document. The main story is built apart and put in
// last, so a failure leaves it untouched; the other parts are restored by the caller.
class Merger {
public:
    Merger(Document& target, Package& source) : target_(target), dst_(target.package()), src_(source) {}

    void insertBefore(pugi::xml_node at) {
        srcMain_ = src_.partByType(QString(), kRelOfficeDocument);
        const pugi::xml_node srcRoot = srcMain_.isEmpty() ? pugi::xml_node() : src_.xml(srcMain_).document_element();
        if (!is(srcRoot, "w:document") || std::strcmp(srcRoot.attribute("xmlns:w").value(), kWordNs) != 0)
            unsupported(QStringLiteral("要插入的文件不是本程序支持的 Word 文档格式"));
        dstMain_ = target_.mainPart();
        const pugi::xml_node dstRoot = target_.mainXml().document_element();
        checkNamespaces(srcRoot, dstRoot);

        pugi::xml_document staged;
        pugi::xml_node blocks = staged.append_child("w:body");
        for (pugi::xml_node block : srcRoot.child("w:body").children())
            if (block.type() == pugi::node_element && !is(block, "w:sectPr"))
                blocks.append_copy(block);
        fixup(blocks, srcMain_, dstMain_);

        mergeNamespaces(srcRoot, dstRoot);
        // Two tables one after the other are one table to a word processor: a file that starts
        // with a table, under a table of the form, gets a paragraph between them.
        if (is(blocks.first_child(), "w:tbl") && is(at.previous_sibling(), "w:tbl"))
            target_.markInserted(at.parent().insert_child_before("w:p", at));
        for (pugi::xml_node block : blocks.children())
            target_.markInserted(at.parent().insert_copy_before(block, at));
        target_.bookmarksChanged();
    }

private:
    struct Parts {
        const QString& src;
        const QString& dst;
    };

    void fixup(pugi::xml_node subtree, const QString& srcPart, const QString& dstPart) {
        std::vector<pugi::xml_node> removals;
        fixupNode(subtree, {srcPart, dstPart}, removals);
        for (pugi::xml_node& n : removals)
            n.parent().remove_child(n);
        fieldcode::renameInFields(subtree, [this](const QString& name) { return bookmarkReference(name); });
    }

    void fixupNode(pugi::xml_node n, const Parts& parts, std::vector<pugi::xml_node>& removals) {
        if (n.type() != pugi::node_element)
            return;
        if (fixupElement(n, parts)) {
            removals.push_back(n);
            return;
        }
        fixupAttributes(n, parts);
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            fixupNode(c, parts, removals);
    }

    // Rewrites one element's references; true when the element is to be left out.
    bool fixupElement(pugi::xml_node n, const Parts& parts) {
        const char* name = n.name();
        if (is(n, "w:sectPr"))
            return true;
        if (is(n, "w:id") && is(n.parent(), "w:sdtPr"))
            return true;  // content control ids must be unique; Word assigns new ones
        if (is(n, "w:pStyle") || is(n, "w:rStyle") || is(n, "w:tblStyle"))
            setAttribute(n, "w:val", style(val(n)));
        else if (is(n, "w:numId") && is(n.parent(), "w:numPr"))
            setAttribute(n, "w:val", numbering(val(n)));
        else if (is(n, "w:bookmarkStart")) {
            const QString oldId = qs(n.attribute("w:id").value());
            if (qs(n.attribute("w:name").value()) == QLatin1String("_GoBack")) {
                droppedBookmarks_.insert(oldId);
                return true;
            }
            setAttribute(n, "w:name", bookmarkName(qs(n.attribute("w:name").value())));
            setAttribute(n, "w:id", bookmarkId(oldId));
        } else if (is(n, "w:bookmarkEnd")) {
            const QString oldId = qs(n.attribute("w:id").value());
            if (droppedBookmarks_.contains(oldId))
                return true;
            setAttribute(n, "w:id", bookmarkId(oldId));
        } else if (is(n, "w:hyperlink") && n.attribute("w:anchor") && !hasRelationshipId(n, parts.src)) {
            // With a relationship the anchor is a place in the linked document: not ours to rename.
            setAttribute(n, "w:anchor", bookmarkReference(qs(n.attribute("w:anchor").value())));
        } else if (is(n, "w:commentRangeStart") || is(n, "w:commentRangeEnd") || is(n, "w:commentReference")) {
            return !renumberNote(n, kComments);
        } else if (is(n, "w:footnoteReference")) {
            return !renumberNote(n, kFootnotes);
        } else if (is(n, "w:endnoteReference")) {
            return !renumberNote(n, kEndnotes);
        } else if (std::strcmp(localName(name), "docPr") == 0) {
            n.attribute("id").set_value(target_.nextDrawingId());
        } else if (is(n, "w:lvlPicBulletId")) {
            return true;  // picture bullets are not carried over; the level's text bullet remains
        }
        return false;
    }

    void fixupAttributes(pugi::xml_node n, const Parts& parts) {
        const QSet<QByteArray> prefixes = relationshipPrefixes(parts.src);
        for (pugi::xml_attribute a = n.first_attribute(); a;) {
            const pugi::xml_attribute next = a.next_attribute();
            if (isRelationshipAttribute(a, prefixes)) {
                const QString id = relationship(parts.src, parts.dst, qs(a.value()));
                if (id.isEmpty())
                    n.remove_attribute(a);  // the source refers to nothing: never to a part of the target
                else
                    a.set_value(utf8(id).c_str());
            } else if (std::strcmp(a.name(), "w14:paraId") == 0 || std::strcmp(a.name(), "w14:textId") == 0) {
                n.remove_attribute(a);  // must be unique in the document; optional
            }
            a = next;
        }
    }

    static bool isRelationshipAttribute(pugi::xml_attribute a, const QSet<QByteArray>& prefixes) {
        const char* colon = std::strchr(a.name(), ':');
        return colon && prefixes.contains(QByteArray(a.name(), static_cast<qsizetype>(colon - a.name() + 1)));
    }

    bool hasRelationshipId(pugi::xml_node n, const QString& srcPart) {
        for (pugi::xml_attribute a : n.attributes())
            if (isRelationshipAttribute(a, relationshipPrefixes(srcPart)) && std::strcmp(localName(a.name()), "id") == 0)
                return true;
        return false;
    }

    const QSet<QByteArray>& relationshipPrefixes(const QString& srcPart) {
        auto it = relPrefixes_.find(srcPart);
        if (it == relPrefixes_.end())
            it = relPrefixes_.insert(srcPart, word::relationshipPrefixes(src_.xml(srcPart)));
        return *it;
    }

    // ---- styles: matched by type and name (the target's win), copied when missing.
    QString style(const QString& id) {
        if (id.isEmpty())
            return id;
        if (styleMap_.contains(id))
            return styleMap_.value(id);
        const QString srcStyles = src_.partByType(srcMain_, kRelStyles);
        const pugi::xml_node srcStyle =
            srcStyles.isEmpty() ? pugi::xml_node()
                                : childWithAttribute(src_.xml(srcStyles).document_element(), "w:style", "w:styleId", id);
        if (!srcStyle) {
            styleMap_.insert(id, id);
            return id;
        }
        const QString dstStyles = ensurePart(kRelStyles, "word/styles.xml", "w:styles", kCtStyles);
        pugi::xml_node dstRoot = dst_.xml(dstStyles).document_element();
        const QString type = qs(srcStyle.attribute("w:type").value());
        const QString name = val(srcStyle.child("w:name"));
        for (pugi::xml_node s : dstRoot.children("w:style"))
            if (qs(s.attribute("w:type").value()) == type && !name.isEmpty() &&
                val(s.child("w:name")).compare(name, Qt::CaseInsensitive) == 0) {
                styleMap_.insert(id, qs(s.attribute("w:styleId").value()));
                return styleMap_.value(id);
            }
        QString newId = id;
        for (int n = 2; childWithAttribute(dstRoot, "w:style", "w:styleId", newId); ++n)
            newId = id + QStringLiteral("_%1").arg(n);
        styleMap_.insert(id, newId);
        mergeNamespaces(src_.xml(srcStyles).document_element(), dstRoot);
        pugi::xml_node copy = dstRoot.append_copy(srcStyle);
        copy.remove_attribute("w:default");  // the target keeps its own defaults
        setAttribute(copy, "w:styleId", newId);
        for (const char* link : {"w:basedOn", "w:next", "w:link"})
            if (pugi::xml_node l = copy.child(link))
                setAttribute(l, "w:val", style(val(l)));
        fixup(copy, srcStyles, dstStyles);
        return newId;
    }

    // ---- numbering: each list used gets a new concrete and abstract numbering in the target.
    QString numbering(const QString& numId) {
        if (numId == QLatin1String("0") || numId.isEmpty())
            return numId;
        if (numMap_.contains(numId))
            return numMap_.value(numId);
        const QString srcPart = src_.partByType(srcMain_, kRelNumbering);
        const pugi::xml_node srcRoot = srcPart.isEmpty() ? pugi::xml_node() : src_.xml(srcPart).document_element();
        const pugi::xml_node srcNum = childWithAttribute(srcRoot, "w:num", "w:numId", numId);
        if (!srcNum) {
            numMap_.insert(numId, QStringLiteral("0"));  // a list the file does not define: no list
            return numMap_.value(numId);
        }
        const QString dstPart = ensurePart(kRelNumbering, "word/numbering.xml", "w:numbering", kCtNumbering);
        pugi::xml_node dstRoot = dst_.xml(dstPart).document_element();
        mergeNamespaces(srcRoot, dstRoot);
        const QString abstractId = abstractNumbering(val(srcNum.child("w:abstractNumId")), srcPart, dstPart);
        const QString newId = QString::number(maxAttribute(dstRoot, "w:num", "w:numId") + 1);
        numMap_.insert(numId, newId);
        const pugi::xml_node cleanup = dstRoot.child("w:numIdMacAtCleanup");
        pugi::xml_node copy = cleanup ? dstRoot.insert_copy_before(srcNum, cleanup) : dstRoot.append_copy(srcNum);
        setAttribute(copy, "w:numId", newId);
        setAttribute(copy.child("w:abstractNumId"), "w:val", abstractId);
        fixup(copy, srcPart, dstPart);
        return newId;
    }

    QString abstractNumbering(const QString& id, const QString& srcPart, const QString& dstPart) {
        if (abstractMap_.contains(id))
            return abstractMap_.value(id);
        const pugi::xml_node srcAbstract =
            childWithAttribute(src_.xml(srcPart).document_element(), "w:abstractNum", "w:abstractNumId", id);
        if (!srcAbstract)
            unsupported(QStringLiteral("插入文件的编号定义不完整"));
        pugi::xml_node dstRoot = dst_.xml(dstPart).document_element();
        const QString newId = QString::number(maxAttribute(dstRoot, "w:abstractNum", "w:abstractNumId") + 1);
        abstractMap_.insert(id, newId);
        // Abstract numberings precede the concrete ones.
        pugi::xml_node firstNum = dstRoot.child("w:num") ? dstRoot.child("w:num") : dstRoot.child("w:numIdMacAtCleanup");
        pugi::xml_node copy = firstNum ? dstRoot.insert_copy_before(srcAbstract, firstNum) : dstRoot.append_copy(srcAbstract);
        setAttribute(copy, "w:abstractNumId", newId);
        if (pugi::xml_node nsid = copy.child("w:nsid")) {
            // The list identity must not coincide with a list of the target.
            for (pugi::xml_node other : dstRoot.children("w:abstractNum"))
                if (other != copy && std::strcmp(other.child("w:nsid").attribute("w:val").value(), val(nsid).toUtf8().constData()) == 0) {
                    setAttribute(nsid, "w:val", QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')).toUpper());
                    break;
                }
        }
        for (const char* link : {"w:styleLink", "w:numStyleLink"})
            if (pugi::xml_node l = copy.child(link))
                setAttribute(l, "w:val", style(val(l)));
        fixup(copy, srcPart, dstPart);
        return newId;
    }

    // ---- relationships and the parts they point to. "" for an id the source part lacks.
    QString relationship(const QString& srcPart, const QString& dstPart, const QString& id) {
        const QString key = srcPart + QLatin1Char('|') + dstPart + QLatin1Char('|') + id;
        if (const auto known = relMap_.constFind(key); known != relMap_.constEnd())
            return *known;
        const std::optional<Package::Relationship> r = src_.relationship(srcPart, id);
        QString newId;
        if (r && r->external) {
            newId = dst_.addRelationship(dstPart, r->type, r->target, true);
        } else if (r) {
            const QString copied = part(Package::resolve(srcPart, r->target));
            newId = dst_.addRelationship(dstPart, r->type, Package::relativeTarget(dstPart, copied));
            relMap_.insert(key, newId);
            if (r->type == QLatin1String(kRelDiagramData))
                rebindDiagramDrawing(srcPart, dstPart, copied);
        }
        relMap_.insert(key, newId);
        return newId;
    }

    // A SmartArt data part names its drawing by a relationship of the part that holds the
    // diagram (dataModelExt/@relId): that relationship comes along under its new id.
    void rebindDiagramDrawing(const QString& srcPart, const QString& dstPart, const QString& dataPart) {
        if (reboundDiagrams_.contains(dataPart))
            return;
        reboundDiagrams_.insert(dataPart);
        for (pugi::xpath_node ext : dst_.xml(dataPart).select_nodes("//*[local-name()='dataModelExt'][@relId]")) {
            pugi::xml_node n = ext.node();
            const QString id = relationship(srcPart, dstPart, qs(n.attribute("relId").value()));
            if (id.isEmpty())
                n.remove_attribute("relId");
            else
                n.attribute("relId").set_value(utf8(id).c_str());
        }
    }

    // Copies a related part (and, with their ids unchanged, the parts it refers to itself).
    QString part(const QString& srcPart) {
        if (partMap_.contains(srcPart))
            return partMap_.value(srcPart);
        if (!src_.contains(srcPart))
            unsupported(QStringLiteral("插入文件缺少部件“%1”").arg(srcPart));
        const QString name = dst_.uniquePartName(srcPart);
        partMap_.insert(srcPart, name);
        dst_.setBytes(name, src_.bytes(srcPart));
        const QString type = src_.contentType(srcPart);
        if (!type.isEmpty())
            dst_.setContentType(name, type);
        for (const Package::Relationship& r : src_.relationships(srcPart)) {
            const QString target =
                r.external ? r.target : Package::relativeTarget(name, part(Package::resolve(srcPart, r.target)));
            dst_.addRelationship(name, r.type, target, r.external, r.id);
        }
        return name;
    }

    QString ensurePart(const char* relType, const char* defaultName, const char* root, const char* contentType) {
        const QString existing = dst_.partByType(dstMain_, qs(relType));
        if (!existing.isEmpty())
            return existing;
        const QString name = dst_.uniquePartName(qs(defaultName));
        dst_.addXmlPart(name, emptyPart(root), qs(contentType));
        dst_.addRelationship(dstMain_, qs(relType), Package::relativeTarget(dstMain_, name));
        return name;
    }

    // ---- comments, footnotes and endnotes: copied with new ids. A reference to a note the
    // source lacks is dropped (false).
    bool renumberNote(pugi::xml_node reference, const NoteKind& kind) {
        const QString id = note(kind, qs(reference.attribute("w:id").value()));
        if (!id.isEmpty())
            setAttribute(reference, "w:id", id);
        return !id.isEmpty();
    }

    QString note(const NoteKind& kind, const QString& id) {
        QHash<QString, QString>& map = noteMaps_[kind.element];
        if (const auto known = map.constFind(id); known != map.constEnd())
            return *known;
        const QString srcPart = src_.partByType(srcMain_, qs(kind.relType));
        const pugi::xml_node srcNote = sourceNote(kind, srcPart, id);
        if (!srcNote) {
            map.insert(id, QString());
            return {};
        }
        const pugi::xml_node srcRoot = srcNote.parent();
        const bool existed = !dst_.partByType(dstMain_, qs(kind.relType)).isEmpty();
        const QString dstPart = ensurePart(kind.relType, kind.defaultPart, kind.root, kind.contentType);
        pugi::xml_node dstRoot = dst_.xml(dstPart).document_element();
        mergeNamespaces(srcRoot, dstRoot);
        if (!existed && kind.hasSeparators)
            for (pugi::xml_node special : srcRoot.children(kind.element))
                if (special.attribute("w:type") && std::strcmp(special.attribute("w:type").value(), "normal") != 0)
                    dstRoot.append_copy(special);
        int& next = nextNoteIds_[kind.element];
        if (next == 0)
            next = std::max(maxAttribute(dstRoot, kind.element, "w:id") + 1, 1);
        const QString newId = QString::number(next++);
        map.insert(id, newId);
        pugi::xml_node copy = dstRoot.append_copy(srcNote);
        setAttribute(copy, "w:id", newId);
        fixup(copy, srcPart, dstPart);
        return newId;
    }

    // The source's note of the kind with the id; the notes of each kind are indexed once.
    pugi::xml_node sourceNote(const NoteKind& kind, const QString& srcPart, const QString& id) {
        auto index = sourceNotes_.find(kind.element);
        if (index == sourceNotes_.end()) {
            index = sourceNotes_.insert(kind.element, {});
            if (!srcPart.isEmpty())
                for (pugi::xml_node n : src_.xml(srcPart).document_element().children(kind.element))
                    index->insert(qs(n.attribute("w:id").value()), n);
        }
        return index->value(id);
    }

    // ---- bookmarks: hidden names of their own, so no later goTo can reach them.
    QString bookmarkName(const QString& name) {
        if (bookmarkNames_.contains(name))
            return bookmarkNames_.value(name);
        // LibreOffice knows its cross-reference targets by the start of the name.
        QString kept;
        for (const char* prefix : kKeptBookmarkPrefixes)
            if (name.startsWith(QLatin1String(prefix)))
                kept = QLatin1String(prefix);
        QString renamed;
        for (int n = 1;; ++n) {
            renamed = (kept + QStringLiteral("_Ins%1_").arg(n) + name.mid(kept.size())).left(kMaxBookmarkNameLength);
            if (!usedNames_.contains(renamed) && !target_.hasBookmark(renamed))
                break;
        }
        usedNames_.insert(renamed);
        bookmarkNames_.insert(name, renamed);
        return renamed;
    }

    // A reference to a bookmark of the inserted file; "_top" (the document's start) stays.
    QString bookmarkReference(const QString& name) {
        return name == QLatin1String("_top") ? name : bookmarkName(name);
    }

    QString bookmarkId(const QString& oldId) {
        if (!bookmarkIds_.contains(oldId))
            bookmarkIds_.insert(oldId, QString::number(target_.nextBookmarkId()));
        return bookmarkIds_.value(oldId);
    }

    Document& target_;
    Package& dst_;
    Package& src_;
    QString srcMain_, dstMain_;
    QHash<QString, QSet<QByteArray>> relPrefixes_;
    QHash<QString, QString> styleMap_, numMap_, abstractMap_, relMap_, partMap_;
    QSet<QString> reboundDiagrams_;
    QHash<QString, QString> bookmarkNames_, bookmarkIds_;
    QSet<QString> usedNames_, droppedBookmarks_;
    QHash<QString, QHash<QString, QString>> noteMaps_;
    QHash<QString, QHash<QString, pugi::xml_node>> sourceNotes_;
    QHash<QString, int> nextNoteIds_;
};

// A copy of path under a plain name, converted to .docx by LibreOffice into dir; the file's own
// name never reaches the command line. Throws AppError.
QString convertedWithLibreOffice(const QString& path, const QString& plainName, const QTemporaryDir& dir) {
    const QString copy = dir.filePath(plainName);
    if (!dir.isValid() || !QFile::copy(path, copy))
        throw AppError(QStringLiteral("无法读取要插入的文件“%1”").arg(QDir::toNativeSeparators(path)));
    return LibreOffice::convert({copy}, QStringLiteral("docx"), dir.filePath(QStringLiteral("converted"))).constFirst();
}

bool isStrict(Package& package) {
    for (const Package::Relationship& r : package.relationships(QString()))
        if (r.type.startsWith(QLatin1String(kStrictBase)))
            return true;
    return false;
}

// The package of path as the merger reads it: legacy .doc and Strict files converted by
// LibreOffice into dir.
Package loadSource(const QString& path, const QTemporaryDir& dir) {
    const QString shown = QDir::toNativeSeparators(path);
    if (LibreOffice::isLegacyWordFile(path)) {
        if (!LibreOffice::isInstalled())
            throw AppError(QStringLiteral("“%1”是旧版 Word 文档（.doc），要插入它需要 LibreOffice 把它转换为 .docx，"
                                          "但本机没有安装 LibreOffice。请安装 LibreOffice，或在 Word 中把该文件另存为 .docx。")
                               .arg(shown));
        return Package::load(convertedWithLibreOffice(path, QStringLiteral("inserted.doc"), dir));
    }
    Package package = Package::load(path);
    if (!isStrict(package))
        return package;
    const QString saveAgain = QStringLiteral("请在 Word 中打开该文件，另存为普通的“Word 文档(*.docx)”后再插入。");
    if (!LibreOffice::isInstalled())
        throw AppError(QStringLiteral("“%1”是严格（Strict）格式的 Office Open XML 文档，本程序不能直接插入，"
                                      "本机也没有可以转换它的 LibreOffice。").arg(shown) + saveAgain);
    try {
        Package converted = Package::load(convertedWithLibreOffice(path, QStringLiteral("inserted.docx"), dir));
        if (!isStrict(converted))
            return converted;
    } catch (const AppError&) {
        // told below, with what the user can do
    }
    throw AppError(QStringLiteral("“%1”是严格（Strict）格式的 Office Open XML 文档，LibreOffice 未能把它转换为普通的 Word 文档。")
                       .arg(shown) + saveAgain);
}

}  // namespace

void insertDocument(Document& target, pugi::xml_node at, const QString& path) {
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("找不到要插入的文件“%1”").arg(QDir::toNativeSeparators(path)));
    QTemporaryDir converted;
    Package source = loadSource(path, converted);
    // All or nothing: the main story changes only at the end of a merge, every other part
    // goes back to this state when the merge fails part-way.
    Package::Snapshot before = target.package().snapshot(target.mainPart());
    try {
        Merger(target, source).insertBefore(at);
    } catch (...) {
        target.package().restore(std::move(before));
        target.bookmarksChanged();
        throw;
    }
}

}  // namespace word
