// What a command does with the field being typed in: only a command that reads or writes the
// document settles it, once; the institution's read-only page never derives anything anew.
#include "CompleteApplication.h"
#include "ListWindow.h"
#include "PersonalWindow.h"
#include "app/AboutBox.h"
#include "support/Keyboard.h"

#include <QDialog>

namespace {

using namespace listwindow;

const QString kWrongBudget = str("项目经费预算中某项的分年度预算有错！");

class CommandSettling : public PersonalWindow {
protected:
    QTemporaryDir out;
    // A new application with the focus in a cell of its budget, whose leave check fails (a
    // row's total without its years).
    void focusInTheBudget() {
        startActive();
        action("A2")->trigger();
        auto* funding = window->findChild<fields::StringGrid*>(QStringLiteral("Gridbudget"));
        funding->setCell(4, 0, QStringLiteral("5"));
        QTest::mouseClick(funding->viewport(), Qt::LeftButton, {},
                          funding->visualItemRect(funding->item(3, 1)).center());
        keyboard::settle();
        ASSERT_TRUE(hasFocus(funding));
    }
};

// Help and about read nothing: the budget's leave check does not run.
TEST_F(CommandSettling, CommandsThatReadNothingLeaveTheFieldAlone) {
    focusInTheBudget();
    for (const char* command : {"C2", "N17"})
        EXPECT_TRUE(run(command).isEmpty()) << command << ": " << dialogs->messageTexts().join(u'|').toStdString();
    whenModalShown([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
    EXPECT_TRUE(run("N13").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

// A page move leaves the budget as Tab does: its check tells what is wrong, puts the focus on
// the row's total and keeps the page; the next move takes the focus along to the page after
// the budget's.
TEST_F(CommandSettling, APageMoveLeavesTheField) {
    focusInTheBudget();
    const int page = window->state().curPage;
    EXPECT_EQ(run("L1"), QStringList{kWrongBudget + str("\n\n本次翻页已取消，请改正后再翻页。")});
    auto* funding = window->findChild<fields::StringGrid*>(QStringLiteral("Gridbudget"));
    ASSERT_TRUE(hasFocus(funding));
    EXPECT_EQ(funding->currentRow(), 4);
    EXPECT_EQ(funding->currentColumn(), 0);
    EXPECT_EQ(window->state().curPage, page);
    EXPECT_TRUE(run("L1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(hasFocus("GridEquipDetail"));
}

// The exit settles the field first: its check stops the exit with its one box, before any
// question, and again while the field stays as it was. Once the clerk has left the field (the
// check has spoken), the exit asks its question alone.
TEST_F(CommandSettling, ExitSettlesTheFieldFirst) {
    focusInTheBudget();
    for (int time = 0; time < 2; ++time) {
        dialogs->answers = {Dialogs::IdYes};
        EXPECT_EQ(run("C1"), QStringList{kWrongBudget});
        EXPECT_TRUE(window->isVisible());
    }
    keyboard::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);  // to the last year
    dialogs->answers = {Dialogs::IdYes};
    EXPECT_EQ(run("C1"), QStringList{str("确定退出？")});
    EXPECT_FALSE(window->isVisible());
}

// A save with the focus in a budget grid whose check fails shows one box, by the menu, the tool
// button and the close alike: the grid's leave speaks first (the save then says no more), and
// speaks again at the next command while the clerk leaves the grid as it was, before any question.
TEST_F(CommandSettling, ASaveTellsTheBudgetsFaultOnce) {
    startActive();
    action("A2")->trigger();
    auto& page = *static_cast<ApplyPage*>(window->page(DocKind::Apply));
    completeapplication::fill(page);
    auto* funding = window->findChild<fields::StringGrid*>(QStringLiteral("Gridbudget"));
    funding->setCell(4, 0, QStringLiteral("5"));  // a row's total without its years
    const QString zip = out.filePath(QStringLiteral("申请书.zip"));
    for (const char* road : {"menu", "tool button", "save question"}) {
        SCOPED_TRACE(road);
        window->state().docModified = true;
        QTest::mouseClick(funding->viewport(), Qt::LeftButton, {}, funding->visualItemRect(funding->item(3, 1)).center());
        keyboard::settle();
        ASSERT_TRUE(hasFocus(funding));
        if (QByteArray(road) == "save question") {
            dialogs->fileAnswers << zip;
            dialogs->answers = {Dialogs::IdYes};
            run("N15");
            EXPECT_EQ(dialogs->messageTexts(), QStringList{kWrongBudget});
        } else {
            saveInto(zip, QByteArray(road) == "tool button");
            keyboard::settle();
            EXPECT_EQ(dialogs->messageTexts(), QStringList{kWrongBudget});
        }
        dialogs->fileAnswers.clear();
    }
    EXPECT_FALSE(QFile::exists(zip));
}

// A close from a budget grid whose check fails, the document not saved: the fault stops the
// close with its one box; once the clerk has left the grid, the next close asks its question
// alone, and the closed page checks nothing when the focus leaves it.
TEST_F(CommandSettling, AClosedDocumentsBudgetIsNotCheckedAgain) {
    startActive();
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    auto* funding = window->findChild<fields::StringGrid*>(QStringLiteral("Gridbudget"));
    funding->setCell(4, 0, QStringLiteral("5"));  // a row's total without its years
    window->state().docModified = true;
    QTest::mouseClick(funding->viewport(), Qt::LeftButton, {}, funding->visualItemRect(funding->item(3, 1)).center());
    keyboard::settle();
    ASSERT_TRUE(hasFocus(funding));
    EXPECT_EQ(run("N15"), QStringList{kWrongBudget});
    EXPECT_TRUE(window->isWorkAreaShown());
    keyboard::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);  // to the last year
    dialogs->answers = {Dialogs::IdNo};
    run("N15");
    keyboard::settle();
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("当前文档是否保存？")});
}

class ReadOnlyListPage : public ListWindow {};

// An applicant's identity number the page cannot read: in the institution's list neither the
// leave of its field nor a command empties the birth month and age the applicant entered.
TEST_F(ReadOnlyListPage, LeavingTheIdentityNumberChangesNothing) {
    QString item = completeApplication("课题甲", "李明", "");
    item.replace(str("<IDcard>120101198405123016</IDcard>"), str("<IDcard>G1234567</IDcard>"));
    ASSERT_TRUE(item.contains(str("G1234567")));
    const QString list = archive(str("list.zip"), applicationList({item}));
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    open(list);
    click(node(0));
    ASSERT_EQ(field("EDIDcard"), str("G1234567"));

    QWidget* number = window->findChild<QWidget*>(QStringLiteral("EDIDcard"));
    QTest::mouseClick(number, Qt::LeftButton);
    keyboard::settle();
    keyboard::press(Qt::Key_Tab);  // leaves the field
    QTest::mouseClick(number, Qt::LeftButton);
    keyboard::settle();
    run("L1");
    run("N24", {Dialogs::IdNo});  // an export reads the page
    EXPECT_EQ(field("MEbirthday"), str("1984-05"));
    EXPECT_EQ(field("EDApplyerAge"), str("30"));
    EXPECT_FALSE(window->state().docModified);

    window->state().docModified = true;  // a save writes the list as the page shows it
    dialogs->fileAnswers << out.filePath(QStringLiteral("saved.zip"));
    run("N7");
    XmlDocument doc;
    doc.loadFromBytes(ZipArchive::readAll(out.filePath(QStringLiteral("saved.zip"))).at(0).data);
    const apply::ApplySheetList saved(doc.root());
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.item(0).birthday(), str("1984-05"));
}

}  // namespace
