// Every built template holds each bookmark of its source once, collapsed; the paragraphs that
// receive a table or a file hold nothing else. The sources are the lists the exports fill.
#include "WordTestSupport.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/templatewriter/TemplateLint.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

struct TemplateCase {
    const char* name;
    int bookmarks;  // the number the filling code fixes
};

// Counts as the exports fix them: every single bookmark and every family member.
const TemplateCase kTemplates[] = {
    {"apply", 575},   {"stressapply", 494},     {"task", 293}, {"midcheck", 123},
    {"checkapply", 43}, {"finishreporting", 504}, {"plan", 210},
};

// Loads each source beside its built .docx and lets the source supply the required names, so the
// two are checked against each other. The loop uses non-fatal expectations, so a failure in one
// template still lets the rest be checked.
TEST(TemplateLint, EachTemplateHoldsEveryBookmarkOfItsSourceOnceCollapsedInConsistentTables) {
    for (const TemplateCase& t : kTemplates) {
        SCOPED_TRACE(t.name);
        const QString name = QString::fromLatin1(t.name);
        const word::TemplateSource source =
            word::TemplateSource::load(templateSourceDir() + QLatin1Char('/') + name + QStringLiteral(".tpl"));
        word::Document doc(templateDir() + QLatin1Char('/') + name + QStringLiteral(".docx"));
        word::TemplateRules rules;
        rules.required = source.bookmarks();
        rules.standAlone = {QStringLiteral("teamCondition"), QStringLiteral("wordinsert")};
        rules.nothingElse = true;
        EXPECT_EQ(word::lintTemplate(doc, rules), QStringList());
        // The lint takes its required names from the source, so a bookmark dropped from both
        // source and template would pass it. This fixed count catches that.
        EXPECT_EQ(source.bookmarks().size(), t.bookmarks);
        for (pugi::xpath_node table : doc.body().select_nodes(".//w:tbl"))
            expectConsistentGrid(table.node());
    }
}

TEST(TemplateLint, ReportsMissingDuplicatedOpenAndCrowdedBookmarks) {
    Workspace space;
    // Puts a and teamCondition in one paragraph, which already breaks the stand-alone rule, while
    // b gets its own. The name c is left out so that it can be reported missing.
    word::Document doc(space.buildTemplate(QStringLiteral("{a} {teamCondition}\n{b}")));
    pugi::xml_node b = doc.findBookmarkStart(QStringLiteral("b"));
    b.parent().insert_copy_before(b, b);  // b twice
    pugi::xml_node a = doc.findBookmarkStart(QStringLiteral("a"));
    // pugixml takes the node to copy first and the place second, so the node two siblings after
    // the start is copied directly behind the start. It then lies between the start and end of a.
    a.parent().insert_copy_after(a.next_sibling().next_sibling(), a);  // text inside a
    word::TemplateRules rules;
    rules.required = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("teamCondition")};
    rules.standAlone = {QStringLiteral("teamCondition")};
    // The lists are compared whole, so the order of the findings counts as well as their wording,
    // and a further finding would fail the test.
    EXPECT_EQ(word::lintTemplate(doc, rules),
              (QStringList{QStringLiteral("bookmark a is not collapsed"), QStringLiteral("bookmark b exists 2 times"),
                           QStringLiteral("missing bookmark c"),
                           QStringLiteral("bookmark teamCondition does not stand alone in its paragraph")}));
}

TEST(TemplateLint, CompanionDocumentsAreBuiltWithTheirHeadings) {
    const struct {
        const char* name;
        QStringList headings;
    } cases[] = {
        {"applyword", {QStringLiteral("四、立项依据"), QStringLiteral("五、研究内容"), QStringLiteral("六、拟采取的研究方法和技术路线")}},
        {"jsbg", {QStringLiteral("技术报告")}},
        {"gzbg", {QStringLiteral("工作报告")}},
    };
    for (const auto& c : cases) {
        word::Document doc(templateDir() + QLatin1Char('/') + QString::fromLatin1(c.name) + QStringLiteral(".docx"));
        const QString text = word::ooxml::plainText(doc.body());
        for (const QString& h : c.headings)
            EXPECT_TRUE(text.contains(h)) << c.name << " " << h.toStdString();
        // These documents carry headings only, so a bookmark in one of them is a failure.
        EXPECT_TRUE(doc.bookmarks().isEmpty());
    }
}

}  // namespace
