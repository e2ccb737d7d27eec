// Every record a document holds is on its printed form: lists longer than their forms' rows
// (the applicant's stays abroad among them) are exported through the main window, and each
// record reads in the Word file, in order, under its heading.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "pages/apply/ApplyPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list made longer than its form: its first record copied to rows 1..records, each then
// told apart by its key ("合作单位第3条") and, where the grid wants them unique, its
// identity number.
struct LongList {
    const char* grid;
    int keyColumn;
    int records;
    const char* label;
    int identityColumn = -1;
};

// What the form prints for a list: its heading, then every record's key in order.
struct PrintedList {
    const char* heading;
    LongList list;
};

class EveryRecordPrinted : public AppFixture {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }

    static QStringList lengthen(const FormPage& page, const LongList& list) {
        auto& grid = *page.findChild<fields::StringGrid*>(QString::fromLatin1(list.grid));
        const bool recordGrid = qobject_cast<records::RecordGrid*>(&grid);
        grid.growTo(std::max(grid.rowCount(), list.records + 1 + (recordGrid ? 1 : 0)));  // a record grid's blank row
        QStringList first;
        for (int column = 0; column < grid.columnCount(); ++column)
            first << grid.cell(1, column);
        QStringList keys;
        for (int row = 1; row <= list.records; ++row) {
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.setCell(row, column, first[column]);
            if (recordGrid)
                grid.setCell(row, 0, QString::number(row));
            keys << QString::fromUtf8(list.label) + QStringLiteral("第%1条").arg(row);
            grid.setCell(row, list.keyColumn, keys.last());
            if (list.identityColumn >= 0)
                grid.setCell(row, list.identityColumn, QStringLiteral("12010119870101%1").arg(1000 + row));
        }
        for (int row = list.records + 1; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.setCell(row, column, QString());
        return keys;
    }
    // Saves the document shown and exports it through the window; the text LibreOffice reads
    // from the Word file.
    QString savedAndExported(const QString& name) {
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".zip"));
        action("S1")->trigger();
        EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        return exported(name);
    }
    QString exported(const QString& name) {
        dialogs->shown.clear();
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".docx"));
        action("W1")->trigger();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("文档已经成功导出！")});
        return textOf(out.filePath(name + QStringLiteral(".docx")));
    }
    QString textOf(const QString& docx) {
        const QStringList texts =
            word::LibreOffice::convert({docx}, QStringLiteral("txt:Text"), out.filePath(QStringLiteral("txt")));
        return QString::fromUtf8(read(texts.value(0)));
    }
    // Each list lengthened on the page shown, then its records found under its heading.
    void expectEveryRecord(const FormPage& shown, std::initializer_list<PrintedList> lists,
                           const std::function<QString()>& printed) {
        QList<QStringList> keys;
        for (const PrintedList& p : lists)
            keys << lengthen(shown, p.list);
        const QString text = printed();
        int i = 0;
        for (const PrintedList& p : lists) {
            SCOPED_TRACE(p.list.grid);
            qsizetype at = text.indexOf(QString::fromUtf8(p.heading));
            EXPECT_GE(at, 0) << "no heading " << p.heading;
            for (const QString& key : keys[i]) {
                const qsizetype found = text.indexOf(key, std::max<qsizetype>(at, 0));
                EXPECT_GE(found, 0) << "missing or out of order: " << key.toStdString();
                at = std::max(at, found);
            }
            ++i;
        }
    }

    QTemporaryDir out;
};

TEST_F(EveryRecordPrinted, ApplicationsPrintEveryMemberUnitAndProject) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    expectEveryRecord(apply,
                      {{"（二）项目负责人情况", {"GridAbroad", 0, 3, "国别"}},
                       {"合作单位情况", {"GridCounitCondition", 0, 5, "合作单位"}},
                       {"二、项目组主要成员", {"GridPerson", 0, 17, "成员", 1}},
                       {"十四、", {"GridOtherNature", 1, 7, "基金项目"}},
                       {"十五、", {"GridOtherProject", 1, 7, "其他项目"}}},
                      [&] { return savedAndExported(QStringLiteral("青年项目")); });

    // The key project's form, reached as an institution's list shows such an item.
    completeapplication::makeKeyProject(apply);
    expectEveryRecord(apply,
                      {{"（二）项目负责人情况", {"GridAbroad", 0, 2, "国别"}},
                       {"合作单位情况", {"GridCounitCondition", 0, 3, "合作单位"}},
                       {"二、项目组主要成员", {"GridPerson", 0, 17, "成员", 1}},
                       {"十四、", {"GridOtherNature", 1, 6, "基金项目"}},
                       {"十五、", {"GridOtherProject", 1, 6, "其他项目"}}},
                      [&] {
                          window->state().docModified = false;
                          return exported(QStringLiteral("重点项目"));
                      });
}

TEST_F(EveryRecordPrinted, BudgetBookPrintsEveryMemberAndUnit) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    completeapplication::makeKeyProject(apply);
    expectEveryRecord(apply,
                      {{"二、项目负责人情况", {"GridAbroad", 0, 3, "国别"}},
                       {"三、申请单位情况", {"GridCounitCondition", 0, 3, "合作单位"}},
                       {"四、项目组主要成员", {"GridPerson", 0, 10, "成员", 1}}},
                      [&] {
                          auto book = std::make_shared<QString>();
                          whenModalShown([book](QWidget* form) {
                              if (auto* label = form->findChild<QLabel*>(QStringLiteral("LabelWordFile")))
                                  *book = label->text();
                              if (auto* discard = form->findChild<QPushButton*>(QStringLiteral("suiButton4")))
                                  discard->click();
                          });
                          apply.findChild<QPushButton*>(QStringLiteral("BTPlan"))->click();
                          QTest::qWait(50);
                          return textOf(*book);
                      });
}

TEST_F(EveryRecordPrinted, ContractAndReportsPrintEveryRecordOfEachList) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    startNew("T1");
    completereports::set(page(DocKind::Task), completereports::kTaskFields, completereports::kTaskRows);
    expectEveryRecord(page(DocKind::Task), {{"二、项目组主要成员", {"GridPerson0", 0, 17, "成员", 1}}},
                      [&] { return savedAndExported(QStringLiteral("任务书")); });

    startNew("P2");
    completereports::set(page(DocKind::MidCheck), completereports::kAnnualFields, completereports::kAnnualRows);
    expectEveryRecord(page(DocKind::MidCheck),
                      {{"（一）专利", {"GridMidPatent", 1, 4, "专利"}},
                       {"（二）论文和著作", {"GridMidPaper", 1, 6, "论文"}},
                       {"（二）论文和著作", {"GridMidLiterature", 1, 3, "著作"}}},
                      [&] { return savedAndExported(QStringLiteral("年度")); });

    startNew("N28");
    completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields,
                         completereports::kCompletionRows);
    expectEveryRecord(page(DocKind::FinishReporting),
                      {{"（四）专利", {"Gridfinpatent", 1, 6, "专利"}},
                       {"（五）论文和著作", {"Gridfinpaper", 1, 9, "论文"}},
                       {"（五）论文和著作", {"Gridfinliterature", 1, 3, "著作"}},
                       {"（六）学术会议文章", {"Gridfinmeeting", 1, 7, "会议文章"}},
                       {"（七）撰写的论文", {"GridfinUnpublish", 1, 7, "未发表"}},
                       {"五、项目完成单位和主要完成人员", {"Gridfinmember", 0, 13, "成员", 1}},
                       {"四、购置大型仪器设备清单", {"Gridfinequipment", 1, 8, "设备"}}},
                      [&] { return savedAndExported(QStringLiteral("结题")); });
}

}  // namespace
