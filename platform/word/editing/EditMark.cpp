/*
 * Puts a GUID into a .docx as a named custom property, takes it out again, and tells whether a
 * file holds it. Adding and removing load the package, edit its property XML and save over the
 * same path. The search parses no properties: it looks for the mark's bytes in the unzipped
 * members of a package, or in the raw bytes of any other file.
 */
#include "platform/word/editing/EditMark.h"

#include "platform/ZipArchive.h"
#include "platform/word/package/Package.h"

#include <QFile>
#include <QUuid>
#include <algorithm>
#include <pugixml.hpp>

namespace word::EditMark {

namespace {

const char* const kName = "SorvaneEdit";
const QString kPart = QStringLiteral("docProps/custom.xml");
const QString kType = QStringLiteral("application/vnd.openxmlformats-officedocument.custom-properties+xml");
const QString kRelationship = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties");
const QByteArray kEmpty =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
    "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"/>";
// The format id every custom property of a document carries.
const char* const kFormatId = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// Reading the value does not use it up: once set, make() returns the same mark on each call until
// an empty one is set.
QString& next() {
    static QString mark;
    return mark;
}

// The properties element of the package's custom properties, made when missing.
pugi::xml_node properties(Package& package) {
    if (!package.contains(kPart)) {
        package.addXmlPart(kPart, kEmpty, kType);
        package.addRelationship(QString(), kRelationship, kPart);
    }
    return package.xml(kPart).document_element();
}

// Takes the mark out of the properties: true when there was one.
bool dropMark(pugi::xml_node props) {
    bool dropped = false;
    for (pugi::xml_node p = props.child("property"); p;) {
        // Fetched before the removal, because a removed node no longer leads to its siblings.
        const pugi::xml_node following = p.next_sibling("property");
        if (std::string_view(p.attribute("name").value()) == kName) {
            props.remove_child(p);
            dropped = true;
        }
        p = following;
    }
    return dropped;
}

bool isPackageName(const QString& path) {
    const QString lower = path.toLower();
    for (const char* suffix : {".docx", ".docm", ".dotx", ".dotm", ".odt", ".ott"})
        if (lower.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

}  // namespace

QString make() {
    if (!next().isEmpty())
        return next();
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void put(const QString& docx, const QString& mark) {
    Package package = Package::load(docx);
    pugi::xml_node props = properties(package);
    // Dropped before the ids are read, so a repeated put() leaves one mark and not two.
    dropMark(props);
    // Property ids start at 2 and are unique in the part.
    int pid = 1;
    // With ids 2 and 5 present the mark gets 6; with no properties left, pid stays 1 and the mark
    // gets 2.
    for (pugi::xml_node p : props.children("property"))
        pid = std::max(pid, p.attribute("pid").as_int());
    pugi::xml_node property = props.append_child("property");
    property.append_attribute("fmtid") = kFormatId;
    property.append_attribute("pid") = pid + 1;
    property.append_attribute("name") = kName;
    property.append_child("vt:lpwstr").text() = mark.toUtf8().constData();
    package.save(docx);
}

void remove(const QString& docx) {
    Package package = Package::load(docx);
    // Only the property goes: a properties part that put() added is left in place without it.
    if (!package.contains(kPart) || !dropMark(package.xml(kPart).document_element()))
        return;
    package.save(docx);
}

bool carries(const QString& path, const QString& mark) {
    // An empty byte array is found in any other, so an empty mark would match every readable file.
    if (mark.isEmpty())
        return false;
    const QByteArray latin = mark.toLatin1();
    // Zip members are usually compressed, so the mark would not show in the raw bytes.
    if (isPackageName(path)) {
        try {
            for (const ZipArchive::MemberData& member : ZipArchive::readAll(path))
                if ((member.name == kPart || member.name == QLatin1String("meta.xml")) && member.data.contains(latin))
                    return true;
        } catch (const std::exception&) {
        }
        // A package that cannot be unzipped also ends here, as one without the mark.
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A Word 97 file keeps a property's text in its code page or in UTF-16.
    QByteArray wide;
    // Low byte first: "A" (0x41) becomes 41 00.
    for (const QChar c : mark)
        wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes.contains(latin) || bytes.contains(wide);
}

void setNextForTests(const QString& mark) { next() = mark; }

}  // namespace word::EditMark
