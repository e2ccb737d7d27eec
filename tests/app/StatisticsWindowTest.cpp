// The project list and the statistics table of an institution's list through the main
// window: the statistics window's grid, its spreadsheet export, refusals and failures.
#include "ListWindow.h"
#include "NextKeyCell.h"
#include "app/StatisticsCommands.h"
#include "app/StatisticsWindow.h"
#include "platform/Clock.h"
#include "support/Keyboard.h"
#include "support/Typing.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace listwindow;

// An application item with what the statistics read: the unit, the guide code, the discipline
// and three funding records, the third holding the amount applied for.
QString item(const char* title, const char* kind, const char* guide, const char* amount) {
    const QString extra = QStringLiteral("<unit>第一研究所</unit><guideID>%1</guideID><subject1>学科%2</subject1>"
                                         "<feebudget><budgetsum>9</budgetsum></feebudget>"
                                         "<feebudget><budgetsum>8</budgetsum></feebudget>"
                                         "<feebudget><budgetsum>%3</budgetsum></feebudget>")
                              .arg(str(guide), str(title), str(amount));
    return QStringLiteral("<applySheet><kind>%1</kind><title>%2</title><applyer>%2的申请人</applyer>%3</applySheet>")
        .arg(str(kind), str(title), extra);
}

// What the statistics window showed: its grid's texts and parts, read while it was open.
struct Shown {
    QString title;
    QString caption;
    model::CellTable grid;
    QString institution;
    bool institutionHidden = false;
    bool firstColumnEditable = true;
};

class StatisticsWindowTest : public ListWindow {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Clock::setTodayForTests(QDate(2024, 3, 5));
    }
    void TearDown() override {
        Clock::setTodayForTests(QDate());
        ListWindow::TearDown();
    }

    void openApplications(const QStringList& items) {
        open(archive(QStringLiteral("list.zip"), applicationList(items)));
        ASSERT_EQ(nodes().size(), items.size());
    }

    // Runs command; while its window is open, act on it, then "返回" closes it.
    Shown runWindow(const char* command, const std::function<void(StatisticsWindow&)>& act = {}) {
        Shown shown;
        bool seen = false;
        whenModalShown([&](QWidget* modal) {
            auto* form = qobject_cast<StatisticsWindow*>(modal);
            if (!form)
                return;
            seen = true;
            shown.title = form->windowTitle();
            shown.caption = form->caption();
            auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
            shown.institution = label->text();
            shown.institutionHidden = label->isHidden();
            auto* grid = form->findChild<QTableWidget*>(QStringLiteral("GridStat"));
            shown.firstColumnEditable = grid->item(0, 0)->flags().testFlag(Qt::ItemIsEditable);
            if (act)
                act(*form);
            shown.grid = form->gridTexts();
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("suiButton5")), Qt::LeftButton);
        });
        run(command);
        EXPECT_TRUE(seen) << command;
        // "返回" closed the window for good.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->findChildren<StatisticsWindow*>().isEmpty());
        return shown;
    }

    // "另存为Excel" answered with name.
    static void saveAs(StatisticsWindow& form, ScriptedDialogs& dialogs, const QString& name) {
        dialogs.fileAnswers << name;
        dialogs.shown.clear();
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("suiButton4")), Qt::LeftButton);
    }
};

TEST_F(StatisticsWindowTest, ProjectListShowsTheListAndSavesWhatTheGridHolds) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1.5"), item("乙", "一般项目", "B", "2.25")});
    const QString target = out.filePath(str("清单"));  // typed without the extension
    QStringList saveMessages;
    ScriptedDialogs::Shown fileDialog;
    const Shown shown = runWindow("N30", [&](StatisticsWindow& form) {
        // The user corrects an amount in the grid before saving.
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        grid->setCurrentCell(0, 5);
        QTest::keyClicks(grid, QStringLiteral("9"));
        auto* editor = grid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits the cell queued
        saveAs(form, *dialogs, target);
        fileDialog = dialogs->shown.value(0);
        saveMessages = dialogs->messageTexts();
    });

    EXPECT_EQ(shown.title, str("统计信息"));
    EXPECT_EQ(shown.caption, str("项目列表"));
    EXPECT_EQ(shown.institution, str("第一研究所"));
    EXPECT_TRUE(shown.institutionHidden);
    const QList<QStringList> expected = {
        {str("序号"), str("项目名称"), str("申请人"), str("申请类型"), str("学科名称"), str("申请费用（万元）")},
        {str("1"), str("甲"), str("甲的申请人"), str("青年项目"), str("学科甲"), str("9")},
        {str("2"), str("乙"), str("乙的申请人"), str("一般项目"), str("学科乙"), str("2.25")},
        {str("合计："), str("项目总数：2"), QString(), QString(), str("申请金额："), str("11.25万元")},
    };
    EXPECT_EQ(shown.grid.rows, expected);

    EXPECT_EQ(fileDialog.kind, QStringLiteral("save"));
    EXPECT_EQ(fileDialog.text, str("生成excel文档"));
    EXPECT_EQ(fileDialog.caption, str("统计信息—项目清单"));
    EXPECT_TRUE(fileDialog.filter.contains(QStringLiteral("*.xlsx")));
    // The message names the file written, its extension added.
    EXPECT_EQ(saveMessages, QStringList{str("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(target + QStringLiteral(".xlsx")))});
    const QList<xlsx::SheetCells> sheets = xlsx::read(target + QStringLiteral(".xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    const struct {
        const char* cell;
        const char* value;
    } cells[] = {{"B4", "第一研究所"}, {"F4", "2024-03-05"}, {"B6", "甲"},          {"F6", "9"},
                 {"E7", "学科乙"},     {"F7", "2.25"},       {"B8", "项目总数：2"}, {"F8", "11.25万元"}};
    for (const auto& c : cells)
        EXPECT_EQ(sheets[0].at(str(c.cell)), str(c.value)) << c.cell;
}

TEST_F(StatisticsWindowTest, StatisticsCountKindsByDomainAndGoToTheSecondSheet) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A1", "1"), item("乙", "青年项目", "S", "1"), item("丙", "一般项目", "xA", "1"),
                      item("丁", "其他", "ABC", "1")});
    const QString target = out.filePath(QStringLiteral("stat.xlsx"));
    QStringList saveMessages;
    ScriptedDialogs::Shown fileDialog;
    const Shown shown = runWindow("N32", [&](StatisticsWindow& form) {
        saveAs(form, *dialogs, target);
        fileDialog = dialogs->shown.value(0);
        saveMessages = dialogs->messageTexts();
    });
    EXPECT_EQ(shown.caption, str("项目统计"));
    EXPECT_FALSE(shown.firstColumnEditable);
    const QStringList header = {str("类型"), str("计算机科学"), str("信息与通信技术"), str("光学与光电子学"), str("材料科学"),
                                str("自动化科学"), str("机械学与制造科学"), str("化学与化学工程科学"), str("能源科学"),
                                str("城市建设与建筑材料"), str("环境科学与工程"), str("生物技术"), str("医学"), str("医药"),
                                str("生物医学工程"), str("农业科学"), str("小计")};
    ASSERT_EQ(shown.grid.rowCount(), 5);
    EXPECT_EQ(shown.grid.rows[0], header);
    // Column by column: the row names, then rows 1 to 4 of 计算机科学, 农业科学 and 小计.
    const struct {
        int column;
        QStringList cells;
    } columns[] = {
        {0, {str("重点项目"), str("一般项目"), str("青年项目"), str("小计")}},
        {1, {"0", "1", "1", "2"}},
        {2, {"0", "0", "0", "0"}},
        {15, {"0", "0", "1", "1"}},
        {16, {"0", "1", "2", "3"}},
    };
    for (const auto& c : columns)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(shown.grid.cell(r, c.column), c.cells[r - 1]) << "column " << c.column << " row " << r;

    EXPECT_EQ(fileDialog.caption, str("统计信息—项目统计表"));
    EXPECT_EQ(saveMessages, QStringList{str("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(target))});
    const xlsx::SheetCells s = xlsx::read(target).at(1);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.at(QStringLiteral("C3")), str("第一研究所"));
    EXPECT_EQ(s.at(QStringLiteral("N3")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(s.at(QStringLiteral("B7")), QStringLiteral("1"));  // 一般项目, 计算机科学
    EXPECT_EQ(s.at(QStringLiteral("P8")), QStringLiteral("1"));  // 青年项目, 农业科学
    EXPECT_EQ(s.at(QStringLiteral("B9")), QStringLiteral("2"));
    EXPECT_EQ(s.at(QStringLiteral("Q8")), QStringLiteral("2"));
    EXPECT_EQ(s.at(QStringLiteral("Q9")), str("合计：3项"));
}

TEST_F(StatisticsWindowTest, TaskContractListHasAListWithoutDisciplinesAndNoStatistics) {
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("tasks.zip"),
                 QStringLiteral("<taskSheetList><tasksheet><kind>青年项目</kind><title>任务甲</title><applyer>王五</applyer>"
                                "<unit>第二研究所</unit><subject1>不显示</subject1><feebudget/><feebudget/>"
                                "<feebudget><budgetsum>4</budgetsum></feebudget></tasksheet></taskSheetList>")));
    ASSERT_EQ(nodes().size(), 1);
    const Shown shown = runWindow("N30");
    EXPECT_EQ(shown.grid.rows.value(1),
              (QStringList{str("1"), str("任务甲"), str("王五"), str("青年项目"), QString(), str("4")}));
    EXPECT_EQ(shown.institution, str("第二研究所"));

    dialogs->shown.clear();
    window->statistics().statisticsTable();
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_TRUE(window->findChildren<StatisticsWindow*>().isEmpty());
}

TEST_F(StatisticsWindowTest, AListWithoutProjectsShowsNoWindow) {
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("empty.zip"), applicationList({})));
    // A window that opened all the same is closed, so the test goes on to fail.
    QTimer closer;
    closer.setSingleShot(true);
    int windows = 0;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<StatisticsWindow*>(QApplication::activeModalWidget())) {
            ++windows;
            modal->close();
        }
    });
    for (auto command : {&StatisticsCommands::projectList, &StatisticsCommands::statisticsTable}) {
        dialogs->shown.clear();
        closer.start(0);
        (window->statistics().*command)();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该单位文档中没有个人文档！")});
        EXPECT_EQ(dialogs->shown.value(0).caption, str("提示"));
        EXPECT_EQ(dialogs->shown.value(0).flags, Dialogs::Ok);
    }
    EXPECT_EQ(windows, 0);
}

TEST_F(StatisticsWindowTest, AFailedOrCancelledSaveLeavesTheOldFile) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    const QString target = out.filePath(QStringLiteral("old.xlsx"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
    }
    QList<ScriptedDialogs::Shown> cancelled, failed;
    runWindow("N30", [&](StatisticsWindow& form) {
        saveAs(form, *dialogs, QString());  // the dialog cancelled
        cancelled = dialogs->shown;
        // A title past the spreadsheet's limit of a cell: the workbook cannot be made.
        form.findChild<QTableWidget*>(QStringLiteral("GridStat"))->item(0, 1)->setText(QString(40000, u'长'));
        saveAs(form, *dialogs, target);
        failed = dialogs->shown;
    });
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled[0].kind, QStringLiteral("save"));
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed[1].text.startsWith(str("单元格 B6"))) << failed[1].text.toStdString();
    EXPECT_EQ(failed[1].caption, str("保存失败"));
    EXPECT_EQ(read(target), QByteArray("old workbook"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("old.xlsx")),
              QStringList{QStringLiteral("old.xlsx")});
}

// A save that fails names its cause, as the document's save does, under a caption that says
// it failed; the file chosen stays as it was.
TEST_F(StatisticsWindowTest, AFailedSaveNamesItsCause) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    {
        QFile blocking(out.filePath(QStringLiteral("不是文件夹")));
        ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    }
    // A folder where no file can be made: the system's own folder of devices and drivers.
    const QString systemFolder = QStringLiteral("/sys");
    const int refusal = [&] {
        const int fd = ::open(QFile::encodeName(systemFolder + QStringLiteral("/sorvane-probe.xlsx")).constData(),
                              O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(QFile::encodeName(systemFolder + QStringLiteral("/sorvane-probe.xlsx")).constData());
            return 0;
        }
        return errno;
    }();
    struct Case {
        QString target;
        QString cause;  // in the message, after the file's name
    };
    QList<Case> cases = {
        {out.filePath(QStringLiteral("不是文件夹/清单.xlsx")),
         str("“%1”是一个文件，不是文件夹").arg(QDir::toNativeSeparators(out.filePath(QStringLiteral("不是文件夹"))))},
        {out.filePath(QString(90, u'长') + QStringLiteral(".xlsx")), str("文件名太长")},
    };
    // Where the system refuses files, as the causes the document's save names.
    if (refusal == EACCES || refusal == EPERM)
        cases << Case{systemFolder + QStringLiteral("/清单.xlsx"), str("没有在该文件夹中写入文件的权限")};
    else if (refusal == EROFS)
        cases << Case{systemFolder + QStringLiteral("/清单.xlsx"), str("该磁盘只能读取，不能写入")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QList<ScriptedDialogs::Shown> said;
        runWindow("N30", [&](StatisticsWindow& form) {
            saveAs(form, *dialogs, c.target);
            said = dialogs->shown;
        });
        ASSERT_EQ(said.size(), 2);
        const ScriptedDialogs::Shown& box = said[1];
        EXPECT_EQ(box.caption, str("保存失败"));
        EXPECT_TRUE(box.text.contains(str("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(c.target), c.cause)))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(str("保存失败！"))) << box.text.toStdString();
        EXPECT_FALSE(QFile::exists(c.target));
    }
}

// A name typed with the old spreadsheets' ".xls" is given ".xlsx" in its place.
TEST_F(StatisticsWindowTest, ANameTypedWithXlsIsGivenXlsxInItsPlace) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"清单", "清单.xlsx"},           {"清单.xls", "清单.xlsx"},       {"清单.XLS", "清单.xlsx"},
        {"清单.xlsx", "清单.xlsx"},      {"清单.2024", "清单.2024.xlsx"}, {"清单.xls.bak", "清单.xls.bak.xlsx"},
    };
    QDir folder(out.filePath(str("表格")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        folder.removeRecursively();
        QDir().mkpath(folder.path());
        QStringList said;
        runWindow("N30", [&](StatisticsWindow& form) {
            saveAs(form, *dialogs, folder.filePath(str(c.typed)));
            said = dialogs->messageTexts();
        });
        const QString written = folder.filePath(str(c.written));
        EXPECT_EQ(said, QStringList{str("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(written))});
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{str(c.written)});
        EXPECT_EQ(xlsx::read(written).size(), 2);
    }
}

// A name the program changed (".xls" or no extension typed) names a file the clerk never
// chose: one of that name is replaced only when the clerk says so. A name typed whole is the
// clerk's own choice and is written as typed.
TEST_F(StatisticsWindowTest, ANameTheProgramChangedAsksBeforeReplacingAFile) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    const QString existing = out.filePath(str("清单.xlsx"));
    const struct {
        const char* typed;
        bool asked;
        Dialogs::Answer answer;  // to the question, when asked
    } cases[] = {
        {"清单.xls", true, Dialogs::IdNo},
        {"清单", true, Dialogs::IdNo},
        {"清单.XLS", true, Dialogs::IdYes},
        {"清单.xlsx", false, Dialogs::IdYes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        {
            QFile old(existing);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the clerk's own workbook");
        }
        QList<ScriptedDialogs::Shown> said;
        runWindow("N30", [&](StatisticsWindow& form) {
            if (c.asked)
                dialogs->answers = {c.answer};
            saveAs(form, *dialogs, out.filePath(str(c.typed)));
            said = dialogs->shown;
            dialogs->answers.clear();
        });
        QStringList questions;
        for (const ScriptedDialogs::Shown& box : said)
            if (box.kind == QStringLiteral("message") && (box.flags & 0x0F) == Dialogs::YesNo)
                questions << box.text;
        const bool replaced = !c.asked || c.answer == Dialogs::IdYes;
        if (c.asked) {
            ASSERT_EQ(questions.size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
            EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(existing))) << questions[0].toStdString();
        } else {
            EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
        }
        if (replaced)
            EXPECT_EQ(xlsx::read(existing).size(), 2);
        else
            EXPECT_EQ(read(existing), QByteArray("the clerk's own workbook"));
        EXPECT_EQ(QDir(out.path()).entryList({str("清单*")}, QDir::Files), QStringList{str("清单.xlsx")});
    }
}

// The lowest limit of open files that leaves free of them unused below it.
rlim_t limitLeaving(int free) {
    int seen = 0;
    for (int fd = 0;; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF && ++seen > free)
            return rlim_t(fd);
}

// The spreadsheet library writes the workbook's parts into temporary files of its own first:
// when it cannot make them, the failure names their folder and the cause the system gave
// then, not the clerk's file. Here the save may open no file beside its own and its target.
TEST_F(StatisticsWindowTest, AFailedTemporaryOfTheLibraryNamesItsFolder) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime opens files of its own to look at memory: it cannot under the limit.
    GTEST_SKIP() << "the sanitizers need file descriptors of their own";
#endif
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    const QString first = out.filePath(str("清单.xlsx"));
    const QString target = out.filePath(str("另一份清单.xlsx"));
    QList<ScriptedDialogs::Shown> said;
    QStringList firstSaid;
    runWindow("N30", [&](StatisticsWindow& form) {
        saveAs(form, *dialogs, first);  // what a save reads once (fonts, libraries) has been read
        firstSaid = dialogs->messageTexts();
        rlimit files{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        const rlimit before = files;
        files.rlim_cur = limitLeaving(2);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
        saveAs(form, *dialogs, target);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
        said = dialogs->shown;
    });
    ASSERT_EQ(firstSaid, QStringList{str("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(first))});
    ASSERT_EQ(said.size(), 2);
    const ScriptedDialogs::Shown& box = said[1];
    EXPECT_EQ(box.caption, str("保存失败"));
    EXPECT_TRUE(box.text.startsWith(str("无法在临时文件夹“%1”中写入电子表格的临时文件：同时打开的文件太多")
                                        .arg(QDir::toNativeSeparators(QDir::tempPath()))))
        << box.text.toStdString();
    EXPECT_FALSE(box.text.contains(QDir::toNativeSeparators(target))) << box.text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace

namespace {

// Types text into a cell of the window's grid as the user does: a click on the cell, each
// key to the widget that has the focus then, Enter; what the grid does after it is run.
void typeIntoCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->window()->activateWindow();  // as the click on it makes it
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
    grid->scrollTo(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
    ASSERT_EQ(grid->currentRow(), row);
    ASSERT_EQ(grid->currentColumn(), column);
    for (QChar key : text) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && grid->isAncestorOf(focused));
        if (key.unicode() >= 0x80 && !qobject_cast<QLineEdit*>(focused)) {
            // An input method composes before it commits: the grid opens its editor on that.
            QInputMethodEvent composing(QString(key), {});
            QApplication::sendEvent(focused, &composing);
            focused = QApplication::focusWidget();
        }
        typeText(focused, QString(key));
    }
    ASSERT_NE(grid->findChild<QLineEdit*>(), nullptr) << "no editor opened";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits the cell queued
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // and the editor goes
    QCoreApplication::processEvents();
}

TEST_F(StatisticsWindowTest, TheStatisticsWindowShowsEveryHeadingAndScrollsToEveryColumn) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    QSize opened;
    bool allRowsShown = false;
    QStringList cutHeadings, unreachable;
    int tableWidth = 0;
    QSize room;
    runWindow("N32", [&](StatisticsWindow& form) {
        QApplication::processEvents();
        opened = form.size();
        room = form.screen()->availableGeometry().size();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        tableWidth = grid->horizontalHeader()->length();
        allRowsShown = grid->verticalHeader()->length() <= grid->viewport()->height();
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString heading = grid->horizontalHeaderItem(c)->text();
            if (grid->columnWidth(c) < grid->horizontalHeader()->sectionSizeHint(c))
                cutHeadings << heading;
            grid->scrollTo(grid->model()->index(0, c));
            QApplication::processEvents();
            const int left = grid->columnViewportPosition(c);
            if (left < 0 || left + grid->columnWidth(c) > grid->viewport()->width())
                unreachable << heading;
            // Nothing stands over it, the row names neither (they are the first column).
            const QPoint middle = grid->viewport()->mapTo(grid, grid->visualRect(grid->model()->index(0, c)).center());
            if (c > 0 && grid->childAt(middle) != grid->viewport())
                unreachable << heading;
        }
    });
    EXPECT_TRUE(cutHeadings.isEmpty()) << cutHeadings.join(u' ').toStdString();
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(u' ').toStdString();
    // As wide as the table, as far as the screen allows, and tall enough for every row.
    EXPECT_GE(opened.width(), std::min(tableWidth, room.width() - 40));
    EXPECT_TRUE(allRowsShown);
}

TEST_F(StatisticsWindowTest, TheProjectListOpensLargeEnoughForItsRows) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1"), item("乙", "青年项目", "A", "1"), item("丙", "青年项目", "A", "1"),
                      item("丁", "青年项目", "A", "1"), item("戊", "青年项目", "A", "1"), item("己", "青年项目", "A", "1"),
                      item("庚", "青年项目", "A", "1"), item("辛", "青年项目", "A", "1")});
    bool allRowsShown = false, allColumnsShown = false;
    runWindow("N30", [&](StatisticsWindow& form) {
        QApplication::processEvents();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        allRowsShown = grid->verticalHeader()->length() <= grid->viewport()->height();
        allColumnsShown = grid->horizontalHeader()->length() <= grid->viewport()->width();
    });
    EXPECT_TRUE(allRowsShown);
    EXPECT_TRUE(allColumnsShown);
}

TEST_F(StatisticsWindowTest, TheTotalsFollowAnEditedCell) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1.5"), item("乙", "一般项目", "B", "2.25")});
    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, 0, 5, QStringLiteral("4"));
        typeIntoCell(grid, 1, 5, QStringLiteral("0.5"));
    });
    EXPECT_EQ(list.grid.cell(3, 5), str("4.5万元"));
    EXPECT_EQ(list.grid.cell(3, 1), str("项目总数：2"));

    const Shown statistics = runWindow("N32", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, 2, 15, QStringLiteral("3"));  // 青年项目, 农业科学
    });
    EXPECT_EQ(statistics.grid.cell(3, 16), QStringLiteral("4"));  // 青年项目's own total
    EXPECT_EQ(statistics.grid.cell(4, 15), QStringLiteral("3"));  // 农业科学's subtotal
    EXPECT_EQ(statistics.grid.cell(4, 16), QStringLiteral("5"));  // the grand total
}

// A project without the funding record of its amount stays left out of the total after an edit.
TEST_F(StatisticsWindowTest, TheTotalKeepsSayingAnAmountIsLeftOutAfterAnEdit) {
    start(QStringLiteral("unit"));
    QString withoutAmount = item("乙", "一般项目", "B", "2.25");
    withoutAmount.replace(QStringLiteral("<feebudget><budgetsum>2.25</budgetsum></feebudget>"), QString());
    openApplications({item("甲", "青年项目", "A", "1.5"), withoutAmount});
    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        typeIntoCell(form.findChild<QTableWidget*>(QStringLiteral("GridStat")), 0, 5, QStringLiteral("4"));
    });
    EXPECT_EQ(list.grid.cell(3, 5), str("4万元（不含无法识别的金额）"));
}

}  // namespace

namespace {

TEST_F(StatisticsWindowTest, AWorkbookIsNeverWrittenIntoTheProgramsWorkFolders) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1.5")});
    const QString inside = workFile(QStringLiteral("清单.xlsx"));
    QStringList messages;
    runWindow("N30", [&](StatisticsWindow& form) {
        saveAs(form, *dialogs, inside);
        messages = dialogs->messageTexts();
    });
    EXPECT_FALSE(QFile::exists(inside));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("工作文件夹"))) << messages.first().toStdString();
}

}  // namespace

namespace {

// What the grid shows at a point of its own: the text of the item, or of the heading, drawn there.
QString shownAt(QTableWidget* grid, QPoint point) {
    QWidget* at = grid->childAt(point);
    if (auto* header = qobject_cast<QHeaderView*>(at ? at->parentWidget() : nullptr))
        return header->model()->headerData(header->logicalIndexAt(header->viewport()->mapFrom(grid, point)),
                                           header->orientation()).toString();
    if (auto* view = qobject_cast<QAbstractItemView*>(at ? at->parentWidget() : nullptr))
        return view->indexAt(view->viewport()->mapFrom(grid, point)).data().toString();
    return QString();
}

TEST_F(StatisticsWindowTest, TheRowNamesStayInViewWhenTheTableScrollsSideways) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    QStringList leftEdge;
    int scrolled = 0;
    runWindow("N32", [&](StatisticsWindow& form) {
        form.resize(400, form.height());  // far narrower than the table
        QApplication::processEvents();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        scrolled = grid->horizontalScrollBar()->value();
        const int x = grid->frameWidth() + 4;  // the table's left edge
        leftEdge << shownAt(grid, QPoint(x, grid->horizontalHeader()->height() / 2 + grid->frameWidth()));
        for (int r = 0; r < grid->rowCount(); ++r)
            leftEdge << shownAt(grid, QPoint(x, grid->viewport()->mapTo(grid, QPoint(0, grid->rowViewportPosition(r) + 5)).y()));
    });
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(leftEdge, (QStringList{str("类型"), str("重点项目"), str("一般项目"), str("青年项目"), str("小计")}));
}

// Counts: 甲 and 乙 are 青年项目 of 计算机科学 and 农业科学, 丙 一般项目 of 计算机科学.
QStringList threeProjects() {
    return {item("甲", "青年项目", "A", "1"), item("乙", "青年项目", "S", "1"), item("丙", "一般项目", "A", "1")};
}

constexpr int kYouthRow = 2, kSubtotalRow = 3, kComputingColumn = 1, kFarmingColumn = 15, kSubtotalColumn = 16;

TEST_F(StatisticsWindowTest, ACountTakesOnlyAWholeNumberOfZeroOrMore) {
    start(QStringLiteral("unit"));
    openApplications(threeProjects());
    const QString target = out.filePath(QStringLiteral("stat.xlsx"));
    const struct {
        int row, column;
        const char* typed;
    } refused[] = {
        {kYouthRow, kFarmingColumn, "2x"},       {kYouthRow, kFarmingColumn, "-3"}, {kYouthRow, kFarmingColumn, "1.5"},
        {kYouthRow, kFarmingColumn, "+2"},       {kYouthRow, kFarmingColumn, "２"},  {kYouthRow, kFarmingColumn, "1e3"},
        {kYouthRow, kFarmingColumn, "99999999999"}, {kSubtotalRow, kSubtotalColumn, "-1"},
        {kYouthRow, kSubtotalColumn, "七"},
    };
    QList<QStringList> messages;
    QList<model::CellTable> grids;
    const Shown shown = runWindow("N32", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        for (const auto& r : refused) {
            dialogs->shown.clear();
            typeIntoCell(grid, r.row, r.column, str(r.typed));
            messages << dialogs->messageTexts();
            grids << form.gridTexts();
        }
        typeIntoCell(grid, kYouthRow, kFarmingColumn, QStringLiteral(" 3 "));
        saveAs(form, *dialogs, target);
    });
    const Shown before = runWindow("N32");
    for (int i = 0; i < int(std::size(refused)); ++i) {
        SCOPED_TRACE(refused[i].typed);
        ASSERT_EQ(messages[i].size(), 1);
        EXPECT_TRUE(messages[i][0].contains(str("“%1”").arg(str(refused[i].typed)))) << messages[i][0].toStdString();
        EXPECT_TRUE(messages[i][0].contains(str("0或正整数"))) << messages[i][0].toStdString();
        EXPECT_EQ(grids[i].rows, before.grid.rows);  // every cell as it was
    }
    EXPECT_EQ(messages[0][0], str("“青年项目”一行“农业科学”一栏的“2x”不是项目数：项目数只能是0或正整数。"));

    EXPECT_EQ(shown.grid.cell(kYouthRow + 1, kFarmingColumn), QStringLiteral("3"));
    EXPECT_EQ(shown.grid.cell(kYouthRow + 1, kSubtotalColumn), QStringLiteral("4"));
    EXPECT_EQ(shown.grid.cell(kSubtotalRow + 1, kFarmingColumn), QStringLiteral("3"));
    EXPECT_EQ(shown.grid.cell(kSubtotalRow + 1, kSubtotalColumn), QStringLiteral("5"));
    const xlsx::SheetCells sheet = xlsx::read(target).at(1);
    EXPECT_EQ(sheet.at(QStringLiteral("P8")), QStringLiteral("3"));
    EXPECT_EQ(sheet.at(QStringLiteral("Q8")), QStringLiteral("4"));
    EXPECT_EQ(sheet.at(QStringLiteral("Q9")), str("合计：5项"));
}

// A total follows its cells until the user writes the total itself; the workbook gets what
// the grid shows.
TEST_F(StatisticsWindowTest, ATotalTheUserWroteKeepsWhatWasTyped) {
    start(QStringLiteral("unit"));
    openApplications(threeProjects());
    const QString statTarget = out.filePath(QStringLiteral("stat.xlsx"));
    const Shown statistics = runWindow("N32", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, kYouthRow, kSubtotalColumn, QStringLiteral("7"));  // the grand total follows it
        typeIntoCell(grid, kSubtotalRow, kSubtotalColumn, QStringLiteral("9"));
        typeIntoCell(grid, 1, kComputingColumn, QStringLiteral("4"));  // 一般项目
        typeIntoCell(grid, kYouthRow, kFarmingColumn, QStringLiteral("2"));
        saveAs(form, *dialogs, statTarget);
    });
    const struct {
        int row, column;
        const char* shown;
        const char* cell;
    } cells[] = {
        {1, kSubtotalColumn, "4", "Q7"},               // followed its cells
        {kYouthRow, kSubtotalColumn, "7", "Q8"},       // as typed
        {kSubtotalRow, kComputingColumn, "5", "B9"},   // followed: 0 + 4 + 1
        {kSubtotalRow, kFarmingColumn, "2", "P9"},     // followed
        {kSubtotalRow, kSubtotalColumn, "9", nullptr},  // as typed
    };
    const xlsx::SheetCells sheet = xlsx::read(statTarget).at(1);
    for (const auto& c : cells) {
        EXPECT_EQ(statistics.grid.cell(c.row + 1, c.column), str(c.shown)) << c.row << "," << c.column;
        if (c.cell) {
            EXPECT_EQ(sheet.at(str(c.cell)), str(c.shown)) << c.cell;
        }
    }
    EXPECT_EQ(sheet.at(QStringLiteral("Q9")), str("合计：9项"));

    const QString listTarget = out.filePath(QStringLiteral("list.xlsx"));
    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, 3, 5, str("约3万元"));
        typeIntoCell(grid, 0, 5, QStringLiteral("8"));
        saveAs(form, *dialogs, listTarget);
    });
    EXPECT_EQ(list.grid.cell(4, 5), str("约3万元"));
    EXPECT_EQ(xlsx::read(listTarget).at(0).at(QStringLiteral("F9")), str("约3万元"));
}

// The width a cell needs to show its text whole: the text in the grid's font and the
// margins the style keeps on both sides of an item's text.
int wholeTextWidth(const QTableWidget* grid, const QString& text) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

TEST_F(StatisticsWindowTest, TheProjectListShowsItsTotalWhole) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "30"), item("乙", "青年项目", "A", "1.5"), item("丙", "青年项目", "A", "2")});
    QStringList totals;
    QList<int> widths, needed;
    runWindow("N30", [&](StatisticsWindow& form) {
        QApplication::processEvents();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        const auto look = [&] {
            totals << grid->item(3, 5)->text();
            widths << grid->visualItemRect(grid->item(3, 5)).width();
            needed << wholeTextWidth(grid, totals.last());
        };
        look();
        typeIntoCell(grid, 2, 5, str("未定"));  // the total now says it left an amount out
        look();
    });
    EXPECT_EQ(totals, (QStringList{str("33.5万元"), str("31.5万元（不含无法识别的金额）")}));
    for (int i = 0; i < totals.size(); ++i)
        EXPECT_GE(widths.value(i), needed.value(i)) << totals[i].toStdString();
}

// At every position of the scroll bar the column beside the row names begins at their edge:
// no part of it, and so no strip of it without its text, lies hidden under them.
TEST_F(StatisticsWindowTest, NoColumnLiesPartlyUnderTheRowNames) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1")});
    QList<int> strips;
    int positions = 0;
    runWindow("N32", [&](StatisticsWindow& form) {
        form.resize(400, form.height());
        QApplication::processEvents();
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        auto* names = grid->findChild<QWidget*>(QStringLiteral("FrozenColumn"));
        ASSERT_NE(names, nullptr);
        QScrollBar* bar = grid->horizontalScrollBar();
        for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
            bar->setValue(value);
            QApplication::processEvents();
            ++positions;
            const int edge = names->geometry().right() + 1;  // in the grid's coordinates
            const QPoint beside(edge + 2, grid->viewport()->mapTo(grid, QPoint(0, grid->rowViewportPosition(0) + 5)).y());
            const QModelIndex cell = grid->indexAt(grid->viewport()->mapFrom(grid, beside));
            const int left = grid->viewport()->mapTo(grid, grid->visualRect(cell).topLeft()).x();
            if (!cell.isValid() || left < edge - 1)
                strips << value;
        }
    });
    EXPECT_GT(positions, 1);
    EXPECT_TRUE(strips.isEmpty()) << strips.size() << " positions of " << positions << ", the first " << strips.value(0);
}

// F2 opens a cell's text with the cursor at its end, as in a document's grids: Backspace takes
// its last character only, and what is typed next goes in after the rest.
TEST_F(StatisticsWindowTest, F2OpensACellsTextAtItsEnd) {
    start(QStringLiteral("unit"));
    openApplications(threeProjects());
    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, 3, 5, str("约3万元"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 5)).center());
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        keyboard::type(str("左右"));
        keyboard::press(Qt::Key_Return);
    });
    EXPECT_EQ(list.grid.cell(4, 5), str("约3万左右"));
}

// A total the user wrote and then emptied follows its cells again.
TEST_F(StatisticsWindowTest, AnEmptiedTotalFollowsItsCellsAgain) {
    start(QStringLiteral("unit"));
    openApplications(threeProjects());
    QStringList messages;
    const auto empty = [](QTableWidget* grid, int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::press(Qt::Key_Delete);
        keyboard::press(Qt::Key_Return);
    };
    const Shown statistics = runWindow("N32", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, kYouthRow, kSubtotalColumn, QStringLiteral("7"));
        dialogs->shown.clear();
        empty(grid, kYouthRow, kSubtotalColumn);
        messages << dialogs->messageTexts();
        typeIntoCell(grid, kYouthRow, kFarmingColumn, QStringLiteral("3"));  // the total follows it again
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(statistics.grid.cell(kYouthRow + 1, kSubtotalColumn), QStringLiteral("4"));  // 1 + 3
    EXPECT_EQ(statistics.grid.cell(kSubtotalRow + 1, kSubtotalColumn), QStringLiteral("5"));

    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        typeIntoCell(grid, 3, 5, str("约3万元"));
        empty(grid, 3, 5);
        typeIntoCell(grid, 0, 5, QStringLiteral("8"));
    });
    EXPECT_EQ(list.grid.cell(4, 5), str("10万元"));  // 8 + 1 + 1
}

}  // namespace

namespace {

// A click on a cell of the window's grid, as the mouse gives it.
void clickCell(QTableWidget* grid, int row, int column) {
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    keyboard::settle();
}

// The keyboard reaches the buttons: Tab goes from cell to cell and on past the last one,
// Ctrl+Tab leaves from any cell, also from one being edited (what was typed is kept), and
// Enter on a button presses it.
TEST_F(StatisticsWindowTest, TabAndCtrlTabLeaveTheGridForItsButtons) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1.5"), item("乙", "一般项目", "B", "2.25")});
    QStringList reached;
    QString typed;
    bool closedByEnter = false;
    runWindow("N30", [&](StatisticsWindow& form) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        clickCell(grid, 0, 0);
        for (int cell = 1; cell < 3 * 6; ++cell)  // two projects and the totals, six columns
            keyboard::press(Qt::Key_Tab);
        reached << keyboard::focusedName() + QStringLiteral("(%1,%2)").arg(grid->currentRow()).arg(grid->currentColumn());
        keyboard::press(Qt::Key_Tab);
        reached << keyboard::focusedName();
        keyboard::press(Qt::Key_Tab);
        reached << keyboard::focusedName();
        clickCell(grid, 1, 2);
        keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
        reached << keyboard::focusedName();
        clickCell(grid, 0, 5);
        keyboard::type(QStringLiteral("9"));
        keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
        reached << keyboard::focusedName();
        typed = grid->item(0, 5)->text();
        keyboard::press(Qt::Key_Tab);
        keyboard::press(Qt::Key_Return);  // on 返回
        closedByEnter = !form.isVisible();
    });
    EXPECT_EQ(reached, (QStringList{QStringLiteral("GridStat(2,5)"), QStringLiteral("suiButton4"),
                                    QStringLiteral("suiButton5"), QStringLiteral("suiButton4"),
                                    QStringLiteral("suiButton4")}));
    EXPECT_EQ(typed, QStringLiteral("9"));
    EXPECT_TRUE(closedByEnter);
}

// Space, meant for a button, leaves a cell as it was: in the project list and the statistics.
TEST_F(StatisticsWindowTest, SpaceOnACellLeavesItsText) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "1.5")});
    const struct {
        const char* command;
        int row, column;
        const char* text;
    } cells[] = {{"N30", 0, 1, "甲"}, {"N32", kYouthRow, kComputingColumn, "1"}};
    for (const auto& c : cells) {
        QString after;
        QStringList told;
        runWindow(c.command, [&](StatisticsWindow& form) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
            dialogs->shown.clear();
            clickCell(grid, c.row, c.column);
            keyboard::press(Qt::Key_Space);
            keyboard::press(Qt::Key_Return);
            after = grid->item(c.row, c.column)->text();
            told = dialogs->messageTexts();
        });
        EXPECT_EQ(after, str(c.text)) << c.command;
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    }
}

// Ctrl+Z takes back the last change committed to a cell, as in a document's grids, after the
// cell was left: the cell and the total that follows it; Ctrl+Y makes it again.
TEST_F(StatisticsWindowTest, CtrlZTakesBackTheLastChangeOfACell) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "12.5"), item("乙", "一般项目", "B", "2")});
    QStringList amount, total;  // after the edit, Ctrl+Z and Ctrl+Y
    runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        const auto shown = [&] {
            amount << grid->item(0, 5)->text();
            total << grid->item(2, 5)->text();
        };
        shown();
        clickCell(grid, 0, 5);
        keyboard::press(Qt::Key_F2);
        for (int i = 0; i < 3; ++i)
            keyboard::press(Qt::Key_Backspace);
        keyboard::press(Qt::Key_Return);
        shown();
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        shown();
        keyboard::press(Qt::Key_Y, Qt::ControlModifier);
        shown();
    });
    EXPECT_EQ(amount, (QStringList{QStringLiteral("12.5"), QStringLiteral("1"), QStringLiteral("12.5"), QStringLiteral("1")}));
    EXPECT_EQ(total, (QStringList{str("14.5万元"), str("3万元"), str("14.5万元"), str("3万元")}));
}

// The corrections typed into the grid are not lost to one key: Escape gives back a cell being
// edited and closes nothing; "返回" and the title bar close the window.
TEST_F(StatisticsWindowTest, EscapeLeavesTheWindowOpenWithItsCorrections) {
    start(QStringLiteral("unit"));
    openApplications({item("甲", "青年项目", "A", "12.5"), item("乙", "一般项目", "B", "2")});
    bool openAfterEscape = false;
    const Shown list = runWindow("N30", [&](StatisticsWindow& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
        clickCell(grid, 0, 5);
        keyboard::type(QStringLiteral("4"));
        keyboard::press(Qt::Key_Return);
        clickCell(grid, 1, 5);
        keyboard::type(QStringLiteral("7"));
        keyboard::press(Qt::Key_Escape);  // gives the cell back
        keyboard::press(Qt::Key_Escape);
        openAfterEscape = form.isVisible();
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(list.grid.cell(1, 5), QStringLiteral("4"));  // row 0 the header row
    EXPECT_EQ(list.grid.cell(2, 5), QStringLiteral("2"));
}

// After each Ctrl+Z or Ctrl+Y the cell the step went to is drawn as the current cell, and alone:
// no other cell keeps a mark, it is the one cell selected, and the next key goes into it, as in
// a document's grids. Two amounts typed in turn; "Z" Ctrl+Z, "Y" Ctrl+Y, "D" Down (the clerk's
// own move), with the cells the steps go to.
TEST_F(StatisticsWindowTest, AStepMarksItsCellAloneAndTheNextKeyGoesThere) {
    const struct {
        const char* keys;
        QStringList to;
    } runs[] = {
        {"Z", {"(1,5)"}},
        {"ZZY", {"(1,5)", "(0,5)", "(0,5)"}},
        {"ZDY", {"(1,5)", "(1,5)"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.keys);
        start(QStringLiteral("unit"));
        openApplications({item("甲", "青年项目", "A", "1.5"), item("乙", "一般项目", "B", "2.25")});
        QStringList drawn, selected, current;
        QString written;
        runWindow("N30", [&](StatisticsWindow& form) {
            auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
            typeIntoCell(grid, 0, 5, QStringLiteral("3"));
            typeIntoCell(grid, 1, 5, QStringLiteral("4"));
            for (const char* key = r.keys; *key; ++key) {
                if (*key == 'D') {
                    keyboard::press(Qt::Key_Down);
                    continue;
                }
                keyboard::press(*key == 'Z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                const nextkey::Seen seen = nextkey::seen(*grid);
                drawn << seen.drawn;
                selected << seen.selected;
                current << seen.current;
            }
            written = nextkey::writtenByAKey(*grid);
        });
        EXPECT_EQ(drawn, r.to) << "drawn with a mark";
        EXPECT_EQ(selected, r.to) << "selected";
        EXPECT_EQ(current, r.to) << "current";
        EXPECT_EQ(written, r.to.last()) << "the next key";
    }
}

// A total Ctrl+Z or Ctrl+Y writes back is the clerk's only where it is not what its cells give:
// a total typed and taken back follows its cells again, one typed and kept stays.
TEST_F(StatisticsWindowTest, ATotalTakenBackByCtrlZFollowsItsCellsAgain) {
    // Steps: "row,column=text" typed into a cell and Enter, "row,column=" the cell emptied by F2
    // and Backspace, "Z" Ctrl+Z, "Y" Ctrl+Y. Expected: "row,column=text" of the grid at the end.
    const struct {
        const char* name;
        const char* command;
        std::initializer_list<const char*> steps;
        std::initializer_list<const char*> expected;
    } cases[] = {
        // 青年项目 is row 2 (two projects), 农业科学 column 15, the totals row 3 and column 16.
        {"a typed total taken back", "N32", {"2,16=7", "2,15=3", "Z", "Z", "2,15=5"}, {"2,16=6", "3,16=7"}},
        {"a typed total kept while a count is taken back", "N32", {"2,16=7", "2,15=3", "Z"}, {"2,15=1", "2,16=7", "3,16=8"}},
        {"a count and then its total, both taken back", "N32", {"2,15=3", "2,16=9", "Z", "Z"}, {"2,15=1", "2,16=2", "3,16=3"}},
        {"an emptied total taken back and emptied again", "N32", {"2,16=7", "2,16=", "Z", "Y", "2,15=5"}, {"2,16=6", "3,16=7"}},
        // The project list's total is row 3, column 5.
        {"the list's typed total taken back", "N30", {"3,5=100", "Z", "0,5=4"}, {"3,5=7.25万元"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(QStringLiteral("unit"));
        openApplications({item("甲", "青年项目", "A", "1.5"), item("乙", "青年项目", "S", "2.25"), item("丙", "一般项目", "A", "1")});
        QStringList shown, expected;
        runWindow(c.command, [&](StatisticsWindow& form) {
            auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridStat"));
            for (const char* step : c.steps) {
                const QString text = str(step);
                if (text == u"Z" || text == u"Y") {
                    keyboard::press(text == u"Z" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                    continue;
                }
                const QStringList at = text.section(u'=', 0, 0).split(u',');
                const int row = at[0].toInt(), column = at[1].toInt();
                const QString typed = text.section(u'=', 1);
                if (!typed.isEmpty()) {
                    typeIntoCell(grid, row, column, typed);
                    continue;
                }
                clickCell(grid, row, column);
                keyboard::press(Qt::Key_F2);
                for (qsizetype i = grid->item(row, column)->text().size(); i > 0; --i)
                    keyboard::press(Qt::Key_Backspace);
                keyboard::press(Qt::Key_Return);
            }
            for (const char* cell : c.expected) {
                const QString text = str(cell);
                const QStringList at = text.section(u'=', 0, 0).split(u',');
                expected << text;
                shown << text.section(u'=', 0, 0) + u'=' + grid->item(at[0].toInt(), at[1].toInt())->text();
            }
        });
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    }
}

}  // namespace
