#include "app/files/AbandonedEdits.h"

#include "app/files/FileNames.h"
#include "platform/Dialogs.h"
#include "platform/word/EditingCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace AbandonedEdits {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// True for a file the word processor saved beside the edit's copy, in another format or under
// another name.
bool besideTheCopy(const word::AbandonedEdit& edit) {
    return !edit.copyName.isEmpty() && QFileInfo(edit.copy).fileName() != edit.copyName;
}

// The kept file's name before its mark: the document's name (in an institution's list, the
// applicant's) and what was edited, as far as the edit's folder tells them; a file saved under
// another name than the copy's keeps that name too.
QString stemOf(const word::AbandonedEdit& edit) {
    const QString base = QFileInfo(edit.copy).completeBaseName();
    QString what = edit.origin.what.isEmpty() ? base : edit.origin.what;
    if (besideTheCopy(edit) && !edit.origin.what.isEmpty() && base != QFileInfo(edit.copyName).completeBaseName())
        what += u("—") + base;
    const QString document =
        edit.origin.owner.isEmpty() ? QFileInfo(edit.origin.document).completeBaseName() : edit.origin.owner;
    return document.isEmpty() ? what : document + u("—") + what;
}

// What the kept file is, for the box.
QString whatOf(const word::AbandonedEdit& edit) {
    const QString what = edit.origin.what.isEmpty() ? u("文档") : edit.origin.what;
    const QString of = edit.origin.document.isEmpty() ? u("还没有保存的文档的%1").arg(what)
                       : edit.origin.project.isEmpty()
                           ? u("文档“%1”的%2").arg(shown(edit.origin.document), what)
                           : u("单位文档“%1”中项目“%2”的%3").arg(shown(edit.origin.document), edit.origin.project, what);
    return besideTheCopy(edit) ? of + u("，在文字处理程序中以另一格式或名称保存为“%1”").arg(QFileInfo(edit.copy).fileName())
                               : of;
}

// Moves the copy into folder under a free name of its own; "" when the folder takes none.
QString keepIn(const word::AbandonedEdit& edit, const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QString suffix = QFileInfo(edit.copy).suffix();
    return FileNames::moveUnderFreeName(
        edit.copy, folder, stemOf(edit),
        [](int n) { return n == 1 ? u("（编辑后未写回的副本）") : u("（编辑后未写回的副本%1）").arg(n); },
        suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

}  // namespace

bool keep(const word::AbandonedEdit& edit, QStringList& lines) {
    const QFileInfo document(edit.origin.document);
    const bool documentThere = !edit.origin.document.isEmpty() && document.isFile();
    if (documentThere) {
        if (const QString kept = keepIn(edit, document.absolutePath()); !kept.isEmpty()) {
            lines << u("“%1”（%2）").arg(shown(kept), whatOf(edit));
            return true;
        }
    }
    const QString why = edit.origin.document.isEmpty() ? QString()
                        : documentThere                ? u("；文档所在的文件夹不能写入，所以放在这里")
                                                       : u("；文档已经不在原处，所以放在这里");
    if (const QString kept = keepIn(edit, Dialogs::startFolder()); !kept.isEmpty()) {
        lines << u("“%1”（%2%3）").arg(shown(kept), whatOf(edit), why);
        return true;
    }
    if (!edit.toldBefore)
        lines << u("“%1”（%2；它没能放到文档旁或“%3”中，仍在临时文件夹里：请把它复制到别处）")
                     .arg(shown(edit.copy), whatOf(edit), shown(Dialogs::startFolder()));
    return false;
}

QString keepAtStart() {
    QStringList lines;
    word::EditingCopy::sweepAbandoned([&](const word::AbandonedEdit& edit) { return keep(edit, lines); });
    if (lines.isEmpty())
        return {};
    return u("上次在文字处理程序中编辑文档时，本程序没有正常结束（编辑窗口没有用“保存修改”或“放弃修改”关闭，"
             "例如程序被强行关闭、出错或断电）；文字处理程序现在也不再打开这些文件（它是自己关闭的还是也被结束了，"
             "本程序无从知道）。在文字处理程序中保存的修改没有写回文档，程序把它们保留为：\n") +
           lines.join(u'\n') +
           u("\n\n请打开核对。要把其中的内容写回文档：\n"
             "1. 用“打开”打开文档（单位用户再在项目树中选中该项目）；\n"
             "2. 在该页面点击“编辑文档”，再点击“进入编辑状态”；\n"
             "3. 在文字处理程序中另外打开上面保留的文件，全选并复制其内容，粘贴到正在编辑的文档中替换原来的内容，"
             "按原来的格式保存后关闭；\n"
             "4. 点击“保存修改”，再保存文档。");
}

}  // namespace AbandonedEdits
