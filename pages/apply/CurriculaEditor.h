#pragma once
#include <QFrame>

class QLabel;

namespace fields {
class GbkMemo;
class StringGrid;
}

// The larger editor of the curricula grid's long texts (studies, career, works, results): a
// panel laid over the grid with a memo limited by the column, "确定" to write the memo into
// the cell and "取消" to leave the cell as it was.
class CurriculaEditor : public QFrame {
    Q_OBJECT
public:
    explicit CurriculaEditor(fields::StringGrid* grid);

    // The byte limit of a column's texts (works 4000, the others 1500).
    static int limitOf(int column);
    void openAt(int row, int column);

signals:
    // The user typed in the memo, or a cell took a new text.
    void edited();

private:
    void confirm();
    void close();

    fields::StringGrid* grid_;
    fields::GbkMemo* memo_;
    QLabel* caption_;
    QLabel* columnNumber_;
    int row_ = -1;
    int column_ = -1;
};
