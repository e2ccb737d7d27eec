#pragma once
#include "pages/fields/ModifiedMark.h"

#include <QFrame>
#include <QList>

class QLabel;

namespace fields {
class GbkMemo;
class StringGrid;
}

// The larger editor of the curricula grid's long texts (studies, career, works, results): a
// panel laid over the grid with a memo limited by the column, "确定" to keep the memo's text
// in the cell and "取消" to give the cell back the text it had. The cell takes the memo's
// text on every change, so whatever reads the grid while the panel is open (a save, a check,
// an export) sees what the memo shows. The keys go on as in any cell's editor: Tab in the memo
// keeps the text as "确定" does and goes on to the next cell (Shift+Tab to the cell before,
// Ctrl+Tab out of the grid), and Escape gives the cell back as "取消" does, with the document's
// modified mark when nothing else changed it meanwhile; with nothing typed in the memo to take
// back, Ctrl+Z (or Ctrl+Y) takes the grid's step as from any cell's editor. Opened to edit (F2, Enter, a double
// click) the cursor stands at the text's end; opened by a key, a paste or a Tab onto the cell the
// text is selected, so what is typed replaces it and an arrow or End keeps it for editing.
class CurriculaEditor : public QFrame {
    Q_OBJECT
public:
    explicit CurriculaEditor(fields::StringGrid* grid);

    // The byte limit of a column's texts (works 4000, the others 1500).
    static int limitOf(int column);
    // What a cell keeps of the memo's text: no empty lines after its last, which the grid's
    // row would show as nothing (Enter pressed at the end).
    static QString withoutEmptyLinesAtEnd(const QString& text);
    void openAt(int row, int column, bool toEdit);
    // Hides the panel and leaves the cell as it stands (the page is cleared or loaded).
    void dismiss();

signals:
    // The user typed in the memo, or a cell took a new text.
    void edited();

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirm();
    void cancel();
    void close();
    // Writes the cell of the open editor; false when it held the text already.
    bool writeCell(const QString& text);
    // Reports the user's change, the document's mark set by it counted as the visit's.
    void markEdited();

    fields::StringGrid* grid_;
    fields::GbkMemo* memo_;
    QLabel* caption_;
    QLabel* columnNumber_;
    int row_ = -1;
    int column_ = -1;
    QString opened_;  // the cell's text when the editor opened
    fields::MarkedVisit visit_;
    QList<QWidget*> tabOrder_;
};
