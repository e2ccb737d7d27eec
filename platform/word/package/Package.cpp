/*
 * Keeps a .docx in memory as named parts, each held as raw bytes until xml() first parses it into
 * a tree that is then edited in place. The content types and the .rels lists are ordinary parts
 * too, so their changes go through the same trees and are saved with the rest. Relationships are
 * also indexed per source part, filled on first use and cleared when setBytes() replaces a .rels
 * part. save() writes the parts in their recorded order, from the tree where there is one.
 * snapshot() and restore() swap the whole state except one kept tree.
 */
#include "platform/word/package/Package.h"

#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/package/Ooxml.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <map>

namespace word {

using namespace ooxml;

namespace {

const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");

// The rels Default is what lets addRelationship() create .rels parts in a package from create()
// without registering a content type.
const char kEmptyContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";

// The root element has to be there, because addRelationship() appends to the document element.
const char kEmptyRelationships[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";

// Lower-cased, so "word/media/image1.PNG" gives "png". A dot that belongs to a folder name does
// not count: "a.b/c" has no extension.
QString extensionOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = part.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? part.mid(dot + 1).toLower() : QString();
}

// The relationships of one source part, read once from its .rels part.
struct RelationshipIndex {
    QList<Package::Relationship> list;
    // Positions in list. They stay right because list only ever grows at its end.
    QHash<QString, qsizetype> byId;
    int nextNumber = 1;  // "rIdN" numbers from here on are free
};

}  // namespace

// Readers look in trees before raw, so a parsed tree wins over bytes of the same name.
struct Package::Data {
    QHash<QString, QByteArray> raw;                           // parts not parsed
    // Each document sits in its own allocation, so references returned by xml() stay valid while
    // other parts are parsed or added.
    std::map<QString, std::unique_ptr<pugi::xml_document>> trees;  // parsed parts
    QStringList order;                                        // archive order, new parts last
    QHash<QString, RelationshipIndex> relationships;          // by source part, filled on use
};

// The constructors, moves and destructors are defined here because Data is complete only in this
// file. A moved-from Package has no Data and may only be assigned to or destroyed.
Package::Package() : d_(std::make_unique<Data>()) {}
Package::Snapshot::Snapshot() : data_(std::make_unique<Data>()) {}
Package::Snapshot::Snapshot(Snapshot&&) noexcept = default;
Package::Snapshot::~Snapshot() = default;
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

QStringList Package::partNames() const { return d_->order; }

Package Package::load(const QString& path) {
    Package p;
    for (auto& member : ZipArchive::readAll(path)) {
        // Names are brought to the form used throughout: "\word\document.xml" becomes
        // "word/document.xml".
        QString name = member.name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        p.d_->order.append(name);
        p.d_->raw.insert(name, std::move(member.data));
    }
    if (!p.contains(kContentTypesPart))
        throw AppError(QStringLiteral("“%1”不是有效的 Word 文档（缺少内容类型）").arg(QDir::toNativeSeparators(path)));
    return p;
}

Package Package::create() {
    Package p;
    p.setBytes(kContentTypesPart, kEmptyContentTypes);
    return p;
}

void Package::save(const QString& path) const {
    // A parsed part goes into the archive as it is serialized, never held whole a second time.
    std::vector<ZipArchive::MemberWriter> members;
    members.reserve(static_cast<size_t>(d_->order.size()));
    for (const QString& name : d_->order) {
        if (const auto it = d_->trees.find(name); it != d_->trees.end()) {
            const pugi::xml_document& tree = *it->second;
            // The closure refers to the tree without copying it, so the trees must stay unchanged
            // until write() returns.
            members.push_back({name, [&tree](const ZipArchive::Put& put) { serialize(tree, put); }});
        } else {
            members.push_back(ZipArchive::heldMember(name, d_->raw.value(name)));
        }
    }
    ZipArchive::write(path, members, ZipArchive::kPackageLevel);
}

bool Package::contains(const QString& part) const {
    return d_->raw.contains(part) || d_->trees.count(part) > 0;
}

// A parsed part is serialized afresh on each call. A part that does not exist gives an empty
// array.
QByteArray Package::bytes(const QString& part) const {
    if (const auto it = d_->trees.find(part); it != d_->trees.end())
        return serialize(*it->second);
    return d_->raw.value(part);
}

// Dropping the tree destroys its document, so references and nodes obtained earlier from xml() for
// this part must not be used afterwards.
void Package::setBytes(const QString& part, const QByteArray& data) {
    // Asked before the data goes in; later the part would already be known and would never enter
    // order, which is what save() walks.
    if (!contains(part))
        d_->order.append(part);
    // Clears the indexes of all source parts. References returned by indexOf() end here.
    if (part.endsWith(QLatin1String(".rels")))
        d_->relationships.clear();
    d_->trees.erase(part);
    d_->raw.insert(part, data);
}

pugi::xml_document& Package::xml(const QString& part) {
    if (const auto it = d_->trees.find(part); it != d_->trees.end())
        return *it->second;
    if (!d_->raw.contains(part))
        throw AppError(QStringLiteral("Word 文档缺少部件“%1”").arg(part));
    auto doc = std::make_unique<pugi::xml_document>();
    parse(*doc, d_->raw.value(part), part);
    // The bytes go only after a successful parse. When parse() throws, the part is still there as
    // it was.
    d_->raw.remove(part);
    return *d_->trees.emplace(part, std::move(doc)).first->second;
}

// An empty contentType leaves the content types part alone, as for .rels parts.
pugi::xml_document& Package::addXmlPart(const QString& part, const QByteArray& content, const QString& contentType) {
    setBytes(part, content);
    if (!contentType.isEmpty())
        setContentType(part, contentType);
    return xml(part);
}

// An Override for the exact part comes before the Default of its extension. PartName values start
// with "/", part names here do not, hence the added slash. Not const, since the content types part
// may first have to be parsed.
QString Package::contentType(const QString& part) {
    const pugi::xml_node types = xml(kContentTypesPart).document_element();
    const QString partName = QLatin1Char('/') + part;
    for (pugi::xml_node o : types.children("Override"))
        if (qs(o.attribute("PartName").value()).compare(partName, Qt::CaseInsensitive) == 0)
            return qs(o.attribute("ContentType").value());
    const QString ext = extensionOf(part);
    for (pugi::xml_node def : types.children("Default"))
        if (qs(def.attribute("Extension").value()).toLower() == ext)
            return qs(def.attribute("ContentType").value());
    return {};
}

void Package::setContentType(const QString& part, const QString& type) {
    if (contentType(part) == type)
        return;
    pugi::xml_node types = xml(kContentTypesPart).document_element();
    const QString ext = extensionOf(part);
    bool extensionKnown = false;
    for (pugi::xml_node def : types.children("Default"))
        extensionKnown = extensionKnown || qs(def.attribute("Extension").value()).toLower() == ext;
    // The first "png" part of type image/png in a package that knows no "png" adds a Default;
    // later ones of that type return at the check above.
    if (!extensionKnown && !ext.isEmpty()) {
        // Defaults come before Overrides in the file.
        pugi::xml_node def = types.first_child() ? types.insert_child_before("Default", types.first_child())
                                                 : types.append_child("Default");
        def.append_attribute("Extension").set_value(utf8(ext).c_str());
        def.append_attribute("ContentType").set_value(utf8(type).c_str());
        return;
    }
    // The extension is known but stands for another type: word/styles.xml falls under the xml
    // Default, so its styles type needs an Override.
    const QString partName = QLatin1Char('/') + part;
    for (pugi::xml_node o : types.children("Override"))
        if (qs(o.attribute("PartName").value()).compare(partName, Qt::CaseInsensitive) == 0) {
            o.attribute("ContentType").set_value(utf8(type).c_str());
            return;
        }
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName").set_value(utf8(partName).c_str());
    o.append_attribute("ContentType").set_value(utf8(type).c_str());
}

// "word/document.xml" gives "word/_rels/document.xml.rels". A part in the root, where slash is -1,
// gives "_rels/" and its name.
QString Package::relsPartName(const QString& part) {
    if (part.isEmpty())
        return QStringLiteral("_rels/.rels");
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

namespace {

// "rId12" gives 12. Ids of another form, or with a number too large for int, give 0, which leaves
// nextNumber as it is.
int relationshipNumber(const QString& id) {
    bool ok = false;
    const int n = id.startsWith(QLatin1String("rId")) ? id.mid(3).toInt(&ok) : 0;
    return ok ? n : 0;
}

// Builds the index on first use. A part without a .rels part gets an empty index, which cannot go
// stale: creating that .rels part runs setBytes(), which clears the indexes. The returned
// reference lasts only until indexes is next changed.
RelationshipIndex& indexOf(Package& package, QHash<QString, RelationshipIndex>& indexes, const QString& part) {
    if (const auto it = indexes.find(part); it != indexes.end())
        return *it;
    RelationshipIndex index;
    const QString rels = Package::relsPartName(part);
    if (package.contains(rels))
        for (pugi::xml_node r : package.xml(rels).document_element().children("Relationship")) {
            const Package::Relationship rel{qs(r.attribute("Id").value()), qs(r.attribute("Type").value()),
                                            qs(r.attribute("Target").value()),
                                            qs(r.attribute("TargetMode").value()) == QLatin1String("External")};
            // Before the append, list.size() is the position the new entry is about to take.
            index.byId.insert(rel.id, index.list.size());
            index.nextNumber = std::max(index.nextNumber, relationshipNumber(rel.id) + 1);
            index.list.append(rel);
        }
    return *indexes.insert(part, std::move(index));
}

}  // namespace

QList<Package::Relationship> Package::relationships(const QString& part) {
    return indexOf(*this, d_->relationships, part).list;
}

std::optional<Package::Relationship> Package::relationship(const QString& part, const QString& id) {
    const RelationshipIndex& index = indexOf(*this, d_->relationships, part);
    const auto it = index.byId.find(id);
    if (it == index.byId.end())
        return std::nullopt;
    return index.list.at(*it);
}

QString Package::addRelationship(const QString& part, const QString& type, const QString& target, bool external,
                                 const QString& wantedId) {
    const QString rels = relsPartName(part);
    // Must come before indexOf(): creating the part clears the indexes and would leave index
    // dangling. The later xml() call does not touch them.
    if (!contains(rels))
        addXmlPart(rels, kEmptyRelationships, {});
    RelationshipIndex& index = indexOf(*this, d_->relationships, part);
    QString id = wantedId;
    // A given id is taken as it stands. Otherwise numbers are drawn until one is free: with rId1
    // and rId7 present, nextNumber is 8 and the new id is "rId8".
    while (id.isEmpty() || (wantedId.isEmpty() && index.byId.contains(id)))
        id = QStringLiteral("rId%1").arg(index.nextNumber++);
    pugi::xml_node r = xml(rels).document_element().append_child("Relationship");
    r.append_attribute("Id").set_value(utf8(id).c_str());
    r.append_attribute("Type").set_value(utf8(type).c_str());
    r.append_attribute("Target").set_value(utf8(target).c_str());
    if (external)
        r.append_attribute("TargetMode").set_value("External");
    // The index is updated in step with the tree, so it need not be read again.
    index.byId.insert(id, index.list.size());
    index.nextNumber = std::max(index.nextNumber, relationshipNumber(id) + 1);
    index.list.append({id, type, target, external});
    return id;
}

// Targets are relative to the folder of the source part: from "word/document.xml",
// "media/image1.png" gives "word/media/image1.png" and "../customXml/item1.xml" gives
// "customXml/item1.xml". A leading "/" means the package root. Percent escapes are decoded first,
// as part names are held unescaped.
QString Package::resolve(const QString& part, const QString& target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    if (decoded.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(decoded).mid(1);
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString base = part.left(slash + 1);
    QString resolved = QDir::cleanPath(QLatin1Char('/') + base + decoded).mid(1);
    return resolved;
}

// A part under the source's folder gets a short target, "styles.xml" for "word/styles.xml" seen
// from "word/document.xml". Others get an absolute one such as "/customXml/item1.xml". resolve()
// reads both forms.
QString Package::relativeTarget(const QString& part, const QString& targetPart) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString base = part.left(slash + 1);
    if (targetPart.startsWith(base))
        return targetPart.mid(base.size());
    return QLatin1Char('/') + targetPart;
}

QString Package::partByType(const QString& part, const QString& type) {
    // External targets are passed over, since they name no part of the package.
    for (const Relationship& r : relationships(part))
        if (r.type == type && !r.external)
            return resolve(part, r.target);
    return {};
}

// The name is not reserved: the caller must add the part before asking again, or it gets the same
// name.
QString Package::uniquePartName(const QString& wanted) const {
    if (!contains(wanted))
        return wanted;
    const qsizetype slash = wanted.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = wanted.lastIndexOf(QLatin1Char('.'));
    // Without an extension the number goes at the end: "word/data" becomes "word/data_2".
    if (dot <= slash)
        dot = wanted.size();
    for (int n = 2;; ++n) {
        const QString candidate = wanted.left(dot) + QStringLiteral("_%1").arg(n) + wanted.mid(dot);
        if (!contains(candidate))
            return candidate;
    }
}

// Raw bytes are implicitly shared and cheap to copy; trees are copied in full because they are
// edited in place. The relationship indexes are left out, so after restore() they are built again
// from the restored .rels parts.
Package::Snapshot Package::snapshot(const QString& kept) const {
    Snapshot s;
    s.kept_ = kept;
    s.data_->raw = d_->raw;
    s.data_->order = d_->order;
    for (const auto& [name, tree] : d_->trees)
        if (name != kept) {
            auto copy = std::make_unique<pugi::xml_document>();
            copy->reset(*tree);
            s.data_->trees.emplace(name, std::move(copy));
        }
    return s;
}

void Package::restore(Snapshot&& snapshot) {
    // The kept tree changes owner without moving in memory, which keeps its nodes valid. This must
    // precede the assignment below, which destroys the current Data with its other trees;
    // references to those end here.
    if (const auto it = d_->trees.find(snapshot.kept_); it != d_->trees.end())
        snapshot.data_->trees.emplace(snapshot.kept_, std::move(it->second));
    d_ = std::move(snapshot.data_);
}

}  // namespace word
