#include "app/StatisticsWindow.h"

#include "app/files/WorkFolders.h"
#include "output/statistics/ProjectTables.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <exception>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The grid as designed: the project list's columns; the statistics widen the first two.
const int kDesignedWidths[] = {38, 297, 70, 86, 109, 102};
constexpr int kStatisticsLabelWidth = 100;
constexpr int kWidestFit = 300;  // a column widened to its texts grows no wider than this
constexpr int kRowHeight = 21;
constexpr QSize kDesignedSize(709, 243);
const QColor kCream(255, 250, 232);

}  // namespace

StatisticsWindow::StatisticsWindow(const Paths& paths, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      paths_(paths) {
    setObjectName(QStringLiteral("FormStat"));
    setWindowTitle(u("统计信息"));
    setMinimumSize(130, 50);
    setMaximumSize(1366, 738);
    resize(kDesignedSize);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("GridStat"));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setAlternatingRowColors(true);
    QPalette banded = grid_->palette();
    banded.setColor(QPalette::Base, Qt::white);
    banded.setColor(QPalette::AlternateBase, kCream);
    grid_->setPalette(banded);

    institution_ = new QLabel(this);
    institution_->setObjectName(QStringLiteral("Label1"));
    institution_->hide();

    auto* save = new QPushButton(u("另存为Excel"), this);
    save->setObjectName(QStringLiteral("suiButton4"));
    auto* back = new QPushButton(u("返回"), this);
    back->setObjectName(QStringLiteral("suiButton5"));
    connect(save, &QPushButton::clicked, this, &StatisticsWindow::saveAsWorkbook);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addWidget(save);
    buttons_->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons_);
    connect(grid_, &QTableWidget::itemChanged, this, &StatisticsWindow::followTotals);
}

void StatisticsWindow::showTable(statistics::TableKind kind, const model::CellTable& table, const QString& institution) {
    kind_ = kind;
    const bool isStatistics = kind == statistics::TableKind::Statistics;
    amountsLeftOut_ = !isStatistics && statistics::leavesAmountsOut(table);
    caption_ = isStatistics ? u("项目统计") : u("项目列表");
    institution_->setText(institution);

    const QStringList header = table.rows.value(0);
    // The table as it was computed: its totals stand, nothing is recounted cell by cell.
    const QScopedValueRollback<bool> filling(fillingTotals_, true);
    grid_->clear();
    grid_->setColumnCount(int(header.size()));
    grid_->setRowCount(std::max(table.rowCount() - 1, 0));
    grid_->setHorizontalHeaderLabels(header);
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c = 0; c < header.size(); ++c) {
            auto* item = new QTableWidgetItem(table.cell(r, c));
            if (isStatistics && c == 0) {  // the row names: a fixed column
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            grid_->setItem(r - 1, c, item);
        }

    // The designed widths, widened to the column's heading and texts (this font is wider than
    // the one they were designed for).
    QHeaderView* columns = grid_->horizontalHeader();
    for (int c = 0; c < grid_->columnCount(); ++c) {
        int width = c < int(std::size(kDesignedWidths)) ? kDesignedWidths[c] : columns->defaultSectionSize();
        if (isStatistics && c < 2)
            width = kStatisticsLabelWidth;
        grid_->resizeColumnToContents(c);
        // A heading is shown whole; a long text may be cut, the user widens its column.
        const int fit = std::max(columns->sectionSizeHint(c), std::min(grid_->columnWidth(c), kWidestFit));
        grid_->setColumnWidth(c, std::max(width, fit));
    }
    fitToTable();
}

void StatisticsWindow::fitToTable() {
    // As large as the whole table within the window's limits and the screen; what does not fit
    // scrolls, so room for both scroll bars is kept.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * grid_->frameWidth();
    const QSize table(grid_->horizontalHeader()->length() + grid_->verticalScrollBar()->sizeHint().width() + frame,
                      grid_->horizontalHeader()->sizeHint().height() + grid_->verticalHeader()->length() +
                          grid_->horizontalScrollBar()->sizeHint().height() + frame);
    const QSize wanted(table.width() + margins.left() + margins.right(),
                       table.height() + margins.top() + margins.bottom() + layout()->spacing() +
                           buttons_->sizeHint().height());
    QSize limit = maximumSize();
    if (const QScreen* screen = this->screen()) {
        // The title bar stands above the window's area.
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        limit = limit.boundedTo(screen->availableGeometry().size() - QSize(0, titleBar));
    }
    resize(wanted.expandedTo(kDesignedSize).boundedTo(limit));
}

void StatisticsWindow::followTotals(QTableWidgetItem* edited) {
    if (fillingTotals_ || !edited)
        return;
    model::CellTable table = gridTexts();
    if (kind_ == statistics::TableKind::Statistics)
        statistics::totalStatistics(table);
    else
        statistics::totalProjectList(table, amountsLeftOut_);
    // Only the totals change; writing them is no edit of the user's.
    fillingTotals_ = true;
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (QTableWidgetItem* item = grid_->item(r, c); item && item->text() != table.cell(r + 1, c))
                item->setText(table.cell(r + 1, c));
    fillingTotals_ = false;
}

model::CellTable StatisticsWindow::gridTexts() const {
    model::CellTable table{caption_, {}};
    QStringList header;
    for (int c = 0; c < grid_->columnCount(); ++c)
        header << grid_->horizontalHeaderItem(c)->text();
    table.rows << header;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid_->columnCount(); ++c)
            row << (grid_->item(r, c) ? grid_->item(r, c)->text() : QString());
        table.rows << row;
    }
    return table;
}

void StatisticsWindow::saveAsWorkbook() {
    const bool isStatistics = kind_ == statistics::TableKind::Statistics;
    QString file = Dialogs::get().saveFileName(u("生成excel文档"), isStatistics ? u("统计信息—项目统计表") : u("统计信息—项目清单"),
                                               u("Excel文档 (*.xlsx)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        file += QStringLiteral(".xlsx");
    if (WorkFolders::refuseTarget(paths_, file))
        return;
    try {
        statistics::statisticsWorkbook(kind_, gridTexts(), institution_->text(), Clock::formatDate(Clock::today()))
            .save(file);
    } catch (const std::exception& e) {  // the program's errors carry the user's message
        Dialogs::inform(u("保存失败：") + QString::fromUtf8(e.what()), u("提示"), Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    Dialogs::inform(u("已经保存为指定文件"), u("保存完毕"), Dialogs::Ok);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
