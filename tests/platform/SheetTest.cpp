// The spreadsheet layer: a form and the cells written into it come out at their addresses,
// merged and sized as the form says; a save that fails leaves the old file as it was.
#include "platform/AppError.h"
#include "platform/Sheet.h"
#include "platform/word/LibreOffice.h"
#include "support/OwnFilesystems.h"
#include "support/PrintedSizes.h"
#include "support/QtPrinters.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

// A table of columns wide at the text size size, its first column the row names and its first
// row the headings; a title of 18 points above, and a note of noteSize points below when given.
sheet::Form tableForm(QList<double> widths, double size, bool landscape, double noteSize = 0) {
    const sheet::Style cell{.size = size, .border = true};
    sheet::Form form{u("表"), widths, {}, {}, landscape};
    form.texts << sheet::FormText{{1, 1, 1, int(widths.size())}, u("一张很宽的表"), {.size = 18, .bold = true}};
    for (int c = 1; c <= widths.size(); ++c)
        form.texts << sheet::FormText{sheet::Range::cell(2, c), c == 1 ? u("类型") : u("领域%1").arg(c), cell};
    for (int r = 3; r <= 4; ++r) {
        form.texts << sheet::FormText{sheet::Range::cell(r, 1), r == 3 ? u("重点项目") : u("一般项目"), cell};
        for (int c = 2; c <= widths.size(); ++c)
            form.texts << sheet::FormText{sheet::Range::cell(r, c), QString::number(r * 100 + c), cell};
    }
    if (noteSize > 0)
        form.texts << sheet::FormText{sheet::Range::cell(6, 1), u("注"), {.size = noteSize}};
    form.headingRow = 2;
    form.headingColumn = 1;
    return form;
}

// Today's statistics table: the row names, fifteen domains and the subtotal.
QList<double> wideColumns() { return QList<double>{10} << QList<double>(15, 12) << 14; }

// No printed text is smaller than 9 points: a sheet is fitted to the page's width (A4, the
// spreadsheet programs' narrow side margins of a quarter inch) only where that keeps its
// smallest text at 9 points; otherwise it prints at the scale that does and runs over pages.
TEST(Sheet, ASheetIsFittedToThePageWidthOnlyWhereItsTextKeepsNinePoints) {
    const struct {
        const char* name;
        QList<double> widths;
        double size;
        bool landscape;
        double noteSize;
        bool fitted;
        int scale;  // when not fitted
    } cases[] = {
        {"six columns the page holds", QList<double>(6, 20), 11, true, 0, true, 100},
        {"today's statistics table, at 6.8 points when fitted", wideColumns(), 11, true, 0, false, 82},
        {"the same with a note of 9 points", wideColumns(), 11, true, 9, false, 100},
        {"ten columns on a portrait page at 14 points", QList<double>(10, 12), 14, false, 0, true, 100},
        {"the same at 11 points", QList<double>(10, 12), 11, false, 0, false, 82},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet::Workbook book;
        book.addSheet(tableForm(c.widths, c.size, c.landscape, c.noteSize));
        const QString path = dir.filePath(QStringLiteral("t.xlsx"));
        book.save(path);
        const xlsx::SheetCells s = xlsx::read(path).at(0);
        EXPECT_EQ(s.fitToPage, c.fitted);
        if (c.fitted) {
            EXPECT_EQ(s.fitToWidth, 1);
            EXPECT_EQ(s.fitToHeight, 0);  // as many pages down as it takes
        } else {
            EXPECT_EQ(s.printScale, c.scale);
        }
        // The headings repeated on every page it runs over.
        EXPECT_TRUE(s.printTitles.contains(u("$A:$A"))) << s.printTitles.toStdString();
        EXPECT_TRUE(s.printTitles.contains(u("$2:$2"))) << s.printTitles.toStdString();
    }
}

// Printed by LibreOffice, today's statistics table runs over pages at 9 points or more, the row
// names at the left of each.
TEST(Sheet, AWideSheetRunsOverPagesAtNinePointsWithItsRowNamesOnEach) {
    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QTemporaryDir dir;
    sheet::Workbook book;
    book.addSheet(tableForm(wideColumns(), 11, true));
    const QString path = dir.filePath(QStringLiteral("wide.xlsx"));
    book.save(path);
    const QList<printed::SizedWord> words =
        printed::wideWordSizes(word::LibreOffice::convert({path}, QStringLiteral("pdf"), dir.filePath(QStringLiteral("pdf"))).at(0));
    int pages = 0;
    for (const printed::SizedWord& w : words) {
        pages = std::max(pages, w.page + 1);
        EXPECT_GE(w.size, 9 - printed::kSizeTolerance) << w.text.toStdString() << " on page " << w.page + 1;
    }
    EXPECT_GE(pages, 2);
    for (int p = 0; p < pages; ++p)
        for (const char* name : {"类型", "重点项目", "一般项目"})
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const printed::SizedWord& w) {
                return w.page == p && w.text == u(name);
            })) << name << " is not on page " << p + 1;
}

// A file "old.xlsx" in dir holding "old workbook", for a save over it.
QString oldWorkbookIn(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("old.xlsx"));
    QFile old(path);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old workbook");
    return path;
}

TEST(Sheet, AFailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = oldWorkbookIn(dir);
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

// Past a limit on file sizes the library's temporary of a large sheet is cut short while the
// compressed workbook is not: the save fails, saying why, and the old file stays.
TEST(Sheet, ASheetCutShortByALimitOnFileSizesFailsTheSave) {
    QTemporaryDir dir;
    const QString path = oldWorkbookIn(dir);
    const QByteArray report = ownfs::inChild([&] {
        ownfs::Findings found;
        sheet::Workbook book = smallBook();
        for (int row = 10; row < 3000; ++row)
            for (int column = 1; column <= 5; ++column)
                book.write(1, row, column, QString::number(row * column), kBox);
        found.expect(ownfs::limitFileSizes(60000), QStringLiteral("no limit"));
        try {
            book.save(path);
            found.expect(false, QStringLiteral("saved: ") + QString::number(QFileInfo(path).size()) + QStringLiteral(" bytes"));
        } catch (const AppError& e) {
            found.expect(e.message().contains(u("超过了系统允许")), e.message());
        }
        return found.report();
    });
    EXPECT_EQ(report, QByteArray()) << report.constData();
    EXPECT_EQ(contents(path), QByteArray("old workbook"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xlsx")});
}

}  // namespace
