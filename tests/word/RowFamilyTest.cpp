// Repeating a template row so that a numbered bookmark family grows with its grid.
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/package/Ooxml.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace wordtest;
using word::ooxml::plainText;

namespace {

const char kSource[] =
    "| 序号 | 名称 | 型号 |\n"
    "[1..3] | # | {eqname#} | {eqtype#} |\n"
    "| 合计 | {total} | |\n"
    "\n"
    "附注：{note1}";

// The first table's rows as the clerk reads them: cells joined by "|".
QStringList tableRows(word::Document& doc) {
    QStringList rows;
    for (pugi::xml_node tr : doc.body().child("w:tbl").children("w:tr")) {
        QStringList cells;
        for (pugi::xml_node tc : tr.children("w:tc"))
            cells.append(plainText(tc));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

class RowFamilyTest : public ::testing::Test {
protected:
    void SetUp() override { doc_ = std::make_unique<word::Document>(space_.buildTemplate(QString::fromUtf8(kSource))); }
    QStringList rows() { return tableRows(*doc_); }
    Workspace space_;
    std::unique_ptr<word::Document> doc_;
};

TEST_F(RowFamilyTest, RepeatsTheLastFamilyRowWithRenumberedBookmarks) {
    doc_->ensureFamilyRows(QStringLiteral("eqname"), 5);
    for (int n = 1; n <= 5; ++n) {
        doc_->selection().goTo(QStringLiteral("eqname%1").arg(n));
        doc_->selection().typeText(QStringLiteral("仪器%1").arg(n));
        doc_->selection().goTo(QStringLiteral("eqtype%1").arg(n));
        doc_->selection().typeText(QStringLiteral("T%1").arg(n));
    }
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("序号|名称|型号"), QStringLiteral("1|仪器1|T1"), QStringLiteral("2|仪器2|T2"),
                                   QStringLiteral("3|仪器3|T3"), QStringLiteral("4|仪器4|T4"), QStringLiteral("5|仪器5|T5"),
                                   QStringLiteral("合计||")}));
    QSet<QString> names, ids;
    for (const word::BookmarkInfo& b : doc_->bookmarks()) {
        EXPECT_TRUE(b.collapsed) << b.name.toStdString();
        EXPECT_FALSE(names.contains(b.name)) << b.name.toStdString();
        names.insert(b.name);
    }
    for (pugi::xpath_node n : doc_->body().select_nodes(".//w:bookmarkStart")) {
        EXPECT_FALSE(ids.contains(QString::fromUtf8(n.node().attribute("w:id").value())));
        ids.insert(QString::fromUtf8(n.node().attribute("w:id").value()));
    }
    EXPECT_EQ(names.size(), 2 * 5 + 2);
}

TEST_F(RowFamilyTest, EnoughRowsChangeNothingAndOtherUsesAreRefused) {
    const QByteArray before = doc_->documentXml();
    doc_->ensureFamilyRows(QStringLiteral("eqname"), 3);
    EXPECT_EQ(doc_->documentXml(), before);
    EXPECT_THROW(doc_->ensureFamilyRows(QStringLiteral("nosuch"), 4), AppError);
    EXPECT_THROW(doc_->ensureFamilyRows(QStringLiteral("note"), 2), AppError);  // not in a table row
}

// A table whose last row is repeated goes on holding together as the template made it: a
// short one whole, a long one (more than ten records) by its last two rows.
TEST(RowFamily, AGrownTableHoldsTogetherAsItDid) {
    const struct {
        int templateRows;
        QList<bool> kept;  // after growing to seven records, heading row first
    } cases[] = {
        {3, {true, true, true, true, true, true, true, false}},
        {11, {true, true, false, false, false, false, false, false, false, false, true, false, false, false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateRows);
        Workspace space;
        word::Document doc(space.buildTemplate(QStringLiteral("| 序号 | 名称 |\n[1..%1] | # | {n#} |").arg(c.templateRows)));
        doc.ensureFamilyRows(QStringLiteral("n"), c.templateRows == 3 ? 7 : 17);
        QList<bool> kept;
        for (pugi::xml_node tr : doc.body().child("w:tbl").children("w:tr"))
            kept << bool(tr.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
        EXPECT_EQ(kept, c.kept);
    }
}

// A record printed on two rows grows whole: both rows copied after the last record, in order,
// whichever of its bookmarks asks first; the rows below the family stay below it.
TEST(RowFamily, ARecordOnTwoRowsGrowsWhole) {
    Workspace space;
    word::Document doc(space.buildTemplate(QString::fromUtf8("| 序号 | 姓名 | 电话 |\n"
                                                             "| ~ | 单位 | |\n"
                                                             "[1..2 group=2] | # | {tname#} | {tphone#} |\n"
                                                             "| ~ | {tunit#} | |\n"
                                                             "| 合计 | {total} | |")));
    doc.ensureFamilyRows(QStringLiteral("tunit"), 4);
    doc.ensureFamilyRows(QStringLiteral("tname"), 4);
    for (int n = 1; n <= 4; ++n)
        for (const char* stem : {"tname", "tphone", "tunit"}) {
            doc.selection().goTo(QString::fromLatin1(stem) + QString::number(n));
            doc.selection().typeText(QString::fromLatin1(stem).left(2) + QString::number(n));
        }
    EXPECT_EQ(tableRows(doc), (QStringList{QStringLiteral("序号|姓名|电话"), QStringLiteral("|单位|"), QStringLiteral("1|tn1|tp1"),
                                 QStringLiteral("|tu1|"), QStringLiteral("2|tn2|tp2"), QStringLiteral("|tu2|"),
                                 QStringLiteral("3|tn3|tp3"), QStringLiteral("|tu3|"), QStringLiteral("4|tn4|tp4"),
                                 QStringLiteral("|tu4|"), QStringLiteral("合计||")}));
}

// The places a list leaves empty print one line tall: a record on two rows keeps its first, each
// cell one paragraph, no least height, nothing merged down; the bookmarks stay. Each stays on the
// page of the row above it, so that the empty places after the last record go with it.
TEST(RowFamily, AnEmptyPlaceIsOneLineOnThePageOfTheRowAboveIt) {
    Workspace space;
    word::Document doc(space.buildTemplate(QString::fromUtf8("[head] | 序号 | 姓名 | 电话、邮箱 |\n"
                                                             "[1..3 group=2 h=600] | # | {tname#} | {tphone#}\\n{temail#} |\n"
                                                             "| ~ | {tunit#} | |\n"
                                                             "| 合计 | {total} | |")));
    for (const char* stem : {"tname", "tphone", "temail", "tunit"}) {
        doc.selection().goTo(QString::fromLatin1(stem) + QStringLiteral("1"));
        doc.selection().typeText(QString::fromLatin1(stem).left(2) + QStringLiteral("1"));
    }
    doc.leaveFamilyPlaceEmpty(QStringLiteral("tname"), 2);
    doc.leaveFamilyPlaceEmpty(QStringLiteral("tname"), 3);
    QStringList rows;
    QList<bool> kept, empty;
    for (pugi::xml_node tr : doc.body().child("w:tbl").children("w:tr")) {
        QStringList cells;
        for (pugi::xml_node tc : tr.children("w:tc"))
            cells.append(plainText(tc));
        rows.append(cells.join(QLatin1Char('|')));
        kept << bool(tr.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
        empty << doc.isEmptyPlace(tr);
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("序号|姓名|电话、邮箱"), QStringLiteral("1|tn1|tp1\nte1"), QStringLiteral("|tu1|"),
                                 QStringLiteral("2||"), QStringLiteral("3||"), QStringLiteral("合计||")}));
    EXPECT_EQ(kept, (QList<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(empty, (QList<bool>{false, false, false, true, true, false}));
    for (pugi::xml_node tr = doc.body().child("w:tbl").child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        if (!doc.isEmptyPlace(tr))
            continue;
        EXPECT_FALSE(tr.child("w:trPr").child("w:trHeight"));
        for (pugi::xml_node tc : tr.children("w:tc")) {
            EXPECT_FALSE(tc.child("w:p").next_sibling("w:p")) << "a cell of two paragraphs";
            EXPECT_FALSE(tc.child("w:tcPr").child("w:vMerge"));
        }
    }
    for (const char* name : {"tname2", "temail2", "tunit2", "tunit3", "total"})
        EXPECT_TRUE(doc.hasBookmark(QString::fromLatin1(name))) << name;
}

// Rows beside a list whose bookmarks only happen to end in a place's number are not of its
// family: a total under a three-place list ({eqtotal3}) and a row above it ({eqsum1}) stay
// where they are, with their bookmarks, when a place is left empty or the list grows.
TEST(RowFamily, RowsBesideTheListEndingInAPlacesNumberAreNotOfItsFamily) {
    const QString source = QString::fromUtf8("| 序号 | 名称 |\n"
                                             "| 小计 | {eqsum1} |\n"
                                             "[1..3] | # | {eqname#} |\n"
                                             "| 合计 | {eqtotal3} |");
    const struct {
        const char* road;
        std::function<void(word::Document&)> act;
        QStringList rows;
    } cases[] = {
        {"the first and last places left empty",
         [](word::Document& doc) {
             doc.leaveFamilyPlaceEmpty(QStringLiteral("eqname"), 3);
             doc.leaveFamilyPlaceEmpty(QStringLiteral("eqname"), 1);
         },
         {QStringLiteral("序号|名称"), QStringLiteral("小计|"), QStringLiteral("1|"), QStringLiteral("2|"), QStringLiteral("3|"),
          QStringLiteral("合计|")}},
        {"grown to five", [](word::Document& doc) { doc.ensureFamilyRows(QStringLiteral("eqname"), 5); },
         {QStringLiteral("序号|名称"), QStringLiteral("小计|"), QStringLiteral("1|"), QStringLiteral("2|"), QStringLiteral("3|"),
          QStringLiteral("4|"), QStringLiteral("5|"), QStringLiteral("合计|")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        Workspace space;
        word::Document doc(space.buildTemplate(source));
        c.act(doc);
        EXPECT_EQ(tableRows(doc), c.rows);
        for (const char* name : {"eqsum1", "eqtotal3"}) {
            ASSERT_TRUE(doc.hasBookmark(QString::fromLatin1(name))) << name;
            doc.selection().goTo(QString::fromLatin1(name));
            doc.selection().typeText(QStringLiteral("9"));
        }
        EXPECT_TRUE(tableRows(doc).contains(QStringLiteral("小计|9")));
        EXPECT_TRUE(tableRows(doc).contains(QStringLiteral("合计|9")));
        EXPECT_FALSE(doc.hasBookmark(QStringLiteral("eqtotal4")));
    }
}

}  // namespace
