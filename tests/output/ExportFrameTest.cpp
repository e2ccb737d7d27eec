// The frame of the Word export: the template chosen by kind and project kind, the built
// templates holding exactly the bookmarks the tables type, and a target that is replaced only
// by a complete export.
#include "ExportTestSupport.h"
#include "output/export/ApplyExports.h"
#include "output/export/WordExport.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/templatewriter/TemplateLint.h"
#include "platform/word/templatewriter/TemplateWriter.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// Checks the way from a document kind to a finished file: exportFor or budgetBook yields the
// template name and step table, templatePath finds the template, and exportDocument fills it and
// puts the result at the target. The built templates are read from the build tree through
// templateDir, while the growth test writes a small template of its own. Exported files are judged
// by opening the written package again, not by recorded calls. The ExportToFile tests share a
// fixture that supplies page, companion file and temporary folder.
QString templateDir() { return QStringLiteral(SORVANE_BIN_DIR "/Template"); }

// Gives empty bytes when the file can't be opened, so a comparison with non-empty content also
// fails if the file has gone.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WordExportFrame, TemplateByKindAndExactProjectKind) {
    EXPECT_STREQ(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")).templateFile, "apply.docx");
    EXPECT_STREQ(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")).templateFile, "stressapply.docx");
    // The match is exact: a trailing blank is enough to be refused, as are another kind and an
    // empty one. No default template is taken.
    for (const QString& kind : {QStringLiteral("青年项目 "), QStringLiteral("面上项目"), QString()}) {
        try {
            wordexport::exportFor(DocKind::Apply, kind);
            ADD_FAILURE() << "a template for " << kind.toStdString();
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(kind)) << e.message().toStdString();
        }
    }
    EXPECT_THROW(wordexport::templatePath(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")),
                                          QStringLiteral("/nonexistent")),
                 AppError);
}

// Each built template holds every bookmark its table types, once and collapsed, and no
// bookmark that the table never types.
TEST(WordExportFrame, TemplatesHoldExactlyTheBookmarksOfTheirTables) {
    // Only the two application forms have stand-alone bookmarks: the places that take the
    // companion file and the team tables instead of typed text.
    const struct {
        const wordexport::ExportKind& what;
        QStringList standAlone;
    } templates[] = {
        {wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")), {QStringLiteral("wordinsert"), QStringLiteral("teamCondition")}},
        {wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")), {QStringLiteral("wordinsert"), QStringLiteral("teamCondition")}},
        {wordexport::exportFor(DocKind::Task, {}), {}},
        {wordexport::exportFor(DocKind::MidCheck, {}), {}},
        {wordexport::exportFor(DocKind::CheckApply, {}), {}},
        {wordexport::exportFor(DocKind::FinishReporting, {}), {}},
        {wordexport::budgetBook(), {}},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.what.templateFile);
        word::Document doc(wordexport::templatePath(t.what, templateDir()));
        word::TemplateRules rules;
        // The list comes from the step table itself, so a step added without its bookmark in the
        // template fails here; nothingElse below catches a bookmark whose step was removed.
        rules.required = wordexport::bookmarksOf(t.what.steps());
        rules.standAlone = t.standAlone;
        rules.nothingElse = true;
        EXPECT_EQ(word::lintTemplate(doc, rules), QStringList());
    }
}

// The reports take their template by kind alone, whatever project kind is passed; the budget
// book is left open for the applicant to complete.
TEST(WordExportFrame, ReportTemplatesByKind) {
    const struct {
        DocKind kind;
        const char* file;
    } kinds[] = {{DocKind::Task, "task.docx"},
                 {DocKind::MidCheck, "midcheck.docx"},
                 {DocKind::CheckApply, "checkapply.docx"},
                 {DocKind::FinishReporting, "finishreporting.docx"}};
    for (const auto& k : kinds) {
        EXPECT_STREQ(wordexport::exportFor(k.kind, QString()).templateFile, k.file);
        // The project kind that picks stressapply.docx for an application must change nothing for
        // a report.
        EXPECT_STREQ(wordexport::exportFor(k.kind, QStringLiteral("重点项目")).templateFile, k.file);
        EXPECT_TRUE(wordexport::exportFor(k.kind, QString()).protect);
    }
    EXPECT_STREQ(wordexport::budgetBook().templateFile, "plan.docx");
    EXPECT_FALSE(wordexport::budgetBook().protect);
}

// A record grid longer than the template's table: the last numbered row of the template is
// repeated for the rows beyond it, and every row is typed.
constexpr wordexport::FamilyColumn kEquipment[] = {{"eqnumber", 0}, {"eqname", 1}};
// The lambda in the test returns a span over this array, so the array must outlive the export;
// static storage ensures that. The total step shows that the row below the numbered ones survives
// growth.
constexpr wordexport::Step kGrowing[] = {wordexport::recordFamily("Gridfinequipment", 2, 1, kEquipment),
                                         wordexport::text("total", "EDtotal")};

TEST(WordExportFrame, GrowingFamiliesRepeatTheTemplatesLastRow) {
    QTemporaryDir dir;
    // The [1..2] line stands for two numbered rows, with # replaced by the row number, so the
    // bookmarks are eqnumber1, eqname1, eqnumber2 and eqname2.
    word::writeTemplate(word::TemplateSource::parse(QStringLiteral("| 序号 | 名称 |\n"
                                                                   "[1..2] | {eqnumber#} | {eqname#} |\n"
                                                                   "| 合计 | {total} |"),
                                                    QStringLiteral("grow")),
                        dir.filePath(QStringLiteral("grow.docx")));
    const wordexport::ExportKind what{DocKind::FinishReporting, nullptr, "grow.docx",
                                      [] { return std::span<const wordexport::Step>(kGrowing); }};
    // One record leaves the second template row unused; five need three rows more than the
    // template has.
    for (int records : {1, 5}) {
        SCOPED_TRACE(records);
        FakePage page;
        // Row 0 is the header, so five records make a row count of six.
        page.rows.insert(QStringLiteral("Gridfinequipment"), records + 1);
        page.filledGrids.insert(QStringLiteral("Gridfinequipment"));
        const QString target = dir.filePath(QStringLiteral("out%1.docx").arg(records));
        wordexport::exportDocument(what, dir.path(), page, {}, target);
        word::Document written(target);
        QStringList rows;
        for (pugi::xml_node tr : written.body().child("w:tbl").children("w:tr")) {
            QStringList cells;
            for (pugi::xml_node tc : tr.children("w:tc"))
                cells << word::ooxml::plainText(tc);
            rows << cells.join(QLatin1Char('|'));
        }
        QStringList expected{QStringLiteral("序号|名称")};
        // The table never shrinks below the template's two rows: one record gives a filled row and
        // an empty "|", five give five filled rows, and the total stays last in both.
        for (int row = 1; row <= std::max(records, 2); ++row)
            expected << (row <= records ? QStringLiteral("Gridfinequipment[%1,0]|Gridfinequipment[%1,1]").arg(row) : QStringLiteral("|"));
        expected << QStringLiteral("合计|[EDtotal]");
        EXPECT_EQ(rows, expected);
    }
}

// GoogleTest builds a new fixture object for each test, so a change to page or context in one
// can't reach another, and the temporary folder goes with it.
class ExportToFile : public ::testing::Test {
protected:
    void SetUp() override {
        applicationGrids(page);
        page.setRow(QStringLiteral("GridTeamCondition"), 1, {QStringLiteral("李明"), QStringLiteral("博士")});
        context.companionFile = dataFile("companion-rich.docx");
    }
    void exportTo(const QString& target) {
        wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")), templateDir(), page,
                                   context, target);
    }
    QString target() const { return dir.filePath(QStringLiteral("李明-申请书.docx")); }

    FakePage page;
    wordexport::ExportContext context;
    QTemporaryDir dir;
};

TEST_F(ExportToFile, WritesTheFilledProtectedDocumentOverTheTarget) {
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older export");
    // Closing flushes the old bytes to the file before the export replaces it.
    old.close();
    exportTo(target());
    word::Document written(target());
    const QString text = QString::fromUtf8(written.documentXml());
    // Bracketed words are what unset controls read, so finding them shows that the edits were
    // typed; 李明 comes from the team row.
    for (const char* typed : {"[EDtitle]", "[EDannex10]", "四、立项依据", "姓名：", "李明"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(typed))) << typed;
    // Stays false if the package has no settings part, so a missing entry fails just as missing
    // protection does.
    bool protectedDoc = false;
    for (const auto& entry : ZipArchive::readAll(target()))
        if (entry.name == QLatin1String("word/settings.xml"))
            protectedDoc = entry.data.contains("w:documentProtection") && entry.data.contains("w:edit=\"comments\"");
    EXPECT_TRUE(protectedDoc);
}

TEST_F(ExportToFile, AFailedExportLeavesTheTargetAsItWas) {
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older export");
    old.close();
    context.companionFile = dir.filePath(QStringLiteral("missing.docx"));
    EXPECT_THROW(exportTo(target()), AppError);
    EXPECT_EQ(read(target()), QByteArray("an older export"));
    // The folder must list the old file alone: a failed export may leave no partial file beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("李明-申请书.docx")});
}

}  // namespace
