#pragma once
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <functional>
#include <optional>

class QAbstractItemDelegate;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace fields {

// The changes committed to the cells of a grid, whatever grid, each edit of a cell one step:
// Ctrl+Z on the grid gives the cell of the last one back what it held before, even after the
// cell was left, and Ctrl+Y (or Ctrl+Shift+Z) makes it again; in an edit over a cell (its
// in-place editor, a list laid over it) they do so once its line has nothing of its own to take
// back or make again. A step is written into the cell through the model, as an edit's text is,
// and its cell made current and the one selected, so that the clerk sees what changed and the
// next key goes where the mark is. An edit Escape gave back changed nothing and is no step.
class CellSteps {
public:
    // Whether the clerk may edit the cell: a step into one that is no longer the clerk's is not taken.
    using Editable = std::function<bool(int row, int column)>;
    // A step was written into the cell: the grid follows it as a change of the clerk's.
    using Stepped = std::function<void(int row, int column)>;

    CellSteps(QTableView& view, Editable isEditable, Stepped stepped = {})
        : view_(view), isEditable_(std::move(isEditable)), stepped_(std::move(stepped)) {}

    // The in-place editor opens over the cell: its edit changes what the cell holds now.
    void editorOpened(const QModelIndex& cell);
    // The in-place editor closes, its text taken or not: a change its edit made is a step.
    void editorClosed();
    // The in-place editor opened again over the cell to go on with an edit that closed just
    // before (openedWith: what the cell held when that edit began): the edit is one step still.
    void editorResumed(const QModelIndex& cell, const QString& openedWith);
    // An edit laid over a cell (a list, a larger editor) ended; before is what the cell held before it.
    void noteChange(int row, int column, const QString& before);

    // Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z pressed on the grid itself, no edit open: takes the step
    // (when there is one); true for those keys.
    bool stepKey(const QKeyEvent& key);
    // The same keys in an edit over a cell whose line has nothing of its own to take back or
    // make again: end ends the edit and the step is taken; true then. changed: the edit changed
    // its cell in a way its line keeps no step of (a list's completion writes the line whole):
    // that change is the last one, so Ctrl+Z takes it back by end alone, as Escape would, and
    // Ctrl+Y has nothing to make again after it, nor after typing the line can take back; true,
    // the step left untaken. False, nothing done, for another key, a line with a step of its own,
    // or no step to take.
    bool stepFromEdit(const QKeyEvent& key, const QLineEdit& line, bool changed, const std::function<void()>& end);
    // The same in a memo laid over a cell (a larger editor).
    bool stepFromEdit(const QKeyEvent& key, const QPlainTextEdit& memo, bool changed, const std::function<void()>& end);
    // The same in the grid's in-place editor, ended as Enter ends it, its text taken.
    bool stepInEditor(QAbstractItemDelegate& delegate, QWidget* editor, const QKeyEvent& key);
    // What the grid shows is another's: no step is kept.
    void clear();
    // True while a step is written into its cell (not typed there).
    bool stepping() const { return stepping_; }

private:
    struct Change {
        int row;
        int column;
        QString before;
        QString after;
    };
    QString textAt(int row, int column) const;
    // Ctrl+Z: true (back); Ctrl+Y or Ctrl+Shift+Z: false (again); nothing for another key.
    static std::optional<bool> direction(const QKeyEvent& key);
    bool step(bool back);
    // stepFromEdit for an edit that can take back (undo) or make again (redo) steps of its own.
    bool stepPastEdit(const QKeyEvent& key, bool undo, bool redo, bool changed, const std::function<void()>& end);

    QTableView& view_;
    Editable isEditable_;
    Stepped stepped_;
    QPersistentModelIndex editing_;  // the cell of the in-place editor open
    QString editOpenedWith_;         // and what it held when the editor opened
    QList<Change> done_;             // the steps Ctrl+Z takes back, the last one last
    QList<Change> undone_;           // the steps Ctrl+Y makes again
    bool stepping_ = false;
};

}  // namespace fields
