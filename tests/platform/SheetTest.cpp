// The spreadsheet layer: a form and the cells written into it come out at their addresses,
// merged and sized as the form says; a save that fails leaves the old file as it was.
#include "platform/AppError.h"
#include "platform/Sheet.h"
#include "support/QtPrinters.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const sheet::Style kBox{.border = true};

sheet::Workbook smallBook() {
    sheet::Workbook book;
    const int first = book.addSheet({u("清单"),
                                     {6, 30},
                                     {{1, 28}},
                                     {{{1, 1, 2, 3}, u("标题"), {.size = 16, .bold = true}},
                                      {sheet::Range::cell(4, 2), QString(), kBox}},
                                     false});
    const int second = book.addSheet({u("统计"), {}, {}, {}, true});
    book.write(first, 4, 2, u("单位名称"));  // keeps the form's box
    book.write(first, 6, 1, u("第六行"), kBox);
    book.write(second, 2, 3, u("二"));
    book.activate(second);
    return book;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Sheet, FormAndCellsComeOutAtTheirAddresses) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u("统计表.xlsx"));
    smallBook().save(path);

    const QList<xlsx::SheetCells> sheets = xlsx::read(path);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, u("清单"));
    EXPECT_EQ(sheets[1].name, u("统计"));
    EXPECT_FALSE(sheets[0].active);
    EXPECT_TRUE(sheets[1].active);
    EXPECT_EQ(sheets[0].at(u("A1")), u("标题"));
    EXPECT_EQ(sheets[0].merged, QStringList{u("A1:C2")});
    EXPECT_EQ(sheets[0].at(u("B4")), u("单位名称"));
    EXPECT_EQ(sheets[0].at(u("A6")), u("第六行"));
    EXPECT_EQ(sheets[1].at(u("C2")), u("二"));
    EXPECT_NEAR(sheets[0].widths.value(2), 30, 1);  // the file adds the cell padding
    // Nothing but the workbook is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u("统计表.xlsx")});
}

TEST(Sheet, OnlyATextInItsNumbersPlainFormBecomesANumber) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {{"12", true},     {"0", true},      {"2.5", true},  {"-3", true},  {"2.50", false},
                 {"007", false},   {"3万元", false}, {"1e5", false}, {" 4", false}, {"", false},
                 {"inf", false},   {"1,5", false}};
    sheet::Workbook book;
    const int s = book.addSheet({u("数"), {}, {}, {}, false});
    int row = 1;
    for (const auto& c : cases) {
        book.write(s, row, 1, u(c.text), true);
        book.write(s, row++, 2, u(c.text));  // not asked: always text
    }
    QTemporaryDir dir;
    book.save(dir.filePath(QStringLiteral("n.xlsx")));
    const xlsx::SheetCells cells = xlsx::read(dir.filePath(QStringLiteral("n.xlsx"))).at(0);
    row = 1;
    for (const auto& c : cases) {
        const QString a = QStringLiteral("A%1").arg(row), b = QStringLiteral("B%1").arg(row++);
        EXPECT_EQ(cells.numbers.contains(a), c.number) << c.text;
        EXPECT_EQ(cells.at(a), u(c.text)) << c.text;
        EXPECT_FALSE(cells.numbers.contains(b)) << c.text;
    }
}

// Every row holding cells is as high as its tallest text's lines, each line one and a half
// times its size (room for the tallest face that may stand in for the font) and five points
// besides: rows of one line are all as high, and none is cramped.
TEST(Sheet, RowsAreAsHighAsTheLinesOfTheirTexts) {
    auto height = [](int lines, double size) { return lines * size * 1.5 + 5; };
    const sheet::Style wrap{.wrap = true};
    sheet::Workbook book;
    const int s = book.addSheet({u("行"), {10, 10}, {{5, 40}},
                                 {{{1, 1, 1, 2}, u("十二个字的标题跨了两列啊"), wrap},  // two lines in both columns, three in one
                                  {{8, 1, 9, 1}, u("跨两行的块由表单定高"), wrap}},
                                 false});
    book.write(s, 2, 1, u("十二个汉字的一段长文字啊"), wrap);  // 24 widths in 9: three lines
    book.write(s, 2, 2, u("短"), wrap);
    book.write(s, 3, 1, u("一行\n两行"), wrap);
    book.write(s, 4, 1, u("十二个汉字的一段长文字啊"));  // not wrapped: one line
    book.write(s, 5, 1, u("十二个汉字的一段长文字啊"), wrap);  // the form's height holds
    book.write(s, 6, 2, QString(18, u'x'), wrap);  // 18 in 9: two lines at least
    book.write(s, 7, 1, QString(), {.size = 9, .border = true});  // an empty cell of a table
    book.write(s, 7, 2, u("小"), {.size = 9});
    QTemporaryDir dir;
    book.save(dir.filePath(QStringLiteral("h.xlsx")));
    const QMap<int, double> heights = xlsx::read(dir.filePath(QStringLiteral("h.xlsx"))).at(0).heights;
    EXPECT_EQ(heights.value(1), height(2, 11));
    EXPECT_EQ(heights.value(2), height(3, 11));
    EXPECT_EQ(heights.value(3), height(2, 11));
    EXPECT_EQ(heights.value(4), height(1, 11));
    EXPECT_EQ(heights.value(5), 40);
    EXPECT_GE(heights.value(6), height(2, 11));
    EXPECT_EQ(heights.value(7), height(1, 9));
    EXPECT_FALSE(heights.contains(8));  // the block over rows 8 and 9 is the form's to size
    EXPECT_FALSE(heights.contains(9));
}

// The heading row is printed atop every page of a long sheet, and each page is numbered.
TEST(Sheet, HeadingRowRepeatsOnEveryPrintedPageAndPagesAreNumbered) {
    sheet::Workbook book;
    sheet::Form form{u("清单"), {10}, {}, {{sheet::Range::cell(3, 1), u("序号"), kBox}}, false};
    form.headingRow = 3;
    form.pageNumbers = true;
    book.addSheet(form);
    book.addSheet({u("统计"), {}, {}, {}, true});
    QTemporaryDir dir;
    book.save(dir.filePath(QStringLiteral("p.xlsx")));
    const QList<xlsx::SheetCells> sheets = xlsx::read(dir.filePath(QStringLiteral("p.xlsx")));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].printTitles, u("'清单'!$3:$3"));
    EXPECT_TRUE(sheets[0].footer.contains(u("&P"))) << sheets[0].footer.toStdString();
    EXPECT_EQ(sheets[1].printTitles, QString());
    EXPECT_EQ(sheets[1].footer, QString());
}

TEST(Sheet, AFailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
    }
    sheet::Workbook book = smallBook();
    book.write(1, 9, 2, QString(40000, u'x'));  // past the spreadsheet's limit of a cell
    try {
        book.save(path);
        FAIL() << "saved";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(u("B9"))) << e.message().toStdString();
    }
    EXPECT_EQ(contents(path), QByteArray("old workbook"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xlsx")});

    // A folder that does not exist is named in the reason.
    const QString missing = dir.filePath(QStringLiteral("gone/new.xlsx"));
    try {
        smallBook().save(missing);
        FAIL() << "saved";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(dir.filePath(QStringLiteral("gone")))) << e.message().toStdString();
    }
}

}  // namespace
