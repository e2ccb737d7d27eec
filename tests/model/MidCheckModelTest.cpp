// The annual execution report written whole, saved, read back, and read from a file whose
// list items stand elsewhere. (The order a save writes is the page's, checked by its tests.)
#include "ReportModelSupport.h"
#include "model/midcheck/MidCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Writes a full annual report from its schema and checks it after a reload and after a shuffle of
// its children. The list writers run only while the report is filled; afterwards the lists are
// checked by count, by sampled texts or by comparing the XML of their items. The order of these
// tags decides the order the shuffle starts with.
const char* const listTags[] = {"addmembers", "patent", "paper", "meeting", "literature", "otherimburse"};

Writers listWriters(const midcheck::MidCheck& root) {
    return {
        {"addmembers", [root] { addItems(root.addmembers(), 2); }},
        {"patent", [root] { addItems(root.patent(), 2); }},
        {"paper", [root] { addItems(root.paper(), 1); }},
        {"meeting", [root] { addItems(root.meeting(), 2); }},
        {"literature", [root] { addItems(root.literature(), 1); }},
        {"otherimburse", [root] { addItems(root.otherimburse(), 1); }},
    };
}

// Every element of the report written in schema order, the lists with their items.
midcheck::MidCheck writeEverything(XmlDocument& doc) {
    doc.reset();
    const auto root = midcheck::getMidCheck(doc);
    writeInOrder(root, schemaOrder(midcheck::MidCheck::schema()), {}, listWriters(root));
    return root;
}

TEST(MidCheckModel, SavedFileReadsBackTheSameValues) {
    XmlDocument doc;
    writeEverything(doc);
    XmlDocument again = reloaded(doc);
    EXPECT_EQ(again.toBytes(), doc.toBytes());
    const auto root = midcheck::getMidCheck(again);
    // No writers are passed: this root has only texts and lists, and expectTexts skips the lists
    // by itself.
    expectTexts(root, schemaOrder(midcheck::MidCheck::schema()), {});
    // The accessor carries an underscore because do is a C++ keyword; the element in the file is
    // plain "do".
    EXPECT_EQ(root.do_(), QStringLiteral("do值"));
    // A single text in this report, while the completion report has a list under the same name.
    EXPECT_EQ(root.fruit(), QStringLiteral("fruit值"));
    EXPECT_EQ(root.addmembers().count(), 2);
    EXPECT_EQ(root.addmembers()[1].ards(), QStringLiteral("addmembers1-ards值"));
    EXPECT_EQ(root.meeting()[1].fenzu(), QStringLiteral("meeting1-fenzu值"));
    EXPECT_EQ(root.literature()[0].role(), QStringLiteral("literature0-role值"));
    EXPECT_EQ(root.otherimburse()[0].beginandenddate(), QStringLiteral("otherimburse0-beginandenddate值"));
}

TEST(MidCheckModel, ListsAmongOtherChildrenReadTheSame) {
    XmlDocument doc;
    const auto root = writeEverything(doc);
    // The keys are compared as pointers, so lookups must use the pointers held in listTags.
    std::map<const char*, QStringList> before;
    for (const char* tag : listTags)
        before[tag] = itemsOf(root, tag);
    interleave(root, {std::begin(listTags), std::end(listTags)});
    // The first round places one item of each list in tag order, then the first other child,
    // year1, which stood at the front before the shuffle.
    ASSERT_EQ(childNames(root).mid(0, 7), names("addmembers patent paper meeting literature otherimburse year1"));
    for (const char* tag : listTags)
        EXPECT_EQ(itemsOf(root, tag), before[tag]) << tag;
    EXPECT_EQ(root.meeting().count(), 2);
    EXPECT_EQ(root.patent()[1].passdate(), QStringLiteral("patent1-passdate值"));
}

}  // namespace
