// The open and save dialogs show each file's date and time of change whole in their 修改日期
// column, wide enough for the text it draws there.
#include "AppFixture.h"
#include "platform/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace {

constexpr int kDateColumn = 3;

// The rows of the dialog's detailed view whose date and time is drawn narrower than its text,
// as "row: text".
QStringList cutDates(QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no detailed view")};
    const QAbstractItemModel* model = view->model();
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 3; }))
        return {QStringLiteral("the folder's files are not shown")};
    QApplication::processEvents();
    QStringList cut;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex date = model->index(row, kDateColumn, view->rootIndex());
        const int drawn = view->visualRect(date).width();
        if (drawn < view->sizeHintForIndex(date).width())
            cut << QStringLiteral("%1: %2 in %3 pixels of %4").arg(row).arg(date.data().toString()).arg(drawn).arg(view->sizeHintForIndex(date).width());
    }
    return cut;
}

TEST(FileDialogColumns, TheDateOfChangeIsDrawnWholeInTheOpenAndSaveDialogs) {
    QTemporaryDir folder;
    const QDateTime times[] = {QDateTime(QDate(2026, 12, 17), QTime(9, 23, 45)), QDateTime(QDate(2028, 11, 28), QTime(20, 58, 58)),
                               QDateTime(QDate(2000, 1, 1), QTime(0, 0))};
    int n = 0;
    for (const QDateTime& time : times) {
        QFile file(folder.filePath(QStringLiteral("申请书%1.zip").arg(++n)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK");
        file.flush();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    Dialogs::install(std::make_unique<QtDialogs>());
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "open");
        QStringList cut{QStringLiteral("no file dialog")};
        whenModalShown([&cut](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            if (!dialog)
                return;
            // The detailed view, as the clerk chooses it by its button.
            if (auto* detail = dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton")))
                detail->click();
            cut = cutDates(dialog);
            dialog->reject();
        });
        Dialogs::rememberFolderOf(folder.filePath(QStringLiteral("x.zip")));
        if (save)
            Dialogs::get().saveFileName(QStringLiteral("保存"), QStringLiteral("申请书"), QStringLiteral("压缩文件 (*.zip)"));
        else
            Dialogs::get().openFileName(QStringLiteral("打开"), QStringLiteral("压缩文件 (*.zip)"));
        EXPECT_EQ(cut, QStringList()) << cut.join(u'\n').toStdString();
    }
    ScriptedDialogs::install();
}

}  // namespace
