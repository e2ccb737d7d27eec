// The curricula grid (十三) goes on as every grid does: a paste or typing into a cell opens the
// larger editor with it and replaces what the cell held, Tab there keeps the text as 确定 does
// and goes on to the next cell, Shift+Tab to the cell before, and Escape gives the cell back its
// text as 取消 does. F2, Enter or a double click open the editor to edit the text, at its end.
#include "KeyboardWindow.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QRegularExpression>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardCurriculaTexts : public KeyboardWindow {
protected:
    bool panelShown() const { return window->findChild<QWidget*>(QStringLiteral("PanelContent"))->isVisible(); }
    // The curricula a saved document holds, one "<teamoperation>...</teamoperation>" each.
    QStringList savedCurricula() {
        const QString zip = out.filePath(QStringLiteral("curricula.zip"));
        QFile::remove(zip);
        saveInto(zip, true);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        QString xml;
        for (const ZipArchive::MemberData& f : ZipArchive::readAll(zip))
            if (f.name.endsWith(QLatin1String(".xml")))
                xml = TextCodec::fromGbk(f.data);
        QStringList found;
        static const QRegularExpression item(QStringLiteral("<teamoperation>.*?</teamoperation>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        for (auto it = item.globalMatch(xml); it.hasNext();)
            found << it.next().captured();
        return found;
    }
    static QString curriculum(const char* name, const char* studies, const char* career, const char* works,
                              const char* results) {
        return str("<teamoperation><tname>%1</tname><tknowledge>%2</tknowledge><tworkresume>%3</tworkresume>"
                   "<ttreatise>%4</ttreatise><tfruit>%5</tfruit></teamoperation>")
            .arg(str(name), str(studies), str(career), str(works), str(results));
    }
};

// A member's filled row pasted over cell by cell, each paste followed by Tab, and a letter
// typed into a filled cell: each replaces what the cell held, on screen and in the file.
TEST_F(KeyboardCurriculaTexts, APasteOrAKeyReplacesWhatAFilledCellHeld) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    ASSERT_EQ(team.cell(2, 0), str("王芳"));
    ASSERT_EQ(team.cell(2, 1), str("2005-2013 海滨大学 博士"));
    clickCell(team, 2, 1);
    keyboard::paste(str("2007-2012 河海大学 博士"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(team.currentColumn(), 2);
    keyboard::paste(str("2012年至今 Velmora理工大学 副教授"));
    keyboard::press(Qt::Key_Tab);
    keyboard::paste(str("供水管网水质模型，《水利学报》，2015"));
    keyboard::press(Qt::Key_Tab);
    keyboard::paste(str("2016年Velmora市科技进步二等奖"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(team.currentRow(), 3);  // the next member's name
    EXPECT_FALSE(panelShown());

    clickCell(team, 3, 4);  // 刘洋's results: "无"
    keyboard::type(QStringLiteral("X"));
    EXPECT_EQ(team.cell(3, 4), QStringLiteral("X"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);  // what the key replaced is not lost
    EXPECT_EQ(team.cell(3, 4), str("无"));
    keyboard::press(Qt::Key_Y, Qt::ControlModifier);
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(team.cell(3, 4), QStringLiteral("X"));

    const QStringList saved = savedCurricula();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved[1], curriculum("王芳", "2007-2012 河海大学 博士", "2012年至今 Velmora理工大学 副教授",
                                   "供水管网水质模型，《水利学报》，2015", "2016年Velmora市科技进步二等奖"));
    EXPECT_EQ(saved[2], curriculum("刘洋", "2006-2012 海滨大学 硕士", "2012年至今 Velmora市水务科学研究院 工程师",
                                   "无", "X"));

    // Typing, and Shift+Tab from a text typed, go back to the cell before it, the text kept.
    clickCell(team, 4, 2);
    keyboard::type(str("至今 博士后"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(team.cell(4, 2), str("至今 博士后"));
    EXPECT_EQ(team.currentRow(), 4);
    EXPECT_EQ(team.currentColumn(), 1);
}

// F2, Enter and a double click open a cell's text to edit it, the cursor at its end; the editor
// a Tab opens has the text selected, which an arrow or End keeps for editing.
TEST_F(KeyboardCurriculaTexts, F2EnterOrADoubleClickOpenTheTextAtItsEnd) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    const QString studies = team.cell(2, 1), career = team.cell(2, 2), works = team.cell(2, 3);
    const QString results = team.cell(1, 4);
    clickCell(team, 2, 1);
    keyboard::press(Qt::Key_F2);
    keyboard::type(str("；"));
    EXPECT_EQ(team.cell(2, 1), studies + str("；"));
    keyboard::press(Qt::Key_Tab);
    ASSERT_TRUE(panelShown());
    keyboard::press(Qt::Key_End);
    keyboard::type(str("、副教授"));
    EXPECT_EQ(team.cell(2, 2), career + str("、副教授"));
    keyboard::press(Qt::Key_Escape);
    EXPECT_EQ(team.cell(2, 2), career);

    keyboard::press(Qt::Key_Right);
    keyboard::press(Qt::Key_Return);
    ASSERT_TRUE(panelShown());
    keyboard::type(str("；"));
    EXPECT_EQ(team.cell(2, 3), works + str("；"));
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);

    clickCell(team, 1, 4);  // the first click of a double click, which Qt's double click alone leaves out
    QTest::mouseDClick(team.viewport(), Qt::LeftButton, {}, team.visualItemRect(team.item(1, 4)).center());
    keyboard::settle();
    ASSERT_TRUE(panelShown());
    keyboard::type(str("；"));
    EXPECT_EQ(team.cell(1, 4), results + str("；"));
}

// Enter pressed at the end of a text in the larger editor leaves no empty line in the cell nor
// in the file; a cell of several lines shows every one, its row grown for them.
TEST_F(KeyboardCurriculaTexts, ACellShowsEveryLineAndKeepsNoEmptyLinesAtItsEnd) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    const QString studies = team.cell(2, 1);
    const int oneLine = team.rowHeight(2);
    clickCell(team, 2, 1);
    keyboard::press(Qt::Key_F2);
    keyboard::type(QStringLiteral("\n\n\n"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(team.cell(2, 1), studies);
    EXPECT_EQ(team.rowHeight(2), oneLine);

    keyboard::paste(str("2012年至今 Velmora理工大学 副教授\n2008-2012 海滨大学 讲师\n2005-2008 海滨大学 助教"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_GE(team.rowHeight(2), oneLine + 2 * team.fontMetrics().lineSpacing());

    const QStringList saved = savedCurricula();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_TRUE(saved[1].contains(str("<tknowledge>2005-2013 海滨大学 博士</tknowledge>"))) << saved[1].toStdString();
}

// Escape in the larger editor gives the cell back its text, as 取消 does, and the keyboard to
// the grid; Ctrl+Tab keeps the text and leaves the grid.
TEST_F(KeyboardCurriculaTexts, EscapeInTheLargerEditorGivesTheCellBack) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    const QString works = team.cell(2, 3);
    clickCell(team, 2, 3);
    keyboard::type(str("9"));
    ASSERT_TRUE(panelShown());
    keyboard::press(Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(team.cell(2, 3), works);
    EXPECT_TRUE(hasFocus(&team)) << keyboard::focusedName().toStdString();
    EXPECT_EQ(team.currentColumn(), 3);

    // Ctrl+Tab keeps the text and leaves the grid, as from any cell.
    keyboard::type(str("9"));
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(team.cell(2, 3), str("9"));
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridOtherNature"));
}

}  // namespace
