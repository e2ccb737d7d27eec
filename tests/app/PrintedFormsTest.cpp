// Every Word export as it prints, whatever faces the machine has for SimSun and SimHei:
// complete documents of each kind exported through the main window (and the budget book,
// filled and blank) are converted to PDF by LibreOffice under each of three font sets, and
// each page's text is read back. The cover takes one page with its title on page 1, no page is
// empty or holds almost nothing, every page the form numbers carries its number, no heading or
// caption is left at the foot of a page, and a year-month field left empty prints nothing, not
// its mask. Then headings and short blocks are pushed across a page's foot.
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
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

namespace {

// A set of faces that stands in for SimSun and SimHei, as a machine may have it. LibreOffice
// converts under a fontconfig file of the test's own that lists the set's folders and the
// Latin faces' only, so whatever else the machine has installed plays no part.
struct FontSet {
    const char* name;
    const char* package;  // the Debian package that installs it
    const char* song;     // the face standing in for SimSun
    const char* hei;      // for SimHei
};

const FontSet kFontSets[] = {
    {"AR PL UMing", "fonts-arphic-uming", "AR PL UMing CN", "AR PL UMing CN"},
    {"Noto CJK", "fonts-noto-cjk", "Noto Serif CJK SC", "Noto Sans CJK SC"},
    {"WenQuanYi", "fonts-wqy-zenhei", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei"},
};

// Times New Roman's metric twin, and a sans face for what names none (fonts-liberation).
const char kLatinSerif[] = "Liberation Serif";
const char kLatinSans[] = "Liberation Sans";

// The folders of a family's files, as the machine's own fontconfig knows them; none when the
// family is not installed.
QStringList foldersOf(const char* family) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral("fc-list"),
            {QStringLiteral("-f"), QStringLiteral("%{file}\\n"), QStringLiteral(":family=") + QString::fromUtf8(family)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList folders;
    for (const QString& file : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (const QString folder = QFileInfo(file).absolutePath(); !folders.contains(folder))
            folders << folder;
    return folders;
}

// The folders of a font set's faces and the Latin faces'; none when any is not installed.
QStringList foldersOf(const FontSet& set) {
    QStringList folders;
    for (const char* family : {set.song, set.hei, kLatinSerif, kLatinSans}) {
        const QStringList found = foldersOf(family);
        if (found.isEmpty())
            return {};
        for (const QString& f : found)
            if (!folders.contains(f))
                folders << f;
    }
    return folders;
}

// Writes the font set's fontconfig file into folder (its cache beside it, never the machine's):
// the set's folders, SimSun and SimHei taken by the set's faces. Returns its path.
QString writeFontConfig(const FontSet& set, const QStringList& folders, const QDir& folder) {
    auto alias = [](const char* family, std::initializer_list<const char*> faces) {
        QString prefer;
        for (const char* face : faces)
            prefer += QStringLiteral("<family>%1</family>").arg(QString::fromUtf8(face));
        return QStringLiteral("<alias binding=\"same\"><family>%1</family><prefer>%2</prefer></alias>\n")
            .arg(QString::fromUtf8(family), prefer);
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    for (const QString& f : folders)
        xml += QStringLiteral("<dir>%1</dir>\n").arg(f.toHtmlEscaped());
    xml += QStringLiteral("<cachedir>%1</cachedir>\n").arg(folder.filePath(QStringLiteral("cache")).toHtmlEscaped());
    xml += alias("SimSun", {set.song}) + alias("SimHei", {set.hei}) + alias("Times New Roman", {kLatinSerif}) +
           alias("serif", {kLatinSerif, set.song}) + alias("sans-serif", {kLatinSans, set.hei}) +
           alias("monospace", {kLatinSans, set.hei});
    xml += QStringLiteral("</fontconfig>\n");
    QDir().mkpath(folder.path());
    const QString path = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    return path;
}

// Sets an environment variable for as long as it lives (LibreOffice inherits it).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

QString pdftotext(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a printed form: the text of each, and how far down its body the text reaches,
// from 0 (nothing) to 1 (the body's foot), the footer not counted.
struct Printed {
    QStringList pages;
    QList<double> reach;
};

Printed printedOf(const QString& pdf) {
    Printed printed;
    // In the order of the content, so that a cell's lines stay together; pages end with a form feed.
    printed.pages = pdftotext({QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                        .split(QLatin1Char('\f'));
    if (!printed.pages.isEmpty() && printed.pages.last().trimmed().isEmpty())
        printed.pages.removeLast();  // after the last page's feed
    // The forms' pages have margins of an inch above and below the body.
    constexpr double kMargin = 72;
    static const QRegularExpression page(QStringLiteral("<page [^>]*height=\"([\\d.]+)\""));
    static const QRegularExpression word(QStringLiteral("<word [^>]*yMax=\"([\\d.]+)\""));
    const QString boxes = pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& part : boxes.split(QStringLiteral("</page>")).mid(0, printed.pages.size())) {
        const double height = page.match(part).captured(1).toDouble();
        double lowest = kMargin;
        for (auto w = word.globalMatch(part); w.hasNext();)
            if (const double y = w.next().captured(1).toDouble(); y < height - kMargin)
                lowest = std::max(lowest, y);
        printed.reach << (lowest - kMargin) / (height - 2 * kMargin);
    }
    return printed;
}

// Converts the files to PDF under each font set, each set in its own folder, and hands the
// printed pages of every file to check, in the order of files. Returns the sets that are not
// installed (their packages, with fonts-liberation for the Latin faces).
QStringList underEachFontSet(const QStringList& files, const QDir& out, std::span<const FontSet> sets,
                             const std::function<void(const QList<Printed>&)>& check) {
    QStringList missing;
    for (const FontSet& set : sets) {
        SCOPED_TRACE(set.name);
        const QStringList fontFolders = foldersOf(set);
        if (fontFolders.isEmpty()) {
            missing << QString::fromUtf8(set.package);
            continue;
        }
        const QDir folder(out.filePath(QString::fromUtf8(set.package)));
        const QString config = writeFontConfig(set, fontFolders, folder);
        if (config.isEmpty())
            continue;
        const ScopedVariable fonts("FONTCONFIG_FILE", config);
        QList<Printed> printed;
        for (const QString& pdf : word::LibreOffice::convert(files, QStringLiteral("pdf"), folder.filePath(QStringLiteral("pdf"))))
            printed << printedOf(pdf);
        check(printed);
    }
    return missing;
}

// Why a test skipped the font sets it could not check under.
std::string notInstalled(const QStringList& packages) {
    return "not checked under the font sets of " + packages.join(QStringLiteral(", ")).toStdString() +
           " (with fonts-liberation for the Latin faces), not installed: bash scripts/install-deps.sh --with-office "
           "installs them";
}

// A page's number as the footer prints it ("- 3 -"), at the end of its text.
const QRegularExpression& pageNumber() {
    static const QRegularExpression number(QStringLiteral("-\\s*(\\d+)\\s*-\\s*$"));
    return number;
}

QString withoutPageNumber(const QString& page) { return QString(page).remove(pageNumber()); }

// The same without blanks (a label spread over its cell reads "申 请 日 期").
QString compact(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).remove(blanks);
}
QString contentOf(const QString& page) { return compact(withoutPageNumber(page)); }

// A page whose text ends higher up holds almost nothing: a few lines run over from the page
// before (a page of instructions ends lower).
constexpr double kLeastReach = 0.2;

// The first page (0-based) whose text holds text, -1 when none does.
int pageOf(const QStringList& pages, const QString& text) {
    for (int p = 0; p < pages.size(); ++p)
        if (contentOf(pages[p]).contains(compact(text)))
            return p;
    return -1;
}

// The headings and captions of a template source, as they print: its "=", "==" and "==="
// lines and its paragraphs of bold text alone.
QStringList headingsOf(const char* templateSource) {
    QFile file(QStringLiteral(SOURCE_DIR "/output/templates/") + QString::fromLatin1(templateSource));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << templateSource;
    static const QRegularExpression heading(QStringLiteral("^(?:\\[[^\\]]*\\]\\s*)?(?:={1,3} (.+)|\\*\\*([^*]+)\\*\\*)$"));
    QStringList headings;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto m = heading.match(line.trimmed());
        if (m.hasMatch() && !line.contains(QLatin1Char('{')))
            headings << compact(m.captured(1) + m.captured(2)).remove(QLatin1Char('\\'));
    }
    return headings;
}

// The checks every printed form passes: no page is empty or holds almost nothing, none ends
// with a heading or caption, and from the page that is numbered 1 on each carries its number
// (the pages before it none).
void expectWellSetPages(const Printed& printed, const QStringList& headings, int firstNumbered) {
    static const QRegularExpression bareMask(QStringLiteral("(^|\\s)2\\s+-(\\s|$)"));
    const QStringList& pages = printed.pages;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size()).toStdString());
        const QString content = contentOf(pages[p]);
        EXPECT_FALSE(content.isEmpty()) << "an empty page";
        EXPECT_GE(printed.reach.value(p), kLeastReach) << "a page holding almost nothing:\n" << pages[p].toStdString();
        for (const QString& h : headings)
            EXPECT_FALSE(content.endsWith(h)) << "the page ends with " << h.toStdString();
        EXPECT_FALSE(withoutPageNumber(pages[p]).contains(bareMask)) << "a bare mask";
        const auto number = pageNumber().match(pages[p].trimmed());
        if (p + 1 < firstNumbered)
            EXPECT_FALSE(number.hasMatch()) << pages[p].right(40).toStdString();
        else
            EXPECT_EQ(number.captured(1).toInt(), p + 2 - firstNumbered) << pages[p].right(40).toStdString();
    }
}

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

// The acceptance application's ninth document, the last row of its list.
const completereports::Row kNinthDocument[] = {{"GridfinaInformationList", 9, 0, {"9", "示范应用证明", "2"}}};

class PrintedForms : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty())
            GTEST_SKIP() << "LibreOffice, pdftotext or fc-list is not installed";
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
    exportReport("T1", DocKind::Task, kTaskFields, kTaskRows, taskCover, "任务书.docx");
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
    const QStringList missing = underEachFontSet(files, QDir(out.path()), kFontSets, [](const QList<Printed>& printed) {
        for (int i = 0; i < int(std::size(kForms)); ++i) {
            const Form& form = kForms[i];
            SCOPED_TRACE(form.file);
            const QStringList pages = printed.value(i).pages;
            ASSERT_GE(pages.size(), 2);
            const QString first = contentOf(pages[0]);
            EXPECT_TRUE(first.contains(QString::fromUtf8(form.title))) << first.toStdString();
            EXPECT_TRUE(first.contains(QString::fromUtf8(form.lastOfCover))) << first.toStdString();
            if (form.firstOfPage2) {
                EXPECT_TRUE(contentOf(pages[1]).startsWith(QString::fromUtf8(form.firstOfPage2)))
                    << contentOf(pages[1]).left(80).toStdString();
            }
            expectWellSetPages(printed.value(i), headingsOf(form.source), form.firstNumbered);
        }
        // The acceptance application's form, its declaration and signature fit page 1; its
        // list prints its ninth row.
        const QStringList acceptance = printed.value(4).pages;
        EXPECT_EQ(pageOf(acceptance, QStringLiteral("本人保证以上所填内容")), 0);
        EXPECT_EQ(pageOf(acceptance, QStringLiteral("项目负责人（签字）")), 0);
        EXPECT_GE(pageOf(acceptance, QStringLiteral("9示范应用证明2")), 1);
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

}  // namespace
