// The Word export of the task contract, the annual report, the acceptance application and the
// completion report, and the budget book, through the main window: complete documents read as
// their printed forms; the completion report's two reports are copied beside it.
#include "support/ReaderText.h"
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isProtected(const QString& docx) {
    for (const auto& entry : ZipArchive::readAll(docx))
        if (entry.name == QLatin1String("word/settings.xml"))
            return entry.data.contains("w:documentProtection");
    return false;
}

const QString kDone = QStringLiteral("文档已经成功导出！");
const QString kBookDone = QStringLiteral("预算表已经成功导出，请补充完整！");

class ReportExport : public AppFixture {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }

    // A new document of the kind, filled (and its grids given more rows) and saved under zipName.
    void saveNew(const char* newCommand, DocKind kind, std::span<const completereports::Value> values,
                 std::span<const completereports::Row> rows, const QString& zipName,
                 std::span<const completereports::Row> moreRows = {}) {
        start(QStringLiteral("personal"));
        startNew(newCommand);
        completereports::set(page(kind), values, rows);
        completereports::set(page(kind), {}, moreRows);
        dialogs->fileAnswers << out.filePath(zipName);
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        dialogs->shown.clear();
    }
    // Exports the shown document as name; the text LibreOffice reads from the written file.
    // answers: to the questions the export asks before the success.
    QString exportedText(const QString& name, const QList<int>& answers = {}) {
        dialogs->answers = answers;
        dialogs->fileAnswers << out.filePath(name);
        action("W1")->trigger();
        EXPECT_EQ(dialogs->messageTexts().mid(int(answers.size())), QStringList{kDone});
        const QString docx = out.filePath(name);
        EXPECT_TRUE(isProtected(docx));
        return textOf(docx);
    }
    QString textOf(const QString& docx) {
        const QStringList texts =
            word::LibreOffice::convert({docx}, QStringLiteral("txt:Text"), out.filePath(QStringLiteral("txt")));
        return readerText(read(texts.value(0)));
    }
    // The name the file dialog proposed.
    QString proposedName() const {
        for (const ScriptedDialogs::Shown& shown : dialogs->shown)
            if (shown.kind == QLatin1String("save"))
                return shown.caption;
        return {};
    }
    // The budget book's edit form, left by "放弃修改".
    static void closeEditFormWhenShown() {
        whenModalShown([](QWidget* form) {
            if (auto* discard = form->findChild<QPushButton*>(QStringLiteral("suiButton4")))
                discard->click();
        });
    }

    QTemporaryDir out;
};

// Each text appears, and in this order.
void expectInOrder(const QString& text, std::initializer_list<const char*> parts) {
    qsizetype at = 0;
    for (const char* part : parts) {
        const qsizetype found = text.indexOf(QString::fromUtf8(part), at);
        EXPECT_GE(found, 0) << "missing or out of order: " << part;
        if (found >= 0)
            at = found + 1;
    }
}

TEST_F(ReportExport, CompleteTaskContractReadsAsTheContract) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    saveNew("T1", DocKind::Task, completereports::kTaskFields, completereports::kTaskRows, QStringLiteral("任务书.zip"));
    const QString text = exportedText(QStringLiteral("合同.docx"));
    EXPECT_EQ(proposedName(), QStringLiteral("李明-任务书"));
    expectInOrder(text, {
        "版本号：3", "合同编号：QN2015-0042", "项目任务合同书", "城市供水管网水质异常的早期预警方法研究",
        "Velmora市河东区育才路1号",
        "为保证Velmora市Sorvane计划项目“城市供水管网水质异常的早期预警方法研究”的顺利实施",
        "起止年月\n2015-04至2018-03", "国际港澳台合作\n是", "产品或技术出口\n否",
        "单位电话\n022-27405555", "独立研发机构\n是", "Velmora市供水集团\n在线仪器安装与运行维护",
        "中文摘要：研究供水管网", "预期成果及完成形式：水质异常预警模型一套，学术论文五篇。项目研究目标及考核的技术指标：预警提前量",
        "申请专利共3项，其中：国内专利3项、国外专利0项", "实现销售收入120万元、利税合计15万元",
        "2015.04--2015.09：文献调研", "2017.10--2018.03: 总结",
        // members in rows 1, 2 and 4; row 3 stays empty
        "1\n王芳\n女\n27\n120101198701011244\n博士学位\n讲师\nVelmora理工大学", "2\n刘洋", "3\n\n", "4\n陈静\n女\n24",
        "2015年\n2016年\n2017年\n2018年", "来源合计\n8\n6\n1\n1\n0", "市财政拨款\n6\n5\n0\n1\n0", "单位自筹\n2\n1\n1\n0\n0",
        "支出合计\n8\n6", "设备费\n2.5\n2", "信息费\n0.4\n0.3",
        "户名\nVelmora理工大学财务处", "开户银行\n中国工商银行Velmora学府支行",
        "研制样品（件、种）\n1\n2\n预警软件原型", "发明专利\n2\n1", "申请专利共3项", "二、示范区数据归合作单位所有",
        "附件一：项目申请书", "合同各方签章", "项目负责人（签字）"});
    EXPECT_FALSE(text.contains(QStringLiteral("计算依据")));  // the contract's budget has no basis column
}

TEST_F(ReportExport, CompleteAnnualReportReadsAsTheReport) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    saveNew("P2", DocKind::MidCheck, completereports::kAnnualFields, completereports::kAnnualRows,
            QStringLiteral("年度.zip"));
    const QString text = exportedText(QStringLiteral("年度.docx"));
    EXPECT_EQ(proposedName(), QStringLiteral("李明-年度执行情况"));
    expectInOrder(text, {
        "2015年10月1日至2016年9月30日", "填报日期：2016-10-08", "QN2015-0042", "2015-04至2018-03",
        "较合同计划进度提前", "实际到位\n7.5\n0.5\n5\n0\n2\n0", "刘洋", "赵雪\n女\n25", "0302000109000000001",
        // the save counted the grids: two patents applied, one granted; two papers, one abroad
        "已申请专利2项", "已授权专利0项", "管网水质异常预警方法\n201510001234.5\n2015-11-02/2016-08-30\n中国",
        "已发表论文2篇，其中：国外刊物1篇", "他人引用4次",
        "1\n管网水质异常的早期识别\n环境科学学报\n36(3)\n2016-03", "2\nSensor fusion for water networks",
        "3\n供水管网水质监测\n科学出版社\n978-7-5170-1234-5\n2016",
        "鉴定成果 登记成果 ", "预警模型在两次管网事件中提前报警", "项目负责人（签字）", "（公章）"});
    EXPECT_FALSE(text.contains(QStringLiteral("获奖成果 ")));  // unticked
}

TEST_F(ReportExport, CompleteAcceptanceApplicationReadsAsTheApplication) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The list's ninth row, the last the page starts with, and a tenth it grew by.
    const completereports::Row moreDocuments[] = {{"GridfinaInformationList", 9, 0, {"9", "示范应用证明", "2"}},
                                                  {"GridfinaInformationList", 10, 0, {"10", "用户使用报告", "5"}}};
    saveNew("N33", DocKind::CheckApply, completereports::kAcceptanceFields, completereports::kAcceptanceRows,
            QStringLiteral("验收.zip"), moreDocuments);
    const QString text = exportedText(QStringLiteral("验收.docx"));
    EXPECT_EQ(proposedName(), QStringLiteral("李明-结题申请表"));
    expectInOrder(text, {
        "项目编号：QN2015-0042", "项目验收申请书", "项目名称\n城市供水管网水质异常的早期预警方法研究\n验收形式\n会议评审验收",
        "承担单位\nVelmora理工大学", "协作单位\nVelmora市水务科学研究院", "负责人\n李明\n联系电话\n022-27401234",
        "起止时间\n2015-04 至 2018-03\n申请验收日期\n2018-04-10", "所属学科\n环境科学技术\n学科代码\n610",
        "相关学科\n水利工程\n学科代码\n570", "是否交叉学科项目\n是", "完成了供水管网多源监测数据的融合方法研究",
        "项目负责人（签字）", "1\n项目任务合同书\n18", "2\n工作总结报告\n12", "3\n技术总结报告\n46",
        "9\n示范应用证明\n2", "10\n用户使用报告\n5",
        "承担单位意见", "（公章）", "主管部门意见", "Velmora市科学技术委员会意见"});
}

TEST_F(ReportExport, CompleteCompletionReportReadsAsTheReportWithItsReportsBeside) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    saveNew("N28", DocKind::FinishReporting, completereports::kCompletionFields, completereports::kCompletionRows,
            QStringLiteral("结题.zip"));
    // Members 11 and 12 print without a place on the certificate.
    const QString text = exportedText(QStringLiteral("结题.docx"), {Dialogs::IdYes});
    EXPECT_EQ(proposedName(), QStringLiteral("李明-结题报告"));
    expectInOrder(text, {
        "合同编号：QN2015-0042", "结题报告", "城市供水管网水质异常的早期预警方法研究", "Sorvane计划青年基金项目",
        "2018-04-20", "一、项目（课题）完成情况", "合同规定完成时间\n2018-03",
        "具体研发内容\n研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型。\n完成多源数据融合方法",
        "销售收入（万元）\n120\n135", "建成示范区在线监测网络", "赵雪\n26\n2017-06\nVelmora理工大学\n硕士学位",
        "管网水质异常预警模型\nVelmora市科学技术委员会\n2018-03", "供水管网水质预警技术\n科技进步奖\n省部级二等奖\n2017-12",
        "已申请专利1项", "管网水质异常预警方法\n201510001234.5\n2015-11-02/2016-08-30\n中国",
        "已发表论文1篇", "1\n管网水质异常的早期识别\n环境科学学报\n36(3)\n2016-03",
        "2\n供水管网水质监测\n科学出版社\n978-7-5170-1234-5\n2016",
        "1\n供水管网水质在线预警\n李明\n全国给水排水学术年会\n中国建筑工业出版社",
        "1\n多源数据融合的管网水质评价\n王芳\nVelmora理工大学\n2018-01",
        "三、项目使用经费决算", "2015-04至2018-03", "市财政拨款\n8\n8\n8", "单位自筹\n2\n2\n1.5", "来源合计\n10\n10\n9.5",
        "设备费\n2.5\n2.4\n2\n2\n1.9", "管理费\n0.3\n0.3\n0.15", "支出合计\n4.3\n4.2\n3.15\n3.15\n3.05", "经费按预算使用",
        // six pieces of equipment in a table printed for five
        "1\n在线水质监测仪\nWQ-200\n中国", "5\n水样自动采样器", "6\n服务器\nR740\n中国\nVelmora计算机公司\n2016-05\n1.1\n1\n机房",
        "主要完成单位\nVelmora理工大学", "Velmora市水务科学研究院\nVelmora市供水集团", "120101198405123016",
        // twelve members in a table printed for ten
        "1\n王芳\n120101198701011244\n讲师", "10\n褚亮", "11\n卫青", "12\n蒋琳\n120112199209091270\n研究实习员\n无\nVelmora理工大学\n报告撰写",
        // the ticked boxes typed from the last, each landing before the one typed earlier
        "七、结项材料目录", "验收结题申请表\n技术总结报告\n示范区运行记录", "周建华\n58\n教授\n院长\n海滨大学\n给水排水工程",
        "吴敏\n45\n研究员", "专家组组长（签字）", "承担单位意见", "（公章）", "项目结题证明",
        "Velmora理工大学", "Velmora市水务科学研究院", "Velmora市供水集团", "Velmora市科学技术委员会（盖章）"});
    // The certificate's units, the line breaking between them.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Velmora理工大学 \\n?Velmora市水务科学研究院 \\n?Velmora市供水集团"))));
    // The certificate names the leader and members 1 to 10; the list breaks between names.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("李明 \\n?王芳 \\n?刘洋 \\n?陈静 \\n?赵雪 \\n?孙浩 \\n?钱程 \\n?吴桐 \\n?"
                                                                "郑凯 \\n?冯雨 \\n?褚亮\\n"))));
    EXPECT_FALSE(text.contains(QStringLiteral("卫青 蒋琳")));

    // The technical and work reports beside it, named after the leader, as edited.
    const QDir workCopies(window->paths().workTemplateDir());
    EXPECT_EQ(read(out.filePath(QStringLiteral("李明-技术报告.docx"))), read(workCopies.filePath(QStringLiteral("tempjsbg.docx"))));
    EXPECT_EQ(read(out.filePath(QStringLiteral("李明-工作报告.docx"))), read(workCopies.filePath(QStringLiteral("tempgzbg.docx"))));
    EXPECT_TRUE(read(out.filePath(QStringLiteral("李明-工作报告.docx"))).startsWith("PK"));
}

// The copies of the completion report's reports: never replacing a file without a question,
// named safely, and a copy that fails is reported beside the export's success.
TEST_F(ReportExport, CompletionReportsCopiesAreAskedForNamedSafelyAndChecked) {
    saveNew("N28", DocKind::FinishReporting, completereports::kCompletionFields, completereports::kCompletionRows,
            QStringLiteral("结题.zip"));
    const QString tech = out.filePath(QStringLiteral("李明-技术报告.docx"));
    QFile older(tech);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older technical report");
    older.close();
    const QString word = out.filePath(QStringLiteral("结题.docx"));

    // Answered No: nothing is written (members 11 and 12 print without a place on the
    // certificate, answered Yes throughout).
    dialogs->answers = {Dialogs::IdYes, Dialogs::IdNo};
    dialogs->fileAnswers << word;
    action("W1")->trigger();
    EXPECT_EQ(dialogs->messageTexts().mid(1),
              QStringList{QStringLiteral("以下文件已经存在，是否覆盖？\n") + QDir::toNativeSeparators(tech)});
    EXPECT_FALSE(QFileInfo::exists(word));
    EXPECT_EQ(read(tech), QByteArray("an older technical report"));
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("李明-工作报告.docx"))));

    // Answered Yes, with the work report's working copy gone: the export and the technical
    // report are written, the missing work report is reported.
    const QDir workCopies(window->paths().workTemplateDir());
    ASSERT_TRUE(QFile::remove(workCopies.filePath(QStringLiteral("tempgzbg.docx"))));
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes, Dialogs::IdYes};
    dialogs->fileAnswers << word;
    action("W1")->trigger();
    const QStringList shown = dialogs->messageTexts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2], QStringLiteral("文档已经成功导出，但是：\n没有找到工作报告的工作文件，工作报告没有复制到“") +
                            QDir::toNativeSeparators(out.filePath(QStringLiteral("李明-工作报告.docx"))) +
                            QStringLiteral("”。"));
    EXPECT_TRUE(read(word).startsWith("PK"));
    EXPECT_EQ(read(tech), read(workCopies.filePath(QStringLiteral("tempjsbg.docx"))));

    // A leader's name that holds a folder separator names files in the chosen folder only.
    page(DocKind::FinishReporting).setFieldText(QStringLiteral("EDfinapplyer1"), QStringLiteral("李/明"));
    window->state().docModified = false;
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};
    dialogs->fileAnswers << out.filePath(QStringLiteral("另一份.docx"));
    action("W1")->trigger();
    EXPECT_EQ(proposedName(), QStringLiteral("李_明-结题报告"));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("李_明-技术报告.docx"))));
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("李"))));
}

TEST_F(ReportExport, BudgetBookIsWrittenToItsOwnWorkingFile) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = page(DocKind::Apply);
    completeapplication::fill(static_cast<ApplyPage&>(apply));
    apply.setFieldText(QStringLiteral("EDkind"), QStringLiteral("重点项目"));
    auto* button = apply.findChild<QPushButton*>(QStringLiteral("BTPlan"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisibleTo(window.get()));

    // Neither saved nor checked: the book is filled from the page as it stands (and opened
    // in the edit form, left at once).
    closeEditFormWhenShown();
    button->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kBookDone});
    const QString book = QDir(window->paths().tempFilesDir()).filePath(QStringLiteral("tempplan.docx"));
    EXPECT_FALSE(isProtected(book));
    EXPECT_TRUE(window->state().wordFileName.isEmpty());
    expectInOrder(textOf(book), {
        "重点项目预算书", "城市供水管网水质异常的早期预警方法研究", "2015-04至2018-03", "liming@vut.edu.cn",
        "重点项目", "国家自然科学基金 ", "荷兰\n", "2012-06-30", "城市水环境研究中心", "kjc@vut.edu.cn",
        "Velmora市水务科学研究院\n示范区数据与现场试验", "1\n王芳", "3\n陈静",
        "2015.04--2015.09：文献调研，示范区监测方案设计\n2015.10--2016.03：在线监测仪器安装与数据采集",
        "2017.10--2018.03: 总结，撰写论文与结题报告", "预警提前量不少于2小时",
        "来源合计\n8\n6\n1\n1\n0", "设备费\n2.5\n2\n在线监测仪器两台、流速仪一台", "财务负责人（签字）"});

    // The applicant's additions are not replaced without a question.
    const QByteArray before = read(book);
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};
    button->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("预算书“tempplan.docx”已经存在，是否覆盖？")});
    EXPECT_EQ(read(book), before);
}

TEST_F(ReportExport, InstitutionsBudgetBookIsTheShownProjectsPlanFile) {
    start(QStringLiteral("unit"));
    const QString zip = out.filePath(QStringLiteral("list.zip"));
    ZipArchive::write(zip, {{QStringLiteral("temp.xml"),
                             "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                 TextCodec::toGbk(QStringLiteral("<applySheetList><applySheet><kind>青年项目</kind>"
                                                                 "<planstr>预算-甲.docx</planstr><title>甲</title>"
                                                                 "<applyer>张三</applyer></applySheet></applySheetList>"))}});
    dialogs->fileAnswers << zip;
    action("O1")->trigger();
    ASSERT_EQ(window->state().planStr, QStringLiteral("预算-甲.docx"));
    auto* button = page(DocKind::Apply).findChild<QPushButton*>(QStringLiteral("BTPlan"));
    const QDir tempFiles(window->paths().tempFilesDir());

    // No project selected (the root chosen), or a plan file name that is not a bare name:
    // nothing is written.
    window->projectTree()->setCurrentItem(window->projectTree()->topLevelItem(0));
    dialogs->shown.clear();
    button->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("请先在项目列表中选择一个项目！")});
    window->projectTree()->setCurrentItem(window->projectTree()->topLevelItem(0)->child(0));
    for (const char* name : {"", "../预算.docx"}) {
        window->state().planStr = QString::fromUtf8(name);
        dialogs->shown.clear();
        button->click();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该项目没有预算书文件，无法生成预算书。")});
    }
    EXPECT_FALSE(QFileInfo::exists(tempFiles.filePath(QStringLiteral("../预算.docx"))));
    EXPECT_FALSE(QFileInfo::exists(tempFiles.filePath(QStringLiteral("预算-甲.docx"))));

    window->state().planStr = QStringLiteral("预算-甲.docx");
    window->state().docModified = false;
    dialogs->shown.clear();
    closeEditFormWhenShown();
    button->click();
    // The user learns where the book is, and the list it belongs to counts as changed.
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().contains(QDir::toNativeSeparators(tempFiles.filePath(QStringLiteral("预算-甲.docx")))));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_TRUE(read(tempFiles.filePath(QStringLiteral("预算-甲.docx"))).startsWith("PK"));
}

}  // namespace
