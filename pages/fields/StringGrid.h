#pragma once
#include "pages/fields/CellSteps.h"
#include "pages/fields/CellTabs.h"
#include "pages/fields/ModifiedMark.h"

#include <QHash>
#include <QTableWidget>
#include <functional>
#include <optional>

namespace fields {

// A grid of text cells addressed as (row, column), both from 0, like the documents' tables:
// row 0 is the grid's first row, not a Qt header. The first fixedRows rows and
// fixedColumns columns hold headings or totals: they look like headers and the user cannot
// edit them. A cell never written reads as "". The grid grows, it never shrinks.
// F2 opens a cell's text to be edited with the cursor at its end (EditAtEnd); a key typed on a
// cell without it replaces the text, as in a spreadsheet.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::edit;  // the overload below keeps the public edit(index) reachable
    StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget* parent = nullptr);
    ~StringGrid() override;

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

    // What a column's in-place editor takes: any text, a whole number (digits, one leading
    // minus), or an amount (digits, one leading minus, one decimal separator typed as "." or
    // "," and written as ".").
    enum class Editor { Text, WholeNumber, Amount };
    void setColumnEditor(int column, Editor editor) { columnEditors_[column] = editor; }
    Editor columnEditor(int column) const { return columnEditors_.value(column, Editor::Text); }

    // Whether the user may edit a cell that is not fixed (all may when unset).
    using EditableCheck = std::function<bool(int row, int column)>;
    void setEditableCheck(EditableCheck check) { editableCheck_ = std::move(check); }
    bool isEditable(int row, int column) const;
    // Cells edited elsewhere (a larger editor, a list over the cell): true takes the request
    // over and no in-place editor opens. toEdit: F2, Enter or a double click asked to edit the
    // text (a larger editor opens with the cursor at its end, and F2 opens a list so too);
    // otherwise a key or a paste comes
    // next, or Tab moved onto the cell, and what is typed replaces the text. Cells chosen from
    // lists open theirs also when Enter from a cell being edited moves onto them, as Tab from
    // such a cell does; the other cells edited elsewhere open on Enter, to edit.
    using EditHandover = std::function<bool(int row, int column, bool toEdit)>;
    void setEditHandover(EditHandover handover, bool lists = false) {
        editHandover_ = std::move(handover);
        handsOverToLists_ = lists;
    }

    // Enter moves to the next cell, left to right and on to the next row; in the last cell it
    // adds a row when the grid grows that way.
    void setEnterMoves(bool moves, bool appendsRows = false) {
        enterMoves_ = moves;
        enterAppends_ = appendsRows;
    }
    // Moves to the next cell as Enter does (when Enter moves at all).
    void moveOnFromCurrent();
    // Makes current the cell Tab (forward) or Shift+Tab into the grid enters (FocusPlaces).
    void makeEntryCellCurrent(bool forward);
    // Tab, Shift+Tab or Enter ending an edit made over the current cell (a list laid over it):
    // the grid moves on as from its own editor, so the next cell's edit or list opens.
    void moveOnFromEdit(const QKeyEvent& key);

    // Tab moves from cell to cell over the cells the user may edit (CellTabs; unless Tab is kept
    // out of the grid: tabKeyNavigation off). Tab into the grid makes its first editable cell
    // current (Shift+Tab its last), never a heading; a grid with no such cell keeps the row
    // chosen in it. Tab from a cell being edited opens the next cell's edit, and Tab onto a
    // listed column from any cell opens its list.

    // The verdict of the grid's last check: 1 passed or not yet judged, 0 failed.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The document's modified mark: a cell's edit given back by Escape gives it back too.
    void setModifiedMark(ModifiedMark* mark) { mark_ = mark; }
    ModifiedMark* modifiedMark() const { return mark_; }

    // GBK byte limit of the in-place editor (0: none).
    void setEditorMaxBytes(int bytes) { editorMaxBytes_ = bytes; }
    int editorMaxBytes() const { return editorMaxBytes_; }
    // A check of a text the user has typed into a cell: a non-empty result refuses it,
    // and is shown as a message; the cell keeps its text.
    using CellCheck = std::function<QString(int row, int column, const QString& text)>;
    void setCellCheck(CellCheck check) { cellCheck_ = std::move(check); }
    // The form a finished edit's text is stored in (a date typed without separators gets
    // them), given before the check judges it.
    using CellForm = std::function<QString(int row, int column, const QString& text)>;
    void setCellForm(CellForm form) { cellForm_ = std::move(form); }

    // Where an edit in the cell's line editor stood: its cell, its text, the cursor and the
    // selection (start -1 for none), and its visit: what the cell held when the editor opened,
    // with the document's mark then.
    struct EditPlace {
        QPersistentModelIndex cell;
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        QString openedWith;
        MarkedVisit visit;
    };
    // Ends an edit still open as Enter ends it, without moving on: the text is taken, or its
    // refusal is told at once and the cell gets back its text from before the edit. Returns
    // where an edit in the line editor stood.
    std::optional<EditPlace> finishEditing();
    // Opens an edit finishEditing ended again as it stood, while the grid still holds its
    // window's focus on that cell and the cell the text the edit left. The edit goes on as the
    // same visit: Escape gives the cell back what it held when the editor first opened, and the
    // document its mark then, and the edit ended is no step of its own for Ctrl+Z.
    void resumeEditing(const EditPlace& place);

    // The grid keeps the changes committed to its cells (CellSteps): Ctrl+Z and Ctrl+Y step
    // through them, on a cell or in an edit over it with nothing of its own to take back. A step
    // taken back or made again is a change of the clerk's: cellEdited and cellEditFinished
    // follow it, and the document is marked modified as by any change. An edit laid over a cell
    // (a list, a larger editor) tells its end there, with the text the cell held before it.
    CellSteps& steps() { return steps_; }

    // Sizes the columns to their contents (at least minWidth each); the last one, or with
    // evenly every one, takes the width left over.
    void fitColumns(int minWidth, bool evenly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed a cell through the in-place editor: the cell follows every key, so
    // whatever reads the grid while the editor is open sees what it shows.
    void cellEdited(int row, int column);
    // The user typed or pasted into a cell's editor, whether or not the cell's text changed
    // (a value typed again over itself).
    void cellTyped(int row, int column);
    // Escape gave the cell being edited back the text it had when its editor opened.
    void cellGivenBack(int row, int column);
    // The user ended an edit (Enter, Tab, leaving the cell) that changed the cell.
    void cellEditFinished(int row, int column);
    // A key was pressed in the grid itself (not in an editor).
    void keyPressed();

private:
    class Delegate;
    friend class Delegate;

    QTableWidgetItem* itemAt(int row, int column) const;
    // Takes the editor's text into its cell unless the cell check refuses it; a finished edit
    // shows the refusal. False when refused.
    bool takeEditorText(const QModelIndex& index, const QString& text, bool finished);
    void writeEdited(const QModelIndex& index, const QString& text);
    void tellRefusal();
    void prepareRows(int from);
    int contentHeight() const;
    bool needsScrollBar() const;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    // A key's move stops at the headings: the current cell stays below and beside them.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    // The cells Tab stops at, in reading order.
    bool isTabStop(int row, int column) const;
    // The cell Tab (forward) or Shift+Tab into the grid makes current.
    QModelIndex entryCell(bool forward) const;
    // Enter from an edit moved onto a cell chosen from a list: the list opens.
    void openListAtCurrent();
    // Enter on a cell edited in a larger editor: it opens, to edit the text. False for any other cell.
    bool openLargerEditorAtCurrent();
    // No grid searches by keys: a key on a cell the user may not edit goes nowhere.
    void keyboardSearch(const QString&) override {}
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // The in-place editor's edit ends: a change it made is a step for Ctrl+Z.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

    int fixedRows_;
    int fixedColumns_;
    int editorMaxBytes_ = 0;
    int naturalWidth_ = 0;  // the columns' widths before any stretching
    CellCheck cellCheck_;
    CellForm cellForm_;
    QString refusal_;  // of an edit just ended, not yet told
    QHash<int, Editor> columnEditors_;
    EditableCheck editableCheck_;
    EditHandover editHandover_;
    bool enterMoves_ = false;
    bool enterAppends_ = false;
    int tag_ = 1;
    bool handingOver_ = false;  // a key is being handed to what took an edit over
    bool handsOverToLists_ = false;
    ModifiedMark* mark_ = nullptr;
    MarkedVisit visit_;  // of the in-place editor open
    CellTabs tabs_;
    CellSteps steps_;
    QMetaObject::Connection focusWatch_;  // of the application's focus, for the look of the grid
};

}  // namespace fields
