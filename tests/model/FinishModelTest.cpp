// The completion report written whole, saved, read back, read from a file whose list items
// stand elsewhere, and its budget read by position. (The order a save writes is the page's,
// checked by its tests.)
#include "ReportModelSupport.h"
#include "model/finish/FinishReporting.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Fills a whole completion report by walking its schema, with a map of writers for the names that
// are more than a text, then compares it after a reload and after its children are shuffled. A
// further test reads small hand-written XML to pin what the budget's row readers return when rows,
// texts or the budget itself are absent. Each test owns its documents. The tags below are the
// lists to shuffle, in the order their first items will take.
const char* const listTags[] = {"person",  "fruit",      "awardfruit", "patent",    "paper",          "literature",
                                "meeting", "Unpublish", "equipment",  "researchpeople", "AfterImburse"};

// Writers of the children that are lists or hold children of their own.
Writers writers(const finish::FinishReporting& root) {
    // A writer does nothing until writeInOrder reaches its name in the schema, so the keys must
    // match the schema names exactly: a list without a writer is silently skipped, and a single
    // child without one would be set as plain text.
    return {
        {"budget",
         [root] {
             const auto budget = root.budget();
             addItems(budget.feebudget(), finish::Budget::feebudgetCount);
             addItems(budget.budgetdetail(), finish::Budget::budgetdetailCount);
             // The lists are already filled, so their writers do nothing here and only minustotal,
             // minuscity and explain are set, the last to "budget-explain值".
             writeInOrder(budget, schemaOrder(finish::Budget::schema()), QStringLiteral("budget-"),
                          {{"feebudget", [] {}}, {"budgetdetail", [] {}}});
         }},
        {"ExpertCensor",
         [root] {
             // Each single child gets its own prefix because names recur between parents (ards
             // stands in SimpleTable, leader and researchpeople); a value read from the wrong
             // parent then differs.
             writeInOrder(root.ExpertCensor(), schemaOrder(finish::ExpertCensor::schema()), QStringLiteral("censor-"));
         }},
        {"SimpleTable",
         [root] {
             writeInOrder(root.SimpleTable(), schemaOrder(finish::SimpleTable::schema()), QStringLiteral("table-"));
         }},
        {"jgstr", [root] { writeInOrder(root.jgstr(), schemaOrder(finish::Jgstr::schema()), QStringLiteral("jg-")); }},
        {"person", [root] { addItems(root.person(), 2); }},
        {"fruit", [root] { addItems(root.fruit(), 1); }},
        {"awardfruit", [root] { addItems(root.awardfruit(), 1); }},
        {"patent", [root] { addItems(root.patent(), 1); }},
        {"paper", [root] { addItems(root.paper(), 1); }},
        {"literature", [root] { addItems(root.literature(), 1); }},
        {"meeting", [root] { addItems(root.meeting(), 1); }},
        {"Unpublish", [root] { addItems(root.Unpublish(), 1); }},
        {"equipment", [root] { addItems(root.equipment(), 1); }},
        {"researchpeople", [root] { addItems(root.researchpeople(), 2); }},
        {"AfterImburse", [root] { addItems(root.AfterImburse(), 1); }},
        {"expert",
         [root] {
             const auto expert = root.expert();
             addItems(expert.leader(), 1);
             addItems(expert.member(), 2);
         }},
    };
}

// Every element of the report written in schema order, the lists with their items.
finish::FinishReporting writeEverything(XmlDocument& doc) {
    doc.reset();
    // Taken after the reset, since the handle refers to nodes of this document; the returned root
    // is likewise usable only while doc lives.
    const auto root = finish::getFinishReporting(doc);
    writeInOrder(root, schemaOrder(finish::FinishReporting::schema()), {}, writers(root));
    return root;
}

TEST(FinishModel, SavedFileReadsBackTheSameValues) {
    XmlDocument doc;
    writeEverything(doc);
    XmlDocument again = reloaded(doc);
    EXPECT_EQ(again.toBytes(), doc.toBytes());
    const auto root = finish::getFinishReporting(again);
    // Only the keys of the writers matter here: expectTexts skips those names and runs no writer,
    // so nothing is added to the reloaded report. The lines below sample what the writers wrote.
    expectTexts(root, schemaOrder(finish::FinishReporting::schema()), {}, writers(root));
    EXPECT_EQ(root.AfterImburse()[0].imbursefee(), QStringLiteral("AfterImburse0-imbursefee值"));
    EXPECT_EQ(root.Unpublish()[0].firstunit(), QStringLiteral("Unpublish0-firstunit值"));
    EXPECT_EQ(root.awardfruit()[0].fruit(), QStringLiteral("awardfruit0-fruit值"));
    EXPECT_EQ(root.researchpeople()[1].ID(), QStringLiteral("researchpeople1-ID值"));
    EXPECT_EQ(root.expert().member()[1].field(), QStringLiteral("member1-field值"));
    EXPECT_EQ(root.ExpertCensor().totalattitude(), QStringLiteral("censor-totalattitude值"));
    EXPECT_EQ(root.SimpleTable().ei(), QStringLiteral("table-ei值"));
    EXPECT_EQ(root.jgstr().gguidstr(), QStringLiteral("jg-gguidstr值"));
    EXPECT_EQ(root.budget().explain(), QStringLiteral("budget-explain值"));
    // A row comes back as its texts in schema order: plan, adjust, fact. Row 7 is the eighth item,
    // the last the page reads.
    EXPECT_EQ(root.budget().feebudgetAt(7),
              (QStringList{QStringLiteral("feebudget7-plan值"), QStringLiteral("feebudget7-adjust值"),
                           QStringLiteral("feebudget7-fact值")}));
    EXPECT_EQ(root.budget().budgetdetailAt(13).last(), QStringLiteral("budgetdetail13-factcity值"));
}

TEST(FinishModel, ListsAmongOtherChildrenReadTheSame) {
    XmlDocument doc;
    const auto root = writeEverything(doc);
    // Keyed by the address of the tag, not its letters. This works because both loops take their
    // pointers from listTags; an equal literal from elsewhere might not find its entry.
    std::map<const char*, QStringList> before;
    for (const char* tag : listTags)
        before[tag] = itemsOf(root, tag);
    interleave(root, {std::begin(listTags), std::end(listTags)});
    // AfterImburse is the eleventh tag, so its only item lands at index 10, after one item of each
    // other list. Had the shuffle not happened, the comparisons below would prove nothing, so the
    // test stops here.
    ASSERT_EQ(childNames(root).indexOf(QStringLiteral("AfterImburse")), 10);
    for (const char* tag : listTags)
        EXPECT_EQ(itemsOf(root, tag), before[tag]) << tag;
    EXPECT_EQ(root.person()[1].school(), QStringLiteral("person1-school值"));
    EXPECT_EQ(root.AfterImburse().count(), 1);

    // The two budget lists share their parent; each counts only its own items.
    XmlDocument mixed;
    // Among all children f1 is the fifth and d1 the fourth, yet each must be found as item 1 of
    // its own list.
    mixed.loadFromBytes("<FinishReporting><budget><budgetdetail><plan>d0</plan></budgetdetail>"
                        "<feebudget><plan>f0</plan></feebudget><explain>e</explain>"
                        "<budgetdetail><plan>d1</plan></budgetdetail><feebudget><plan>f1</plan></feebudget>"
                        "</budget></FinishReporting>");
    const auto budget = finish::getFinishReporting(mixed).budget();
    EXPECT_EQ(budget.feebudgetAt(1).first(), QStringLiteral("f1"));
    EXPECT_EQ(budget.budgetdetailAt(1).first(), QStringLiteral("d1"));
    EXPECT_EQ(budget.budgetdetail().count(), 2);
}

// A short list in an outside file: the page reads rows 0-7 and 0-13 whatever the count.
TEST(FinishModel, BudgetItemsBeyondAShortFileReadAsEmpty) {
    XmlDocument doc;
    doc.loadFromBytes("<FinishReporting><budget><feebudget><plan>1</plan><fact>3</fact></feebudget>"
                      "<feebudget><plan>2</plan><adjust>a</adjust><fact>f</fact></feebudget>"
                      "<budgetdetail><plan>p</plan></budgetdetail></budget></FinishReporting>");
    const auto budget = finish::getFinishReporting(doc).budget();
    // The missing adjust keeps its place as an empty text; if it were dropped, "3" would be read
    // as adjust instead of fact.
    EXPECT_EQ(budget.feebudgetAt(0), (QStringList{"1", "", "3"}));
    EXPECT_EQ(budget.feebudgetAt(1), (QStringList{"2", "a", "f"}));
    EXPECT_EQ(budget.budgetdetailAt(0), (QStringList{"p", "", "", "", ""}));
    // -1 lies before the list, 2 is the first row the file lacks, 7 the last the page reads and 8
    // is beyond that. Each still gives three texts, so a caller can index the columns without
    // checking the count.
    for (int row : {-1, 2, 7, 8})
        EXPECT_EQ(budget.feebudgetAt(row), QStringList(3, QString())) << row;
    for (int row : {1, 13, 14})
        EXPECT_EQ(budget.budgetdetailAt(row), QStringList(5, QString())) << row;
    EXPECT_EQ(budget.feebudget().count(), 2);  // reading past the end added nothing

    XmlDocument noBudget;
    noBudget.loadFromBytes("<FinishReporting><title>t</title></FinishReporting>");
    const auto empty = finish::getFinishReporting(noBudget).budget();
    for (int row = 0; row < finish::Budget::budgetdetailCount; ++row)
        EXPECT_EQ(empty.budgetdetailAt(row), QStringList(5, QString())) << row;
}

}  // namespace
