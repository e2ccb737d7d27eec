#pragma once
#include "platform/AppError.h"

#include <QString>

// Why a file could not be written or read, said in the user's words: the system's own error
// texts are English and name no remedy.
namespace FileFailure {

// True when a file name is longer than a file system takes (255 bytes of one name).
bool isNameTooLong(const QString& fileName);

// The reason for the system's error number of a failed write of target; a number without a
// reason of its own is looked into at the target (writeReasonAt); a missing folder names a
// file standing where a folder of the path should be.
QString writeReason(int errorNumber, const QString& target);
// The reason found by looking at the target after a write that left no error number: a name
// too long, a folder missing or not writable, a folder of that name, a full disk.
QString writeReasonAt(const QString& target);
// The reason found by looking at a file that could not be read.
QString readReasonAt(const QString& path);

// A file the program reads (a list or a template of its own) that is not there to read, in the
// user's words. A folder standing in its place is said to be one, named: a clerk told the file is
// missing would find it there. folderInPlaceOf: "<what>“path”是一个文件夹，不是文件" where a
// folder stands there, else ""; notFound: the same, else "找不到<what>“path”".
QString folderInPlaceOf(const QString& what, const QString& path);
QString notFound(const QString& what, const QString& path);

// "无法写入文件“target”：reason" and "无法读取文件“path”：reason".
QString cannotWrite(const QString& target, const QString& reason);
QString cannotRead(const QString& path, const QString& reason);

// A write that failed: its message is cannotWrite(target, reason); reason() alone says why, for
// a caller that names the place itself.
class WriteFailure : public AppError {
public:
    WriteFailure(const QString& target, const QString& reason) : AppError(cannotWrite(target, reason)), reason_(reason) {}
    const QString& reason() const noexcept { return reason_; }

private:
    QString reason_;
};

}  // namespace FileFailure
