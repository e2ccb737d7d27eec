// The cells that the paper, meeting and funding dialogs make from their boxes and joined
// fields, and how a change dialog reads them back.
#include "RecordDialogsSupport.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace recordtest;

bool enabled(QWidget* w) { return w && w->isEnabled(); }

class RecordEncodings : public RecordFixture {
protected:
    // Adds the case's record with some of its entries given other values (in their place) or
    // added at the end, and opens it for a change.
    QStringList addAndReopen(DialogCase c, const std::vector<Entry>& other) {
        for (const Entry& e : other) {
            const auto same = std::find_if(c.entries.begin(), c.entries.end(),
                                           [&e](const Entry& x) { return std::strcmp(x.control, e.control) == 0; });
            if (same != c.entries.end())
                same->value = e.value;
            else
                c.entries.push_back(e);
        }
        addRecord(c);
        const int last = grid(c.grid).rowCount() - 2;
        select(c.grid, last);
        press(c.change);
        return row(c.grid, last);
    }
};

TEST_F(RecordEncodings, PaperIndexesAndNumbersReadBack) {
    const QStringList cells = addAndReopen(paperCase(false), {});
    EXPECT_EQ(cells[10], QStringLiteral("SCI ISTP "));
    EXPECT_EQ(cells[11], QStringLiteral("A1 B2 "));
    EXPECT_TRUE(inDialog<QCheckBox>("Paper_SCI")->isChecked());
    EXPECT_EQ(dialogText("Paper_SCInumber"), QStringLiteral("A1"));
    EXPECT_TRUE(enabled(inDialog("Paper_SCInumber")));
    EXPECT_FALSE(inDialog<QCheckBox>("Paper_EI")->isChecked());
    EXPECT_EQ(dialogText("Paper_EInumber"), QString());
    EXPECT_FALSE(enabled(inDialog("Paper_EInumber")));
    EXPECT_EQ(dialogText("Paper_ISTPnumber"), QStringLiteral("B2"));
    // The foreign journal's language is open, the journal kind closed.
    EXPECT_TRUE(inDialog<QCheckBox>("Paper_nation")->isChecked());
    EXPECT_EQ(dialogText("Paper_language"), QStringLiteral("英语"));
    EXPECT_TRUE(enabled(inDialog("Paper_language")));
    EXPECT_FALSE(enabled(inDialog("Paper_kind")));
    EXPECT_EQ(dialogText("Paper_citenumber2"), QStringLiteral("0"));
}

TEST_F(RecordEncodings, PaperCountryKindAndCitations) {
    const struct {
        std::vector<Entry> entries;
        QMap<int, QString> cells;  // by column
        bool citedShown;
    } cases[] = {
        // A domestic journal: its kind, not a language.
        {{{"Paper_nation", ""}, {"Paper_language", ""}, {"Paper_kind", "中文版核心期刊"}},
         {{3, "中国"}, {4, "中文版核心期刊"}},
         true},
        // Cited, no counts given.
        {{{"Paper_citenumber1", ""}}, {{13, "0"}, {14, "0"}}, true},
        // Not cited: "无" in both.
        {{{"paper_cite", ""}}, {{13, "无"}, {14, "无"}}, false},
        // No index.
        {{{"Paper_SCI", ""}, {"Paper_ISTP", ""}}, {{11, ""}, {12, ""}}, true},
    };
    for (const auto& k : cases) {
        const QStringList cells = addAndReopen(paperCase(false), k.entries);
        for (auto it = k.cells.begin(); it != k.cells.end(); ++it)
            EXPECT_EQ(cells[it.key() - 1], it.value()) << it.key();
        EXPECT_EQ(inDialog<QCheckBox>("paper_cite")->isChecked(), k.citedShown);
        EXPECT_EQ(enabled(inDialog("Paper_citenumber1")), k.citedShown);
        EXPECT_EQ(enabled(inDialog("Paper_citenumber2")), k.citedShown);
        if (k.citedShown) {
            EXPECT_EQ(dialogText("Paper_citenumber1"), cells[12]);
        }
        button("_cancal")->click();
    }
}

TEST_F(RecordEncodings, PaperNumbersWithoutTheirBlankAreNotShown) {
    // A record loaded from a document whose number is not followed by a blank.
    records::RecordGrid& papers = grid("GridMidPaper");
    papers.growTo(3);
    papers.setCell(1, 1, QStringLiteral("论文"));
    papers.setCell(1, 11, QStringLiteral("SCI"));
    papers.setCell(1, 12, QStringLiteral("1234"));
    showReport(true);
    select("GridMidPaper", 1);
    press("GridMidPaper_Change");
    EXPECT_TRUE(inDialog<QCheckBox>("Paper_SCI")->isChecked());
    EXPECT_EQ(dialogText("Paper_SCInumber"), QString());
}

TEST_F(RecordEncodings, PaperBoxesOpenAndEmptyTheirFields) {
    showReport(true);
    press("GridMidPaper_Add");
    EXPECT_FALSE(enabled(inDialog("Paper_language")));
    EXPECT_FALSE(enabled(inDialog("Paper_SCInumber")));
    enter({"Paper_kind", "英文版普通期刊"});
    enter({"Paper_nation", "y"});
    EXPECT_EQ(dialogText("Paper_kind"), QString());
    EXPECT_FALSE(enabled(inDialog("Paper_kind")));
    enter({"Paper_language", "德语"});
    enter({"Paper_nation", ""});
    EXPECT_EQ(dialogText("Paper_language"), QString());
    EXPECT_FALSE(enabled(inDialog("Paper_language")));
    EXPECT_TRUE(enabled(inDialog("Paper_kind")));
    enter({"Paper_EI", "y"});
    enter({"Paper_EInumber", "E5"});
    enter({"Paper_EI", ""});
    EXPECT_EQ(dialogText("Paper_EInumber"), QString());
    EXPECT_FALSE(enabled(inDialog("Paper_EInumber")));
}

TEST_F(RecordEncodings, MeetingProceedings) {
    const struct {
        std::vector<Entry> entries;
        const char* noteCell;
        bool noteShown;
    } cases[] = {
        {{{"Meeting_havenote", ""}}, "无", false},  // a name typed while the box is unticked is not written
        {{{"Meeting_note", "无"}}, "无", false},     // a proceedings named "无" reads back as none
        {{{"Meeting_note", "论文集"}}, "论文集", true},
    };
    for (const auto& k : cases) {
        const QStringList cells = addAndReopen(meetingCase(false), k.entries);
        EXPECT_EQ(cells[10], u(k.noteCell));
        EXPECT_EQ(inDialog<QCheckBox>("Meeting_havenote")->isChecked(), k.noteShown);
        EXPECT_EQ(dialogText("Meeting_note"), k.noteShown ? u(k.noteCell) : QString());
        button("_cancal")->click();
    }
    // Unticking the box closes and empties the name; the other boxes read back as written.
    addAndReopen(meetingCase(false), {{"Meeting_embodynote", "y"}, {"Meeting_fenzu", "y"}});
    EXPECT_TRUE(inDialog<QCheckBox>("Meeting_embodynote")->isChecked());
    EXPECT_FALSE(inDialog<QCheckBox>("Meeting_label")->isChecked());
    EXPECT_TRUE(inDialog<QCheckBox>("Meeting_teyao")->isChecked());
    EXPECT_TRUE(inDialog<QCheckBox>("Meeting_fenzu")->isChecked());
    enter({"Meeting_havenote", ""});
    EXPECT_EQ(dialogText("Meeting_note"), QString());
    EXPECT_FALSE(enabled(inDialog("Meeting_note")));
}

TEST_F(RecordEncodings, FundingPeriodIsPartedAtItsFirstTo) {
    addAndReopen(fundingCase(false), {});
    EXPECT_EQ(dialogText("AfterImburse_begindate"), QStringLiteral("2010-03"));
    EXPECT_EQ(dialogText("AfterImburse_enddate"), QStringLiteral("2012-12"));
    enter({"AfterImburse_enddate", "2013-06"});
    ok();
    EXPECT_EQ(grid("GridfinAfterImburse").cell(1, 8), QStringLiteral("2010-03至2013-06"));
}

}  // namespace
