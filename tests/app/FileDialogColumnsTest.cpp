// The open and save dialogs show every column of every file whole: its name, 体积, 类型 and
// 修改日期, each column wide enough for the text it draws there.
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

// The cells of the dialog's detailed view drawn narrower than their text, as "row, column: text".
QStringList cutCells(QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no detailed view")};
    const QAbstractItemModel* model = view->model();
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 3; }))
        return {QStringLiteral("the folder's files are not shown")};
    QApplication::processEvents();
    QStringList cut;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex cell = model->index(row, column, view->rootIndex());
            const int drawn = view->visualRect(cell).width();
            const int wanted = view->sizeHintForIndex(cell).width();
            if (drawn < wanted)
                cut << QStringLiteral("%1, %2: %3 in %4 pixels of %5").arg(row).arg(column).arg(cell.data().toString()).arg(drawn).arg(wanted);
        }
    return cut;
}

TEST(FileDialogColumns, EveryColumnIsDrawnWholeInTheOpenAndSaveDialogs) {
    QTemporaryDir folder;
    // Each with its date and time of change and its size.
    const struct {
        QDateTime time;
        qsizetype size;
    } files[] = {{QDateTime(QDate(2026, 12, 17), QTime(9, 23, 45)), 925},
                 {QDateTime(QDate(2028, 11, 28), QTime(20, 58, 58)), 1023 * 1024},
                 {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 2}};
    int n = 0;
    for (const auto& [time, size] : files) {
        QFile file(folder.filePath(QStringLiteral("申请书%1.zip").arg(++n)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'P'));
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
            cut = cutCells(dialog);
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
