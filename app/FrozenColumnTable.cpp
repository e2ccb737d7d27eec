/*
 * Freezes the first column by hiding it in the table and drawing it in a second view laid over the
 * widened row header. Both views share one model and one selection model, and their vertical
 * scroll bars drive each other, so rows and selection stay in step. Resizes and geometry updates
 * place the overlay again, and sideways scrolling corrects the header offset at the end of the
 * range.
 */
#include "app/FrozenColumnTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FrozenColumnTable::FrozenColumnTable(QWidget* parent) : QTableWidget(parent) {}

void FrozenColumnTable::setFirstColumnFrozen(bool frozen) {
    // Freezing again rebuilds the overlay: the old one must go first, or the saved header state
    // and scroll mode would be those of the frozen table.
    if (frozen_)
        unfreeze();
    if (frozen)
        freeze();
}

void FrozenColumnTable::freeze() {
    // Read before the column is hidden, since a hidden column reports width 0.
    frozenWidth_ = columnWidth(0);
    // The row header, as wide as the first column, keeps the place of the frozen column beside
    // the scrolled ones, and the first column is drawn over it: no column ever lies partly
    // under the frozen one. The others scroll by whole columns, so the one beside it begins
    // at its edge; the rows by pixels, so that both views stand at the same height.
    rowHeaderWasHidden_ = verticalHeader()->isHidden();
    verticalHeader()->setFixedWidth(frozenWidth_);
    verticalHeader()->show();
    setColumnHidden(0, true);
    scrollModeBefore_ = horizontalScrollMode();
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerPixel);

    frozen_ = new QTableView(this);
    frozen_->setObjectName(QStringLiteral("FrozenColumn"));
    frozen_->setModel(model());
    // Must follow setModel, which gives the view a selection model of its own.
    frozen_->setSelectionModel(selectionModel());
    frozen_->setSelectionMode(selectionMode());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setAlternatingRowColors(alternatingRowColors());
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    frozen_->raise();

    // With frozen_ as the context object, these connections end when the overlay is deleted.
    connect(model(), &QAbstractItemModel::columnsInserted, frozen_, [this] { showOnlyFirstColumn(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, frozen_,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });
    // The two-way link cannot loop: valueChanged is emitted only when the value really changes.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);

    for (int row = 0; row < rowCount(); ++row)
        frozen_->setRowHeight(row, rowHeight(row));
    showOnlyFirstColumn();
    frozen_->setColumnWidth(0, frozenWidth_);
    placeFrozenColumn();
    frozen_->show();
}

void FrozenColumnTable::unfreeze() {
    delete frozen_;
    frozen_ = nullptr;
    setColumnHidden(0, false);
    verticalHeader()->setMinimumWidth(0);
    verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
    verticalHeader()->setHidden(rowHeaderWasHidden_);
    setHorizontalScrollMode(scrollModeBefore_);
}

void FrozenColumnTable::showOnlyFirstColumn() {
    for (int column = 0; column < columnCount(); ++column)
        frozen_->setColumnHidden(column, column != 0);
}

void FrozenColumnTable::placeFrozenColumn() {
    if (!frozen_)
        return;
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
    const int headerHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    // With a frame of 1, a frozen width of 80, a header of 25 and a viewport of 300, this gives 80
    // by 325 at (1, 1).
    frozen_->setGeometry(frameWidth(), frameWidth(), frozenWidth_, headerHeight + viewport()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFrozenColumn();
}

void FrozenColumnTable::updateGeometries() {
    // The base call comes first because it sets the header offset that alignScrolledColumns then
    // replaces.
    QTableWidget::updateGeometries();
    alignScrolledColumns();
    placeFrozenColumn();
}

void FrozenColumnTable::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (dx != 0)
        alignScrolledColumns();
}

void FrozenColumnTable::alignScrolledColumns() {
    const QScrollBar* bar = horizontalScrollBar();
    if (!frozen_ || bar->maximum() <= 0 || bar->value() != bar->maximum())
        return;
    // The bar counts shown columns only: with column 0 hidden, a value of 3 puts column 4 at the
    // edge.
    horizontalHeader()->setOffsetToSectionPosition(bar->value());
    viewport()->update();
}
