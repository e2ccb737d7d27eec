// The annual execution report page through its real widgets: its fields against the
// report's description, loading, storing, the change boxes, the filters and the grids.
#include "BehaviourSupport.h"
#include "MidCheckPageSupport.h"
#include "StoredDateCases.h"
#include "support/Typing.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The names carry their namespace because checkField passes them to QObject::inherits, which
// compares them with the names in the widget's meta-object chain. A subclass of the named class
// therefore passes too. Count shares the line edit's class with Edit.
const char* className(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::Count: return "fields::GbkLineEdit";
    case Kind::Memo: return "fields::GbkMemo";
    case Kind::Combo: return "QComboBox";
    case Kind::Masked: return "fields::MaskedEdit";
    case Kind::Check: return "fields::YesNoCheckBox";
    case Kind::Radio: return "QRadioButton";
    case Kind::Date: return "fields::DatePicker";
    }
    return "";
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The returned element refers into doc, so doc has to outlive it. Calling this again on the same
// document makes earlier elements stale, which is why the tests assign root anew after each call.
model::Element freshRoot(XmlDocument& doc) {
    doc.reset();
    return midcheck::getMidCheck(doc);
}

// Takes a whole document, so the callers wrap their child elements with report() first. As with
// freshRoot, the element is usable only while doc lives and is not loaded again.
model::Element loadedRoot(XmlDocument& doc, const QByteArray& xml) {
    doc.loadFromBytes(xml);
    return midcheck::getMidCheck(doc);
}

QByteArray report(const QByteArray& children) { return "<MidCheck>" + children + "</MidCheck>"; }

// ASSERT_NE leaves only this helper, so one missing control is reported and the caller still goes
// on to check the remaining fields. The name is added to every message because the helper runs for
// many controls in a single test.
void checkField(const MidCheckUnderTest& p, const QString& name, const ExpectedField& f) {
    auto* w = p.get<QWidget>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    EXPECT_TRUE(w->inherits(className(f.kind))) << name.toStdString() << " is " << w->metaObject()->className();
    EXPECT_TRUE(p.page->scrollBox()->isAncestorOf(w)) << name.toStdString();
    // A negative limit in the table means that the limit of a line edit is not compared. Memos
    // have no such exception: their limit must be equal as it stands.
    if (auto* e = qobject_cast<fields::GbkLineEdit*>(w); e && f.limit >= 0) {
        EXPECT_EQ(e->maxBytes(), f.limit) << name.toStdString();
    }
    if (auto* m = qobject_cast<fields::GbkMemo*>(w)) {
        EXPECT_EQ(m->maxBytes(), f.limit) << name.toStdString();
    }
    // The mask is the same for every masked field, so it is written here and not taken from the
    // table. It holds a fixed 2, three digits, a hyphen and two digits, as in 2013-05.
    if (auto* m = qobject_cast<fields::MaskedEdit*>(w)) {
        EXPECT_EQ(m->mask(), QStringLiteral("2999-99")) << name.toStdString();
    }
}

TEST(MidCheckPage, EveryFieldStandsWithItsKindAndLimit) {
    MidCheckUnderTest p;
    for (const ExpectedField& f : kExpectedFields)
        checkField(p, QString::fromLatin1(f.control), f);
    // The researcher rows are not in kExpectedFields: each column has one description that holds
    // for all six rows. Columns count from 0 and rows from 1, which is the order memberControl
    // takes them in.
    for (int column = 0; column < int(std::size(kExpectedMemberColumns)); ++column)
        for (int row = 1; row <= 6; ++row)
            checkField(p, memberControl(column, row), kExpectedMemberColumns[column]);
    EXPECT_EQ(p.page->caption(), QStringLiteral("年度执行情况表"));
    EXPECT_EQ(p.page->scrollBox()->objectName(), QStringLiteral("SBMidCheck"));
    QStringList panels;
    for (QWidget* panel : p.page->panels())
        panels << panel->objectName();
    // The list is compared as a whole, so a panel that is added, lost or moved fails here.
    EXPECT_EQ(panels, (QStringList{"SIPMid0", "SIPMid1", "SIPMid2", "SIPMid3"}));
}

TEST(MidCheckPage, ChoicesOfferTheirCaptionsAndItems) {
    MidCheckUnderTest p;
    const struct {
        const char* control;
        const char* caption;
    } captions[] = {
        {"RBMiddo1", "按合同计划进度进行"}, {"RBMiddo2", "较合同计划进度提前"}, {"RBMiddo3", "较合同计划进度滞后"},
        {"CBMidAdjust", "是否需要调整 "},   {"CBMidPause", "是否申请中止 "},     {"CBMidCheck", "是否已验收 "},
        {"CBMidPeopleVary", "是否申请人员变更：  "}, {"CBMidBankIDVary", "是否申请账号变更：  "},
        {"CBMidImportantReport", "是否有重大事项报告(若有,限200字以内): "},
        {"CBMidFruit1", "鉴定成果"}, {"CBMidFruit2", "获奖成果"}, {"CBMidFruit3", "登记成果"},
    };
    // QAbstractButton is the common base of the radio buttons and the check boxes, so one table
    // serves both. The blanks at the end of some captions are part of the expected text.
    for (const auto& c : captions)
        EXPECT_EQ(p.get<QAbstractButton>(QString::fromLatin1(c.control))->text(), QString::fromUtf8(c.caption))
            << c.control;
    EXPECT_EQ(itemsOf(p.get<QComboBox>("CBoxMidKind")), QStringList{QStringLiteral("Sorvane计划青年基金项目")});
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(itemsOf(p.get<QComboBox>(memberControl(1, row))), (QStringList{"男", "女"}));
        EXPECT_EQ(itemsOf(p.get<QComboBox>(memberControl(5, row))),
                  (QStringList{"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"}));
        const QStringList titles = itemsOf(p.get<QComboBox>(memberControl(6, row)));
        // This has to be an ASSERT: the lines below index up to 45, and a shorter list would be
        // read past its end.
        ASSERT_EQ(titles.size(), 79);
        EXPECT_EQ(titles.first(), QStringLiteral("教授"));
        // The blanks at the end belong to the item. Stored titles are matched and written with
        // them, so trimming the list would change what a report contains.
        EXPECT_EQ(titles[36], QStringLiteral("高级会计师  "));
        EXPECT_EQ(titles[45], QStringLiteral("副编审 "));
        EXPECT_EQ(titles.last(), QStringLiteral("硕士生"));
    }
    // A grid's buttons are found by the grid's own name plus a suffix, for example
    // GridMidPaper_Add, so renaming a grid means renaming its three buttons as well.
    for (const ExpectedGrid& g : expectedGrids())
        for (const auto& [suffix, caption] : {std::pair{"_Add", "添加"}, {"_Change", "修改"}, {"_Delete", "删除"}})
            EXPECT_EQ(p.get<QPushButton>(QString::fromLatin1(g.control) + QLatin1String(suffix))->text(),
                      QString::fromUtf8(caption));
}

// With today fixed at 1 March 2026 the list has to end at 2027, which makes 25 entries from 2003
// on. Without a fixed date the expected end would move every year.
TEST(MidCheckPage, YearsRunFrom2003ToNextYear) {
    Clock::setTodayForTests(QDate(2026, 3, 1));
    MidCheckUnderTest p;
    // The date is put back before the lists are read, so the page must have filled them from the
    // clock while it was being built. It also keeps the fixed date from leaking into later tests.
    Clock::setTodayForTests(QDate());
    QStringList years;
    for (int y = 2003; y <= 2027; ++y)
        years << QString::number(y);
    EXPECT_EQ(itemsOf(p.get<QComboBox>("CBoxMidYear1")), years);
    EXPECT_EQ(itemsOf(p.get<QComboBox>("CBoxMidYear2")), years);
}

TEST(MidCheckPage, EachElementLoadsIntoItsControl) {
    MidCheckUnderTest p;
    QByteArray xml;
    // Every free-text element holds a value made from its own name, such as x-name, so two
    // controls loaded from each other's elements show up as a mismatch. The other kinds need
    // values of a set form and are written out below.
    for (const ExpectedField& f : kExpectedFields)
        if (f.kind == Kind::Edit || f.kind == Kind::Memo || f.kind == Kind::Count || f.kind == Kind::Combo)
            xml += QByteArray("<") + f.element + ">x-" + f.element + "</" + f.element + ">";
    // Two values are chosen for their edge. The capital Y in bankIDvary must not tick its box,
    // since only a small y does, and the fruit captions stand in another order than the boxes, so
    // each has to be found wherever it is in the text.
    xml += "<begindate>2013-05</begindate><enddate>2016-04</enddate><date>2014-10-08</date>"
           "<do>较合同计划进度滞后</do><adjust>y</adjust><pause>n</pause><check>y</check><peoplevary>y</peoplevary>"
           "<bankIDvary>Y</bankIDvary><importantreportvary>y</importantreportvary><fruit>登记成果 鉴定成果 </fruit>";
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, report(xml)));
    for (const ExpectedField& f : kExpectedFields) {
        QString expected;
        switch (f.kind) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::Count:
        case Kind::Combo: expected = QStringLiteral("x-") + QString::fromLatin1(f.element); break;
        // Inside the switch, continue goes on with the next field of the loop, so masks, dates,
        // boxes and radios skip the comparison below. The table after the loop covers them.
        default: continue;
        }
        EXPECT_EQ(p.text(f.control), expected) << f.control;
    }
    const struct {
        const char* control;
        const char* shown;
    } others[] = {
        {"MEMidBegindate", "2013-05"}, {"MEMidEnddate", "2016-04"}, {"DTMiddate", "2014-10-08"},
        {"RBMiddo1", "n"}, {"RBMiddo2", "n"}, {"RBMiddo3", "y"}, {"CBMidAdjust", "y"}, {"CBMidPause", "n"},
        {"CBMidCheck", "y"}, {"CBMidPeopleVary", "y"}, {"CBMidBankIDVary", "n"}, {"CBMidImportantReport", "y"},
        {"CBMidFruit1", "y"}, {"CBMidFruit2", "n"}, {"CBMidFruit3", "y"},
    };
    for (const auto& o : others)
        EXPECT_EQ(p.text(o.control), QString::fromUtf8(o.shown)) << o.control;
}

// The report goes from one page to bytes and into a second page with a second document, so a value
// that was never written cannot pass by still being in memory. The snapshots of both pages must
// then be equal.
TEST(MidCheckPage, SavedReportListsItsElementsInTheStoreOrderAndLoadsBackWhole) {
    MidCheckUnderTest p;
    fillEveryField(*p.page);
    // Taken before storing, so that a store which altered the page's own fields would also show as
    // a difference at the end.
    const QMap<QString, QString> filled = midCheckSnapshot(*p.page);
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    EXPECT_EQ(foldedChildNames(root), expectedStoreOrder());
    // The counts follow from what fillEveryField enters: three researcher rows with a name and two
    // records in each grid.
    EXPECT_EQ(model::RecordList<model::Element>(root.xml(), "addmembers").count(), 3);
    for (const ExpectedGrid& g : expectedGrids())
        EXPECT_EQ(model::RecordList<model::Element>(root.xml(), g.tag).count(), 2) << g.tag;

    MidCheckUnderTest again;
    XmlDocument reread;
    again.page->loadDocument(loadedRoot(reread, doc.toBytes()));
    EXPECT_EQ(midCheckSnapshot(*again.page), filled);
}

TEST(MidCheckPage, UnchosenElementsAreLeftOut) {
    MidCheckUnderTest p;
    XmlDocument doc;
    model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    QStringList expected = expectedStoreOrder();
    // These come from a choice or from repeated records. On an untouched page none of them has
    // anything to store, so the element is missing altogether, whereas plain fields are still
    // written when empty.
    for (const char* absent : {"do", "fruit", "addmembers*", "patent*", "paper*", "meeting*", "literature*", "otherimburse*"})
        expected.removeAll(QString::fromLatin1(absent));
    EXPECT_EQ(foldedChildNames(root), expected);  // benefit1 follows master directly
    EXPECT_EQ(root.textOf("date"), Clock::formatDate(Clock::today()));
    EXPECT_EQ(root.textOf("begindate"), QString());  // nothing typed, nothing stored
    EXPECT_EQ(root.textOf("adjust"), QStringLiteral("n"));

    // The stored text is the caption of each ticked box followed by one blank, in the order of the
    // boxes. Ticking 2 and 3 gives both captions, each with its blank, the last one included.
    const struct {
        const char* ticked;
        const char* fruit;
    } fruits[] = {
        {"2", "获奖成果 "}, {"23", "获奖成果 登记成果 "}, {"123", "鉴定成果 获奖成果 登记成果 "}, {"1", "鉴定成果 "}};
    for (const auto& f : fruits) {
        // Without clearing, the ticks would add up from case to case, and the last one, box 1
        // alone, would still have 2 and 3 ticked.
        p.page->clearPage();
        // Each character of the string is the number at the end of a box name: "23" ticks
        // CBMidFruit2 and then CBMidFruit3.
        for (const char* box = f.ticked; *box; ++box)
            p.set((QByteArray("CBMidFruit") + *box).constData(), QStringLiteral("y"));
        root = freshRoot(doc);
        p.page->storeDocument(root);
        EXPECT_EQ(root.textOf("fruit"), QString::fromUtf8(f.fruit)) << f.ticked;
    }
}

// A stored caption with one extra blank selects nothing. As nothing is selected, storing then
// writes no do element, so the unmatched text does not return to the document.
TEST(MidCheckPage, ProgressRadioFollowsTheStoredCaptionExactly) {
    const struct {
        QByteArray stored;
        const char* checked;  // "" none
    } cases[] = {
        {"<do>按合同计划进度进行</do>", "RBMiddo1"}, {"<do>较合同计划进度提前</do>", "RBMiddo2"},
        {"<do>较合同计划进度提前 </do>", ""},        {"", ""},
    };
    for (const auto& c : cases) {
        MidCheckUnderTest p;
        // A radio is chosen first so that clearing has something to undo. Buttons that exclude
        // each other do not normally let the checked one be unchecked directly, so a clear that
        // only unchecked it could leave it on.
        p.set("RBMiddo3", QStringLiteral("y"));
        p.page->clearPage();
        XmlDocument doc;
        p.page->loadDocument(loadedRoot(doc, report(c.stored)));
        for (const char* radio : {"RBMiddo1", "RBMiddo2", "RBMiddo3"})
            EXPECT_EQ(p.text(radio) == QStringLiteral("y"), QByteArray(radio) == c.checked) << c.stored.constData();
        XmlDocument out;
        const model::Element root = freshRoot(out);
        p.page->storeDocument(root);
        // The element must be absent exactly when the case expects no radio. An element that was
        // present but empty would fail too.
        EXPECT_EQ(root.xml().node.child("do").empty(), !*c.checked);
    }
}

TEST(MidCheckPage, ResearcherRowsKeepSixAndSkipRowsWithoutName) {
    MidCheckUnderTest p;
    QByteArray items;
    // Eight records are offered to six rows. The first six fill the rows in document order, n7 and
    // n8 find no place, and the store below therefore writes six.
    for (int i = 1; i <= 8; ++i)
        items += "<addmembers><name>n" + QByteArray::number(i) + "</name><sex>女</sex><age>3" + QByteArray::number(i) +
                 "</age></addmembers>";
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, report(items)));
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(p.page->fieldText(memberControl(0, row)), QStringLiteral("n%1").arg(row));
    model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    EXPECT_EQ(model::RecordList<model::Element>(root.xml(), "addmembers").count(), 6);

    // Row 1 without a name is left out whatever else it holds; a name of one blank counts.
    p.page->clearPage();
    // The column numbers follow the order of the stored children checked at the end: 0 is the
    // name, 2 the age, 3 the unit and 6 the title in ards.
    p.page->setFieldText(memberControl(2, 1), QStringLiteral("40"));
    p.page->setFieldText(memberControl(3, 1), QStringLiteral("某单位"));
    p.page->setFieldText(memberControl(0, 2), QStringLiteral(" "));
    p.page->setFieldText(memberControl(0, 5), QStringLiteral("王五"));
    p.page->setFieldText(memberControl(6, 5), QStringLiteral("副编审 "));
    root = freshRoot(doc);
    p.page->storeDocument(root);
    const model::RecordList<model::Element> stored(root.xml(), "addmembers");
    // Rows 2 and 5 are stored as items 0 and 1: the empty rows between them leave no gap. The
    // count is asserted because the items are read by index next.
    ASSERT_EQ(stored.count(), 2);
    EXPECT_EQ(stored.item(0).textOf("name"), QStringLiteral(" "));
    EXPECT_EQ(stored.item(1).textOf("name"), QStringLiteral("王五"));
    EXPECT_EQ(stored.item(1).textOf("ards"), QStringLiteral("副编审 "));
    QStringList children;
    for (pugi::xml_node c = stored.item(1).xml().node.first_child(); c; c = c.next_sibling())
        children << QString::fromUtf8(c.name());
    // Only the name and the title were filled in, yet all seven children are there. A stored row
    // is written whole, with its empty fields included.
    EXPECT_EQ(children, (QStringList{"name", "sex", "age", "unit", "id", "degree", "ards"}));
}

TEST(MidCheckPage, RecordGridsShowTheirColumnsAndElements) {
    MidCheckUnderTest p;
    QByteArray xml;
    for (const ExpectedGrid& g : expectedGrids()) {
        xml += QByteArray("<") + g.tag + ">";
        // Each element contains its own name as text, so a cell in the record's row shows directly
        // which element its column was loaded from.
        for (const QString& element : g.elements)
            xml += "<" + element.toUtf8() + ">" + element.toUtf8() + "</" + element.toUtf8() + ">";
        xml += QByteArray("</") + g.tag + ">";
    }
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, report(xml)));
    for (const ExpectedGrid& g : expectedGrids()) {
        const records::RecordGrid& grid = p.grid(g.control);
        // The loop below indexes headings and elements by the grid's columns, so a differing
        // number has to end the test before they are read.
        ASSERT_EQ(grid.columnCount(), g.headings.size()) << g.control;
        EXPECT_EQ(grid.rowCount(), 3) << g.control;  // headings, one record, the blank row
        for (int c = 0; c < grid.columnCount(); ++c) {
            EXPECT_EQ(grid.cell(0, c), g.headings[c]) << g.control << c;
            EXPECT_EQ(grid.cell(1, c), g.elements[c]) << g.control << c;
            EXPECT_EQ(grid.cell(2, c), QString()) << g.control << c;
        }
    }
}

// A row is stored if its key column is not empty, whatever the other columns hold. Of the three
// rows filled in here, the first and third are stored and the second, full except for its key, is
// not.
TEST(MidCheckPage, RecordGridsStoreRowsByTheirKeyColumn) {
    MidCheckUnderTest p;
    for (const ExpectedGrid& g : expectedGrids()) {
        records::RecordGrid& grid = p.grid(g.control);
        // Five rows are the headings, three records and the blank row that closes the grid.
        grid.growTo(5);
        // Any column that is not the key will do: column 1 when the key is column 0, otherwise
        // column 0. The text put there shows later that item 1 came from row 3 and not from row 2.
        const int other = g.keyColumn == 0 ? 1 : 0;
        grid.setCell(1, g.keyColumn, QStringLiteral("key"));  // stored
        for (int c = 0; c < grid.columnCount(); ++c)          // every cell but the key: not stored
            if (c != g.keyColumn)
                grid.setCell(2, c, QStringLiteral("x"));
        grid.setCell(3, g.keyColumn, QStringLiteral(" "));  // a blank counts
        grid.setCell(3, other, QStringLiteral("third"));
    }
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    for (const ExpectedGrid& g : expectedGrids()) {
        const model::RecordList<model::Element> items(root.xml(), g.tag);
        ASSERT_EQ(items.count(), 2) << g.tag;
        QStringList children;
        for (pugi::xml_node c = items.item(0).xml().node.first_child(); c; c = c.next_sibling())
            children << QString::fromUtf8(c.name());
        // Row 1 held nothing but its key, so this also shows that empty cells are written as
        // elements and not left out.
        EXPECT_EQ(children, g.elements) << g.tag;  // column order, a book's too
        const QByteArray key = g.elements[g.keyColumn].toUtf8();
        EXPECT_EQ(items.item(0).textOf(key.constData()), QStringLiteral("key"));
        EXPECT_EQ(items.item(1).textOf(key.constData()), QStringLiteral(" "));
        EXPECT_EQ(items.item(1).textOf(g.elements[g.keyColumn == 0 ? 1 : 0].toUtf8().constData()), QStringLiteral("third"));
    }
}

TEST(MidCheckPage, GridsGrowForTheirRecordsKeepTheirNumbersAndBlankBack) {
    MidCheckUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, report("<paper><sequencenumber>2</sequencenumber><name>a</name></paper>"
                                                "<paper><sequencenumber>5</sequencenumber><name>b</name></paper>"
                                                "<paper><sequencenumber>7</sequencenumber><name>c</name></paper>")));
    const records::RecordGrid& papers = p.grid("GridMidPaper");
    // Headings, three records and the blank row.
    EXPECT_EQ(papers.rowCount(), 5);
    // The numbers 2, 5 and 7 are shown as stored. Loading must not renumber the records to 1, 2
    // and 3, or opening and saving a report would change it.
    EXPECT_EQ(papers.cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(papers.cell(2, 0), QStringLiteral("5"));
    EXPECT_EQ(papers.cell(3, 0), QStringLiteral("7"));
    EXPECT_EQ(papers.cell(4, 1), QString());
    EXPECT_EQ(p.grid("GridMidPatent").rowCount(), 2);
    p.page->clearPage();
    EXPECT_EQ(papers.rowCount(), 2);
    EXPECT_EQ(papers.cell(1, 0), QString());
    EXPECT_EQ(papers.cell(0, 1), QStringLiteral("论文名称"));
}

// Both date tests below work from this description: the date's element, its control and caption, a
// second field with its element, and the two ways to get a root. The lambda adds the report's
// outer element, since the cases supply only children.
const DatedDocument kFillingDate{"date", "DTMiddate", "填报日期", "EDMidName", "name",
                                 [](XmlDocument& doc, const QByteArray& children) { return loadedRoot(doc, report(children)); },
                                 &freshRoot};

TEST(MidCheckPage, FillingDateReadsEveryFormAndIsWrittenInOne) { expectStoredDateForms<MidCheckUnderTest>(kFillingDate); }

TEST(MidCheckPage, UnreadableDateRefusesTheDocumentBeforeAnythingChanges) {
    MidCheckUnderTest p;
    expectUnreadableDateRefused(p, kFillingDate);
}

TEST(MidCheckPage, FiltersTakeTypingAndPastesWholeButNeverTouchLoadedValues) {
    MidCheckUnderTest p;
    // Each key is filtered as it is typed; a pasted text is taken whole or refused whole.
    const struct {
        const char* control;
        const char* typed;
        const char* pasted;
        const char* kept;
    } typing[] = {
        {"EDMidTel", "022-1234 8", "", "022-12348"}, {"EDMidTel", "", "022-1234 8", ""},
        {"EDMidfee1", "12.5万", "", "12.5"},         {"EDMidfee66", "3-4", "", "34"},
        {"EDMidBenefit9", "", "7.25万元", ""},       {"EDMidBenefit9", "", " 7.25\n", "7.25"},
        {"EDMidAddage3", "3a5", "", "35"},           {"EDMidMaster", "", "2.5", ""},
        {"EDMidName", "a-1.b", "", "a-1.b"},
    };
    // The researcher fields are disabled until this box is ticked, and a disabled edit would not
    // take the keys meant for EDMidAddage3.
    p.get<QCheckBox>("CBMidPeopleVary")->click();  // the researcher rows open
    for (const auto& t : typing) {
        auto* edit = p.get<QLineEdit>(t.control);
        edit->clear();
        typeText(edit, QString::fromUtf8(t.typed));
        QApplication::clipboard()->setText(QString::fromUtf8(t.pasted));
        // An empty entry means the case is about typing only, so no paste is sent.
        if (*t.pasted)
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(t.kept)) << t.control << " " << t.typed << t.pasted;
    }
    XmlDocument doc;
    // Every one of these texts holds characters that its editor refuses. A load must keep them, or
    // opening an older report and saving it would lose what was written there.
    p.page->loadDocument(loadedRoot(doc, report("<tel>022-1234 转 8</tel><fee1>12.5万元</fee1><master>两名</master>")));
    EXPECT_EQ(p.text("EDMidTel"), QStringLiteral("022-1234 转 8"));
    EXPECT_EQ(p.text("EDMidfee1"), QStringLiteral("12.5万元"));
    EXPECT_EQ(p.text("EDMidMaster"), QStringLiteral("两名"));
}

TEST(MidCheckPage, ListedBoxesTakeOnlyTheirItems) {
    MidCheckUnderTest p;
    p.get<QCheckBox>("CBMidPeopleVary")->click();
    for (const char* name : {"CBoxMidKind", "CBoxMidYear1", "CBoxMidAddDegree2"}) {
        auto* combo = p.get<QComboBox>(QString::fromLatin1(name));
        // The key is sent to the combo's line edit, which is where typed text arrives. As x begins
        // no listed item, nothing may stay.
        typeText(combo->lineEdit(), QStringLiteral("x"));
        EXPECT_EQ(combo->currentText(), QString()) << name;
        combo->setCurrentIndex(0);
        // Setting the index from code does not emit textActivated, which Qt reserves for a choice
        // by the user. It is emitted by hand so that the page reacts as it would to a real
        // selection.
        emit combo->textActivated(combo->itemText(0));
        EXPECT_EQ(combo->currentText(), combo->itemText(0)) << name;
    }
    // A text set by the program stays, listed or not.
    p.set("CBoxMidKind", QStringLiteral("Sorvane计划青年项目"));
    EXPECT_EQ(p.text("CBoxMidKind"), QStringLiteral("Sorvane计划青年项目"));
}

// Keeps the order of the names given, so a result equal to the whole list means every field is
// open and an empty one means every field is closed. Each name has to exist on the page, as the
// control is used without a test for null.
QStringList enabledOf(const MidCheckUnderTest& p, const QStringList& names) {
    QStringList open;
    for (const QString& name : names)
        if (p.page->control(name)->isEnabled())
            open << name;
    return open;
}

// The fields that the personnel change box opens: 2 applicants, 6 in the EDMidMinus row and 7
// columns of 6 researcher rows, together 50.
QStringList peopleFields() {
    QStringList names{"EDMidPreapplyer", "EDMidNowapplyer"};
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("EDMidMinus%1").arg(i);
    for (int column = 0; column < int(std::size(kExpectedMemberColumns)); ++column)
        for (int row = 1; row <= 6; ++row)
            names << memberControl(column, row);
    return names;
}

TEST(MidCheckPage, ChangeBoxesOpenTheirFieldsAndEmptyThemWhenClosed) {
    const QStringList bank{"EDMidPreBankID", "EDMidPreBankUnit", "EDMidNowBankID", "EDMidNowBankUnit"};
    const QStringList report{"MMMidImportantReport"};
    // The personnel and account changes also tick CBMidAdjust; the important report opens its memo
    // without doing so.
    const struct {
        const char* box;
        QStringList fields;
        bool ticksAdjust;
    } blocks[] = {{"CBMidPeopleVary", peopleFields(), true}, {"CBMidBankIDVary", bank, true},
                  {"CBMidImportantReport", report, false}};
    for (const auto& b : blocks) {
        // A new page for each block, because an adjustment box ticked by one block would otherwise
        // still be ticked when the next is checked.
        MidCheckUnderTest p;
        ASSERT_EQ(b.fields.size(), QStringLiteral("CBMidPeopleVary") == b.box ? 50 : b.fields.size());
        EXPECT_EQ(enabledOf(p, b.fields), QStringList()) << b.box;
        auto* box = p.get<QCheckBox>(QString::fromLatin1(b.box));
        box->click();
        EXPECT_EQ(enabledOf(p, b.fields), b.fields) << b.box;
        EXPECT_EQ(p.text("CBMidAdjust") == QStringLiteral("y"), b.ticksAdjust) << b.box;
        // The fields are filled so that closing has something to empty. The texts must be gone
        // after the second click, not just greyed out.
        for (const QString& name : b.fields)
            p.page->setFieldText(name, QStringLiteral("v"));
        box->click();
        EXPECT_EQ(enabledOf(p, b.fields), QStringList()) << b.box;
        for (const QString& name : b.fields)
            EXPECT_EQ(p.page->fieldText(name), QString()) << name.toStdString();
        EXPECT_TRUE(p.dialogs.shown.isEmpty());
    }
}

TEST(MidCheckPage, AdjustmentStaysTickedWhileAChangeIsApplied) {
    MidCheckUnderTest p;
    auto* adjust = p.get<QCheckBox>("CBMidAdjust");
    adjust->click();
    adjust->click();
    EXPECT_FALSE(adjust->isChecked());  // free without a change
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
    // This change ticks the adjustment box by itself, so each click below is an attempt to untick
    // it.
    p.get<QCheckBox>("CBMidBankIDVary")->click();
    // Two refused clicks have to give two messages and leave the box ticked both times, which
    // shows that the first refusal does not put the box and its handler out of step.
    for (int click = 0; click < 2; ++click) {
        adjust->click();
        EXPECT_TRUE(adjust->isChecked());
    }
    ASSERT_EQ(p.dialogs.messageTexts(), (QStringList(2, QStringLiteral("若人员发生变更或账号发生变更,则该选项为必选!"))));
    EXPECT_EQ(p.dialogs.shown[0].caption, QStringLiteral("Velmora市Sorvane计划信息录入系统"));
}

TEST(MidCheckPage, OpeningOpensTheChangesItsBoxesTickAndClearingClosesThem) {
    MidCheckUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(
        doc, report("<peoplevary>n</peoplevary><bankIDvary>y</bankIDvary><importantreportvary>y</importantreportvary>"
                    "<prebankID>6222</prebankID><importantreport>事项</importantreport>")));
    EXPECT_EQ(enabledOf(p, peopleFields()), QStringList());
    EXPECT_EQ(enabledOf(p, {"EDMidPreBankID", "MMMidImportantReport"}), (QStringList{"EDMidPreBankID", "MMMidImportantReport"}));
    // Closing a change empties its fields, so this checks that the value loaded from the document
    // survives the opening of the block around it.
    EXPECT_EQ(p.text("EDMidPreBankID"), QStringLiteral("6222"));
    p.page->clearPage();
    EXPECT_EQ(enabledOf(p, {"EDMidPreBankID", "MMMidImportantReport"}), QStringList());
}

TEST(MidCheckPage, ClearingKeepsTheYearsAndStartsFromToday) {
    Clock::setTodayForTests(QDate(2014, 11, 3));
    MidCheckUnderTest p;
    QSignalSpy firstPanel(p.page.get(), &DocumentPage::firstPanelRequested);
    fillEveryField(*p.page);
    p.page->clearPage();
    // Put back before anything is compared: the filling date below must already have been set to 3
    // November 2014 by the clearing itself.
    Clock::setTodayForTests(QDate());
    EXPECT_EQ(firstPanel.count(), 1);
    EXPECT_EQ(p.text("CBoxMidYear1"), QStringLiteral("2013"));
    EXPECT_EQ(p.text("CBoxMidYear2"), QStringLiteral("2014"));
    EXPECT_EQ(p.text("DTMiddate"), QStringLiteral("2014-11-03"));
    for (const ExpectedField& f : kExpectedFields) {
        // An emptied masked field still shows the fixed characters of its mask: the 2, three
        // blanks, the hyphen and two blanks, seven characters in all.
        const QString expected = f.kind == Kind::Check || f.kind == Kind::Radio ? QStringLiteral("n")
                                 : f.kind == Kind::Masked                       ? QStringLiteral("2   -  ")
                                                                                : QString();
        // The filling date and the two year boxes do not become empty on clearing and have their
        // own checks above. The prefix CBoxMidY matches both year boxes but not CBoxMidKind.
        if (f.kind != Kind::Date && QByteArray(f.control).left(8) != "CBoxMidY") {
            EXPECT_EQ(p.text(f.control), expected) << f.control;
        }
    }
    for (const ExpectedGrid& g : expectedGrids())
        EXPECT_EQ(p.grid(g.control).rowCount(), 2);
}

TEST(MidCheckPage, OnlyTheUsersChangesMarkTheReportModified) {
    MidCheckUnderTest p;
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, report("<name>n</name><peoplevary>y</peoplevary><do>较合同计划进度提前</do>")));
    p.page->storeDocument(freshRoot(doc));
    p.page->prepareForSave();
    p.page->clearPage();
    // Loading, storing, preparing and clearing all write to fields by program, and together they
    // must not emit a single signal. A page that did would ask to be saved right after being
    // opened.
    EXPECT_EQ(modified.count(), 0);

    int expected = 0;
    // Raises the expected total by one at each call, so every action must emit exactly one signal.
    // A missing or doubled signal is reported with the name of its action, and the steps have to
    // stay in this order.
    const auto changed = [&](const char* what) { EXPECT_EQ(modified.count(), ++expected) << what; };
    typeText(p.page->control(QStringLiteral("EDMidName")), QStringLiteral("x"));
    changed("edit");
    typeText(p.page->control(QStringLiteral("MMMidEffect")), QStringLiteral("x"));
    changed("memo");
    p.get<QRadioButton>("RBMiddo1")->click();
    changed("radio");
    p.get<QCheckBox>("CBMidFruit1")->click();
    changed("box");
    // Ticking this box also opens a memo, and that must not count as a second change.
    p.get<QCheckBox>("CBMidImportantReport")->click();
    changed("change box");
    auto* kind = p.get<QComboBox>("CBoxMidKind");
    emit kind->textActivated(kind->itemText(0));
    changed("kind");
    auto* date = p.get<fields::DatePicker>("DTMiddate");
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Left);  // the year chosen, then stepped
    QTest::keyClick(date, Qt::Key_Up);
    changed("date");
}

TEST(MidCheckPage, SaveRecountsTheResultGridsIntoTheirFields) {
    MidCheckUnderTest p;
    records::RecordGrid& patents = p.grid("GridMidPatent");
    patents.growTo(4);
    const QStringList granted{"1", "专利甲", "美国", "实用新型"};
    for (int c = 0; c < granted.size(); ++c)
        patents.setCell(1, c, granted[c]);
    // Column 9 is the state. The first patent is granted; the second leaves it empty and so counts
    // as applied for only.
    patents.setCell(1, 9, QStringLiteral("授权"));
    patents.setCell(2, 1, QStringLiteral("专利乙"));
    patents.setCell(2, 2, QStringLiteral("中国"));
    patents.setCell(2, 3, QStringLiteral("发明专利"));
    records::RecordGrid& papers = p.grid("GridMidPaper");
    papers.growTo(3);
    // A name of one blank is enough for a paper to be counted, and a paper without a country
    // counts as foreign.
    papers.setCell(1, 1, QStringLiteral(" "));
    papers.setCell(1, 11, QStringLiteral("SCI、EI"));
    papers.setCell(1, 13, QStringLiteral("12"));
    records::RecordGrid& meetings = p.grid("GridMidMeeting");
    meetings.growTo(3);
    meetings.setCell(1, 1, QStringLiteral("报告"));
    // Columns 16 and 17 both say yes, but a talk is counted once however many of the two apply.
    meetings.setCell(1, 16, QStringLiteral("是"));
    meetings.setCell(1, 17, QStringLiteral("是"));
    p.page->prepareForSave();
    QStringList counts;
    for (int i = 1; i <= 14; ++i)
        counts << p.text(QStringLiteral("EDMidNumber%1").arg(i).toLatin1().constData());
    // Fields 1 to 8 are patents: two applied for, one invention, one utility model, one abroad,
    // then one granted, no invention, one utility model, one abroad. Fields 9 to 13 are papers,
    // where the 2 comes from one paper listed in both SCI and EI, and 12 is its citations. Field
    // 14 is the single talk.
    EXPECT_EQ(counts, (QStringList{"2", "1", "1", "1", "1", "0", "1", "1", "1", "1", "0", "2", "12", "1"}));

    papers.setCell(1, 13, QString());  // not a whole number: the counts stay as they were
    // The empty citation cell makes counting the papers fail, but saving is not stopped by it: the
    // error stays inside prepareForSave and the earlier 12 remains.
    p.page->prepareForSave();
    EXPECT_EQ(p.text("EDMidNumber13"), QStringLiteral("12"));
    EXPECT_FALSE(p.page->checkPapers());  // the papers' check names it
}

// Leaving means the focus moves on to another control of the window.
TEST(MidCheckPage, LeavingACountedGridRecountsIt) {
    MidCheckUnderTest p;
    // Focus events reach the widgets only in a window that is shown and active, and the recount
    // hangs on them.
    showActive(p.page.get());
    QWidget* elsewhere = p.page->control(QStringLiteral("EDMidID"));
    records::RecordGrid& patents = p.grid("GridMidPatent");
    patents.growTo(3);
    patents.setCell(1, 1, QStringLiteral("专利"));
    focusOn(&patents);
    focusOn(elsewhere);
    EXPECT_EQ(p.text("EDMidNumber1"), QStringLiteral("1"));
    EXPECT_EQ(p.text("EDMidNumber9"), QString());  // only the grid left is recounted

    records::RecordGrid& papers = p.grid("GridMidPaper");
    papers.growTo(3);
    papers.setCell(1, 1, QStringLiteral("论文"));
    // The paper has a name, so its citations are read, and this text is not a whole number.
    // Leaving the grid must then show a message quoting the text.
    papers.setCell(1, 13, QStringLiteral("多次"));
    focusOn(&papers);
    focusOn(elsewhere);  // shown, never thrown out of the handler
    ASSERT_EQ(p.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(p.dialogs.messageTexts()[0].contains(QStringLiteral("多次")));
    // The count failed as a whole, so field 9 stays empty even though the paper itself could have
    // been counted.
    EXPECT_EQ(p.text("EDMidNumber9"), QString());
}

}  // namespace
