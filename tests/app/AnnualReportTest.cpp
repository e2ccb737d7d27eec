// The annual execution report through the main window: new, save, reopen, the programme
// wordings, a refused open, and the conversion of a saved task contract.
#include "AppFixture.h"
#include "pages/MidCheckPageSupport.h"
#include "support/Typing.h"
#include "model/task/Tasksheet.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Drives the annual report through the window's own commands: P2 starts a report, S1 saves it, O1
// opens an archive, and the page's fields and the window state are read back afterwards. The
// scripted dialogs supply the file names and record the message boxes. The save and open helpers
// empty that record first, so shown[0] belongs to the command just triggered. Archives are written
// to a temporary folder of their own, apart from the fixture's work folder.
class AnnualReport : public AppFixture {
protected:
    MidCheckPage& page() const { return *qobject_cast<MidCheckPage*>(window->page(DocKind::MidCheck)); }
    QString shown(const char* control) const { return page().fieldText(QString::fromLatin1(control)); }

    // Enters the applicant through the focused edit with typeText instead of setting the field's
    // text. The first test relies on this when it expects docModified to be true on a report that
    // has not been filled any further.
    void newReport(const QString& applicant) {
        start(QStringLiteral("personal"));
        action("P2")->trigger();
        auto* edit = qobject_cast<QLineEdit*>(child("EDMidApplyer"));
        edit->setFocus();
        typeText(edit, applicant);
    }
    // The file name has to be queued before the command runs, because the save asks for it while
    // trigger() is still executing.
    void saveTo(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("S1")->trigger();
    }
    // Queues the archive like saveTo. When a changed document is on screen, the save question
    // comes first and is recorded ahead of any message from the open itself.
    void open(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("O1")->trigger();
    }
    // A document file holding one XML file.
    QString documentFile(const char* name, const QString& entry, const QString& xml) {
        const QString zip = out.filePath(QString::fromLatin1(name));
        // The declaration is plain ASCII and is put in front as it is; the text behind it is
        // converted to GBK bytes, so the Chinese text agrees with the Chinese encoding the
        // declaration names.
        ZipArchive::write(zip, {{entry, "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)}});
        return zip;
    }
    // The children are inserted as markup without escaping, so callers pass well-formed elements.
    QString report(const QString& children) {
        return documentFile("report.zip", QStringLiteral("年度执行情况-甲.xml"),
                            QStringLiteral("<MidCheck>") + children + QStringLiteral("</MidCheck>"));
    }
    QTemporaryDir out;
};

TEST_F(AnnualReport, NewReportIsSavedInTheStoreOrderAndReopensWhole) {
    newReport(QStringLiteral("张三"));
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);
    EXPECT_EQ(window->state().midCheckMode, 1);
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-年度执行情况表-未保存"));
    EXPECT_TRUE(window->state().docModified);
    fillEveryField(page());
    // The fill covers this field too, so the applicant is put back: the box caption and the name
    // of the XML member are both expected to end in 张三.
    page().setFieldText(QStringLiteral("EDMidApplyer"), QStringLiteral("张三"));

    const QString zip = out.filePath(QStringLiteral("年度.zip"));
    saveTo(zip);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("年度执行情况-张三"));
    EXPECT_FALSE(window->state().docModified);
    const QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("年度执行情况-张三.xml"));
    EXPECT_TRUE(files[0].data.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    XmlDocument saved;
    saved.loadFromBytes(files[0].data);
    // Compares the order of the root's children, not just their presence, so an element written at
    // another place fails here.
    EXPECT_EQ(foldedChildNames(model::Element(saved.root())), expectedStoreOrder());
    // The save recounted the grids: two patents and two papers, one cited three times.
    EXPECT_TRUE(files[0].data.contains("<number1>2</number1>"));
    EXPECT_TRUE(files[0].data.contains("<number13>3</number13>"));

    // Taken after the save, so the snapshot includes the counts the save wrote into the fields. P2
    // then blanks the page, and the empty applicant proves it; what the later comparison finds
    // must therefore have come from the archive.
    const QMap<QString, QString> before = midCheckSnapshot(page());
    action("P2")->trigger();
    EXPECT_EQ(shown("EDMidApplyer"), QString());
    open(zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(midCheckSnapshot(page()), before);  // the change blocks open again too
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_FALSE(window->state().docModified);
    EXPECT_TRUE(command("S1").enabled);
    // N31 converts an application and N36 a task contract, so neither is offered while an annual
    // report is on screen.
    EXPECT_FALSE(command("N31").enabled);
    EXPECT_FALSE(command("N36").enabled);

    dialogs->shown.clear();
    // With the report already stored in a file, the compress button asks nothing and just tells
    // where the archive is.
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("已经保存在") + zip + QStringLiteral("中")});
}

TEST_F(AnnualReport, UncountableCitationsStopTheSave) {
    newReport(QStringLiteral("张三"));
    fillEveryField(page());  // the rules, which run first, pass
    records::RecordGrid& papers = *page().recordGrid(QStringLiteral("GridMidPaper"));
    papers.growTo(3);
    papers.setCell(1, 1, QStringLiteral("论文"));
    // Column 13 holds the citations, which the save adds up. 若干 is no number, so the count cannot
    // be made and the save ends before a file is written.
    papers.setCell(1, 13, QStringLiteral("若干"));
    const QString zip = out.filePath(QStringLiteral("r.zip"));
    saveTo(zip);
    ASSERT_EQ(dialogs->messageTexts().size(), 1) << dialogs->messageTexts().join(u'|').toStdString();  // the check's box alone
    EXPECT_TRUE(dialogs->messageTexts()[0].contains(QStringLiteral("若干")));
    // A stopped save must leave no trace: no archive, no file name taken over, and the report
    // still marked as changed.
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_TRUE(window->state().curFileName.isEmpty());
}

// The slash of a/b would act as a folder separator inside the archive, so it becomes an underscore
// in the member's name and in the caption. The archive's own name comes from the file dialog and
// is not derived from the leader.
TEST_F(AnnualReport, FileNameMadeFromTheLeaderIsSafe) {
    newReport(QStringLiteral("a/b"));
    fillEveryField(page());
    page().setFieldText(QStringLiteral("EDMidApplyer"), QStringLiteral("a/b"));
    const QString zip = out.filePath(QStringLiteral("r.zip"));
    saveTo(zip);
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("年度执行情况-a_b"));
    EXPECT_EQ(ZipArchive::list(zip).at(0).name, QStringLiteral("年度执行情况-a_b.xml"));
}

TEST_F(AnnualReport, EveryWordingOfTheProgrammeOpens) {
    start(QStringLiteral("personal"));
    const struct {
        const char* kind;
        bool opens;
    } cases[] = {{"Sorvane计划青年基金项目", true},    {"应用基础研究计划青年基金项目", true},
                 {"Sorvane计划青年项目", true},        {"应用基础研究计划青年项目", true},
                 {"青年项目", false},                  {"", false}};
    // One window serves the whole list. Nothing is typed between the opens, so no save question
    // comes up and a refused kind yields exactly one box. The bare 青年项目 is refused here, although
    // a task contract carries just that wording; its conversion writes the longer Sorvane计划青年项目,
    // which opens.
    for (const auto& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        open(report(QStringLiteral("<kind>%1</kind><name>项目</name>").arg(kind)));
        if (c.opens) {
            EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << c.kind;
            EXPECT_EQ(shown("CBoxMidKind"), kind);
            EXPECT_EQ(shown("EDMidName"), QStringLiteral("项目"));
        } else {
            ASSERT_EQ(dialogs->messageTexts().size(), 1) << c.kind;
            EXPECT_TRUE(dialogs->messageTexts().first().endsWith(QStringLiteral("该软件只能打开青年项目！"))) << c.kind;
        }
    }
}

TEST_F(AnnualReport, UnreadableDateRefusesTheOpenAndLeavesTheShownReport) {
    newReport(QStringLiteral("未保存的负责人"));
    // The kind is an accepted one, so the date alone causes the refusal. The applicant 别人 shows
    // whether any of the file reached the page before the date was found unreadable.
    open(report(QStringLiteral("<kind>Sorvane计划青年项目</kind><applyer>别人</applyer><date>2014年10月</date>")));
    const QStringList texts = dialogs->messageTexts();
    ASSERT_EQ(texts.size(), 2);  // the save question (answered No), then the refusal
    EXPECT_TRUE(texts[1].contains(QStringLiteral("填报日期"))) << texts[1].toStdString();
    EXPECT_EQ(shown("EDMidApplyer"), QStringLiteral("未保存的负责人"));
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-年度执行情况表-未保存"));
    EXPECT_TRUE(command("S1").enabled);
}

// A saved task contract as the task page writes it: eight funding rows, 0 the total, then
// ministries, city, district, department, self-raised, bank loans, other.
QString taskContract(int fundingRows) {
    XmlDocument doc;
    const task::Tasksheet sheet = task::getTasksheet(doc);
    sheet.setAcceptID(QStringLiteral("HT-2015-07"));
    sheet.setTitle(QStringLiteral("城市水系统韧性"));
    sheet.setBegindate(QStringLiteral("2015-04"));
    sheet.setEnddate(QStringLiteral("2018-03"));
    sheet.setUnit(QStringLiteral("Velmora理工大学"));
    sheet.setApplyer(QStringLiteral("李四"));
    sheet.setUnitphone(QStringLiteral("022-1234567 转 8"));
    sheet.setKind(QStringLiteral("青年项目"));
    sheet.setBank(QStringLiteral("工商银行学府支行"));
    sheet.setBankID(QStringLiteral("0302-0001"));
    // The values differ from one another, so a swapped row shows up. The first is the sum of the
    // rest: 10 + 50 + 3 + 2 + 20 + 30 + 1 = 116. The caller may ask for at most the eight rows
    // listed.
    const char* const sums[] = {"116", "10", "50", "3", "2", "20", "30", "1"};
    for (int i = 0; i < fundingRows; ++i)
        sheet.feebudget().add().setBudgetsum(QString::fromLatin1(sums[i]));
    // Decoded to text because documentFile takes a string and encodes it to GBK again.
    return TextCodec::fromGbk(doc.toBytes());
}

TEST_F(AnnualReport, TaskContractBecomesANewReport) {
    start(QStringLiteral("personal"));
    const QString contract = documentFile("task.zip", QStringLiteral("任务书-李四.xml"), taskContract(8));
    open(contract);
    ASSERT_EQ(window->state().curDocType, DocKind::Task);
    ASSERT_TRUE(command("N36").enabled);
    dialogs->shown.clear();
    action("N36")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("转化完毕！请填写空缺的内容！")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("提示"));
    // The funding rows do not map straight down: row 5 (self-raised, 20) goes to EDMidfee5 and row
    // 6 (bank loans, 30) to EDMidfee4. The district's 3 and the department's 2 are expected in
    // none of the fields listed here.
    const struct {
        const char* control;
        const char* value;
    } expected[] = {
        {"EDMidID", "HT-2015-07"}, {"EDMidName", "城市水系统韧性"}, {"CBoxMidKind", "Sorvane计划青年项目"},
        {"MEMidBegindate", "2015-04"}, {"MEMidEnddate", "2018-03"}, {"EDMidApplyer", "李四"},
        {"EDMidUnit", "Velmora理工大学"}, {"EDMidTel", "022-1234567 转 8"}, {"EDMidBankUnit", "工商银行学府支行"},
        {"EDMidBankID", "0302-0001"}, {"EDMidfee1", "116"}, {"EDMidfee2", "10"}, {"EDMidfee3", "50"},
        {"EDMidfee4", "30"},  // bank loans under "银行贷款"
        {"EDMidfee5", "20"},  // self-raised under "自筹"
        {"EDMidfee6", "1"}, {"EDMidfee11", ""}, {"EDMidNumber1", ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(shown(e.control), QString::fromUtf8(e.value)) << e.control;
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);
    EXPECT_EQ(window->state().midCheckMode, 1);
    EXPECT_TRUE(window->state().docModified);
    // The report starts without a file name, so a later save cannot land in the contract's archive
    // unasked.
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-年度执行情况表-未保存"));
    EXPECT_FALSE(command("N36").enabled);
    EXPECT_FALSE(command("N31").enabled);

    // The user fills the blanks the contract leaves; the report is saved and opened again
    // like any other.
    page().setFieldText(QStringLiteral("CBoxMidYear1"), QStringLiteral("2015"));
    page().setFieldText(QStringLiteral("CBoxMidYear2"), QStringLiteral("2016"));
    page().setFieldText(QStringLiteral("MMMidEffect"), QStringLiteral("建成示范区监测网络。"));
    const QString zip = out.filePath(QStringLiteral("converted.zip"));
    saveTo(zip);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    open(zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shown("EDMidfee4"), QStringLiteral("30"));
    EXPECT_EQ(shown("CBoxMidKind"), QStringLiteral("Sorvane计划青年项目"));
}

// Three rows are the total, the ministries and the city, so EDMidfee3 still gets 50. The rows that
// are absent must leave their fields empty, not filled with a zero or a neighbour's value.
TEST_F(AnnualReport, ContractWithFewerFundingRowsLeavesTheirFieldsEmpty) {
    start(QStringLiteral("personal"));
    open(documentFile("task.zip", QStringLiteral("任务书-李四.xml"), taskContract(3)));
    action("N36")->trigger();
    EXPECT_EQ(shown("EDMidfee3"), QStringLiteral("50"));
    for (const char* fee : {"EDMidfee4", "EDMidfee5", "EDMidfee6"})
        EXPECT_EQ(shown(fee), QString()) << fee;
}

TEST_F(AnnualReport, ConversionNeedsTheContractSavedAndUnchanged) {
    start(QStringLiteral("personal"));
    open(documentFile("task.zip", QStringLiteral("任务书-李四.xml"), taskContract(8)));
    // The contract was just opened and is unchanged, so the flag is set by hand to stand for an
    // edit. The conversion must then refuse with a warning and leave the contract on screen.
    window->state().docModified = true;
    dialogs->shown.clear();
    action("N36")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档尚未保存，请先保存！")});
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::IconWarning);
    EXPECT_EQ(window->state().curDocType, DocKind::Task);
}

}  // namespace
