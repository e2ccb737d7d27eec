/*
 * Checks which menu items and tool buttons can be seen and used, and that a list tool button acts
 * through its menu item. A parameterised test compares a snapshot of the freshly started window
 * with a table, once per stored mode, and smaller tests look at the rest of the start-up state and
 * at a check run on a page without fields. The list test drives one window from an empty list
 * through adding, opening, moving and deleting, comparing groups of commands after each step.
 * Everything is read through the window that start() makes, so start() comes before any look at a
 * command.
 */
#include "AppFixture.h"
#include "ListWindow.h"
#include "app/OutputCommands.h"
#include "pages/PageFactory.h"
#include "pages/PlaceholderPage.h"

#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A unit window whose lists are made of small application items, each with its Word file.
class ListWindowCommands : public listwindow::ListWindow {
protected:
    // Returns the list's XML and also appends one file per title to files, under the same name the
    // item's XML carries. Two titles give c0.docx and c1.docx; the numbering begins again at 0
    // with each call.
    QString items(std::initializer_list<const char*> titles, QList<ZipArchive::MemberData>* files) {
        QStringList xml;
        int n = 0;
        for (const char* title : titles) {
            const QString companion = QStringLiteral("c%1.docx").arg(n++);
            xml << application(title, "申请人", companion.toUtf8().constData());
            files->append({companion, "c"});
        }
        return applicationList(xml);
    }
    void openList(std::initializer_list<const char*> titles) {
        QList<ZipArchive::MemberData> files;
        // A statement of its own, before the archive is made: items fills files, which the next
        // line reads.
        const QString list = items(titles, &files);
        open(archive(QStringLiteral("list.zip"), list, files));
    }
    void addProjects(std::initializer_list<const char*> titles) {
        QList<ZipArchive::MemberData> files;
        const QString list = items(titles, &files);
        add(archive(QStringLiteral("handed-in.zip"), list, files));
    }
    // Takes node 0 each round, since the one deleted before it is gone by then, and answers the
    // deletion with IdYes. The loop ends when nodes() is empty, so it relies on each N25 removing
    // a node.
    void deleteAll() {
        while (!nodes().isEmpty()) {
            click(node(0));
            run("N25", {Dialogs::IdYes});
        }
    }
};

// Visible and enabled after start-up, per mode: two characters each, '1' / '0', and '-'
// where the state does not matter (the enabled state of a hidden item).
struct Expected {
    const char* name;
    const char* personal;
    const char* unit;
    // The column for a stored mode that is neither "personal" nor "unit"; the capitalised "Unit"
    // below is such a value.
    const char* none;
};

// In the row of N6, "11" means shown and enabled in personal mode, and "0-" hidden in unit mode
// with the enabled state left unchecked. S1 with "10" is shown but off. The test walks this table,
// not the snapshot, so a command without a row here is not compared.
const Expected kAfterStartUp[] = {
    {"N1", "11", "11", "11"},     {"N6", "11", "0-", "11"},     {"A2", "11", "0-", "10"},
    {"T1", "11", "0-", "10"},     {"P2", "11", "0-", "10"},     {"N33", "11", "0-", "10"},
    {"N28", "11", "0-", "10"},    {"N18", "0-", "11", "11"},    {"A1", "0-", "11", "10"},
    {"T2", "0-", "11", "10"},     {"O1", "11", "11", "10"},     {"S1", "10", "10", "10"},
    {"N7", "10", "10", "10"},     {"N15", "10", "10", "10"},    {"C1", "11", "11", "11"},
    {"N2", "11", "11", "11"},     {"N11", "0-", "10", "10"},    {"N19", "0-", "10", "10"},
    {"N20", "0-", "10", "10"},    {"N21", "0-", "10", "10"},    {"N22", "0-", "10", "10"},
    {"P1", "10", "10", "10"},     {"L1", "10", "10", "10"},     {"E1", "10", "0-", "10"},
    {"N3", "11", "0-", "10"},     {"N31", "10", "0-", "10"},    {"N36", "10", "0-", "10"},
    {"M1", "0-", "11", "0-"},     {"N27", "0-", "10", "0-"},    {"N25", "0-", "10", "0-"},
    {"N24", "0-", "10", "0-"},    {"N4", "11", "11", "10"},     {"W1", "10", "10", "10"},
    {"I1", "10", "10", "10"},     {"Z1", "10", "10", "10"},     {"U1", "11", "11", "10"},
    {"N16", "11", "11", "11"},    {"N17", "11", "11", "11"},    {"N26", "0-", "11", "0-"},
    {"N30", "0-", "10", "0-"},    {"N32", "0-", "10", "0-"},    {"N34", "0-", "0-", "11"},
    {"N35", "0-", "0-", "11"},    {"N5", "11", "11", "11"},     {"C2", "11", "11", "11"},
    {"N13", "11", "11", "11"},    {"TBnew", "11", "11", "10"},  {"TBopen", "11", "11", "10"},
    {"TBsave", "10", "10", "10"}, {"TBclose", "11", "11", "11"}, {"TBcompress", "10", "0-", "10"},
    {"TBdecompress", "11", "0-", "10"}, {"TBcheck", "10", "0-", "10"}, {"TBfirst", "0-", "10", "10"},
    {"TBprior", "0-", "10", "10"}, {"TBpre", "10", "10", "10"}, {"TBnext", "10", "10", "10"},
    {"TBnextItem", "0-", "10", "10"}, {"TBlast", "0-", "10", "10"}, {"TBAddItem", "0-", "10", "0-"},
    {"TBDeleteItem", "0-", "10", "0-"}, {"TBtransfer", "10", "0-", "10"}, {"TBword", "10", "10", "10"},
    {"TBhelp", "11", "11", "11"},
};

struct ModeCase {
    const char* stored;
    // A pointer to a member of Expected: it picks the table column, so one test body serves the
    // three modes.
    const char* Expected::*column;
    const char* caption;
};

// GoogleTest finds this by the type's namespace and prints the stored mode in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.stored; }

class CommandsAfterStartUp : public AppFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CommandsAfterStartUp, MatchTheModesTable) {
    const ModeCase& mode = GetParam();
    start(QString::fromLatin1(mode.stored));
    EXPECT_EQ(window->caption(), QString::fromUtf8(mode.caption));
    const QMap<QString, CommandState> snapshot = window->commandSnapshot();
    for (const Expected& e : kAfterStartUp) {
        // Asserted first because value() on a missing key returns a default CommandState, which
        // would then be compared as if it were real.
        ASSERT_TRUE(snapshot.contains(QString::fromLatin1(e.name))) << e.name;
        const CommandState s = snapshot.value(QString::fromLatin1(e.name));
        // For the unit case and N6 this is "0-": visible must be false, and the second character
        // skips the enabled check.
        const char* want = e.*(mode.column);
        EXPECT_EQ(s.visible, want[0] == '1') << e.name << " visible";
        if (want[1] != '-') {
            EXPECT_EQ(s.enabled, want[1] == '1') << e.name << " enabled";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CommandsAfterStartUp,
    ::testing::Values(ModeCase{"personal", &Expected::personal, "Velmora市Sorvane计划青年项目信息录入系统2014年版-个人版"},
                      ModeCase{"unit", &Expected::unit, "Velmora市Sorvane计划青年项目信息录入系统2014年版-单位版"},
                      ModeCase{"Unit", &Expected::none, "Velmora市Sorvane计划项目信息录入系统"}),
    [](const auto& info) { return info.index == 0 ? "Personal" : info.index == 1 ? "Unit" : "NoMode"; });

TEST_F(AppFixture, UnitModeShowsTreeWiderWindowAndListNewMenu) {
    start(QStringLiteral("personal"));
    const int personalWidth = window->width();
    // The personal window is gone before the unit one starts; its width was kept for the
    // comparison below.
    window.reset();
    start(QStringLiteral("unit"));
    EXPECT_FALSE(window->projectTree()->isHidden());
    EXPECT_EQ(window->width(), personalWidth + window->projectTree()->width());
    EXPECT_TRUE(command("N11").checked);
    EXPECT_EQ(window->commandSet().toolButton(QStringLiteral("TBnew"))->menu(), window->commandSet().menu(QStringLiteral("N18")));
    // The state holds "Unit" for the stored "unit", while a stored "Unit" gives the window without
    // a mode.
    EXPECT_EQ(window->state().userType, QStringLiteral("Unit"));
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(AppFixture, PersonalModeDropsDownPersonalNewMenu) {
    start(QStringLiteral("personal"));
    EXPECT_TRUE(window->projectTree()->isHidden());
    EXPECT_EQ(window->commandSet().toolButton(QStringLiteral("TBnew"))->menu(), window->commandSet().menu(QStringLiteral("N6")));
    EXPECT_EQ(window->state().userType, QStringLiteral("Personal"));
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_TRUE(child("suiImagePanel5")->isVisible());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(AppFixture, StartUpSetsStateAndRunsOnce) {
    start(QStringLiteral("personal"));
    const DocumentState& s = window->state();
    EXPECT_FALSE(s.docModified);
    EXPECT_EQ(s.curPage, 0);
    EXPECT_TRUE(window->helpFile().endsWith(QStringLiteral("NorvikHhelp.html")));
    EXPECT_TRUE(s.codeHelpFile.endsWith(QStringLiteral("code_hlp.html")));
    EXPECT_EQ(s.workXmlPath, QDir(work.path()).filePath(QStringLiteral("tempfiles/temp.xml")));
    // A second show does not run the start-up again.
    window->hide();
    // Start-up leaves page 0, as checked above, so a 4 that survives the second show proves it did
    // not run again. The window is hidden first because show() on a visible window does nothing.
    window->state().curPage = 4;
    window->show();
    EXPECT_EQ(window->state().curPage, 4);
}

// The list commands through a list's life, each step run as the user runs it. Expected
// per group of commands: the list routines' table (empty list; at the first; at the last),
// except where a command could not act there: the backward commands at the root node, the
// forward ones at the last project, and the save of a list that lost its last project.
TEST_F(ListWindowCommands, FollowTheListTableWhereTheyCanAct) {
    start(QStringLiteral("unit"));
    const struct Group {
        const char* name;
        QStringList commands;
    } groups[] = {
        {"check and export", {"W1", "I1", "Z1", "TBword"}},
        {"tree", {"N11"}},
        {"backward", {"TBfirst", "N19", "TBprior", "N20"}},
        {"forward", {"TBnextItem", "N21", "TBlast", "N22"}},
        {"add", {"TBAddItem", "N27"}},
        {"delete and export project", {"TBDeleteItem", "N25", "N24"}},
        {"save", {"S1", "N7", "TBsave"}},
        {"statistics", {"N30", "N32"}},
    };
    // One character per group, in the order above.
    const struct Step {
        std::function<void()> run;
        const char* name;
        // For the new list, "01001001" means that tree, add and statistics are on and the other
        // five groups off.
        const char* expected;
    } steps[] = {
        {[&] { action("A1")->trigger(); }, "new list", "01001001"},
        {[&] { addProjects({"甲"}); }, "one project added", "11101111"},         // forward: at the last
        {[&] { openList({"甲", "乙", "丙"}); }, "list opened", "11111111"},     // at the first project, shown
        {[&] { action("N22")->trigger(); }, "last", "11101111"},
        {[&] { action("N19")->trigger(); }, "first", "11111111"},
        {[&] { action("N20")->trigger(); }, "previous from the first", "11011111"},  // backward: at the root
        {[&] { deleteAll(); }, "every project deleted", "01001011"},  // save: the changed list is written
    };
    // The steps share one window and build on each other, so their order matters: "previous from
    // the first" needs the "first" step before it.
    for (const Step& step : steps) {
        step.run();
        // Each expected string needs as many characters as there are groups; a new group means a
        // new character in every step.
        for (size_t g = 0; g < std::size(groups); ++g)
            for (const QString& name : groups[g].commands)
                EXPECT_EQ(command(name.toLatin1().constData()).enabled, step.expected[g] == '1')
                    << step.name << ": " << groups[g].name << " " << name.toStdString();
    }
}

TEST_F(AppFixture, CommandsNotBuiltStayOffAndClaimNothing) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    for (const char* name : {"N31", "TBtransfer"})  // an application is shown: on once built
        EXPECT_TRUE(command(name).enabled) << name;
    window.reset();

    // A stand-in page has no fields to check: called from code, the check never reports success.
    const struct StandIn {
        StandIn() {
            setPageMakerForTests([](DocKind kind, DocumentState& state, QWidget* parent) -> DocumentPage* {
                return kind == DocKind::Apply ? new PlaceholderPage(kind, state, parent) : nullptr;
            });
        }
        ~StandIn() { setPageMakerForTests({}); }
    } standIn;
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    // Drops what the start and the new application may have shown, so the texts examined below
    // come from the check.
    dialogs->shown.clear();
    window->output().checkData();
    EXPECT_FALSE(dialogs->messageTexts().isEmpty());
    EXPECT_FALSE(dialogs->messageTexts().contains(QStringLiteral("数据合法性检查通过。")));
    window.reset();

}

TEST_F(ListWindowCommands, ListToolButtonsGoThroughTheirMenuItem) {
    start(QStringLiteral("unit"));
    openList({"甲", "乙"});
    action("N22")->trigger();  // at the last project the backward commands can act
    QToolButton* button = window->commandSet().toolButton(QStringLiteral("TBfirst"));
    ASSERT_TRUE(command("N19").enabled && button->isEnabled());
    // Counts the triggers of the menu item itself, which shows whether a click on the button went
    // through it.
    QSignalSpy firstItem(action("N19"), &QAction::triggered);
    // The right button runs the item too: the count goes from 0 to 1.
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(firstItem.count(), 1);
    action("N22")->trigger();
    // Switched off after the move to the last project, because a move can set the list commands'
    // states anew.
    action("N19")->setEnabled(false);  // the button itself stays on
    QTest::mouseClick(button, Qt::LeftButton);
    // Still 1: a disabled QAction does not emit triggered, so the click on the enabled button
    // ended at its menu item.
    EXPECT_EQ(firstItem.count(), 1);
}

}  // namespace
