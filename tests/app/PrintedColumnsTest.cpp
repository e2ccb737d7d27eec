// The columns of the printed forms' tables, as LibreOffice prints them under every font set:
// values of up to sixteen characters (a unit, an instrument, its maker, where it stands, an
// address, a superior unit) print whole, or broken only where their words meet; codes of up to
// twenty-four characters (a bank account) never break inside; free text keeps six characters a
// line wherever a neighbour has room to give, at the limits too; no line holds a single
// character of a value or a sentence; and a label of a form's table breaks only where the form
// breaks it or where its words meet. Documents made through the main window (one of them opened
// from a file as the original program writes them) and exported by its command.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "FieldLimits.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"
#include "support/TableLabels.h"
#include "output/export/WordExport.h"
#include "pages/FormPage.h"
#include "pages/PageControls.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/StringGrid.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/templatewriter/TemplateSource.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <vector>

namespace {

using namespace printed;
using completereports::Row;

// A printed document: its file, its template and what must print whole in it, the free text
// that keeps six characters a line.
struct PrintedDocument {
    const char* file;
    const char* source;
    QStringList whole;
    QStringList free;
    QStringList rivals = {};  // values a table has no room for whole together: one of them may break
};

QString str(const char* text) { return QString::fromUtf8(text); }

// Values and codes the issue found broken at realistic values: each prints on one line.
const char* const kApplicationWhole[] = {"Velmora市大学路1号", "1001234509000067890"};
// The university's superior unit and the other unit's task of ten characters: with the
// addresses, contacts and units beside them the table has no room for both on one line.
const char* const kApplicationRivals[] = {"Velmora市教育委员会", "在线仪器安装与运行维护"};
const char* const kContractWhole[] = {"监测数据同化流程"};

// The application's first co-operating unit a university at the address and under the superior
// unit the issue names, its task a short text (the complete application's other unit, of eight
// characters and a half, stays); the applicant's bank account of nineteen digits.
const completeapplication::Row kUniversity = {
    "GridCounitCondition", 1, 0, {"Velmora大学", "Velmora市大学路1号", "300071", "钱伟", "022-23501234", "qw@vu.edu.cn",
                                  "A.高校", "Velmora市教育委员会", "水质模型参数率定"}};
const char kBankAccount[] = "1001234509000067890";

// The completion report's first members in units of the issue's, beside the work they did (free
// text; the complete report's other members stay, in units of up to eleven characters and a
// half), and its equipment with a maker of eleven characters and a half.
const Row kMembers[] = {
    {"Gridfinmember", 1, 0, {"王芳", "120101198701011244", "讲师", "无", "Velmora市水务研究院", "示范区在线监测数据的采集、整理与质量控制"}},
    {"Gridfinmember", 2, 0, {"刘洋", "120102198811021235", "工程师", "无", "Velmora大学计算机学院", "预警软件的设计与开发"}},
    {"Gridfinmember", 3, 0, {"陈静", "120103199003031226", "博士生", "无", "Velmora理工大学", "早期识别模型的验证与示范区运行数据分析"}},
};
const Row kEquipment[] = {
    {"Gridfinequipment", 1, 0, {"1", "在线水质监测仪", "WQ-200", "中国", "Velmora仪器厂", "2015-09-01", "1.2", "1", "示范区泵站"}},
    {"Gridfinequipment", 2, 0, {"2", "多参数水质传感器", "MP-6", "中国", "Velmora仪器仪表有限公司", "2015-10-08", "0.8", "2", "实验室"}},
    {"Gridfinequipment", 3, 0, {"3", "数据采集终端", "DT-8", "中国", "Velmora电子公司", "2016-01-12", "0.3", "4", "示范区"}},
};
const char* const kCompletionWhole[] = {"Velmora市水务研究院", "Velmora大学计算机学院", "Velmora理工大学", "Velmora市水务科学研究院",
                                        "Velmora市供水集团",   "在线水质监测仪",       "多参数水质传感器", "数据采集终端",
                                        "Velmora仪器仪表有限公司", "Velmora仪器厂",     "Velmora电子公司",  "示范区泵站"};
// Equipment that stands where the issue says, with short names and makers.
const Row kStoredEquipment[] = {
    {"Gridfinequipment", 1, 0, {"1", "在线浊度仪", "TB-1", "美国", "Aqua公司", "2016-06-01", "0.6", "2", "Velmora市水务研究院监测中心"}},
    {"Gridfinequipment", 2, 0, {"2", "余氯分析仪", "CL-2", "美国", "Aqua公司", "2016-07-01", "0.5", "2", "示范区泵站"}},
};
const char* const kStoredWhole[] = {"Velmora市水务研究院监测中心", "在线浊度仪", "余氯分析仪", "示范区泵站"};

// The equipment of a completion report as the original program writes it: its dates in the
// machine's short form; an instrument of eleven characters and a maker of nine and a half.
const char kOriginalEquipment[] =
    "<equipment><sequencenumber>1</sequencenumber><name>在线水质监测仪</name><type>WQ-200</type><nation>中国</nation>"
    "<factory>Velmora仪器厂</factory><date>2015/9/1</date><price>1.2</price><quantity>1</quantity><place>示范区泵站</place></equipment>"
    "<equipment><sequencenumber>2</sequencenumber><name>服务器</name><type>R740</type><nation>中国</nation>"
    "<factory>Velmora计算机公司</factory><date>2016/5/10</date><price>1.1</price><quantity>1</quantity><place>机房</place></equipment>"
    "<equipment><sequencenumber>3</sequencenumber><name>雨量与水位一体化监测仪</name><type>RW-10</type><nation>中国</nation>"
    "<factory>Velmora仪器厂</factory><date>2016/6/1</date><price>0.6</price><quantity>2</quantity><place>示范区</place></equipment>";
const char* const kOriginalWhole[] = {"雨量与水位一体化监测仪", "Velmora计算机公司", "在线水质监测仪", "Velmora仪器厂", "示范区泵站",
                                      "2015/9/1", "2016/5/10", "2016/6/1"};

QStringList strings(std::span<const char* const> texts) {
    QStringList list;
    for (const char* t : texts)
        list << str(t);
    return list;
}

// What prints smaller than 9 pt on a page (pdftohtml gives sizes to a third of a point).
QStringList smallerThanNinePoints(const QList<TextRun>& runs) {
    QStringList small;
    for (const TextRun& run : runs)
        if (!compact(run.text).isEmpty() && run.points < 9 - 0.2)
            small << QStringLiteral("%1 pt: %2").arg(run.points, 0, 'f', 1).arg(compact(run.text).left(12));
    return small;
}

// A label of a template's tables and the places it breaks (after so many characters): the
// same label may break in one table and not in another.
struct Label {
    QString text;
    QList<int> breaks;
};

QList<Label> tableLabelsOf(const char* source) {
    QList<Label> labels;
    for (const QStringList& lines :
         tablelabels::labelsOf(word::TemplateSource::load(QStringLiteral(SOURCE_DIR "/output/templates/") + str(source)))) {
        Label label;
        for (const QString& line : lines) {
            if (!label.text.isEmpty())
                label.breaks << int(label.text.size());
            label.text += line;
        }
        const auto same = std::find_if(labels.begin(), labels.end(), [&label](const Label& l) { return l.text == label.text; });
        if (same == labels.end())
            labels << label;
        else
            same->breaks += label.breaks;
    }
    return labels;
}

// Each printing of each label breaks its lines only where its template does or where its words
// meet, and leaves no character of it alone on a line.
void expectLabelsBreakOnlyWhereTheTemplateDoes(const Printed& printed, const char* source) {
    const QList<Label> labels = tableLabelsOf(source);
    for (int p = 0; p < printed.pages.size(); ++p)
        for (const Label& label : labels) {
            const QList<int> words = wordStarts(label.text);
            EXPECT_EQ(orphanedTexts(printed.pages[p], {label.text}), QStringList()) << "page " << p + 1;
            for (const Printing& printing : printingsOfWord(printed.pages[p], label.text)) {
                int at = 0;
                for (qsizetype l = 0; l + 1 < printing.lines.size(); ++l) {
                    at += int(printing.lines[l].size());
                    EXPECT_TRUE(label.breaks.contains(at) || words.contains(at))
                        << "page " << p + 1 << ": " << printing.lines.join(QLatin1Char('/')).toStdString() << " where the form sets "
                        << label.text.toStdString();
                }
            }
        }
}

// A document prints its values never broken inside a word nor where Unicode's line breaking
// allows no break (of rivals all but one whole), no line
// holding a single character of them or of its free text, its free text six characters a line or
// more, its labels as its template sets them or broken where their words meet, and (at realistic
// values) nothing smaller than 9 pt.
void expectColumns(const Printed& printed, const PrintedDocument& document, bool realistic) {
    SCOPED_TRACE(document.file);
    ASSERT_FALSE(printed.pages.isEmpty());
    QStringList printedWhole;
    for (int p = 0; p < printed.pages.size(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(printed.pages.size()).toStdString());
        EXPECT_EQ(brokenInsideWords(printed.pages[p], document.whole), QStringList()) << "values broken inside a word";
        EXPECT_LE(brokenWords(printed.pages[p], document.rivals).size(), 1) << "values broken";
        EXPECT_EQ(brokenInsideWords(printed.pages[p], document.rivals), QStringList()) << "values broken inside a word";
        EXPECT_EQ(brokenAgainstLineBreaking(printed.pages[p], document.whole + document.rivals + document.free), QStringList())
            << "values broken where a line may not break";
        EXPECT_EQ(orphanedTexts(printed.pages[p], document.whole + document.free + document.rivals), QStringList())
            << "a character alone on a line";
        EXPECT_EQ(narrowTexts(printed.pages[p], document.free, 6), QStringList()) << "free text narrower than six characters a line";
        if (realistic) {
            EXPECT_EQ(smallerThanNinePoints(printed.runs.value(p)).mid(0, 3), QStringList());
        }
        for (const QString& w : document.whole)
            if (!linesOfWord(printed.pages[p], w).isEmpty())
                printedWhole << w;
    }
    for (const QString& w : document.whole)
        EXPECT_TRUE(printedWhole.contains(w)) << w.toStdString() << " is not printed";
    expectLabelsBreakOnlyWhereTheTemplateDoes(printed, document.source);
}

class PrintedColumns : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        for (const char* tool : {"pdftotext", "pdftoppm", "pdftohtml", "fc-list"})
            if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "LibreOffice, the PDF tools or fc-list is not installed";
        start(QStringLiteral("personal"));
    }

    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    fields::StringGrid& grid(DocKind kind, const char* name) const {
        return *page(kind).findChild<fields::StringGrid*>(QString::fromLatin1(name));
    }
    // Each document in a folder of its own: a completion report's export copies its reports
    // beside it.
    QString file(const char* name) const {
        const QString folder = out.filePath(QFileInfo(str(name)).baseName());
        QDir().mkpath(folder);
        return QDir(folder).filePath(str(name));
    }

    // Saves the shown document as the user does, then exports it by the menu's command.
    void saveAndExport(const char* name) {
        window->state().docModified = true;
        if (window->state().curFileName.isEmpty())
            dialogs->fileAnswers << file(name) + QStringLiteral(".zip");
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        exportShown(name);
    }
    // Exported into the test's folder.
    void exportShown(const char* name) { exportByCommand(file(name)); }
    // A new completion report, complete but its equipment, with these rows.
    void newCompletionReport(std::span<const Row> rows) {
        action("N28")->trigger();
        std::vector<Row> report;
        for (const Row& r : completereports::kCompletionRows)
            if (QLatin1String(r.grid) != QLatin1String("Gridfinequipment"))
                report.push_back(r);
        completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields, report);
        completereports::set(page(DocKind::FinishReporting), {}, rows);
    }
    // The shown document exported as the command does once it has checked it (at the limits,
    // its checks would stop it).
    void exportUnchecked(DocKind kind, const QString& projectKind, const char* name) {
        const QString companion =
            kind == DocKind::Apply ? QDir(window->paths().tempFilesDir()).filePath(window->state().attachFileName) : QString();
        wordexport::exportDocument(wordexport::exportFor(kind, projectKind), window->paths().templateDir(), PageControls(page(kind)),
                                   {companion, false}, file(name));
    }
    // The saved document file with its equipment as the original writes it, opened.
    void openWithOriginalEquipment(const char* savedName) {
        QList<ZipArchive::MemberData> entries = ZipArchive::readAll(file(savedName) + QStringLiteral(".zip"));
        static const QRegularExpression equipment(QStringLiteral("<equipment>.*</equipment>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        for (ZipArchive::MemberData& e : entries)
            if (e.name.endsWith(QStringLiteral(".xml"))) {
                const QString xml = TextCodec::fromGbk(e.data);
                ASSERT_TRUE(xml.contains(equipment));
                e.data = TextCodec::toGbk(QString(xml).replace(equipment, str(kOriginalEquipment)));
            }
        const QString original = file("原样结题报告.zip");
        ZipArchive::write(original, entries);
        dialogs->fileAnswers << original;
        action("O1")->trigger();
        ASSERT_EQ(grid(DocKind::FinishReporting, "Gridfinequipment").cell(3, 1), QStringLiteral("雨量与水位一体化监测仪"));
    }

    // Converts the documents under every font set and checks each.
    void expectUnderEveryFontSet(const std::vector<PrintedDocument>& documents, bool realistic) {
        QStringList files;
        for (const PrintedDocument& d : documents)
            files << file(d.file);
        QList<QList<Printed>> underEachSet;
        const QStringList missing = underEachFontSet(files, QDir(out.path()), kFontSets, [&](const QList<Printed>& printed) {
            underEachSet << printed;
            for (std::size_t i = 0; i < documents.size(); ++i)
                expectColumns(printed.value(qsizetype(i)), documents[i], realistic);
        });
        expectSameLayout(underEachSet);
        if (!missing.isEmpty())
            GTEST_SKIP() << notInstalled(missing);
    }

    QTemporaryDir out;
};

TEST_F(PrintedColumns, ValuesAndCodesPrintWholeWhereTheRowHasRoom) {
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    int column = kUniversity.column;
    for (const char* text : kUniversity.texts)
        apply.grid(QString::fromLatin1(kUniversity.grid))->setCell(kUniversity.row, column++, str(text));
    apply.setFieldText(QStringLiteral("EDbankID"), str(kBankAccount));
    saveAndExport("申请书.docx");

    startNew("T1");
    completereports::set(page(DocKind::Task), completereports::kTaskFields, completereports::kTaskRows);
    page(DocKind::Task).setFieldText(QStringLiteral("EDcommcontent0"), str(kContractWhole[0]));
    saveAndExport("任务书.docx");

    newCompletionReport(kEquipment);
    completereports::set(page(DocKind::FinishReporting), {}, kMembers);
    saveAndExport("结题报告.docx");
    openWithOriginalEquipment("结题报告.docx");
    exportShown("原样结题报告.docx");

    newCompletionReport(kStoredEquipment);
    saveAndExport("存放地点.docx");

    QStringList works;
    for (const Row& r : kMembers)
        works << str(*std::prev(r.texts.end()));
    expectUnderEveryFontSet({{"申请书.docx", "apply.tpl", strings(kApplicationWhole), {}, strings(kApplicationRivals)},
                             {"任务书.docx", "task.tpl", strings(kContractWhole), {}},
                             {"结题报告.docx", "finishreporting.tpl", strings(kCompletionWhole), works},
                             {"原样结题报告.docx", "finishreporting.tpl", strings(kOriginalWhole), works},
                             {"存放地点.docx", "finishreporting.tpl", strings(kStoredWhole), {}}},
                            true);
}

// Texts a field takes at its limit: free text of Chinese characters, and the longest code a
// field's characters make.
QString codeOf(int characters) {
    QString code;
    for (int i = 0; i < characters; ++i)
        code += QLatin1Char(char('0' + (i * 7 + 1) % 10));
    return code;
}

// At every field's limit: the completion report's members with no duty, their identity numbers
// codes as long as the column takes; the application's bank account a code as long as its
// field takes, its funded projects numbered with codes of twenty-four characters.
TEST_F(PrintedColumns, FreeTextKeepsSixCharactersALineAndCodesStayWholeAtTheLimits) {
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    saveAndExport("申请书.docx");  // its companion file is made
    fieldlimits::fill(apply, DocKind::Apply);
    const QString account = codeOf(20);  // the field takes 20 bytes
    apply.setFieldText(QStringLiteral("EDbankID"), account);
    const QString project = QStringLiteral("15QA1401234-2015-0042-VW");
    for (int row = 1; row <= 5; ++row)
        apply.grid(QStringLiteral("GridOtherNature"))->setCell(row, 0, project);
    exportUnchecked(DocKind::Apply, QStringLiteral("青年项目"), "申请书.docx");

    action("N28")->trigger();
    completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields, completereports::kCompletionRows);
    fieldlimits::fill(page(DocKind::FinishReporting), DocKind::FinishReporting);
    fields::StringGrid& members = grid(DocKind::FinishReporting, "Gridfinmember");
    QStringList memberTexts;
    for (int row = 1; row < members.rowCount(); ++row) {
        members.setCell(row, 1, codeOf(100));  // the column takes 100 bytes
        members.setCell(row, 3, QString());
        for (const int c : {0, 2, 4, 5})
            memberTexts << members.cell(row, c);
    }
    exportUnchecked(DocKind::FinishReporting, {}, "结题报告.docx");

    // Beside the codes of twenty-four characters the free text of the funded projects has the
    // room that is left, which may be less than six characters a line.
    expectUnderEveryFontSet({{"申请书.docx", "apply.tpl", {account, project}, {}}, {"结题报告.docx", "finishreporting.tpl", {}, memberTexts}},
                            false);
}

}  // namespace
