// The pieces the report pages share: record grids, their summary counters and what number
// fields take of a text typed or pasted.
#include "pages/fields/ChangeFilters.h"
#include "pages/records/RecordColumns.h"
#include "pages/records/RecordCounts.h"
#include "pages/records/RecordGrid.h"
#include "platform/AppError.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using records::RecordGrid;

const records::RecordGridSpec kPatents{"GridPatent", "patent", records::patentColumns(), 1};
const records::RecordGridSpec kPapers{"GridPaper", "paper", records::paperColumns(), 1};
const records::RecordGridSpec kMeetings{"GridMeeting", "meeting", records::meetingColumns(), 0};

// A grid holding the given records (cells by column), with its blank row at the end.
void fill(RecordGrid& grid, const QList<QMap<int, QString>>& rows) {
    grid.growTo(int(rows.size()) + 2);
    for (int r = 0; r < rows.size(); ++r)
        for (auto it = rows[r].begin(); it != rows[r].end(); ++it)
            grid.setCell(r + 1, it.key(), it.value());
}

TEST(RecordCounts, PatentsByKindCountryAndState) {
    // Columns: 1 name, 2 country of application, 3 kind, 9 state.
    const struct {
        QMap<int, QString> patent;
        records::PatentCounts counts;  // applied, inventions, utility, abroad; granted, inventions, utility, abroad
    } cases[] = {
        {{{1, "甲"}, {2, "中国"}, {3, "发明专利"}, {9, "授权"}}, {1, 1, 0, 0, 1, 1, 0, 0}},
        {{{1, "乙"}, {2, "美国"}, {3, "实用新型"}, {9, "授权"}}, {1, 0, 1, 1, 1, 0, 1, 1}},
        {{{1, "丙"}, {3, "外观设计"}, {9, "授权"}}, {1, 0, 0, 1, 1, 0, 0, 1}},  // no country counts as abroad
        {{{1, " 丁 "}, {2, " 中国 "}, {3, " 发明专利"}, {9, "申请 "}}, {1, 1, 0, 0, 0, 0, 0, 0}},  // trimmed
        {{{1, "戊"}, {2, "日本"}, {3, "发明专利"}, {9, "申请"}}, {1, 1, 0, 1, 0, 0, 0, 0}},
        {{{1, " "}, {2, "美国"}, {9, "授权"}}, {0, 0, 0, 0, 0, 0, 0, 0}},  // a name of blanks
        {{}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        RecordGrid grid(kPatents);
        fill(grid, {c.patent});
        EXPECT_EQ(records::countPatents(grid), c.counts) << c.patent.value(1).toStdString();
    }
    RecordGrid both(kPatents);
    fill(both, {cases[0].patent, cases[1].patent});
    EXPECT_EQ(records::countPatents(both), (records::PatentCounts{2, 1, 1, 1, 2, 1, 1, 1}));
}

TEST(RecordCounts, PapersByCountryIndexAndCitations) {
    // Columns: 1 name, 3 country, 11 indexes, 13 citations by others.
    RecordGrid grid(kPapers);
    fill(grid, {{{1, "论文一"}, {3, "美国"}, {11, "SCI、EI"}, {13, "12"}},
                {{1, "论文二"}, {3, "中国"}, {11, "ISTP"}, {13, "无"}},
                {{1, " "}, {13, "2"}},                     // a name of blanks counts, abroad
                {{1, ""}, {3, "中国"}, {13, "不是数"}}});  // no name: not looked at
    const records::PaperCounts n = records::countPapers(grid);
    EXPECT_EQ(n.foreign, 2);
    EXPECT_EQ(n.domestic, 1);
    EXPECT_EQ(n.sci, 1);
    EXPECT_EQ(n.ei, 1);
    EXPECT_EQ(n.istp, 1);
    EXPECT_EQ(n.citations, 14);
    for (const char* cited : {"", "3.5", "十"}) {
        grid.setCell(2, 13, QString::fromUtf8(cited));
        EXPECT_THROW(records::countPapers(grid), AppError) << cited;
    }
}

TEST(RecordCounts, TalksCountOncePerInvitedOrGroupPaper) {
    // Columns: 1 title, 8 nature, 16 invited plenary talk, 17 group talk or poster.
    RecordGrid grid(kMeetings);
    fill(grid, {{{1, "a"}, {8, "国际"}, {16, "是"}, {17, "是"}},
                {{1, " "}, {8, "其它"}, {17, "是"}},
                {{1, "c"}, {16, "否"}, {17, "否"}},
                {{16, "是"}}});
    EXPECT_EQ(records::countTalks(grid), 2);
}

TEST(RecordGrid, StartsBlankAndRenumbersItsRecords) {
    RecordGrid grid(kPatents);
    EXPECT_EQ(grid.objectName(), QStringLiteral("GridPatent"));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.recordRows(), 0);
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("专利名称"));
    fill(grid, {{{0, "7"}, {1, "a"}}, {{1, "b"}}, {{0, "9"}, {1, "c"}}});
    grid.renumber();
    EXPECT_EQ(grid.recordRows(), 3);
    EXPECT_EQ((QStringList{grid.cell(1, 0), grid.cell(2, 0), grid.cell(3, 0), grid.cell(4, 0)}),
              (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    grid.blank();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 1), QString());
}

// What a number field takes of a text put in at a position of the text kept: the whole text,
// full-width digits and point read as ASCII, the ends trimmed and thousands separators dropped,
// or nothing at all. A comma is a point only as the one key an amount's editor takes.
TEST(TypedText, ANumberFieldTakesATextWholeOrRefusesIt) {
    using fields::Characters;
    const struct {
        Characters characters;
        const char* kept;
        int at;
        const char* inserted;
        const char* taken;  // nullptr: refused
    } cases[] = {
        {Characters::Digits, "", 0, "123", "123"},
        {Characters::Digits, "", 0, "12.5", nullptr},
        {Characters::Digits, "", 0, "3十1", nullptr},
        {Characters::Digits, "", 0, "2015年3月", nullptr},
        {Characters::Digits, "", 0, "\xef\xbc\x91\xef\xbc\x92", "12"},  // full-width 12
        {Characters::Digits, "", 0, " 12\r\n", "12"},
        {Characters::Digits, "", 0, "1 2", nullptr},
        {Characters::Digits, "", 0, "  ", nullptr},
        {Characters::Digits, "7", 1, "", ""},
        {Characters::Digits, "", 0, "1,200", "1200"},
        {Characters::DigitsAndPoint, "", 0, "12.5", "12.5"},
        {Characters::DigitsAndPoint, "", 0, "\xef\xbc\x91\xef\xbc\x8e\xef\xbc\x95", "1.5"},  // full-width 1.5
        {Characters::DigitsAndPoint, "", 0, "12.5万元", nullptr},
        {Characters::DigitsAndPoint, "", 0, "3,5", nullptr},
        {Characters::DigitsAndHyphen, "", 0, "10-20", "10-20"},
        {Characters::DigitsAndHyphen, "", 0, "(022)", nullptr},
        {Characters::DigitsAndHyphen, "", 0, "0302/0001", nullptr},
        {Characters::DigitsAndHyphen, "", 0, "1,200", nullptr},  // a telephone number has no thousands
        {Characters::DigitsPointAndHyphen, "", 0, "-3.5", "-3.5"},
        {Characters::DigitsPointAndHyphen, "", 0, "-3.5x1", nullptr},
        {Characters::DigitsAndSmallX, "12", 2, "x", "x"},
        {Characters::DigitsAndSmallX, "12", 2, "X", nullptr},
        {Characters::WholeNumber, "", 0, "-12", "-12"},
        {Characters::WholeNumber, "5", 1, "-", nullptr},   // a minus leads
        {Characters::WholeNumber, "-5", 0, "-", nullptr},  // once
        {Characters::WholeNumber, "", 0, "1.5", nullptr},
        {Characters::WholeNumber, "", 0, "-12,000", "-12000"},
        {Characters::Amount, "", 0, "1,5", nullptr},  // no thousands, and never a point
        {Characters::Amount, "1", 1, ",", "."},       // the key alone is
        {Characters::Amount, "", 0, "12,000", "12000"},
        {Characters::Amount, "", 0, "1,200.50", "1200.50"},
        {Characters::Amount, "", 0, "1,2000", nullptr},
        {Characters::Amount, "", 0, ",200", nullptr},
        {Characters::Amount, "1.2", 3, ".", nullptr},      // one point
        {Characters::Amount, "", 0, "-0.5", "-0.5"},
        {Characters::Amount, "", 0, "1,5元", nullptr},
        {Characters::None, "", 0, "1", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> taken = fields::takenText(c.characters, QString::fromUtf8(c.kept), c.at,
                                                               QString::fromUtf8(c.inserted));
        SCOPED_TRACE(std::string(c.kept) + " + " + c.inserted);
        ASSERT_EQ(taken.has_value(), c.taken != nullptr);
        if (taken) {
            EXPECT_EQ(*taken, QString::fromUtf8(c.taken));
        }
    }
}

TEST(ChangeFilters, ListedTextIgnoresLetterCaseOnly) {
    QComboBox combo;
    combo.addItems({"Abc", "副编审 "});
    EXPECT_TRUE(fields::isListed(&combo, QStringLiteral("aBC")));
    EXPECT_TRUE(fields::isListed(&combo, QStringLiteral("副编审 ")));
    EXPECT_FALSE(fields::isListed(&combo, QStringLiteral("副编审")));
    EXPECT_FALSE(fields::isListed(&combo, QString()));
}

}  // namespace
