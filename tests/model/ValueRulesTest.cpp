// Value forms of the documents: yes/no, caption sets, the schedule, keyword and annex items,
// the version counter, counts and code-list entries.
#include "model/ValueRules.h"
#include "model/apply/ApplySheet.h"
#include "platform/TextCodec.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

// The match is exact: no trimming and no case folding, so "Y", " y" and "y " all read as no. The
// writer gives "y" and "n", so what it writes for yes reads back as yes.
TEST(ValueRules, OnlyExactlyLowerYIsYes) {
    const std::pair<const char*, bool> cases[] = {{"y", true}, {"Y", false}, {"", false}, {"n", false},
                                                  {"yes", false}, {" y", false}, {"y ", false}};
    for (const auto& [text, yes] : cases)
        EXPECT_EQ(isYes(QString::fromUtf8(text)), yes) << text;
    EXPECT_EQ(yesNo(true), QStringLiteral("y"));
    EXPECT_EQ(yesNo(false), QStringLiteral("n"));
}

TEST(ValueRules, CaptionsEachFollowedByOneBlank) {
    // Ticking works by finding a caption inside the text, so a caption that is part of another
    // would be ticked along with it. No caption in this list contains another.
    const QStringList boxes{QStringLiteral("国家科技部计划"), QStringLiteral("国家自然科学基金"),
                            QStringLiteral("国家其它部委科技计划"), QStringLiteral("Velmora市科技攻关计划"),
                            QStringLiteral("无")};
    EXPECT_EQ(joinCaptions({}), QString());
    // The blank follows the last caption too, and an empty set gives an empty text without one.
    EXPECT_EQ(joinCaptions({boxes[1], boxes[3]}), boxes[1] + " " + boxes[3] + " ");
    // A caption anywhere in the text ticks its box, whatever else the text holds.
    EXPECT_EQ(captionsTicked(QStringLiteral("x国家科技部计划无"), boxes), (QList<bool>{true, false, false, false, true}));
    EXPECT_EQ(captionsTicked(QString(), boxes), QList<bool>(5, false));
    // Reading and writing again gives the same text.
    const QString stored = boxes[1] + " ";
    // The stored text ticks only the second box, so one caption is collected and joined. The
    // trailing blank must come back as well for the texts to be equal.
    const QList<bool> ticked = captionsTicked(stored, boxes);
    QStringList again;
    for (int i = 0; i < boxes.size(); ++i)
        if (ticked[i])
            again << boxes[i];
    EXPECT_EQ(joinCaptions(again), stored);
}

TEST(ValueRules, PlanStagesSplitAndJoin) {
    struct Case {
        const char* text;
        QStringList stages;
        const char* writtenBack;
    };
    // A split gives six stages whatever the text holds, and joining six puts five "$$$" between
    // them, which is the row of fifteen dollar signs for an empty plan. Separators are taken from
    // the left: "a$$$$b" breaks after the first three signs and leaves "$b". After the fifth break
    // the rest stays whole, so a seventh part remains inside the sixth stage as "6$$$7" and is not
    // lost.
    const Case cases[] = {
        {"$$$$$$$$$$$$$$$", QStringList(6, QString()), "$$$$$$$$$$$$$$$"},
        {"", QStringList(6, QString()), "$$$$$$$$$$$$$$$"},
        {"a$$$b", {"a", "b", "", "", "", ""}, "a$$$b$$$$$$$$$$$$"},
        {"only one", {"only one", "", "", "", "", ""}, "only one$$$$$$$$$$$$$$$"},
        {"1$$$2$$$3$$$4$$$5$$$6$$$7", {"1", "2", "3", "4", "5", "6$$$7"}, "1$$$2$$$3$$$4$$$5$$$6$$$7"},
        {"a$$$$b", {"a", "$b", "", "", "", ""}, "a$$$$b$$$$$$$$$$$$"},
    };
    for (const Case& c : cases) {
        const QStringList stages = splitPlan(QString::fromUtf8(c.text));
        EXPECT_EQ(stages, c.stages) << c.text;
        EXPECT_EQ(joinPlan(stages), QString::fromUtf8(c.writtenBack)) << c.text;
    }
}

class ItemFieldsTest : public ::testing::Test {
protected:
    // The old keyword stands before the title, so a test can see whether new items take its place
    // or go to the end.
    ItemFieldsTest() {
        doc.loadFromBytes("<applySheet><keywords>old</keywords><title>t</title><annex>a0</annex></applySheet>");
        sheet = apply::getApplySheet(doc);
    }
    // The first line, up to and including its CR LF, is dropped, and the rest is decoded from GBK,
    // so the tests compare only the elements.
    QString body() const {
        const QByteArray bytes = doc.toBytes();
        return TextCodec::fromGbk(bytes.mid(bytes.indexOf("\r\n") + 2));
    }

    // The sheet writes into this document, so it is declared first and outlives the sheet.
    XmlDocument doc;
    apply::ApplySheet sheet;
};

TEST_F(ItemFieldsTest, KeywordsKeepNonEmptyFieldsUntrimmedAtMostFive) {
    // The limit of five counts field positions, not kept items: "six" is the sixth field and is
    // dropped although only two items are stored.
    storeKeywords(sheet.keywords(), {"", " 乙 ", "", "丁", "", "six"});
    EXPECT_EQ(body(), QStringLiteral("<applySheet><title>t</title><annex>a0</annex>"
                                     "<keywords> 乙 </keywords><keywords>丁</keywords></applySheet>"));
    EXPECT_EQ(loadKeywords(sheet.keywords()), (QStringList{" 乙 ", "丁", "", "", ""}));

    // Seven items are now stored. Loading gives the first five, and storing those back removes "3"
    // and "4" for good.
    for (int i = 0; i < 5; ++i)
        sheet.keywords().add(QString::number(i));
    EXPECT_EQ(loadKeywords(sheet.keywords()), (QStringList{" 乙 ", "丁", "0", "1", "2"}));
    storeKeywords(sheet.keywords(), loadKeywords(sheet.keywords()));
    EXPECT_EQ(sheet.keywords().count(), 5);
}

TEST_F(ItemFieldsTest, AnnexesSkipBlankFieldsAtMostTen) {
    QStringList fields(annexFieldCount, QString());
    // Positions are not kept: the fields at 1 and 4 come back at 0 and 1, because the empty and
    // blank ones between them are not stored.
    fields[1] = QStringLiteral("附件二");
    fields[2] = QStringLiteral("   ");
    fields[4] = QStringLiteral(" 附件五");
    storeAnnexes(sheet.annex(), fields);
    EXPECT_EQ(sheet.annex().values(), (QStringList{"附件二", " 附件五"}));
    EXPECT_EQ(loadAnnexes(sheet.annex()).mid(0, 3), (QStringList{"附件二", " 附件五", ""}));

    // Twelve items are stored now: the two annexes and "0" to "9". The tenth is therefore "7", and
    // storing the loaded list drops "8" and "9".
    for (int i = 0; i < 10; ++i)
        sheet.annex().add(QString::number(i));
    const QStringList loaded = loadAnnexes(sheet.annex());
    ASSERT_EQ(loaded.size(), 10);
    EXPECT_EQ(loaded.last(), QStringLiteral("7"));
    storeAnnexes(sheet.annex(), loaded);
    EXPECT_EQ(sheet.annex().count(), 10);
}

TEST(ValueRules, VersionCountsUpFromZero) {
    // An empty version is shown as "0", while other text is shown unchanged. For the next version
    // the whole text must be a number, with blanks around it allowed; otherwise counting starts at
    // zero, so "3a" gives "1" and not "4".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "0", "1"}, {"0", "0", "1"}, {"41", "41", "42"}, {" 7 ", " 7 ", "8"}, {"abc", "abc", "1"}, {"3a", "3a", "1"},
    };
    for (const auto& [text, shown, next] : cases) {
        EXPECT_EQ(shownVersion(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
        EXPECT_EQ(nextVersion(QString::fromUtf8(text)), QString::fromUtf8(next)) << text;
    }
}

TEST(ValueRules, CountsAndAmountsKeepTheirLeadingCharacters) {
    EXPECT_EQ(leadingDigits(QStringLiteral("12件3")), QStringLiteral("12"));
    EXPECT_EQ(leadingDigits(QStringLiteral("a1")), QString());
    EXPECT_EQ(leadingDigits(QStringLiteral("1.5")), QStringLiteral("1"));
    EXPECT_EQ(leadingAmount(QStringLiteral("3.50万元")), QStringLiteral("3.50"));
    EXPECT_EQ(leadingAmount(QStringLiteral("１２")), QString());  // full-width digits are not digits here
}

TEST(ValueRules, SummaryCounters) {
    EXPECT_EQ(sumCounts({"", "", ""}), QStringLiteral("0"));
    EXPECT_EQ(sumCounts({"1", "", "12"}), QStringLiteral("13"));
    // An empty second count leaves the first as it is.
    EXPECT_EQ(addOptionalCount(QStringLiteral("3"), QString()), QStringLiteral("3"));
    EXPECT_EQ(addOptionalCount(QStringLiteral("3"), QStringLiteral("2")), QStringLiteral("5"));
    EXPECT_EQ(addOptionalCount(QStringLiteral("0"), QStringLiteral("0")), QStringLiteral("0"));
}

TEST(ValueRules, CodeEntryCodeKeepsItsBlank) {
    // The split is at the first blank, which stays with the code, so code and name put together
    // give the entry again. Later blanks belong to the name, and an entry without a blank is all
    // name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A01 数学", "A01 ", "数学"},
        {"A01 代数 几何", "A01 ", "代数 几何"},
        {"数学", "", "数学"},
        {"", "", ""},
    };
    for (const auto& [entry, code, name] : cases) {
        const CodeEntry split = splitCodeEntry(QString::fromUtf8(entry));
        EXPECT_EQ(split.code, QString::fromUtf8(code)) << entry;
        EXPECT_EQ(split.name, QString::fromUtf8(name)) << entry;
    }
}

}  // namespace
