// The focus can always be seen: wherever the keyboard's keys go next, that control draws its
// focus (a focus frame, a button drawn as holding the focus), whether a Tab brought the focus
// there or the program put it there.
#include "FocusDrawn.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "RealMessageBoxes.h"
#include "app/StartForm.h"
#include "pages/DocumentPage.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

using K = Qt::Key;

// The control with the focus drawn now and again once the key has taken the focus elsewhere.
focusdrawn::Mark markOfFocus(Qt::Key away = Qt::Key_Tab) {
    QWidget* control = QApplication::focusWidget();
    if (!control)
        return {};
    const QImage withFocus = focusdrawn::drawing(control);
    keyboard::press(away);
    EXPECT_NE(QApplication::focusWidget(), control) << "the focus stayed";
    return focusdrawn::markOf(withFocus, focusdrawn::drawing(control));
}

bool focusIn(const QWidget* window) {
    return QTest::qWaitFor([window] { return window->isAncestorOf(QApplication::focusWidget()); });
}

// The start form's choice, preselected or not: the keyboard sees which one Space would choose.
TEST(FocusShown, OnTheStartFormsChoice) {
    for (const char* stored : {"personal", "unit", ""}) {
        SCOPED_TRACE(stored);
        Settings::setUserType(QString::fromLatin1(stored));
        StartForm form;
        form.show();
        form.activateWindow();
        ASSERT_TRUE(focusIn(&form));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(qobject_cast<QRadioButton*>(focus), nullptr) << keyboard::focusedName().toStdString();
        const focusdrawn::Mark mark = markOfFocus();
        EXPECT_TRUE(mark.seen()) << mark;
    }
}

// The start form's 确认, its default button, shows whether the keys are on it: drawn with the
// focus on it and with the focus on the choice before it (where Enter would press it all the same).
TEST(FocusShown, OnTheStartFormsDefaultButton) {
    Settings::setUserType(QStringLiteral("personal"));
    StartForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(focusIn(&form));
    ASSERT_NE(qobject_cast<QRadioButton*>(QApplication::focusWidget()), nullptr) << keyboard::focusedName().toStdString();
    auto* confirm = form.findChild<QPushButton*>(QStringLiteral("suiButton1"));
    ASSERT_NE(confirm, nullptr);
    const QImage without = focusdrawn::drawing(confirm);
    keyboard::tabTo(QStringLiteral("suiButton1"), 4);
    ASSERT_EQ(QApplication::focusWidget(), confirm);
    const focusdrawn::Mark mark = focusdrawn::markOf(focusdrawn::drawing(confirm), without);
    EXPECT_TRUE(mark.seen()) << mark;
}

class FocusShownWindow : public KeyboardWindow {};

// The main window opens with the focus on 新建, where Space drops its menu down.
TEST_F(FocusShownWindow, OnTheButtonTheMainWindowOpensWith) {
    startActive();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TBnew"));
    const focusdrawn::Mark mark = markOfFocus();
    EXPECT_TRUE(mark.seen()) << mark;
}

// A message box opens on a button, and shows it.
TEST_F(FocusShownWindow, OnTheButtonAMessageBoxOpensWith) {
    startActive();
    auto real = std::make_unique<RealMessageBoxes>();
    RealMessageBoxes& boxes = *real;
    Dialogs::install(std::move(real));
    focusdrawn::Mark mark;
    whenModalShown([&](QWidget* box) {
        box->activateWindow();
        if (!focusIn(box))
            return;
        mark = markOfFocus();  // on to the box's other button
        keyboard::press(Qt::Key_Escape);  // No: the program goes on
    });
    menukeys::command({K::Key_F, K::Key_E});  // 文件 → 退出: "确定退出？"
    const qsizetype realBoxes = boxes.shown.size();
    dialogs = &ScriptedDialogs::install();  // the real boxes are gone with this
    ASSERT_EQ(realBoxes, 1);
    EXPECT_TRUE(mark.seen()) << mark;
    EXPECT_TRUE(window->isVisible());
}

// Shift+Tab from the page's first field goes to the project tree, which shows its focus; the
// page's scroll box is no stop of Tab.
TEST_F(FocusShownWindow, InTheProjectTreeReachedByShiftTab) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    menukeys::command({K::Key_F, K::Key_N, K::Key_A});  // 文件 → 新建单位项目文档 → 项目申请书
    const QString zip = out.filePath(QStringLiteral("a.zip"));
    ZipArchive::write(zip, {{QStringLiteral("doc.xml"),
                             "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                 TextCodec::toGbk(completeapplication::storedItem(QStringLiteral("甲"), QStringLiteral("张三"),
                                                                                   QStringLiteral("a.docx")))},
                            {QStringLiteral("a.docx"), "a"}});
    dialogs->fileAnswers << zip;
    menukeys::command({K::Key_M, K::Key_A});  // 项目处理 → 添加个人文档
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDkind"));  // the page's first field
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    const focusdrawn::Mark mark = markOfFocus();
    EXPECT_TRUE(mark.seen()) << mark;
}

// A page move to a panel where nothing takes the focus gives it to the page, which shows it.
TEST_F(FocusShownWindow, OnAPageWhereNoFieldTakesIt) {
    newDocument("N28");
    for (int page = 1; page <= 8; ++page)
        menukeys::command({K::Key_V, K::Key_L});  // 视图 → 下一页, to the last page
    QScrollArea* box = window->page(DocKind::FinishReporting)->scrollBox();
    ASSERT_EQ(QApplication::focusWidget(), box) << keyboard::focusedName().toStdString();
    const focusdrawn::Mark mark = markOfFocus();
    EXPECT_TRUE(mark.seen()) << mark;
}

// After the delete question of the institution's list, answered either way and asked from the
// tree or from a field of the project shown, the keys go on in the project tree, at the node
// of the project shown, which shows its focus: the real question box takes the focus while it
// is asked, as it does for the clerk.
TEST_F(FocusShownWindow, InTheProjectTreeAfterTheDeleteQuestion) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    menukeys::command({K::Key_F, K::Key_N, K::Key_A});  // 文件 → 新建单位项目文档 → 项目申请书
    for (const char* applicant : {"甲", "乙", "丙", "丁"}) {
        const QString zip = out.filePath(QString::fromUtf8(applicant) + QStringLiteral(".zip"));
        const QString word = QString::fromUtf8(applicant) + QStringLiteral(".docx");
        ZipArchive::write(zip, {{QStringLiteral("doc.xml"),
                                 "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                     TextCodec::toGbk(completeapplication::storedItem(QString::fromUtf8(applicant),
                                                                                       QStringLiteral("张三"), word))},
                                {word, "a"}});
        dialogs->fileAnswers << zip;
        menukeys::command({K::Key_M, K::Key_A});  // 项目处理 → 添加个人文档
    }
    const struct {
        const char* from;
        Qt::Key answer;  // Y deletes, Escape keeps
        int projectsLeft;
    } cases[] = {
        {"TVproject", Qt::Key_Escape, 4}, {"TVproject", Qt::Key_Y, 3}, {"EDtitle", Qt::Key_Escape, 3},
        {"EDtitle", Qt::Key_Y, 2},        {"EDtitle", Qt::Key_Y, 1},   {"TVproject", Qt::Key_Y, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.answer == Qt::Key_Y ? " yes" : " no"));
        keyboard::tabTo(QString::fromLatin1(c.from));
        auto real = std::make_unique<RealMessageBoxes>();
        RealMessageBoxes& boxes = *real;
        Dialogs::install(std::move(real));
        whenModalShown([&](QWidget* box) {
            box->activateWindow();
            if (focusIn(box))
                keyboard::press(c.answer);
        });
        menukeys::command({K::Key_M, K::Key_D});  // 项目处理 → 删除个人文档
        const qsizetype asked = boxes.shown.size();
        dialogs = &ScriptedDialogs::install();  // the real boxes are gone with this
        ASSERT_EQ(asked, 1);
        window->activateWindow();  // the window system gives it back its activation
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        keyboard::settle();
        EXPECT_EQ(window->projectTree()->topLevelItem(0)->childCount(), c.projectsLeft);
        EXPECT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
        const QTreeWidgetItem* current = window->projectTree()->currentItem();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->text(0), c.projectsLeft ? window->selectedProjectTitle() : QString::fromUtf8("申请书"));
        const focusdrawn::Mark mark = markOfFocus();
        EXPECT_TRUE(mark.seen()) << mark;
    }
}

}  // namespace
