// The statistics window's workbook: the grid's texts land in the cells the program addresses
// (read back from the package XML), and a real spreadsheet program reads the same values.
#include "output/statistics/StatisticsWorkbook.h"
#include "platform/word/LibreOffice.h"
#include "support/PrintedPages.h"
#include "support/PrintedSizes.h"
#include "support/QtPrinters.h"
#include "support/XlsxReader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using statistics::TableKind;

QString u(const char* text) { return QString::fromUtf8(text); }

QStringList row(std::initializer_list<const char*> cells) {
    QStringList r;
    for (const char* c : cells)
        r << u(c);
    return r;
}

// A project list grid of two projects, as the window holds it (the user changed a title).
model::CellTable listGrid() {
    return {u("项目列表"),
            {row({"序号", "项目名称", "申请人", "申请类型", "学科名称", "申请费用（万元）"}),
             row({"1", "管网水质预警（修改）", "张三", "青年项目", "环境工程", "12.5"}),
             row({"2", "城市内涝模拟", "李四", "一般项目", "水利工程", "abc"}),
             row({"合计：", "项目总数：2", "", "", "申请金额：", "12.5万元（不含无法识别的金额）"})}};
}

// A statistics grid whose cell (r, c) holds r * 100 + c, so every cell is told apart.
model::CellTable statisticsGrid() {
    model::CellTable grid{u("项目统计"), {}};
    for (int r = 0; r < 5; ++r) {
        QStringList cells;
        for (int c = 0; c < 17; ++c)
            cells << (r == 0 || c == 0 ? QStringLiteral("头%1").arg(c) : QString::number(r * 100 + c));
        grid.rows << cells;
    }
    return grid;
}

// "B6" for row 6, column 2.
QString address(int row, int column) { return QChar(u'A' + column - 1) + QString::number(row); }

// The records of a CSV text: a quoted field may hold line breaks.
QStringList csvRecords(const QString& text) {
    QStringList records{QString()};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\n' && !quoted)
            records << QString();
        else
            records.last() += c;
    }
    return records;
}

// The pages of a PDF as pdftotext reads them, and the words of each with their place
// ("<word ...>text</word>"), the footer's too.
QStringList pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
QStringList pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    static const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    QStringList words;
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();)
        words << m.next().captured(1);
    return words;
}

// The domains' headings as the printed table shows them: broken between words or not at all.
const struct {
    const char* column;
    const char* name;
    QStringList lines;
} kDomainHeadings[] = {
    {"B", "计算机科学", {u("计算机"), u("科学")}},
    {"C", "信息与通信技术", {u("信息与"), u("通信技术")}},
    {"D", "光学与光电子学", {u("光学与"), u("光电子学")}},
    {"E", "材料科学", {u("材料科学")}},
    {"F", "自动化科学", {u("自动化"), u("科学")}},
    {"G", "机械学与制造科学", {u("机械学与"), u("制造科学")}},
    {"H", "化学与化学工程科学", {u("化学与化学"), u("工程科学")}},
    {"I", "能源科学", {u("能源科学")}},
    {"J", "城市建设与建筑材料", {u("城市建设与"), u("建筑材料")}},
    {"K", "环境科学与工程", {u("环境科学"), u("与工程")}},
    {"L", "生物技术", {u("生物技术")}},
    {"M", "医学", {u("医学")}},
    {"N", "医药", {u("医药")}},
    {"O", "生物医学工程", {u("生物医学"), u("工程")}},
    {"P", "农业科学", {u("农业科学")}},
};

// A row of n lines of 11-point text needs n lines of one and a half times the size, whatever
// face stands in for SimSun.
double heightOf(int lines) { return lines * 11 * 1.5; }

class StatisticsWorkbook : public ::testing::Test {
protected:
    QList<xlsx::SheetCells> save(TableKind kind, const model::CellTable& grid, const QString& name) {
        path = dir.filePath(name);
        statistics::statisticsWorkbook(kind, grid, u("Velmora市第一研究所"), QStringLiteral("2024-03-05")).save(path);
        return xlsx::read(path);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(StatisticsWorkbook, ProjectListFillsSheetOneFromRowSixWithTheTotalsBelow) {
    const QList<xlsx::SheetCells> sheets = save(TableKind::ProjectList, listGrid(), QStringLiteral("list.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    const xlsx::SheetCells& s = sheets[0];
    EXPECT_TRUE(s.active);
    const struct {
        const char* cell;
        const char* value;
    } cells[] = {
        {"B4", "Velmora市第一研究所"},
        {"F4", "2024-03-05"},
        {"A5", "序号"}, {"F5", "申请费用（万元）"},
        {"A6", "1"}, {"B6", "管网水质预警（修改）"}, {"C6", "张三"}, {"D6", "青年项目"}, {"E6", "环境工程"}, {"F6", "12.5"},
        {"A7", "2"}, {"B7", "城市内涝模拟"}, {"C7", "李四"}, {"D7", "一般项目"}, {"E7", "水利工程"}, {"F7", "abc"},
        {"B8", "项目总数：2"}, {"F8", "12.5万元（不含无法识别的金额）"},
        {"A8", "合计"}, {"E8", "申请金额："},
        {"A9", ""}, {"B9", ""},  // nothing below the totals
    };
    for (const auto& c : cells)
        EXPECT_EQ(s.at(u(c.cell)), u(c.value)) << c.cell;
    for (const char* number : {"A6", "F6", "A7"})
        EXPECT_TRUE(s.numbers.contains(u(number))) << number;
    EXPECT_FALSE(s.numbers.contains(u("F7")));
    // The statistics form stays empty beside it.
    EXPECT_EQ(sheets[1].at(u("C3")), QString());
    EXPECT_EQ(sheets[1].at(u("B6")), QString());
}

TEST_F(StatisticsWorkbook, StatisticsFillSheetTwoInBToQOfRowsSixToNine) {
    const QList<xlsx::SheetCells> sheets = save(TableKind::Statistics, statisticsGrid(), QStringLiteral("stat.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    const xlsx::SheetCells& s = sheets[1];
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.at(u("C3")), u("Velmora市第一研究所"));
    EXPECT_EQ(s.at(u("N3")), QStringLiteral("2024-03-05"));
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 16; ++c) {
            const QString cell = address(r + 5, c + 1);
            if (r == 4 && c == 16)
                continue;
            EXPECT_EQ(s.at(cell), QString::number(r * 100 + c)) << cell.toStdString();
            EXPECT_TRUE(s.numbers.contains(cell)) << cell.toStdString();
        }
    EXPECT_EQ(s.at(u("Q9")), u("合计：416项"));
    // The form's own row names and headings.
    const struct {
        const char* cell;
        const char* value;
    } form[] = {{"A6", "重点项目"}, {"A7", "一般项目"}, {"A8", "青年项目"}, {"A9", "小计"},
                {"B5", "计算机\n科学"}, {"P5", "农业科学"}, {"Q4", "小计"}};
    for (const auto& f : form)
        EXPECT_EQ(s.at(u(f.cell)), u(f.value)) << f.cell;
    // The project list's form is there, empty.
    EXPECT_EQ(sheets[0].at(u("B4")), QString());
    EXPECT_EQ(sheets[0].at(u("A6")), QString());
}

// Both workbooks read by LibreOffice, each sheet converted to CSV on its own.
TEST_F(StatisticsWorkbook, LibreOfficeReadsTheValuesInTheirCells) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    auto csv = [&](const QString& sheetName) {
        const QString out = word::LibreOffice::convertSheetsToCsv(path, {sheetName}, dir.filePath(QStringLiteral("csv"))).at(0);
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(u'\n');
    };

    save(TableKind::ProjectList, listGrid(), QStringLiteral("list.xlsx"));
    const QStringList listRows = csv(u("项目清单"));
    ASSERT_GE(listRows.size(), 8);
    EXPECT_EQ(listRows[3], u("单位：,Velmora市第一研究所,,,统计日期：,2024-03-05"));
    EXPECT_EQ(listRows[5], u("1,管网水质预警（修改）,张三,青年项目,环境工程,12.5"));
    EXPECT_EQ(listRows[6], u("2,城市内涝模拟,李四,一般项目,水利工程,abc"));
    EXPECT_EQ(listRows[7], u("合计,项目总数：2,,,申请金额：,12.5万元（不含无法识别的金额）"));

    save(TableKind::Statistics, statisticsGrid(), QStringLiteral("stat.xlsx"));
    const QStringList statRows = csvRecords(csv(u("项目统计表")).join(u'\n'));
    ASSERT_GE(statRows.size(), 9);
    EXPECT_TRUE(statRows[2].startsWith(u("单位名称：,,Velmora市第一研究所,"))) << statRows[2].toStdString();
    EXPECT_EQ(statRows[2].section(u',', 13, 13), QStringLiteral("2024-03-05"));
    const char* const kinds[] = {"重点项目", "一般项目", "青年项目", "小计"};
    for (int r = 1; r <= 4; ++r) {
        QStringList expected{u(kinds[r - 1])};
        for (int c = 1; c <= 16; ++c)
            expected << (r == 4 && c == 16 ? u("合计：416项") : QString::number(r * 100 + c));
        EXPECT_EQ(statRows[r + 4], expected.join(u',')) << "row " << r + 5;
    }
}

// Each workbook prints its own form alone: the other form stays in the workbook, hidden, and
// prints no empty page.
TEST_F(StatisticsWorkbook, EachWorkbookPrintsItsOwnFormOnly) {
    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    save(TableKind::ProjectList, listGrid(), QStringLiteral("list.xlsx"));
    const QString list = path;
    save(TableKind::Statistics, statisticsGrid(), QStringLiteral("stat.xlsx"));
    const QStringList pdfs = word::LibreOffice::convert({list, path}, QStringLiteral("pdf"), dir.filePath(QStringLiteral("pdf")));
    const struct {
        const char* title;
        const char* otherTitle;
    } forms[] = {{"青年项目清单", "青年项目统计表"}, {"青年项目统计表", "青年项目清单"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(forms[i].title);
        const QStringList pages = pdfPages(pdfs.value(i));
        ASSERT_EQ(pages.size(), 1);
        const QString text = pages[0].simplified().remove(u' ');
        EXPECT_TRUE(text.contains(u(forms[i].title))) << text.toStdString();
        EXPECT_FALSE(text.contains(u(forms[i].otherTitle)));
    }
}

// The statistics' domain headings are broken between words or not at all, in the workbook and
// as LibreOffice prints it (each line a word of its own, never cut further); their rows are as
// high as their lines.
TEST_F(StatisticsWorkbook, DomainHeadingsBreakBetweenWordsOrNotAtAll) {
    const xlsx::SheetCells s = save(TableKind::Statistics, statisticsGrid(), QStringLiteral("stat.xlsx")).at(1);
    for (const auto& d : kDomainHeadings) {
        const QString cell = QString::fromLatin1(d.column) + QStringLiteral("5");
        EXPECT_EQ(s.at(cell), d.lines.join(u'\n')) << d.name;
        EXPECT_EQ(d.lines.join(QString()), u(d.name));
    }
    EXPECT_GE(s.heights.value(5), heightOf(2));
    for (int r = 6; r <= 9; ++r)
        EXPECT_GE(s.heights.value(r), heightOf(1)) << "row " << r;
    EXPECT_EQ(s.heights.value(6), s.heights.value(9));

    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const QStringList words =
        pdfWords(word::LibreOffice::convert({path}, QStringLiteral("pdf"), dir.filePath(QStringLiteral("pdf"))).at(0));
    for (const auto& d : kDomainHeadings)
        for (const QString& line : d.lines)
            EXPECT_TRUE(words.contains(line)) << d.name << ": " << line.toStdString() << " is not printed whole in "
                                              << words.join(u' ').toStdString();
}

// Projects whose names are as long as they come: a title of twenty-five characters (the
// longest the application takes), an applicant of five, a discipline of fifteen (the longest
// of the list); titles of nineteen characters and of letters and characters; and the totals
// with their note.
model::CellTable longNamesGrid() {
    model::CellTable grid = listGrid();
    grid.rows.insert(3, row({"3", "城市供水管网水质异常的早期预警方法与示范应用研究项", "阿依古丽娜", "青年项目",
                             "生物物理、生物化学与分子生物学", "8"}));
    grid.rows.insert(4, row({"4", "城市供水管网水质异常的早期预警方法研究", "欧阳晓明", "重点项目", "环境科学技术", "12"}));
    grid.rows.insert(5, row({"5", "Velmora市Sorvane计划供水管网研究", "李明", "一般项目", "水利工程", "3.5"}));
    // An applicant's name as long as the application takes (ten characters), beside a short
    // discipline.
    grid.rows.insert(6, row({"6", "城市内涝模拟", "欧阳王喆明欧阳王喆明", "青年项目", "水利工程", "2"}));
    return grid;
}

// Every row is as high as the lines its texts print in: one line for each project, the names
// never broken, and two for the totals with their note; no row a line higher than its text.
// Checked in the workbook's stored heights against the lines LibreOffice prints under each
// font set. Both forms print on one page at 9 points or more: the list across the page, the
// statistics' seventeen columns fitted to its width (11 points once shrank to 6.8 there).
TEST_F(StatisticsWorkbook, EveryRowIsAsHighAsTheLinesItPrintsAtNinePointsOrMore) {
    const model::CellTable grid = longNamesGrid();
    const xlsx::SheetCells s = save(TableKind::ProjectList, grid, QStringLiteral("list.xlsx")).at(0);
    const QString list = path;
    const xlsx::SheetCells stat = save(TableKind::Statistics, statisticsGrid(), QStringLiteral("stat.xlsx")).at(1);
    // A row of n lines of 11-point text and the room above and below them.
    auto rowOf = [](int lines) { return heightOf(lines) + 5; };
    const int totals = 5 + grid.rowCount() - 1;
    for (int r = 6; r < totals; ++r)
        EXPECT_EQ(s.heights.value(r), rowOf(1)) << "row " << r;
    EXPECT_EQ(s.heights.value(totals), rowOf(2));
    EXPECT_EQ(stat.heights.value(5), rowOf(2));  // the domain headings of two lines
    for (int r = 6; r <= 9; ++r)
        EXPECT_EQ(stat.heights.value(r), rowOf(1)) << "row " << r;

    for (const char* tool : {"pdftotext", "pdftoppm", "fc-list"})
        if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << "LibreOffice, pdftotext, pdftoppm or fc-list is not installed";
    const QStringList missing = printed::underEachFontSet(
        {list, path}, QDir(dir.path()), printed::kFontSets, [&](const QList<printed::Printed>& printed) {
            ASSERT_EQ(printed.size(), 2);
            ASSERT_EQ(printed[0].pages.size(), 1);
            const QString& page = printed[0].pages[0];
            for (int r = 1; r < grid.rowCount(); ++r) {
                const bool totalsRow = r + 1 == grid.rowCount();
                const QStringList texts = totalsRow ? QStringList{u("合计"), grid.cell(r, 1), u("申请金额："), grid.cell(r, 5)}
                                                    : grid.rows[r];
                int lines = 0;
                for (const QString& text : texts) {
                    if (text.isEmpty())
                        continue;
                    const QList<int> printedLines = printed::linesOfWord(page, text);
                    ASSERT_FALSE(printedLines.isEmpty()) << text.toStdString() << " is not printed";
                    lines = std::max(lines, printedLines.constFirst());
                }
                EXPECT_EQ(lines, totalsRow ? 2 : 1) << "row " << r + 5;
                EXPECT_EQ(s.heights.value(r + 5), rowOf(lines)) << "row " << r + 5;
            }
            for (const auto& d : kDomainHeadings)
                for (const QString& line : d.lines)
                    EXPECT_EQ(printed::linesOfWord(printed[1].pages.value(0), line).value(0), 1) << line.toStdString();
            EXPECT_EQ(printed[1].pages.size(), 1);
            // Texts of each form whose printed size is read, labels and values alike.
            const QStringList measured[] = {
                {u("序号"), u("项目名称"), u("申请人"), u("学科名称"), u("合计"), u("申请金额："), u("阿依古丽娜"), u("青年项目")},
                {u("类型"), u("研究领域"), u("重点项目"), u("青年项目"), u("小计"), u("医学"), u("农业科学"), u("统计日期：")},
            };
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i == 0 ? "project list" : "statistics");
                const QList<printed::SizedWord> words = printed::wideWordSizes(printed[i].file);
                for (const QString& text : measured[i])
                    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const printed::SizedWord& w) { return w.text == text; }))
                        << text.toStdString() << " is not printed as a word of its own";
                for (const printed::SizedWord& w : words)
                    EXPECT_GE(w.size, 9 - printed::kSizeTolerance) << w.text.toStdString();
            }
        });
    if (!missing.isEmpty())
        GTEST_SKIP() << printed::notInstalled(missing);
}

// A long project list prints on several pages, each headed by the list's header row and
// numbered.
TEST_F(StatisticsWorkbook, LongProjectListRepeatsItsHeaderAndNumbersItsPages) {
    model::CellTable grid = listGrid();
    const QStringList totals = grid.rows.takeLast();
    for (int n = 3; n <= 90; ++n)
        grid.rows << QStringList{QString::number(n), u("城市内涝模拟"), u("李四"), u("一般项目"), u("水利工程"), u("3")};
    grid.rows << totals;
    const xlsx::SheetCells s = save(TableKind::ProjectList, grid, QStringLiteral("long.xlsx")).at(0);
    EXPECT_EQ(s.printTitles, u("'项目清单'!$5:$5"));

    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const QStringList pages =
        pdfPages(word::LibreOffice::convert({path}, QStringLiteral("pdf"), dir.filePath(QStringLiteral("pdf"))).at(0));
    ASSERT_GE(pages.size(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        const QString text = pages[p].simplified().remove(u' ');
        for (const char* heading : {"序号", "项目名称", "申请人", "申请类型", "学科名称", "申请费用（万元）"})
            EXPECT_TRUE(text.contains(u(heading))) << "page " << p + 1 << " lacks " << heading;
        EXPECT_TRUE(text.contains(QStringLiteral("第%1页，共%2页").arg(p + 1).arg(pages.size()))) << text.right(60).toStdString();
    }
}

}  // namespace
