#include "model/BudgetChecks.h"

#include "platform/TextCodec.h"

namespace model {

namespace {

const QString kBudgetCaption = QStringLiteral("经费不正确");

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
    throw NotANumber{{table.title + QStringLiteral("第%1行第%2列的“%3”不是有效的数字！").arg(row + 1).arg(column + 1).arg(text),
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

std::optional<BudgetFault> fundingFault(CellTable& funding) {
    requireNumbers(funding, 1, {0, 1, 2, 3, 4});
    totalFunding(funding);
    for (int r = 0; r < funding.rowCount(); ++r) {
        double years = 0;
        for (int c = 1; c <= 4; ++c)
            years += amountAt(funding, r, c);
        const bool wrong = filled(funding, r, 0) ? amountText(amountAt(funding, r, 0)) != amountText(years) : years != 0;
        if (wrong)
            return BudgetFault{QStringLiteral("项目经费预算中某项的分年度预算有错！"), kBudgetCaption};
    }
    if (amountAt(funding, 0, 0) == 0)
        return BudgetFault{QStringLiteral("项目总经费的预算金额为零！"), kBudgetCaption};
    return std::nullopt;
}

std::optional<BudgetFault> expenditureFault(CellTable& detail, const CellTable& funding, bool limitBasis) {
    requireNumbers(detail, 2, {1, 2});
    totalExpenditure(detail);
    if (filled(detail, 1, 1) && filled(funding, 0, 0) && amountAt(detail, 1, 1) != amountAt(funding, 0, 0))
        return BudgetFault{QStringLiteral("经费来源总计的预算金额与支出合计的预算金额不符！请您检查。"), kBudgetCaption};
    const bool cityOut = filled(detail, 1, 2);
    const bool cityIn = filled(funding, 2, 0);
    if (cityOut != cityIn || (cityOut && amountAt(detail, 1, 2) != amountAt(funding, 2, 0)))
        return BudgetFault{QStringLiteral("经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。"),
                           kBudgetCaption};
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

void totalFunding(CellTable& funding) { writeTotals(funding, {0, 1, 2, 3, 4}, 0); }

void totalExpenditure(CellTable& detail) { writeTotals(detail, {1, 2}, 1); }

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
