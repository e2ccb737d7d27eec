#pragma once

class DocumentRecorder;
class Workspace;

// What the start offers back after the program ended without saving (killed, a crash, a power
// cut): each record of unsaved changes that no running program holds, in the work base and in
// the other folder a program of this user may have worked in (the program folder, the per-user
// one), is named (the document, its file, when the record was written, what it holds that the
// file does not, and whether the file changed since) and offered once. 是 opens it as it stood,
// modified, saved only where and when the clerk saves; 否 keeps it beside its document as
// "<文档>（未保存的修改，日期 时间）.zip", which the program opens, and says where; Escape
// leaves it for the next start. Nothing is removed unseen.
namespace RecoveryOffer {

void offerAtStart(Workspace& workspace, DocumentRecorder& recorder);

}  // namespace RecoveryOffer
