#pragma once
#include <QString>

// Why a file could not be written, said in the user's words: the system's own error texts
// are English and name no remedy.
namespace WriteFailure {

// The reason for the system's error number of a failed write of target; a number without a
// reason of its own is looked into at the target (reasonAt).
QString reason(int errorNumber, const QString& target);
// The reason found by looking at the target after a write that left no error number: a name
// too long, a folder missing or not writable, a folder of that name, a full disk.
QString reasonAt(const QString& target);
// "无法写入文件“target”：reason"
QString cannotWrite(const QString& target, const QString& reason);

}  // namespace WriteFailure
