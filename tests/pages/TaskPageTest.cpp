// The task contract page through its real widgets, against the tables of its documents:
// controls, grids, defaults, loading and storing.
#include "BehaviourTables.h"
#include "TaskPageSupport.h"
#include "TaskPageTables.h"
#include "support/Typing.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"
#include "platform/TextCodec.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using taskexpected::Kind;

// Drives a real task page and compares what its widgets, grids and XML hold with the expectation
// tables. The usual path is XML bytes into a document, the document into the page with
// loadDocument, and the page into another document with storeDocument, so that what is stored must
// have come through the widgets. The helpers at the top turn a table entry into a class name, a
// sample value or a whole contract. A test builds its own page, since texts, grown grids and
// viewer mode stay with a page from one call to the next.
QString str(const char* text) { return QString::fromUtf8(text ? text : ""); }

// The names go to QObject::inherits, which compares them with the meta-object's class names, so
// the namespace must be spelled out. A renamed or moved field class has to be changed here too.
const char* className(Kind kind) {
    switch (kind) {
    case Kind::Edit: return "fields::GbkLineEdit";
    case Kind::Memo: return "fields::GbkMemo";
    case Kind::Combo: return "QComboBox";
    case Kind::Mask: return "fields::MaskedEdit";
    case Kind::Check: return "fields::YesNoCheckBox";
    case Kind::Label: return "QLabel";
    }
    // Reached for a value that is no enumerator of Kind; no class has an empty name, so the
    // inherits check then fails.
    return "";
}

// A widget that is neither a line edit nor a GbkMemo gives false, which means "has no read-only
// state" as much as "can be edited". That is why the callers ask only for the kinds typedInto
// accepts.
bool isReadOnly(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* m = qobject_cast<const fields::GbkMemo*>(w))
        return m->isReadOnly();
    return false;
}

// The kinds whose locking shows as read-only. Combos and check boxes are left out, as the viewer
// test looks for those to be disabled instead.
bool typedInto(Kind kind) { return kind == Kind::Edit || kind == Kind::Mask || kind == Kind::Memo; }

// A value of the element that its control can show: masks get dates of their form.
QString sampleValue(const taskexpected::Control& c) {
    // Keyed by element, not by control, so that all controls showing one date expect the same
    // text. The element must not be null here, because strcmp below reads it; the callers sort out
    // controls without one first.
    const struct {
        const char* element;
        const char* value;
    } dated[] = {{"begindate", "2015-04"}, {"enddate", "2018-03"}, {"birthday", "1985-06"}, {"degreeyear", "2010"},
                 {"aunit", "2021"},        {"bunit", "2022"},      {"cunit", "2023"},        {"dunit", "2024"}};
    // The order of the cases matters: a check box can show only "y" or "n", and a field with a
    // filter would drop parts of the general text, so both are settled before the general text is
    // made.
    if (c.kind == Kind::Check)
        return QStringLiteral("y");
    // The filter is looked up by the control's name, while the value ends up in an element.
    // Controls sharing an element must therefore come to the same sample, or the one listed later
    // would not show what everyElementXml wrote.
    if (const behaviour::Filtered* f = behaviour::filteredIn(behaviour::kTaskFiltered, c.name))
        return str(behaviour::keptValue(f->keeps));  // what the field's filter keeps whole
    for (const auto& d : dated)
        if (std::strcmp(c.element, d.element) == 0)
            return str(d.value);
    // For an element "title" this gives "title的值": a text that differs from element to element, so
    // a value landing in the wrong control is noticed.
    return QStringLiteral("%1的值").arg(str(c.element));
}

// A contract holding a value in every element a control shows, and five keywords.
QByteArray everyElementXml() {
    // Built as plain text without escaping, so sample values must not contain "<" or "&".
    QString xml = QStringLiteral("<tasksheet>");
    QSet<QString> written;
    for (const taskexpected::Control& c : taskexpected::kControls) {
        // Controls without an element have nothing to write, an element shown by several controls
        // is written once, for the first of them, and keywords are left to the loop below because
        // they repeat.
        if (!c.element || std::strcmp(c.element, "keywords") == 0 || written.contains(str(c.element)))
            continue;
        written.insert(str(c.element));
        // The two-argument form of arg fills both %1 places and the %2 in one pass, so a percent
        // sign inside a value is not taken for a placeholder.
        xml += QStringLiteral("<%1>%2</%1>").arg(str(c.element), sampleValue(c));
    }
    // As many keywords as there are keyword edits, each with its own number, so the test can tell
    // which edit took which.
    for (int k = 1; k <= 5; ++k)
        xml += QStringLiteral("<keywords>词%1</keywords>").arg(k);
    return (xml + QStringLiteral("</tasksheet>")).toUtf8();
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << str(t);
    return out;
}

// Checks in both directions: each control of the table is looked up on the page, then the page's
// own field rows are looked up in the table. A control added on one side only fails.
TEST(TaskPage, EveryControlIsAsTheTablesDescribeIt) {
    TaskUnderTest p;
    QSet<QString> listed;
    for (const taskexpected::Control& c : taskexpected::kControls) {
        const QString name = str(c.name);
        listed.insert(name);
        auto* w = p.page->findChild<QWidget*>(name);
        // Stops the test instead of going on, because the checks that follow dereference the
        // widget.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(w->inherits(className(c.kind))) << c.name << " is " << w->metaObject()->className();
        const QWidget* panel = p.page->findChild<QWidget*>(str(c.panel));
        // Any depth below the panel will do, so controls may sit in nested containers.
        EXPECT_TRUE(panel && panel->isAncestorOf(w)) << c.name << " not in " << c.panel;
        // Only for the kinds with a read-only state; isReadOnly would give false for a combo
        // whatever the table says.
        if (typedInto(c.kind)) {
            EXPECT_EQ(isReadOnly(w), (c.state & taskexpected::RO) != 0) << c.name;
        }
        // RO and Off are separate bits of the state, so a field can be read-only and still
        // enabled.
        EXPECT_EQ(w->isEnabled(), (c.state & taskexpected::Off) == 0) << c.name;
        // The casts here and below pick the checks that apply to the widget's class. A cast that
        // fails merely skips its check, which does no harm because the class itself was compared
        // above.
        if (auto* e = qobject_cast<fields::GbkLineEdit*>(w)) {
            EXPECT_EQ(e->maxBytes(), c.maxBytes) << c.name;
        }
        if (auto* m = qobject_cast<fields::GbkMemo*>(w)) {
            EXPECT_EQ(m->maxBytes(), c.maxBytes) << c.name;
        }
        if (auto* m = qobject_cast<fields::MaskedEdit*>(w)) {
            EXPECT_EQ(m->mask(), str(c.mask)) << c.name;
        }
        EXPECT_EQ(w->toolTip(), str(c.tip)) << c.name;
        // The texts beside it: a check box's own text, else the caption and unit of its row.
        QString beside;
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            beside = box->text();
        } else {
            // Captions and units belong to the page's form, not to the control, so the row is
            // found by the control's name.
            const fields::FieldRow* row = p.page->form().rowOf(name);
            ASSERT_NE(row, nullptr) << c.name;
            beside = str(row->caption) + str(row->unitText);
        }
        for (const char* text : c.labels)
            EXPECT_TRUE(beside.contains(str(text))) << c.name << ": \"" << text << "\" not in " << beside.toStdString();
    }
    // No control the tables do not name.
    for (const fields::FieldRow& row : taskpage::taskFields())
        if (row.control && holdsValue(row.kind)) {
            EXPECT_TRUE(listed.contains(str(row.control))) << row.control;
        }
    EXPECT_EQ(p.page->findChild<QLabel*>(QStringLiteral("LabIDCard0"))->text(), QStringLiteral("身份证号："));

    EXPECT_EQ(p.page->caption(), QStringLiteral("任务合同书"));
    EXPECT_EQ(p.page->scrollBox()->objectName(), QStringLiteral("SBTask"));
    QStringList panels;
    for (QWidget* panel : p.page->panels())
        panels << panel->objectName();
    // SIPtask1s is absent from this list although it is in the scroll box's layout, so its place
    // is checked through the layout below.
    EXPECT_EQ(panels, (QStringList{"SIPtask0", "SIPtask1", "SIPtask2", "SIPtask3", "SIPtask4"}));
    // The second half of "第1页" stands between its first half and "第2页".
    const auto top = [&](const char* panel) {
        // The index in the layout stands for the place from top to bottom, so nothing has to be
        // shown or measured.
        return p.page->scrollBox()->widget()->layout()->indexOf(p.page->findChild<QWidget*>(str(panel)));
    };
    EXPECT_LT(top("SIPtask1"), top("SIPtask1s"));
    EXPECT_LT(top("SIPtask1s"), top("SIPtask2"));
}

// Works on a page that was never cleared. The two texts at the end depend on that, as clearPage
// empties both boxes.
TEST(TaskPage, CombosOfferTheirLists) {
    TaskUnderTest p;
    for (const taskexpected::ComboItems& c : taskexpected::kComboItems) {
        auto* box = p.page->findChild<QComboBox*>(str(c.name));
        ASSERT_NE(box, nullptr) << c.name;
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // Compared as whole lists, so the order of the entries counts as well as their texts.
        EXPECT_EQ(items, strings(c.items)) << c.name;
        EXPECT_TRUE(box->isEditable()) << c.name;  // a text outside the list can stand in it
    }
    // Until the page is first cleared, two boxes show the texts of the form.
    EXPECT_EQ(p.text("CBoxproperty0"), QStringLiteral("A.应用基础研究"));
    EXPECT_EQ(p.text("CBoxunitproperty0"), QStringLiteral("A.高校"));
}

// Row and column counts include the title cells that lie inside a grid. GridPlan0 has 7 rows for a
// title and six stages, and GridPerson0 has 16 for a title and fifteen members. Gridbudget0 keeps
// its titles in the headers, so its 8 rows are all sources.
TEST(TaskPage, GridsHaveTheirLayout) {
    TaskUnderTest p;
    p.page->clearPage();
    const struct {
        const char* grid;
        int columns, rows, fixedRows, fixedColumns;
        bool enabled;
        int editorBytes;
    } layouts[] = {
        {"GridPlan0", 2, 7, 1, 1, false, 120},
        {"GridPerson0", 14, 16, 1, 0, true, 0},
        {"Gridbudget0", 5, 8, 1, 0, false, 0},
        {"Gridbudgetdetail0", 4, 15, 2, 1, false, 160},
    };
    for (const auto& l : layouts) {
        const fields::StringGrid& g = p.grid(l.grid);
        EXPECT_EQ(g.columnCount(), l.columns) << l.grid;
        EXPECT_EQ(g.rowCount(), l.rows) << l.grid;
        EXPECT_EQ(g.fixedRows(), l.fixedRows) << l.grid;
        EXPECT_EQ(g.fixedColumns(), l.fixedColumns) << l.grid;
        EXPECT_EQ(g.isEnabled(), l.enabled) << l.grid;
        EXPECT_EQ(g.editorMaxBytes(), l.editorBytes) << l.grid;
        EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers) << l.grid;  // no cell edited in place
    }
    // Reads down to the grid's current last row, so a row too many fails the comparison just as a
    // missing one does.
    const auto column = [&](const char* grid, int c, int fromRow) {
        QStringList cells;
        for (int r = fromRow; r < p.grid(grid).rowCount(); ++r)
            cells << p.grid(grid).cell(r, c);
        return cells;
    };
    const auto row = [&](const char* grid, int r, int fromColumn) {
        QStringList cells;
        for (int c = fromColumn; c < p.grid(grid).columnCount(); ++c)
            cells << p.grid(grid).cell(r, c);
        return cells;
    };
    // Six half-years without a gap, from 2015.04 to 2018.03, below the title in row 0.
    EXPECT_EQ(column("GridPlan0", 0, 0),
              strings({"起止年月", "2015.04--2015.09", "2015.10--2016.03", "2016.04--2016.09", "2016.10--2017.03",
                       "2017.04--2017.09", "2017.10--2018.03"}));
    EXPECT_EQ(row("GridPerson0", 0, 0),
              strings({"姓名", "身份证号", "性别", "年龄", "职称", "学位", "从事专业", "工作单位", "留学国别", "回国年度",
                       "电话", "电子邮箱", "项目分工", "每年工作时间（月）"}));
    EXPECT_EQ(row("Gridbudgetdetail0", 0, 0), strings({"经费支出", "预算金额", "其中市财政拨款", "计算依据"}));
    // Starts at row 1, since the title in row 0 was compared with the row of titles just above.
    EXPECT_EQ(column("Gridbudgetdetail0", 0, 1),
              strings({"支出合计", "人员费", "设备费", "能源材料费", "试验外协费", "租赁费", "差旅费", "会议费",
                       "国际科技合作经费", "期初运行费", "贷款贴息费", "管理费", "信息费", "其它费用"}));
    // The funding table's titles stand around it: sources beside the rows, years above.
    const fields::StringGrid& budget = p.grid("Gridbudget0");
    QStringList sources, columns;
    for (int r = 0; r < budget.rowCount(); ++r)
        sources << budget.verticalHeaderItem(r)->text();
    for (int c = 0; c < budget.columnCount(); ++c)
        columns << budget.horizontalHeaderItem(c)->text();
    EXPECT_EQ(sources, strings({"来源合计", "国家部委拨款", "市财政拨款", "区县财政配套", "主管部门配套", "单位自筹",
                                "银行贷款", "其它"}));
    EXPECT_EQ(columns, strings({"预算金额", "2015年", "2016年", "2017年", "2018年"}));
}

// Loads one document and stores into another, so an element found in the second was written from
// the widgets and cannot be left from the load.
TEST(TaskPage, EveryElementLoadsIntoItsControlsAndIsStoredFromThem) {
    TaskUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, everyElementXml()));
    for (const taskexpected::Control& c : taskexpected::kControls) {
        // A control without an element must be named as a twin. It is compared with the control it
        // follows, and has to be non-empty, because two empty texts would also be equal.
        if (!c.element) {
            // Its twin fills it, not the load.
            const auto twin = std::find_if(std::begin(behaviour::kTaskTwins), std::end(behaviour::kTaskTwins),
                                           [&](const behaviour::Twin& t) { return std::strcmp(t.twin, c.name) == 0; });
            ASSERT_NE(twin, std::end(behaviour::kTaskTwins)) << c.name;
            EXPECT_EQ(p.text(c.name), p.text(twin->control)) << c.name;
            EXPECT_FALSE(p.text(c.name).isEmpty()) << c.name;
        } else if (std::strcmp(c.element, "keywords") != 0) {
            EXPECT_EQ(p.text(c.name), sampleValue(c)) << c.name;
        }
    }
    QStringList keywords;
    for (const char* edit : {"EDkeywords10", "EDkeywords20", "EDkeywords30", "EDkeywords40", "EDkeywords50"})
        keywords << p.text(edit);
    EXPECT_EQ(keywords, (QStringList{"词1", "词2", "词3", "词4", "词5"}));

    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    for (const taskexpected::Control& c : taskexpected::kControls)
        if (c.element && !c.loadOnly && std::strcmp(c.element, "keywords") != 0) {
            EXPECT_EQ(sheet.textOf(c.element), sampleValue(c)) << c.element;
        }
    EXPECT_EQ(sheet.keywords().values(), keywords);
}

// Fills the page from an old contract first, so that each default has something to replace. A page
// that was empty from the start would pass even if clearPage left fields alone.
TEST(TaskPage, ClearingGivesTheDefaultsOfANewContract) {
    TaskUnderTest p;
    QByteArray xml = "<tasksheet><version>3</version><soldier>y</soldier><property>B.应用研究</property>"
                     "<title>旧合同</title><plan>a$$$b</plan><especialinfo>旧</especialinfo>";
    // Twenty members are more than the fifteen rows the grid starts with, so it has to grow before
    // it is cleared.
    for (int i = 1; i <= 20; ++i)
        xml += "<mainTeamer><tname>m" + QByteArray::number(i) + "</tname></mainTeamer>";
    xml += "<feebudget><budgetsum>9</budgetsum></feebudget><budgetdetail><budgetmoney>9</budgetmoney></budgetdetail>";
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, xml + "</tasksheet>"));
    // Proves that the old version really reached the page; otherwise the "0" expected later would
    // say nothing about clearing.
    ASSERT_EQ(p.text("LVersion2"), QStringLiteral("3"));
    p.page->clearPage();
    const QMap<QString, QString> once = snapshot(*p.page);

    const struct {
        const char* control;
        const char* value;
    } defaults[] = {
        {"EDimburseunit0", "Velmora市科学技术委员会"},
        {"EDyear10", "2015"},
        {"EDyear20", "2016"},
        {"EDyear30", "2017"},
        {"EDyear40", "2018"},
        {"MmEspecialInfo0", "特别说明："},
        {"LVersion2", "0"},  // a new contract never inherits the version shown before it
    };
    // Names the controls whose cleared text is not empty. The defaults join it as they are
    // checked, and the loop over the table then skips them.
    QSet<QString> given{QStringLiteral("EDimburseaddress")};  // a fixed text of its own
    for (const auto& d : defaults) {
        EXPECT_EQ(p.text(d.control), str(d.value)) << d.control;
        given.insert(str(d.control));
    }
    EXPECT_FALSE(p.text("EDimburseaddress").isEmpty());
    for (const taskexpected::Control& c : taskexpected::kControls) {
        if (given.contains(str(c.name)))
            continue;
        // What counts as empty depends on the kind: "n" for a check box, the mask's own blank form
        // for a masked edit, and no text for the rest.
        QString empty;
        if (c.kind == Kind::Check)
            empty = QStringLiteral("n");
        else if (c.kind == Kind::Mask)
            empty = p.page->findChild<fields::MaskedEdit*>(str(c.name))->emptyText();
        EXPECT_EQ(p.text(c.name), empty) << c.name;
    }
    // 21 rows are the title and the twenty members loaded above. Code that uses this grid must
    // read its row count and not rely on 16.
    EXPECT_EQ(p.grid("GridPerson0").rowCount(), 21);  // a grown grid stays grown, emptied
    EXPECT_EQ(p.grid("GridPerson0").cell(20, 0), QString());
    // Clearing empties the stages but leaves the periods in column 0 standing.
    EXPECT_EQ(p.grid("GridPlan0").cell(1, 0), QStringLiteral("2015.04--2015.09"));

    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    // The default funding adds up: 5 + 0 + 1 + 0 = 6. It stands in row 0, the total of the
    // sources, and in row 2, "市财政拨款", the only source with a value, so total and source agree.
    const QString funding = QStringLiteral("budgetsum=6;aunit=5;bunit=0;cunit=1;dunit=0;");
    const QString emptyBudget = QStringLiteral("budgetsum=;aunit=;bunit=;cunit=;dunit=;");
    EXPECT_EQ(itemsOf(sheet, "feebudget"),
              (QStringList{funding, emptyBudget, funding, emptyBudget, emptyBudget, emptyBudget, emptyBudget, emptyBudget}));
    // Rows of this grid are stored even when empty: one element for each of the fourteen
    // categories.
    EXPECT_EQ(itemsOf(sheet, "budgetdetail"), QStringList(14, QStringLiteral("budgetmoney=;finance=;computeby=;")));
    // The person grid still has 21 rows here, yet no member is stored, because a row without a
    // name is none.
    EXPECT_EQ(itemsOf(sheet, "mainTeamer"), QStringList());
    // The texts as the document gets them, which can differ from what the widgets show: blank
    // masks are stored as an empty text, and six empty stages as the five separators between them,
    // 5 × 3 = 15 dollar signs.
    const struct {
        const char* element;
        const char* text;
    } stored[] = {
        {"especialinfo", "特别说明："}, {"aunit", "2015"},     {"bunit", "2016"},        {"cunit", "2017"},
        {"dunit", "2018"},             {"soldier", "n"},      {"corperate", "n"},       {"version", "0"},
        {"begindate", ""},             {"birthday", ""},      {"degreeyear", ""},       {"property", ""},
        {"plan", "$$$$$$$$$$$$$$$"},   {"imburseunit", "Velmora市科学技术委员会"},       {"title", ""},
    };
    for (const auto& s : stored)
        EXPECT_EQ(sheet.textOf(s.element), str(s.text)) << s.element;

    p.page->clearPage();
    EXPECT_EQ(snapshot(*p.page), once);  // clearing twice is clearing once
}

// Loads a keyword and a named member because empty keyword edits and nameless rows store nothing,
// and their elements would then be missing from the order.
TEST(TaskPage, SavedContractHoldsTheElementsInTheStoreOrder) {
    TaskUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, "<tasksheet><addname>x</addname><number2>2</number2><patentAA1>1</patentAA1>"
                                         "<keywords>k</keywords><mainTeamer><tname>m</tname></mainTeamer>"
                                         "<postdoctor>p</postdoctor><write>w</write></tasksheet>"));
    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    QStringList expected;
    for (const char* name : taskexpected::kStoreOrder)
        expected << str(name);
    EXPECT_EQ(collapsedNames(sheet), expected);
    // The loaded contract had no budgetdetail; the fourteen come from the rows of the grid.
    EXPECT_EQ(itemsOf(sheet, "budgetdetail").size(), 14);
}

// Starts from a contract without children, so the order of the children afterwards is exactly the
// order in which the page first reads them. Moving a read inside the load changes that order and
// fails here.
TEST(TaskPage, LoadingCreatesTheMissingElementsInTheOrderOfReading) {
    TaskUnderTest p;
    XmlDocument doc;
    const task::Tasksheet sheet = loadedTask(doc, "<tasksheet/>");
    p.page->loadDocument(sheet);
    QStringList expected;
    // The table may name an element more than once. Only the first read finds it missing and
    // creates it, so repeats are dropped.
    for (const char* name : taskexpected::kLoadReads)
        if (!expected.contains(str(name)))
            expected << str(name);
    EXPECT_EQ(childNames(sheet), expected);
    EXPECT_EQ(p.text("LVersion2"), QStringLiteral("0"));  // an absent version shows "0" ...
    XmlDocument out;
    const task::Tasksheet saved = freshTask(out);
    p.page->storeDocument(saved);
    EXPECT_EQ(saved.version(), QStringLiteral("0"));  // ... and is saved so
}

// The whole way of a contract: typed into one page, stored, turned into file bytes, parsed again
// and loaded into a second page. Two pages are used so that nothing can survive by staying in a
// widget.
TEST(TaskPage, TypedContractSurvivesTheFileBytes) {
    TaskUnderTest typed;
    typed.page->clearPage();
    const struct {
        const char* control;
        // The values are picked for what a file can spoil: characters that GBK has and GB2312
        // lacks, markup characters, blanks at the ends, line breaks, and a combo text from outside
        // its list.
        const char* text;
    } values[] = {
        {"EDacceptID0", "HT-2015-喆01"},
        {"EDtitle0", "堃镕水系统研究"},
        {"EDtitle00", "堃镕水系统研究"},  // the second copies show what their first copies hold
        {"MEbegindate0", "2015-04"},
        {"MEbegindate00", "2015-04"},
        {"MEenddate0", "2018-03"},
        {"MEenddate00", "2018-03"},
        {"EDapplyer0", "张喆"},
        {"EDapplyer00", "张喆"},
        {"EDunitname0", "Velmora理工大学"},
        {"EDunitName00", "Velmora理工大学"},
        {"EDchargeaddress", "学府路<8>号 & 东"},
        {"MMEnglishcontent0", "First line\r\n\r\nthird line  "},
        {"MMsupply", "一、补充\r\n二、条款"},
        {"MEbirthday0", "1985-06"},
        {"EDdegreeyear0", "2010"},
        {"CHBforeigner0", "y"},
        {"CBoxards0", "高级会计师  "},
        {"CBoxfolk0", "不在列表中"},
        {"LVersion2", "12"},
        {"EDkeywords10", " 韧性 "},
        {"EDkeywords20", "喆"},
        {"Lnumber1", "3"},
        {"EDnumber11", "1.5"},
    };
    for (const auto& v : values)
        typed.set(v.control, str(v.text));
    // Touches the first and last stage, the name and last column of a member, and the last cell of
    // both budget grids, where an index off by one would show. The member needs its name, or its
    // row would not be stored at all.
    typed.grid("GridPlan0").setCell(1, 1, QStringLiteral("调研 喆"));
    typed.grid("GridPlan0").setCell(6, 1, QStringLiteral("结题"));
    typed.grid("GridPerson0").setCell(1, 0, QStringLiteral("王堃"));
    typed.grid("GridPerson0").setCell(1, 3, QStringLiteral("27"));
    typed.grid("GridPerson0").setCell(1, 13, QStringLiteral("10"));
    typed.grid("Gridbudget0").setCell(7, 4, QStringLiteral("0.5"));
    typed.grid("Gridbudgetdetail0").setCell(14, 3, QStringLiteral("按月计"));

    XmlDocument doc;
    typed.page->storeDocument(freshTask(doc));
    const QByteArray bytes = doc.toBytes();
    // The declaration says GB2312 while the content is GBK, its superset. A reader has to decode
    // it as GBK, or characters such as 喆 are lost.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    EXPECT_TRUE(bytes.contains(TextCodec::toGbk(QStringLiteral("<applyer>张喆</applyer>"))));  // GBK bytes, no reference
    EXPECT_TRUE(bytes.contains("<birthday>1985-06</birthday>"));

    TaskUnderTest loaded;
    XmlDocument reread;
    loaded.page->loadDocument(loadedTask(reread, bytes));
    // Taken only after both pages are complete. The snapshots are compared key by key so that a
    // failure names the control.
    const QMap<QString, QString> want = snapshot(*typed.page), got = snapshot(*loaded.page);
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
    // Checked against the literal as well, since equal snapshots would not notice a memo that had
    // already altered the text when it was set. An XML parser turns a raw \r\n into \n, so the
    // line breaks survive only if the writer takes care of them.
    EXPECT_EQ(loaded.text("MMEnglishcontent0"), QStringLiteral("First line\r\n\r\nthird line  "));
}

// Reading creates what it reads: a page never loads an item it must leave as it was (the
// institution's pages load a copy).
TEST(TaskPage, LoadingAnItemAppendsTheElementsItLacks) {
    TaskUnderTest p;
    XmlDocument listDoc;
    listDoc.loadFromBytes(
        "<taskSheetList><tasksheet><addname>A</addname><title>T1</title><version>7</version>"
        "<keywords>k1</keywords><keywords>k2</keywords><keywords>k3</keywords><keywords>k4</keywords>"
        "<keywords>k5</keywords><keywords>k6</keywords><keywords>k7</keywords>"
        "<mainTeamer><tname>m</tname></mainTeamer><patentAA1>p</patentAA1><number2>n</number2>"
        "<feebudget><budgetsum>1</budgetsum></feebudget></tasksheet>"
        "<tasksheet><title>T2</title><version>1</version></tasksheet></taskSheetList>");
    const task::TaskSheetList list = task::getTaskSheetList(listDoc);
    const task::Tasksheet item = list.item(0);
    // Must be taken before the load, which adds children to this same item.
    const QStringList before = childNames(item);
    p.page->loadDocument(item);
    EXPECT_EQ(p.text("EDkeywords50"), QStringLiteral("k5"));  // seven keywords show five
    const QStringList loadedNames = childNames(item);
    // Loading appended the elements the item lacked, empty, in the order of reading.
    QStringList appended;
    for (const char* name : taskexpected::kLoadReads)
        if (!before.contains(str(name)) && !appended.contains(str(name)))
            appended << str(name);
    // The item's own children keep their places and the new ones follow, so loading moves and
    // removes nothing, not even the keywords the page has no edit for.
    EXPECT_EQ(loadedNames, before + appended);
    EXPECT_EQ(item.declare(), QString());
}

// Leaving the viewer has to bring back the state in the table and not simply unlock everything:
// fields that were read-only or disabled before must be so again.
TEST(TaskPage, ViewerMakesEveryFieldReadOnlyAndBack) {
    TaskUnderTest p;
    p.page->setViewerMode(true);
    for (const taskexpected::Control& c : taskexpected::kControls) {
        QWidget* w = p.page->control(str(c.name));
        if (typedInto(c.kind)) {
            EXPECT_TRUE(isReadOnly(w)) << c.name;
        }
        // These kinds have no read-only state, so they are locked by being disabled.
        if (c.kind == Kind::Combo || c.kind == Kind::Check) {
            EXPECT_FALSE(w->isEnabled()) << c.name;
        }
    }
    for (const char* code : {"EDchargeunit0", "EDunitID0"})
        EXPECT_FALSE(p.page->control(str(code))->isEnabled()) << code;
    for (const fields::GridSpec& spec : taskpage::taskGrids())
        EXPECT_FALSE(p.grid(spec.control).isEnabled()) << spec.control;

    p.page->setViewerMode(false);
    for (const taskexpected::Control& c : taskexpected::kControls) {
        QWidget* w = p.page->control(str(c.name));
        if (typedInto(c.kind)) {
            EXPECT_EQ(isReadOnly(w), (c.state & taskexpected::RO) != 0) << c.name;
        }
        EXPECT_EQ(w->isEnabled(), (c.state & taskexpected::Off) == 0) << c.name;
    }
    // The two grids stand for both cases: one that may be used again, and one that was disabled
    // before the viewer and stays so.
    EXPECT_TRUE(p.grid("GridPerson0").isEnabled());
    EXPECT_FALSE(p.grid("Gridbudget0").isEnabled());
}

// The grid needs one title row and one row for each member, but never shrinks below 16: 20 members
// give 21 rows, 15 just fill the 16, and 3 leave them at 16.
TEST(TaskPage, MemberRowsGrowAndCloseUp) {
    const struct {
        int members;
        int rows;
    } cases[] = {{20, 21}, {15, 16}, {3, 16}};
    for (const auto& c : cases) {
        // A new page for each case, because a grid once grown to 21 rows keeps them and would
        // spoil the cases after it.
        TaskUnderTest p;
        QByteArray xml = "<tasksheet>";
        for (int i = 1; i <= c.members; ++i)
            xml += "<mainTeamer><tname>m" + QByteArray::number(i) + "</tname><told>" + QByteArray::number(20 + i) +
                   "</told><ttime>6</ttime></mainTeamer>";
        XmlDocument doc;
        p.page->loadDocument(loadedTask(doc, xml + "</tasksheet>"));
        EXPECT_EQ(p.grid("GridPerson0").rowCount(), c.rows) << c.members;
        // Member i stands in row i, below the title, and column 3 is the age. With 20 members, row
        // 20 must show 20 + 20 = 40.
        EXPECT_EQ(p.grid("GridPerson0").cell(c.members, 3), QString::number(20 + c.members)) << c.members;
        XmlDocument out;
        const task::Tasksheet sheet = freshTask(out);
        p.page->storeDocument(sheet);
        // Stops on a wrong count, as the next line reads the last member by its index.
        ASSERT_EQ(sheet.mainTeamer().count(), c.members);
        EXPECT_EQ(sheet.mainTeamer().item(c.members - 1).told(), QString::number(20 + c.members));
    }

    // A row without a name is no member; members after a gap close up.
    TaskUnderTest p;
    // Rows 1 and 4 have names, row 2 has only an ID number and row 3 nothing. Two members are
    // stored, and the one from row 4 becomes the second.
    p.grid("GridPerson0").setCell(1, 0, QStringLiteral("甲"));
    p.grid("GridPerson0").setCell(2, 1, QStringLiteral("120101198001010011"));
    p.grid("GridPerson0").setCell(4, 0, QStringLiteral("乙"));
    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    EXPECT_EQ(itemsOf(sheet, "mainTeamer").size(), 2);
    EXPECT_EQ(sheet.mainTeamer().item(1).tname(), QStringLiteral("乙"));
    // Loaded back into the same page, so the member must replace what row 2 held before.
    p.page->loadDocument(sheet);
    EXPECT_EQ(p.grid("GridPerson0").cell(2, 0), QStringLiteral("乙"));
}

// Gives the funding grid fewer items than it has rows and the detail grid more, to show that the
// first is stored at its full 8 rows and the second grows.
TEST(TaskPage, BudgetGridsStoreEveryRow) {
    TaskUnderTest p;
    QByteArray xml = "<tasksheet>";
    for (int i = 0; i < 3; ++i)
        xml += "<feebudget><budgetsum>" + QByteArray::number(i + 1) + "</budgetsum><dunit>d</dunit></feebudget>";
    for (int i = 0; i < 16; ++i)
        xml += "<budgetdetail><budgetmoney>" + QByteArray::number(i) + "</budgetmoney></budgetdetail>";
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, xml + "</tasksheet>"));
    // The titles of this grid are headers, so item i is row i: the third item, with the sum 3,
    // stands in row 2.
    EXPECT_EQ(p.grid("Gridbudget0").cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(p.grid("Gridbudget0").cell(2, 4), QStringLiteral("d"));
    EXPECT_EQ(p.grid("Gridbudget0").cell(3, 0), QString());
    // One title row and sixteen items. Here item i stands in row i + 1, so the item with the value
    // 15 is found in row 16.
    EXPECT_EQ(p.grid("Gridbudgetdetail0").rowCount(), 17);
    EXPECT_EQ(p.grid("Gridbudgetdetail0").cell(16, 1), QStringLiteral("15"));
    EXPECT_EQ(p.grid("Gridbudgetdetail0").cell(16, 0), QString());  // no category beyond "其它费用"
    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    // Three items came in and eight go out, the five unfilled rows as elements with empty texts.
    EXPECT_EQ(sheet.feebudget().count(), 8);
    EXPECT_EQ(sheet.feebudget().item(7).budgetsum(), QString());
    EXPECT_EQ(sheet.budgetdetail().count(), 16);
    EXPECT_EQ(sheet.budgetdetail().item(15).budgetmoney(), QStringLiteral("15"));
}

// Six stages share one element, joined by "$$$". Reading splits at the first five separators at
// most, and the sixth stage keeps whatever follows, further separators included. Storing writes
// five separators even for empty stages.
TEST(TaskPage, PlanSplitsAtTheFirstSeparators) {
    const struct {
        const char* plan;
        std::initializer_list<const char*> stages;
        const char* stored;
    } cases[] = {
        {"", {"", "", "", "", "", ""}, "$$$$$$$$$$$$$$$"},
        {"whole", {"whole", "", "", "", "", ""}, "whole$$$$$$$$$$$$$$$"},
        {"a$$$b", {"a", "b", "", "", "", ""}, "a$$$b$$$$$$$$$$$$"},
        {"1$$$2$$$3$$$4$$$5$$$6$$$7$$$8", {"1", "2", "3", "4", "5", "6$$$7$$$8"}, "1$$$2$$$3$$$4$$$5$$$6$$$7$$$8"},
    };
    for (const auto& c : cases) {
        TaskUnderTest p;
        // Put in before the load, so that a plan with fewer than three stages must empty this cell
        // and not merely skip it.
        p.grid("GridPlan0").setCell(3, 1, QStringLiteral("left over"));
        XmlDocument doc;
        p.page->loadDocument(loadedTask(doc, "<tasksheet><plan>" + QByteArray(c.plan) + "</plan></tasksheet>"));
        QStringList stages;
        for (int r = 1; r <= 6; ++r)
            stages << p.grid("GridPlan0").cell(r, 1);
        EXPECT_EQ(stages, strings(c.stages)) << c.plan;
        XmlDocument out;
        const task::Tasksheet sheet = freshTask(out);
        p.page->storeDocument(sheet);
        EXPECT_EQ(sheet.plan(), str(c.stored)) << c.plan;
    }
}

// Only the exact text "y" ticks a box. "Y" and "yes" show as "n", and storing then writes "n" in
// their place, so such a contract changes on its first save.
TEST(TaskPage, KeywordsAndCheckBoxesKeepTheirRules) {
    TaskUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, "<tasksheet><soldier>Y</soldier><corperate>yes</corperate>"
                                         "<institution>y</institution></tasksheet>"));
    EXPECT_EQ(p.text("CHBsoldier0"), QStringLiteral("n"));
    EXPECT_EQ(p.text("CHBCorperate0"), QStringLiteral("n"));
    EXPECT_EQ(p.text("CHBinstitution"), QStringLiteral("y"));
    // Fills edits 1, 3 and 5, leaving 2 and 4 empty. The two blanks in edit 3 count as a keyword,
    // because only an empty text is left out.
    p.set("EDkeywords10", QStringLiteral("a"));
    p.set("EDkeywords30", QStringLiteral("  "));
    p.set("EDkeywords50", QStringLiteral("c"));
    XmlDocument out;
    const task::Tasksheet sheet = freshTask(out);
    p.page->storeDocument(sheet);
    EXPECT_EQ(sheet.soldier(), QStringLiteral("n"));
    EXPECT_EQ(sheet.corperate(), QStringLiteral("n"));
    EXPECT_EQ(sheet.institution(), QStringLiteral("y"));
    EXPECT_EQ(sheet.keywords().values(), (QStringList{"a", "  ", "c"}));  // gaps close, blanks stay
    // After reloading, the keywords stand in the first three edits: the blanks move from the third
    // to the second, "c" from the fifth to the third.
    p.page->loadDocument(sheet);
    EXPECT_EQ(p.text("EDkeywords20"), QStringLiteral("  "));
    EXPECT_EQ(p.text("EDkeywords30"), QStringLiteral("c"));
    EXPECT_EQ(p.text("EDkeywords40"), QString());
}

// The page fills its own widgets when it loads and clears, and none of that may count as an edit.
// Both spies are set up before the first load so that they see it all.
TEST(TaskPage, OnlyTheUsersTypingMarksTheDocumentAndTheLimitsHold) {
    TaskUnderTest p;
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    QSignalSpy firstPanel(p.page.get(), &DocumentPage::firstPanelRequested);
    XmlDocument doc;
    p.page->loadDocument(loadedTask(doc, "<tasksheet><title>t</title><soldier>y</soldier></tasksheet>"));
    p.page->storeDocument(freshTask(doc));
    p.page->clearPage();
    // Has to be checked before anything is typed below, while the count still covers the page's
    // own changes alone.
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(firstPanel.count(), 2);

    auto* address = p.page->findChild<QLineEdit*>(QStringLiteral("EDchargeaddress"));  // 60 bytes
    // Fills the field to the byte: 29 characters of two GBK bytes each are 58, and "ab" makes 60.
    // After that neither 路 with two bytes nor "c" with one fits, so the text stays as it was.
    typeText(address, QString(29, u'路') + QStringLiteral("ab"));
    typeText(address, QStringLiteral("路c"));
    EXPECT_EQ(address->text(), QString(29, u'路') + QStringLiteral("ab"));
    // At least one, as the number of signals for each typed text is left open.
    EXPECT_GE(modified.count(), 1);
    // The count so far is the mark to compare with, so typing into the read-only title must add
    // nothing to it.
    const int typed = modified.count();
    // Read-only: nothing typed, so nothing marked.
    typeText(p.page->control(QStringLiteral("EDtitle0")), QStringLiteral("x"));
    EXPECT_EQ(p.text("EDtitle0"), QString());
    EXPECT_EQ(modified.count(), typed);
}

}  // namespace
