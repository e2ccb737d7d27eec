#pragma once

class QFileDialog;

// The detailed view of Qt's own file dialog (a native dialog has none): its 修改日期 column is
// always as wide as the dates and times it draws, where Qt sizes it for a short English date and
// a long one was cut in its middle ("17 Dec…:09:23"). The names take the room left; the dialog
// opens wide enough for names of the width Qt gives them, as far as the screen allows.
namespace FileDialogColumns {

void fit(QFileDialog& dialog);

}  // namespace FileDialogColumns
