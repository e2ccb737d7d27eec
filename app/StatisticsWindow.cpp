#include "app/StatisticsWindow.h"

#include "app/StatisticsGrid.h"
#include "app/files/WorkFolders.h"
#include "pages/fields/ButtonEnter.h"
#include "output/statistics/ProjectTables.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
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

// The statistics' counts: a row per counted kind and the subtotal row, a column per domain
// and the subtotal column (grid rows and columns; column 0 holds the row names).
int subtotalRow() { return int(statistics::countedKinds().size()); }
int subtotalColumn() { return int(statistics::domains().size()) + 1; }

// The workbook's file for a name as typed: with ".xlsx", which takes the place of an ".xls"
// typed out of habit (the form of the old spreadsheets).
QString workbookName(QString typed) {
    if (typed.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        typed.chop(4);
    else if (typed.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return typed;
    return typed + QStringLiteral(".xlsx");
}

// A count as the user may write it: a whole number of 0 or more, blanks around it ignored.
std::optional<int> countOf(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool fits = false;
    const int count = text.toInt(&fits);
    return fits ? std::optional<int>(count) : std::nullopt;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const Paths& paths, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      paths_(paths) {
    setObjectName(QStringLiteral("FormStat"));
    setWindowTitle(u("统计信息"));
    setMinimumSize(130, 50);
    setMaximumSize(1366, 738);
    resize(kDesignedSize);

    grid_ = new StatisticsGrid(this);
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
    grid_->setCellCheck([this](const QModelIndex& cell, const QString& typed) { return acceptedText(cell, typed); });

    institution_ = new QLabel(this);
    institution_->setObjectName(QStringLiteral("Label1"));
    institution_->hide();

    auto* save = new QPushButton(u("另存为Excel"), this);
    save->setObjectName(QStringLiteral("suiButton4"));
    auto* back = new QPushButton(u("返回"), this);
    back->setObjectName(QStringLiteral("suiButton5"));
    // No default button: Enter on a cell presses nothing, Enter on a button presses it.
    for (QPushButton* button : {save, back}) {
        button->setAutoDefault(false);
        fields::pressOnEnter(button);
    }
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
    typedTotals_.clear();

    const QStringList header = table.rows.value(0);
    // The table as it was computed: its totals stand, nothing is recounted cell by cell.
    const QScopedValueRollback<bool> filling(fillingTotals_, true);
    grid_->setFirstColumnFrozen(false);
    grid_->clear();
    grid_->forgetSteps();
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
    // The totals row is read whole, however long its texts.
    for (int c = 0; c < grid_->columnCount(); ++c)
        showWhole(grid_->item(grid_->rowCount() - 1, c));
    // The row names stay in view beside the counts when the table scrolls sideways.
    grid_->setFirstColumnFrozen(isStatistics);
    fitToTable();
}

void StatisticsWindow::fitToTable() {
    // As large as the whole table within the window's limits and the screen; what does not fit
    // scrolls, so room for both scroll bars is kept.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * grid_->frameWidth();
    const QSize table(grid_->frozenWidth() + grid_->horizontalHeader()->length() + grid_->verticalScrollBar()->sizeHint().width() + frame,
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
    // A total the user empties follows its cells again. One that Ctrl+Z or Ctrl+Y wrote back
    // is the user's only where it is not what its cells give (a total typed and taken back
    // follows them again).
    if (const std::pair<int, int> at{edited->row(), edited->column()}; isTotalCell(at.first, at.second)) {
        typedTotals_.remove(at);
        if (!edited->text().trimmed().isEmpty() &&
            (!grid_->isTakingAStep() || edited->text() != totalled().cell(at.first + 1, at.second)))
            typedTotals_.insert(at);
    }
    const model::CellTable table = totalled();
    // Only the totals the user has not written change; writing them is no edit of the user's.
    const QScopedValueRollback<bool> filling(fillingTotals_, true);
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (QTableWidgetItem* item = grid_->item(r, c);
                item && !typedTotal(r + 1, c) && item->text() != table.cell(r + 1, c)) {
                item->setText(table.cell(r + 1, c));
                showWhole(item);
            }
}

bool StatisticsWindow::typedTotal(int tableRow, int column) const {
    return typedTotals_.contains({tableRow - 1, column});
}

model::CellTable StatisticsWindow::totalled() const {
    const auto typed = [this](int tableRow, int column) { return typedTotal(tableRow, column); };
    model::CellTable table = gridTexts();
    if (kind_ == statistics::TableKind::Statistics)
        statistics::totalStatistics(table, typed);
    else
        statistics::totalProjectList(table, amountsLeftOut_);
    return table;
}

bool StatisticsWindow::isCountCell(int row, int column) const {
    return kind_ == statistics::TableKind::Statistics && row >= 0 && row <= subtotalRow() && column >= 1 &&
           column <= subtotalColumn();
}

bool StatisticsWindow::isTotalCell(int row, int column) const {
    if (kind_ == statistics::TableKind::Statistics)
        return isCountCell(row, column) && (row == subtotalRow() || column == subtotalColumn());
    return row == grid_->rowCount() - 1 && column == statistics::kAmountColumn;
}

std::optional<QString> StatisticsWindow::acceptedText(const QModelIndex& cell, const QString& typed) {
    if (!isCountCell(cell.row(), cell.column()) || (isTotalCell(cell.row(), cell.column()) && typed.trimmed().isEmpty()))
        return typed;
    if (const std::optional<int> count = countOf(typed))
        return QString::number(*count);
    const QString text = u("“%1”一行“%2”一栏的“%3”不是项目数：项目数只能是0或正整数。")
                             .arg(grid_->item(cell.row(), 0)->text(), grid_->horizontalHeaderItem(cell.column())->text(), typed);
    // Told once the editor has closed and the cell shows its text from before again.
    QMetaObject::invokeMethod(
        this, [text] { Dialogs::inform(text, u("提示"), Dialogs::Ok | Dialogs::IconWarning); }, Qt::QueuedConnection);
    return std::nullopt;
}

void StatisticsWindow::showWhole(const QTableWidgetItem* item) {
    if (!item)
        return;
    const QModelIndex index = grid_->indexFromItem(item);
    // The cell is drawn in its column less the grid line.
    const int shortBy = grid_->sizeHintForIndex(index).width() - grid_->visualRect(index).width();
    if (shortBy > 0)
        grid_->setColumnWidth(item->column(), grid_->columnWidth(item->column()) + shortBy);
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
    const QString typed = file;
    file = workbookName(file);
    if (WorkFolders::refuseTarget(paths_, file))
        return;
    // A file of a name the clerk never typed is replaced only when the clerk says so.
    if (file != typed && QFileInfo::exists(file) &&
        Dialogs::get().message(u("文件“%1”已经存在。表格要保存为 .xlsx 格式的这个文件，是否替换它？").arg(QDir::toNativeSeparators(file)),
                               u("提示"), Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2) != Dialogs::IdYes)
        return;
    try {
        statistics::statisticsWorkbook(kind_, gridTexts(), institution_->text(), Clock::formatDate(Clock::today()))
            .save(file);
    } catch (const std::exception& e) {  // the program's errors carry the user's message
        // Its cause, then that it failed, as the document's save says it.
        Dialogs::inform(QString::fromUtf8(e.what()) + u("\n\n保存失败！"), u("保存失败"), Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    Dialogs::inform(u("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(file)), u("保存完毕"), Dialogs::Ok);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
