// The main window of the unit mode: its menus by the keyboard, and the project tree hidden
// and shown again.
#include "ListWindow.h"
#include "support/Keyboard.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

namespace {

using namespace listwindow;

// Alt and a menu's letter, sent where the keyboard's keys go.
void pressAltAnd(Qt::Key letter) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, letter, Qt::AltModifier);
    QApplication::processEvents();
}

class UnitWindow : public ListWindow {
protected:
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void closeMenus() const {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // The tree's two projects as the clerk sees them, neither selected (the root is), do not
    // read alike.
    void expectRowsDrawnApart() {
        click(tree()->topLevelItem(0));
        QApplication::processEvents();
        ASSERT_FALSE(node(0)->isSelected());
        ASSERT_FALSE(node(1)->isSelected());
        const QImage drawn = tree()->viewport()->grab().toImage();
        const QRect first = tree()->visualItemRect(node(0));
        const QRect second = tree()->visualItemRect(node(1));
        ASSERT_EQ(first.size(), second.size());
        EXPECT_NE(drawn.copy(first), drawn.copy(second)) << "both titles read alike";
    }
};

TEST_F(UnitWindow, AltAndAMenusLetterOpensThatMenu) {
    const struct {
        const char* mode;
        Qt::Key letter;
        const char* menu;
    } cases[] = {
        {"unit", Qt::Key_M, "M1"},      // 项目处理(&M)
        {"unit", Qt::Key_F, "N1"},      // 文件(&F)
        {"personal", Qt::Key_M, "N3"},  // 格式转换(&M)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        start(QString::fromLatin1(c.mode));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        pressAltAnd(c.letter);
        QMenu* menu = openMenu();
        EXPECT_EQ(menu ? menu->objectName() : QString(), QString::fromLatin1(c.menu));
        closeMenus();
    }
}

QSplitter* splitterOf(QWidget* tree) { return tree->window()->findChild<QSplitter*>(QStringLiteral("SplitterProject")); }

// Drags the handle between the tree and the pages by dx pixels, as the user does.
void dragTreeEdge(QSplitter* splitter, int dx) {
    QWidget* handle = splitter->handle(1);
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(dx, 0)), handle->mapToGlobal(QPointF(middle + QPoint(dx, 0))),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(dx, 0));
    QApplication::processEvents();
}

TEST_F(UnitWindow, TheTreeComesBackAsWideAsItWasDraggedAndTheWindowWhereItWas) {
    start(QStringLiteral("unit"));
    run("A1");
    window->move(60, 30);
    QApplication::processEvents();
    QSplitter* splitter = splitterOf(tree());
    ASSERT_NE(splitter, nullptr);
    const int designed = tree()->width();
    dragTreeEdge(splitter, 80);
    const int dragged = tree()->width();
    ASSERT_GT(dragged, designed + 40);
    const QRect before = window->geometry();

    run("N11");
    QApplication::processEvents();
    EXPECT_TRUE(tree()->isHidden());
    EXPECT_EQ(window->geometry(), QRect(before.topLeft(), QSize(before.width() - dragged, before.height())));

    run("N11");
    QApplication::processEvents();
    EXPECT_FALSE(tree()->isHidden());
    EXPECT_EQ(tree()->width(), dragged);
    EXPECT_EQ(window->geometry(), before);
}

// Two projects whose titles begin alike are told apart in the tree: it widens to show each title
// whole, the window growing by as much so the pages keep their width, and each node's tooltip is
// its whole title. Ctrl+Right and Ctrl+Left in the tree move its edge a step, as a drag does, and
// never make it narrower than it starts.
TEST_F(UnitWindow, TheTreeTellsProjectsApartWhoseTitlesBeginAlike) {
    start(QStringLiteral("unit"));
    run("A1");
    const int pagesWidth = window->width() - tree()->width();
    const int startWidth = tree()->width();
    const QString titles[] = {str("城市内涝积水监测预警系统研究"), str("城市内涝积水排放调度平台研发")};
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("城市内涝积水监测预警系统研究", "李四", "b.docx"),
                                  application("城市内涝积水排放调度平台研发", "王五", "c.docx")}),
                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}}));
    ASSERT_EQ(nodes(), (QStringList{titles[0], titles[1]}));
    QApplication::processEvents();
    EXPECT_EQ(window->width() - tree()->width(), pagesWidth);

    expectRowsDrawnApart();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(node(i)->toolTip(0), titles[i]);

    ASSERT_EQ(QApplication::focusWidget(), tree());
    const int fitted = tree()->width();
    keyboard::press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(tree()->width(), fitted);
    for (int i = 0; i < 40; ++i)
        keyboard::press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(tree()->width(), startWidth);
    // The keys chose no other node and folded nothing.
    EXPECT_TRUE(tree()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(tree()->topLevelItem(0)->isExpanded());
}

// Titles alike for longer than the tree grows to read apart by their ends: a title is cut in
// its middle.
TEST_F(UnitWindow, TitlesAlikeForLongerThanTheTreeReadApartByTheirEnds) {
    start(QStringLiteral("unit"));
    run("A1");
    const QString title = str("城市内涝积水监测预警与排水管网实时调度系统研究及示范（一期）");
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("城市内涝积水监测预警与排水管网实时调度系统研究及示范（一期）", "李四", "b.docx"),
                                  application("城市内涝积水监测预警与排水管网实时调度系统研究及示范（二期）", "王五", "c.docx")}),
                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}}));
    QApplication::processEvents();
    ASSERT_LT(tree()->viewport()->width(), tree()->fontMetrics().horizontalAdvance(title)) << "a title must be wider than the tree";
    expectRowsDrawnApart();
}

// A title longer than the tree is cut there, and its tooltip shows it to the mouse alone: the
// whole title of the project the keys are on is shown under the tree, line by line, as the keys
// move from project to project.
TEST_F(UnitWindow, TheWholeTitleOfTheProjectTheKeysAreOnShowsUnderTheTree) {
    start(QStringLiteral("unit"));
    run("A1");
    const QString titles[] = {str("城市内涝积水监测预警与排水管网实时调度系统研究及示范（一期）"),
                              str("城市内涝积水监测预警与排水管网实时调度系统研究及示范（二期）")};
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("城市内涝积水监测预警与排水管网实时调度系统研究及示范（一期）", "李四", "b.docx"),
                                  application("城市内涝积水监测预警与排水管网实时调度系统研究及示范（二期）", "王五", "c.docx")}),
                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}}));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_LT(tree()->viewport()->width(), tree()->fontMetrics().horizontalAdvance(titles[0])) << "a title must be wider than the tree";
    // Into the tree by the keys, then from project to project.
    for (int i = 0; i < 50 && keyboard::focusedName() != QStringLiteral("TVproject"); ++i)
        keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    const Qt::Key moves[] = {tree()->currentItem() == node(1) ? Qt::Key_Up : Qt::Key_Down,
                             tree()->currentItem() == node(1) ? Qt::Key_Down : Qt::Key_Up};
    QStringList seen;
    for (Qt::Key move : moves) {
        keyboard::press(move);
        QApplication::processEvents();
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
        const QTreeWidgetItem* current = tree()->currentItem();
        ASSERT_TRUE(current == node(0) || current == node(1));
        const auto* shown = window->findChild<QLabel*>(QStringLiteral("LabelProjectTitle"));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), titles[current == node(0) ? 0 : 1]);
        seen << shown->text();
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << "the title is cut";
        const QRect under = QRect(shown->mapTo(window.get(), QPoint()), shown->size());
        const QRect treeShown = QRect(tree()->mapTo(window.get(), QPoint()), tree()->size());
        EXPECT_GE(under.top(), treeShown.bottom()) << "not under the tree";
        EXPECT_TRUE(window->rect().contains(under)) << "not in the window";
    }
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 2) << "the keys chose one project only";
}

// With the root chosen the page goes on showing its project, and the title under the tree is
// that project's: the first one after the open, the second one once it was chosen.
TEST_F(UnitWindow, TheRootChosenTheTitleUnderTheTreeIsThatOfTheProjectThePageShows) {
    start(QStringLiteral("unit"));
    run("A1");
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("海绵城市", "李四", "b.docx"), application("水系统韧性", "王五", "c.docx")}),
                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}}));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int i = 0; i < 50 && keyboard::focusedName() != QStringLiteral("TVproject"); ++i)
        keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    const auto* shown = window->findChild<QLabel*>(QStringLiteral("LabelProjectTitle"));
    ASSERT_NE(shown, nullptr);
    const struct {
        const char* name;
        QList<Qt::Key> keys;  // from the node the keys are on, to the root
        const char* title;
    } cases[] = {
        {"after the open", {Qt::Key_Up}, "海绵城市"},
        {"after the second project", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}, "水系统韧性"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Qt::Key key : c.keys)
            keyboard::press(key);
        ASSERT_EQ(tree()->currentItem(), tree()->topLevelItem(0));
        ASSERT_EQ(field("EDtitle"), str(c.title));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), str(c.title));
    }
}

TEST_F(UnitWindow, AMaximisedWindowStaysMaximisedWhileTheTreeIsHiddenAndShown) {
    start(QStringLiteral("unit"));
    run("A1");
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    const QRect maximised = window->geometry();
    const int treeWidth = tree()->width();

    for (bool shown : {false, true}) {
        run("N11");
        QApplication::processEvents();
        EXPECT_EQ(tree()->isHidden(), !shown);
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->geometry(), maximised);
    }
    EXPECT_EQ(tree()->width(), treeWidth);
}

// A title far longer than the tree is shown under it whole, wrapped line by line at the tree's
// width whatever it holds (long Latin words, one with no space), and the window keeps its width;
// closing the list takes the title away with the tree's nodes.
TEST_F(UnitWindow, ALongTitleWrapsWholeUnderTheTreeAndGoesWithTheList) {
    start(QStringLiteral("unit"));
    run("A1");
    const char* stored[] = {
        "面向超大城市复杂下垫面的城市内涝积水多源数据融合监测、智能预警与排水管网实时联合调度关键技术研究及示范应用",
        "基于 Transformer 与 Graph Neural Network 的城市内涝积水时空预测模型研究",
        "城市内涝积水监测预警系统研究（MultiSourceHeterogeneousSensorDataFusionPlatform）",
    };
    QStringList items;
    QList<ZipArchive::MemberData> files;
    for (int i = 0; i < 3; ++i) {
        const QByteArray companion = QByteArray::number(i) + ".docx";
        items << application(stored[i], "李四", companion.constData());
        files.append({QString::fromLatin1(companion), companion});
    }
    open(archive(QStringLiteral("list.zip"), applicationList(items), files));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::processEvents();
    const int windowWidth = window->width();
    for (int i = 0; i < 50 && keyboard::focusedName() != QStringLiteral("TVproject"); ++i)
        keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    const auto* shown = window->findChild<QLabel*>(QStringLiteral("LabelProjectTitle"));
    ASSERT_NE(shown, nullptr);
    // From the first project to the last by the keys.
    for (int i = 0; i < 5 && tree()->currentItem() != node(0); ++i)
        keyboard::press(Qt::Key_Up);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(stored[i]);
        if (i > 0)
            keyboard::press(Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(tree()->currentItem(), node(i));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), str(stored[i]));
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << "the title is cut below";
        // The widest piece the label's lines cannot break is as wide as it needs.
        EXPECT_LE(shown->minimumSizeHint().width(), shown->width()) << "a word of the title runs past the label's edge";
        EXPECT_EQ(window->width(), windowWidth) << "the title widened the window";
        EXPECT_LE(shown->width(), tree()->width());
    }

    run("N15");
    QApplication::processEvents();
    ASSERT_TRUE(nodes().isEmpty());
    EXPECT_TRUE(shown->isHidden() || shown->text().isEmpty()) << "the closed list's title stays: " << shown->text().toStdString();
}

}  // namespace
