#include "app/StatisticsGrid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

// Hands the text of a closing editor to the grid's check before it reaches the cell, and
// takes Tab in an editor as the grid takes it on a cell.
class StatisticsGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StatisticsGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || !grid_->check_) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        if (const std::optional<QString> text = grid_->check_(index, edit->text()))
            model->setData(index, *text, Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                auto* editor = static_cast<QWidget*>(object);
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                grid_->tabFromCell(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier),
                                   key->modifiers() & Qt::ControlModifier, true);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StatisticsGrid* grid_;
};

StatisticsGrid::StatisticsGrid(QWidget* parent) : FrozenColumnTable(parent) { setItemDelegate(new Delegate(this)); }

void StatisticsGrid::keyPressEvent(QKeyEvent* event) {
    // Tab with Ctrl, and Shift+Tab with it, come here; plain Tab and Shift+Tab come as a focus move.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        tabFromCell(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier),
                    event->modifiers() & Qt::ControlModifier, false);
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && state() != EditingState)
        return;
    FrozenColumnTable::keyPressEvent(event);
}

bool StatisticsGrid::focusNextPrevChild(bool next) {
    if (hasFocus()) {
        tabFromCell(next, false, false);
        return true;
    }
    return FrozenColumnTable::focusNextPrevChild(next);
}

bool StatisticsGrid::isTabStop(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return !isRowHidden(row) && !isColumnHidden(column) && cell && (cell->flags() & Qt::ItemIsEditable);
}

QModelIndex StatisticsGrid::nextTabStop(bool forward) const {
    const int columns = columnCount();
    const QModelIndex current = currentIndex();
    const int from = current.isValid() ? current.row() * columns + current.column() : (forward ? -1 : rowCount() * columns);
    for (int at = from + (forward ? 1 : -1); at >= 0 && at < rowCount() * columns; at += forward ? 1 : -1)
        if (isTabStop(at / columns, at % columns))
            return model()->index(at / columns, at % columns);
    return {};
}

void StatisticsGrid::tabFromCell(bool forward, bool leave, bool fromEditor) {
    const QModelIndex next = leave ? QModelIndex() : nextTabStop(forward);
    if (!next.isValid()) {
        // Past the view's own handling, which takes Tab for a move between cells.
        QAbstractScrollArea::focusNextPrevChild(forward);
        return;
    }
    setCurrentIndex(next);
    if (fromEditor)
        edit(next);  // as from one editor to the next
}
