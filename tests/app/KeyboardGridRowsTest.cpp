// What the clerk types or pastes into a grid's rows is what the file holds: a paste on a
// selected cell goes into it in every grid, and a row with values but no name stops the save
// with a message naming the row instead of vanishing from the file.
#include "CompleteReports.h"
#include "KeyboardWindow.h"
#include "pages/FormPage.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardGridRows : public KeyboardWindow {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    // The XML text of the one document in a saved file.
    static QString savedXml(const QString& zip) {
        const QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
        return files.isEmpty() ? QString() : TextCodec::fromGbk(files.front().data);
    }
    static QString listItem(int number, const char* name, const char* pages) {
        return QStringLiteral("<informationlist><sequencenumber>%1</sequencenumber><informationname>%2"
                              "</informationname><pagenumber>%3</pagenumber></informationlist>")
            .arg(number)
            .arg(str(name), str(pages));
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
        newDocument(c.document);
        if (std::string(c.document) == "N28")
            completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields,
                                 completereports::kCompletionRows);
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
        const QString zip = out.filePath(QStringLiteral("rows.zip"));
        saveInto(zip, true);
        const QString told = dialogs->messageTexts().value(0);
        for (const char* word : c.words)
            EXPECT_TRUE(told.contains(str(word))) << told.toStdString();
        EXPECT_FALSE(QFile::exists(zip));
        EXPECT_TRUE(QApplication::focusWidget() == &g && g.currentRow() == c.row && g.currentColumn() == c.keyColumn)
            << keyboard::focusedName().toStdString() << " " << g.currentRow() << " " << g.currentColumn();
    }
}

}  // namespace
