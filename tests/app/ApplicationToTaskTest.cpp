// The conversion of a saved application into a new task contract: where each value of the
// application lands on the task page, the rules for identity, stays abroad, partners, aims,
// grids and plan, and the command through the main window with its refusals.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/ApplicationToTask.h"
#include "pages/TaskPageSupport.h"
#include "platform/Clock.h"
#include "support/Typing.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Turns the UTF-8 literals of the tables below into QString, so the tables can hold plain char
// pointers.
QString str(const char* text) { return QString::fromUtf8(text); }

// Application element -> task page control, one value each: distinct texts, digits where the
// task field takes only digits, masked dates in their masks.
struct Carried {
    const char* element;
    const char* control;
    const char* value;
};

// An element may feed two controls: title goes to EDtitle0 and EDtitle00, unitName to EDunitname0
// and EDunitName00. Such rows repeat the same value, because the test writes the elements in table
// order and a later row would otherwise overwrite the earlier one's text. Check boxes read as y or
// n.
const Carried kCarried[] = {
    {"acceptID", "EDacceptID0", "受理-01"},          {"title", "EDtitle0", "项目名称甲"},
    {"englishtitle", "EDEnglishtitle0", "Title A"}, {"begindate", "MEbegindate0", "2015-04"},
    {"enddate", "MEenddate0", "2018-03"},           {"unit", "EDunit0", "承担单位甲"},
    {"applyer", "EDapplyer0", "李明"},               {"unitphone", "EDunitphone0", "022-1000"},
    {"address", "EDaddress0", "学府路8号"},          {"postcode", "EDpostcode0", "300072"},
    {"chargedept", "EDchargedept0", "教委"},         {"version", "LVersion2", "7"},
    {"title", "EDtitle00", "项目名称甲"},            {"kind", "EDkind0", "青年项目"},
    {"property", "CBoxproperty0", "A.应用基础研究"}, {"begindate", "MEbegindate00", "2015-04"},
    {"enddate", "MEenddate00", "2018-03"},          {"corperate", "CHBCorperate0", "y"},
    {"techdomain", "CBoxtechniquefield", "技术领域乙"}, {"domain", "CBoxDomain0", "产业领域丙"},
    {"phase", "CBoxphase0", "阶段丁"},               {"mainadvantage", "CBoxadvantage", "优势戊"},
    {"techorigin", "CBoxTechnicOrigin0", "来源己"},  {"preimburse", "EDprophaseimburse", "前期资助庚"},
    {"if_export", "CHBexport", "n"},                {"applyer", "EDapplyer00", "李明"},
    {"sex", "CBoxsex0", "男"},                       {"folk", "CBoxfolk0", "回族"},
    {"IDcard", "EDIDcard0", "120101198405123016"},  {"degree", "CBoxdegree0", "博士学位"},
    {"ards", "CBoxards0", "副教授"},                 {"birthday", "MEbirthday0", "1984-05"},
    {"duty", "EDduty0", "系副主任"},                 {"degreeyear", "EDdegreeyear0", "2011"},
    {"degreecollege", "EDdegreecollege0", "海滨大学"}, {"majorfield", "EDmajorfield0", "水环境"},
    {"otheritem", "EDotheritem0", "导师"},           {"homephone", "EDhomephone0", "022-2000"},
    {"unitphone", "EDunitphone0", "022-1000"},      {"labphone", "EDlabphone0", "022-3000"},
    {"mobile", "EDmobile0", "13900000001"},         {"emails", "EDemail0", "a@b.cn"},
    {"unitName", "EDunitname0", "单位全称辛"},       {"yuanxi", "EDyuanxi0", "院系壬"},
    {"corporation", "EDfaren", "法人癸"},            {"linkman", "EDlinkman0", "联系人子"},
    {"linkphone", "EDlinkphone0", "022-4000"},      {"linkemail", "EDlinkemail0", "c@d.cn"},
    {"unitproperty", "CBoxunitproperty0", "A.高校"}, {"chargeunit", "EDchargeunit0", "上级丑"},
    {"unitID", "EDunitID0", "40072143-5"},          {"if_institu", "CHBinstitution", "y"},
    {"style", "EDcorporationtypes", "类型寅"},       {"system", "CBoxsystem", "系统卯"},
    {"confirmaim", "MMdeclare", "目的辰\r\n第二行"}, {"content", "MMcontent0", "内容巳"},
    {"production", "MMproduction0", "成果午"},       {"prebenefit", "MMbenefit", "效益未"},
    {"totalnum", "EDtotalnum0", "11"},              {"abroadnumber", "EDabroadnum", "12"},
    {"fullhigh", "EDfullhigh0", "13"},              {"halfhigh", "EDhalfhigh0", "14"},
    {"mid", "EDmid0", "15"},                        {"low", "EDlow0", "16"},
    {"other", "EDother0", "17"},                    {"doctor", "EDdoctor0", "18"},
    {"master", "EDmaster0", "19"},                  {"ondoctor", "EDondoctor0", "20"},
    {"onmaster", "EDonmaster0", "21"},              {"aunit", "EDyear10", "2021"},
    {"bunit", "EDyear20", "2022"},                  {"cunit", "EDyear30", "2023"},
    {"dunit", "EDyear40", "2024"},                  {"especiallyshow", "MmEspecialInfo0", "特别说明申"},
    {"unitName", "EDunitName00", "单位全称辛"},      {"bank", "EDbank0", "开户行酉"},
    {"bankID", "EDbankID0", "0302-0001"},           {"sampleKind", "EDsampleKind0", "31"},
    {"swatchKind", "EDswatchKind0", "32"},          {"commKind", "EDcommKind0", "33"},
    {"samplenum", "EDsamplenum0", "34"},            {"smplecontent", "EDsamplecontent0", "样品戌"},
    {"swatchnum", "EDswatchnum0", "35"},            {"swatchcontent", "EDswatchcontent0", "样机亥"},
    {"commnum", "EDcommnum0", "36"},                {"commcontent", "EDcommcontent0", "工艺一"},
    {"waynum", "EDwaynum0", "37"},                  {"waycontent", "EDwaycontent0", "交流二"},
    {"patentA1", "EDpatentA10", "41"},              {"patentA2", "EDpatentA20", "42"},
    {"patentA3", "EDpatentA30", "43"},              {"patentG1", "EDpatentG10", "44"},
    {"patentG2", "EDpatentG20", "45"},              {"patentG3", "EDpatentG30", "46"},
    {"normalmag", "EDnormalmag0", "47"},            {"coremag", "EDcoremag0", "48"},
    {"normalsubject", "EDnormalsubject0", "主题三"}, {"coresubject", "EDcoresubject0", "主题四"},
    {"SCInum", "EDSCInum0", "51"},                  {"EInum", "EDEInum0", "52"},
    {"ISTPnum", "EDISTPnum0", "53"},                {"postdoctor1", "EDplantpostdoctor", "54"},
    {"doctor1", "EDplantdoctor", "55"},             {"master1", "EDplantmaster", "56"},
    {"prenumber1", "Lnumber1", "61"},               {"prenumber3", "Lnumber3", "63"},
    {"prenumber4", "EDnumber4", "64"},              {"prenumber5", "EDnumber5", "65"},
    {"prenumber6", "Lnumber6", "66"},               {"prenumber7", "EDnumber7", "67"},
    {"prenumber8", "Lnumber8", "68"},               {"prenumber9", "EDnumber9", "69"},
    {"prenumber10", "EDnumber10", "70"},            {"prenumber11", "EDnumber11", "71"},
};

// Elements of the application that no task control takes.
const char* const kNotCarried[] = {"guideID", "telephone", "counit", "applydate", "subject1", "password",
                                   "applyerage", "selfhomepage", "unitadd", "confirmmeaning", "keyproblem"};

// The order is the column order of GridPerson0: the name at index 3, tage, is expected in column
// 3. A name moved here without moving the column makes the member test fail.
const char* const kMemberFields[] = {"tname",     "tidcard", "tsex",   "tage",  "tards", "tdegree", "tfield",
                                     "tunit",     "tabroadcoun", "tcomedate", "tphone", "temail", "twork", "ttime"};

// The application page and a fresh task page, side by side, with an application document.
class Filling : public ::testing::Test {
protected:
    // The scripted dialogs go in first, so a message box raised by a page cannot hold up the test.
    // Clearing the task page gives it the state of a new contract, whose defaults some tests
    // expect to survive the fill. The application is bound to the root of doc, so texts set on it
    // are what the conversion reads.
    void SetUp() override {
        ScriptedDialogs::install();
        applyPage = std::make_unique<ApplyPage>(state);
        task = std::make_unique<TaskPage>(state);
        task->clearPage();
        application = apply::ApplySheet(doc.ensureRoot(QStringLiteral("applySheet")));
    }
    // Appends one item to the named list on each call and sets just the fields given, so the order
    // of the calls is the order of the items.
    void addItem(const char* list, std::initializer_list<std::pair<const char*, QString>> fields) const {
        const model::Element item = model::RecordList<model::Element>(application.xml(), list).add();
        for (const auto& [name, value] : fields)
            item.setTextOf(name, value);
    }
    // Both the page and the document are passed because the values come from two sources: aims,
    // partners, stays abroad and identity boxes are set on the application page in these tests,
    // the remaining values as elements of the document.
    void fill() const { fillFromApplication(*task, *applyPage, application); }
    QString shown(const char* control) const { return task->fieldText(str(control)); }
    QString cell(const char* grid, int row, int column) const { return task->grid(str(grid))->cell(row, column); }

    // Declared ahead of the two pages that are built on it, so it is destroyed after them.
    DocumentState state;
    XmlDocument doc;
    apply::ApplySheet application;
    std::unique_ptr<ApplyPage> applyPage;
    std::unique_ptr<TaskPage> task;
};

TEST_F(Filling, EveryElementLandsInItsControl) {
    for (const Carried& c : kCarried)
        application.setTextOf(c.element, str(c.value));
    // Marks the elements without a counterpart with one telltale text. The scan at the end of the
    // test looks for it in the whole snapshot, so a value that strays into an unexpected control
    // is found without naming that control.
    for (const char* element : kNotCarried)
        application.setTextOf(element, QStringLiteral("不应出现"));
    for (const char* keyword : {"关键词一", "关键词二"})
        model::TextList(application.xml(), "keywords").add(str(keyword));
    // The stages of the plan are one text joined by $$$. The three parts are expected in rows 1 to
    // 3 of column 1, and rows 4 to 6 stay blank.
    application.setTextOf("plan", QStringLiteral("第一阶段$$$第二阶段$$$第三阶段"));
    // Study aims and partners come from the application page.
    applyPage->setFieldText(QStringLiteral("MMTotalAim"), QStringLiteral("总目标"));
    applyPage->setFieldText(QStringLiteral("MMGainFruit"), QStringLiteral("成果"));
    applyPage->setFieldText(QStringLiteral("MMTechnicTarget"), QStringLiteral("指标"));
    fields::StringGrid& partners = *applyPage->grid(QStringLiteral("GridCounitCondition"));
    // Column 0 names the partner and column 8 its task. Row 2 is left blank on purpose: the
    // partner in row 3 must not move up to become the third party.
    partners.setCell(1, 0, QStringLiteral("合作一"));
    partners.setCell(1, 8, QStringLiteral("任务一"));
    partners.setCell(3, 0, QStringLiteral("合作三"));  // only rows 1 and 2 become parties

    fill();
    for (const Carried& c : kCarried)
        EXPECT_EQ(shown(c.control), str(c.value)) << c.element << " -> " << c.control;
    // The study aim is put together from three fields of the application page: 总目标 follows the
    // first heading, then on a new line 成果 and 指标 follow the second, parted by a space. Two
    // keywords were added, so the boxes from the third on are expected empty.
    const struct {
        const char* control;
        const char* value;
    } others[] = {
        {"EDkeywords10", "关键词一"}, {"EDkeywords20", "关键词二"}, {"EDkeywords30", ""}, {"EDkeywords50", ""},
        {"MmstudyAim0", "目标：总目标\r\n考核的技术指标：成果 指标"},
        {"EDsecondunit", "合作一"}, {"EDsecondwork", "任务一"}, {"EDthirdunit", ""}, {"EDthirdwork", ""},
        // What the contract alone holds keeps the new contract's defaults.
        {"EDimburseunit0", "Velmora市科学技术委员会"}, {"EDchargeaddress", ""}, {"MMEnglishcontent0", ""},
        {"MMsupply", ""}, {"EDabroadcountry", ""}, {"CHBsoldier0", "n"}, {"CHBforeigner0", "n"},
    };
    for (const auto& o : others)
        EXPECT_EQ(shown(o.control), str(o.value)) << o.control;
    // The last three entries are null strings, which compare equal to an empty cell.
    const QStringList plan = {str("第一阶段"), str("第二阶段"), str("第三阶段"), {}, {}, {}};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(cell("GridPlan0", row, 1), plan[row - 1]) << row;
    const QMap<QString, QString> after = snapshot(*task);
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_NE(it.value(), QStringLiteral("不应出现")) << it.key().toStdString();
}

TEST_F(Filling, RecordListsFillTheGridsAndGrowThem) {
    for (int i = 0; i < 20; ++i) {
        const model::Element member = model::RecordList<model::Element>(application.xml(), "mainTeamer").add();
        // Each text names its field and its item, such as tname-0, so a wrong row or a wrong
        // column shows in the failure message.
        for (const char* field : kMemberFields)
            member.setTextOf(field, QStringLiteral("%1-%2").arg(QLatin1String(field)).arg(i));
    }
    // Funding: item 0 (the totals) into row 0; spending: item 0 (the totals) into row 1 from
    // column 1, the row labels untouched.
    for (int i = 0; i < 8; ++i)
        addItem("feebudget", {{"budgetsum", QString::number(100 + i)}, {"aunit", QString::number(200 + i)},
                              {"bunit", QString::number(300 + i)}, {"cunit", QString::number(400 + i)},
                              {"dunit", QString::number(500 + i)}});
    // Fourteen items with numbers that tell item and column apart: item 4 has 4 as budgetmoney, 54
    // as finance and 依据4 as computeby.
    for (int i = 0; i < 14; ++i)
        addItem("budgetdetail", {{"budgetmoney", QString::number(i)}, {"finance", QString::number(i + 50)},
                                 {"computeby", QStringLiteral("依据%1").arg(i)}});
    // Read before the fill, to show afterwards that the conversion left the label column alone.
    // The check that it is not empty keeps the comparison from passing on two blank cells.
    const QString firstLabel = cell("Gridbudgetdetail0", 2, 0);

    fill();
    const fields::StringGrid& members = *task->grid(QStringLiteral("GridPerson0"));
    // Twenty members plus the heading row, so the grid must have grown to 21 rows and item i
    // stands in row i + 1.
    ASSERT_EQ(members.rowCount(), 21);
    for (int i = 0; i < 20; ++i)
        for (int column = 0; column < 14; ++column)
            ASSERT_EQ(members.cell(i + 1, column), QStringLiteral("%1-%2").arg(QLatin1String(kMemberFields[column])).arg(i));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(cell("Gridbudget0", row, column), QString::number((column + 1) * 100 + row)) << row << "," << column;
    EXPECT_EQ(task->grid(QStringLiteral("Gridbudgetdetail0"))->rowCount(), 15);
    // Here the items are shifted by one row: row 5 shows item 4, so the expected values are 5 - 1
    // = 4 and 5 + 49 = 54.
    for (int row = 1; row <= 14; ++row) {
        EXPECT_EQ(cell("Gridbudgetdetail0", row, 1), QString::number(row - 1));
        EXPECT_EQ(cell("Gridbudgetdetail0", row, 2), QString::number(row + 49));
        EXPECT_EQ(cell("Gridbudgetdetail0", row, 3), QStringLiteral("依据%1").arg(row - 1));
    }
    EXPECT_EQ(cell("Gridbudgetdetail0", 2, 0), firstLabel);
    EXPECT_FALSE(firstLabel.isEmpty());
}

TEST_F(Filling, TheLastStayAbroadWithACountryIsTaken) {
    // The last filled row wins, whether or not the rows before it are filled. For rows 1 and 3 the
    // result is 国三 with 2013-01-01 and 2013-12-31. A row of 0 stands for no stay at all, where the
    // country and both dates must stay empty.
    const struct {
        std::initializer_list<int> filledRows;
        const char* country;  // "" for none taken
        int row;
    } cases[] = {{{1, 2}, "国二", 2}, {{1, 3}, "国三", 3}, {{1}, "国一", 1}, {{2, 3}, "国三", 3}, {{}, "", 0}};
    for (const auto& c : cases) {
        fields::StringGrid& stays = *applyPage->grid(QStringLiteral("GridAbroad"));
        // Clears from row 1 on, so the rows filled by the case before do not count in this one;
        // the heading row is kept.
        stays.clearCells(1, 0);
        const char* const countries[] = {"", "国一", "国二", "国三"};
        for (int row : c.filledRows) {
            stays.setCell(row, 0, str(countries[row]));
            stays.setCell(row, 1, QStringLiteral("201%1-01-01").arg(row));
            stays.setCell(row, 2, QStringLiteral("201%1-12-31").arg(row));
        }
        // Without this the contract would still show the stay of the previous case, and the case
        // with no rows could not prove anything.
        task->clearPage();
        fill();
        EXPECT_EQ(shown("EDabroadcountry"), str(c.country)) << c.country;
        EXPECT_EQ(shown("MEgodate"), c.row ? QStringLiteral("201%1-01-01").arg(c.row) : QString()) << c.country;
        EXPECT_EQ(shown("MEbackdate"), c.row ? QStringLiteral("201%1-12-31").arg(c.row) : QString()) << c.country;
    }
}

TEST_F(Filling, IdentityBoxesAndTheNumbersLabel) {
    // The order of the cases matters. The third, with neither box ticked, follows one that set the
    // label to 护照号, so it shows that the label goes back to the form's own wording and does not
    // merely stay untouched.
    const struct {
        const char* soldier;
        const char* foreigner;
        const char* soldier0;
        const char* foreigner0;
        const char* label;
    } cases[] = {
        {"y", "n", "y", "n", "证件编号"},
        {"y", "y", "n", "y", "护照号"},  // both ticked: the passport wins
        {"n", "n", "n", "n", "身份证号："},  // the form's own label again
        {"n", "y", "n", "y", "护照号"},
    };
    for (const auto& c : cases) {
        applyPage->setFieldText(QStringLiteral("CHBsoldier"), str(c.soldier));
        applyPage->setFieldText(QStringLiteral("CHBforeigner"), str(c.foreigner));
        // Clearing the task page between the cases keeps a box ticked by the previous one from
        // passing for a result of this one.
        task->clearPage();
        fill();
        EXPECT_EQ(shown("CHBsoldier0"), str(c.soldier0)) << c.soldier << c.foreigner;
        EXPECT_EQ(shown("CHBforeigner0"), str(c.foreigner0)) << c.soldier << c.foreigner;
        EXPECT_EQ(task->findChild<QLabel*>(QStringLiteral("LabIDCard0"))->text(), str(c.label)) << c.soldier << c.foreigner;
    }
}

// Through the main window, from the complete application: three members, two stays abroad,
// here with two keywords and a plan of three stages.
class Conversion : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Set after the base fixture is ready and before any window exists, so the window is built
        // with the fixed date already in force.
        Clock::setTodayForTests(QDate(2014, 6, 1));  // the application's period lies ahead
    }
    void TearDown() override {
        // The date is set through a static call and would outlast this test, so a null date takes
        // it back before the window is torn down.
        Clock::setTodayForTests(QDate());
        AppFixture::TearDown();
    }
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    TaskPage& taskPage() const { return *static_cast<TaskPage*>(window->page(DocKind::Task)); }
    QString shown(const char* control) const { return taskPage().fieldText(str(control)); }
    QString cell(const char* grid, int row, int column) const { return taskPage().grid(str(grid))->cell(row, column); }

    // Starts an application, fills it from the complete set and then thins it out: two keywords
    // remain of five, and clearing the plan from row 4 on leaves three stages. The expected
    // contracts below depend on exactly this reduced state.
    void newApplication() {
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        for (const char* keyword : {"EDkeywords3", "EDkeywords4", "EDkeywords5"})
            applyPage().setFieldText(str(keyword), QString());
        applyPage().grid(QStringLiteral("GridPlan"))->clearCells(4, 1);
        // Set by hand because the values were put in by code and not typed. The refusal cases need
        // the application to count as unsaved work.
        window->state().docModified = true;
    }
    // Saves under the given name and returns the path for a later open. The message is checked
    // with EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. The record is emptied first, so the success message must be the
    // sole box of this save.
    QString save(const char* name) {
        const QString zip = out.filePath(str(name));
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("S1")->trigger();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        return zip;
    }
    // Gives the raw bytes for comparing a file before and after; a file that cannot be opened
    // gives an empty array.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A fixture row of the application page's grids.
    static std::initializer_list<const char*> fixtureRow(const char* grid, int row) {
        for (const completeapplication::Row& r : completeapplication::kRows)
            if (QLatin1String(r.grid) == QLatin1String(grid) && r.row == row)
                return r.texts;
        return {};
    }
    // The members, budget and plan as the complete application has them.
    void expectCarriedGrids() const {
        for (int row = 1; row <= 3; ++row) {
            int column = 0;
            for (const char* text : fixtureRow("GridPerson", row))
                EXPECT_EQ(cell("GridPerson0", row, column++), str(text)) << row;
        }
        // The complete application has three members, so the row after them must be blank: no
        // member is added or doubled.
        EXPECT_EQ(cell("GridPerson0", 4, 0), QString());
        for (int row : {0, 5}) {
            int column = 0;
            for (const char* text : fixtureRow("Gridbudget", row))
                EXPECT_EQ(cell("Gridbudget0", row, column++), str(text)) << row;
        }
        for (int row = 1; row <= 14; ++row) {
            const std::initializer_list<const char*> texts = fixtureRow("Gridbudgetdetail", row);
            // Starts at 1 because column 0 holds the row's label, which the fixture texts leave
            // out.
            int column = 1;
            for (const char* text : texts)
                EXPECT_EQ(cell("Gridbudgetdetail0", row, column++), str(text)) << row;
            // For a row without fixture texts the loop above compared nothing, so the first amount
            // is checked to be blank here.
            if (texts.size() == 0) {
                EXPECT_EQ(cell("Gridbudgetdetail0", row, 1), QString()) << row;
            }
        }
        // The fixture row is looked up for the first three stages alone; the condition keeps
        // begin() from being read on an empty list. Rows 4 to 6 were cleared in newApplication and
        // must arrive blank.
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(cell("GridPlan0", row, 1), row <= 3 ? str(*fixtureRow("GridPlan", row).begin()) : QString()) << row;
    }

    QTemporaryDir out;
};

TEST_F(Conversion, SavedApplicationBecomesANewTaskContract) {
    start(QStringLiteral("personal"));
    newApplication();
    const QString applicationZip = save("申请.zip");
    // Kept for the comparison after the conversion, which may read the application but must not
    // write its file.
    const QByteArray applicationBytes = read(applicationZip);
    ASSERT_TRUE(command("N31").enabled);
    ASSERT_TRUE(command("TBtransfer").enabled);
    dialogs->shown.clear();
    // Uses the toolbar button here; the refusal cases further down go through the N31 command, so
    // both ways into the conversion are exercised.
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBtransfer")), Qt::LeftButton);

    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("转化完毕！请填写空缺的内容！")});
    EXPECT_EQ(dialogs->shown[0].caption, str("提示"));
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::IconInformation);
    EXPECT_EQ(window->state().curDocType, DocKind::Task);
    EXPECT_EQ(window->shownPage(), &taskPage());
    EXPECT_EQ(window->caption(), str("Velmora市Sorvane计划青年项目-任务合同书-未保存"));
    // The contract must not inherit the application's file name, or the next save could go to the
    // application's archive.
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_TRUE(window->state().docModified);
    EXPECT_FALSE(command("N31").enabled);
    // With a contract on screen the step from application to contract is closed, and N36, the step
    // on to the annual report, opens.
    EXPECT_FALSE(command("TBtransfer").enabled);
    EXPECT_TRUE(command("N36").enabled);

    const struct {
        const char* control;
        const char* value;
    } expected[] = {
        {"EDtitle0", "城市供水管网水质异常的早期预警方法研究"}, {"EDapplyer00", "李明"}, {"LVersion2", "1"},
        {"EDkeywords10", "供水管网"}, {"EDkeywords20", "水质预警"}, {"EDkeywords30", ""}, {"EDkeywords40", ""},
        {"EDkeywords50", ""},
        // The second of the two stays abroad.
        {"EDabroadcountry", "荷兰"}, {"MEgodate", "2012-03-01"}, {"MEbackdate", "2012-06-30"},
        // The page shows the partners' rows as typed: row 2 was left empty.
        {"EDsecondunit", "Velmora市水务科学研究院"}, {"EDsecondwork", "示范区数据与现场试验"}, {"EDthirdunit", ""},
        {"MmstudyAim0", "目标：建立可在线运行的管网水质早期预警方法，预警提前量不少于两小时。\r\n考核的技术指标："
                        "形成管网水质早期预警方法及软件原型； 预警提前量不少于2小时，误报率低于5%。"},
        {"CHBCorperate0", "y"}, {"CHBexport", "n"}, {"CHBinstitution", "y"}, {"EDfaren", "王建国"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(shown(e.control), str(e.value)) << e.control;
    expectCarriedGrids();
    EXPECT_EQ(read(applicationZip), applicationBytes);  // the application's file stays as it was

    // Saved as a task contract and opened again, the contract shows the same.
    auto* address = qobject_cast<QLineEdit*>(child("EDchargeaddress"));
    address->setFocus();
    typeText(address, QStringLiteral("河西路1号"));
    // Taken after the typing and before the save, so it holds the converted values together with
    // the added address.
    const QMap<QString, QString> converted = snapshot(taskPage());
    const QString contractZip = save("任务.zip");
    EXPECT_FALSE(window->state().docModified);
    // The saved contract converts on without being opened again.
    ASSERT_TRUE(command("N36").enabled);
    // Converting to the annual report also moves the window away from the contract, so the open
    // that follows has to bring it back from the file.
    action("N36")->trigger();
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);

    dialogs->fileAnswers << contractZip;
    dialogs->shown.clear();
    action("O1")->trigger();
    ASSERT_EQ(window->state().curDocType, DocKind::Task);
    const QMap<QString, QString> reopened = snapshot(taskPage());
    // Walks the controls recorded before the save, so the failure message names the control whose
    // value did not come back.
    for (auto it = converted.begin(); it != converted.end(); ++it)
        EXPECT_EQ(reopened.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(reopened.value(QStringLiteral("EDchargeaddress")), str("河西路1号"));
}

// Goes the other way in: no application is on screen, so T1 offers to open one and converts it at
// once. The application passes through its file here, unlike in the test before, and that changes
// the result for the partners: the second one, blank in the contract made from the page as typed,
// now appears.
TEST_F(Conversion, NewTaskContractOpensAnApplicationAndConvertsIt) {
    start(QStringLiteral("personal"));
    newApplication();
    const QString applicationZip = save("申请.zip");
    // N15 closes the saved application, so that T1 cannot take one from the screen.
    action("N15")->trigger();

    // Yes accepts the offer, and the queued file name then answers the open dialog that follows
    // it.
    dialogs->answers = {Dialogs::IdYes};
    dialogs->fileAnswers << applicationZip;
    dialogs->shown.clear();
    action("T1")->trigger();
    // Two boxes are expected in this order, the offer and the success message. A third would mean
    // that the open or the conversion raised something of its own. ASSERT guards the indexing
    // below.
    ASSERT_EQ(dialogs->messageTexts().size(), 2);
    EXPECT_TRUE(dialogs->messageTexts()[0].startsWith(str("如果您有申请书的压缩包文件")));
    EXPECT_EQ(dialogs->messageTexts()[1], str("转化完毕！请填写空缺的内容！"));
    EXPECT_EQ(window->state().curDocType, DocKind::Task);
    expectCarriedGrids();
    // Opened, the application's partners stand in rows 1 and 2: both become parties.
    EXPECT_EQ(shown("EDthirdunit"), str("Velmora市供水集团"));
    EXPECT_EQ(shown("EDthirdwork"), str("在线仪器安装与运行维护"));
    EXPECT_EQ(shown("EDabroadcountry"), str("荷兰"));
}

TEST_F(Conversion, OnlyASavedUnchangedSoundApplicationOnScreenConverts) {
    enum class Shown { NeverSaved, ChangedAfterSave, EmptiedAfterSave, Closed, AnnualReport };
    const QString unsaved = str("该文档尚未保存，请先保存！");
    const QString noApplication = str("请先打开或保存一份申请书，再转换为任务书！");
    // Two commands and two kinds of message are covered. An unsaved or changed application gets
    // the request to save, no application on screen gets the request to open one, and an emptied
    // one gets whatever its own checks report. The cases share one window and run in this order,
    // each starting a new document over the last.
    const struct {
        const char* what;
        Shown shown;
        QString message;  // "" for the application's own check messages
        bool viaNewTask;  // the conversion offered by a new task contract, its open cancelled
    } cases[] = {
        {"never saved", Shown::NeverSaved, unsaved, false},
        {"changed after the save", Shown::ChangedAfterSave, unsaved, false},
        {"emptied after the save", Shown::EmptiedAfterSave, QString(), false},
        {"closed", Shown::Closed, noApplication, true},
        {"annual report shown", Shown::AnnualReport, noApplication, true},
    };
    start(QStringLiteral("personal"));
    for (const auto& c : cases) {
        // Set anew in each round, because the document left by the case before may still count as
        // changed when A2 or P2 replaces it.
        dialogs->answers = {Dialogs::IdNo};  // a save question gives the changes up
        if (c.shown == Shown::AnnualReport) {
            action("P2")->trigger();
        } else {
            newApplication();
            if (c.shown != Shown::NeverSaved)
                save("a.zip");
        }
        if (c.shown == Shown::ChangedAfterSave) {
            // A single typed letter is enough to make the saved application differ from its file,
            // and the conversion must refuse on that alone.
            auto* title = qobject_cast<QLineEdit*>(child("EDtitle"));
            title->setFocus();
            typeText(title, QStringLiteral("x"));
        }
        if (c.shown == Shown::EmptiedAfterSave) {
            // The answer has to be changed from No to Yes here, or the page would not be emptied
            // and the case would convert a complete application.
            dialogs->answers = {Dialogs::IdYes};  // 清空文档 asks over a page holding typed work
            action("E1")->trigger();
        }
        if (c.shown == Shown::Closed)
            action("N15")->trigger();
        // The state is recorded after the case is set up and before the command runs, so the
        // checks at the end compare against what the refusal found.
        const DocKind kind = window->state().curDocType;
        const QString file = window->state().curFileName;
        const bool modified = window->state().docModified;
        const QString caption = window->caption();
        // Plants a text on the task page, which is not the one on screen. A conversion that
        // cleared or filled that page before refusing would replace it.
        taskPage().setFieldText(QStringLiteral("EDtitle0"), QStringLiteral("未动"));
        dialogs->shown.clear();
        if (c.viaNewTask) {
            // No file name is queued, so the open dialog ends without one and the conversion finds
            // no application to work on.
            dialogs->answers = {Dialogs::IdYes};  // open an application: the dialog is cancelled
            action("T1")->trigger();
        } else {
            action("N31")->trigger();
        }
        QStringList texts = dialogs->messageTexts();
        // The offer is part of the way in, not of the refusal, so it is dropped before the
        // messages are compared.
        if (c.viaNewTask && !texts.isEmpty())
            texts.removeFirst();  // the offer to open an application
        // The wording of the application's own checks is not pinned down here. It is enough that
        // something was reported and that the last box is not the success message.
        if (c.message.isEmpty()) {
            ASSERT_FALSE(texts.isEmpty()) << c.what;
            EXPECT_NE(texts.last(), str("转化完毕！请填写空缺的内容！")) << c.what;
        } else {
            EXPECT_EQ(texts, QStringList{c.message}) << c.what;
            EXPECT_EQ(dialogs->shown.last().caption, str("提示")) << c.what;
        }
        // A refusal must change nothing: the same document stays on screen with its file name, its
        // changed mark and its caption, and the text planted on the task page is still there.
        EXPECT_EQ(window->state().curDocType, kind) << c.what;
        EXPECT_EQ(window->state().curFileName, file) << c.what;
        EXPECT_EQ(window->state().docModified, modified) << c.what;
        EXPECT_EQ(window->caption(), caption) << c.what;
        EXPECT_EQ(shown("EDtitle0"), str("未动")) << c.what;
    }
}

}  // namespace
