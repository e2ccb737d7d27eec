#pragma once

class QFileDialog;

// The detailed view of Qt's own file dialog (a native dialog has none): its 体积, 类型 and 修改日期
// columns are always as wide as the texts they draw, where Qt sizes them for short English texts
// and cut longer ones in their middle ("925…tes", "Zi…文件", "17 Dec…:09:23"). The names take the
// room left; the dialog opens wide enough for names of the width Qt gives them, as far as the
// screen allows.
namespace FileDialogColumns {

void fit(QFileDialog& dialog);

}  // namespace FileDialogColumns
