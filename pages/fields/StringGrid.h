#pragma once
#include <QTableWidget>
#include <functional>

namespace fields {

// A grid of text cells addressed as (row, column), both from 0, like the documents' tables:
// row 0 is the grid's first row, not a Qt header. The first fixedRows rows and
// fixedColumns columns hold headings or totals: they look like headers and the user cannot
// edit them. A cell never written reads as "". The grid grows, it never shrinks.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget* parent = nullptr);

    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Makes the grid at least this many rows long.
    void growTo(int rows);
    // Empties every cell from this row and column on, and the rows' hidden values.
    void clearCells(int fromRow, int fromColumn);

    // Values that travel with a row without a column of their own. They belong to the row's
    // key, the text of its column 0 when they were set: once that text changes, they are gone.
    QString hiddenValue(int row, const QString& name) const;
    void setHiddenValue(int row, const QString& name, const QString& value);

    // GBK byte limit of the in-place editor (0: none).
    void setEditorMaxBytes(int bytes) { editorMaxBytes_ = bytes; }
    int editorMaxBytes() const { return editorMaxBytes_; }
    // A check of a text the user has typed into a cell: a non-empty result refuses it,
    // and is shown as a message; the cell keeps its text.
    using CellCheck = std::function<QString(int row, int column, const QString& text)>;
    void setCellCheck(CellCheck check) { cellCheck_ = std::move(check); }

    // Sizes the columns to their contents (at least minWidth each); the last one, or with
    // evenly every one, takes the width left over.
    void fitColumns(int minWidth, bool evenly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed a cell through the in-place editor.
    void cellEdited(int row, int column);

private:
    class Delegate;
    friend class Delegate;

    QTableWidgetItem* itemAt(int row, int column) const;
    void prepareRows(int from);
    int contentHeight() const;
    bool needsScrollBar() const;
    void resizeEvent(QResizeEvent* event) override;

    int fixedRows_;
    int fixedColumns_;
    int editorMaxBytes_ = 0;
    int naturalWidth_ = 0;  // the columns' widths before any stretching
    CellCheck cellCheck_;
};

}  // namespace fields
