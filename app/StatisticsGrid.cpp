#include "app/StatisticsGrid.h"

#include "pages/fields/EditAtEnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

// Hands the text of a closing editor to the grid's check before it reaches the cell, and
// takes Tab in an editor as the grid takes it on a cell.
class StatisticsGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StatisticsGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        grid_->steps_.editorOpened(index);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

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
        if (event->type() == QEvent::KeyPress && fields::isEditKey(*static_cast<QKeyEvent*>(event))) {
            fields::editAtEnd(static_cast<QWidget*>(object));
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            (grid_->tabs_.tabInEditor(*this, static_cast<QWidget*>(object), *static_cast<QKeyEvent*>(event)) ||
             grid_->steps_.stepInEditor(*this, static_cast<QWidget*>(object), *static_cast<QKeyEvent*>(event))))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StatisticsGrid* grid_;
};

StatisticsGrid::StatisticsGrid(QWidget* parent)
    : FrozenColumnTable(parent),
      tabs_(
          *this, [this](int row, int column) { return isTabStop(row, column); },
          [this](bool forward) { QAbstractScrollArea::focusNextPrevChild(forward); },
          [this](const QModelIndex& next, bool fromEditor) {
              if (fromEditor)
                  edit(next);  // as from one editor to the next
          }),
      steps_(*this, [this](int row, int column) {
          const QTableWidgetItem* cell = item(row, column);
          return cell && (cell->flags() & Qt::ItemIsEditable);
      }) {
    setItemDelegate(new Delegate(this));
}

void StatisticsGrid::keyPressEvent(QKeyEvent* event) {
    // Tab with Ctrl, and Shift+Tab with it, come here; plain Tab and Shift+Tab come as a focus move.
    if (tabs_.tabKey(*event, false))
        return;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && state() != EditingState)
        return;
    if (state() != EditingState && steps_.stepKey(*event))
        return;
    FrozenColumnTable::keyPressEvent(event);
}

bool StatisticsGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!FrozenColumnTable::edit(index, trigger, event))
        return false;
    if (trigger == EditKeyPressed && QApplication::focusWidget() != this)
        fields::editAtEnd(QApplication::focusWidget());  // F2 opens the text to be edited at its end
    return true;
}

void StatisticsGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Before the view goes on: a hint may open the next cell's editor.
    steps_.editorClosed();
    FrozenColumnTable::closeEditor(editor, hint);
}

bool StatisticsGrid::focusNextPrevChild(bool next) {
    if (hasFocus()) {
        tabs_.tab(next, false, false);
        return true;
    }
    return FrozenColumnTable::focusNextPrevChild(next);
}

bool StatisticsGrid::isTabStop(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return !isRowHidden(row) && !isColumnHidden(column) && cell && (cell->flags() & Qt::ItemIsEditable);
}
