// The annual execution report written in its page's store order, saved, read back, and
// read from a file whose list items stand elsewhere.
#include "ReportModelSupport.h"
#include "model/midcheck/MidCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

const char* const listTags[] = {"addmembers", "patent", "paper", "meeting", "literature", "otherimburse"};

Writers listWriters(const midcheck::MidCheck& root) {
    return {
        {"addmembers", [root] { addItems(root.addmembers(), 2); }},
        {"patent", [root] { addItems(root.patent(), 2); }},
        {"paper", [root] { addItems(root.paper(), 1); }},
        {"meeting", [root] { addItems(root.meeting(), 2); }},
        {"literature", [root] { addItems(root.literature(), 1, report::literatureWrittenOrder()); }},
        {"otherimburse", [root] { addItems(root.otherimburse(), 1); }},
    };
}

midcheck::MidCheck writeLikeThePage(XmlDocument& doc, bool withOptional = true) {
    doc.reset();
    const auto root = midcheck::getMidCheck(doc);
    writeInOrder(root, midcheck::writtenOrder(), {}, withOptional ? listWriters(root) : Writers{}, withOptional);
    return root;
}

const char* const pinnedOrder =
    "year1 year2 ID name kind begindate enddate applyer unit tel date do adjust pause check "
    "fee1 fee2 fee3 fee4 fee5 fee6 fee11 fee22 fee33 fee44 fee55 fee66 bankID bankunit "
    "peoplevary preapplyer nowapplyer minus1 minus2 minus3 minus4 minus5 minus6 "
    "addmembers addmembers bankIDvary prebankID prebankunit nowbankID nowbankunit "
    "importantreportvary importantreport patent patent paper "
    "number1 number2 number3 number4 number5 number6 number7 number8 number9 number10 "
    "number11 number12 number13 number14 meeting meeting literature otherimburse "
    "postdoctor doctor master fruit benefit1 benefit2 benefit3 benefit4 benefit5 benefit6 "
    "benefit7 benefit8 benefit9 effect";

TEST(MidCheckModel, StoreOrderGivesThePinnedElementOrder) {
    XmlDocument doc;
    const auto root = writeLikeThePage(doc);
    EXPECT_EQ(childNames(root), names(pinnedOrder));
    EXPECT_EQ(childNames(root.literature()[0]),
              names("sequencenumber name ISBN firstauthor role number kind date company companyaddress page quantity"));
}

TEST(MidCheckModel, PageWithoutChoicesOrRecordsHasNoDoFruitOrItems) {
    XmlDocument doc;
    const auto root = writeLikeThePage(doc, false);
    QStringList expected = names(pinnedOrder);
    for (const char* absent : {"do", "fruit"})
        expected.removeAll(QString::fromUtf8(absent));
    for (const char* list : listTags)
        expected.removeAll(QString::fromUtf8(list));
    EXPECT_EQ(childNames(root), expected);
}

TEST(MidCheckModel, SavedFileReadsBackTheSameValues) {
    XmlDocument doc;
    writeLikeThePage(doc);
    XmlDocument again = reloaded(doc);
    EXPECT_EQ(again.toBytes(), doc.toBytes());
    const auto root = midcheck::getMidCheck(again);
    expectTexts(root, midcheck::writtenOrder(), {});
    EXPECT_EQ(root.do_(), QStringLiteral("do值"));
    EXPECT_EQ(root.fruit(), QStringLiteral("fruit值"));
    EXPECT_EQ(root.addmembers().count(), 2);
    EXPECT_EQ(root.addmembers()[1].ards(), QStringLiteral("addmembers1-ards值"));
    EXPECT_EQ(root.meeting()[1].fenzu(), QStringLiteral("meeting1-fenzu值"));
    EXPECT_EQ(root.literature()[0].role(), QStringLiteral("literature0-role值"));
    EXPECT_EQ(root.otherimburse()[0].beginandenddate(), QStringLiteral("otherimburse0-beginandenddate值"));
    EXPECT_FALSE(childNames(root).contains(QStringLiteral("project")));
}

TEST(MidCheckModel, ListsAmongOtherChildrenReadTheSame) {
    XmlDocument doc;
    const auto root = writeLikeThePage(doc);
    std::map<const char*, QStringList> before;
    for (const char* tag : listTags)
        before[tag] = itemsOf(root, tag);
    interleave(root, {std::begin(listTags), std::end(listTags)});
    ASSERT_EQ(childNames(root).mid(0, 7), names("addmembers patent paper meeting literature otherimburse year1"));
    for (const char* tag : listTags)
        EXPECT_EQ(itemsOf(root, tag), before[tag]) << tag;
    EXPECT_EQ(root.meeting().count(), 2);
    EXPECT_EQ(root.patent()[1].passdate(), QStringLiteral("patent1-passdate值"));
}

}  // namespace
