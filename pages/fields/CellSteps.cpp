/*
 * Keeps two stacks of cell changes, one to take back and one to make again, and moves a change
 * across as it is stepped. Changes come in through noteChange, called directly or by editorClosed
 * with the text that editorOpened stored, so opening has to come before closing. Keys come in
 * through stepKey on the grid, or from an edit through stepPastEdit, which decides whether the
 * edit or the stacks answer. The step itself is written through the model.
 */
#include "pages/fields/CellSteps.h"

#include "pages/fields/SelectionLook.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTextDocument>
#include <utility>

namespace fields {

QString CellSteps::textAt(int row, int column) const {
    return view_.model()->index(row, column, view_.rootIndex()).data(Qt::EditRole).toString();
}

void CellSteps::editorOpened(const QModelIndex& cell) {
    editing_ = cell;
    editOpenedWith_ = cell.data(Qt::EditRole).toString();
}

void CellSteps::editorClosed() {
    // The stored cell is emptied first, so a second close notes nothing. The persistent index
    // turns invalid when its row is removed, and the edit is then dropped.
    if (const QPersistentModelIndex at = std::exchange(editing_, QPersistentModelIndex()); at.isValid())
        noteChange(at.row(), at.column(), editOpenedWith_);
}

void CellSteps::editorResumed(const QModelIndex& cell, const QString& openedWith) {
    // The close just before noted the edit as a step. Taking that one out lets the next close note
    // the whole edit: A to B, resumed and typed on to C, becomes A to C.
    if (!done_.isEmpty()) {
        const Change& last = done_.last();
        if (last.row == cell.row() && last.column == cell.column() && last.before == openedWith &&
            last.after == cell.data(Qt::EditRole).toString())
            done_.removeLast();
    }
    editing_ = cell;
    editOpenedWith_ = openedWith;
}

void CellSteps::noteChange(int row, int column, const QString& before) {
    const QString after = textAt(row, column);
    // Returns before undone_ is cleared, so opening a cell and leaving it unchanged keeps the
    // steps that can be made again.
    if (after == before)
        return;
    done_ << Change{row, column, before, after};
    undone_.clear();
}

std::optional<bool> CellSteps::direction(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo))
        return true;
    // Ctrl+Y on every platform, as in the memos.
    if (key.matches(QKeySequence::Redo) ||
        (key.key() == Qt::Key_Y && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier))
        return false;
    return std::nullopt;
}

bool CellSteps::stepKey(const QKeyEvent& key) {
    const std::optional<bool> back = direction(key);
    if (back)
        step(*back);
    return back.has_value();
}

bool CellSteps::stepFromEdit(const QKeyEvent& key, const QLineEdit& line, bool changed,
                             const std::function<void()>& end) {
    return stepPastEdit(key, line.isUndoAvailable(), line.isRedoAvailable(), changed, end);
}

bool CellSteps::stepFromEdit(const QKeyEvent& key, const QPlainTextEdit& memo, bool changed,
                             const std::function<void()>& end) {
    const QTextDocument& text = *memo.document();
    return stepPastEdit(key, text.isUndoAvailable(), text.isRedoAvailable(), changed, end);
}

bool CellSteps::stepPastEdit(const QKeyEvent& key, bool undo, bool redo, bool changed,
                             const std::function<void()>& end) {
    const std::optional<bool> back = direction(key);
    if (!back || (*back ? undo : redo))
        return false;
    // What the edit typed is newer than every step: it is taken back first, and leaves nothing
    // to make again.
    if (changed || undo) {
        // Going back, undo is false here, so changed alone led in and end takes the change back.
        // Going again, the key is swallowed and the edit stays open.
        if (*back)
            end();
        return true;
    }
    if ((*back ? done_ : undone_).isEmpty())
        return false;
    // The edit ends before the step is written, since one still open could put its own text over
    // the step's.
    end();
    step(*back);
    return true;
}

bool CellSteps::stepInEditor(QAbstractItemDelegate& delegate, QWidget* editor, const QKeyEvent& key) {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    // The editor's typing is in its line's own steps.
    return line && stepFromEdit(key, *line, false, [&] {
               emit delegate.commitData(editor);
               emit delegate.closeEditor(editor, QAbstractItemDelegate::NoHint);
           });
}

void CellSteps::clear() {
    done_.clear();
    undone_.clear();
}

bool CellSteps::step(bool back) {
    QList<Change>& from = back ? done_ : undone_;
    if (from.isEmpty())
        return false;
    // A step from 5 to 6 is taken back only while the cell holds 6, and made again only while it
    // holds 5.
    const Change change = from.takeLast();
    // A cell the program wrote over since (a document shown), or one no longer the clerk's to
    // edit, holds none of the steps kept.
    if (textAt(change.row, change.column) != (back ? change.after : change.before) ||
        (isEditable_ && !isEditable_(change.row, change.column))) {
        clear();
        return false;
    }
    (back ? undone_ : done_) << change;
    const QModelIndex cell = view_.model()->index(change.row, change.column, view_.rootIndex());
    {
        // stepping() reads true through both setData and stepped_, and the old value returns at
        // the end of this block, before the current cell moves.
        const QScopedValueRollback<bool> writing(stepping_, true);
        view_.model()->setData(cell, back ? change.before : change.after, Qt::EditRole);
        if (stepped_)
            stepped_(change.row, change.column);
    }
    // The clerk sees what changed, and the next key goes there: the cell is current and the one
    // selected.
    makeCurrentAlone(view_, cell);
    return true;
}

}  // namespace fields
