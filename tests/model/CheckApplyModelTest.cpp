// The acceptance and closure application written in its page's store order, saved, read
// back, and read from a file whose list items stand elsewhere.
#include "ReportModelSupport.h"
#include "model/checkapply/CheckApply.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Resets doc first, so nothing from an earlier use remains. The list is filled by a callback under
// its element name, as the texts are written from writtenOrder; with 0 items no informationlist
// element appears. The returned root refers to doc, which must outlive it.
checkapply::CheckApply writeLikeThePage(XmlDocument& doc, int items) {
    doc.reset();
    const auto root = checkapply::getCheckApply(doc);
    writeInOrder(root, checkapply::writtenOrder(), {},
                 {{"informationlist", [&] { addItems(root.informationlist(), items); }}});
    return root;
}

TEST(CheckApplyModel, StoreOrderGivesThePinnedElementOrder) {
    XmlDocument doc;
    const auto root = writeLikeThePage(doc, 2);
    // Sixteen texts, then one informationlist element per item: there is no wrapper element, the
    // name simply repeats under the root.
    EXPECT_EQ(childNames(root),
              names("finatitle finaunitID finaunit finaapplyer finacounit finatelephone finacheckform "
                    "finabegindate finaenddate finadate finaprojectinfo finacrossproject finasubject1 "
                    "finasubject1_code1 finasubject2 finasubject2_code2 informationlist informationlist"));
    EXPECT_EQ(childNames(root.informationlist()[1]), names("sequencenumber informationname pagenumber"));

    XmlDocument empty;
    // With no items, only the 16 texts are left.
    EXPECT_EQ(childNames(writeLikeThePage(empty, 0)).size(), 16);
}

TEST(CheckApplyModel, SavedFileReadsBackTheSameValues) {
    XmlDocument doc;
    writeLikeThePage(doc, 3);
    XmlDocument again = reloaded(doc);
    // Compared as bytes, so order and formatting must survive the reload too, not just the values.
    EXPECT_EQ(again.toBytes(), doc.toBytes());
    const auto root = checkapply::getCheckApply(again);
    expectTexts(root, checkapply::writtenOrder(), {});
    EXPECT_EQ(root.finasubject2_code2(), QStringLiteral("finasubject2_code2值"));
    ASSERT_EQ(root.informationlist().count(), 3);
    // Test values carry the list name, the item's index from 0 and the field name, so the third
    // item holds informationlist2.
    EXPECT_EQ(root.informationlist()[2].informationname(), QStringLiteral("informationlist2-informationname值"));
}

TEST(CheckApplyModel, ItemsAmongTheTextsReadTheSame) {
    XmlDocument doc;
    const auto root = writeLikeThePage(doc, 3);
    // Taken before the items are moved, to compare with afterwards.
    const QStringList before = itemsOf(root, "informationlist");
    interleave(root, {"informationlist"});
    // Makes sure the items really stand among the texts; otherwise the checks below would prove
    // nothing.
    ASSERT_EQ(childNames(root).mid(0, 3), names("informationlist finatitle informationlist"));
    EXPECT_EQ(itemsOf(root, "informationlist"), before);
    EXPECT_EQ(root.informationlist()[1].pagenumber(), QStringLiteral("informationlist1-pagenumber值"));
}

}  // namespace
