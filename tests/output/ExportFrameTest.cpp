// The frame of the Word export: the template chosen by kind and project kind, the built
// templates holding exactly the bookmarks the tables type, and a target that is replaced only
// by a complete export.
#include "ExportTestSupport.h"
#include "output/export/ApplyExports.h"
#include "output/export/WordExport.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/Document.h"
#include "platform/word/TemplateLint.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

QString templateDir() { return QStringLiteral(SORVANE_BIN_DIR "/Template"); }

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WordExportFrame, TemplateByKindAndExactProjectKind) {
    EXPECT_STREQ(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")).templateFile, "apply.docx");
    EXPECT_STREQ(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")).templateFile, "stressapply.docx");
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

// Each built application template holds every bookmark its table types, once and collapsed,
// and no bookmark that the table never types.
TEST(WordExportFrame, TemplatesHoldExactlyTheBookmarksOfTheirTables) {
    for (const char* projectKind : {"青年项目", "重点项目"}) {
        SCOPED_TRACE(projectKind);
        const auto& what = wordexport::exportFor(DocKind::Apply, QString::fromUtf8(projectKind));
        word::Document doc(wordexport::templatePath(what, templateDir()));
        word::TemplateRules rules;
        rules.required = wordexport::bookmarksOf(what.steps());
        rules.standAlone = {QStringLiteral("wordinsert"), QStringLiteral("teamCondition")};
        rules.nothingElse = true;
        EXPECT_EQ(word::lintTemplate(doc, rules), QStringList());
    }
}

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
    old.close();
    exportTo(target());
    word::Document written(target());
    const QString text = QString::fromUtf8(written.documentXml());
    for (const char* typed : {"[EDtitle]", "[EDannex10]", "四、立项依据", "姓名：", "李明"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(typed))) << typed;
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("李明-申请书.docx")});
}

}  // namespace
