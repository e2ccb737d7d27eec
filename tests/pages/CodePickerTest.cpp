// The code pickers of the application page through the real widgets: which list each field
// opens and where, what a choice writes (the unit's bank data too), and how the panel closes
// by mouse and keyboard, a cancel giving the fields back their earlier values.
#include "ApplyPageSupport.h"
#include "TaskPageSupport.h"
#include "CodePanelFixture.h"
#include "pages/apply/ApplyPickers.h"
#include "pages/fields/CodePanel.h"
#include "pages/fields/CodePicker.h"
#include "platform/TextCodec.h"
#include "support/Typing.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// Small lists of the program's formats, written as GBK into the page's Template folder.
const char* const kNational = "A 数理科学部\n\tA01 数学\n\tA02 力学\n无空格条目\n";
const char* const kUnits = "GX 高等院校\n\tgx01 某单位\n\tGX09 无账号单位\n";
const char* const kBanks = "[Section]\n  GX01  =12345 某银行:某单位\n";

class CodePickers : public CodePanelFixture {
protected:
    void SetUp() override {
        writeList("guidecode.ini", "A 计算机科学\n\tA01 计算机软件\n");
        writeList("guidecode2.ini", "A 计算机科学\n\tA1401 大数据平台\n");
        writeList("nationalcode.ini", kNational);
        writeList("unitcode.ini", kUnits);
        writeList("unitbankid.ini", kBanks);
        p.state.templateDir = folder.path();
        showPage(p.page.get(), "PanelCode", "TVcode");
    }

    void key(QWidget* target, Qt::Key k) const { QTest::keyClick(target, k); }
    void closePanel() const {
        if (panel->isVisible())
            panel->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    }

    PageUnderTest p;
};

// Openers as the field behaviour lists them: the list by field and project kind.
TEST_F(CodePickers, EachFieldOpensItsListUnderTheFieldItBelongsTo) {
    struct Case {
        const char* kind;
        const char* field;
        const char* list;  // "" opens nothing
        const char* anchor;
        bool rightAligned;
    };
    const Case cases[] = {
        {"青年项目", "EDguideID", "guidecode", "EDguideID", true},
        {"重点项目", "EDguideID", "guidecode2", "EDguideID", true},
        {"一般项目", "EDguideID", "", nullptr, false},
        {"青年项目", "EDguidename", "guidecode", "EDguideID2", false},
        {"重点项目", "EDguideID2", "guidecode2", "EDguideID2", false},
        {"一般项目", "EDguidename", "", nullptr, false},
        {"青年项目", "EDsubject1", "nationalcode1", "EDsubject1_code1", false},
        {"青年项目", "EDsubject1_code1", "nationalcode1", "EDsubject1_code1", false},
        // The related subject's list under its own code: under the first subject's code it hid them.
        {"青年项目", "EDsubject2", "nationalcode2", "EDsubject1_code2", false},
        {"青年项目", "EDsubject1_code2", "nationalcode2", "EDsubject1_code2", false},
        {"青年项目", "EDchargeunit", "unitcode", "EDchargeunit", false},
        {"青年项目", "EDunitID", "unitcode", "EDchargeunit", false},
    };
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    for (const Case& c : cases) {
        closePanel();
        focus("EDtitle");
        p.set("EDkind", str(c.kind));
        SCOPED_TRACE(c.kind);
        expectOpens(c.field, c.list, c.anchor, c.rightAligned);
    }
    EXPECT_EQ(modified.count(), 0) << "opening a list changes nothing";
}

TEST_F(CodePickers, AClickWritesTheNameAndTheCodeWithItsBlankAndMarksTheDocumentModified) {
    const Choice choices[] = {
        {"EDsubject1", "A01 数学", "EDsubject1", "数学", "EDsubject1_code1", "A01 "},
        {"EDsubject1_code2", "A02 力学", "EDsubject2", "力学", "EDsubject1_code2", "A02 "},
        {"EDsubject2", "无空格条目", "EDsubject2", "无空格条目", "EDsubject1_code2", ""},
        {"EDsubject1", "A 数理科学部", "EDsubject1", "数理科学部", "EDsubject1_code1", "A "},
        {"EDguideID", "A01 计算机软件", "EDguidename", "计算机软件", "EDguideID", "A01 "},
        {"EDchargeunit", "GX 高等院校", "EDchargeunit", "高等院校", "EDunitID", "GX "},
    };
    p.set("EDkind", QStringLiteral("青年项目"));
    for (const Choice& c : choices) {
        closePanel();
        expectChoiceWritten(c);
    }
    EXPECT_EQ(p.text("EDguideID2"), QStringLiteral("A01 "));
}

TEST_F(CodePickers, AUnitBringsItsBankDataFoundWithoutCaseAndBlanks) {
    focus("EDchargeunit");
    tree->expandAll();
    click("gx01 某单位");
    EXPECT_EQ(p.text("EDunitID"), QStringLiteral("gx01 "));
    const std::pair<const char*, const char*> filled[] = {
        {"EDbankID", "12345 "}, {"EDbankID3", "12345 "}, {"EDbank", "某银行"}, {"EDbank3", "某银行"}, {"EDunit3", "某单位"}};
    for (const auto& [field, value] : filled) {
        EXPECT_EQ(p.text(field), str(value)) << field;
    }
    // A unit without bank data empties the bank fields.
    click("GX09 无账号单位");
    for (const auto& [field, value] : filled) {
        EXPECT_EQ(p.text(field), QString()) << field;
    }
    // Without the bank file they keep what they hold.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("unitbankid.ini"))));
    p.set("EDbank", QStringLiteral("原银行"));
    p.set("EDunit3", QStringLiteral("原户名"));
    click("gx01 某单位");
    EXPECT_EQ(p.text("EDbank"), QStringLiteral("原银行"));
    EXPECT_EQ(p.text("EDunit3"), QStringLiteral("原户名"));
}

TEST(BankValue, SplitsIntoAccountWithItsBlankBankAndHolder) {
    struct Case {
        const char* value;
        const char* account;
        const char* bank;
        const char* holder;
    };
    const Case cases[] = {
        {"12345 某银行:某单位", "12345 ", "某银行", "某单位"},
        {"12345 某银行:", "12345 ", "某银行", ""},
        {"12345 某银行", "12345 ", "", ""},  // no ":": no holder
        {"12345", "", "", ""},
        {"某银行:某单位", "", "某银行", "某单位"},
        {"1:2 3", "1:2 ", "", "2 3"},  // a ":" before the blank leaves the bank's range reversed
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const applypage::BankData bank = applypage::splitBankValue(str(c.value));
        EXPECT_EQ(bank.account, str(c.account)) << c.value;
        EXPECT_EQ(bank.bank, str(c.bank)) << c.value;
        EXPECT_EQ(bank.holder, str(c.holder)) << c.value;
    }
}

// What each list fills, with the values the fields held before the picker opened.
struct Filled {
    const char* field;
    const char* entry;
    std::vector<std::pair<const char*, const char*>> held;
};

std::vector<Filled> filledByEachList() {
    return {
        {"EDguideID", "A01 计算机软件", {{"EDguidename", "旧指南"}, {"EDguideID", "Z9 "}, {"EDguideID2", "Z9 "}}},
        {"EDsubject1", "A01 数学", {{"EDsubject1", "旧学科"}, {"EDsubject1_code1", "Z1 "}}},
        {"EDsubject2", "A02 力学", {{"EDsubject2", "旧相关学科"}, {"EDsubject1_code2", "Z2 "}}},
        {"EDunitID",
         "gx01 某单位",
         {{"EDchargeunit", "旧单位"},
          {"EDunitID", "OLD "},
          {"EDbank", "旧银行"},
          {"EDbank3", "旧银行"},
          {"EDbankID", "999 "},
          {"EDbankID3", "999 "},
          {"EDunit3", "旧户名"}}},
    };
}

TEST_F(CodePickers, CancelGivesEveryFieldItTouchedItsEarlierValue) {
    p.set("EDkind", QStringLiteral("青年项目"));
    for (const Filled& f : filledByEachList()) {
        for (const bool byKey : {false, true}) {
            closePanel();
            for (const auto& [field, value] : f.held)
                p.set(field, str(value));
            focus("EDtitle");
            focus(f.field);
            tree->expandAll();
            click(f.entry);
            ASSERT_NE(p.text(f.held.front().first), str(f.held.front().second)) << f.entry << " wrote nothing";
            if (byKey)
                key(tree, Qt::Key_Escape);
            else
                panel->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
            EXPECT_FALSE(panel->isVisible()) << f.field;
            for (const auto& [field, value] : f.held) {
                EXPECT_EQ(p.text(field), str(value)) << f.field << (byKey ? " Esc: " : " 取消: ") << field;
            }
        }
    }
}

TEST_F(CodePickers, ArrowsMoveWithoutWritingAndEnterChoosesAndCloses) {
    focus("EDsubject1");
    key(edit("EDsubject1"), Qt::Key_Down);  // from the field into the list
    ASSERT_EQ(QApplication::focusWidget(), tree);
    key(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), item("无空格条目"));
    key(tree, Qt::Key_Up);
    key(tree, Qt::Key_Right);  // opens the branch
    key(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), item("A01 数学"));
    EXPECT_EQ(p.text("EDsubject1"), QString());
    EXPECT_EQ(p.text("EDsubject1_code1"), QString());
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    key(tree, Qt::Key_Return);
    EXPECT_EQ(p.text("EDsubject1"), QStringLiteral("数学"));
    EXPECT_EQ(p.text("EDsubject1_code1"), QStringLiteral("A01 "));
    EXPECT_GE(modified.count(), 1);
    EXPECT_FALSE(panel->isVisible());
    // The focus is back in the field, which does not open the panel again for it.
    EXPECT_EQ(QApplication::focusWidget(), edit("EDsubject1"));
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    // Esc in the field cancels too.
    QTest::mouseClick(edit("EDsubject1"), Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    key(edit("EDsubject1"), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(p.text("EDsubject1"), QStringLiteral("数学"));
}

TEST_F(CodePickers, DoubleClickAndOkKeepTheChoice) {
    focus("EDsubject1");
    tree->expandAll();
    click("A02 力学", true);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(p.text("EDsubject1_code1"), QStringLiteral("A02 "));
    focus("EDsubject2");
    tree->expandAll();
    click("A01 数学");
    panel->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(p.text("EDsubject2"), QStringLiteral("数学"));
    EXPECT_EQ(tree->topLevelItemCount(), 0) << "closing removes the nodes";
}

// The panel stands open only while the focus is in its field or in the panel: leaving either
// for another field keeps the choice and closes it, the unit's fields too.
TEST_F(CodePickers, LeavingTheFieldOrThePanelClosesThePanelKeepingTheChoice) {
    focus("EDsubject1");
    focus("EDsubject1_code1");  // leaves one field of the list and enters the other
    EXPECT_EQ(shownList(), QStringLiteral("nationalcode1"));
    tree->expandAll();
    click("A01 数学");  // the focus goes into the list
    focus("EDtitle");
    EXPECT_EQ(shownList(), QString());
    EXPECT_EQ(p.text("EDsubject1"), QStringLiteral("数学"));
    focus("EDsubject1");
    focus("EDtitle");
    EXPECT_EQ(shownList(), QString());
    p.set("EDbank", QStringLiteral("旧银行"));
    focus("EDunitID");
    tree->expandAll();
    click("gx01 某单位");
    focus("EDbank");
    EXPECT_EQ(shownList(), QString());
    EXPECT_EQ(p.text("EDunitID"), QStringLiteral("gx01 "));
    EXPECT_EQ(p.text("EDbank"), QStringLiteral("某银行"));
}

TEST_F(CodePickers, MissingEmptyAndMalformedListFiles) {
    // A missing list opens nothing and says nothing.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("unitcode.ini"))));
    focus("EDchargeunit");
    EXPECT_EQ(shownList(), QString());
    // An empty list opens an empty tree, in which Enter writes nothing.
    writeList("nationalcode.ini", "");
    p.set("EDsubject1", QStringLiteral("旧学科"));
    focus("EDsubject1");
    EXPECT_EQ(shownList(), QStringLiteral("nationalcode1"));
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    key(edit("EDsubject1"), Qt::Key_Down);
    key(tree, Qt::Key_Return);
    EXPECT_EQ(p.text("EDsubject1"), QStringLiteral("旧学科"));
    // A line indented too deeply: one message naming the file and the line, no panel.
    writeList("nationalcode.ini", "A 数理科学部\n\t\tA01 数学\n");
    focus("EDtitle");
    focus("EDsubject2");
    EXPECT_EQ(shownList(), QString());
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.contains(QStringLiteral("nationalcode.ini")));
    EXPECT_TRUE(p.dialogs.shown[0].text.contains(QStringLiteral("第2行")));
}

TEST_F(CodePickers, AMalformedBankFileIsReportedAfterTheUnitIsWritten) {
    writeList("unitbankid.ini", "[section]\nGX01 12345 某银行:某单位\n");
    p.set("EDbank", QStringLiteral("原银行"));
    focus("EDchargeunit");
    tree->expandAll();
    click("gx01 某单位");
    EXPECT_EQ(p.text("EDunitID"), QStringLiteral("gx01 "));
    EXPECT_EQ(p.text("EDbank"), QStringLiteral("原银行"));
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.contains(QStringLiteral("unitbankid.ini")));
}

TEST_F(CodePickers, ClearingThePageEndsThePickUnderWay) {
    focus("EDunitID");
    tree->expandAll();
    click("gx01 某单位");
    p.page->clearPage();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(p.text("EDunitID"), QString());
}

TEST_F(CodePickers, TheViewerOpensNoList) {
    p.page->setViewerMode(true);
    for (const char* field : {"EDguideID", "EDsubject1", "EDchargeunit"}) {
        QTest::mouseClick(edit(field), Qt::LeftButton);
        EXPECT_EQ(shownList(), QString()) << field;
    }
}

// The task page has the panel but no field that opens it: its codes come from the application.
TEST(TaskCodePanel, IsHiddenWithItsTreeDisabledAndNoFieldOpensIt) {
    TaskUnderTest t;
    t.state.templateDir = QStringLiteral(SORVANE_BIN_DIR "/Template");
    t.page->show();
    auto* panel = t.page->findChild<fields::CodePanel*>(QStringLiteral("PanelCode0"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->findChild<QTreeWidget*>(QStringLiteral("TVcode0"))->isEnabled());
    EXPECT_NE(panel->findChild<QPushButton*>(QStringLiteral("ButtonOK0")), nullptr);
    EXPECT_NE(panel->findChild<QPushButton*>(QStringLiteral("Buttoncancel0")), nullptr);
    for (const char* field : {"EDchargeunit0", "EDunitID0"}) {
        auto* edit = t.page->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        QTest::mouseClick(edit, Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible()) << field;
    }
}

}  // namespace
