// The proof that a real word processor reads what the layer writes: every template is filled
// at every bookmark (the applications with the companion file and team tables, the completion
// report with grown tables), protected and saved, then all are converted to text by LibreOffice
// in one run and the typed values are read back.
#include "WordTestSupport.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/Protection.h"
#include "platform/word/TemplateSource.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

const char* const kTemplates[] = {"apply", "stressapply", "task", "midcheck", "checkapply", "finishreporting", "plan"};

// Grown families of the completion report: beyond the template's rows.
const struct {
    const char* stem;
    int last;
} kGrown[] = {{"eqnumber", 8}, {"member", 13}};

QString valueFor(const QString& bookmark) { return QLatin1Char('[') + bookmark + QLatin1Char(']'); }

class LibreOfficeRoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!word::LibreOffice::isInstalled())
            return;
        space_ = new Workspace;
        texts_ = new QHash<QString, QString>;
        typed_ = new QHash<QString, QStringList>;
        QStringList written;
        for (const char* name : kTemplates)
            written.append(fill(QString::fromLatin1(name)));
        const QStringList outputs = word::LibreOffice::convert(written, QStringLiteral("txt:Text"), space_->path(QStringLiteral("txt")));
        for (int i = 0; i < outputs.size(); ++i) {
            QFile f(outputs[i]);
            if (f.open(QIODevice::ReadOnly))
                texts_->insert(QString::fromLatin1(kTemplates[i]), QString::fromUtf8(f.readAll()));
        }
    }
    static void TearDownTestSuite() {
        delete space_;
        delete texts_;
        delete typed_;
        space_ = nullptr;
        texts_ = nullptr;
        typed_ = nullptr;
    }
    void SetUp() override {
        if (!word::LibreOffice::isInstalled())
            GTEST_SKIP() << "LibreOffice is not installed";
    }

    // Fills one template and returns the path of the written document.
    static QString fill(const QString& name) {
        word::Document doc(templateDir() + QLatin1Char('/') + name + QStringLiteral(".docx"));
        QStringList names =
            word::TemplateSource::load(templateSourceDir() + QLatin1Char('/') + name + QStringLiteral(".tpl")).bookmarks();
        if (name == QLatin1String("finishreporting"))
            for (const auto& g : kGrown) {
                doc.ensureFamilyRows(QString::fromLatin1(g.stem), g.last);
                for (const word::BookmarkInfo& b : doc.bookmarks())
                    if (!names.contains(b.name))
                        names.append(b.name);
            }
        word::Selection& sel = doc.selection();
        for (const QString& b : names) {
            if (b == QLatin1String("wordinsert")) {
                sel.goTo(b);
                sel.insertFile(sharedData(QStringLiteral("companion-rich.docx")));
            } else if (b == QLatin1String("teamCondition")) {
                typeTeamTables(sel, {{QStringLiteral("成员甲"), QStringLiteral("博士"), QStringLiteral("简历甲一\r\n简历甲二"),
                                      QStringLiteral("论著甲"), QStringLiteral("成果甲")},
                                     {QStringLiteral("成员乙"), QStringLiteral("硕士"), QStringLiteral("简历乙"),
                                      QStringLiteral("论著乙"), QStringLiteral("成果乙")}});
            } else {
                sel.goTo(b);
                sel.typeText(valueFor(b));
            }
        }
        names.removeAll(QStringLiteral("wordinsert"));
        names.removeAll(QStringLiteral("teamCondition"));
        typed_->insert(name, names);
        doc.protect(word::Protection::CommentsOnly, word::protectionPassword());
        const QString out = space_->path(name + QStringLiteral(".docx"));
        doc.saveAs(out);
        return out;
    }

    static QString text(const QString& name) { return texts_->value(name); }
    static QStringList typed(const QString& name) { return typed_->value(name); }

    static Workspace* space_;
    static QHash<QString, QString>* texts_;      // converted text by template
    static QHash<QString, QStringList>* typed_;  // bookmarks typed at, by template
};

Workspace* LibreOfficeRoundTrip::space_ = nullptr;
QHash<QString, QString>* LibreOfficeRoundTrip::texts_ = nullptr;
QHash<QString, QStringList>* LibreOfficeRoundTrip::typed_ = nullptr;

TEST_F(LibreOfficeRoundTrip, EveryTypedValueOfEveryTemplateIsReadBack) {
    for (const char* name : kTemplates) {
        SCOPED_TRACE(name);
        const QString t = text(QString::fromLatin1(name));
        ASSERT_FALSE(t.isEmpty());
        int missing = 0;
        for (const QString& b : typed(QString::fromLatin1(name)))
            if (!t.contains(valueFor(b)) && ++missing <= 5)
                ADD_FAILURE() << "not read back: " << b.toStdString();
        EXPECT_EQ(missing, 0);
    }
}

TEST_F(LibreOfficeRoundTrip, TheApplicationsCarryTheCompanionFileAndTheTeamTables) {
    for (const char* name : {"apply", "stressapply"}) {
        SCOPED_TRACE(name);
        const QString t = text(QString::fromLatin1(name));
        for (const char* expected : {"四、立项依据", "第三项研究基础", "数据采集", "机器学习预测", "姓名：", "成员甲", "主要学历：",
                                     "研究工作简历：", "简历甲二", "主要论著及出处：", "科研成果及获奖情况：", "成果乙"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_LT(t.indexOf(QStringLiteral("成员甲")), t.indexOf(QStringLiteral("成员乙")));
    }
}

TEST_F(LibreOfficeRoundTrip, GrownRowsOfTheCompletionReportAreReadBack) {
    const QString t = text(QStringLiteral("finishreporting"));
    for (const char* expected : {"[eqnumber8]", "[eqplace8]", "[member13]", "[memberwork13]"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
}

}  // namespace
