// A command stops where settling the field being typed in stops: one box names the fault, the
// focus is in its field, and the keys typed next correct it. A box that is no check gives the
// focus back as it found it; a value given back by Escape is not checked again; a field the
// clerk cannot type into stops nothing; and a move the clerk's key makes leaves the control.
#include "KeyAnsweredBoxes.h"
#include "KeyedDocument.h"
#include "MenuKeys.h"
#include "pages/fields/FocusLeave.h"

#include <QLineEdit>
#include <functional>

namespace {

class CommandVerdict : public KeyedDocument {
protected:
    // Real boxes answered by keys, one a box, while act runs; the texts they showed.
    QStringList answeredBy(QList<Qt::Key> keys, const std::function<void()>& act) {
        QStringList texts;
        for (const ScriptedDialogs::Shown& box : answeredByKeys(std::move(keys), act, dialogs))
            texts << box.text;
        return texts;
    }
};

// A wrong value still being typed: the field or cell, what is typed, what its check says
// (a part of it), and the correction typed after the box.
struct TypedFault {
    const char* command;
    const char* control;
    int row, column;  // a grid's cell; -1 for a field
    const char* typed;
    const char* message;
    const char* correction;
};
const TypedFault kTypedFaults[] = {
    {"N28", "EDfinapplyerID", -1, -1, "3101011985", "项目负责人的身份证号不正确", "310101198501011234"},
    {"A2", "Gridbudgetdetail", 3, 1, ".", "“.”不是有效的数字", "5"},
};

// Every command that asks the save question first settles the field being typed in: a check
// that speaks there stops the command. One box, answered by Enter; the correction typed next
// goes into the field, and no question takes it.
TEST_F(CommandVerdict, ACheckOfTheFieldBeingTypedInStopsTheCommandWithOneBox) {
    const struct {
        const char* road;
        std::function<void(MainWindow&)> take;
    } roads[] = {
        {"文件 → 关闭", [](MainWindow&) { menukeys::command({Qt::Key_F, Qt::Key_C}); }},
        {"文件 → 新建 → 项目结题报告", [](MainWindow&) { menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_F}); }},
        {"文件 → 打开", [](MainWindow&) { menukeys::command({Qt::Key_F, Qt::Key_O}); }},
        {"文件 → 退出", [](MainWindow&) { menukeys::command({Qt::Key_F, Qt::Key_E}); }},
        {"the window's close button", [](MainWindow& w) { w.close(); }},
    };
    for (const TypedFault& c : kTypedFaults)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(c.control) + " by " + road.road);
            newReport(c.command);
            const DocKind kind = window->state().curDocType;
            typeInto(c.control, c.row, c.column, c.typed);
            const QStringList said = answeredBy({Qt::Key_Return}, [&] { road.take(*window); });
            ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
            EXPECT_TRUE(said.first().contains(str(c.message))) << said.first().toStdString();
            ASSERT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isWorkAreaShown());
            EXPECT_EQ(window->state().curDocType, kind);
            ASSERT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
            keyboard::type(str(c.correction));
            if (c.row < 0)
                EXPECT_EQ(shown(c.control), str(c.correction));
            else
                EXPECT_EQ(grid(c.control).cell(c.row, c.column), str(c.correction));
        }
}

// A fault that stopped a command, left unheeded in its field, stops the next command at the same
// one box, with no save question before it. Left by the clerk's Tab the field keeps quiet, as a
// check never holds the clerk, and the close then asks its question alone.
TEST_F(CommandVerdict, ASecondCommandStopsAtTheSameBox) {
    const struct {
        const char* road;
        std::function<void()> take;
    } roads[] = {
        {"文件 → 关闭", [] { menukeys::command({Qt::Key_F, Qt::Key_C}); }},
        {"文件 → 新建 → 项目结题报告", [] { menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_F}); }},
        {"文件 → 退出", [] { menukeys::command({Qt::Key_F, Qt::Key_E}); }},
    };
    for (const TypedFault& c : kTypedFaults)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(c.control) + " by " + road.road);
            newReport(c.command);
            typeInto(c.control, c.row, c.column, c.typed);
            const QStringList said = answeredBy({Qt::Key_Return, Qt::Key_N}, [&] {
                road.take();
                ASSERT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
                road.take();
            });
            ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
            EXPECT_TRUE(said.first().contains(str(c.message))) << said.first().toStdString();
            EXPECT_EQ(said.last(), said.first());
            ASSERT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isWorkAreaShown());
            ASSERT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
        }

    // Left by the clerk, the field holds no one: the close asks its question alone.
    const TypedFault& c = kTypedFaults[0];
    newReport(c.command);
    typeInto(c.control, c.row, c.column, c.typed);
    const QStringList said = answeredBy({Qt::Key_Return, Qt::Key_N}, [&] {
        menukeys::command({Qt::Key_F, Qt::Key_C});
        keyboard::press(Qt::Key_Tab);
        ASSERT_FALSE(hasFocus(c.control));
        menukeys::command({Qt::Key_F, Qt::Key_C});
    });
    ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
    EXPECT_EQ(said.last(), str("当前文档是否保存？"));
    EXPECT_FALSE(window->isWorkAreaShown());
}

// A check that spoke at the leave keeps quiet at the close while its field shows what it spoke
// of: a retyped cell or field given back by Escape has not changed. The close asks its question
// alone, and the next key answers it.
TEST_F(CommandVerdict, AValueGivenBackByEscapeIsNotCheckedAgainByTheClose) {
    const struct {
        const char* command;
        const char* control;
        int row, column;
        const char* typed;
        const char* message;  // a part of it
        const char* retyped;
    } cases[] = {
        {"A2", "GridEquipDetail", 1, 5, "-", "“-”不是有效的数字", "7"},
        {"N28", "EDfinapplyerID", -1, -1, "3101011985", "项目负责人的身份证号不正确", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        newReport(c.command);
        const Qt::KeyboardModifiers out = c.row < 0 ? Qt::NoModifier : Qt::ControlModifier;  // a grid is left from any cell
        const QStringList said = answeredBy({Qt::Key_Return, Qt::Key_N}, [&] {
            typeInto(c.control, c.row, c.column, c.typed);
            keyboard::press(Qt::Key_Tab, out);
            ASSERT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
            keyboard::type(str(c.retyped));
            keyboard::press(Qt::Key_Escape);
            if (c.row >= 0)
                EXPECT_EQ(grid(c.control).cell(c.row, c.column), str(c.typed));
            else
                EXPECT_EQ(shown(c.control), str(c.typed));
            menukeys::command({Qt::Key_F, Qt::Key_C});  // 文件 → 关闭
        });
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.first().contains(str(c.message))) << said.first().toStdString();
        EXPECT_EQ(said.last(), str("当前文档是否保存？"));
        EXPECT_FALSE(window->isWorkAreaShown());
    }
}

// After 检查 named a wrong number and selected it, the Word export chosen by the menu's keys and
// its box (the document is not saved) give the focus back with the number still selected: the
// correction typed next replaces it.
TEST_F(CommandVerdict, ABoxThatIsNoCheckGivesTheSelectionBack) {
    const struct {
        const char* command;
        const char* field;
        const char* startIn;
        const char* wrong;
        const char* message;
        const char* correction;
    } cases[] = {
        {"A2", "EDIDcard", "EDtitle", "12010119840A123456", "身份证号码不正确！", "120101198405123016"},
        {"N28", "EDfinapplyerID", "EDfintitle1", "3101011985", "项目负责人的身份证号不正确", "310101198501011234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        newReport(c.command);
        setField(c.field, c.wrong);
        startIn(c.startIn);
        const QStringList said = answeredBy({Qt::Key_Return}, [&] {
            menuCommand(Qt::Key_O, Qt::Key_I);  // 导出文档 → 数据合法性检查
            ASSERT_TRUE(hasFocus(c.field)) << keyboard::focusedName().toStdString();
            ASSERT_EQ(qobject_cast<QLineEdit*>(child(c.field))->selectedText(), str(c.wrong));
            menuCommand(Qt::Key_O, Qt::Key_W);  // 导出文档 → 生成WORD文档 打印
        });
        EXPECT_EQ(said, (QStringList{str(c.message), str("该文档尚未保存，请先保存！")}));
        ASSERT_TRUE(hasFocus(c.field)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(child(c.field))->selectedText(), str(c.wrong));
        keyboard::type(str(c.correction));
        EXPECT_EQ(shown(c.field), str(c.correction));
    }
}

// The task contract's identity number comes from the application and cannot be typed: with the
// focus in it, a wrong one stops no save, 检查 or export.
TEST_F(CommandVerdict, TheContractsReadOnlyNumberStopsNoCommand) {
    const struct {
        const char* command;
        Qt::Key menu, item;
        const char* said;
    } cases[] = {
        {"检查", Qt::Key_O, Qt::Key_I, "数据合法性检查通过。"},
        {"保存", Qt::Key_F, Qt::Key_S, "该文档已经保存成功！"},
        {"导出", Qt::Key_O, Qt::Key_W, "文档已经成功导出！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        newReport("T1");
        setField("EDIDcard0", "12010119840512");
        ASSERT_EQ(saveByKeys(file("contract.zip")), QStringList{str("该文档已经保存成功！")});
        QWidget* number = child("EDIDcard0");
        ASSERT_TRUE(qobject_cast<QLineEdit*>(number)->isReadOnly());
        QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(4, 4));
        keyboard::settle();
        ASSERT_TRUE(hasFocus(number));
        dialogs->shown.clear();
        dialogs->fileAnswers << file("contract.docx");
        menuCommand(c.menu, c.item);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str(c.said)});
    }
}

// A move the clerk's key makes inside a panel or a group leaves the control it comes from, as
// Tab leaves a field: it is no move of the program's.
TEST_F(CommandVerdict, AMoveByTheClerksKeyLeavesTheControl) {
    const struct {
        const char* name;
        const char* command;
        std::function<void()> into;  // puts the focus where the key is pressed
        Qt::Key key;
        const char* to;
    } cases[] = {
        {"Tab in the code panel", "A2",
         [] {
             keyboard::tabTo(QStringLiteral("EDguideID"));
             keyboard::press(Qt::Key_Return);
         },
         Qt::Key_Tab, nullptr},
        {"the rating arrows", "N28", [] { keyboard::tabTo(QStringLiteral("RBfinvalue1")); }, Qt::Key_Right, "RBfinvalue2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newReport(c.command);
        c.into();
        QWidget* from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr);
        const auto left = std::make_shared<int>(0);
        fields::whenLeft(from, [left] { ++*left; });
        keyboard::press(c.key);
        ASSERT_NE(QApplication::focusWidget(), from);
        if (c.to) {
            EXPECT_EQ(keyboard::focusedName(), str(c.to));
        }
        EXPECT_EQ(*left, 1) << from->objectName().toStdString();
    }
}

}  // namespace
