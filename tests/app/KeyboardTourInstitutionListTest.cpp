// An institution's list made by the keyboard alone: a new list, two applicants' files added,
// one of them chosen in the project tree and deleted, the project list and the statistics
// shown and saved as workbooks, the list saved and the other project exported to Word. Every
// key goes where the keyboard sends it; only the file dialogs' names are scripted.
#include "KeyboardTour.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "app/StatisticsWindow.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

using K = Qt::Key;

// An applicant's document file: a complete application and its Word file.
QString applicantFile(const QTemporaryDir& out, const char* title, const char* applicant, const char* companion) {
    QFile word(QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"));
    EXPECT_TRUE(word.open(QIODevice::ReadOnly));
    const QString xml = completeapplication::storedItem(str(title), str(applicant), QString::fromLatin1(companion));
    const QString zip = out.filePath(str(applicant) + QStringLiteral(".zip"));
    ZipArchive::write(zip, {{QStringLiteral("doc.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)},
                            {QString::fromLatin1(companion), word.readAll()}});
    return zip;
}

QStringList nodes(const MainWindow& window) {
    QStringList captions;
    const QTreeWidgetItem* root = window.projectTree()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        captions << root->child(i)->text(0);
    return captions;
}

// A statistics command by its letters; in its window Ctrl+Tab leaves the grid for
// 另存为Excel, Space saves into target, Tab goes on to 返回 and Enter closes the window.
// Where the keys went in the window.
QStringList statistics(K letter, ScriptedDialogs& dialogs, const QString& target) {
    QStringList reached;
    whenModalShown([&](QWidget* form) {
        if (!qobject_cast<StatisticsWindow*>(form))
            return;
        form->activateWindow();
        if (!QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }))
            return;
        reached << keyboard::focusedName();
        dialogs.fileAnswers << target;
        tour::keys(QStringLiteral("{Ctrl+Tab}"));
        reached << keyboard::focusedName();
        tour::keys(QStringLiteral("{Space}\t"));
        reached << keyboard::focusedName();
        tour::keys(QStringLiteral("{Enter}"));
        reached << (form->isVisible() ? QStringLiteral("still open") : QStringLiteral("closed"));
    });
    menukeys::command({K::Key_S, letter});  // 项目统计 → 项目清单 / 项目统计表
    return reached;
}

TEST_F(KeyboardTour, AnInstitutionsListFromItsCommandToItsExports) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    menukeys::command({K::Key_F, K::Key_N, K::Key_A});  // 文件 → 新建单位项目文档 → 项目申请书
    for (const auto& [title, applicant, companion] :
         {std::tuple{"管网水质预警", "张三", "a.docx"}, {"城市内涝模拟", "李四", "b.docx"}}) {
        dialogs->fileAnswers << applicantFile(out, title, applicant, companion);
        menukeys::command({K::Key_M, K::Key_A});  // 项目处理 → 添加个人文档
    }
    ASSERT_EQ(nodes(*window), (QStringList{str("管网水质预警"), str("城市内涝模拟")}));
    EXPECT_EQ(window->selectedProjectTitle(), str("城市内涝模拟"));

    // Back into the project tree by Shift+Tab; Up chooses the first project, which is deleted.
    for (int i = 0; i < 50 && keyboard::focusedName() != QStringLiteral("TVproject"); ++i)
        tour::keys(QStringLiteral("{Shift+Tab}"));
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    tour::keys(QStringLiteral("{Up}"));
    EXPECT_EQ(window->selectedProjectTitle(), str("管网水质预警"));
    dialogs->answers = {Dialogs::IdYes};
    menukeys::command({K::Key_M, K::Key_D});  // 项目处理 → 删除个人文档
    EXPECT_EQ(nodes(*window), QStringList{str("城市内涝模拟")});

    const QString listBook = out.filePath(QStringLiteral("list.xlsx"));
    const QString countsBook = out.filePath(QStringLiteral("counts.xlsx"));
    const QStringList inWindow = {QStringLiteral("GridStat"), QStringLiteral("suiButton4"), QStringLiteral("suiButton5"),
                                  QStringLiteral("closed")};
    EXPECT_EQ(statistics(K::Key_L, *dialogs, listBook), inWindow);
    EXPECT_EQ(statistics(K::Key_T, *dialogs, countsBook), inWindow);
    EXPECT_TRUE(QFile::exists(listBook));
    EXPECT_TRUE(QFile::exists(countsBook));

    // The list into its file, then the project shown to Word.
    const QString zip = out.filePath(QStringLiteral("list.zip"));
    dialogs->fileAnswers << zip;
    menukeys::command({K::Key_F, K::Key_S});  // 文件 → 保存
    const QString word = out.filePath(QStringLiteral("project.docx"));
    dialogs->fileAnswers << word;
    menukeys::command({K::Key_M, K::Key_E});  // 项目处理 → 导出个人文档
    EXPECT_TRUE(QFile::exists(word));
    EXPECT_EQ(dialogs->messageTexts(),
              (QStringList{str("确认删除该个人项目“管网水质预警”？"), str("已经保存为指定文件“%1”").arg(listBook),
                           str("已经保存为指定文件“%1”").arg(countsBook), str("该文档已经保存成功！"), str("文档已经成功导出！")}));
    const QStringList saved = tour::savedTexts(zip);
    EXPECT_TRUE(saved.contains(str("applySheet/title=城市内涝模拟"))) << saved.filter(QStringLiteral("title")).join(u' ').toStdString();
    EXPECT_TRUE(saved.filter(str("管网水质预警")).isEmpty());
}

}  // namespace
