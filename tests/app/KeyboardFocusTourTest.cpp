// The clerk sees the one place the keys go: a tour Tab by Tab through every stop of every page
// of each kind's document, of an institution's lists and of the record dialogs. At each stop the
// stop is drawn as it holds the keys and again once Tab has taken them on, and the two drawings
// differ by a mark a glance tells apart; a grid's stop is its current cell, editor open or not.
// And while a stop holds the keys, no other control of its window shows the full colour of a
// selection, the colour that says "the keys go here".
#include "FocusDrawn.h"
#include "KeyboardWindow.h"
#include "ListWindow.h"
#include "MenuKeys.h"
#include "pages/DocumentPage.h"
#include "pages/fields/FocusRouter.h"

#include <QDialog>
#include <QPainter>
#include <QSet>

namespace {

using focusdrawn::Mark;
using K = Qt::Key;

// The control a widget with the focus belongs to: itself or the nearest parent with a name of
// the program's own (an edit laid over a grid's cell belongs to the grid).
QWidget* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w;
    return nullptr;
}

// Where the keys go: a control, and in a grid the cell current in it.
struct Stop {
    QWidget* control = nullptr;
    fields::StringGrid* grid = nullptr;
    QPersistentModelIndex cell;

    static Stop now() {
        Stop stop;
        QWidget* focus = QApplication::focusWidget();
        stop.control = controlOf(focus);
        for (QWidget* w = focus; w && !stop.grid; w = w->parentWidget())
            stop.grid = qobject_cast<fields::StringGrid*>(w);
        if (stop.grid) {
            stop.control = stop.grid;
            stop.cell = stop.grid->currentIndex();
        }
        return stop;
    }
    bool operator==(const Stop& other) const { return control == other.control && cell == other.cell; }
    QString name() const {
        QString text = control ? control->objectName() : QStringLiteral("(nothing)");
        if (cell.isValid())
            text += QStringLiteral("[%1,%2]").arg(cell.row()).arg(cell.column());
        return text;
    }
    // The stop as the clerk sees it: the control, or the grid's cell with what lies over it.
    QImage drawing() const {
        if (!cell.isValid())
            return focusdrawn::drawing(control);
        return grid->viewport()->grab(grid->visualRect(cell)).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

size_t qHash(const Stop& stop, size_t seed = 0) { return qHashMulti(seed, stop.control, stop.cell.row(), stop.cell.column()); }

// Pixels of the window in the full colour of a selection, outside the control that holds the keys.
int selectionPixelsBeside(const Stop& stop) {
    QWidget* window = stop.control->window();
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        QPainter blank(&image);
        blank.fillRect(QRect(stop.control->mapTo(window, QPoint(0, 0)), stop.control->size()), Qt::black);
    }
    const QRgb full = window->palette().color(QPalette::Active, QPalette::Highlight).rgb() | 0xff000000;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels += line[x] == full;
    }
    return pixels;
}

// The controls beside the keys' place that show the full colour of a selection (a cursor's
// worth of pixels is none): named for a failure's message.
QString selectedBeside(const Stop& stop) {
    constexpr int kSome = 24;
    return selectionPixelsBeside(stop) > kSome ? QStringLiteral("the full selection colour beside ") + stop.name()
                                               : QString();
}

// From the stop with the keys, Tab after Tab until the keys come round to a stop of this round
// again (a page a move gave the keys to is no stop of Tab): each stop not seen before is drawn as
// the keys came to it and again once Tab took them on, and its window looked at for another
// selection.
void tourOnce(QSet<Stop>& seen, int steps = 2000) {
    QSet<Stop> round;
    Stop stop = Stop::now();
    for (int i = 0; stop.control && i < steps; ++i) {
        round.insert(stop);
        const bool fresh = !seen.contains(stop);
        QImage withKeys;
        if (fresh) {
            seen.insert(stop);
            withKeys = stop.drawing();
            const QString beside = selectedBeside(stop);
            EXPECT_TRUE(beside.isEmpty()) << beside.toStdString();
        }
        keyboard::press(Qt::Key_Tab);
        const Stop next = Stop::now();
        if (next == stop) {
            ADD_FAILURE() << "Tab does not leave " << stop.name().toStdString();
            return;
        }
        if (fresh) {
            const Mark mark = focusdrawn::markOf(withKeys, stop.drawing());
            EXPECT_TRUE(mark.seen()) << stop.name().toStdString() << ": " << mark;
        }
        if (round.contains(next))
            return;
        stop = next;
    }
    ADD_FAILURE() << "the keys did not come back to where Tab began";
}

// Every page of the document shown, each entered by a page move.
void tourEveryPage(DocumentPage& page, QSet<Stop>& seen) {
    for (qsizetype p = 0; p < page.panels().size(); ++p) {
        SCOPED_TRACE(p + 1);
        tourOnce(seen);
        menukeys::command({K::Key_V, K::Key_L});  // 视图 → 下一页
    }
}

class KeyboardFocusTour : public KeyboardWindow {};

TEST_F(KeyboardFocusTour, EveryStopOfEveryPageOfEachKind) {
    const struct {
        const char* command;
        DocKind kind;
    } kinds[] = {{"A2", DocKind::Apply},       {"T1", DocKind::Task},         {"P2", DocKind::MidCheck},
                 {"N33", DocKind::CheckApply}, {"N28", DocKind::FinishReporting}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.command);
        newDocument(kind.command);
        QSet<Stop> seen;
        tourEveryPage(*window->page(kind.kind), seen);
    }
}

// The record dialogs of a report, each opened by its grid's 添加.
TEST_F(KeyboardFocusTour, EveryStopOfEachRecordDialog) {
    newDocument("N28");
    const char* const grids[] = {"Gridfinpatent",    "Gridfinpaper",      "Gridfinmeeting",     "Gridfinliterature",
                                 "GridfinUnpublish", "Gridfinequipment", "GridfinAfterImburse"};
    for (const char* grid : grids) {
        SCOPED_TRACE(grid);
        keyboard::tabTo(QString::fromLatin1(grid) + QStringLiteral("_add"));
        keyboard::press(Qt::Key_Space);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QSet<Stop> seen;
        tourOnce(seen, 200);
        dialog->reject();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        keyboard::settle();
    }
}

// 合作单位 opens a cell's editor as Tab enters it: an empty cell entered so is framed as a
// current cell is, not marked by a caret alone.
TEST_F(KeyboardFocusTour, AnEmptyCellTabOpensIsFramed) {
    newDocument("A2");
    fields::StringGrid& counits = grid("GridCounitCondition");
    for (int r = counits.fixedRows(); r < counits.rowCount(); ++r)
        for (int c = counits.fixedColumns(); c < counits.columnCount(); ++c)
            counits.setCell(r, c, QString());
    for (int i = 0; i < 300 && !counits.isAncestorOf(QApplication::focusWidget()); ++i)
        keyboard::press(Qt::Key_Tab);
    const Stop empty = Stop::now();
    ASSERT_EQ(empty.grid, &counits);
    ASSERT_NE(QApplication::focusWidget(), &counits) << "no editor opened on the cell";
    ASSERT_TRUE(counits.cell(empty.cell.row(), empty.cell.column()).isEmpty());
    const QImage withKeys = empty.drawing();
    keyboard::press(Qt::Key_Tab);
    ASSERT_NE(Stop::now(), empty);
    const Mark mark = focusdrawn::markOf(withKeys, empty.drawing());
    EXPECT_TRUE(mark.seen()) << mark;
}

class KeyboardFocusTourOfLists : public listwindow::ListWindow {};

// The institution's lists of applications and of task contracts, two projects in each.
TEST_F(KeyboardFocusTourOfLists, EveryStopOfEveryPageOfEachList) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    run("A1");
    add(archive(QStringLiteral("a.zip"), completeApplication("甲", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    add(archive(QStringLiteral("b.zip"), completeApplication("乙", "李四", "b.docx"), {{QStringLiteral("b.docx"), "b"}}));
    keyboard::settle();
    {
        SCOPED_TRACE("A1");
        QSet<Stop> seen;
        tourEveryPage(*window->page(DocKind::Apply), seen);
    }
    run("T2", {Dialogs::IdNo});  // the list of applications is not kept
    for (const char* title : {"水系统韧性", "海绵城市"})
        add(archive(QString::fromUtf8(title) + QStringLiteral(".zip"),
                    QStringLiteral("<tasksheet><kind>青年项目</kind><title>%1</title></tasksheet>").arg(QString::fromUtf8(title))));
    keyboard::settle();
    SCOPED_TRACE("T2");
    QSet<Stop> seen;
    tourEveryPage(*window->page(DocKind::Task), seen);
}

}  // namespace
