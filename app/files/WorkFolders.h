#pragma once
#include "model/DocumentState.h"
#include "platform/Paths.h"

#include <QList>
#include <QString>

// The folders beside the program where the open document is unpacked and packed
// ("tempfiles", "personfile") and the working copies of the companion files.
namespace WorkFolders {

// Companion slots of a document: the application's items four to six, and the
// completion report's technical and work reports.
enum class Companion { ApplyAttachment, TechReport, WorkReport };

// The companion files of a document kind: the application has one, the completion report
// two, the other kinds none.
QList<Companion> companionsOf(DocKind kind);

// Makes dir an existing folder emptied of its plain files (and links, which are removed,
// never followed); subfolders and their contents stay. Returns dir, or "" when it cannot
// be created.
QString prepareEmptyDir(const QString& dir);

// Removes the working copies, empties both work folders and sets workXmlPath.
void clearWorkFiles(const Paths& paths, DocumentState& state);

// The working copy of a companion ("Template/temp.docx", "tempjsbg.docx", "tempgzbg.docx"
// under the work base); a companion carried as an older ".doc" keeps that extension.
QString workingCopy(const Paths& paths, Companion companion, const QString& companionName = {});
// The blank a new document's working copy starts from (read from the program folder).
QString blankFile(const Paths& paths, Companion companion);

// Copies the blank onto the working copy (overwriting); false when it failed.
bool copyBlankToWorkingCopy(const Paths& paths, Companion companion);

// The folders of the work base an open stages in: the opened file's files, and the files of
// the document shown before, set aside until the open is through. Each name ends in a GUID.
inline constexpr QLatin1StringView kOpeningPrefix{"opening-"};
inline constexpr QLatin1StringView kPreviousPrefix{"previous-"};

// The folder of the program holding path: one it empties or stages in ("tempfiles",
// "personfile", the working copies, an open's staging folders) or its Template folder, where
// nothing of the user's may be read from or written; "" for a path outside them.
QString programFolderHolding(const Paths& paths, const QString& path);
bool isProgramFolder(const Paths& paths, const QString& path);
// Why a file chosen as a target may not be written, when it lies in such a folder; "" when
// it may.
QString targetRefusal(const Paths& paths, const QString& file);
// Tells the user that, and returns true, when a file chosen as a target lies in such a folder.
bool refuseTarget(const Paths& paths, const QString& file);
// Tells the user, and returns true, when a document file to be opened or added lies in such
// a folder: the open or the add would empty the folder it is read from.
bool refuseSource(const Paths& paths, const QString& file);

// Copies a file over another (the target is replaced); false when it failed.
bool copyOver(const QString& from, const QString& to);

}  // namespace WorkFolders
