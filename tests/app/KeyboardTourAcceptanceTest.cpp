// The acceptance application made by the keyboard alone: from the new-document command to
// the save, every key goes where the keyboard sends it, every field and the document list
// are reached, and the saved file holds what was typed.
#include "KeyboardTour.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The fields of the page, as its description lists them.
const char* const kFields[] = {
    "EDfinatitle",        "EDfinaunitID",        "EDfinaunit",          "EDfinaapplyer",
    "EDfinacounit",       "EDfinatelephone",     "CBfinacheckform",     "MEfinabegindate",
    "MEfinaenddate",      "DTfinadate",          "CHBfinacrossproject", "EDfinasubject1",
    "EDfinasubject1_code1", "EDfinasubject2",    "EDfinasubject2_code2", "MMfinaProjectInfo",
    "GridfinaInformationList",
};

TEST_F(KeyboardTour, AnAcceptanceApplicationFromItsCommandToItsSave) {
    startActive();
    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_C});  // 文件 → 新建个人项目文档 → 项目验收结题申请表
    tour::Walk walk({
        {"EDfinatitle", str("城市供水管网水质预警\t")},
        {"EDfinaunitID", str("QN2015-0042\t")},
        {"EDfinaunit", str("Velmora理工大学\t")},
        {"EDfinaapplyer", str("李明\t")},
        {"EDfinacounit", str("水务科学研究院\t")},
        {"EDfinatelephone", str("022-27401234\t")},
        {"CBfinacheckform", str("会\t")},  // completes the only item
        {"MEfinabegindate", str("201504\t")},
        {"MEfinaenddate", str("201803\t")},
        {"DTfinadate", str("20180410\t")},
        {"CHBfinacrossproject", str("{Space}\t")},
        // The subject from its list: A 数理科学部 opened, its second entry.
        {"EDfinasubject1", str("{Enter}")},
        {"TVfinacode", str("{Right}{Down}{Down}{Enter}")},
        {"EDfinasubject1", str("\t")},
        {"EDfinasubject1_code1", str("\t")},
        {"TVfinacode", str("\t")},  // the list after its code, passed
        {"EDfinasubject2", str("{Alt+Down}")},
        {"TVfinacode", str("{Right}{Down}{Enter}")},
        {"EDfinasubject2", str("\t")},
        {"MMfinaProjectInfo", str("完成了融合方法研究，\n建立了早期识别模型。\t")},
        // Typed, pasted, a row left by Enter; Ctrl+Tab leaves the list.
        {"GridfinaInformationList", str("项目任务合同书\t18\t{paste:工作总结报告}\t12\n技术总结报告\t46{Ctrl+Tab}")},
    });
    walk.until("TBnew");
    EXPECT_TRUE(walk.undone().isEmpty()) << walk.undone().join(u' ').toStdString();
    for (const char* field : kFields)
        EXPECT_TRUE(walk.reached(QString::fromLatin1(field))) << field << " never had the focus";
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    const QString zip = out.filePath(QStringLiteral("acceptance.zip"));
    dialogs->fileAnswers << zip;
    menukeys::command({Qt::Key_F, Qt::Key_S});  // 文件 → 保存
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    // In path order.
    const QStringList expected = {
        "finaapplyer=李明",
        "finabegindate=2015-04",
        "finacheckform=会议评审验收",
        "finacounit=水务科学研究院",
        "finacrossproject=y",
        "finadate=2018-04-10",
        "finaenddate=2018-03",
        "finaprojectinfo=完成了融合方法研究，\n建立了早期识别模型。",
        "finasubject1=力学",
        "finasubject1_code1=A02 ",
        "finasubject2=数学",
        "finasubject2_code2=A01 ",
        "finatelephone=022-27401234",
        "finatitle=城市供水管网水质预警",
        "finaunit=Velmora理工大学",
        "finaunitID=QN2015-0042",
        "informationlist[1]/informationname=项目任务合同书",
        "informationlist[1]/pagenumber=18",
        "informationlist[1]/sequencenumber=1",
        "informationlist[2]/informationname=工作总结报告",
        "informationlist[2]/pagenumber=12",
        "informationlist[2]/sequencenumber=2",
        "informationlist[3]/informationname=技术总结报告",
        "informationlist[3]/pagenumber=46",
        "informationlist[3]/sequencenumber=3",
    };
    EXPECT_EQ(tour::savedTexts(zip), expected);
}

}  // namespace
