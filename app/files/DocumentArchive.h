#pragma once
#include "model/DocumentState.h"
#include "model/Element.h"
#include "platform/Paths.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Reading a document file (zip) in stages, so that a failed open changes nothing of the
// document shown: unpack into a fresh folder, find and parse the XML, recognise the kind;
// only then the caller commits the staged files into the work folder.
namespace DocumentArchive {

struct Recognised {
    DocKind kind = DocKind::None;
    bool isList = false;  // an institution's list (applySheetList, taskSheetList)
};

// The kind of a document by its root element and the user mode; nothing when the root is
// unknown or not allowed in the mode (a personal document in the unit mode, a list in the
// personal mode).
std::optional<Recognised> recognise(const QString& rootName, const QString& userType);

// True when the entry name's extension is exactly ".xml" (lower case).
bool hasXmlExtension(const QString& entryName);

// The document's entry among an archive's entries: the first file whose extension is ".xml",
// with "/" between its folders. Throws AppError naming the file when there is none, and
// naming the entry when one differs only by the case of its extension ("A.XML"); verb says
// what cannot be done then ("打开", "添加").
QString xmlEntryName(const QList<ZipArchive::Entry>& entries, const QString& zipPath, const QString& verb);

// What the open shows first of a document of the program, recognised in either mode: the
// document itself or a list's first project. A null root for an empty list or a root of no
// document of the program.
struct Shown {
    DocKind kind = DocKind::None;
    model::Element root;
};
Shown firstShown(const XmlDocument& document);

// Loads what the open shows first of the document on a page of its kind (tryLoad throws
// AppError when the page cannot show it): "" when it loads or there is nothing to load,
// else the message of a damaged document file naming the file, as the open says it.
QString damage(const XmlDocument& document, const QString& zipPath,
               const std::function<void(DocKind, const model::Element&)>& tryLoad);

// The message of a damaged document file: "文件“<file>”已损坏：" and what is wrong with it.
QString damaged(const QString& zipPath, const QString& what);

// Loads the XML file unpacked from the document file zipPath. XML that cannot be read makes
// the document file a damaged one: the DamagedFile says so and names it, then why (for a
// text that is no XML, where it stops being XML).
void loadXml(XmlDocument& document, const QString& xmlPath, const QString& zipPath);

struct Staged {
    std::shared_ptr<QString> folder;  // removed with its files when the last copy goes
    QString xmlEntryName;             // name of the document's entry in the archive
    std::shared_ptr<XmlDocument> document;

    QString xmlPath() const;  // the parsed file inside the staging folder
};

// Unpacks the archive into a fresh folder under the work base and parses its first ".xml"
// entry. Throws AppError when the archive cannot be read or holds an unsafe name, when it
// holds no ".xml" entry, or when the XML does not parse.
Staged stage(const QString& zipPath, const Paths& paths);

// Replaces the files of the work folder by the staged files, all or nothing: on a failure
// (AppError) the work folder holds what it held before. whilePlaced runs once the staged files
// are in place: when it throws, the work folder gets its files back and the exception goes
// on. Returns the path of the document's XML file in the work folder.
QString commit(const Staged& staged, const Paths& paths, const std::function<void()>& whilePlaced = {});

// Tests make the renames of whole folders fail: an empty function gives the real ones back.
void setFolderRenameForTests(std::function<bool(const QString& from, const QString& to)> rename);

}  // namespace DocumentArchive
