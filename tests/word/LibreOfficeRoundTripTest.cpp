// The proof that a real word processor reads what the layer writes: every template is filled
// at every bookmark (the applications with the companion file and team tables, the completion
// report with grown tables), protected and saved, then all are converted to text by LibreOffice
// in one run (one test, so that CTest starts LibreOffice once) and the typed values are read back.
#include "WordTestSupport.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/Protection.h"
#include "platform/word/TemplateSource.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

const char* const kTemplates[] = {"apply", "stressapply", "task", "midcheck", "checkapply", "finishreporting", "plan"};

// Families of the completion report grown beyond the template's rows.
const struct {
    const char* stem;
    int last;
} kGrown[] = {{"eqnumber", 8}, {"member", 13}};

QString valueFor(const QString& bookmark) { return QLatin1Char('[') + bookmark + QLatin1Char(']'); }

struct Filled {
    QString path;
    QStringList typed;  // the bookmarks typed at
};

Filled fill(const Workspace& space, const QString& name) {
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
    doc.protect(word::Protection::CommentsOnly, word::protectionPassword());
    const QString out = space.path(name + QStringLiteral(".docx"));
    doc.saveAs(out);
    return {out, names};
}

TEST(LibreOfficeRoundTrip, FilledTemplatesAreReadBackByLibreOffice) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    Workspace space;
    QList<Filled> filled;
    QStringList paths;
    for (const char* name : kTemplates) {
        filled.append(fill(space, QString::fromLatin1(name)));
        paths.append(filled.last().path);
    }
    const QStringList outputs = word::LibreOffice::convert(paths, QStringLiteral("txt:Text"), space.path(QStringLiteral("txt")));
    QHash<QString, QString> texts;
    for (int i = 0; i < outputs.size(); ++i) {
        QFile f(outputs[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        texts.insert(QString::fromLatin1(kTemplates[i]), QString::fromUtf8(f.readAll()));
    }

    for (int i = 0; i < filled.size(); ++i) {
        SCOPED_TRACE(kTemplates[i]);
        const QString& t = texts.value(QString::fromLatin1(kTemplates[i]));
        int missing = 0;
        for (const QString& b : filled[i].typed)
            if (!t.contains(valueFor(b)) && ++missing <= 5)
                ADD_FAILURE() << "not read back: " << b.toStdString();
        EXPECT_EQ(missing, 0);
    }
    for (const char* name : {"apply", "stressapply"}) {
        SCOPED_TRACE(name);
        const QString& t = texts.value(QString::fromLatin1(name));
        for (const char* expected : {"四、立项依据", "第三项研究基础", "数据采集", "机器学习预测", "姓名：", "成员甲", "主要学历：",
                                     "研究工作简历：", "简历甲二", "主要论著及出处：", "科研成果及获奖情况：", "成果乙"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_LT(t.indexOf(QStringLiteral("成员甲")), t.indexOf(QStringLiteral("成员乙")));
    }
    for (const char* grown : {"[eqnumber8]", "[eqplace8]", "[member13]", "[memberwork13]"})
        EXPECT_TRUE(texts.value(QStringLiteral("finishreporting")).contains(QString::fromUtf8(grown))) << grown;
}

}  // namespace
