// A heading or caption keeps with what prints after it: the empty line of a field nothing was
// typed into under it goes (it would take the heading's keep and leave the heading at the foot
// of a page), its bookmark staying; what was typed, the end of a short block and empty lines
// under plain text stay.
#include "WordTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace wordtest;

// A section of captions over fields, the last a short block, and a plain line over a field.
const char kSource[] =
    "== 五、其他条款\n**特殊条款：**\n{supply}\n**名词解释：**\n{term}\n**附件目录：**\n[keep] {accessory}\n"
    "说明\n{note}\n= 签章";

const struct {
    const char* name;
    const char* supply;
    const char* term;
    const char* accessory;
    QStringList paragraphs;  // the body's, in order ("" an empty line)
} kCases[] = {
    {"all empty", "", "", "",
     {"五、其他条款", "特殊条款：", "名词解释：", "附件目录：", "", "说明", "", "签章"}},
    {"the first empty", "", "名词一：解释。", "附件一",
     {"五、其他条款", "特殊条款：", "名词解释：", "名词一：解释。", "附件目录：", "附件一", "", "说明", "", "签章"}},
    {"all typed", "条款一", "名词一：解释。", "附件一",
     {"五、其他条款", "特殊条款：", "条款一", "名词解释：", "名词一：解释。", "附件目录：", "附件一", "", "说明", "", "签章"}},
};

TEST(HeadingKeeps, AHeadingOverAFieldLeftEmptyKeepsWithWhatPrintsNext) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Workspace space;
        word::Document doc(space.buildTemplate(QString::fromUtf8(kSource)));
        for (const auto& [bookmark, text] : {std::pair{"supply", c.supply}, {"term", c.term}, {"accessory", c.accessory}}) {
            doc.selection().goTo(QString::fromLatin1(bookmark));
            doc.selection().typeText(QString::fromUtf8(text));
        }
        doc.keepHeadingsWithWhatFollows();
        EXPECT_EQ(paragraphTexts(bodyOf(*mainXml(doc))), c.paragraphs);
        for (const char* bookmark : {"supply", "term", "accessory", "note"})
            EXPECT_TRUE(doc.hasBookmark(QString::fromLatin1(bookmark))) << bookmark;
    }
}

}  // namespace
