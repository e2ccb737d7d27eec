#pragma once
#include "platform/Paths.h"

#include <QHash>
#include <QString>

class StartNotices;

// What saves killed before their rename left beside their targets (hidden temporaries of the
// program's own pattern). One killed between its write and its rename left a whole document
// file, which may be the newest copy of the work: it is kept under a name the clerk sees and
// can open, and said once. The others are removed without a word; a temporary a running save
// still writes is never touched.
namespace SaveLeftovers {

// True when the file is a whole document file: a zip archive that reads whole (every entry
// checks out) and whose document entry, the first ".xml" one, loads as a document of the
// program.
bool isWholeDocument(const QString& path);

// Sweeps folder: each leftover holding a whole document is renamed beside its target, e.g.
// "申请书（保存中断时的副本）.zip" (numbered when that is taken; nothing is overwritten), and one
// box names them all; the other leftovers no running save writes go. Returns the new names
// of those kept, by the leftover's path (a leftover that could not be renamed stays where it
// is, under its own path; the box says so once in a run of the program, and again only when
// the clerk chooses it).
QHash<QString, QString> sweep(const QString& folder);

// At the start: sweeps the work folders and the folder the file dialogs start in (where the
// user's documents were saved last). What the box says of each leftover kept is recorded in
// notices, before a rename and made true after it, for the window the clerk works in to show
// once it is there.
void sweepAtStart(const Paths& paths, StartNotices& notices);

// The file an open or an add reads for the file the clerk chose, once the folder is swept: the
// file itself; for a leftover holding a whole document, the name it is kept under; "" for a
// leftover that holds none, which is refused with a message.
QString documentToRead(const QString& chosen);

}  // namespace SaveLeftovers
