// Every Word export as it prints: complete documents of each kind exported through the main
// window (and the budget book, filled and blank) are converted to PDF by LibreOffice in one
// run, and each page's text is read back: the cover takes one page with its title on page 1,
// no page is empty, and a year-month field left empty prints nothing, not its mask.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "app/files/WorkFolders.h"
#include "output/export/WordExport.h"
#include "pages/FormPage.h"
#include "pages/PageControls.h"
#include "pages/apply/ApplyPage.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// One printed form: its cover's title and last line on page 1 and, where the cover is a page
// of its own, the first words of page 2.
struct Form {
    const char* file;
    const char* title;
    const char* lastOfCover;
    const char* firstOfPage2;  // nullptr: the form goes on below its head on page 1
};

const Form kForms[] = {
    {"青年项目.docx", "项目申请书", "申请日期", "填报说明"},
    {"重点项目.docx", "项目申请书", "申请日期", "填报说明"},
    {"任务书.docx", "项目任务合同书", "主管部门地址", "合同书说明"},
    {"年度执行情况.docx", "年度执行情况表", "主承担单位", nullptr},
    {"验收申请.docx", "项目验收申请书", "项目完成简况", nullptr},
    {"结题报告.docx", "结题报告", "结题时间", "填报说明"},
    {"预算书.docx", "重点项目预算书", "银行账号", "编制说明"},
    {"空白预算书.docx", "重点项目预算书", "银行账号", "编制说明"},
};

// The text of each page of a PDF (pdftotext separates pages by form feeds).
QStringList pagesOf(const QString& pdf) {
    QProcess p;
    // In the order of the content, so that a cell's lines stay together.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // after the last page's feed
    return pages;
}

// A page's text without its page number ("- 3 -").
QString withoutPageNumber(const QString& page) {
    static const QRegularExpression number(QStringLiteral("-\\s*\\d+\\s*-\\s*$"));
    return QString(page).remove(number);
}

// The same without blanks (a label spread over its cell reads "申 请 日 期").
QString contentOf(const QString& page) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return withoutPageNumber(page).remove(blanks);
}

// A text of n characters, as long as a field takes.
QString longText(int n) {
    const QString words = QStringLiteral("城市供水管网水质异常早期预警方法示范研究");
    QString text;
    while (text.size() < n)
        text += words;
    return text.left(n);
}

class PrintedForms : public AppFixture {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }

    void saveAs(const QString& zipName) {
        window->state().docModified = true;
        if (window->state().curFileName.isEmpty())  // else the save keeps its file
            dialogs->fileAnswers << out.filePath(zipName);
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    }
    void exportAs(const char* name) {
        dialogs->shown.clear();
        dialogs->fileAnswers << out.filePath(QString::fromUtf8(name));
        action("W1")->trigger();
        ASSERT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("文档已经成功导出！")});
    }
    void exportReport(const char* newCommand, DocKind kind, std::span<const completereports::Value> values,
                      std::span<const completereports::Row> rows, const char* name) {
        action(newCommand)->trigger();
        completereports::set(page(kind), values, rows);
        saveAs(QString::fromUtf8(name) + QStringLiteral(".zip"));
        exportAs(name);
    }

    QTemporaryDir out;
};

TEST_F(PrintedForms, EachCoverIsOnePageAndNoPageIsEmpty) {
    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    start(QStringLiteral("personal"));

    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    // The cover's fields at the longest the page takes: long values take two lines each.
    const struct {
        const char* control;
        int characters;
    } longest[] = {{"EDtitle", 25}, {"EDunit", 35}, {"EDaddress", 25}, {"EDcounit", 50}, {"EDchargedept", 25},
                   {"EDunit3", 25}, {"EDbank3", 25}};
    for (const auto& l : longest)
        apply.setFieldText(QString::fromLatin1(l.control), longText(l.characters));
    QFile::remove(WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"),
                            WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment)));
    saveAs(QStringLiteral("申请书.zip"));
    exportAs("青年项目.docx");
    // A key project is written as the Word export writes it; the applicant's program keeps
    // youth projects only, so it is never saved as one.
    completeapplication::makeKeyProject(apply);
    const QString templateDir = window->paths().templateDir();
    const QString companion = QDir(window->paths().tempFilesDir()).filePath(window->state().attachFileName);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")), templateDir,
                               PageControls(apply), {companion, false}, out.filePath(QStringLiteral("重点项目.docx")));
    wordexport::exportDocument(wordexport::budgetBook(), templateDir, PageControls(apply), {},
                               out.filePath(QStringLiteral("预算书.docx")));
    ASSERT_TRUE(QFile::copy(QDir(templateDir).filePath(QStringLiteral("plan.docx")),
                            out.filePath(QStringLiteral("空白预算书.docx"))));

    using namespace completereports;
    exportReport("T1", DocKind::Task, kTaskFields, kTaskRows, "任务书.docx");
    exportReport("P2", DocKind::MidCheck, kAnnualFields, kAnnualRows, "年度执行情况.docx");
    action("N33")->trigger();
    completereports::set(page(DocKind::CheckApply), kAcceptanceFields, kAcceptanceRows);
    page(DocKind::CheckApply).setFieldText(QStringLiteral("MMfinaProjectInfo"), longText(800));  // as long as it may be
    saveAs(QStringLiteral("验收申请.zip"));
    exportAs("验收申请.docx");
    exportReport("N28", DocKind::FinishReporting, kCompletionFields, kCompletionRows, "结题报告.docx");

    QStringList files;
    for (const Form& f : kForms)
        files << out.filePath(QString::fromUtf8(f.file));
    const QStringList pdfs = word::LibreOffice::convert(files, QStringLiteral("pdf"), out.filePath(QStringLiteral("pdf")));

    static const QRegularExpression bareMask(QStringLiteral("(^|\\s)2\\s+-(\\s|$)"));
    for (int i = 0; i < int(std::size(kForms)); ++i) {
        const Form& form = kForms[i];
        SCOPED_TRACE(form.file);
        const QStringList pages = pagesOf(pdfs.value(i));
        ASSERT_GE(pages.size(), 2);
        const QString first = contentOf(pages[0]);
        EXPECT_TRUE(first.contains(QString::fromUtf8(form.title))) << first.toStdString();
        EXPECT_TRUE(first.contains(QString::fromUtf8(form.lastOfCover))) << first.toStdString();
        if (form.firstOfPage2) {
            EXPECT_TRUE(contentOf(pages[1]).startsWith(QString::fromUtf8(form.firstOfPage2)))
                << contentOf(pages[1]).left(80).toStdString();
        }
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(contentOf(pages[p]).isEmpty()) << "page " << p + 1 << " of " << pages.size() << " is empty";
            EXPECT_FALSE(withoutPageNumber(pages[p]).contains(bareMask)) << "a bare mask on page " << p + 1;
        }
    }
}

}  // namespace
