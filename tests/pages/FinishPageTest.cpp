// The completion report page through its real widgets: its fields against the report's
// description, loading, storing and the order of a saved report.
#include "FinishPageSupport.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

using namespace finishtest;

// The names are handed to QObject::inherits, which wants the class name with its namespace as the
// meta-object reports it and also accepts a subclass. Edit and Figure share one class and are told
// apart by their enabled state. The return after the switch is reached only by a value outside the
// listed kinds, and the empty name then fails the check.
const char* className(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::Figure: return "fields::GbkLineEdit";
    case Kind::Memo: return "fields::GbkMemo";
    case Kind::Combo: return "QComboBox";
    case Kind::Masked: return "fields::MaskedEdit";
    case Kind::Check: return "fields::YesNoCheckBox";
    case Kind::Date: return "fields::DatePicker";
    }
    return "";
}

// Reads the items in list order with their blanks untouched, so one comparison covers number,
// order and exact spelling.
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Works on folded names: the expectations write a repeated element as one name with a star, so
// eight feebudget rows read as feebudget*. The number of repeats is lost that way and has to be
// checked separately.
QStringList childNames(const model::Element& element) { return foldedChildNames(element.xml().node); }

// An empty parent name stands for the root itself, which lets tables with root-level and nested
// lists share one lookup. The pointer is dereferenced, so it must not be null.
model::Element childOf(const model::Element& root, const char* parent) {
    return *parent ? model::Element(root.child(parent)) : root;
}

TEST(FinishPage, EveryFieldStandsWithItsKindAndLimit) {
    FinishUnderTest p;
    // A failed ASSERT leaves only this lambda, so one absent control is reported and the loops
    // below go on to the next name. The limit counts bytes, and -1 means the limit of a line edit
    // is not checked.
    const auto check = [&](const QString& name, Kind kind, int limit) {
        auto* w = p.get<QWidget>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_TRUE(w->inherits(className(kind))) << name.toStdString() << " is " << w->metaObject()->className();
        EXPECT_TRUE(p.page->scrollBox()->isAncestorOf(w)) << name.toStdString();
        // Figures are shown but take no typing, so they must be disabled, and every other kind
        // must be enabled.
        EXPECT_EQ(w->isEnabled(), kind != Kind::Figure) << name.toStdString();
        if (auto* e = qobject_cast<fields::GbkLineEdit*>(w); e && limit >= 0) {
            EXPECT_EQ(e->maxBytes(), limit) << name.toStdString();
        }
        // Memos have no exemption for -1: their limit is compared as given, so a memo passed to
        // this check needs its real limit.
        if (auto* m = qobject_cast<fields::GbkMemo*>(w)) {
            EXPECT_EQ(m->maxBytes(), limit) << name.toStdString();
        }
        if (auto* m = qobject_cast<fields::MaskedEdit*>(w)) {
            EXPECT_EQ(m->mask(), QStringLiteral("2999-99")) << name.toStdString();
        }
    };
    for (const ExpectedField& f : kExpectedFields)
        check(QString::fromLatin1(f.control), f.kind, f.limit);
    // These controls repeat values that belong to other fields; the loading test shows title
    // arriving in both EDfintitle2 and EDfintitle3. The four here are disabled, while the two in
    // the next loop can be typed in.
    for (const char* mirror : {"EDfinacceptID3", "EDfintitle3", "EDfinapplyer3", "EDfinunit"})
        check(QString::fromLatin1(mirror), Kind::Figure, -1);
    for (const char* mirror : {"EDfintitle2", "EDfinmainunit2"})
        check(QString::fromLatin1(mirror), Kind::Edit, -1);
    for (const ExpectedGroup& g : expectedGroups())
        for (int row = g.firstRow; row <= g.lastRow; ++row)
            for (int column = 0; column < g.columns.size(); ++column) {
                // Each column pairs something with the name of its XML element, and the element
                // name decides which kind of control is expected.
                const QString& element = g.columns[column].second;
                // A name column is normally a plain edit; only in awardfruit is it a list. The
                // QByteArray makes the comparison one of text and not of pointers.
                const bool listed = element == QLatin1String("degree") || element == QLatin1String("ards") ||
                                    element == QLatin1String("grade") ||
                                    (element == QLatin1String("name") && QByteArray(g.list) == "awardfruit");
                const bool yearMonth = element == QLatin1String("time") || element == QLatin1String("date");
                check(groupControl(g, column, row), listed ? Kind::Combo : yearMonth ? Kind::Masked : Kind::Edit, -1);
            }
    EXPECT_EQ(p.page->caption(), QStringLiteral("结题报告"));
    EXPECT_EQ(p.page->scrollBox()->objectName(), QStringLiteral("SBFinishReporting"));
    QStringList panels;
    for (QWidget* panel : p.page->panels())
        panels << panel->objectName();
    // The comparison is ordered, so moving a panel fails here just as dropping one does.
    EXPECT_EQ(panels, (QStringList{"SIPfinish0", "SIPfinish1", "SIPfinish2", "SIPfinish3", "SIPfinish4", "SIPfinish5",
                                   "SIPfinish6", "SIPfinish7", "SIPfinish8"}));
}

TEST(FinishPage, ChoicesOfferTheirCaptionsAndItems) {
    FinishUnderTest p;
    EXPECT_EQ(itemsOf(p.get<QComboBox>("CBoxfinsort")), QStringList{"Sorvane计划青年基金项目"});
    EXPECT_EQ(itemsOf(p.get<QComboBox>("CBoxfinmode")), QStringList{"会议评审验收"});
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(itemsOf(p.get<QComboBox>(QStringLiteral("CBoxfinpersondegree%1").arg(row))),
                  (QStringList{"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"}));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(itemsOf(p.get<QComboBox>(QStringLiteral("CBoxfinawardname%1").arg(row))),
                  (QStringList{"自然科学奖", "科技进步奖", "技术发明奖", "国际合作奖", "其它国际（学术）奖"}));
        EXPECT_EQ(itemsOf(p.get<QComboBox>(QStringLiteral("CBoxfinawardgrade%1").arg(row))),
                  (QStringList{"国家一等奖", "国家二等奖", "省部级一等奖", "省部级二等奖", "省部级三等奖"}));
    }
    // Both controls share one list of titles, in which some entries end in blanks: index 36 ends
    // in two and index 45 in one. The blanks belong to the item text, so trimming the list would
    // fail here.
    for (const char* name : {"CBoxfinapplyerards", "CBoxfinmemberards"}) {
        const QStringList titles = itemsOf(p.get<QComboBox>(name));
        // This has to be an ASSERT, because the lines after it index into the list and must not
        // run on a shorter one.
        ASSERT_EQ(titles.size(), 79) << name;
        EXPECT_EQ(titles.first(), QStringLiteral("教授"));
        EXPECT_EQ(titles[2], QStringLiteral("讲师"));
        EXPECT_EQ(titles[36], QStringLiteral("高级会计师  "));
        EXPECT_EQ(titles[45], QStringLiteral("副编审 "));
        EXPECT_EQ(titles.last(), QStringLiteral("硕士生"));
    }
    // The expert panel's own list: 25 titles end in blanks ("高级会计师  " and "主任药师  " in two).
    for (int row = 1; row <= 12; ++row) {
        const QStringList titles = itemsOf(p.get<QComboBox>(QStringLiteral("CBoxfinexpertards%1").arg(row)));
        ASSERT_EQ(titles.size(), 79) << row;
        EXPECT_EQ(titles.first(), QStringLiteral("教授"));
        // Here 讲师 ends in a blank, unlike the same title at index 2 of the applicant's and
        // member's list, so the two lists cannot be merged.
        EXPECT_EQ(titles[2], QStringLiteral("讲师 "));
        EXPECT_EQ(titles[36], QStringLiteral("高级会计师  "));
        EXPECT_EQ(titles[45], QStringLiteral("副编审 "));
        EXPECT_EQ(titles[61], QStringLiteral("主任药师  "));
        EXPECT_EQ(titles.last(), QStringLiteral("硕士生 "));
        // The pattern matches only the last blank of a title, so one that ends in two blanks still
        // counts once.
        EXPECT_EQ(titles.filter(QRegularExpression(QStringLiteral(" $"))).size(), 25);
    }
    EXPECT_EQ(p.get<QAbstractButton>("CBfinidentify")->text(), QStringLiteral("是否申请鉴定"));
    // Button names count from 1 and the words from 0, so the word at index 0 is the caption of the
    // button whose name is the stem followed by 1.
    for (const ExpectedRating& r : expectedRatings())
        for (int i = 0; i < r.words.size(); ++i)
            EXPECT_EQ(p.get<QRadioButton>(QStringLiteral("%1%2").arg(r.stem).arg(i + 1))->text(), r.words[i]) << r.stem;
    for (int box = 1; box <= 10; ++box)
        EXPECT_EQ(p.get<QCheckBox>(QStringLiteral("CBoxfinfilelist%1").arg(box))->text(), kExpectedMaterials[box - 1]);
    // Box 11 stands apart from the loop: its caption points to the line for free text and is not
    // one of the ten material names.
    EXPECT_EQ(p.get<QCheckBox>("CBoxfinfilelist11")->text(), QStringLiteral("其它(将材料名称填到下行的空格中)"));
    // The buttons are found by the grid's own name plus a suffix, so renaming a grid means
    // renaming its three buttons too.
    for (const ExpectedGrid& g : expectedGrids())
        for (const auto& [suffix, caption] : {std::pair{"_add", "添加"}, {"_change", "修改"}, {"_delete", "删除"}})
            EXPECT_EQ(p.get<QPushButton>(QString::fromLatin1(g.control) + QLatin1String(suffix))->text(),
                      QString::fromUtf8(caption));
    for (const char* button : {"suiButton4", "suiButton5"})
        EXPECT_EQ(p.get<QPushButton>(button)->text(), QStringLiteral("编辑文档"));
}

TEST(FinishPage, GridsEditedInPlaceHaveTheirShapes) {
    FinishUnderTest p;
    // Row 0 of the member grid is its heading, so 11 rows leave room for ten members. In the
    // budget grids row 0 already holds data and the last row, 7 or 13, holds the totals.
    const struct {
        const char* control;
        int rows, columns;
        QStringList row0;  // the member grid's headings; the budget grids have none
    } grids[] = {{"Gridfinbudget", 8, 3, {"", "", ""}},
                 {"Gridfinbudgetdetail", 14, 5, {"", "", "", "", ""}},
                 {"Gridfinmember", 11, 6, {"姓名", "身份证号", "职称", "职务", "工作单位", "完成的具体工作"}}};
    for (const auto& g : grids) {
        const fields::StringGrid& grid = p.grid(g.control);
        EXPECT_EQ(grid.rowCount(), g.rows) << g.control;
        // The column count is asserted because row0 is indexed by column right below.
        ASSERT_EQ(grid.columnCount(), g.columns) << g.control;
        for (int c = 0; c < g.columns; ++c)
            EXPECT_EQ(grid.cell(0, c), g.row0[c]) << g.control;
    }
    // The totals rows take no typing; the other budget rows do.
    EXPECT_FALSE(p.grid("Gridfinbudget").item(7, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(p.grid("Gridfinbudgetdetail").item(13, 4)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(p.grid("Gridfinbudgetdetail").item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(p.grid("Gridfinmember").item(1, 2)->flags() & Qt::ItemIsEditable);
}

TEST(FinishPage, EachElementLoadsIntoItsControl) {
    FinishUnderTest p;
    // Each element's text is x- followed by its own name, so a control that shows a wrong value
    // also tells which element reached it. Dates, check boxes and masked edits are left out
    // because they need values of their own form, which are added by hand further down. Combos get
    // such text too and are expected to show it.
    QMap<QByteArray, QByteArray> children;  // parent -> its children
    for (const ExpectedField& f : kExpectedFields)
        if (f.kind == Kind::Edit || f.kind == Kind::Figure || f.kind == Kind::Memo || f.kind == Kind::Combo)
            children[f.parent] += QByteArray("<") + f.element + ">x-" + f.element + "</" + f.element + ">";
    // The empty key collects the root's own children. The fields under the three nested parents
    // must be wrapped in their parent element, or they would be read from the wrong place.
    QByteArray xml = children.value("");
    for (const char* parent : {"budget", "ExpertCensor", "SimpleTable"})
        xml += QByteArray("<") + parent + ">" + children.value(parent) + "</" + parent + ">";
    xml += "<date>2014-10-08</date><identify>是</identify><begindate>2013-05</begindate>"
           "<planenddate>2015-04</planenddate><factenddate>2015-03</factenddate>";
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml(xml)));
    for (const ExpectedField& f : kExpectedFields) {
        QString expected = QStringLiteral("x-") + QString::fromLatin1(f.element);
        if (f.kind == Kind::Date || f.kind == Kind::Check || f.kind == Kind::Masked)
            continue;
        if (QByteArray(f.element) == "filelistother")
            continue;  // the closing materials have cases of their own
        if (QByteArray(f.element) == "factpatent")
            expected = QStringLiteral("x-number1");  // the patents applied for, loaded after it
        EXPECT_EQ(p.text(f.control), expected) << f.control;
    }
    // Covers the kinds skipped above and the values that reach more than one control: a single
    // mainunit must show in EDfinunit, EDfinmainunit2 and EDfinapplyerunit. A ticked check box
    // reads as y, although the document stores 是.
    const struct {
        const char* control;
        const char* shown;
    } others[] = {{"DTfindate", "2014-10-08"},   {"CBfinidentify", "y"},         {"MEfinbegindate", "2013-05"},
                  {"MEfinplanenddate", "2015-04"}, {"MEfinfactenddate", "2015-03"}, {"EDfintitle2", "x-title"},
                  {"EDfintitle3", "x-title"},    {"EDfinacceptID3", "x-acceptID"}, {"EDfinapplyer3", "x-applyer"},
                  {"EDfinunit", "x-mainunit"},   {"EDfinmainunit2", "x-mainunit"}, {"EDfinapplyerunit", "x-mainunit"}};
    for (const auto& o : others)
        EXPECT_EQ(p.text(o.control), QString::fromUtf8(o.shown)) << o.control;
}

TEST(FinishPage, SavedReportListsItsElementsInTheStoreOrderAndLoadsBackWhole) {
    FinishUnderTest p;
    // The two report file names are set by hand afterwards, since they live in the page's state
    // and not in a control.
    fillEveryField(*p.page);
    p.state.techReportFile = QStringLiteral("技术报告-张三-X.docx");
    p.state.workReportFile = QStringLiteral("工作报告-张三-Y.docx");
    // Taken before storing, so the final comparison is with what was on the page and would also
    // notice a value altered on its way through the file.
    const QMap<QString, QString> filled = finishSnapshot(*p.page);
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    EXPECT_EQ(childNames(root), expectedStoreOrder());
    EXPECT_EQ(childNames(model::Element(root.child("budget"))),
              (QStringList{"feebudget*", "budgetdetail*", "minustotal", "minuscity", "explain"}));
    EXPECT_EQ(childNames(model::Element(root.child("expert"))), (QStringList{"leader*", "member*"}));
    EXPECT_EQ(childNames(model::Element(root.child("ExpertCensor"))),
              (QStringList{"value", "content", "discover", "complex", "theory", "promote", "cite", "infection", "fee",
                           "attitude", "totalattitude"}));
    EXPECT_EQ(childNames(model::Element(root.child("jgstr"))), (QStringList{"jguidstr", "gguidstr"}));
    // The expected order inside SimpleTable is taken from kExpectedFields itself, so the rows of
    // that table must stay in the order in which the page writes them.
    QStringList table;
    for (const ExpectedField& f : kExpectedFields)
        if (QByteArray(f.parent) == "SimpleTable")
            table << QString::fromLatin1(f.element);
    EXPECT_EQ(childNames(model::Element(root.child("SimpleTable"))), table);
    // Supplies the numbers that the folded names hide, for lists under the root as well as under a
    // named parent.
    const auto count = [&](const char* parent, const char* list) {
        return model::RecordList<model::Element>(childOf(root, parent).xml(), list).count();
    };
    // Both ends of the row range count: rows 1 to 3 must give three elements.
    for (const ExpectedGroup& g : expectedGroups())
        EXPECT_EQ(count(g.parent, g.list), g.lastRow - g.firstRow + 1) << g.list;
    for (const ExpectedGrid& g : expectedGrids())
        EXPECT_EQ(count("", g.tag), 2) << g.tag;
    // The budget lists are written with all their rows, totals included, so the counts equal the
    // grids' row counts of 8 and 14.
    EXPECT_EQ(count("budget", "feebudget"), 8);
    EXPECT_EQ(count("budget", "budgetdetail"), 14);
    EXPECT_EQ(count("", "researchpeople"), 3);  // the leader and two members
    EXPECT_EQ(root.textOf("identify"), QStringLiteral("是"));
    // The captions of the ticked boxes are joined by single blanks and the free text comes last.
    // The caption of box 11 itself is not written.
    EXPECT_EQ(root.textOf("filelist"), kExpectedMaterials.join(u' ') + QStringLiteral(" 其它材料"));
    EXPECT_EQ(model::Element(root.child("jgstr")).textOf("jguidstr"), QStringLiteral("技术报告-张三-X.docx"));

    // A second page and a second document take part in the reading, so nothing left over from the
    // first page can make the comparison succeed.
    FinishUnderTest again;
    XmlDocument reread;
    again.page->loadDocument(loadedRoot(reread, doc.toBytes()));
    EXPECT_EQ(finishSnapshot(*again.page), filled);
    EXPECT_EQ(again.state.techReportFile, QStringLiteral("技术报告-张三-X.docx"));
    EXPECT_EQ(again.state.workReportFile, QStringLiteral("工作报告-张三-Y.docx"));
}

TEST(FinishPage, EmptyPageWritesWhatEveryReportHolds) {
    FinishUnderTest p;
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    // Starting from the full order and taking names out also checks that the elements which remain
    // keep their relative order. The names are given in folded form, star included, because that
    // is how they stand in the list.
    QStringList expected = expectedStoreOrder();
    for (const char* absent : {"person*", "fruit*", "awardfruit*", "patent*", "paper*", "literature*", "meeting*",
                               "Unpublish*", "equipment*", "researchpeople*", "AfterImburse*", "filelist", "expert"})
        expected.removeAll(QString::fromLatin1(absent));
    EXPECT_EQ(childNames(root), expected);
    // The number of persons is counted from the filled names, so an empty page gives 0 and not an
    // empty text.
    EXPECT_EQ(root.textOf("factperson"), QStringLiteral("0"));
    EXPECT_EQ(root.textOf("identify"), QStringLiteral("否"));
    EXPECT_EQ(root.textOf("begindate"), QString());  // nothing typed, nothing stored
    // A page on which no document was loaded carries today's date. Loading a document without a
    // date leaves the field blank instead, as the completion date test shows.
    EXPECT_EQ(root.textOf("date"), Clock::formatDate(Clock::today()));
    // attitude is written even when it is empty; the other children of ExpertCensor appear only
    // once they have a value.
    EXPECT_EQ(childNames(model::Element(root.child("ExpertCensor"))), QStringList{"attitude"});
    const model::Element budget(root.child("budget"));
    // Unlike the record lists, which vanish when empty, the budget lists keep their full length,
    // so a row can always be found by its position.
    EXPECT_EQ(model::RecordList<model::Element>(budget.xml(), "feebudget").count(), 8);
    EXPECT_EQ(model::RecordList<model::Element>(budget.xml(), "budgetdetail").count(), 14);
    // Item 13 is the totals row, and it carries the same five elements as the rows above it.
    EXPECT_EQ(childNames(model::RecordList<model::Element>(budget.xml(), "budgetdetail").item(13)),
              (QStringList{"plan", "fact", "plancity", "adjustcity", "factcity"}));
    EXPECT_EQ(childNames(model::Element(root.child("jgstr"))), (QStringList{"jguidstr", "gguidstr"}));
}

TEST(FinishPage, RecordGridsShowTheirColumnsAndStoreRowsByTheirKey) {
    FinishUnderTest p;
    QByteArray xml;
    for (const ExpectedGrid& g : expectedGrids()) {
        // One record per grid, in which each element holds its own name as text. A cell that shows
        // a different name reveals a column bound to the wrong element.
        xml += QByteArray("<") + g.tag + ">";
        for (const QString& element : g.elements)
            xml += "<" + element.toUtf8() + ">" + element.toUtf8() + "</" + element.toUtf8() + ">";
        xml += QByteArray("</") + g.tag + ">";
    }
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml(xml)));
    for (const ExpectedGrid& g : expectedGrids()) {
        records::RecordGrid& grid = p.recordGrid(g.control);
        // Asserted because headings and elements are indexed by column below.
        ASSERT_EQ(grid.columnCount(), g.headings.size()) << g.control;
        EXPECT_EQ(grid.rowCount(), 3) << g.control;  // headings, one record, the blank row
        for (int c = 0; c < grid.columnCount(); ++c) {
            EXPECT_EQ(grid.cell(0, c), g.headings[c]) << g.control << c;
            EXPECT_EQ(grid.cell(1, c), g.elements[c]) << g.control << c;
        }
        // A row with only its key is stored, a row with everything but its key is not.
        grid.growTo(5);
        // Row 1 keeps the loaded record, row 2 gets everything but its key, and row 3 gets the key
        // alone.
        for (int c = 0; c < grid.columnCount(); ++c)
            if (c != g.keyColumn)
                grid.setCell(2, c, QStringLiteral("x"));
        // The key is a single blank on purpose: a row counts as keyed when the cell is not empty,
        // and the text is not trimmed first.
        grid.setCell(3, g.keyColumn, QStringLiteral(" "));
    }
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    for (const ExpectedGrid& g : expectedGrids()) {
        const model::RecordList<model::Element> items(root.xml(), g.tag);
        // The two records are the loaded one and the row with only a key. Row 2 is left out, so
        // item 1 comes from grid row 3.
        ASSERT_EQ(items.count(), 2) << g.tag;
        EXPECT_EQ(childNames(items.item(0)), g.elements) << g.tag;  // column order, a book's too
        EXPECT_EQ(items.item(1).textOf(g.elements[g.keyColumn].toUtf8().constData()), QStringLiteral(" "));
    }
    p.page->clearPage();
    // Clearing also takes back the growth to five rows: what remains is the heading and one blank
    // row.
    for (const ExpectedGrid& g : expectedGrids())
        EXPECT_EQ(p.recordGrid(g.control).rowCount(), 2) << g.control;
}

TEST(FinishPage, RowGroupsCloseUpAndKeepTheirRowsOnly) {
    FinishUnderTest p;
    QByteArray xml;
    // Seven persons meet five rows on the page, so p6 and p7 find no place.
    for (int i = 1; i <= 7; ++i)
        xml += "<person><name>p" + QByteArray::number(i) + "</name></person>";
    xml += "<expert>";
    // Leaders own expert rows 1 to 3 and members the rows from 4 on. A fourth leader must be
    // dropped and must not spill into row 4, where m1 is expected.
    for (int i = 1; i <= 4; ++i)
        xml += "<leader><name>l" + QByteArray::number(i) + "</name></leader>";
    xml += "<member><name>m1</name><ards>副编审 </ards></member></expert>";
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml(xml)));
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(p.text(QStringLiteral("EDfinpersonname%1").arg(row)), QStringLiteral("p%1").arg(row));
    EXPECT_EQ(p.text("EDfinfactperson"), QStringLiteral("5"));  // the names counted, not a stored figure
    EXPECT_EQ(p.text("EDfinexpert3"), QStringLiteral("l3"));
    EXPECT_EQ(p.text("EDfinexpert4"), QStringLiteral("m1"));
    EXPECT_EQ(p.text("CBoxfinexpertards4"), QStringLiteral("副编审 "));
    model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    // Storing writes what the page holds, so the surplus persons and the fourth leader are gone
    // from the saved report.
    EXPECT_EQ(model::RecordList<model::Element>(root.xml(), "person").count(), 5);
    EXPECT_EQ(model::RecordList<model::Element>(root.child("expert"), "leader").count(), 3);

    // Filled rows 1 and 3 of the persons, 2 (a leader) and 5 (a member) of the experts.
    p.page->clearPage();
    p.set("EDfinpersonname1", QStringLiteral("甲"));
    p.set("EDfinpersonname3", QStringLiteral(" "));  // a blank counts (a document read back drops it)
    // A school without a name does not make a person: row 2 is skipped on storing, which leaves
    // two persons out of the three rows touched.
    p.set("EDfinpersonschool2", QStringLiteral("无名者的学校"));
    p.set("EDfinexpert2", QStringLiteral("组长"));
    p.set("EDfinexpert5", QStringLiteral("成员"));
    root = freshRoot(doc);
    p.page->storeDocument(root);
    const model::RecordList<model::Element> persons(root.xml(), "person");
    ASSERT_EQ(persons.count(), 2);
    // A stored person carries all five elements even though only the name was typed, which is why
    // time is there to be read as empty.
    EXPECT_EQ(childNames(persons.item(0)), (QStringList{"name", "old", "time", "school", "degree"}));
    EXPECT_EQ(persons.item(0).textOf("time"), QString());
    EXPECT_EQ(persons.item(1).textOf("name"), QStringLiteral(" "));

    FinishUnderTest again;
    XmlDocument reread;
    again.page->loadDocument(loadedRoot(reread, doc.toBytes()));
    EXPECT_EQ(again.text("EDfinpersonname1"), QStringLiteral("甲"));
    // Each group closes up within its own rows: the leader from row 2 returns in row 1, while the
    // member from row 5 returns in row 4, the first member row, and does not follow the leader
    // into row 2.
    EXPECT_EQ(again.text("EDfinexpert1"), QStringLiteral("组长"));
    EXPECT_EQ(again.text("EDfinexpert2"), QString());
    EXPECT_EQ(again.text("EDfinexpert4"), QStringLiteral("成员"));
    EXPECT_EQ(again.text("EDfinexpert5"), QString());
}

TEST(FinishPage, LeaderAndMembersComeFromResearchPeople) {
    // Makes one person whose ID is derived from the name, so that 甲 has the ID id-甲 and a mix-up
    // between persons shows in either field.
    const auto person = [](const char* role, const QByteArray& name) {
        return "<researchpeople><role>" + QByteArray(role) + "</role><name>" + name + "</name><ID>id-" + name +
               "</ID><ards>教授</ards><duty>d</duty><unit>u</unit><work>w</work></researchpeople>";
    };
    // The first item is the leader whatever its role; the leader's name becomes the report's.
    FinishUnderTest p;
    XmlDocument doc;
    // Both persons have the role member and the report names 旧名 as applicant, so the expectations
    // below hold only if position decides who leads and if that name replaces the stored one.
    p.page->loadDocument(loadedRoot(doc, finishXml("<applyer>旧名</applyer>" + person("member", "甲") + person("member", "乙"))));
    EXPECT_EQ(p.text("EDfinapplyer2"), QStringLiteral("甲"));
    EXPECT_EQ(p.text("EDfinapplyerID"), QStringLiteral("id-甲"));
    EXPECT_EQ(p.text("CBoxfinapplyerards"), QStringLiteral("教授"));
    EXPECT_EQ(p.text("EDfinapplyer1"), QStringLiteral("甲"));
    EXPECT_EQ(p.text("EDfinapplyer3"), QStringLiteral("甲"));
    // The second person lands in row 1, directly below the headings, because the leader is not
    // listed in the grid.
    EXPECT_EQ(p.grid("Gridfinmember").cell(1, 0), QStringLiteral("乙"));
    EXPECT_EQ(p.grid("Gridfinmember").cell(1, 5), QStringLiteral("w"));

    // A leader and fourteen members: the grid grows to hold them, and keeps that size.
    QByteArray team = person("applyer", "长");
    for (int i = 1; i <= 14; ++i)
        team += person("member", "m" + QByteArray::number(i));
    p.page->loadDocument(loadedRoot(doc, finishXml(team)));
    // The reference is kept across storing and clearing, so the later checks look at the same grid
    // after it has grown.
    fields::StringGrid& members = p.grid("Gridfinmember");
    // One heading and fourteen members need 15 rows, four more than the grid starts with.
    EXPECT_EQ(members.rowCount(), 15);
    EXPECT_EQ(members.cell(14, 0), QStringLiteral("m14"));
    model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    const model::RecordList<model::Element> saved(root.xml(), "researchpeople");
    // The leader, who is kept outside the grid, is written first and the fourteen members follow,
    // so the last member is item 14.
    ASSERT_EQ(saved.count(), 15);
    EXPECT_EQ(childNames(saved.item(0)), (QStringList{"role", "name", "ID", "ards", "duty", "unit", "work"}));
    EXPECT_EQ(saved.item(0).textOf("role"), QStringLiteral("applyer"));
    EXPECT_EQ(saved.item(14).textOf("role"), QStringLiteral("member"));
    p.page->clearPage();
    // Clearing empties the cells but does not shrink this grid, unlike the record grids, which go
    // back to two rows.
    EXPECT_EQ(members.rowCount(), 15);
    EXPECT_EQ(members.cell(14, 0), QString());

    // Without a leader's name only the members are written.
    members.setCell(3, 0, QStringLiteral("成员"));
    p.set("EDfinapplyerID", QStringLiteral("123"));
    root = freshRoot(doc);
    p.page->storeDocument(root);
    ASSERT_EQ(model::RecordList<model::Element>(root.xml(), "researchpeople").count(), 1);
    EXPECT_EQ(model::RecordList<model::Element>(root.xml(), "researchpeople").item(0).textOf("role"), QStringLiteral("member"));
}

// A list too short to hold its totals row gets the totals worked out, as a key would.
TEST(FinishPage, ShortBudgetListsLoadWithTheirMissingRowsEmptyAndTheirTotalsWorkedOut) {
    FinishUnderTest p;
    // Row 5 lies beyond the one row that the document supplies. Loading has to empty it, or a
    // figure from the previous report would stay and enter the totals.
    p.grid("Gridfinbudget").setCell(5, 1, QStringLiteral("earlier"));
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml("<budget><feebudget><plan>1</plan><adjust>2</adjust><fact>3</fact></feebudget>"
                                                "<budgetdetail><factcity>9</factcity></budgetdetail>"
                                                "<minustotal>-1.5</minustotal></budget>")));
    const fields::StringGrid& sources = p.grid("Gridfinbudget");
    EXPECT_EQ(sources.cell(0, 2), QStringLiteral("3"));
    EXPECT_EQ(sources.cell(5, 1), QString());
    EXPECT_EQ(sources.rowCount(), 8);
    EXPECT_EQ(p.grid("Gridfinbudgetdetail").cell(0, 4), QStringLiteral("9"));
    // With a single row the total equals that row: plan 1 and fact 3 reappear in row 7. In the
    // detail grid factcity gives 9 in row 13, and a column without figures gives 0 rather than an
    // empty cell.
    EXPECT_EQ(sources.cell(7, 0), QStringLiteral("1"));
    EXPECT_EQ(sources.cell(7, 2), QStringLiteral("3"));
    EXPECT_EQ(p.grid("Gridfinbudgetdetail").cell(13, 4), QStringLiteral("9"));
    EXPECT_EQ(p.grid("Gridfinbudgetdetail").cell(13, 0), QStringLiteral("0"));
    // The stored difference is shown as it was read, in contrast to the totals, which are worked
    // out.
    EXPECT_EQ(p.text("EDfinminustotal"), QStringLiteral("-1.5"));
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST(FinishPage, CompletionDateReadsEveryFormAndIsWrittenInOne) {
    // Dashes, slashes and dots are all accepted, and single digits are padded: 2014/10/8 becomes
    // 2014-10-08. An empty date and an absent one both leave the field blank.
    const struct {
        QByteArray stored;
        const char* shown;
    } cases[] = {
        {"<date>2014-10-08</date>", "2014-10-08"}, {"<date>2014/10/8</date>", "2014-10-08"},
        {"<date>2014.1.8</date>", "2014-01-08"},   {"<date></date>", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // A new page for each case keeps a date from the case before from standing in for one that
        // was not read.
        FinishUnderTest p;
        XmlDocument doc;
        const model::Element root = loadedRoot(doc, finishXml(c.stored));
        p.page->loadDocument(root);
        EXPECT_EQ(p.text("DTfindate"), QString::fromUtf8(c.shown)) << c.stored.constData();
        if (*c.shown) {
            // Loading also rewrites the date in the document it was given, so the open document
            // and the page agree before anything is saved.
            EXPECT_EQ(root.textOf("date"), QString::fromUtf8(c.shown));  // the open document too
        }
        XmlDocument out;
        const model::Element saved = freshRoot(out);
        p.page->storeDocument(saved);
        EXPECT_EQ(saved.textOf("date"), QString::fromUtf8(c.shown));
    }
}

TEST(FinishPage, UnreadableDateRefusesTheDocumentBeforeAnythingChanges) {
    FinishUnderTest p;
    p.set("EDfintitle1", QStringLiteral("shown before"));
    XmlDocument doc;
    try {
        // The title precedes the bad date in the document, so the old title survives only if the
        // date is checked before any control is filled.
        p.page->loadDocument(loadedRoot(doc, finishXml("<title>new</title><date>2014-13-45</date>")));
        ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
        // The message has to name the field and quote the stored text, so that the user can find
        // the value that was refused.
        EXPECT_TRUE(e.message().contains(QStringLiteral("结题时间"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("2014-13-45")));
    }
    EXPECT_EQ(p.text("EDfintitle1"), QStringLiteral("shown before"));
}

TEST(FinishPage, AppraisalIsTickedByYesAlone) {
    // Only the exact text 是 ticks the box. The y that a ticked box reads as in these tests does
    // not count, nor does 是 with a blank after it.
    for (const QByteArray& stored : {QByteArray("<identify>否</identify>"), QByteArray(), QByteArray("<identify>y</identify>"),
                                     QByteArray("<identify>是 </identify>")}) {
        FinishUnderTest p;
        // The box is ticked beforehand, so loading has to clear it actively, even when the element
        // is absent.
        p.set("CBfinidentify", QStringLiteral("y"));
        XmlDocument doc;
        p.page->loadDocument(loadedRoot(doc, finishXml(stored)));
        EXPECT_EQ(p.text("CBfinidentify"), QStringLiteral("n")) << stored.constData();
        const model::Element root = freshRoot(doc);
        p.page->storeDocument(root);
        EXPECT_EQ(root.textOf("identify"), QStringLiteral("否"));
    }
}

TEST(FinishPage, RatingsFollowTheirWordsExactly) {
    FinishUnderTest p;
    XmlDocument doc;
    // 重要 is the second word of its rating and so picks RBfinvalue2; 不合理 is the third and picks
    // RBfinfee3.
    p.page->loadDocument(loadedRoot(doc, finishXml("<ExpertCensor><value>重要</value><content>完整 </content><fee>不合理</fee>"
                                                "<attitude>好</attitude><totalattitude>国内领先</totalattitude></ExpertCensor>")));
    const QStringList checked = [&] {
        QStringList on;
        for (const ExpectedRating& r : expectedRatings())
            for (int i = 1; i <= r.words.size(); ++i)
                if (p.text(QStringLiteral("%1%2").arg(r.stem).arg(i)) == QStringLiteral("y"))
                    on << QStringLiteral("%1%2").arg(r.stem).arg(i);
        return on;
    }();
    EXPECT_EQ(checked, (QStringList{"RBfinvalue2", "RBfinfee3", "RBfintotalattitude3"}));  // a trailing blank matches none
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    // content is gone from the saved report: its text matched no button, and a rating without a
    // chosen button is not written. attitude keeps its text, as no button stands for it.
    EXPECT_EQ(childNames(model::Element(root.child("ExpertCensor"))),
              (QStringList{"value", "fee", "attitude", "totalattitude"}));
    EXPECT_EQ(model::Element(root.child("ExpertCensor")).textOf("totalattitude"), QStringLiteral("国内领先"));
}

TEST(FinishPage, ANumberTwelveIsNeitherShownNorKept) {
    FinishUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml("<number12>7</number12><number13>3</number13>")));
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    // Looks for the node itself, so that number12 written as an empty element would fail as well.
    // number13 shows that its neighbour is still carried through.
    EXPECT_TRUE(root.xml().node.child("number12").empty());
    EXPECT_EQ(root.textOf("number13"), QStringLiteral("3"));
}

}  // namespace
