// The lines of an inserted file get fixed heights, so that it ends on the same page whatever
// face stands in for SimSun: each line 1.3 times its largest text, multiples in proportion.
#include "WordTestSupport.h"
#include "support/SmallDocx.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

struct Case {
    const char* paragraph;  // the inserted paragraph's properties and runs
    const char* lineRule;   // as it is then
    int line;
};

// The template's body text is 10.5 pt, its paragraphs 1.25 lines apart by default.
const Case kCases[] = {
    {"<w:r><w:t>默认行距</w:t></w:r>", "exact", 341},  // 1.3 x 210 x 1.25
    {"<w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t>小四单倍</w:t></w:r>",
     "exact", 312},
    {"<w:pPr><w:spacing w:line=\"360\"/></w:pPr><w:r><w:t>一倍半</w:t></w:r><w:r><w:rPr><w:sz w:val=\"28\"/></w:rPr><w:t>四号</w:t></w:r>",
     "exact", 546},
    {"<w:pPr><w:spacing w:line=\"400\" w:lineRule=\"atLeast\"/></w:pPr><w:r><w:t>最小值</w:t></w:r>", "exact", 400},
    {"<w:pPr><w:spacing w:line=\"300\" w:lineRule=\"exact\"/></w:pPr><w:r><w:t>固定值</w:t></w:r>", "exact", 300},
    {"<w:r><w:t>图片</w:t></w:r><w:r><w:pict/></w:r>", "", 0},  // a picture's line is as high as the picture
};

TEST(InsertedLines, EveryLineOfAnInsertedFileGetsAFixedHeight) {
    Workspace space;
    QString body;
    for (const Case& c : kCases)
        body += QStringLiteral("<w:p>%1</w:p>").arg(QString::fromUtf8(c.paragraph));
    body += smalldocx::table({{QStringLiteral("单元格")}});
    const QString file = space.path(QStringLiteral("own.docx"));
    ASSERT_TRUE(smalldocx::write(file, smalldocx::bytes(body)));
    word::Document doc(space.buildTemplate(QStringLiteral("模板的段落\n{wordinsert}")));
    const pugi::xml_node own = doc.body().child("w:p");
    const QString ownSpacing = QString::fromUtf8(own.child("w:pPr").child("w:spacing").attribute("w:line").value());
    doc.selection().goTo(QStringLiteral("wordinsert"));
    doc.selection().insertFile(file);
    doc.fixInsertedLineHeights();

    pugi::xml_node p = own.next_sibling("w:p");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.paragraph);
        const pugi::xml_node spacing = p.child("w:pPr").child("w:spacing");
        EXPECT_STREQ(spacing.attribute("w:lineRule").value(), c.lineRule);
        EXPECT_EQ(spacing.attribute("w:line").as_int(), c.line);
        p = p.next_sibling();
    }
    const pugi::xml_node cell = doc.body().select_node(".//w:tc/w:p").node();
    EXPECT_STREQ(cell.child("w:pPr").child("w:spacing").attribute("w:lineRule").value(), "exact");
    EXPECT_EQ(QString::fromUtf8(own.child("w:pPr").child("w:spacing").attribute("w:line").value()), ownSpacing)
        << "the template's own lines are left as they are";
}

}  // namespace
