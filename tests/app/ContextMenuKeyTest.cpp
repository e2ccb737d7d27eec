// The context menu by the keyboard: Shift+F10 opens it wherever the menu key does (a field, a
// memo, a list's edit, a grid cell being typed in, a record dialog's field), and its 粘贴 puts in
// what Ctrl+V puts in.
#include "KeyboardWindow.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/MaskedEdit.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// How the clerk opens the context menu over the control with the focus.
enum class MenuBy { MenuKey, ShiftF10 };

// The window system turns the menu key into a context menu event for the widget with the focus,
// at its cursor.
void pressMenuKey() {
    QWidget* w = keyboard::focused();
    if (!w)
        return;
    const QPoint at = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menuKey);
}

// Opens the context menu over the control with the focus and chooses its 粘贴 (the item with
// the paste's shortcut, whatever the language of its text); false when no menu opened.
bool pasteByContextMenu(MenuBy by, const QString& text) {
    QApplication::clipboard()->setText(text);
    QWidget* at = keyboard::focused();
    if (!at)
        return false;
    if (by == MenuBy::MenuKey)
        pressMenuKey();
    else
        QTest::keyClick(at, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* pasteItem = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().endsWith(pasteKeys))
            pasteItem = action;
    EXPECT_NE(pasteItem, nullptr) << "no 粘贴 in the menu over " << at->objectName().toStdString();
    if (pasteItem)
        pasteItem->trigger();
    menu->close();
    // A menu over a window leaves it active; the offscreen platform gives it back as the
    // window system does.
    at->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(at->window());
    keyboard::settle();
    return true;
}

class ContextMenuKey : public KeyboardWindow {};

// In every kind of field the menu opens by Shift+F10 as by the menu key, and 粘贴 takes the
// text as the field takes a paste (a number field's thousands separator read, a list's item
// completed, a grid cell's age in digits).
TEST_F(ContextMenuKey, ShiftF10OpensTheMenuTheMenuKeyOpens) {
    const struct {
        const char* control;
        int row, column;  // of a grid's cell, whose editor F2 opens
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"EDenglishtitle", -1, -1, "Early warning", "Early warning"},
        {"EDPreNumber9", -1, -1, "1,200.5", "1200.5"},
        {"FMEapplydate", -1, -1, "2015-03-01", "2015-03-01"},
        {"Mmcontent", -1, -1, "监测\r\n预警", "监测\r\n预警"},
        {"CBoxproperty", -1, -1, "B.应用研究", "B.应用研究"},
        {"GridPerson", 1, 3, " 31 ", "31"},
    };
    for (const MenuBy by : {MenuBy::MenuKey, MenuBy::ShiftF10})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.control) + (by == MenuBy::MenuKey ? " by the menu key" : " by Shift+F10"));
            newApplication();
            if (c.row >= 0) {
                clickCell(grid(c.control), c.row, c.column);
                keyboard::press(Qt::Key_F2);
            } else {
                keyboard::tabTo(QString::fromLatin1(c.control), 4000);
            }
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            ASSERT_TRUE(pasteByContextMenu(by, str(c.pasted))) << "no menu over " << keyboard::focusedName().toStdString();
            if (c.row >= 0) {
                keyboard::press(Qt::Key_Return);
                EXPECT_EQ(grid(c.control).cell(c.row, c.column), str(c.shown));
            } else {
                EXPECT_EQ(applyPage().fieldText(QString::fromLatin1(c.control)), str(c.shown));
            }
        }
}

// The same in a record dialog's field.
TEST_F(ContextMenuKey, ShiftF10OpensTheMenuInARecordDialog) {
    newDocument("N28");
    clickCell(grid("GridfinUnpublish"), 1, 1);
    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("GridfinUnpublish_add"));
    keyboard::press(Qt::Key_Space);
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr) << keyboard::focusedName().toStdString();
    EXPECT_TRUE(pasteByContextMenu(MenuBy::ShiftF10, str("管网水质评价")));
    EXPECT_EQ(field->text(), str("管网水质评价"));
    dialog->reject();
    keyboard::settle();
}

// 粘贴 reaches the fields' paste rule by a connection of the program's own: no slot of theirs
// stands in for Qt's paste by its name, which the menu of another Qt version connects directly.
TEST_F(ContextMenuKey, PasteOfTheMenuNeedsNoSlotOfQtsName) {
    for (const QMetaObject* field : {&fields::GbkLineEdit::staticMetaObject, &fields::MaskedEdit::staticMetaObject}) {
        SCOPED_TRACE(field->className());
        EXPECT_LT(field->indexOfSlot("paste()"), QLineEdit::staticMetaObject.methodCount());
    }
}

}  // namespace
