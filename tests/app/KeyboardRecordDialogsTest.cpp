// A report's record grids by the keyboard: Enter on a record dialog's focused button presses
// it, the record just added is the one 修改 and 删除 act on, and the delete question names it
// and says No to Enter.
#include "KeyboardWindow.h"
#include "RealMessageBoxes.h"
#include "pages/records/RecordGrid.h"

#include <QDialog>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardRecordDialogs : public KeyboardWindow {
protected:
    QDialog* openDialog() const { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }
    // From the unpublished works' 添加, which has the focus: a record of this title through
    // its dialog, left by key on 确定 (Enter or Space).
    void addUnpublished(const char* title, Qt::Key onOk) {
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("GridfinUnpublish_add"));
        keyboard::press(Qt::Key_Space);
        ASSERT_NE(openDialog(), nullptr);
        keyboard::type(str(title));
        keyboard::tabTo(QStringLiteral("Unpublish_ok"));
        keyboard::press(onOk);
    }
    records::RecordGrid& unpublished() const {
        return *window->findChild<records::RecordGrid*>(QStringLiteral("GridfinUnpublish"));
    }
    // A new completion report, the keyboard on the unpublished works' 添加.
    void reachUnpublishedAdd() {
        newDocument("N28");
        clickCell(grid("GridfinUnpublish"), 1, 1);
        keyboard::press(Qt::Key_Tab);
    }
};

TEST_F(KeyboardRecordDialogs, EnterOnAFocusedButtonPressesIt) {
    reachUnpublishedAdd();
    addUnpublished("管网水质评价", Qt::Key_Return);
    EXPECT_EQ(openDialog(), nullptr) << "Enter on 确定 left the dialog open";
    EXPECT_EQ(unpublished().cell(1, 1), str("管网水质评价"));
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridfinUnpublish_add"));

    keyboard::press(Qt::Key_Space);
    ASSERT_NE(openDialog(), nullptr);
    keyboard::type(str("草稿"));
    keyboard::tabTo(QStringLiteral("Unpublish_cancal"));
    keyboard::press(Qt::Key_Return);
    EXPECT_EQ(openDialog(), nullptr) << "Enter on 取消 left the dialog open";
    EXPECT_EQ(unpublished().recordRows(), 1);
}

// The same in the form that edits a report's Word file: Enter on 放弃修改 closes it.
TEST_F(KeyboardRecordDialogs, EnterOnAFocusedButtonOfTheEditFormPressesIt) {
    newDocument("N28");
    bool onItsButton = false, closedByEnter = false;
    whenModalShown([&](QWidget* form) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }));
        keyboard::tabTo(QStringLiteral("suiButton4"), 10);  // 放弃修改
        onItsButton = form->isAncestorOf(QApplication::focusWidget());
        keyboard::press(Qt::Key_Return);
        closedByEnter = !form->isVisible();
    });
    QTest::mouseClick(child("suiButton4"), Qt::LeftButton);  // the page's 编辑技术报告
    EXPECT_TRUE(onItsButton);
    EXPECT_TRUE(closedByEnter);
}

// Enter on a page's focused button presses it, as Space does and as in the dialogs: 添加 and
// 修改 open their record's dialog, 删除 asks, 编辑文档 opens the Word file's form.
TEST_F(KeyboardRecordDialogs, EnterOnAPagesFocusedButtonPressesIt) {
    reachUnpublishedAdd();
    keyboard::press(Qt::Key_Return);
    ASSERT_NE(openDialog(), nullptr) << "Enter on 添加 opened nothing";
    keyboard::type(str("第一篇"));
    keyboard::tabTo(QStringLiteral("Unpublish_ok"));
    keyboard::press(Qt::Key_Return);
    ASSERT_EQ(unpublished().recordRows(), 1);

    keyboard::tabTo(QStringLiteral("GridfinUnpublish_change"));
    keyboard::press(Qt::Key_Return);
    ASSERT_NE(openDialog(), nullptr) << "Enter on 修改 opened nothing";
    keyboard::tabTo(QStringLiteral("Unpublish_cancal"));
    keyboard::press(Qt::Key_Return);
    ASSERT_EQ(openDialog(), nullptr);

    keyboard::tabTo(QStringLiteral("GridfinUnpublish_delete"));
    dialogs->shown.clear();
    keyboard::press(Qt::Key_Return);  // the scripted box says No
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("您确认删除当前的文章信息“第一篇”吗！")});

    QTest::mouseClick(child("MMfinattitude"), Qt::LeftButton, {}, QPoint(8, 8));  // the opinion before it
    keyboard::settle();
    keyboard::tabTo(QStringLiteral("suiButton4"), 10);  // 编辑文档 of the technical report
    bool formOpened = false;
    whenModalShown([&](QWidget* form) {
        formOpened = true;
        form->close();
    });
    keyboard::press(Qt::Key_Return);
    EXPECT_TRUE(formOpened) << "Enter on 编辑文档 opened nothing";
}

// The dialog of a record (修改) opens in its first field with the record's text selected: what
// is typed or pasted there replaces it, as after Tab.
TEST_F(KeyboardRecordDialogs, TheDialogOfARecordOpensWithItsFirstFieldSelected) {
    reachUnpublishedAdd();
    addUnpublished("第一篇", Qt::Key_Space);
    for (const bool pasted : {false, true}) {
        const QString title = pasted ? str("供水管网水质评价方法") : str("管网水质评价");
        keyboard::tabTo(QStringLiteral("GridfinUnpublish_change"));
        keyboard::press(Qt::Key_Space);
        ASSERT_NE(openDialog(), nullptr);
        if (pasted)
            keyboard::paste(title);
        else
            keyboard::type(title);
        keyboard::tabTo(QStringLiteral("Unpublish_ok"));
        keyboard::press(Qt::Key_Space);
        EXPECT_EQ(unpublished().cell(1, 1), title);
    }
}

TEST_F(KeyboardRecordDialogs, TheRecordAddedIsCurrentAndItsDeleteQuestionNamesIt) {
    reachUnpublishedAdd();
    addUnpublished("第一篇", Qt::Key_Space);
    addUnpublished("第二篇", Qt::Key_Space);
    ASSERT_EQ(unpublished().recordRows(), 2);
    EXPECT_EQ(unpublished().currentRow(), 2);

    keyboard::tabTo(QStringLiteral("GridfinUnpublish_delete"));
    dialogs->shown.clear();
    keyboard::press(Qt::Key_Space);  // the scripted box says No
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].text, str("您确认删除当前的文章信息“第二篇”吗！"));
    EXPECT_EQ(dialogs->shown[0].caption, str("提示"));
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::YesNo | Dialogs::IconInformation | Dialogs::DefaultButton2);

    // The real box: Enter, as it comes, answers No and nothing is deleted.
    auto real = std::make_unique<RealMessageBoxes>();
    RealMessageBoxes& boxes = *real;
    Dialogs::install(std::move(real));
    whenModalShown([](QWidget* box) {
        box->activateWindow();
        if (QTest::qWaitFor([box] { return QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget()); }))
            keyboard::press(Qt::Key_Return);
    });
    keyboard::press(Qt::Key_Space);
    const qsizetype realBoxes = boxes.shown.size();
    dialogs = &ScriptedDialogs::install();  // no real box after this; the real ones are gone
    ASSERT_EQ(realBoxes, 1);
    EXPECT_EQ(unpublished().recordRows(), 2);
    EXPECT_EQ(unpublished().cell(2, 1), str("第二篇"));
}

}  // namespace
