// Editing a text already typed, as in a spreadsheet: F2 opens a cell's text with the cursor at
// its end (a key typed without F2 still replaces it), Ctrl+Z on a grid takes back the last change
// committed to its cells even after the cell was left, and Ctrl+Shift+Tab leaves a line field
// backwards as it leaves a memo or a grid.
#include "KeyboardWindow.h"
#include "CompleteReports.h"
#include "MenuKeys.h"
#include "NextKeyCell.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <vector>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardEditAndUndo : public KeyboardWindow {};

// F2 then Backspace takes the last character of a filled cell, and the key typed next goes in
// after the rest, in every kind of grid: a date, a number, a text, a grid that opens its editor as
// soon as a cell is entered. A key typed on the cell without F2 replaces the whole text.
TEST_F(KeyboardEditAndUndo, F2OpensACellsTextWithTheCursorAtItsEnd) {
    const struct {
        const char* document;
        const char* grid;
        int row, column;
        const char* typedFirst;  // the cell's text, typed before (nullptr: a complete application has it)
        const char* held;
        const char* last;     // typed after F2 and Backspace
        const char* edited;
        const char* replacing;  // typed on the cell without F2
        const char* replaced;   // the cell's text then
    } cases[] = {
        {"A2", "GridAbroad", 1, 1, nullptr, "2010-09-01", "2", "2010-09-02", "20100903", "2010-09-03"},  // stays abroad
        {"A2", "GridCounitCondition", 1, 2, nullptr, "300010", "5", "300015", "7", "7"},  // co-operating units
        {"A2", "GridPerson", 1, 3, nullptr, "27", "8", "28", "9", "9"},                   // members
        {"A2", "Gridbudgetdetail", 2, 1, nullptr, "1.5", "6", "1.6", "4", "4"},
        {"N28", "Gridfinmember", 1, 0, "Li Ming", "Li Ming", "a", "Li Mina", "Wu", "Wu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        if (c.typedFirst) {
            clickCell(g, c.row, c.column);
            keyboard::type(str(c.typedFirst) + u'\t');
        }
        ASSERT_EQ(g.cell(c.row, c.column), str(c.held));
        dialogs->shown.clear();

        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        keyboard::type(str(c.last) + u'\t');
        EXPECT_EQ(g.cell(c.row, c.column), str(c.edited));

        clickCell(g, c.row, c.column);
        keyboard::type(str(c.replacing) + u'\t');
        EXPECT_EQ(g.cell(c.row, c.column), str(c.replaced));
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    }
}

// F2 on a cell whose value is chosen from a list laid over it opens the list with the cursor at
// the end of the text, as in every other cell, whether the keys came onto the cell (an arrow)
// or the list is open over it already (a click): Backspace takes the last character only, and
// what is typed next goes in after the rest, completed to the item it begins.
TEST_F(KeyboardEditAndUndo, F2OnACellWithAListOpensItsTextAtItsEnd) {
    const struct {
        const char* document;
        const char* grid;
        const char* list;
        int row, column;
        bool byArrow;  // onto the cell from the one before it, else clicked
    } cases[] = {
        {"N28", "Gridfinmember", "CBoxfinmemberards", 1, 2, true},
        {"N28", "Gridfinmember", "CBoxfinmemberards", 1, 2, false},
        {"A2", "GridPerson", "CBoxmemberards", 1, 4, true},
        {"A2", "GridPerson", "CBoxmemberards", 1, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + (c.byArrow ? " by an arrow" : " clicked"));
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        keyboard::type(str("副研\t"));  // completed: the first title it begins
        ASSERT_EQ(g.cell(c.row, c.column), str("副研究员"));

        if (c.byArrow) {
            clickCell(g, c.row, c.column - 1);
            keyboard::press(Qt::Key_Right);
        } else {
            clickCell(g, c.row, c.column);
        }
        keyboard::press(Qt::Key_F2);
        ASSERT_EQ(keyboard::focusedName(), QString::fromLatin1(c.list));
        keyboard::press(Qt::Key_Backspace);
        EXPECT_EQ(g.cell(c.row, c.column), str("副研究"));
        keyboard::type(str("馆\t"));
        EXPECT_EQ(g.cell(c.row, c.column), str("副研究馆员"));
    }
}

// A list laid over a cell holds only its items. A beginning that Backspace left, left by Tab or
// by a click on another cell, is no choice: the cell keeps what it held, and the document is as
// unmarked as the visit found it. A text taken back whole leaves the cell empty, which is allowed.
TEST_F(KeyboardEditAndUndo, ABeginningLeftInAListIsNoChoice) {
    const struct {
        const char* grid;
        int row, column;
        const char* typed;   // completed to the item on Tab
        const char* item;
        bool leftByClick;    // else by Tab
    } cases[] = {
        {"GridPerson", 1, 4, "副研", "副研究员", false},
        {"GridPerson", 1, 4, "副研", "副研究员", true},
        {"GridOtherNature", 1, 3, "负", "负责", false},
        {"GridCounitCondition", 1, 6, "E", "E.科研院所", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + (c.leftByClick ? " left by a click" : " left by Tab"));
        newApplication();
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        keyboard::type(str(c.typed) + u'\t');
        ASSERT_EQ(g.cell(c.row, c.column), str(c.item));
        window->state().docModified = false;  // as after a save

        const auto leave = [&] {
            if (c.leftByClick)
                clickCell(g, c.row + 1, 0);
            else
                keyboard::press(Qt::Key_Tab);
        };
        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        ASSERT_EQ(g.cell(c.row, c.column), str(c.item).chopped(1));
        leave();
        EXPECT_EQ(g.cell(c.row, c.column), str(c.item));
        EXPECT_FALSE(window->state().docModified);

        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        for (qsizetype i = 0; i < str(c.item).size(); ++i)
            keyboard::press(Qt::Key_Backspace);
        leave();
        EXPECT_EQ(g.cell(c.row, c.column), QString());
        EXPECT_TRUE(window->state().docModified);
    }
}

// A cell holding a text that is no item of its list (as a document may bring it) keeps it while
// no item is chosen: the list opened over it and left untouched, or F2 and a Backspace taking
// its last character and then left, gives the cell its text back whole, the document unmarked.
TEST_F(KeyboardEditAndUndo, ATextNoItemIsKeptUntilAnItemIsChosen) {
    const struct {
        const char* document;
        const char* grid;
        int row, column;
        const char* held;
    } cases[] = {
        {"A2", "GridPerson", 1, 4, "教授级高工"},
        {"A2", "GridCounitCondition", 1, 6, "研究所"},
        {"A2", "GridOtherNature", 1, 3, "主持"},
        {"N28", "Gridfinmember", 1, 2, "教授级高工"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        g.setCell(c.row, c.column, str(c.held));  // as a document's value is shown
        window->state().docModified = false;
        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(g.cell(c.row, c.column), str(c.held)) << "untouched";

        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        EXPECT_EQ(g.cell(c.row, c.column), str(c.held).chopped(1)) << "the last character taken";
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(g.cell(c.row, c.column), str(c.held)) << "left with no item chosen";
        EXPECT_FALSE(window->state().docModified);
    }
}

// A command that reads the document (a save by the tool button or by the menu's keys, the check)
// while a list laid over a cell holds a beginning that Backspace left takes the list as its leave
// does: no choice, the cell keeps its item, and the item is what is saved and checked, never the
// part of a word. The keys go back to the grid on that cell.
TEST_F(KeyboardEditAndUndo, ACommandTakesTheBeginningOpenInAListAsNoChoice) {
    const struct {
        const char* document;
        const char* grid;
        int row, column;
        const char* how;  // the command, by the tool button or the menu's keys
    } cases[] = {
        {"A2", "GridPerson", 1, 4, "TBsave"},
        {"A2", "GridPerson", 1, 4, "Alt+F S"},
        {"A2", "GridPerson", 1, 4, "I1"},
        {"N28", "Gridfinmember", 1, 2, "TBsave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + c.how);
        newDocument(c.document);
        if (std::string(c.document) == "N28")
            completereports::set(static_cast<FormPage&>(*window->page(DocKind::FinishReporting)), completereports::kCompletionFields,
                                 completereports::kCompletionRows);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        keyboard::type(str("副研\t"));
        ASSERT_EQ(g.cell(c.row, c.column), str("副研究员"));
        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        ASSERT_EQ(g.cell(c.row, c.column), str("副研究"));

        const std::string how = c.how;
        const QString zip = out.filePath(QStringLiteral("%1.zip").arg(QString::fromLatin1(c.document)));
        QFile::remove(zip);
        if (how != "I1")
            dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        if (how == "TBsave")
            QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBsave")), Qt::LeftButton);
        else if (how == "I1")
            action("I1")->trigger();
        else
            menukeys::command({Qt::Key_F, Qt::Key_S});
        keyboard::settle();
        for (const QString& said : dialogs->messageTexts())
            EXPECT_FALSE(said.contains(str("职称错误"))) << said.toStdString();
        EXPECT_EQ(g.cell(c.row, c.column), str("副研究员"));
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(c.grid));
        EXPECT_EQ(g.currentRow(), c.row);
        EXPECT_EQ(g.currentColumn(), c.column);
        if (how == "I1")
            continue;
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        if (!QFile::exists(zip)) {
            ADD_FAILURE() << "not saved";
            continue;
        }
        QString saved;
        for (const ZipArchive::MemberData& member : ZipArchive::readAll(zip))
            if (member.name.endsWith(QStringLiteral(".xml")))
                saved += TextCodec::fromGbk(member.data);
        EXPECT_TRUE(saved.contains(str(">副研究员<")));
        EXPECT_FALSE(saved.contains(str(">副研究<")));
    }
}

// A date emptied by mistake and left comes back by Ctrl+Z on the grid, after the cell was left
// and after the grid was left; Ctrl+Y empties it again. Each undo is a change of the document.
// An edit Escape gave back is no step: Ctrl+Z takes back the change before it.
TEST_F(KeyboardEditAndUndo, CtrlZOnAGridTakesBackTheLastChangeOfItsCells) {
    newApplication();
    fields::StringGrid& abroad = grid("GridAbroad");
    const QString departure = abroad.cell(1, 1);
    const QString back = abroad.cell(1, 2);
    ASSERT_FALSE(departure.isEmpty());
    clickCell(abroad, 1, 1);
    keyboard::press(Qt::Key_F2);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::press(Qt::Key_Backspace);
    keyboard::press(Qt::Key_Tab);  // on to the return date, which is typed over and then given back
    keyboard::type(QStringLiteral("2011"));
    keyboard::press(Qt::Key_Escape);
    ASSERT_EQ(abroad.cell(1, 1), QString());
    ASSERT_EQ(abroad.cell(1, 2), back);

    window->state().docModified = false;  // as after a save
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(abroad.cell(1, 1), departure);
    EXPECT_EQ(abroad.cell(1, 2), back);
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(abroad.currentRow(), 1);
    EXPECT_EQ(abroad.currentColumn(), 1);

    keyboard::press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(abroad.cell(1, 1), QString());
    // Out of the grid and back.
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_FALSE(hasFocus(&abroad));
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(hasFocus(&abroad)) << keyboard::focusedName().toStdString();
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(abroad.cell(1, 1), departure);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

// Steps go back one at a time, the last first, whatever edited the cell: a typed cell of a grid
// whose cells open their editor on entry (Ctrl+Z there with nothing typed yet), a choice from a
// list laid over a cell.
TEST_F(KeyboardEditAndUndo, CtrlZTakesBackEachChangeInTurn) {
    newApplication();
    fields::StringGrid& counits = grid("GridCounitCondition");
    const QString postcode = counits.cell(1, 2);
    const QString linkman = counits.cell(1, 3);
    clickCell(counits, 1, 2);
    keyboard::type(QStringLiteral("300099\t"));
    keyboard::type(QStringLiteral("Wang\t"));
    ASSERT_EQ(counits.cell(1, 2), QStringLiteral("300099"));
    ASSERT_EQ(counits.cell(1, 3), QStringLiteral("Wang"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counits.cell(1, 3), linkman);
    EXPECT_EQ(counits.cell(1, 2), QStringLiteral("300099"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counits.cell(1, 2), postcode);

    fields::StringGrid& members = grid("GridPerson");
    const QString sex = members.cell(1, 2);
    const QString other = sex == str("女") ? str("男") : str("女");
    clickCell(members, 1, 2);  // the list opens over the cell
    keyboard::type(other + u'\t');
    ASSERT_EQ(members.cell(1, 2), other);
    window->state().docModified = false;
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(members.cell(1, 2), sex);
    EXPECT_TRUE(window->state().docModified);
}

// Ctrl+Shift+Tab leaves a line field for the control before it, Ctrl+Tab for the one after it,
// so the key typed next goes there and the field keeps its text.
TEST_F(KeyboardEditAndUndo, CtrlTabLeavesALineField) {
    newApplication();
    const QString field = QStringLiteral("EDtitle");
    const auto [before, after] = keyboard::tabNeighbours(field);
    ASSERT_EQ(keyboard::focusedName(), field);
    const QString held = applyPage().fieldText(field);

    keyboard::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), before);
    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), field);
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(keyboard::focusedName(), after);
    EXPECT_EQ(applyPage().fieldText(field), held);
}

// Tab from a member's age opens the title's list over the next cell, as Tab onto a listed column
// does, and Tab from a curriculum the larger editor over the next: Ctrl+Z there, nothing typed in
// it yet, takes back the cell just typed, as it does from any other cell of the grid; the edit goes
// with nothing changed, the keys back in the grid on that cell, and Ctrl+Y makes the change again.
TEST_F(KeyboardEditAndUndo, CtrlZInTheNextCellsEditTakesBackTheLastChange) {
    const struct {
        const char* grid;
        int row, column;
        const char* typed;
        const char* edit;  // what Tab opened over the next cell
    } cases[] = {
        {"GridPerson", 1, 3, "44", "CBoxmemberards"},  // the title's list
        {"GridTeamCondition", 1, 1, "ab", "Memo1"},    // the larger editor, over the career
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        newApplication();
        fields::StringGrid& g = grid(c.grid);
        const QString held = g.cell(c.row, c.column);
        const QString next = g.cell(c.row, c.column + 1);
        clickCell(g, c.row, c.column);
        keyboard::type(QString::fromLatin1(c.typed) + u'\t');
        ASSERT_EQ(g.cell(c.row, c.column), QString::fromLatin1(c.typed));
        ASSERT_EQ(keyboard::focusedName(), QString::fromLatin1(c.edit));
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(g.cell(c.row, c.column), held);
        EXPECT_EQ(g.cell(c.row, c.column + 1), next);
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(c.grid));
        EXPECT_EQ(g.currentColumn(), c.column);
        keyboard::press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(g.cell(c.row, c.column), QString::fromLatin1(c.typed));
    }
}

// Typing still open over a cell, in its editor or in the list laid over it, is the clerk's last
// change: Ctrl+Z takes it back first, the change committed before it staying and the cell typed
// into the one selected, and the next Ctrl+Z takes that back. With a change taken back before,
// Ctrl+Y while new typing is open has nothing to make again: the typing stays open as it was, and
// the change stays taken back.
TEST_F(KeyboardEditAndUndo, TypingOpenOverACellIsTheLastChange) {
    const struct {
        const char* document;
        const char* grid;
        int row, column;       // the cell typed first, left by Tab for the next one
        const char* first;     // typed there
        const char* typed;     // typed into the next cell, its edit left open
        const char* shown;     // what the open edit shows then
    } cases[] = {
        {"A2", "GridPerson", 2, 6, "ab", "cd", "cd"},                          // a cell's editor
        {"A2", "GridPerson", 2, 3, "33", "助", "助教"},                        // the title's list
        {"N28", "Gridfinmember", 1, 1, "120101198405123016", "助", "助教"},  // the title's list
    };
    for (const auto& c : cases) {
        for (const bool redo : {false, true}) {
            SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.column + 1) + (redo ? " Ctrl+Y" : " Ctrl+Z"));
            newDocument(c.document);
            fields::StringGrid& g = grid(c.grid);
            const QString firstHeld = g.cell(c.row, c.column);
            const QString nextHeld = g.cell(c.row, c.column + 1);
            clickCell(g, c.row, c.column);
            keyboard::type(str(c.first) + u'\t');
            if (redo) {
                keyboard::press(Qt::Key_Z, Qt::ControlModifier);
                ASSERT_EQ(g.cell(c.row, c.column), firstHeld);
                keyboard::press(Qt::Key_Tab);
            }
            keyboard::type(str(c.typed));
            ASSERT_EQ(g.cell(c.row, c.column + 1), str(c.shown));
            const QWidget* edit = QApplication::focusWidget();

            keyboard::press(redo ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(g.cell(c.row, c.column), redo ? firstHeld : str(c.first)) << "the change before the typing";
            if (redo) {
                EXPECT_EQ(g.cell(c.row, c.column + 1), str(c.shown)) << "the typing";
                EXPECT_EQ(QApplication::focusWidget(), edit) << "the edit open";
                keyboard::press(Qt::Key_Tab);
                EXPECT_EQ(g.cell(c.row, c.column + 1), str(c.shown)) << "the typing, the edit left";
            } else {
                EXPECT_EQ(g.cell(c.row, c.column + 1), nextHeld) << "the typing";
                // The cell typed into stays the current one and the one selected, the Ctrl held
                // for the key notwithstanding.
                const nextkey::Seen seen = nextkey::seen(g);
                EXPECT_EQ(seen.current, nextkey::named(c.row, c.column + 1));
                EXPECT_EQ(seen.selected, seen.current);
                keyboard::press(Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(g.cell(c.row, c.column), firstHeld) << "the change before the typing, by the next Ctrl+Z";
                EXPECT_EQ(g.cell(c.row, c.column + 1), nextHeld);
            }
        }
    }
}

// After each Ctrl+Z or Ctrl+Y the cell the step went to is drawn as the current cell, and alone:
// no other cell keeps a mark, it is the one cell selected, and the next key goes into it. In
// the completion report's budget and members grids, after cells typed in turn, each left by Tab
// (into the next cell's editor, or the list laid over it, where the first Ctrl+Z is pressed).
TEST_F(KeyboardEditAndUndo, AStepMarksItsCellAloneAndTheNextKeyGoesThere) {
    struct Cell {
        int row, column;
    };
    struct Typed {
        Cell cell;
        const char* text;
    };
    const struct {
        const char* document;
        const char* grid;
        std::vector<Typed> typed;  // the last two are the ones stepped through
    } grids[] = {
        // 国家部委拨款 and 市财政拨款 of 核定预算数, after a third source that keeps the total
        // from ever reading the digit typed at the end.
        {"N28", "Gridfinbudget", {{{2, 0}, "3"}, {{0, 0}, "1"}, {{1, 0}, "2"}}},
        // A member's 职务 and 工作单位.
        {"N28", "Gridfinmember", {{{1, 3}, "ab"}, {{1, 4}, "cd"}}},
        // A member's name and age: Tab from the age opens the title's list.
        {"A2", "GridPerson", {{{1, 0}, "Wu"}, {{1, 3}, "44"}}},
    };
    // "Z" Ctrl+Z, "Y" Ctrl+Y, "D" Down (the clerk's own move, nothing checked after it); the
    // cells the steps go to: 2 the last cell typed, 1 the one before it.
    const struct {
        const char* keys;
        std::vector<int> to;
    } runs[] = {{"Z", {2}}, {"ZZY", {2, 1, 1}}, {"ZDY", {2, 2}}};
    for (const auto& g : grids)
        for (const auto& r : runs) {
            SCOPED_TRACE(std::string(g.grid) + " " + r.keys);
            newDocument(g.document);
            fields::StringGrid& grid = this->grid(g.grid);
            for (const Typed& t : g.typed) {
                clickCell(grid, t.cell.row, t.cell.column);
                keyboard::type(QString::fromLatin1(t.text) + u'\t');
            }
            QStringList drawn, selected, current, to;
            for (const char* key = r.keys; *key; ++key) {
                if (*key == 'D') {
                    keyboard::press(Qt::Key_Down);
                    continue;
                }
                keyboard::press(*key == 'Z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                const nextkey::Seen seen = nextkey::seen(grid);
                drawn << seen.drawn;
                selected << seen.selected;
                current << seen.current;
                const Cell cell = g.typed[g.typed.size() - 3 + r.to[to.size()]].cell;
                to << nextkey::named(cell.row, cell.column);
            }
            EXPECT_EQ(drawn, to) << "drawn with a mark";
            EXPECT_EQ(selected, to) << "selected";
            EXPECT_EQ(current, to) << "current";
            EXPECT_EQ(nextkey::writtenByAKey(grid), to.last()) << "the next key";
        }
}

}  // namespace
