// Task contracts through the main window: a file in the form the original program wrote
// opens, shows its values, saves and opens again unchanged; new, upload, close, the
// programme test and the institution's read-only view.
#include "AppFixture.h"
#include "app/SideBar.h"
#include "pages/TaskPageSupport.h"
#include "pages/TaskPageTables.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives the main window with a hand-built task contract and checks what the task page shows and
// what the archives on disk contain. Contract text is assembled as XML, encoded, zipped into a
// temporary directory and opened through the queued answers of the file dialog. The first test
// compares a snapshot of the page taken after opening with one taken after saving, closing and
// reopening. The others check that a contract of another programme is refused and that the
// institution role gets a list it cannot edit.
QString str(const char* text) { return QString::fromUtf8(text); }

// A task contract as the original program wrote it: every element in schema order, those
// no field holds included, GBK text (喆, 堃 and 镕 are outside GB2312), memos with CR LF.
// Its budget and members are sound, so it passes the checks of a save.
QString originalContract(const QString& kind) {
    QString xml = QStringLiteral("<tasksheet>");
    // The two-argument arg fills both places in one pass, so a value that itself contained a
    // marker such as %1 would stay as it is. The first marker is used twice, which keeps the
    // opening and closing tags alike.
    const auto add = [&xml](const char* element, const QString& value) {
        xml += QStringLiteral("<%1>%2</%1>").arg(str(element), value);
    };
    // Order matters here, because the elements are written in table order. Some values end in
    // spaces on purpose: the test expects CBoxards0 to show its two trailing spaces, so trimming
    // these strings would break that check.
    const struct {
        const char* element;
        const char* value;
    } head[] = {
        {"acceptID", "HT-2015-0007"}, {"title", "城市水系统韧性评估"}, {"englishtitle", "Urban water & resilience"},
        {"begindate", "2015-04"},     {"enddate", "2018-03"},        {"imburseunit", "Velmora市科学技术委员会"},
        {"imburseaddress", "友谊路18号"}, {"unit", "Velmora理工大学"}, {"applyer", "张喆"},
        {"unitphone", "022-1234567"}, {"address", "学府路8号"},      {"postcode", "300000"},
        {"chargedept", "市教育委员会"}, {"version", "2"},            {"chargeaddress", "河东路1号"},
        {"addname", "旧字段"},         {"kind", ""},                 {"property", "A.应用基础研究"},
        {"corperate", "n"},           {"techniquefield", "资源与环境"}, {"domain", "环境与资源"},
        {"phase", "小试"},             {"advantage", "社会效益显著"},  {"technicorigin", "自有"},
        {"prophaseimburse", "国家自然科学基金 "}, {"whetherexport", "y"}, {"sex", "男"},
        {"folk", "回族"},              {"soldier", "y"},              {"foreigner", "n"},
        {"IDcard", "A12345"},         {"degree", "博士学位"},         {"ards", "高级会计师  "},
        {"birthday", "1985-06"},      {"duty", "副主任"},             {"degreeyear", "2010"},
        {"degreecollege", "海滨大学"}, {"majorfield", "水环境"},       {"otheritem", "博士生导师"},
        {"abroadcountry", "德国"},     {"godate", "2010-01-02"},      {"backdate", "2011-01-02"},
        {"homephone", "022-7654321"}, {"labphone", "022-1111111"},   {"mobile", "13900000000"},
        {"email", "zz@example.org"},  {"unitName", "Velmora理工大学"}, {"yuanxi", "环境学院"},
        {"linkman", "王堃"},           {"linkphone", "022-2222222"},  {"linkemail", "kyc@example.org"},
        {"faren", "李镕"},             {"unitproperty", "A.高校"},     {"chargeunit", "市教育委员会"},
        {"unitID", "U100 "},          {"institution", "n"},          {"corporationtypes", ""},
        {"system", "教育系统"},        {"secondunit", "水利研究院"},   {"secondwork", "数据采集"},
        {"thirdunit", ""},            {"thirdwork", ""},
    };
    // The kind entry is only a placeholder for the parameter, and its position in the table fixes
    // where the element lands. Going through std::string compares the characters; two const char
    // pointers would compare addresses.
    for (const auto& e : head)
        add(e.element, e.element == std::string("kind") ? kind : str(e.value));
    // Keywords are repeated elements with one name, told apart by order alone. With three of them,
    // EDkeywords30 has to show the third and EDkeywords40 has to stay empty.
    for (const char* k : {"水系统", "韧性", "评估"})
        add("keywords", str(k));
    add("declare", QStringLiteral("提高城市韧性"));
    // The line break is CR LF because the test expects MMcontent0 to give back exactly that pair,
    // not a bare LF.
    add("content", QStringLiteral("第一行内容\r\n第二行内容"));
    add("englishcontent", QStringLiteral("Line one.\r\n\r\nLine three."));
    add("production", QStringLiteral("论文与报告"));
    add("studyAim", QStringLiteral("目标：建立方法\r\n考核的技术指标：方法一套 误差小于5%"));
    // Stages are separated by three dollar signs, and empty stages keep their separators. The
    // twelve signs after the second stage are four separators, so the last text belongs to stage 2
    // + 4 = 6, which the test reads at row 6 of GridPlan0.
    add("plan", QStringLiteral("调研$$$建模$$$$$$$$$$$$结题"));
    add("benefit", QStringLiteral("服务城市规划"));
    // The first member carries the abroad, phone, mail and work elements and the second leaves
    // them out, so loading has to cope with absent elements as well as filled ones.
    xml += QStringLiteral("<mainTeamer><tname>王芳</tname><tidcard>120101198701011234</tidcard><tsex>女</tsex>"
                          "<told>27</told><tards>讲师</tards><tdegree>博士学位</tdegree><tfield>水文</tfield>"
                          "<tunit>Velmora理工大学</tunit><tabroadcoun>美国</tabroadcoun><tcomedate>2013</tcomedate>"
                          "<tphone>022-4444444</tphone><temail>wf@example.org</temail><twork>建模</twork>"
                          "<ttime>10</ttime></mainTeamer>"
                          "<mainTeamer><tname>刘堃</tname><tidcard>120102199001021235</tidcard><tsex>男</tsex><told>25</told>"
                          "<tards>工程师</tards><tdegree>硕士学位</tdegree><tfield>给水排水</tfield>"
                          "<tunit>Velmora市水务科学研究院</tunit><ttime>6</ttime></mainTeamer>");
    for (const char* e : {"totalnum", "abroadnum", "fullhigh", "halfhigh", "mid", "low", "other", "postdoctor",
                          "doctor", "master", "ondoctor", "onmaster"})
        add(e, QStringLiteral("1"));
    // The first letter gives the year: aunit is 2015 + 0 and dunit is 2015 + 3 = 2018, the value
    // expected in EDyear40. The same element names inside feebudget below hold amounts, not years.
    for (const char* e : {"aunit", "bunit", "cunit", "dunit"})
        add(e, QString::number(2015 + int(e[0] - 'a')));
    // Rows 0 and 2 add up, 5 + 0 + 1 + 0 = 6, and the other rows have their elements present but
    // empty. Changing one amount means changing budgetsum and the detail rows below with it.
    for (int row = 0; row < 8; ++row)
        xml += row == 0 || row == 2 ? QStringLiteral("<feebudget><budgetsum>6</budgetsum><aunit>5</aunit><bunit>0</bunit>"
                                                     "<cunit>1</cunit><dunit>0</dunit></feebudget>")
                                    : QStringLiteral("<feebudget><budgetsum/><aunit/><bunit/><cunit/><dunit/></feebudget>");
    // Only rows 0 and 1 have money, both 6 to agree with the budget above. The one basis text sits
    // in row 1 counted from zero, and the test finds it at grid row 2, one further down.
    for (int row = 0; row < 14; ++row)
        xml += QStringLiteral("<budgetdetail><budgetmoney>%1</budgetmoney><finance>%2</finance>"
                              "<computeby>%3</computeby></budgetdetail>")
                   .arg(row <= 1 ? QStringLiteral("6") : QString(), row <= 1 ? QStringLiteral("6") : QString(),
                        row == 1 ? QStringLiteral("劳务费按月") : QString());
    add("especialinfo", QStringLiteral("特别说明：设备费用于采购传感器"));
    add("bank", QStringLiteral("工商银行学府支行"));
    add("bankID", QStringLiteral("0302-0001"));
    // Each value contains its own element name, for example number11 followed by the suffix, so a
    // control bound to the wrong element shows a text that gives the mix-up away.
    for (const char* e : {"samplekind", "samplenum", "samplecontent", "swatchKind", "swatchnum", "swatchcontent",
                          "commKind", "commnum", "commcontent", "waynum", "waycontent", "patentA1", "patentA2",
                          "patentA3", "patentAA1", "patentAA2", "patentAA3", "patentG1", "patentG2", "patentG3",
                          "patentGG1", "patentGG2", "patentGG3", "write", "writesubject", "sub", "subsubject",
                          "normalmag", "normalsubject", "coremag", "coresubject", "SCInum", "EInum", "ISTPnum",
                          "plantpostdoctor", "plantdoctor", "plantmaster", "number1", "number2", "number3", "number4",
                          "number5", "number6", "number7", "number8", "number9", "number10", "number11"})
        add(e, QStringLiteral("%1值").arg(str(e)));
    add("supply", QStringLiteral("一、补充\r\n二、条款"));
    add("term", QString());
    add("accessory", QStringLiteral("附件一"));
    return xml + QStringLiteral("</tasksheet>");
}

// The declaration says GB2312 while the bytes are GBK, a superset of it. That is how characters
// outside GB2312 can appear under this label, and the save test expects the same combination in
// the written file.
QByteArray gb2312File(const QString& xml) {
    return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n" + TextCodec::toGbk(xml);
}

class TaskFiles : public AppFixture {
protected:
    // Puts the XML into an archive as its single entry and returns the full path, which the tests
    // use both as the dialog answer and as the expected caption.
    QString writeZip(const QString& name, const QByteArray& xml) {
        const QString zip = out.filePath(name);
        ZipArchive::write(zip, {{QStringLiteral("任务书-张喆.xml"), xml}});
        return zip;
    }
    // The answer has to be queued before the action is triggered, since the open command asks for
    // its file while it runs.
    void open(const QString& zip) {
        dialogs->fileAnswers << zip;
        action("O1")->trigger();
    }
    // The cast is unchecked and relies on the window returning a TaskPage for this document kind.
    TaskPage& page() const { return *static_cast<TaskPage*>(window->page(DocKind::Task)); }
    QString text(const char* control) const { return page().fieldText(str(control)); }
    QString cell(const char* grid, int row, int column) const { return page().grid(str(grid))->cell(row, column); }
    // Counts FB0 to FB10. isVisibleTo asks whether a button would show if the window did, so the
    // count does not depend on the window being on screen. All eleven buttons must exist, because
    // the lookup result is used without a null check.
    int visiblePageButtons() const {
        int shown = 0;
        for (int i = 0; i <= 10; ++i)
            shown += window->findChild<QWidget*>(QStringLiteral("FB%1").arg(i))->isVisibleTo(window.get()) ? 1 : 0;
        return shown;
    }
    QTemporaryDir out;
};

TEST_F(TaskFiles, OriginalFileOpensSavesAndOpensAgainUnchanged) {
    start(QStringLiteral("personal"));
    const QString original = writeZip(QStringLiteral("original.zip"), gb2312File(originalContract(QStringLiteral("青年项目"))));
    open(original);
    ASSERT_EQ(window->state().curDocType, DocKind::Task);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(window->shownPage(), &page());
    EXPECT_EQ(window->caption(), original);
    EXPECT_TRUE(command("S1").enabled);
    EXPECT_FALSE(window->sideBar()->isHidden());
    EXPECT_EQ(visiblePageButtons(), 5);

    const struct {
        const char* control;
        const char* shown;
    } shown[] = {
        {"EDtitle0", "城市水系统韧性评估"}, {"EDtitle00", "城市水系统韧性评估"}, {"EDapplyer00", "张喆"},
        {"MEbegindate00", "2015-04"}, {"LVersion2", "2"}, {"CHBsoldier0", "y"}, {"CHBexport", "y"},
        {"CBoxards0", "高级会计师  "}, {"EDlinkman0", "王堃"}, {"EDfaren", "李镕"}, {"EDunitName00", "Velmora理工大学"},
        {"EDkeywords30", "评估"}, {"EDkeywords40", ""}, {"MMcontent0", "第一行内容\r\n第二行内容"},
        {"MEbirthday0", "1985-06"}, {"EDdegreeyear0", "2010"}, {"EDyear40", "2018"}, {"Lnumber1", "number1值"},
        {"EDnumber11", "number11值"}, {"MMsupply", "一、补充\r\n二、条款"}, {"MmEspecialInfo0", "特别说明：设备费用于采购传感器"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(text(s.control), str(s.shown)) << s.control;
    EXPECT_EQ(cell("GridPlan0", 2, 1), QStringLiteral("建模"));
    EXPECT_EQ(cell("GridPlan0", 6, 1), QStringLiteral("结题"));
    EXPECT_EQ(cell("GridPerson0", 2, 0), QStringLiteral("刘堃"));
    EXPECT_EQ(cell("GridPerson0", 1, 3), QStringLiteral("27"));
    EXPECT_EQ(cell("Gridbudget0", 2, 3), QStringLiteral("1"));
    EXPECT_EQ(cell("Gridbudgetdetail0", 2, 3), QStringLiteral("劳务费按月"));
    // Taken before the save, so it records what the file itself put on the page and serves as the
    // reference for the reopened copy at the end.
    const QMap<QString, QString> opened = snapshot(page());

    // Save as, then the upload file: one XML entry in the store's order, nothing else.
    const QString saved = out.filePath(QStringLiteral("saved.zip"));
    dialogs->fileAnswers << saved;
    action("N7")->trigger();
    EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("该文档已经保存成功！"));
    // The success message is the last dialog recorded, so the save dialog with its proposed name
    // is the one before it.
    EXPECT_EQ(dialogs->shown[dialogs->shown.size() - 2].caption, QStringLiteral("任务书-张喆"));  // the proposed name
    EXPECT_EQ(window->caption(), saved);
    // Emptying the record lets the next check demand exactly one message, the one from the upload
    // command.
    dialogs->shown.clear();
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("已经保存在") + saved + QStringLiteral("中")});
    const QList<ZipArchive::MemberData> entries = ZipArchive::readAll(saved);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QStringLiteral("任务书-张喆.xml"));
    const QByteArray bytes = entries[0].data;
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    // This name contains a character outside GB2312, so the check fails if the writer really
    // limits itself to the declared encoding.
    EXPECT_TRUE(bytes.contains(TextCodec::toGbk(QStringLiteral("<linkman>王堃</linkman>"))));
    XmlDocument reread;
    const task::Tasksheet sheet = loadedTask(reread, bytes);
    QStringList order;
    for (const char* name : taskexpected::kStoreOrder)
        order << str(name);
    EXPECT_EQ(collapsedNames(sheet), order);  // addname, postdoctor, patentAA1, number2 ... are gone
    EXPECT_EQ(sheet.version(), QStringLiteral("2"));  // saving a task contract never raises it

    // Close, start a new contract: nothing of the old one stays, not even its version.
    action("N15")->trigger();
    EXPECT_FALSE(window->isWorkAreaShown());
    startNew("T1");
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-任务合同书-未保存"));
    EXPECT_EQ(text("LVersion2"), QStringLiteral("0"));
    EXPECT_EQ(text("EDtitle0"), QString());
    // The old contract had y here, so an n shows that the field was reset and not merely left
    // alone.
    EXPECT_EQ(text("CHBsoldier0"), QStringLiteral("n"));
    EXPECT_EQ(cell("GridPerson0", 1, 0), QString());

    open(saved);
    const QMap<QString, QString> reopened = snapshot(page());
    // Walks the keys of the first snapshot only. A key missing from the second yields an empty
    // string, so it is reported only where the first value was not empty.
    for (auto it = opened.begin(); it != opened.end(); ++it)
        EXPECT_EQ(reopened.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(TaskFiles, AnotherProgrammesContractFailsTheOpen) {
    start(QStringLiteral("personal"));
    startNew("T1");
    // Apart from its kind, this is the same contract that opens without a message in the test
    // above, so the refusal can only come from the programme check.
    const QByteArray refusedBytes = gb2312File(originalContract(QStringLiteral("重点项目")));
    const QString refused = writeZip(QStringLiteral("key.zip"), refusedBytes);
    dialogs->shown.clear();
    open(refused);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().endsWith(QStringLiteral("该软件只能打开青年项目！")));
    EXPECT_EQ(dialogs->shown.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(text("EDtitle0"), QString());  // nothing of it is shown
    // The open failed: no page is bound to the refused file, so no save can overwrite it.
    EXPECT_FALSE(command("S1").enabled && window->state().curFileName == refused);
    // If saving is still possible and asks for a name, it gets this other path. The test accepts a
    // disabled save as well as an enabled one; what counts is that the refused archive keeps its
    // exact bytes.
    dialogs->fileAnswers << out.filePath(QStringLiteral("elsewhere.zip"));
    if (command("S1").enabled)
        action("S1")->trigger();
    EXPECT_EQ(ZipArchive::readAll(refused).at(0).data, refusedBytes);
}

TEST_F(TaskFiles, InstitutionSeesItsTaskContractsReadOnly) {
    start(QStringLiteral("unit"));
    // The institution's file wraps several contracts in one list element. The second has nothing
    // but a title and a kind, enough for its entry in the project tree.
    QString list = QStringLiteral("<taskSheetList>") + originalContract(QStringLiteral("青年项目"));
    list += QStringLiteral("<tasksheet><title>第二个项目</title><kind>青年项目</kind></tasksheet></taskSheetList>");
    open(writeZip(QStringLiteral("list.zip"), gb2312File(list)));
    ASSERT_EQ(window->state().curDocType, DocKind::Task);
    QTreeWidget* tree = window->projectTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("任务合同书"));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("第二个项目"));
    EXPECT_EQ(window->shownPage(), &page());
    // No tree entry has been selected, so the first contract of the list has to be shown by the
    // open itself.
    EXPECT_EQ(text("EDtitle0"), QStringLiteral("城市水系统韧性评估"));
    EXPECT_EQ(visiblePageButtons(), 5);

    // Text fields must be read-only, labels are passed over since they take no input, and whatever
    // else there is must be disabled. Every name in the table has to resolve to a widget, because
    // the last branch uses the pointer directly.
    for (const taskexpected::Control& c : taskexpected::kControls) {
        QWidget* w = page().control(str(c.name));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_TRUE(e->isReadOnly()) << c.name;
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            EXPECT_TRUE(m->isReadOnly()) << c.name;
        } else if (!qobject_cast<QLabel*>(w)) {
            EXPECT_FALSE(w->isEnabled()) << c.name;
        }
    }
    // These four must be disabled outright, which is stricter than the read-only state the loop
    // accepts for text fields.
    for (const char* disabled : {"EDchargeunit0", "EDunitID0", "GridPerson0", "GridPlan0"})
        EXPECT_FALSE(page().control(str(disabled))->isEnabled()) << disabled;
}

}  // namespace
