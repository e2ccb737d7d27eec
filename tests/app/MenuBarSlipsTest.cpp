// A slip of the thumb on the menu bar gives nothing up: a lone Alt hands the keys to a menu bar
// drawn as holding them, Escape gives them back to the field where they were, Tab goes on from
// that field, and 清空文档 over a page holding typed work asks first.
#include "FocusDrawn.h"
#include "KeyAnsweredBoxes.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "pages/fields/DatePicker.h"

#include <QLineEdit>
#include <QMenuBar>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kClearQuestion = str("清空文档将清除本页已填写的全部内容，且不能恢复。是否清空？");

class MenuBarSlips : public KeyboardWindow {
protected:
    QMenuBar* bar() const { return window->menuBar(); }
    QLineEdit* title() const { return window->findChild<QLineEdit*>(QStringLiteral("EDtitle")); }
    // The title typed, its cursor inside the text with one character selected.
    void typeTitle() {
        keyboard::tabTo(QStringLiteral("EDtitle"));
        keyboard::press(Qt::Key_End);
        keyboard::type(str("涡轮叶片"));
        keyboard::press(Qt::Key_Left);
        keyboard::press(Qt::Key_Left, Qt::ShiftModifier);
        typed = {title()->text(), title()->cursorPosition(), title()->selectedText()};
    }
    // Alt pressed and released with no other key, as the window system delivers it.
    void loneAlt() {
        QTest::keyClick(keyboard::focused(), Qt::Key_Alt, Qt::AltModifier);
        keyboard::settle();
    }
    // The keys are back in the title where they were: its text, cursor and selection.
    void expectKeysBackInTitle() const {
        EXPECT_EQ(QApplication::focusWidget(), title()) << keyboard::focusedName().toStdString();
        EXPECT_EQ(title()->text(), typed.text);
        EXPECT_EQ(title()->cursorPosition(), typed.cursor);
        EXPECT_EQ(title()->selectedText(), typed.selected);
    }
    // The keys go to an editor laid over one of the grid's cells.
    static bool editsCell(const QWidget* grid) {
        const QWidget* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && grid->isAncestorOf(editor);
    }
    struct Typed {
        QString text;
        int cursor = 0;
        QString selected;
    } typed;
};

TEST_F(MenuBarSlips, ALoneAltDrawsTheMenuBarHoldingTheKeysAndEscapeGivesThemBackWhereTheyWere) {
    newApplication();
    typeTitle();
    const QImage before = focusdrawn::drawing(bar());

    loneAlt();
    ASSERT_EQ(QApplication::focusWidget(), bar()) << "a lone Alt hands the keys to the menu bar";
    const focusdrawn::Mark mark = focusdrawn::markOf(focusdrawn::drawing(bar()), before);
    EXPECT_TRUE(mark.seen()) << "the menu bar holds the keys and shows nothing: " << mark;
    // Its first title is the one drawn as chosen.
    const QRect first = bar()->actionGeometry(bar()->actions().first());
    EXPECT_TRUE(focusdrawn::markOf(focusdrawn::drawing(bar()).copy(first), before.copy(first)).seen());

    keyboard::press(Qt::Key_Escape);
    expectKeysBackInTitle();
    EXPECT_EQ(focusdrawn::markedPixels(focusdrawn::drawing(bar()), before), 0) << "the menu bar still looks chosen";
}

// Escape out of a menu that Alt and its letter opened leaves the keys on the menu bar, drawn so;
// Escape once more gives them back to the field.
TEST_F(MenuBarSlips, EscapeOutOfAMenuLeavesTheMenuBarDrawnAndTheNextEscapeGivesTheKeysBack) {
    newApplication();
    typeTitle();
    const QImage before = focusdrawn::drawing(bar());
    menukeys::press(Qt::Key_V, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    menukeys::press(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QApplication::focusWidget() == bar())
        EXPECT_TRUE(focusdrawn::markOf(focusdrawn::drawing(bar()), before).seen()) << "the menu bar holds the keys unseen";
    else
        expectKeysBackInTitle();
    keyboard::press(Qt::Key_Escape);
    expectKeysBackInTitle();
}

// Tab never does nothing: after a lone Alt it goes on from the field that had the keys.
TEST_F(MenuBarSlips, TabAfterALoneAltGoesOnFromTheFieldThatHadTheKeys) {
    newApplication();
    const auto [before, after] = keyboard::tabNeighbours(QStringLiteral("EDtitle"));
    loneAlt();
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(keyboard::focusedName(), after);
    loneAlt();
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("EDtitle"));
}

// A date's part half typed goes on after a lone Alt and Escape, whatever the half.
TEST_F(MenuBarSlips, ADatesPartHalfTypedGoesOnAfterALoneAltAndEscape) {
    const struct {
        const char* typed;
        const char* then;
        const char* date;
    } cases[] = {{"20180", "5", "2018-05-01"}, {"20171", "2", "2017-12-01"}, {"201", "8", "2018-06-01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newDocument("N33");
        keyboard::tabTo(QStringLiteral("DTfinadate"));
        keyboard::type(str(c.typed));
        loneAlt();
        keyboard::press(Qt::Key_Escape);
        keyboard::type(str(c.then));
        EXPECT_EQ(window->findChild<fields::DatePicker*>(QStringLiteral("DTfinadate"))->dateText(), str(c.date));
    }
}

// The slip the clerk made: a lone Alt, then "v" and "e" meant for the title, reach 清空文档,
// which asks; Escape there keeps the page, and the keys go back into the title.
TEST_F(MenuBarSlips, LettersAfterALoneAltReachNoCommandThatEmptiesThePageUnasked) {
    newApplication();
    typeTitle();
    const QList<ScriptedDialogs::Shown> shown = answeredByKeys(
        {Qt::Key_Escape},
        [this] {
            loneAlt();
            menukeys::press(Qt::Key_V);
            menukeys::press(Qt::Key_E);
        },
        dialogs);
    ASSERT_EQ(shown.size(), 1) << "清空文档 emptied the page unasked";
    EXPECT_EQ(shown[0].text, kClearQuestion);
    EXPECT_EQ(title()->text(), typed.text);
    EXPECT_EQ(QApplication::focusWidget(), title()) << keyboard::focusedName().toStdString();
}

TEST_F(MenuBarSlips, ClearingAPageHoldingTypedWorkAsksWithNoTheDefault) {
    startActive();
    startNew("A2");
    dialogs->shown.clear();
    menukeys::command({Qt::Key_V, Qt::Key_E});
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << "a page holding nothing but its defaults asked";

    typeTitle();
    // Enter answers the default, No; so does Escape: the page stays as it was.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const QList<ScriptedDialogs::Shown> shown =
            answeredByKeys({key}, [] { menukeys::command({Qt::Key_V, Qt::Key_E}); }, dialogs);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, kClearQuestion);
        EXPECT_EQ(shown[0].flags & Dialogs::DefaultButton2, Dialogs::DefaultButton2);
        expectKeysBackInTitle();
    }
    // Yes empties it.
    dialogs->answers = {Dialogs::IdYes};
    menukeys::command({Qt::Key_V, Qt::Key_E});
    EXPECT_TRUE(title()->text().isEmpty());
}

// Typing still open in a grid cell is typed work too: the question comes, and backing out of it
// gives the cell's edit back as it stood.
TEST_F(MenuBarSlips, ClearingAsksOverACellStillBeingTypedAndBackingOutKeepsTheTyping) {
    startActive();
    startNew("A2");
    fields::StringGrid& members = grid("GridPerson");
    clickCell(members, 1, 1);
    keyboard::type(str("李堃"));
    ASSERT_TRUE(editsCell(&members));
    const QList<ScriptedDialogs::Shown> shown =
        answeredByKeys({Qt::Key_Escape}, [] { menukeys::command({Qt::Key_V, Qt::Key_E}); }, dialogs);
    ASSERT_EQ(shown.size(), 1) << "typing still open was emptied unasked";
    EXPECT_TRUE(editsCell(&members)) << "the cell's edit was not given back";
    keyboard::type(str("X"));
    keyboard::press(Qt::Key_Return);
    EXPECT_EQ(members.item(1, 1)->text(), str("李堃X"));
}

}  // namespace
