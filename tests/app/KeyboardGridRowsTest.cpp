// What the clerk types or pastes into a grid's rows is what the file holds: a paste on a
// selected cell goes into it in every grid, and a row with values but no name stops the save
// with a message naming the row instead of vanishing from the file; so does a row of the
// reports' fixed rows (people trained, results, experts, added researchers).
#include "CompleteReports.h"
#include "KeyboardWindow.h"
#include "pages/FormPage.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <span>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardGridRows : public KeyboardWindow {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    // The XML text of the document in a saved file (beside its companion files).
    static QString savedXml(const QString& zip) {
        for (const ZipArchive::MemberData& f : ZipArchive::readAll(zip))
            if (f.name.endsWith(QLatin1String(".xml")))
                return TextCodec::fromGbk(f.data);
        return {};
    }
    static QString listItem(int number, const char* name, const char* pages) {
        return QStringLiteral("<informationlist><sequencenumber>%1</sequencenumber><informationname>%2"
                              "</informationname><pagenumber>%3</pagenumber></informationlist>")
            .arg(number)
            .arg(str(name), str(pages));
    }
    // A new report of the command (a completion or an annual report), every field filled; the
    // annual report's people change ticked by the user, which opens the added researchers' rows.
    void newCompleteReport(const char* command) {
        newDocument(command);
        if (std::string(command) == "N28") {
            completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields,
                                 completereports::kCompletionRows);
            return;
        }
        QTest::mouseClick(child("CBMidPeopleVary"), Qt::LeftButton, {}, QPoint(4, 4));
        completereports::set(page(DocKind::MidCheck), completereports::kAnnualFields, completereports::kAnnualRows);
    }
    // A save into a new file that a check stops: its message holds the words, no file is written.
    void expectSaveStopped(std::span<const char* const> words) {
        const QString zip = out.filePath(QStringLiteral("rows.zip"));
        saveInto(zip, true);
        const QString told = dialogs->messageTexts().value(0);
        for (const char* word : words)
            EXPECT_TRUE(told.contains(str(word))) << told.toStdString();
        EXPECT_FALSE(QFile::exists(zip));
        dialogs->fileAnswers.clear();  // the check comes before the file dialog
    }
    // A click into a field, as the mouse gives it the focus.
    void clickInto(const char* control) {
        QWidget* w = child(control);
        ASSERT_NE(w, nullptr) << control;
        auto* combo = qobject_cast<QComboBox*>(w);
        QWidget* target = combo && combo->lineEdit() ? combo->lineEdit() : w;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        keyboard::settle();
    }
    static QString element(const QString& xml, const char* name) {
        const QRegularExpression e(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(name)));
        return e.match(xml).captured(1);
    }
    void newAcceptanceApplication() {
        newDocument("N33");
        for (const auto& [name, text] : {std::pair{"EDfinatitle", "水质监测"}, {"EDfinaunitID", "14JCQNJC08600"},
                                         {"EDfinaunit", "海滨大学"}, {"EDfinaapplyer", "王喆"},
                                         {"EDfinacounit", "无"}, {"EDfinatelephone", "022-27401234"},
                                         {"CBfinacheckform", "会议评审验收"}})
            page(DocKind::CheckApply).setFieldText(QString::fromLatin1(name), str(text));
    }
};

// The acceptance application's list of documents: a name pasted on a selected cell is taken,
// and a page count left without a name stops the save, naming the row and putting the focus
// into its name cell, where the name pasted next completes it.
TEST_F(KeyboardGridRows, TheDocumentListKeepsPastedNamesAndRefusesRowsWithoutOne) {
    newAcceptanceApplication();
    fields::StringGrid& list = grid("GridfinaInformationList");
    clickCell(list, 1, 1);
    keyboard::paste(str("项目验收申请书"));
    keyboard::type(QStringLiteral("\t12\n"));
    EXPECT_EQ(list.cell(1, 1), str("项目验收申请书"));
    ASSERT_TRUE(list.currentRow() == 2 && list.currentColumn() == 1);
    keyboard::type(QStringLiteral("\t5\n"));  // the second row's count, its name still to come

    const QString zip = out.filePath(QStringLiteral("accept.zip"));
    saveInto(zip, true);
    const QStringList told = dialogs->messageTexts();
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();  // the check's message alone
    EXPECT_TRUE(told[0].contains(str("第2行")) && told[0].contains(str("资料名称"))) << told[0].toStdString();
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(QApplication::focusWidget() == &list && list.currentRow() == 2 && list.currentColumn() == 1)
        << keyboard::focusedName().toStdString();

    keyboard::paste(str("财务决算报告"));
    keyboard::type(QStringLiteral("\n"));
    saveInto(zip, true);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QString xml = savedXml(zip);
    EXPECT_TRUE(xml.contains(listItem(1, "项目验收申请书", "12") + listItem(2, "财务决算报告", "5"))) << xml.toStdString();
}

// Ctrl+V on a selected cell, not being edited, goes into it in every grid typed into.
TEST_F(KeyboardGridRows, APasteOnASelectedCellGoesIntoItInEveryGrid) {
    const struct {
        const char* document;
        const char* grid;
        int row;
        int column;
        const char* pasted;
    } cases[] = {
        {"A2", "GridPlan", 2, 1, "仪器安装调试"},
        {"A2", "GridOtherProject", 2, 1, "管网漏损控制"},
        {"A2", "Gridbudgetdetail", 4, 3, "试剂和耗材"},
        {"A2", "GridCounitCondition", 2, 1, "河滨路2号"},
        {"N28", "Gridfinbudget", 2, 1, "3"},
        {"N28", "Gridfinmember", 1, 3, "室主任"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        keyboard::paste(str(c.pasted));
        keyboard::press(Qt::Key_Return);
        EXPECT_EQ(g.cell(c.row, c.column), str(c.pasted));
    }
}

// A row given values without the cell its grid keys on, or whose key was deleted, stops the
// save of a complete document: the message names the grid's row and its key, and the focus
// stands in the key cell.
TEST_F(KeyboardGridRows, ARowWithValuesButNoKeyStopsTheSave) {
    const struct {
        const char* document;
        const char* grid;
        int row;
        int column;
        const char* typed;  // "\b": the cell's text deleted
        int keyColumn;
        const char* words[2];  // the grid's rows and the key's heading, named in the message
    } cases[] = {
        {"A2", "GridAbroad", 3, 1, "2016-05-04\n", 0, {"第3行", "留学国别"}},
        {"A2", "GridEquipDetail", 4, 3, "1\n", 0, {"第4行", "仪器设备及其他资产名称"}},
        {"N28", "Gridfinmember", 3, 0, "\b", 0, {"第3行", "姓名"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        if (std::string(c.document) == "N28")
            newCompleteReport(c.document);
        else
            newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        if (std::string(c.typed) == "\b") {
            keyboard::press(Qt::Key_F2);
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            keyboard::press(Qt::Key_Backspace);
            keyboard::press(Qt::Key_Return);
        } else {
            keyboard::type(str(c.typed));
        }
        expectSaveStopped(c.words);
        EXPECT_TRUE(QApplication::focusWidget() == &g && g.currentRow() == c.row && g.currentColumn() == c.keyColumn)
            << keyboard::focusedName().toStdString() << " " << g.currentRow() << " " << g.currentColumn();
    }
}

// A value typed into a row whose name is empty stops the save: the message names the rows,
// the row's number and the name's heading, nothing is written and the focus stands in the name.
TEST_F(KeyboardGridRows, ARowWithValuesButNoNameStopsTheSave) {
    const struct {
        const char* document;
        const char* typedInto;
        const char* typed;
        const char* name;
        const char* words[3];
    } cases[] = {
        {"N28", "EDfinpersonschool3", "海滨大学", "EDfinpersonname3", {"项目培养人才情况", "第3行", "“姓名”"}},
        {"N28", "EDfinfruitcheckunit2", "Velmora市科学技术委员会", "EDfinfruitname2", {"鉴定成果", "第2行", "“成果名称”"}},
        {"N28", "MEfinawarddate3", "201712", "EDfinawardfruit3", {"获奖成果", "第3行", "“成果名称”"}},
        {"N28", "EDfinexpertunit5", "海滨大学", "EDfinexpert5", {"验收专家组", "第5行", "“姓名”"}},
        {"P2", "EDMidAddunit2", "海滨大学", "EDMidAddname2", {"增加的主要研究人员", "第2行", "“姓名”"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedInto);
        newCompleteReport(c.document);
        clickInto(c.typedInto);
        keyboard::type(str(c.typed));
        expectSaveStopped(c.words);
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(c.name));
    }
}

// A trained person given a degree but no name: the save stops there; named and dated, the
// person is saved and counted once, and the report opened again and saved with no edit keeps
// every row and count.
TEST_F(KeyboardGridRows, TheSummaryCountsThePeopleTheFileHoldsAndAnUnchangedSaveKeepsIt) {
    newCompleteReport("N28");
    clickInto("CBoxfinpersondegree3");
    keyboard::type(str("硕\t"));
    ASSERT_EQ(page(DocKind::FinishReporting).fieldText(QStringLiteral("CBoxfinpersondegree3")), str("硕士学位"));
    const char* const row[] = {"项目培养人才情况第3行"};
    expectSaveStopped(row);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDfinpersonname3"));

    keyboard::type(str("钱程\t25\t201806\t"));
    const QString zip = out.filePath(QStringLiteral("report.zip"));
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QString saved = savedXml(zip);
    EXPECT_EQ(saved.count(QStringLiteral("<person>")), 3);
    EXPECT_TRUE(saved.contains(str("<name>钱程</name><old>25</old><time>2018-06</time>"))) << saved.toStdString();
    EXPECT_EQ(element(saved, "master"), QStringLiteral("2"));
    EXPECT_EQ(element(saved, "doctor"), QStringLiteral("1"));
    EXPECT_EQ(element(saved, "factperson"), QStringLiteral("3"));

    action("N28")->trigger();
    dialogs->fileAnswers << zip;
    ASSERT_TRUE(run("O1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    EXPECT_EQ(savedXml(zip), saved);
}

}  // namespace
