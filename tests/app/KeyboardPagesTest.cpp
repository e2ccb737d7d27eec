// The focus follows the pages: a page move takes it into the first field of the page shown,
// a new document or an open puts it into the page's first field, and the view follows it. A
// code picker's field lets Tab pass without a change, opens its list by the keyboard and
// closes it when the focus leaves. Every key goes where the keyboard sends it.
#include "KeyboardWindow.h"
#include "ListWindow.h"
#include "MenuKeys.h"
#include "pages/fields/CodePanel.h"
#include "pages/fields/DatePicker.h"

#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <vector>

namespace {

class KeyboardPages : public KeyboardWindow {
protected:
    QScrollArea* scrollBox() const { return window->shownPage()->scrollBox(); }
    // True when the whole of the rectangle (in w's coordinates) lies in the page's view.
    bool inView(const QWidget* w, const QRect& rect) const {
        const QWidget* view = scrollBox()->viewport();
        return QRect(view->mapToGlobal(QPoint(0, 0)), view->size())
            .contains(QRect(w->mapToGlobal(rect.topLeft()), rect.size()));
    }
    // The widget that holds the focus is in the page's view (a grid: its current cell).
    bool focusInView() const {
        const QWidget* w = QApplication::focusWidget();
        if (!w)
            return false;
        if (w == scrollBox())
            return true;
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (auto* g = qobject_cast<const fields::StringGrid*>(p)) {
                const QRect cell = g->visualRect(g->currentIndex());
                return cell.isValid() ? inView(g->viewport(), cell) : inView(g, g->rect());
            }
        return inView(w, w->rect());
    }
    QString text(const char* field) const { return qobject_cast<QLineEdit*>(child(field))->text(); }
};

// 下一页 from the acceptance application's 申请验收日期: the arrows meant for the document list
// move in the list, and the date left behind keeps the day it showed.
TEST_F(KeyboardPages, ArrowsAfterAPageMoveGoToThePageShownNotToTheFieldLeftBehind) {
    newDocument("N33");
    auto* date = qobject_cast<fields::DatePicker*>(child("DTfinadate"));
    date->setFocus(Qt::TabFocusReason);  // the clerk is in 申请验收日期
    keyboard::settle();
    const QString before = date->dateText();
    menukeys::command({Qt::Key_V, Qt::Key_L});  // 视图 → 下一页
    EXPECT_TRUE(hasFocus("GridfinaInformationList")) << keyboard::focusedName().toStdString();
    EXPECT_TRUE(focusInView());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
        keyboard::press(key);
    EXPECT_EQ(date->dateText(), before);
    menukeys::command({Qt::Key_V, Qt::Key_P});  // back: the first field of the form
    EXPECT_TRUE(hasFocus("EDfinatitle")) << keyboard::focusedName().toStdString();
}

// Each page move by the keys of the menu, to the end and back, leaves the focus in the
// first field of the page shown, in view; a page where nothing takes the focus gives it to
// the page's scroll box.
TEST_F(KeyboardPages, EveryPageMoveTakesTheFocusIntoThePageShown) {
    const struct {
        const char* document;
        std::vector<const char*> firstFields;  // panel by panel
    } cases[] = {
        {"A2", {"EDkind", "EDtitle2", "GridPerson", "EDyear1", "GridEquipDetail", "suiButton1", "Mmkeyproblem",
                "MMGainFruit", "GridTeamCondition", "GridOtherNature", "EDannex1"}},
        {"T1", {"EDacceptID0", "EDtitle00", "GridPerson0", "EDyear10", "EDsampleKind0"}},
        {"P2", {"CBoxMidYear1", "RBMiddo1", "GridMidPatent", "GridMidOtherImburse"}},
        {"N33", {"EDfinatitle", "GridfinaInformationList"}},
        {"N28", {"EDfinacceptID1", "EDfintitle2", "MMfinproductionbrief", "EDfinpersonname1", "Gridfinpatent",
                 "Gridfinbudget", "Gridfinequipment", "EDfinexpert1", "SBFinishReporting"}},
    };
    for (const auto& c : cases) {
        newDocument(c.document);
        const int last = int(c.firstFields.size()) - 1;
        // To the last page and back to the first.
        for (int step = 1; step <= 2 * last; ++step) {
            const bool next = step <= last;
            const int shown = next ? step : 2 * last - step;
            SCOPED_TRACE(std::string(c.document) + (next ? " next to " : " back to ") + std::to_string(shown));
            menukeys::command({Qt::Key_V, next ? Qt::Key_L : Qt::Key_P});
            EXPECT_TRUE(hasFocus(c.firstFields[shown])) << keyboard::focusedName().toStdString();
            EXPECT_TRUE(focusInView());
        }
    }
}

// The view follows a grid's current cell down a grid taller than the view, and back up.
TEST_F(KeyboardPages, TheViewFollowsTheCurrentCell) {
    newApplication();
    window->resize(724, 420);
    menukeys::command({Qt::Key_V, Qt::Key_L});
    menukeys::command({Qt::Key_V, Qt::Key_L});  // 第2页: the member grid
    clickCell(grid("GridPerson"), 1, 0);
    const int rows = grid("GridPerson").rowCount();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
        for (int i = 1; i < rows; ++i) {
            keyboard::press(key);
            ASSERT_TRUE(hasFocus("GridPerson")) << keyboard::focusedName().toStdString();
            ASSERT_TRUE(focusInView()) << "row " << grid("GridPerson").currentRow();
        }
}

// A new document and an open by the keys of the menu leave the focus in the page's first
// field, where the keys typed next go.
TEST_F(KeyboardPages, ANewDocumentOrAnOpenPutsTheFocusIntoThePagesFirstField) {
    newApplication();
    const QString zip = out.filePath(QStringLiteral("apply.zip"));
    saveInto(zip, true);
    ASSERT_TRUE(QFile::exists(zip));
    action("N15")->trigger();  // closed: the window shows no document
    keyboard::settle();
    dialogs->shown.clear();

    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_C});  // 文件 → 新建 → 项目验收结题申请表
    EXPECT_TRUE(hasFocus("EDfinatitle")) << keyboard::focusedName().toStdString();
    keyboard::type(QStringLiteral("\t\t"));
    dialogs->fileAnswers << zip;
    menukeys::command({Qt::Key_F, Qt::Key_O});  // 打开
    EXPECT_TRUE(hasFocus("EDkind")) << keyboard::focusedName().toStdString();
    keyboard::type(QStringLiteral("\t\t\t"));
    ASSERT_TRUE(hasFocus("EDapplyer")) << keyboard::focusedName().toStdString();
    dialogs->fileAnswers << zip;
    menukeys::command({Qt::Key_F, Qt::Key_O});  // the same page again
    EXPECT_TRUE(hasFocus("EDkind")) << keyboard::focusedName().toStdString();
    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_A});  // 项目申请书
    EXPECT_TRUE(hasFocus("EDkind")) << keyboard::focusedName().toStdString();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

// The institution goes through its projects in the tree by the keyboard: an open puts the
// focus into the page, and a project shown from the tree leaves it in the tree.
class KeyboardList : public listwindow::ListWindow {
protected:
    static bool hasFocus(const QWidget* control) {
        const QWidget* w = QApplication::focusWidget();
        return w && (w == control || control->isAncestorOf(w));
    }
};

TEST_F(KeyboardList, AProjectShownFromTheTreeLeavesTheFocusInTheTree) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    open(archive(QStringLiteral("list.zip"), applicationList({application("A", "甲", ""), application("B", "乙", "")})));
    EXPECT_TRUE(hasFocus(child("EDkind"))) << keyboard::focusedName().toStdString();
    click(node(0));
    for (const auto& [key, title] : {std::pair{Qt::Key_Down, "B"}, {Qt::Key_Up, "A"}}) {
        keyboard::press(key);
        EXPECT_EQ(field("EDtitle"), QString::fromLatin1(title));
        EXPECT_TRUE(hasFocus(tree())) << keyboard::focusedName().toStdString();
    }
}

}  // namespace
