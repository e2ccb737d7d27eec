// The code pickers by the keyboard in the main window (指南代码, 学科, 上级单位 and the
// acceptance application's subjects): Tab and Shift+Tab pass through their fields without
// changing a code and leave no list open; Enter, Space, F4 and Alt+Down open the list, whose
// tree the keys work; Esc closes it without a change. Every key goes where the keyboard sends it.
#include "FocusDrawn.h"
#include "KeyboardWindow.h"
#include "pages/FormPage.h"
#include "pages/fields/CodePanel.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The code fields of both pages, with entries of the shipped lists.
const std::pair<const char*, const char*> kApplyCodes[] = {
    {"EDguideID", "A04 "},          {"EDguideID2", "A04 "},       {"EDguidename", "人工智能与模式识别"},
    {"EDsubject1_code1", "A01 "},   {"EDsubject1", "数学"},        {"EDsubject1_code2", "A02 "},
    {"EDsubject2", "力学"},          {"EDunitID", "GX01 "},        {"EDchargeunit", "Velmora大学"},
};
// The bank fields as the bank list gives them for the unit GX01.
const std::pair<const char*, const char*> kApplyBank[] = {
    {"EDbankID", "3100020109024512306 "}, {"EDbank", "中国工商银行Velmora市分行营业部"}, {"EDunit3", "Velmora大学"}};
const std::pair<const char*, const char*> kCheckApplyCodes[] = {
    {"EDfinasubject1_code1", "A01 "}, {"EDfinasubject1", "数学"}, {"EDfinasubject2_code2", "B01 "},
    {"EDfinasubject2", "无机化学"},
};

class KeyboardCodePickers : public KeyboardWindow {
protected:
    // A new document of kind whose code fields hold entries of the lists, saved as unchanged.
    void newDocumentWithCodes(const char* command) {
        newDocument(command);
        auto* page = static_cast<FormPage*>(window->shownPage());
        for (const auto& [field, value] : codes())
            page->setFieldText(QString::fromLatin1(field), str(value));
        for (const auto& [field, value] : bank())
            page->setFieldText(QString::fromLatin1(field), str(value));
        window->state().docModified = false;
    }
    std::span<const std::pair<const char*, const char*>> codes() const {
        if (window->state().curDocType == DocKind::CheckApply)
            return kCheckApplyCodes;
        return kApplyCodes;
    }
    std::span<const std::pair<const char*, const char*>> bank() const {
        if (window->state().curDocType == DocKind::CheckApply)
            return {};
        return kApplyBank;
    }
    void expectCodesKept() const {
        for (const auto& [field, value] : codes())
            EXPECT_EQ(text(field), str(value)) << field;
        for (const auto& [field, value] : bank())
            EXPECT_EQ(text(field), str(value)) << field;
        EXPECT_FALSE(window->state().docModified);
    }
    QString text(const char* field) const { return qobject_cast<QLineEdit*>(child(field))->text(); }
    fields::CodePanel* panel() const {
        return window->findChild<fields::CodePanel*>(
            QString::fromLatin1(window->state().curDocType == DocKind::CheckApply ? "PanelfinaCode" : "PanelCode"));
    }
    // True when the focus is in one of the fields the panel fills, or in its tree.
    bool inCodeField() const {
        for (const auto& [field, value] : codes())
            if (hasFocus(field))
                return true;
        return hasFocus(panel()->tree());
    }
    void startIn(const char* field) {
        child(field)->setFocus(Qt::TabFocusReason);
        keyboard::settle();
    }
};

// A code field's list stands open only while the focus is in the field: no list is left
// over the fields after it, and no code changes by passing.
TEST_F(KeyboardCodePickers, TabAndShiftTabPassThroughTheCodeFieldsChangingNothing) {
    const struct {
        const char* document;
        const char* from;
        int tabs;  // to the field after the last code field
    } cases[] = {
        {"A2", "EDkind", 2},             // 指南代码
        {"A2", "CBoxMainAdvantage", 7},  // 指南代码 名称, 代码, the subjects
        {"A2", "EDlinkemail", 3},        // 上级单位, 代码
        {"N33", "CHBfinacrossproject", 7},  // the subjects, each list's tree after its code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.document) + " from " + c.from);
        newDocumentWithCodes(c.document);
        startIn(c.from);
        for (const bool back : {false, true})
            for (int i = 0; i < c.tabs; ++i) {
                if (back)
                    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    keyboard::press(Qt::Key_Tab);
                EXPECT_EQ(panel()->isVisible(), inCodeField()) << keyboard::focusedName().toStdString();
            }
        EXPECT_TRUE(hasFocus(c.from)) << keyboard::focusedName().toStdString();
        expectCodesKept();
    }
}

// The acceptance application's subject lists stand in the Tab order, each after the code field
// it opens under, drawn as they hold the keys: Tab from a subject's code goes into its list and
// Tab from there to the next field; Shift+Tab goes the same way back. Passing changes nothing.
TEST_F(KeyboardCodePickers, EachSubjectListIsATabStopAfterItsCode) {
    newDocumentWithCodes("N33");
    startIn("CHBfinacrossproject");
    const struct {
        const char* control;
        const char* list;  // the list shown, "" for none
    } stops[] = {
        {"EDfinasubject1", "nationalcode1"}, {"EDfinasubject1_code1", "nationalcode1"}, {"TVfinacode", "nationalcode1"},
        {"EDfinasubject2", "nationalcode2"}, {"EDfinasubject2_code2", "nationalcode2"}, {"TVfinacode", "nationalcode2"},
        {"MMfinaProjectInfo", ""},
    };
    const auto expectAt = [this](const char* control, const char* list) {
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(control));
        EXPECT_EQ(panel()->listName(), QString::fromLatin1(list));
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.control);
        const QImage withoutKeys = focusdrawn::drawing(panel()->tree());
        keyboard::press(Qt::Key_Tab);
        expectAt(stop.control, stop.list);
        if (hasFocus(panel()->tree())) {
            const focusdrawn::Mark mark = focusdrawn::markOf(focusdrawn::drawing(panel()->tree()), withoutKeys);
            EXPECT_TRUE(mark.seen()) << mark;
        }
    }
    for (int i = std::size(stops) - 2; i >= 0; --i) {
        SCOPED_TRACE(std::string("back to ") + stops[i].control);
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        expectAt(stops[i].control, stops[i].list);
    }
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectAt("CHBfinacrossproject", "");
    expectCodesKept();
}

// Enter, Space, F4 or Alt+Down on a code field opens its list at the entry the field holds,
// with the focus in it: the arrows move, Enter picks that entry and Esc closes without a
// change, each giving the focus back to the field.
TEST_F(KeyboardCodePickers, KeysOpenTheListAndWorkItsTree) {
    const struct {
        const char* document;
        const char* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* held;  // the entry the fields hold
        const char* next;  // the entry after it in the list
    } cases[] = {
        {"A2", "EDsubject1", Qt::Key_Return, Qt::NoModifier, "A01 数学", "A02 力学"},
        {"A2", "EDguideID", Qt::Key_Return, Qt::NoModifier, "A04 人工智能与模式识别", "A05 数据库与大数据处理"},
        {"A2", "EDguidename", Qt::Key_Space, Qt::NoModifier, "A04 人工智能与模式识别", "A05 数据库与大数据处理"},
        {"A2", "EDunitID", Qt::Key_F4, Qt::NoModifier, "GX01 Velmora大学", "GX02 Velmora理工大学"},
        {"N33", "EDfinasubject2_code2", Qt::Key_Down, Qt::AltModifier, "B01 无机化学", "B02 有机化学"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + QKeySequence(c.key | c.modifiers).toString().toStdString());
        newDocumentWithCodes(c.document);
        startIn(c.field);
        keyboard::press(Qt::Key_Escape);  // the list entering opened
        ASSERT_FALSE(panel()->isVisible());
        ASSERT_TRUE(hasFocus(c.field));

        // Opened at the entry held: Enter picks it again, which changes nothing the fields hold.
        keyboard::press(c.key, c.modifiers);
        ASSERT_TRUE(panel()->isVisible());
        ASSERT_TRUE(hasFocus(panel()->tree())) << keyboard::focusedName().toStdString();
        EXPECT_EQ(panel()->tree()->currentItem()->text(0), str(c.held));
        keyboard::press(Qt::Key_Return);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(hasFocus(c.field)) << keyboard::focusedName().toStdString();
        expectCodesKept();

        // Down and Enter pick the next entry.
        keyboard::press(c.key, c.modifiers);
        keyboard::press(Qt::Key_Down);
        keyboard::press(Qt::Key_Return);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(hasFocus(c.field));
        const QString picked = text(c.field);
        EXPECT_TRUE(str(c.next).contains(picked) && !picked.isEmpty()) << picked.toStdString();
        EXPECT_TRUE(window->state().docModified);

        // Esc after moving closes without a change.
        keyboard::press(c.key, c.modifiers);
        EXPECT_EQ(panel()->tree()->currentItem()->text(0), str(c.next));
        keyboard::press(Qt::Key_Up);
        keyboard::press(Qt::Key_Escape);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(hasFocus(c.field));
        EXPECT_EQ(text(c.field), picked);
    }
}

// Every Down moves one entry down the list, the first one too, pressed in the field the list
// opened over: Down four times moves four entries.
TEST_F(KeyboardCodePickers, EveryDownMovesOneEntry) {
    const struct {
        const char* document;
        const char* field;
    } cases[] = {
        {"A2", "EDguideID"},  {"A2", "EDsubject1"},  {"A2", "EDsubject2"},
        {"A2", "EDchargeunit"}, {"N33", "EDfinasubject2_code2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        newDocumentWithCodes(c.document);
        keyboard::tabTo(QString::fromLatin1(c.field));
        ASSERT_TRUE(panel()->isVisible());  // entering the field opened its list at the entry held
        QTreeWidget* tree = panel()->tree();
        QTreeWidgetItem* fourOn = tree->currentItem();
        for (int i = 0; i < 4 && fourOn; ++i)
            fourOn = tree->itemBelow(fourOn);
        ASSERT_NE(fourOn, nullptr);
        for (int i = 0; i < 4; ++i)
            keyboard::press(Qt::Key_Down);
        EXPECT_TRUE(hasFocus(tree)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(tree->currentItem(), fourOn) << tree->currentItem()->text(0).toStdString();
    }
}

// A key or a paste into a field its list fills cannot go in, and the clerk is told why: the
// field keeps its code and the document stays unchanged.
TEST_F(KeyboardCodePickers, AKeyOrAPasteIntoACodeFieldSaysWhereItsValueComesFrom) {
    const struct {
        const char* document;
        const char* field;
        bool paste;
    } cases[] = {{"A2", "EDsubject2", true}, {"A2", "EDsubject2", false}, {"N33", "EDfinasubject2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.paste ? " paste" : " key"));
        newDocumentWithCodes(c.document);
        keyboard::tabTo(QString::fromLatin1(c.field));
        dialogs->shown.clear();
        if (c.paste)
            keyboard::paste(QStringLiteral("A03 "));
        else
            keyboard::type(QStringLiteral("a"));
        ASSERT_EQ(dialogs->messageTexts().size(), 1);
        EXPECT_TRUE(dialogs->messageTexts().first().contains(str("代码列表"))) << dialogs->messageTexts().first().toStdString();
        expectCodesKept();
    }
}

// Keys typed faster than the box comes give one box, not one a key; a key after that box was
// answered is told again.
TEST_F(KeyboardCodePickers, KeysTypedQuicklyIntoACodeFieldGiveOneBox) {
    newDocumentWithCodes("A2");
    keyboard::tabTo(QStringLiteral("EDsubject2"));
    dialogs->shown.clear();
    typeText(keyboard::focused(), QStringLiteral("abc"));  // all three before the box comes
    keyboard::settle();
    EXPECT_EQ(dialogs->messageTexts().size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    keyboard::type(QStringLiteral("d"));
    EXPECT_EQ(dialogs->messageTexts().size(), 2) << dialogs->messageTexts().join(u'|').toStdString();
    expectCodesKept();
}

// Tab goes round the list and its two buttons while the list is open; the buttons take
// Enter; the list closes when the focus leaves its field, the unit's fields too.
TEST_F(KeyboardCodePickers, TheListKeepsTheFocusUntilItClosesAndClosesWhenTheFieldIsLeft) {
    newDocumentWithCodes("A2");
    startIn("EDchargeunit");
    keyboard::press(Qt::Key_F4);
    ASSERT_TRUE(hasFocus(panel()->tree()));
    const char* round[] = {"ButtonOK", "ButtonCancel", "TVcode", "ButtonOK"};
    for (const char* control : round) {
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(control));
    }
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("TVcode"));
    keyboard::press(Qt::Key_Down);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);  // to 取消
    keyboard::press(Qt::Key_Return);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(hasFocus("EDchargeunit"));
    expectCodesKept();

    keyboard::press(Qt::Key_Tab);  // into 代码, which opens the list again
    EXPECT_TRUE(hasFocus("EDunitID"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("EDbank"));
    EXPECT_FALSE(panel()->isVisible()) << "the list stays open over the fields after it";
    expectCodesKept();
}

}  // namespace

namespace {

// The unit shown, chosen again, writes its bank anew: a clerk who typed over the bank gets
// it back. Passing through the unit's fields by Tab writes nothing.
TEST_F(KeyboardCodePickers, ChoosingTheUnitShownWritesItsBankAgain) {
    newDocumentWithCodes("A2");
    startIn("EDbank");
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::type(QStringLiteral("x"));
    startIn("EDlinkemail");
    for (int i = 0; i < 3; ++i)
        keyboard::press(Qt::Key_Tab);  // through 上级单位 and its code
    EXPECT_EQ(text("EDbank"), QStringLiteral("x"));
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);  // back into the code, which opens the list
    window->state().docModified = false;
    ASSERT_TRUE(hasFocus("EDunitID")) << keyboard::focusedName().toStdString();
    keyboard::press(Qt::Key_F4);
    ASSERT_TRUE(hasFocus(panel()->tree()));
    EXPECT_EQ(panel()->tree()->currentItem()->text(0), str("GX01 Velmora大学"));
    keyboard::press(Qt::Key_Return);
    EXPECT_TRUE(window->state().docModified);
    for (const auto& [field, value] : kApplyBank)
        EXPECT_EQ(text(field), str(value)) << field;
    EXPECT_EQ(text("EDunitID"), QStringLiteral("GX01 "));
}

}  // namespace
