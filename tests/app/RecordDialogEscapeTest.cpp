// A record typed into a record dialog is never given up by one key: Escape, or the window's
// close, over typed values asks first, and Escape at that question gives the dialog back as it
// was. 取消 chosen on purpose, or Escape over a form nothing was typed into, closes at once.
#include "KeyAnsweredBoxes.h"
#include "KeyboardWindow.h"
#include "pages/fields/DatePicker.h"
#include "pages/records/RecordGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kGiveUp = str("放弃在本窗口中填写的内容吗？");

// Every record grid of the completion report, the dialog its 添加 opens and the field it opens in.
struct RecordRoad {
    const char* grid;
    const char* dialog;
    const char* firstField;
};

const RecordRoad kRoads[] = {
    {"Gridfinpatent", "Formpatent", "patent_name"},
    {"Gridfinpaper", "FormPaper", "Paper_name"},
    {"Gridfinmeeting", "FormMeeting", "Meeting_title"},
    {"Gridfinliterature", "FormLiterature", "Literature_name"},
    {"GridfinUnpublish", "FormUnpublish", "Unpublish_title"},
    {"Gridfinequipment", "FormEquipment", "Equipment_name"},
    {"GridfinAfterImburse", "FormAfterImburse", "AfterImburse_name"},
};

class RecordDialogEscape : public KeyboardWindow {
protected:
    QDialog* openDialog() const { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }
    records::RecordGrid& grid(const RecordRoad& road) const {
        return *window->findChild<records::RecordGrid*>(str(road.grid));
    }
    // The road's dialog opened by its 添加, active, the keys in its first field.
    QDialog* openAdd(const RecordRoad& road) {
        window->findChild<QPushButton*>(str(road.grid) + QStringLiteral("_add"))->click();
        keyboard::settle();
        QDialog* dialog = openDialog();
        if (!dialog)
            return nullptr;
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        return dialog;
    }
    QList<ScriptedDialogs::Shown> answered(QList<Qt::Key> keys, const std::function<void()>& act) {
        return answeredByKeys(std::move(keys), act, dialogs);
    }
};

TEST_F(RecordDialogEscape, EscapeOverATypedRecordAsksAndEscapeThereKeepsTheDialogAsItWas) {
    newDocument("N28");
    for (const RecordRoad& road : kRoads) {
        SCOPED_TRACE(road.dialog);
        QDialog* dialog = openAdd(road);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), str(road.dialog));
        ASSERT_EQ(keyboard::focusedName(), str(road.firstField));
        keyboard::type(str("深海Pb测定"));
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_Left);  // the cursor inside the text: it stays there
        const int cursor = field->cursorPosition();

        // Escape, and the question backed out of by Escape: the dialog as it was.
        QList<ScriptedDialogs::Shown> shown = answered({Qt::Key_Escape}, [] { keyboard::press(Qt::Key_Escape); });
        ASSERT_EQ(shown.size(), 1) << "Escape closed the dialog and the typed record with it";
        EXPECT_EQ(shown[0].text, kGiveUp);
        ASSERT_EQ(openDialog(), dialog);
        EXPECT_EQ(field->text(), str("深海Pb测定"));
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->cursorPosition(), cursor);

        // The window's close asks the same; Enter answers its default, No.
        shown = answered({Qt::Key_Return}, [dialog] { closeByWindowSystem(dialog); });
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, kGiveUp);
        ASSERT_EQ(openDialog(), dialog) << "the window's close gave the typed record up";
        EXPECT_EQ(field->text(), str("深海Pb测定"));

        // Yes gives it up: the dialog closes and the grid stays without the record.
        dialogs->answers = {Dialogs::IdYes};
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_EQ(grid(road).recordRows(), 0);
    }
}

// The road the clerk took: a check's box closed by Escape, then Escape again in the dialog.
TEST_F(RecordDialogEscape, EscapeAfterACheckBoxClosedByEscapeAsksBeforeTheRecordGoes) {
    newDocument("N28");
    QDialog* dialog = openAdd(kRoads[0]);
    ASSERT_NE(dialog, nullptr);
    keyboard::type(str("一种深海沉积物重金属测定装置"));
    keyboard::tabTo(QStringLiteral("patent_inventor"));
    keyboard::type(str("李堃"));
    keyboard::tabTo(QStringLiteral("patent_ok"));
    const QList<ScriptedDialogs::Shown> shown = answered({Qt::Key_Escape, Qt::Key_Escape}, [] {
        keyboard::press(Qt::Key_Return);  // 确定: the check says what is missing
        keyboard::press(Qt::Key_Escape);  // and the clerk presses Escape once more
    });
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, str("申请国别没有填写！"));
    EXPECT_EQ(shown[1].text, kGiveUp);
    ASSERT_EQ(openDialog(), dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("patent_name"))->text(), str("一种深海沉积物重金属测定装置"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("patent_inventor"))->text(), str("李堃"));
}

// A value the row holds only once a box is ticked is typed work too: the proceedings' name is
// open before 是否有会议录 is ticked.
TEST_F(RecordDialogEscape, EscapeAsksOverAValueTheRowTakesOnlyOnceItsBoxIsTicked) {
    newDocument("N28");
    QDialog* dialog = openAdd(kRoads[2]);  // 学术会议文章
    ASSERT_NE(dialog, nullptr);
    keyboard::tabTo(QStringLiteral("Meeting_note"));
    keyboard::type(str("第五届海洋环境监测学术会议论文集"));
    const QList<ScriptedDialogs::Shown> shown = answered({Qt::Key_Escape}, [] { keyboard::press(Qt::Key_Escape); });
    ASSERT_EQ(shown.size(), 1) << "Escape closed the dialog and the proceedings' name typed with it";
    EXPECT_EQ(shown[0].text, kGiveUp);
    ASSERT_EQ(openDialog(), dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Meeting_note"))->text(), str("第五届海洋环境监测学术会议论文集"));
}

// A date half typed is typed work too: Escape asks, and backing out of the question keeps the
// half, so the next digit goes on in it.
TEST_F(RecordDialogEscape, EscapeOverADateHalfTypedAsksAndTheTypingGoesOn) {
    newDocument("N28");
    QDialog* dialog = openAdd(kRoads[0]);
    ASSERT_NE(dialog, nullptr);
    keyboard::tabTo(QStringLiteral("patent_applydate"));
    keyboard::type(QStringLiteral("201"));
    const QList<ScriptedDialogs::Shown> shown = answered({Qt::Key_Escape}, [] { keyboard::press(Qt::Key_Escape); });
    ASSERT_EQ(shown.size(), 1) << "Escape closed the dialog over the date being typed";
    ASSERT_EQ(openDialog(), dialog);
    keyboard::type(QStringLiteral("8"));
    EXPECT_TRUE(dialog->findChild<fields::DatePicker*>(QStringLiteral("patent_applydate"))->dateText().startsWith(
        QStringLiteral("2018-")));
}

TEST_F(RecordDialogEscape, CancelOrAnUntouchedFormClosesAtOnce) {
    newDocument("N28");
    for (const RecordRoad& road : kRoads) {
        SCOPED_TRACE(road.dialog);
        dialogs->shown.clear();
        ASSERT_NE(openAdd(road), nullptr);
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(openDialog(), nullptr) << "Escape over an untouched form stayed";

        ASSERT_NE(openAdd(road), nullptr);
        keyboard::type(str("草稿"));
        keyboard::tabTo(str(road.dialog).mid(4) + QStringLiteral("_cancal"));
        keyboard::press(Qt::Key_Space);
        EXPECT_EQ(openDialog(), nullptr) << "取消 stayed";
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(grid(road).recordRows(), 0);
    }
}

}  // namespace
