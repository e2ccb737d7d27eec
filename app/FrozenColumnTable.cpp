#include "app/FrozenColumnTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FrozenColumnTable::FrozenColumnTable(QWidget* parent) : QTableWidget(parent) {}

void FrozenColumnTable::setFirstColumnFrozen(bool frozen) {
    if (frozen == isFirstColumnFrozen())
        return;
    if (!frozen) {
        delete frozen_;
        frozen_ = nullptr;
        return;
    }
    // Scrolled by pixels, so that a column can be brought out from under the frozen one and
    // both views stand at the same height.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    frozen_ = new QTableView(this);
    frozen_->setObjectName(QStringLiteral("FrozenColumn"));
    frozen_->setModel(model());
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
    viewport()->stackUnder(frozen_);

    connect(model(), &QAbstractItemModel::columnsInserted, frozen_, [this] { showOnlyFirstColumn(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_, [this](int column) {
        if (column == 0)
            placeFrozenColumn();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, frozen_,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);

    for (int row = 0; row < rowCount(); ++row)
        frozen_->setRowHeight(row, rowHeight(row));
    showOnlyFirstColumn();
    placeFrozenColumn();
    frozen_->show();
}

void FrozenColumnTable::showOnlyFirstColumn() {
    for (int column = 0; column < columnCount(); ++column)
        frozen_->setColumnHidden(column, column != 0);
}

void FrozenColumnTable::placeFrozenColumn() {
    if (!frozen_)
        return;
    frozen_->setColumnWidth(0, columnWidth(0));
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
    const int left = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    const int headerHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    frozen_->setGeometry(left, frameWidth(), columnWidth(0), headerHeight + viewport()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (!frozen_ || !index.isValid() || index.column() == 0)
        return;
    const int covered = columnWidth(0) - columnViewportPosition(index.column());
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFrozenColumn();
}

void FrozenColumnTable::updateGeometries() {
    QTableWidget::updateGeometries();
    placeFrozenColumn();
}
