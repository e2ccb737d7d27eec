// Wherever Tab takes the keys, the clerk sees it: every control Tab reaches, in each kind's
// document, in an institution's list and in the record dialogs, is drawn as it holds the focus
// and again once Tab has taken the focus on, and the two drawings differ by a mark a glance
// tells apart. The page buttons, the project tree, the memos and the grids are among them.
#include "FocusDrawn.h"
#include "KeyboardWindow.h"
#include "ListWindow.h"

#include <QDialog>

namespace {

using focusdrawn::Mark;

// The control a widget with the focus belongs to: itself or the nearest parent with a name of
// the program's own (an edit laid over a grid's cell belongs to the grid).
QWidget* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w;
    return nullptr;
}

struct Drawn {
    QString control;
    Mark mark;
};

// From the control with the focus, Tab after Tab (Ctrl+Tab leaves a grid from any cell) until
// the focus is back where it began: each control drawn as the focus came to it and again once
// the key took the focus on.
std::vector<Drawn> tabAround(int steps = 1000) {
    std::vector<Drawn> drawn;
    QWidget* const first = controlOf(QApplication::focusWidget());
    QWidget* control = first;
    for (int i = 0; control && i < steps; ++i) {
        const QImage withFocus = focusdrawn::drawing(control);
        const bool grid = qobject_cast<fields::StringGrid*>(control);
        keyboard::press(Qt::Key_Tab, grid ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* next = controlOf(QApplication::focusWidget());
        if (next == control) {
            ADD_FAILURE() << "Tab does not leave " << control->objectName().toStdString();
            break;
        }
        drawn.push_back({control->objectName(), focusdrawn::markOf(withFocus, focusdrawn::drawing(control))});
        if (next == first)
            return drawn;
        control = next;
    }
    ADD_FAILURE() << "the focus did not come back to where Tab began";
    return drawn;
}

// Every control drawn showed the focus; the named ones were among them.
void expectEverySeen(const std::vector<Drawn>& drawn, const QStringList& among) {
    QStringList reached;
    for (const Drawn& d : drawn) {
        reached << d.control;
        EXPECT_TRUE(d.mark.seen()) << d.control.toStdString() << ": " << d.mark;
    }
    for (const QString& name : among)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " never reached";
}

class KeyboardFocusMarks : public KeyboardWindow {};

TEST_F(KeyboardFocusMarks, EveryControlOfEachKindsDocument) {
    const struct {
        const char* command;
        QStringList among;  // the page buttons, memos and grids, a tool button
    } kinds[] = {
        {"A2", {"FB1", "FB10", "Mmcontent", "GridPerson", "Gridbudget", "GridTeamCondition", "CLBotherInfo", "TBnew"}},
        {"T1", {"FB1", "MMcontent0", "GridPerson0", "MMsupply", "TBsave"}},
        {"P2", {"FB1", "GridMidPaper", "MMMidEffect"}},
        {"N33", {"MMfinaProjectInfo", "GridfinaInformationList"}},
        {"N28", {"FB8", "Gridfinbudget", "Gridfinmember", "GridfinUnpublish", "MMfinexplain", "RBfinvalue1"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.command);
        newDocument(kind.command);
        expectEverySeen(tabAround(), kind.among);
    }
}

// The record dialogs of a report, each opened by its grid's 添加.
TEST_F(KeyboardFocusMarks, EveryControlOfEachRecordDialog) {
    newDocument("N28");
    const char* const grids[] = {"Gridfinpatent",    "Gridfinpaper",      "Gridfinmeeting",     "Gridfinliterature",
                                 "GridfinUnpublish", "Gridfinequipment", "GridfinAfterImburse"};
    for (const char* grid : grids) {
        SCOPED_TRACE(grid);
        keyboard::tabTo(QString::fromLatin1(grid) + QStringLiteral("_add"));
        keyboard::press(Qt::Key_Space);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        expectEverySeen(tabAround(100), {});
        dialog->reject();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        keyboard::settle();
    }
}

class KeyboardFocusMarksOfAList : public listwindow::ListWindow {};

TEST_F(KeyboardFocusMarksOfAList, EveryControlOfTheInstitutionsList) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    run("A1");
    add(archive(QStringLiteral("a.zip"), completeApplication("甲", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    add(archive(QStringLiteral("b.zip"), completeApplication("乙", "李四", "b.docx"), {{QStringLiteral("b.docx"), "b"}}));
    keyboard::settle();
    expectEverySeen(tabAround(), {QStringLiteral("TVproject"), QStringLiteral("FB1"), QStringLiteral("Mmcontent"),
                                  QStringLiteral("TBAddItem")});
}

}  // namespace
