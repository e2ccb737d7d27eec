#pragma once
#include <QString>
#include <functional>

// Writing a file so that the target is either the old file or the complete new one.
namespace AtomicFile {

// What a sweep does with a leftover no running save writes: keep(path) returns true when it
// keeps it (having put it where the user finds it, or told the user it stays); a leftover it
// does not keep is removed.
using Keep = std::function<bool(const QString& leftover)>;

// Calls produce(tempPath) to write a temporary file beside target, flushes it to the disk,
// renames it over target and flushes the folder, so that the name too outlives a power cut.
// When produce throws or the rename fails the temporary file is removed, the target stays as
// it was, and the error propagates (AppError; FileFailure::WriteFailure for the write's own
// failures). A folder that cannot be flushed fails the write after the rename.
// The temporary file is hidden: ".sorvane-save.<target's name>.<32 hex digits>.tmp" (for a
// name too long for that, its start and "~" with eight hex digits of the whole). One left by
// a save that was killed halfway is removed by the next save of the same target, unless keep
// keeps it.
// The save holds a lock on its temporary until the rename is done (where the file system takes
// locks), so that a save of another instance can tell it from a leftover. A temporary that
// cannot be made fails the write at once, with the system's reason in the user's words.
void write(const QString& target, const std::function<void(const QString& tempPath)>& produce, const Keep& keep = {});

// The same for a new file: the temporary takes target's name only while no file has it (an
// AppError then, the temporary removed): a file there is never replaced. Where the folder
// cannot be flushed after the rename, the new name is removed again before the error.
void writeNew(const QString& target, const std::function<void(const QString& tempPath)>& produce);

// True for the name of a temporary file of write(), whatever its target.
bool isTemporaryName(const QString& fileName);
// The name of the file a temporary was written for; for a name too long to stand whole in the
// temporary's, its start and "~" with eight hex digits.
QString targetNameOf(const QString& temporaryName);

// Removes from folder the temporaries that saves killed before their rename left there, but
// those keep keeps. Only names of exactly that pattern go, and never a link: whatever else lies
// there is the user's. A temporary a running save still writes stays, and keep is not asked of
// it: one whose lock a live process holds, or, where the lock cannot be told, one changed
// within the last few minutes.
void removeLeftoversIn(const QString& folder, const Keep& keep = {});
// The same for the temporaries of one target only (those a write of it killed halfway left).
void removeLeftoversOf(const QString& target);

}  // namespace AtomicFile
