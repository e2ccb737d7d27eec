#pragma once
#include <QByteArray>
#include <QString>

// Every move and copy of the user's files: each lands whole or stays where it was. Within one
// filesystem a move is a rename, the folders of both names flushed to the disk after it. Across
// filesystems it is a copy, written beside its target under a hidden name, flushed to the disk
// and read back equal (size and checksum) before it takes its name and before its source goes;
// a copy cut short (a full disk, a limit on file sizes, a failing device) leaves no part of
// itself behind and the source where it was.
namespace FileMove {

enum class Outcome { Done, TargetTaken, Failed };

struct [[nodiscard]] Result {
    Outcome outcome = Outcome::Failed;
    QString why;     // what failed, in the user's words, naming the file ("" unless Failed)
    QString reason;  // why alone ("磁盘已满"), for a message that names the place itself
    bool done() const { return outcome == Outcome::Done; }
};

// Moves a file to a new name; a file (or link) at to is never replaced: TargetTaken.
Result move(const QString& from, const QString& to);
// Copies a file over to, replacing what is there once the copy is whole; to stays as it was
// otherwise.
Result copyOver(const QString& from, const QString& to);
// Copies a file to a new name; a file at to is never replaced: TargetTaken.
Result copyNew(const QString& from, const QString& to);
// Renames a folder within its filesystem; false across filesystems (never a copy), where the
// caller moves its files one by one.
[[nodiscard]] bool moveFolder(const QString& from, const QString& to);

// Writes data into the file at path (made or emptied), flushed to the disk and read back equal.
// Throws AppError, naming path and the cause, when the file does not hold data whole.
void writeWhole(const QString& path, const QByteArray& data);

// Renames from to to unless a file is there; the system's error number, 0 on success (EEXIST
// when to is taken, EXDEV across filesystems).
[[nodiscard]] int renameNew(const QString& from, const QString& to);

}  // namespace FileMove
