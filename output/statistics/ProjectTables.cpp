/*
 * Turns an XML list of applications or tasks into two tables: a project list with its summed
 * amount, and a count of projects by kind and domain. The root's tag picks the shape of the list,
 * and the items found through it feed both builders. Each builder first lays out rows with room
 * for totals, then calls a totalling function that reads the cells back from the table. Those
 * functions are separate so that totals can be worked out again from a table whose cells have
 * changed. They rely on the row and column layout the builders set up.
 */
#include "output/statistics/ProjectTables.h"

#include <cstring>
#include <optional>

namespace statistics {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The position in this array, not the letter, fixes a domain's column: the codes skip I, O, P and
// Q, so R is entry 13 and stands in column 14.
const Domain kDomains[] = {
    {u'A', "计算机科学", "计算机\n科学"},
    {u'B', "信息与通信技术", "信息与\n通信技术"},
    {u'C', "光学与光电子学", "光学与\n光电子学"},
    {u'D', "材料科学", "材料科学"},
    {u'E', "自动化科学", "自动化\n科学"},
    {u'F', "机械学与制造科学", "机械学与\n制造科学"},
    {u'G', "化学与化学工程科学", "化学与化学\n工程科学"},
    {u'H', "能源科学", "能源科学"},
    {u'J', "城市建设与建筑材料", "城市建设与\n建筑材料"},
    {u'K', "环境科学与工程", "环境科学\n与工程"},
    {u'L', "生物技术", "生物技术"},
    {u'M', "医学", "医学"},
    {u'N', "医药", "医药"},
    {u'R', "生物医学工程", "生物医学\n工程"},
    {u'S', "农业科学", "农业科学"},
};
// DomainCounts has one slot more than there are domains. It stays 0 while counting and becomes the
// row's 小计 cell, which totalStatistics then overwrites.
static_assert(std::size(kDomains) + 1 == std::tuple_size_v<DomainCounts>);

const char* const kCountedKinds[] = {"重点项目", "一般项目", "青年项目"};

const char* const kListHeader[] = {"序号", "项目名称", "申请人", "申请类型", "学科名称", "申请费用（万元）"};
// Also serves as a marker: leavesAmountsOut recognises a table by this ending, so a table carrying
// different wording would no longer be noticed.
const QString kLeftOutNote = QStringLiteral("（不含无法识别的金额）");

// The two kinds of list: their item element and whether an item names its discipline.
struct ListShape {
    const char* listTag;
    const char* itemTag;
    bool hasSubject;
};
const ListShape kShapes[] = {{"applySheetList", "applySheet", true}, {"taskSheetList", "tasksheet", false}};

const ListShape* shapeOf(const XmlNode& root) {
    if (!root)
        return nullptr;
    for (const ListShape& shape : kShapes)
        if (std::strcmp(root.node.name(), shape.listTag) == 0)
            return &shape;
    return nullptr;
}

// An empty node or an unknown root tag gives an empty list rather than an error, so callers see it
// as a list without items.
QList<pugi::xml_node> itemsOf(const XmlNode& root) {
    QList<pugi::xml_node> items;
    if (const ListShape* shape = shapeOf(root))
        for (pugi::xml_node item : root.node.children(shape->itemTag))
            items.append(item);
    return items;
}

// A missing child gives an empty string, since pugixml answers with a null node whose value is "".
QString textOf(const pugi::xml_node& element, const char* name) { return QString::fromUtf8(element.child(name).child_value()); }

// The sum of the third funding record (the city's funding); nothing when the item has no
// third record.
std::optional<QString> appliedAmount(const pugi::xml_node& item) {
    // A third record with an empty sum still returns a value, the empty text; only a missing
    // record returns nothing. projectList adds the note for the second case alone.
    int index = 0;
    for (pugi::xml_node record : item.children("feebudget"))
        if (index++ == 2)
            return textOf(record, "budgetsum");
    return std::nullopt;
}

// An amount as the documents write it: "." is the decimal separator whatever the locale.
std::optional<double> amountValue(const QString& text) {
    // A comma makes the amount unreadable instead of being taken as a separator: "1,234" is left
    // out of the total and noted.
    if (text.contains(u','))
        return std::nullopt;
    return model::readAmount(text);
}

QStringList texts(std::span<const char* const> items) {
    QStringList list;
    for (const char* item : items)
        list << u(item);
    return list;
}

}  // namespace

std::span<const Domain> domains() { return kDomains; }

std::span<const char* const> countedKinds() { return kCountedKinds; }

void countByDomain(DomainCounts& counts, const QString& guideID) {
    // A guideID counts once for each different code it contains: "AB" adds one to both A and B, so
    // a row's total can exceed its number of projects. Lower-case letters do not match.
    for (size_t k = 0; k < std::size(kDomains); ++k)
        if (guideID.contains(QChar(kDomains[k].code), Qt::CaseSensitive))
            ++counts[k];
}

int itemCount(const XmlNode& listRoot) { return int(itemsOf(listRoot).size()); }

QString institutionOf(const XmlNode& listRoot) {
    const QList<pugi::xml_node> items = itemsOf(listRoot);
    return items.isEmpty() ? QString() : textOf(items.first(), "unit");
}

model::CellTable projectList(const XmlNode& listRoot) {
    // May be null for an unknown root, but then items is empty and the loop that dereferences it
    // never runs.
    const ListShape* shape = shapeOf(listRoot);
    const QList<pugi::xml_node> items = itemsOf(listRoot);
    model::CellTable table{u("项目列表"), {texts(kListHeader)}};
    bool missing = false;
    for (int i = 0; i < items.size(); ++i) {
        const pugi::xml_node& item = items[i];
        const std::optional<QString> amount = appliedAmount(item);
        missing = missing || !amount;
        table.rows.append({QString::number(i + 1), textOf(item, "title"), textOf(item, "applyer"), textOf(item, "kind"),
                           shape->hasSubject ? textOf(item, "subject1") : QString(), amount.value_or(QString())});
    }
    // This row must be in place before totalling, because totalProjectList takes the last row as
    // the total row and fills its empty last cell.
    table.rows.append({u("合计："), u("项目总数：") + QString::number(items.size()), QString(), QString(), u("申请金额："),
                       QString()});
    totalProjectList(table, missing);
    return table;
}

// Once in the table, a missing record and an empty amount are both empty cells, so the caller
// passes in what it knows through leftOut. Amounts of 10, empty and "x" give a total of 10 with
// the note, set off by "x".
void totalProjectList(model::CellTable& table, bool leftOut) {
    const int totals = table.rowCount() - 1;
    double total = 0;
    for (int row = 1; row < totals; ++row) {
        const QString amount = table.cell(row, kAmountColumn);
        if (amount.trimmed().isEmpty())
            continue;  // nothing applied for
        if (const std::optional<double> value = amountValue(amount))
            total += *value;
        else
            leftOut = true;
    }
    QString totalText = model::amountText(total) + u("万元");
    if (leftOut)
        totalText += kLeftOutNote;
    table.setCell(totals, kAmountColumn, totalText);
}

bool leavesAmountsOut(const model::CellTable& table) {
    return table.rowCount() > 1 && table.cell(table.rowCount() - 1, kAmountColumn).endsWith(kLeftOutNote);
}

model::CellTable statisticsTable(const XmlNode& listRoot) {
    QStringList header{u("类型")};
    for (const Domain& domain : kDomains)
        header << u(domain.name);
    header << u("小计");
    model::CellTable table{u("项目统计"), {header}};

    std::array<DomainCounts, std::size(kCountedKinds)> counts{};
    for (const pugi::xml_node& item : itemsOf(listRoot)) {
        const QString kind = textOf(item, "kind");
        // Kinds are compared exactly, so an item of another kind is counted in no row.
        for (size_t k = 0; k < std::size(kCountedKinds); ++k)
            if (kind == u(kCountedKinds[k]))
                countByDomain(counts[k], textOf(item, "guideID"));
    }
    for (size_t k = 0; k < counts.size(); ++k) {
        QStringList row{u(kCountedKinds[k])};
        for (int value : counts[k])
            row << QString::number(value);
        table.rows.append(row);
    }
    table.rows.append(QStringList{u("小计")});
    totalStatistics(table);
    return table;
}

// Where kept returns true for a cell, its present content stays; without the callback every total
// is rewritten.
void totalStatistics(model::CellTable& table, const std::function<bool(int row, int column)>& kept) {
    const int totalColumn = int(std::size(kDomains)) + 1;
    const int subtotalRow = int(std::size(kCountedKinds)) + 1;
    // A count the user typed that is no number counts as none.
    const auto count = [&table](int row, int column) { return table.cell(row, column).trimmed().toLongLong(); };
    const auto setTotal = [&](int row, int column, qint64 sum) {
        if (!kept || !kept(row, column))
            table.setCell(row, column, QString::number(sum));
    };
    for (int row = 1; row < subtotalRow; ++row) {
        qint64 sum = 0;
        for (int column = 1; column < totalColumn; ++column)
            sum += count(row, column);
        setTotal(row, totalColumn, sum);
    }
    // Runs after the row totals because its last column adds them up as they now stand in the
    // table. Row totals of 5, 3 and 2 give 10; if the first was kept as 6, the result is 11.
    for (int column = 1; column <= totalColumn; ++column) {
        qint64 sum = 0;
        for (int row = 1; row < subtotalRow; ++row)
            sum += count(row, column);
        setTotal(subtotalRow, column, sum);
    }
}

}  // namespace statistics
