// The task contract made by the keyboard alone: its new-document command opens the saved
// application and converts it, the clerk walks the whole contract, types what only the
// contract holds, and saves; the file holds what was typed and, everywhere else, what the
// application gave.
#include "KeyboardTour.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "pages/TaskPageTables.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The grids of the page; only the member grid takes the focus, the other three are shown
// switched off.
const char* const kFocusedGrids[] = {"GridPerson0"};
const char* const kDisabledGrids[] = {"GridPlan0", "Gridbudget0", "Gridbudgetdetail0"};

class KeyboardTourTask : public KeyboardWindow {
protected:
    // The complete application saved by its applicant, and the contract the conversion makes
    // of it, saved as it comes with only the supervising department's address added (the one
    // field the save requires that the application does not give): what the walk leaves alone
    // must be saved as there.
    void prepare() {
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        applicationZip = out.filePath(QStringLiteral("申请书.zip"));
        saveAs(applicationZip);
        // The same way the walk makes it: the new contract's command opens the file and converts.
        dialogs->answers = {Dialogs::IdYes};
        dialogs->fileAnswers << applicationZip;
        action("T1")->trigger();
        static_cast<FormPage*>(window->page(DocKind::Task))->setFieldText(QStringLiteral("EDchargeaddress"), str("地址"));
        const QString reference = out.filePath(QStringLiteral("converted.zip"));
        saveAs(reference);
        converted = tour::savedTexts(reference);
    }
    void saveAs(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("S1")->trigger();
        ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    }
    // The converted contract's lines with the typed ones in their places.
    QStringList convertedWith(const QStringList& typed) const {
        QMap<QString, QString> lines;
        for (const QString& line : converted)
            lines.insert(line.section(u'=', 0, 0), line);
        for (const QString& line : typed) {
            const QString path = line.section(u'=', 0, 0);
            EXPECT_TRUE(lines.contains(path)) << path.toStdString();
            lines.insert(path, line);
        }
        return lines.values();
    }

    QString applicationZip;
    QStringList converted;
};

TEST_F(KeyboardTourTask, ATaskContractFromItsCommandToItsSave) {
    prepare();
    startActive();
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};  // open the application's file
    dialogs->fileAnswers << applicationZip;
    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_T});  // 文件 → 新建个人项目文档 → 项目任务合同书
    ASSERT_EQ(dialogs->messageTexts().size(), 2);
    EXPECT_TRUE(dialogs->messageTexts()[0].startsWith(str("如果您有申请书的压缩包文件")));
    EXPECT_EQ(dialogs->messageTexts()[1], str("转化完毕！请填写空缺的内容！"));
    dialogs->shown.clear();

    tour::Walk walk({
        // "首页". Enter means nothing in the contract number: the number goes on after it.
        {"EDacceptID0", str("QN2015-004\n2\t")},
        {"EDtitle0", str("x\t")},        // shown only: the keys change nothing
        {"MEbegindate0", str("2016\t")},
        // The funding body as the contract gives it; Enter moves on to its address.
        {"EDimburseunit0", str("\n{paste:Velmora市河西区友谊路18号}\t")},
        {"EDunit0", str("{Del}{Shift+Tab}")},  // a look back at the address, and on again
        // The supervising department's address is passed by: the save asks for it.
        // "第1页": shown only; no picker opens on a code field.
        {"EDkind0", str("{BS}\n")},
        {"EDchargeunit0", str("{Alt+Down}{Enter}")},
        {"EDunitID0", str("{F4}\t")},
        {"MMEnglishcontent0",
         str("{paste:This project develops an early warning method for water quality anomalies in urban "
             "water distribution networks.}\nIt fuses hydraulic models with online monitoring data.\t")},
        // "第2页": the members are shown, not edited; the grid is left both ways from a cell.
        {"GridPerson0", str("{Down}{Right}{F2}{paste:张三}{Esc}x{Enter}{Ctrl+Shift+Tab}")},
        {"MMbenefit", str("\t")},
        {"GridPerson0", str("{Ctrl+Tab}")},
        // "第3页" and "第4页"; Enter in the closing texts begins a new line.
        {"EDyear10", str("2019\t")},
        {"MMsupply", str("一、乙方按季度报送经费使用情况。\n二、示范区数据归合作单位所有。\t")},
        {"MMterm", str("预警提前量：从异常发生到系统报警的时间。\t")},
        {"MMaccessory", str("附件一：项目申请书\t")},
    });
    // From the last field of "第2页" the menu turns the page: the walk goes on where it lands.
    walk.until("EDother0");
    menukeys::command({Qt::Key_V, Qt::Key_L});  // 视图 → 下一页
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("EDyear10"));
    walk.until("TBnew");
    ASSERT_FALSE(walk.order().isEmpty());
    EXPECT_EQ(walk.order().first(), QStringLiteral("EDacceptID0"));  // where the conversion left the keyboard
    EXPECT_TRUE(walk.undone().isEmpty()) << walk.undone().join(u' ').toStdString();
    for (const taskexpected::Control& c : taskexpected::kControls) {
        const bool takesFocus = c.kind != taskexpected::Kind::Label && !(c.state & taskexpected::Off);
        EXPECT_EQ(walk.reached(QString::fromLatin1(c.name)), takesFocus) << c.name;
    }
    for (const char* grid : kFocusedGrids)
        EXPECT_TRUE(walk.reached(QString::fromLatin1(grid))) << grid;
    for (const char* grid : kDisabledGrids)
        EXPECT_FALSE(walk.reached(QString::fromLatin1(grid))) << grid;
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    // The save names the field left empty and puts the keyboard in it; the address typed
    // there goes into it, and the next save keeps the contract.
    menukeys::command({Qt::Key_F, Qt::Key_S});  // 文件 → 保存
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("主管部门地址必须填写！")});
    EXPECT_TRUE(hasFocus("EDchargeaddress"));
    tour::keys(str("Velmora市河东区育才路1号"));
    dialogs->shown.clear();
    const QString zip = out.filePath(QStringLiteral("任务书.zip"));
    dialogs->fileAnswers << zip;
    menukeys::command({Qt::Key_F, Qt::Key_S});
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    // What was typed, and the funding body passed by as the contract gave it; every other
    // element as the conversion gave it.
    const QStringList typed = {
        "acceptID=QN2015-0042",
        "imburseunit=Velmora市科学技术委员会",
        "imburseaddress=Velmora市河西区友谊路18号",
        "chargeaddress=Velmora市河东区育才路1号",
        "englishcontent=This project develops an early warning method for water quality anomalies in urban water "
        "distribution networks.\nIt fuses hydraulic models with online monitoring data.",
        "supply=一、乙方按季度报送经费使用情况。\n二、示范区数据归合作单位所有。",
        "term=预警提前量：从异常发生到系统报警的时间。",
        "accessory=附件一：项目申请书",
    };
    EXPECT_EQ(tour::savedTexts(zip), convertedWith(typed));
}

}  // namespace
