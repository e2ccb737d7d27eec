// Every Word export as it prints, whatever faces the machine has for SimSun and SimHei:
// documents of each kind with realistic values exported through the main window (and the
// budget book, filled and blank), and the same with every field the user types into at its
// limit, are converted to PDF by LibreOffice under each of three font sets; each page's text is
// read back and its table rows measured. The cover takes one page with its title on page 1, no
// page is empty, holds almost nothing or nothing but headings, every page the form numbers
// carries its number, no heading or caption is left at the foot of a page, no label, identity
// number, date, code or title breaks inside across lines, no table row runs higher than a
// third of a page, a year-month field left empty prints nothing, not its mask, and the
// acceptance application's declaration stays on page 1. Then headings and short blocks are
// pushed across a page's foot.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "FieldLimits.h"
#include "support/PrintedPages.h"
#include "app/files/WorkFolders.h"
#include "output/export/WordExport.h"
#include "pages/FormPage.h"
#include "pages/PageControls.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/ChoiceLists.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

namespace {

using namespace printed;

// A text of n characters, as long as a field takes.
QString longText(int n) {
    const QString words = QStringLiteral("城市供水管网水质异常早期预警方法示范研究");
    QString text;
    while (text.size() < n)
        text += words;
    return text.left(n);
}

// A cover's field filled with a text of so many characters, as long as the field takes.
struct Longest {
    const char* control;
    int characters;
};

// One printed form: its template, its cover's title and last line on page 1 and, where the
// cover is a page of its own, the first words of page 2; the page numbered 1.
struct Form {
    const char* file;
    const char* source;
    const char* title;
    const char* lastOfCover;
    const char* firstOfPage2;  // nullptr: the form goes on below its head on page 1
    int firstNumbered;
};

const Form kForms[] = {
    {"青年项目.docx", "apply.tpl", "项目申请书", "申请日期", "填报说明", 3},
    {"重点项目.docx", "stressapply.tpl", "项目申请书", "申请日期", "填报说明", 3},
    {"任务书.docx", "task.tpl", "项目任务合同书", "主管部门地址", "合同书说明", 3},
    {"年度执行情况.docx", "midcheck.tpl", "年度执行情况表", "主承担单位", nullptr, 1},
    {"验收申请.docx", "checkapply.tpl", "项目验收申请书", "项目完成简况", nullptr, 1},
    {"结题报告.docx", "finishreporting.tpl", "结题报告", "结题时间", "填报说明", 3},
    {"预算书.docx", "plan.tpl", "重点项目预算书", "银行账号", "编制说明", 3},
    {"空白预算书.docx", "plan.tpl", "重点项目预算书", "银行账号", "编制说明", 3},
};

// Members as teams have them, besides the complete documents' own: a name of four characters,
// titles of five, an identity number ending in X, a long unit and e-mail address.
const completeapplication::Row kMoreApplicationMembers[] = {
    {"GridPerson", 4, 0, {"欧阳晓明", "31010419820303202X", "男", "32", "助理研究员", "博士学位", "水文学及水资源",
                          "Velmora市环境科学研究院", "", "", "021-64081234", "ouyangxm@vaes.org.cn", "模型验证与数据分析", "6"}},
    {"GridPerson", 5, 0, {"司马静", "310104198807071228", "女", "26", "高级工程师", "硕士学位", "给水排水",
                          "Velmora市供水集团", "", "", "13817551234", "simajing@vwater.cn", "现场试验", "8"}},
};
const completereports::Row kMoreContractMembers[] = {
    {"GridPerson0", 5, 0, {"欧阳晓明", "31010419820303202X", "男", "32", "助理研究员", "博士学位", "水文学及水资源",
                           "Velmora市环境科学研究院"}},
};

// The values of a document that are words a line must never break: identity numbers, dates,
// telephone numbers, codes, titles and degrees.
template <typename Value, typename Row>
QStringList wordsOf(std::span<const Value> values, std::span<const Row> rows) {
    static const QRegularExpression word(QStringLiteral(
        "^(\\d{17}[\\dX]|\\d{4}-\\d{2}(-\\d{2})?|\\d{3,4}-\\d{7,8}|1\\d{10}|[A-Z]{1,3}\\d[\\d-]+|\\d{8}-\\d)$"));
    QStringList titles;
    for (const char* t : fields::kArds)
        titles << QString::fromUtf8(t).trimmed();
    for (const char* t : fields::kDegree)
        titles << QString::fromUtf8(t);
    QStringList words;
    auto add = [&](const char* text) {
        const QString t = QString::fromUtf8(text);
        if ((word.match(t).hasMatch() || (titles.contains(t) && t.size() > 1)) && !words.contains(t))
            words << t;
    };
    for (const Value& v : values)
        add(v.text);
    for (const Row& r : rows)
        for (const char* t : r.texts)
            add(t);
    return words;
}

// What every printed form passes besides its pages being well set: no label of its tables and
// none of the given words broken inside across lines, no table row taller than a third of the
// body, no page holding nothing but headings.
void expectReadsWell(const Printed& printed, const char* source, const QStringList& words) {
    const QStringList labels = labelsOf(source);
    const QStringList headings = headingsOf(source);
    for (int p = 0; p < printed.pages.size(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(printed.pages.size()).toStdString());
        EXPECT_EQ(brokenWords(printed.pages[p], labels), QStringList()) << "labels broken inside";
        EXPECT_EQ(brokenWords(printed.pages[p], words), QStringList()) << "words broken inside";
        for (const double row : printed.rows.value(p))
            EXPECT_LE(row, 1.0 / 3 + 0.005) << "a table row taller than a third of the page";
        QString rest = contentOf(printed.pages[p]);
        for (const QString& h : headings)
            rest.remove(h);
        EXPECT_FALSE(rest.isEmpty()) << "a page of headings alone: " << contentOf(printed.pages[p]).toStdString();
    }
}

// The checks of a printed form: its cover on page 1 (and the form on from page 2 where the
// cover is a page of its own), its pages well set, and it reads well.
void expectForm(const Printed& printed, const Form& form, const QStringList& words) {
    SCOPED_TRACE(form.file);
    const QStringList& pages = printed.pages;
    ASSERT_GE(pages.size(), 2);
    const QString first = contentOf(pages[0]);
    EXPECT_TRUE(first.contains(QString::fromUtf8(form.title))) << first.left(80).toStdString();
    EXPECT_TRUE(first.contains(QString::fromUtf8(form.lastOfCover))) << first.right(80).toStdString();
    if (form.firstOfPage2) {
        EXPECT_TRUE(contentOf(pages[1]).startsWith(QString::fromUtf8(form.firstOfPage2)))
            << contentOf(pages[1]).left(80).toStdString();
    }
    expectWellSetPages(printed, headingsOf(form.source), form.firstNumbered);
    expectReadsWell(printed, form.source, words);
}

// The acceptance application's declaration and signature stand on page 1, below its summary.
void expectDeclarationOnPageOne(const Printed& acceptance) {
    EXPECT_EQ(pageOf(acceptance.pages, QStringLiteral("本人保证以上所填内容")), 0);
    EXPECT_EQ(pageOf(acceptance.pages, QStringLiteral("项目负责人（签字）")), 0);
}

// The acceptance application's ninth document, the last row of its list.
const completereports::Row kNinthDocument[] = {{"GridfinaInformationList", 9, 0, {"9", "示范应用证明", "2"}}};

class PrintedForms : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        for (const char* tool : {"pdftotext", "pdftoppm", "fc-list"})
            if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "LibreOffice, pdftotext, pdftoppm or fc-list is not installed";
    }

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
    // A new report of the kind, filled (its cover's fields as long as given) and exported.
    void exportReport(const char* newCommand, DocKind kind, std::span<const completereports::Value> values,
                      std::span<const completereports::Row> rows, std::span<const Longest> cover, const char* name) {
        if (newCommand)  // else the document is already on the page
            action(newCommand)->trigger();
        completereports::set(page(kind), values, rows);
        setLongest(page(kind), cover);
        saveAs(QString::fromUtf8(name) + QStringLiteral(".zip"));
        exportAs(name);
    }
    static void setLongest(const FormPage& page, std::span<const Longest> fields) {
        for (const Longest& l : fields)
            page.setFieldText(QString::fromLatin1(l.control), longText(l.characters));
    }
    // The shown page exported straight into file, as the command does once it has checked it.
    void exportShown(DocKind kind, const QString& file) {
        wordexport::exportDocument(wordexport::exportFor(kind, {}), window->paths().templateDir(), PageControls(page(kind)),
                                   {}, file);
    }

    // A heading or caption and the last line of the block it heads.
    struct Block {
        const char* heading;
        const char* last;
    };
    // Variants of the shown form, variant k with its block pushed k lines further down (made by
    // push), printed under the first font set: every page of each is well set and the block
    // whole on one page. Returns the page of each variant's block.
    QList<int> printVariants(const Form& form, DocKind kind, const Block& block, const QList<int>& ks,
                             const std::function<void(int)>& push) {
        QStringList files;
        for (const int k : ks) {
            push(k);
            files << out.filePath(QStringLiteral("%1-%2.docx").arg(QFileInfo(QString::fromUtf8(form.file)).baseName()).arg(k));
            exportShown(kind, files.last());
        }
        QList<int> blockPages;
        underEachFontSet(files, QDir(out.path()), std::span(kFontSets).first(1), [&](const QList<Printed>& printed) {
            for (int i = 0; i < printed.size(); ++i) {
                SCOPED_TRACE(QStringLiteral("%1 pushed %2 lines").arg(QString::fromUtf8(form.file)).arg(ks[i]).toStdString());
                expectWellSetPages(printed[i], headingsOf(form.source), form.firstNumbered);
                const int heading = pageOf(printed[i].pages, QString::fromUtf8(block.heading));
                EXPECT_EQ(pageOf(printed[i].pages, QString::fromUtf8(block.last)), heading) << "the block is split";
                blockPages << heading;
            }
        });
        return blockPages;
    }
    // Pushes the block down a page's length in steps of a few lines, then across the page's foot
    // where it went to the next page, every other line.
    void pushAcrossAPageFoot(const Form& form, DocKind kind, const Block& block, const std::function<void(int)>& push) {
        constexpr int kStep = 6;
        QList<int> coarse;
        for (int k = 0; k <= 48; k += kStep)  // more than a page's lines
            coarse << k;
        const QList<int> pages = printVariants(form, kind, block, coarse, push);
        ASSERT_EQ(pages.size(), coarse.size());
        const auto moved = std::adjacent_find(pages.begin(), pages.end(), std::not_equal_to<>());
        ASSERT_NE(moved, pages.end()) << "the block never reached a page's foot";
        const int from = coarse[int(moved - pages.begin())];
        // Every block is more than two lines high: at every other line one of them is cut.
        QList<int> fine;
        for (int k = from + 2; k < from + kStep; k += 2)
            fine << k;
        printVariants(form, kind, block, fine, push);
    }

    QTemporaryDir out;
};

TEST_F(PrintedForms, EveryFormKeepsItsLayoutUnderEveryFontSet) {
    start(QStringLiteral("personal"));

    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    for (const completeapplication::Row& r : kMoreApplicationMembers) {
        int column = r.column;
        for (const char* text : r.texts)
            apply.grid(QString::fromLatin1(r.grid))->setCell(r.row, column++, QString::fromUtf8(text));
    }
    // The cover's fields at the longest the page takes: long values take two lines each.
    const Longest applicationCover[] = {{"EDtitle", 25},       {"EDunit", 35},  {"EDaddress", 25}, {"EDcounit", 50},
                                        {"EDchargedept", 25}, {"EDunit3", 25}, {"EDbank3", 25}};
    setLongest(apply, applicationCover);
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
    const Longest taskCover[] = {{"EDtitle0", 25}, {"EDunit0", 35}, {"EDaddress0", 25}, {"EDchargedept0", 25},
                                 {"EDchargeaddress", 30}};
    action("T1")->trigger();
    set(page(DocKind::Task), {}, kMoreContractMembers);
    exportReport(nullptr, DocKind::Task, kTaskFields, kTaskRows, taskCover, "任务书.docx");
    exportReport("P2", DocKind::MidCheck, kAnnualFields, kAnnualRows, {}, "年度执行情况.docx");
    action("N33")->trigger();
    set(page(DocKind::CheckApply), kAcceptanceFields, kAcceptanceRows);
    set(page(DocKind::CheckApply), {}, kNinthDocument);
    page(DocKind::CheckApply).setFieldText(QStringLiteral("MMfinaProjectInfo"), longText(800));  // as long as it may be
    saveAs(QStringLiteral("验收申请.zip"));
    exportAs("验收申请.docx");
    const Longest completionCover[] = {{"EDfintitle1", 25}, {"EDfinmainunit1", 25}};
    exportReport("N28", DocKind::FinishReporting, kCompletionFields, kCompletionRows, completionCover, "结题报告.docx");

    QStringList files;
    for (const Form& f : kForms)
        files << out.filePath(QString::fromUtf8(f.file));
    const QStringList applicationWords =
        wordsOf<completeapplication::Value, completeapplication::Row>(completeapplication::kFields, completeapplication::kRows) +
        wordsOf<completeapplication::Value, completeapplication::Row>({}, kMoreApplicationMembers);
    const QStringList words[] = {applicationWords,
                                 applicationWords,
                                 wordsOf<Value, Row>(kTaskFields, kTaskRows) + wordsOf<Value, Row>({}, kMoreContractMembers),
                                 wordsOf<Value, Row>(kAnnualFields, kAnnualRows),
                                 wordsOf<Value, Row>(kAcceptanceFields, kAcceptanceRows),
                                 wordsOf<Value, Row>(kCompletionFields, kCompletionRows),
                                 applicationWords,
                                 {}};
    static_assert(std::size(words) == std::size(kForms));
    const QStringList missing = underEachFontSet(files, QDir(out.path()), kFontSets, [&words](const QList<Printed>& printed) {
        for (int i = 0; i < int(std::size(kForms)); ++i)
            expectForm(printed.value(i), kForms[i], words[i]);
        // The acceptance application's summary as long as it may be, its declaration on
        // page 1; its list prints its ninth row.
        expectDeclarationOnPageOne(printed.value(4));
        EXPECT_GE(pageOf(printed.value(4).pages, QStringLiteral("9示范应用证明2")), 1);
    });
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

// A heading or caption never stays alone at the foot of a page, a short block goes whole to the
// next page with its heading, and no page is left holding a few lines of it: the task
// contract's list of attachments under its caption, the completion report's list of closing
// materials under its heading. The layout being the same under every font set (above), the
// first set serves.
TEST_F(PrintedForms, HeadingsAndShortBlocksGoWholeToTheNextPage) {
    if (foldersOf(kFontSets[0]).isEmpty())
        GTEST_SKIP() << notInstalled({QString::fromUtf8(kFontSets[0].package)});
    start(QStringLiteral("personal"));
    using namespace completereports;

    action("T1")->trigger();
    set(page(DocKind::Task), kTaskFields, kTaskRows);
    page(DocKind::Task).setFieldText(QStringLiteral("MMaccessory"),
                                     QStringLiteral("附件一：项目申请书\r\n附件二：项目预算书\r\n附件三：合作协议书"));
    pushAcrossAPageFoot(kForms[2], DocKind::Task, {"合同附件目录：", "附件三：合作协议书"}, [this](int k) {
        QStringList terms;
        for (int i = 1; i <= k + 1; ++i)
            terms << QStringLiteral("名词%1：在线监测数据的一种处理方法。").arg(i);
        page(DocKind::Task).setFieldText(QStringLiteral("MMterm"), terms.join(QStringLiteral("\r\n")));
    });

    action("N28")->trigger();
    set(page(DocKind::FinishReporting), kCompletionFields, kCompletionRows);
    pushAcrossAPageFoot(kForms[5], DocKind::FinishReporting, {"七、结项材料目录", "示范区运行记录"}, [this](int k) {
        // Members past the twelve of the report, a line each.
        auto& members = *page(DocKind::FinishReporting).findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"));
        members.growTo(std::max(members.rowCount(), 12 + k + 2));
        for (int row = 13; row < members.rowCount(); ++row) {
            const bool member = row <= 12 + k;
            const QStringList cells = {QStringLiteral("成员%1").arg(row), QStringLiteral("12011319900101%1").arg(row, 4, 10, QLatin1Char('0')),
                                       QStringLiteral("工程师"), QStringLiteral("无"), QStringLiteral("Velmora供水"),
                                       QStringLiteral("数据整理")};
            for (int c = 0; c < cells.size(); ++c)
                members.setCell(row, c, member ? cells[c] : QString());
        }
    });
}

// An acceptance summary at its limit (1600 bytes, a line break taking two) in so many lines.
QString summaryInLines(int lines) {
    const int characters = (800 - (lines - 1)) / lines;
    QStringList parts;
    for (int i = 0; i < lines; ++i)
        parts << fieldlimits::textOfBytes(2 * characters, i);
    return parts.join(QStringLiteral("\r\n"));
}

// Every form with every field the user types into at its limit: tables span the text width,
// no label breaks inside a word, no table row runs higher than a third of a page (a long text
// is set smaller), no heading stands alone, covers keep to their page, and the acceptance
// application's declaration stays on page 1 however its summary is split into lines.
TEST_F(PrintedForms, EveryFormAtItsLimitsReadsWellUnderEveryFontSet) {
    start(QStringLiteral("personal"));
    auto limit = [this](const char* file) { return out.filePath(QStringLiteral("limit-") + QString::fromUtf8(file)); };

    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    saveAs(QStringLiteral("申请书.zip"));
    fieldlimits::fill(apply, DocKind::Apply);
    const QString templateDir = window->paths().templateDir();
    const QString companion = QDir(window->paths().tempFilesDir()).filePath(window->state().attachFileName);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")), templateDir,
                               PageControls(apply), {companion, false}, limit(kForms[0].file));
    wordexport::exportDocument(wordexport::budgetBook(), templateDir, PageControls(apply), {}, limit(kForms[6].file));
    completeapplication::makeKeyProject(apply);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")), templateDir,
                               PageControls(apply), {companion, false}, limit(kForms[1].file));

    using namespace completereports;
    const struct {
        const char* command;
        DocKind kind;
        std::span<const Value> values;
        std::span<const Row> rows;
        const Form& form;
    } reports[] = {{"T1", DocKind::Task, kTaskFields, kTaskRows, kForms[2]},
                   {"P2", DocKind::MidCheck, kAnnualFields, kAnnualRows, kForms[3]},
                   {"N33", DocKind::CheckApply, kAcceptanceFields, kAcceptanceRows, kForms[4]},
                   {"N28", DocKind::FinishReporting, kCompletionFields, kCompletionRows, kForms[5]}};
    for (const auto& r : reports) {
        action(r.command)->trigger();
        set(page(r.kind), r.values, r.rows);
        fieldlimits::fill(page(r.kind), r.kind);
        exportShown(r.kind, limit(r.form.file));
    }
    // The acceptance application's summary, at its limit too, in four paragraphs and in
    // thirty-six short lines.
    action("N33")->trigger();
    set(page(DocKind::CheckApply), kAcceptanceFields, kAcceptanceRows);
    const int summaryLines[] = {4, 36};
    QStringList summaries;
    for (const int lines : summaryLines) {
        page(DocKind::CheckApply).setFieldText(QStringLiteral("MMfinaProjectInfo"), summaryInLines(lines));
        summaries << out.filePath(QStringLiteral("验收申请-%1行.docx").arg(lines));
        exportShown(DocKind::CheckApply, summaries.last());
    }

    QStringList files;
    const std::span<const Form> forms = std::span(kForms).first(7);  // the blank budget book has no fields
    for (const Form& f : forms)
        files << limit(f.file);
    const QStringList missing = underEachFontSet(files + summaries, QDir(out.path()), kFontSets, [&](const QList<Printed>& printed) {
        for (int i = 0; i < int(forms.size()); ++i)
            expectForm(printed.value(i), forms[i], {});
        expectDeclarationOnPageOne(printed.value(4));  // the summary in one paragraph
        for (int i = int(forms.size()); i < int(forms.size() + summaries.size()); ++i) {
            SCOPED_TRACE(QFileInfo(printed.value(i).file).baseName().toStdString());
            expectForm(printed.value(i), kForms[4], {});
            expectDeclarationOnPageOne(printed.value(i));
        }
    });
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
