#include "pages/checkapply/InformationListGrid.h"

#include "pages/checkapply/CheckApplyFields.h"
#include "pages/fields/GbkLineEdit.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace checkapplypage {

namespace {

// The whole-number editor of a column: the grid's own editor, taking digits only, typed or
// pasted as every number cell takes them. Reading and writing the cell and the editor's keys
// stay the grid's, so an edit is reported, and ended, as every other.
class WholeNumberCells : public QStyledItemDelegate {
public:
    WholeNumberCells(QAbstractItemDelegate* gridEditor, QObject* parent)
        : QStyledItemDelegate(parent), gridEditor_(gridEditor) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = gridEditor_->createEditor(parent, option, index);
        if (auto* edit = qobject_cast<fields::GbkLineEdit*>(editor))
            edit->takeOnly(fields::Characters::Digits);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        gridEditor_->setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        gridEditor_->setModelData(editor, model, index);
    }
    // The keys too are the grid's editor's: Escape gives the cell, which took every key, its text back.
    bool eventFilter(QObject* editor, QEvent* event) override {
        return static_cast<QObject*>(gridEditor_)->eventFilter(editor, event);
    }

private:
    QAbstractItemDelegate* gridEditor_;
};

}  // namespace

InformationListGrid::InformationListGrid(const fields::GridSpec& spec, QWidget* parent)
    : StringGrid(spec.columns, spec.rows, spec.fixedRows, spec.fixedColumns, parent) {
    fields::layOutGrid(spec, *this);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    setTabKeyNavigation(true);
    setEnterMoves(true, true);
    setItemDelegateForColumn(kPagesColumn, new WholeNumberCells(itemDelegate(), this));
    connect(this, &StringGrid::cellEdited, this, &InformationListGrid::renumber);
}

void InformationListGrid::renumber() {
    for (int row = fixedRows(); row < rowCount(); ++row)
        setCell(row, kNumberColumn, cell(row, kNameColumn).isEmpty() ? QString() : QString::number(row));
}

}  // namespace checkapplypage
