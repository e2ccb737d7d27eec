// Text dragged out of a memo and dropped onto another field: the drop is taken only when the
// field takes the text whole, and only then does the memo lose what was dragged out of it. A
// field that refuses the text, or would cut it at its limit, leaves both as they were and marks
// nothing.
#include "KeyboardWindow.h"
#include "pages/fields/GbkMemo.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

QString tooLong(const char* field, int bytes) {
    return str("字数超过限制！“%1”最多可填%2个字节（一个汉字占2个字节）。").arg(str(field)).arg(bytes);
}

class DroppedText : public KeyboardWindow {
protected:
    fields::GbkMemo& memo(const char* name) const {
        auto* m = window->findChild<fields::GbkMemo*>(QString::fromLatin1(name));
        EXPECT_NE(m, nullptr) << name;
        return *m;
    }
    // Drags what the memo has selected onto the target and drops it at the target's left edge,
    // as the mouse does in a text edit: the drag offers only a move, the target is told of it
    // as the window system tells it (enter, move, drop), and the memo then removes what it
    // dragged out only when the target took the drop as a move, as a text edit does once its
    // drag has ended.
    static void dragSelection(fields::GbkMemo& source, QWidget* target) {
        // The window system tells the widget under the mouse: a memo's is its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
            target = area->viewport();
        QMimeData dragged;
        dragged.setText(source.textCursor().selection().toPlainText());
        const QPoint at(4, target->height() / 2);
        QDragEnterEvent enter(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        if (drop.isAccepted() && drop.dropAction() == Qt::MoveAction) {
            QTextCursor cursor = source.textCursor();
            cursor.removeSelectedText();
        }
        keyboard::settle();
    }
};

// Memos, line fields, number fields, masked fields, lists and a grid's cell refuse what they
// cannot take whole: the memo the text came from keeps it, and the document stays unmodified.
TEST_F(DroppedText, ADropAFieldRefusesOrWouldCutStaysInTheMemo) {
    const QString longText = QString(250, QChar(0x6C34));  // 500 bytes
    const struct {
        const char* target;
        int row, column;  // of a grid's cell, whose editor F2 opens
        QString dragged;
        QStringList told;
    } cases[] = {
        {"EDpatentA1", -1, -1, str("两项"), {}},                                       // a count takes digits
        {"EDenglishtitle", -1, -1, longText, {tooLong("英文名称", 200)}},               // would be cut at 200 bytes
        {"Mmcontent", -1, -1, longText, {tooLong("主要研究内容", 300)}},                // a memo would cut it too
        {"CBoxproperty", -1, -1, str("应用研究"), {}},                                 // begins no item of the list
        {"FMEapplydate", -1, -1, str("2015年3月1日"), {}},                             // no date of the mask
        {"GridPerson", 1, 3, str("三十"), {}},                                         // an age takes digits
        {"Gridbudgetdetail", 2, 3, QString(100, QChar(0x6C34)), {tooLong("计算依据", 160)}},  // a basis, 160 bytes
    };
    newApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        fields::GbkMemo& source = memo("Mmkeyproblem");
        source.setText(c.dragged + str("\n其余"));
        QTextCursor selection(source.document());
        selection.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, int(c.dragged.size()));
        source.setTextCursor(selection);
        QWidget* target = child(c.target);
        QString before;
        if (c.row >= 0) {
            fields::StringGrid& g = grid(c.target);
            clickCell(g, c.row, c.column);
            keyboard::press(Qt::Key_F2);
            target = QApplication::focusWidget();
            before = g.cell(c.row, c.column);
        } else {
            before = applyPage().fieldText(QString::fromLatin1(c.target));
            if (auto* combo = qobject_cast<QComboBox*>(target))
                target = combo->lineEdit();
        }
        window->state().docModified = false;
        dialogs->shown.clear();

        dragSelection(source, target);
        if (c.row >= 0)
            keyboard::press(Qt::Key_Return);
        EXPECT_EQ(source.text(), c.dragged + str("\r\n其余"));
        EXPECT_EQ(c.row >= 0 ? grid(c.target).cell(c.row, c.column) : applyPage().fieldText(QString::fromLatin1(c.target)),
                  before);
        EXPECT_FALSE(window->state().docModified);
        EXPECT_EQ(dialogs->messageTexts(), c.told);
    }
}

// A text the field takes whole moves: it leaves the memo and stands in the field, and the
// document is modified.
TEST_F(DroppedText, ATextTakenWholeMovesOutOfTheMemo) {
    newApplication();
    fields::GbkMemo& source = memo("Mmkeyproblem");
    source.setText(str("管网水质 预警"));
    QTextCursor selection(source.document());
    selection.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 4);
    source.setTextCursor(selection);
    applyPage().setFieldText(QStringLiteral("EDkeywords1"), QString());
    window->state().docModified = false;

    dragSelection(source, child("EDkeywords1"));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDkeywords1")), str("管网水质"));
    EXPECT_EQ(source.text(), str(" 预警"));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

}  // namespace
