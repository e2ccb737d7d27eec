#pragma once
#include "platform/Paths.h"
#include "model/BudgetChecks.h"
#include "output/statistics/StatisticsWorkbook.h"

#include <QDialog>
#include <QSet>
#include <optional>

class StatisticsGrid;
class QBoxLayout;
class QLabel;
class QModelIndex;
class QTableWidgetItem;

// The statistics window ("统计信息"): the project list or the statistics table of an
// institution's list in the grid GridStat, the institution in the hidden label Label1, and
// "另存为Excel" to keep what the grid shows, the user's edits included, as a spreadsheet.
// The user may correct the grid: a count takes a whole number of 0 or more, and a total
// follows its cells until the user writes the total itself, and again once the user empties it.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // paths: the program's folders, where no workbook is ever written.
    explicit StatisticsWindow(const Paths& paths, QWidget* parent = nullptr);

    // Fills the grid with table (row 0 its header row); the caption follows the kind.
    void showTable(statistics::TableKind kind, const model::CellTable& table, const QString& institution);

    // "项目列表" or "项目统计": what the window shows and so what the export writes.
    QString caption() const { return caption_; }
    // The grid's texts as [row][column], row 0 the header row.
    model::CellTable gridTexts() const;

private:
    void saveAsWorkbook();  // "另存为Excel"
    // Opens large enough for the table, within the window's limits and the screen.
    void fitToTable();
    // The totals follow a cell the user changed; a total the user changed stays as typed.
    void followTotals(QTableWidgetItem* edited);
    // The grid's texts with the totals its cells give, those the user wrote kept.
    model::CellTable totalled() const;
    // Whether the user wrote the total at a row of the table (the header its row 0) and column.
    bool typedTotal(int tableRow, int column) const;
    // What a cell keeps of the text the user typed into it; nothing when it is refused.
    std::optional<QString> acceptedText(const QModelIndex& cell, const QString& typed);
    bool isCountCell(int row, int column) const;
    bool isTotalCell(int row, int column) const;
    // Widens the item's column so that its text shows whole.
    void showWhole(const QTableWidgetItem* item);
    void showEvent(QShowEvent* event) override;
    // Escape closes nothing: the corrections typed into the grid are lost to no single key.
    // "返回" and the title bar close the window.
    void keyPressEvent(QKeyEvent* event) override;

    Paths paths_;
    StatisticsGrid* grid_;
    QBoxLayout* buttons_;
    QLabel* institution_;
    statistics::TableKind kind_ = statistics::TableKind::ProjectList;
    QString caption_;
    bool placed_ = false;
    bool fillingTotals_ = false;
    bool amountsLeftOut_ = false;  // the list's projects without an amount, left out of the total
    QSet<std::pair<int, int>> typedTotals_;  // (row, column) of the totals the user wrote
};
