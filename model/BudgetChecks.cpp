#include "model/BudgetChecks.h"

#include "platform/TextCodec.h"

namespace model {

namespace {

const QString kBudgetCaption = QStringLiteral("经费不正确");

// The totals rows: every row below one is summed into it.
constexpr int kFundingTotals = 0;
constexpr int kFirstSource = kFundingTotals + 1;
constexpr int kCityFunding = 2;  // the source the city funds
constexpr int kExpenditureTotals = 1;
constexpr int kFirstExpense = kExpenditureTotals + 1;
// The expenditure's amounts and the city's part of them.
constexpr int kSpentColumn = 1;
constexpr int kCitySpentColumn = 2;

// A cell that should hold a number and does not: the check ends with a message naming it.
struct NotANumber {
    BudgetFault fault;
};

double amountAt(const CellTable& table, int row, int column) {
    const QString text = table.cell(row, column);
    if (text.trimmed().isEmpty())
        return 0;
    if (const std::optional<double> value = readAmount(text))
        return *value;
    throw NotANumber{{table.title + QStringLiteral("第%1行第%2列的“%3”不是有效的数字！")
                                        .arg(row - table.headingRows + 1)
                                        .arg(column + 1)
                                        .arg(text),
                      kBudgetCaption, table.title, row, column}};
}

bool filled(const CellTable& table, int row, int column) { return !table.cell(row, column).trimmed().isEmpty(); }

// Sum of the filled cells of a column from row `first` to the last.
double columnSum(const CellTable& table, int column, int first) {
    double sum = 0;
    for (int r = first; r < table.rowCount(); ++r)
        sum += amountAt(table, r, column);
    return sum;
}

void writeTotals(CellTable& table, std::initializer_list<int> columns, int totalsRow) {
    for (int column : columns) {
        try {
            table.setCell(totalsRow, column, amountText(columnSum(table, column, totalsRow + 1)));
        } catch (const NotANumber&) {
            // The check names the cell; the total waits for a number.
        }
    }
}

void requireNumbers(const CellTable& table, int firstRow, std::initializer_list<int> columns) {
    for (int r = firstRow; r < table.rowCount(); ++r)
        for (int c : columns)
            amountAt(table, r, c);
}

// A funding row's total agrees with its four years.
bool agreesWithYears(const CellTable& funding, int row) {
    double years = 0;
    for (int c = 1; c <= 4; ++c)
        years += amountAt(funding, row, c);
    return filled(funding, row, 0) ? amountText(amountAt(funding, row, 0)) == amountText(years) : years == 0;
}

std::optional<BudgetFault> fundingFault(CellTable& funding) {
    requireNumbers(funding, kFirstSource, {0, 1, 2, 3, 4});
    totalFunding(funding);
    // A source at odds with its years puts the totals row at odds too: the source is named,
    // as the totals row cannot be typed into.
    int wrong = -1;
    for (int r = kFirstSource; r < funding.rowCount() && wrong < 0; ++r)
        if (!agreesWithYears(funding, r))
            wrong = r;
    if (wrong < 0 && !agreesWithYears(funding, kFundingTotals))
        wrong = kFirstSource;
    if (wrong >= 0)
        return BudgetFault{QStringLiteral("项目经费预算中某项的分年度预算有错！"), kBudgetCaption, funding.title, wrong, 0};
    if (amountAt(funding, kFundingTotals, 0) == 0)
        return BudgetFault{QStringLiteral("项目总经费的预算金额为零！"), kBudgetCaption, funding.title, kFirstSource, 0};
    return std::nullopt;
}

std::optional<BudgetFault> expenditureFault(CellTable& detail, const CellTable& funding, bool limitBasis) {
    requireNumbers(detail, kFirstExpense, {kSpentColumn, kCitySpentColumn});
    totalExpenditure(detail);
    // A column whose total is at odds with the funding is corrected from its first expense.
    const auto atOdds = [&detail](const char* text, int column) {
        return BudgetFault{QString::fromUtf8(text), kBudgetCaption, detail.title, kFirstExpense, column};
    };
    if (filled(detail, kExpenditureTotals, kSpentColumn) && filled(funding, kFundingTotals, 0) &&
        amountAt(detail, kExpenditureTotals, kSpentColumn) != amountAt(funding, kFundingTotals, 0))
        return atOdds("经费来源总计的预算金额与支出合计的预算金额不符！请您检查。", kSpentColumn);
    const bool cityOut = filled(detail, kExpenditureTotals, kCitySpentColumn);
    const bool cityIn = filled(funding, kCityFunding, 0);
    if (cityOut != cityIn ||
        (cityOut && amountAt(detail, kExpenditureTotals, kCitySpentColumn) != amountAt(funding, kCityFunding, 0)))
        return atOdds("经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。", kCitySpentColumn);
    if (limitBasis)
        for (int r = 1; r < detail.rowCount(); ++r)
            if (TextCodec::gbkByteLength(detail.cell(r, 3)) > 300)
                return BudgetFault{QStringLiteral("经费预算中的计算依据") + detail.cell(r, 3) + QStringLiteral("过长，请检查"),
                                   QStringLiteral("提示"), detail.title, r, 3};
    return std::nullopt;
}

}  // namespace

QString CellTable::cell(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

void CellTable::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rows.size() || column < 0)
        return;
    QStringList& cells = rows[row];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

std::optional<double> readAmount(const QString& text) {
    QString t = text.trimmed();
    if (t.count(u',') + t.count(u'.') > 1)
        return std::nullopt;
    t.replace(u',', u'.');
    // Only plain decimal notation: a sign, digits and one separator.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'.' && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString amountText(double value) { return QString::number(value == 0 ? 0.0 : value, 'g', 15); }

void totalFunding(CellTable& funding) { writeTotals(funding, {0, 1, 2, 3, 4}, kFundingTotals); }

void totalExpenditure(CellTable& detail) { writeTotals(detail, {kSpentColumn, kCitySpentColumn}, kExpenditureTotals); }

std::optional<BudgetFault> checkFunding(CellTable& funding) {
    try {
        return fundingFault(funding);
    } catch (const NotANumber& e) {
        return e.fault;
    }
}

std::optional<BudgetFault> checkExpenditure(CellTable& detail, const CellTable& funding, bool limitBasis) {
    try {
        return expenditureFault(detail, funding, limitBasis);
    } catch (const NotANumber& e) {
        return e.fault;
    }
}

std::optional<BudgetFault> writeRunningTotal(CellTable& table, int column, int first, int last, int totalRow) {
    try {
        for (int r = first; r <= last; ++r)
            amountAt(table, r, column);
    } catch (const NotANumber& e) {
        return e.fault;
    }
    double sum = 0;
    for (int r = first; r <= last; ++r)
        if (filled(table, r, column)) {
            sum += amountAt(table, r, column);
            table.setCell(totalRow, column, amountText(sum));
        }
    return std::nullopt;
}

}  // namespace model
