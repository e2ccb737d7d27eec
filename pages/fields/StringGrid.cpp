#include "pages/fields/StringGrid.h"

#include "pages/fields/GbkLineEdit.h"
#include "platform/Dialogs.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace fields {

namespace {
constexpr int kHiddenRole = Qt::UserRole + 1;
constexpr int kHiddenKeyRole = Qt::UserRole + 2;
}

// The in-place editor: a byte-limited line edit, and the grid's check before a typed text
// is taken.
class StringGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new GbkLineEdit(parent);
        editor->setMaxBytes(grid_->editorMaxBytes_);
        editor->setFrame(false);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<GbkLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = static_cast<GbkLineEdit*>(editor)->text();
        if (text == index.data(Qt::EditRole).toString())
            return;
        if (grid_->cellCheck_) {
            const QString refusal = grid_->cellCheck_(index.row(), index.column(), text);
            if (!refusal.isEmpty()) {
                // Shown once the editor has closed, never from inside its commit.
                QMetaObject::invokeMethod(grid_, [refusal] { Dialogs::inform(refusal); }, Qt::QueuedConnection);
                return;
            }
        }
        model->setData(index, text, Qt::EditRole);
        emit grid_->cellEdited(index.row(), index.column());
    }

private:
    StringGrid* grid_;
};

StringGrid::StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(0, columns, parent), fixedRows_(fixedRows), fixedColumns_(fixedColumns) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new Delegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    growTo(rows);
}

QTableWidgetItem* StringGrid::itemAt(int row, int column) const { return item(row, column); }

void StringGrid::prepareRows(int from) {
    const QBrush fixedBrush = palette().button();
    for (int r = from; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            auto* cellItem = new QTableWidgetItem;
            cellItem->setTextAlignment(Qt::AlignCenter);
            if (r < fixedRows_ || c < fixedColumns_) {
                cellItem->setFlags(Qt::ItemIsEnabled);
                cellItem->setBackground(fixedBrush);
            }
            setItem(r, c, cellItem);
        }
}

QString StringGrid::cell(int row, int column) const {
    const QTableWidgetItem* cellItem = itemAt(row, column);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* cellItem = itemAt(row, column))
        cellItem->setText(text);
}

void StringGrid::growTo(int rows) {
    const int old = rowCount();
    if (rows <= old)
        return;
    setRowCount(rows);
    prepareRows(old);
    updateGeometry();
}

void StringGrid::clearCells(int fromRow, int fromColumn) {
    for (int r = fromRow; r < rowCount(); ++r) {
        for (int c = fromColumn; c < columnCount(); ++c)
            setCell(r, c, QString());
        if (QTableWidgetItem* first = itemAt(r, 0)) {
            first->setData(kHiddenRole, QVariant());
            first->setData(kHiddenKeyRole, QVariant());
        }
    }
}

QString StringGrid::hiddenValue(int row, const QString& name) const {
    const QTableWidgetItem* first = itemAt(row, 0);
    if (!first || first->text() != first->data(kHiddenKeyRole).toString())
        return {};
    return first->data(kHiddenRole).toMap().value(name).toString();
}

void StringGrid::setHiddenValue(int row, const QString& name, const QString& value) {
    QTableWidgetItem* first = itemAt(row, 0);
    if (!first)
        return;
    QVariantMap values = first->data(kHiddenKeyRole).toString() == first->text() ? first->data(kHiddenRole).toMap()
                                                                                  : QVariantMap();
    values.insert(name, value);
    first->setData(kHiddenRole, values);
    first->setData(kHiddenKeyRole, first->text());
}

int StringGrid::contentHeight() const {
    int height = 2 * frameWidth();
    if (!horizontalHeader()->isHidden())
        height += horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    if (needsScrollBar())
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

bool StringGrid::needsScrollBar() const { return naturalWidth_ > viewport()->width(); }

void StringGrid::resizeEvent(QResizeEvent* event) {
    const bool before = needsScrollBar();
    QTableWidget::resizeEvent(event);
    if (needsScrollBar() != before)
        updateGeometry();
}

void StringGrid::fitColumns(int minWidth, bool evenly) {
    resizeColumnsToContents();
    naturalWidth_ = 0;
    for (int c = 0; c < columnCount(); ++c) {
        setColumnWidth(c, std::max(columnWidth(c) + 16, minWidth));
        naturalWidth_ += columnWidth(c);
    }
    if (evenly)
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    else
        horizontalHeader()->setStretchLastSection(true);
    updateGeometry();
}

// The grid shows all its rows: the page scrolls, not the grid.
QSize StringGrid::sizeHint() const { return {QTableWidget::sizeHint().width(), contentHeight()}; }

QSize StringGrid::minimumSizeHint() const { return {QTableWidget::minimumSizeHint().width(), contentHeight()}; }

}  // namespace fields
