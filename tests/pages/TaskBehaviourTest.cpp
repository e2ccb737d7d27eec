// What the task contract page's fields do: second copies, key and change filters, the
// identity number's check and the budget checks.
#include "BehaviourSupport.h"
#include "BehaviourTables.h"
#include "TaskPageSupport.h"
#include "TaskPageTables.h"
#include "pages/fields/GbkMemo.h"

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const char* elementOf(const char* control) {
    for (const taskexpected::Control& c : taskexpected::kControls)
        if (std::strcmp(c.name, control) == 0)
            return c.element;
    return nullptr;
}

TEST(TaskBehaviour, SecondCopiesFollowTheirFirstAndTheAccountHolderOneWay) {
    TaskUnderTest p;
    for (const behaviour::Twin& t : behaviour::kTaskTwins) {
        const bool masked = QByteArray(t.control).startsWith("ME");
        const QString first = masked ? u("2016-05") : QStringLiteral("甲-%1").arg(t.control);
        const QString second = masked ? u("2017-06") : QStringLiteral("乙-%1").arg(t.twin);
        p.set(t.control, first);
        EXPECT_EQ(p.text(t.twin), first) << t.control;
        p.set(t.twin, second);
        EXPECT_EQ(p.text(t.control), t.bothWays ? second : first) << t.twin;
    }
    // A load fills the copies no element holds.
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, "<tasksheet><address>地址</address><unitphone>1-2</unitphone>"
                                         "<begindate>2015-04</begindate></tasksheet>"));
    EXPECT_EQ(p.text("EDaddress00"), u("地址"));
    EXPECT_EQ(p.text("EDunitphone00"), u("1-2"));
    EXPECT_EQ(p.text("MEbegindate00"), u("2015-04"));
}

TEST(TaskBehaviour, LoadedCountsAndPhonesAreKeptWhole) {
    TaskUnderTest p;
    QByteArray xml = "<tasksheet>";
    for (const behaviour::Filtered& f : behaviour::kTaskFiltered)
        xml += "<" + QByteArray(elementOf(f.control)) + ">1-2a3</" + QByteArray(elementOf(f.control)) + ">";
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, xml + "<number9>1-2a3</number9><IDcard>1-2a3</IDcard></tasksheet>"));
    // The filters act on typing only: a save never shortens a stored value.
    for (const behaviour::Filtered& f : behaviour::kTaskFiltered)
        EXPECT_EQ(p.text(f.control), u("1-2a3")) << f.control;
    EXPECT_EQ(p.text("EDnumber9"), u("1-2a3"));
    EXPECT_EQ(p.text("EDIDcard0"), u("1-2a3"));
}

TEST(TaskBehaviour, TypedKeysMarkTheDocumentAndEnterMovesOn) {
    TaskUnderTest p;
    showActive(p.page.get());
    ModifiedCount modified(p.page.get());
    // Read-only fields with a key filter: nothing typed, so nothing marked.
    for (const behaviour::KeyFiltered& k : behaviour::kTaskKeyFiltered) {
        typeText(p.page->control(u(k.control)), u("1a"));
        EXPECT_EQ(p.text(k.control), QString()) << k.control;
        EXPECT_FALSE(modified.marked()) << k.control;
    }
    for (const char* from : {"EDchargeaddress", "EDnumber9", "EDIDcard0"}) {
        focusOn(p.page->control(u(from)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), p.page->control(u(from))) << from;
        EXPECT_FALSE(modified.marked()) << from;
    }
    // The fields the user types into mark the document, those without a key filter too.
    for (const char* field : {"EDacceptID0", "EDimburseunit0", "MMEnglishcontent0", "MMsupply"}) {
        typeText(p.page->control(u(field)), u("x"));
        EXPECT_TRUE(modified.marked()) << field;
    }
    auto* memo = p.page->findChild<fields::GbkMemo*>(u("MMterm"));
    focusOn(memo);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->text(), u("\r\n"));
    EXPECT_TRUE(modified.marked());
}

// A number that cannot be read is told once, and the focus goes back into it as after every
// leave check; the next leave goes on without a word. An empty one is told and holds no one.
TEST(TaskBehaviour, LeavingTheIdentityNumberReportsAnUnreadableOneOnceAndHoldsTheUserOnce) {
    struct Case {
        const char* number;
        bool soldier;
        const char* birth;
        bool reported;
    };
    const Case cases[] = {
        {"110101198007151234", false, "1980-07", false},
        {"110101800715123", false, "1980-07", false},
        {"", false, "    -  ", true},
        {"1101011980071512", false, "    -  ", true},
        {"11010119a007151234", false, "    -  ", true},
        {"A1234", true, "    -  ", false},
    };
    for (const Case& c : cases) {
        TaskUnderTest p;
        showActive(p.page.get());
        p.set("EDIDcard0", u(c.number));
        p.set("CHBsoldier0", c.soldier ? u("y") : u("n"));
        focusOn(p.page->control(u("EDIDcard0")));
        QWidget* next = p.page->control(u("EDchargeaddress"));
        focusOn(next);
        EXPECT_EQ(p.text("MEbirthday0"), u(c.birth)) << c.number;
        EXPECT_EQ(p.dialogs.messageTexts(), c.reported ? QStringList{u("身份证号码不正确！")} : QStringList()) << c.number;
        if (c.reported) {
            EXPECT_EQ(p.dialogs.shown.first().caption, u("身份证号码"));
        }
        QWidget* number = p.page->control(u("EDIDcard0"));
        const bool held = c.reported && *c.number;
        EXPECT_EQ(QApplication::focusWidget(), held ? number : next) << c.number;
        // It spoke of this number: left again, it says nothing more.
        focusOn(number);
        focusOn(next);
        EXPECT_EQ(p.dialogs.shown.size(), c.reported ? 1 : 0) << c.number;
        EXPECT_EQ(QApplication::focusWidget(), next) << c.number;
    }
}

TEST(TaskBehaviour, BudgetChecksOfTheContract) {
    TaskUnderTest p;
    p.page->clearPage();
    // A new contract's funding adds up; its spending has no total yet.
    EXPECT_TRUE(p.page->checkFundingGrid());
    EXPECT_FALSE(p.page->checkExpenditureGrid());
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("经费来源总计的预算金额与支出合计的预算金额不符！请您检查。")});
    EXPECT_EQ(p.grid("Gridbudgetdetail0").tag(), 0);
    fields::StringGrid& detail = p.grid("Gridbudgetdetail0");
    detail.setCell(2, 1, u("6"));
    detail.setCell(2, 2, u("6"));
    detail.setCell(3, 3, QString(151, u'长'));  // no limit on the contract's basis texts
    EXPECT_TRUE(p.page->checkExpenditureGrid());
    EXPECT_EQ(p.grid("Gridbudgetdetail0").tag(), 1);
    p.grid("Gridbudget0").setCell(4, 2, u("x"));
    EXPECT_FALSE(p.page->checkFundingGrid());
    EXPECT_EQ(p.dialogs.messageTexts().last(), u("经费来源表第5行第3列的“x”不是有效的数字！"));
}

}  // namespace
