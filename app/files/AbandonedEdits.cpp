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

// The kept file's name before its mark: the document's name and what was edited, as far as the
// edit's folder tells them.
QString stemOf(const word::AbandonedEdit& edit) {
    const QString what = edit.origin.what.isEmpty() ? QFileInfo(edit.copy).completeBaseName() : edit.origin.what;
    const QString document = QFileInfo(edit.origin.document).completeBaseName();
    return document.isEmpty() ? what : document + u("—") + what;
}

// What the kept file is, for the box.
QString whatOf(const word::AbandonedEdit& edit) {
    const QString what = edit.origin.what.isEmpty() ? u("文档") : edit.origin.what;
    return edit.origin.document.isEmpty() ? u("还没有保存的文档的%1").arg(what)
                                          : u("文档“%1”的%2").arg(shown(edit.origin.document), what);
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

// Keeps the copy where the clerk finds it: beside its document, else in the folder the file
// dialogs start in. Adds what the box says of it to lines (nothing for a copy that stays where
// it is and was told of before); true once it is kept.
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

}  // namespace

QString keepAtStart() {
    QStringList lines;
    word::EditingCopy::sweepAbandoned([&](const word::AbandonedEdit& edit) { return keep(edit, lines); });
    if (lines.isEmpty())
        return {};
    return u("上次在文字处理程序中编辑文档时，程序和文字处理程序都没有正常结束（例如被强行关闭、出错或断电），"
             "在文字处理程序中保存的修改没有用“保存修改”写回文档。程序把这些修改保留为：\n") +
           lines.join(u'\n') + u("\n请打开它核对，需要时再用“编辑文档”把其中的内容写回文档。");
}

}  // namespace AbandonedEdits
