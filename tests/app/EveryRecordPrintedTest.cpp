// Every record a document holds is on its printed form: lists longer than their forms' rows
// (the applicant's stays abroad among them) are exported through the main window, and each
// record reads in the Word file, in order, under its heading.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteDocuments.h"
#include "CompleteReports.h"
#include "pages/apply/ApplyPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kNoPlace = QStringLiteral("以下记录在表格中没有位置");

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
    QString savedAndExported(const QString& name, const QList<int>& answers = {}) {
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".zip"));
        action("S1")->trigger();
        EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        return exported(name, answers);
    }
    // answers: to the export's questions.
    QString exported(const QString& name, const QList<int>& answers = {}) {
        dialogs->shown.clear();
        dialogs->answers = answers;
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".docx"));
        action("W1")->trigger();
        // A question before the success names the records a form has no place for, answered 是.
        const QStringList said = dialogs->messageTexts();
        EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("文档已经成功导出！")) << said.join(u'|').toStdString();
        for (const QString& question : said.mid(0, said.size() - 1))
            EXPECT_TRUE(question.startsWith(kNoPlace)) << question.toStdString();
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
                      {{"项目获得其他资助情况", {"GridMidOtherImburse", 1, 4, "其他资助"}},
                       {"（一）专利", {"GridMidPatent", 1, 4, "专利"}},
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
                       {"四、购置大型仪器设备清单", {"Gridfinequipment", 1, 8, "设备"}},
                       {"六、项目获得后期资助情况", {"GridfinAfterImburse", 1, 5, "后期资助"}}},
                      [&] {
                          // Members 11 to 13 print without a place on the certificate.
                          return savedAndExported(QStringLiteral("结题"), {Dialogs::IdYes});
                      });
}

// A funding record prints every value typed into its dialog, in the order of its rows: name,
// plan and leader; first undertaking unit and issuing body; total, funding and period.
TEST_F(EveryRecordPrinted, FundingRecordsPrintEveryValue) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    const struct {
        const completedocuments::Kind& document;
        const char* grid;
        const char* section;
        const char* next;
        QList<int> answers;  // the completion report's members past the certificate's ten
    } reports[] = {
        {completedocuments::kAnnual, "GridMidOtherImburse", "项目获得其他资助情况", "三、申请变更情况", {}},
        {completedocuments::kCompletion, "GridfinAfterImburse", "六、项目获得后期资助情况", "七、结项材料目录", {Dialogs::IdYes}},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.section);
        startNew(r.document.command);
        completedocuments::fill(page(r.document.kind), r.document);
        const QString text = savedAndExported(QString::fromLatin1(r.document.command), r.answers);
        const qsizetype from = text.indexOf(QString::fromUtf8(r.section));
        const qsizetype to = text.indexOf(QString::fromUtf8(r.next), from);
        ASSERT_GE(from, 0);
        ASSERT_GT(to, from);
        const QString section = text.mid(from, to - from);
        // As the dialog's fields and the grid's columns hold them.
        const auto& grid = *page(r.document.kind).findChild<fields::StringGrid*>(QString::fromLatin1(r.grid));
        qsizetype at = 0;
        for (const int column : {1, 2, 3, 4, 7, 5, 6, 8}) {
            const QString value = grid.cell(1, column);
            ASSERT_FALSE(value.isEmpty()) << column;
            const qsizetype found = section.indexOf(value, at);
            EXPECT_GE(found, 0) << "missing or out of order: " << value.toStdString();
            at = std::max(at, found);
        }
    }
}

// The completion certificate has places for the leader and ten members only: the export names
// the members past them before it asks for a file or writes anything, and the clerk chooses.
TEST_F(EveryRecordPrinted, CertificateNamesTheMembersItHasNoPlaceForBeforeAnythingIsWritten) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    startNew("N28");
    auto& report = page(DocKind::FinishReporting);
    completereports::set(report, completereports::kCompletionFields, completereports::kCompletionRows);
    ASSERT_EQ(report.findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"))->cell(12, 0), QStringLiteral("蒋琳"));
    dialogs->fileAnswers << out.filePath(QStringLiteral("结题.zip"));
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QString docx = out.filePath(QStringLiteral("结题.docx"));

    // 否, the default: no file asked for, nothing written, no success.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};
    action("W1")->trigger();
    ASSERT_EQ(dialogs->shown.size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    const ScriptedDialogs::Shown question = dialogs->shown[0];
    EXPECT_EQ(question.kind, QStringLiteral("message"));
    EXPECT_EQ(question.flags, Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2);
    // It says where the members still print, so that no clerk takes them for lost.
    for (const char* named : {"项目结题证明", "第11名：卫青（仍列在“五、主要完成人员”中）", "第12名：蒋琳"})
        EXPECT_TRUE(question.text.contains(QString::fromUtf8(named))) << named << " in " << question.text.toStdString();
    EXPECT_FALSE(question.text.contains(QStringLiteral("褚亮"))) << "member 10 has a place";
    EXPECT_FALSE(QFileInfo::exists(docx));

    // 是: written, the certificate naming the leader and members 1 to 10, the report's own
    // table every member.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};
    dialogs->fileAnswers << docx;
    action("W1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), (QStringList{question.text, QStringLiteral("文档已经成功导出！")}));
    const QString text = textOf(docx);
    const qsizetype certificate = text.lastIndexOf(QStringLiteral("项目结题证明"));
    ASSERT_GE(certificate, 0);
    const QString names = text.mid(certificate);
    for (const char* member : {"李明", "王芳", "褚亮"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(member))) << member;
    for (const char* member : {"卫青", "蒋琳"}) {
        EXPECT_FALSE(names.contains(QString::fromUtf8(member))) << member;
        EXPECT_TRUE(text.left(certificate).contains(QString::fromUtf8(member))) << member;
    }

    // Ten members: no question.
    auto& members = *report.findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"));
    for (const int row : {11, 12})
        for (int column = 0; column < members.columnCount(); ++column)
            members.setCell(row, column, QString());
    window->state().docModified = true;
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes, Dialogs::IdYes};  // the files there are replaced
    dialogs->fileAnswers << docx;
    action("W1")->trigger();
    const QStringList said = dialogs->messageTexts();
    EXPECT_EQ(said.value(0), QStringLiteral("该文档已经存在，是否覆盖？"));
    EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("文档已经成功导出！"));
    for (const QString& text : said)
        EXPECT_FALSE(text.startsWith(kNoPlace)) << text.toStdString();
}

}  // namespace
