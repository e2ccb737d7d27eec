// A name typed into the save dialog is the name written: quotes, brackets and blanks in it
// included. The real file dialog of the program is used, typed into key by key.
#include "CompleteApplication.h"
#include "PersonalWindow.h"
#include "platform/ui/QtDialogs.h"
#include "support/Typing.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// The scripted message boxes with the program's real save dialog.
class RealSaveDialog : public ScriptedDialogs {
protected:
    QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                            const QString& filter) override {
        shown.append({QStringLiteral("save"), title, proposedName, 0, filter, folder});
        return QtDialogs::saveFileDialog(title, folder, proposedName, filter);
    }
};

class TypedFileName : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        auto real = std::make_unique<RealSaveDialog>();
        dialogs = real.get();
        Dialogs::install(std::move(real));
    }
    // Types name into the save dialog once it is shown, over the name it proposes (kept in
    // proposed), and presses Enter; each key goes to the widget that has the focus.
    void typeIntoTheSaveDialog(const QString& name) {
        whenModalShown([this, name](QWidget* dialog) {
            if (!qobject_cast<QFileDialog*>(dialog))
                return;
            // As a window system does, the new dialog becomes the active window.
            dialog->activateWindow();
            if (!QTest::qWaitFor([dialog] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }))
                return;
            if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                proposed = field->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            for (QChar c : name)
                typeText(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    }
    QTemporaryDir out;
    QString proposed;
};

TEST_F(TypedFileName, QuotesInTheNameAreWrittenAsTyped) {
    startActive();
    Dialogs::rememberFolderOf(out.filePath(QStringLiteral("x.zip")));  // the dialog starts in out
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    window->state().docModified = true;
    const QString typed = QStringLiteral("申请书 王喆 (终稿) \"引号\" '单引号'.zip");
    typeIntoTheSaveDialog(typed);
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(proposed, QStringLiteral("申请书-李明"));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{typed});
    EXPECT_EQ(window->state().curFileName, out.filePath(typed));
}

// A name the file system cannot take, in any script, is the program's to refuse: the save
// dialog takes it, and the save says why, with "保存失败！", in one box.
TEST_F(TypedFileName, ANameTooLongGetsTheProgramsMessage) {
    startActive();
    Dialogs::rememberFolderOf(out.filePath(QStringLiteral("x.zip")));
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    for (const QString& typed : {QString(252, u'a') + QStringLiteral(".zip"), QString(90, u'长'), QStringLiteral("申请书") + QString(250, u'x')}) {
        SCOPED_TRACE(typed.toStdString());
        window->state().docModified = true;
        typeIntoTheSaveDialog(typed);
        dialogs->shown.clear();
        action("S1")->trigger();
        ASSERT_EQ(dialogs->messageTexts().size(), 1) << "the dialog kept the name to itself";
        const QString said = dialogs->messageTexts().first();
        EXPECT_TRUE(said.contains(QStringLiteral("文件名太长"))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("保存失败！"))) << said.toStdString();
        EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_TRUE(window->state().curFileName.isEmpty());
    }
}

}  // namespace
