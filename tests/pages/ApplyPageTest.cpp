// The application page through its real widgets: controls, defaults, loading and storing.
#include "ApplyPageSupport.h"
#include "GridTyping.h"
#include "support/Typing.h"
#include "model/apply/ApplySheetList.h"
#include "pages/apply/ApplyOrder.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using fields::FieldKind;
using fields::FieldRow;

namespace {

// Gives the class name that the caller hands to QObject::inherits(). Qt compares that text with
// the meta-object names up the inheritance chain, so the namespace has to be spelled out and a
// subclass also passes. A new field kind needs a case here, because the default names no class.
const char* className(FieldKind kind) {
    switch (kind) {
    case FieldKind::Edit: return "fields::GbkLineEdit";
    case FieldKind::Memo: return "fields::GbkMemo";
    case FieldKind::Combo: return "QComboBox";
    case FieldKind::Masked: return "fields::MaskedEdit";
    case FieldKind::Check: return "fields::YesNoCheckBox";
    case FieldKind::Label:
    case FieldKind::Static: return "QLabel";
    case FieldKind::ChoiceList: return "QListWidget";
    case FieldKind::Grid: return "fields::StringGrid";
    case FieldKind::Button: return "QPushButton";
    default: return "";
    }
}

// Drives all checks from the same field table the page is described by, so a control added there
// is covered without touching this test. The widgets are looked up by object name, which is why a
// repeated name counts as a failure.
TEST(ApplyPage, EveryControlExistsWithItsNameAndKind) {
    PageUnderTest p;
    QSet<QString> names;
    int controls = 0;
    for (const FieldRow& row : applypage::applyFields()) {
        // Rows without a control name have nothing to look up, and panels are compared separately
        // below as one ordered list.
        if (!row.control || row.kind == FieldKind::Panel)
            continue;
        const QString name = QString::fromLatin1(row.control);
        EXPECT_FALSE(names.contains(name)) << row.control << " twice";
        names.insert(name);
        ++controls;
        auto* w = p.page->findChild<QWidget*>(name);
        // Has to be an ASSERT: the lines below dereference w, so the test must stop when the
        // lookup finds nothing.
        ASSERT_NE(w, nullptr) << row.control;
        EXPECT_TRUE(w->inherits(className(row.kind))) << row.control << " is " << w->metaObject()->className();
        EXPECT_TRUE(p.page->scrollBox()->isAncestorOf(w)) << row.control;
        // Each cast gives null for the other widget classes, so a property is compared only where
        // it exists. A control of the wrong class does not slip past this way, because the
        // inherits() check above has already reported it.
        if (auto* e = qobject_cast<fields::GbkLineEdit*>(w)) {
            EXPECT_EQ(e->maxBytes(), row.maxBytes) << row.control;
        }
        if (auto* m = qobject_cast<fields::GbkMemo*>(w)) {
            EXPECT_EQ(m->maxBytes(), row.maxBytes) << row.control;
        }
        if (auto* m = qobject_cast<fields::MaskedEdit*>(w)) {
            EXPECT_EQ(m->mask(), QString::fromLatin1(row.mask)) << row.control;
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(c->count(), int(row.items.size())) << row.control;
        }
    }
    // A lower bound, so that controls may be added freely while a table that shrinks or comes back
    // empty cannot let the loop pass with little or nothing checked.
    EXPECT_GE(controls, 185);
    EXPECT_EQ(p.page->scrollBox()->objectName(), QStringLiteral("SBApply"));
    QStringList panels;
    for (QWidget* panel : p.page->panels())
        panels << panel->objectName();
    // List equality includes the order, so moving a panel fails here just as a missing one does.
    EXPECT_EQ(panels, (QStringList{"SIPanel1", "SIPanel2", "SIPanel2s", "SIPanel3", "SIPanel4", "SIPanel5",
                                   "SIPanel6", "SIPanel7", "SIPanel8", "SIPanel9", "SIPanel10", "SIPanel11"}));
    EXPECT_EQ(p.page->caption(), QStringLiteral("申请书"));
}

// Pins the size, editor limit and top left cell of each grid in a new page. Row counts include a
// caption row where there is one. Gridbudget has none: its "6" at the top left is already data,
// the budgetsum of the first stored feebudget item.
TEST(ApplyPage, GridsHaveTheirLayout) {
    PageUnderTest p;
    struct Layout {
        const char* grid;
        int columns, rows, editorBytes;
        const char* cell00;
    } layouts[] = {
        {"GridAbroad", 4, 4, 0, "留学国别"},       {"GridCounitCondition", 9, 4, 0, "全称"},
        {"GridPerson", 14, 16, 0, "姓名"},         {"Gridbudget", 5, 8, 0, "6"},
        {"Gridbudgetdetail", 4, 15, 160, "经费支出"}, {"GridEquipDetail", 7, 12, 0, "序号"},
        {"GridPlan", 2, 7, 100, "起止年月"},        {"GridTeamCondition", 5, 17, 0, "姓名"},
        {"GridOtherNature", 7, 6, 0, "项目编号"},   {"GridOtherProject", 7, 6, 0, "项目来源"},
    };
    for (const Layout& l : layouts) {
        const fields::StringGrid& g = p.grid(l.grid);
        EXPECT_EQ(g.columnCount(), l.columns) << l.grid;
        EXPECT_EQ(g.rowCount(), l.rows) << l.grid;
        EXPECT_EQ(g.editorMaxBytes(), l.editorBytes) << l.grid;
        EXPECT_EQ(g.cell(0, 0), QString::fromUtf8(l.cell00)) << l.grid;
    }
    // The caption begins with a space, and the comparison is exact.
    EXPECT_EQ(p.grid("GridPerson").cell(0, 13), QStringLiteral(" 每年工作时间（月）"));
    EXPECT_EQ(p.grid("Gridbudgetdetail").cell(1, 0), QStringLiteral("支出合计"));
    EXPECT_EQ(p.grid("Gridbudgetdetail").cell(14, 0), QStringLiteral("其它费用"));
    // GridPlan has 7 rows, the captions and six stages, so row 6 is the last stage. The clock is
    // not fixed in this test, so the period must not depend on the current day.
    EXPECT_EQ(p.grid("GridPlan").cell(6, 0), QStringLiteral("2017.10--2018.03"));
}

TEST(ApplyPage, TypingStopsAtTheFieldsByteLimit) {
    PageUnderTest p;
    auto* title = p.page->findChild<QLineEdit*>(QStringLiteral("EDtitle"));  // 50 bytes
    // Chinese characters take two bytes each in GBK, so 24 of them and "ab" make 48 + 2 = 50 bytes
    // and fill the field exactly.
    typeText(title, QString(24, u'题') + QStringLiteral("ab"));
    EXPECT_EQ(title->text(), QString(24, u'题') + QStringLiteral("ab"));
    // With no byte left, both the two-byte and the one-byte character must be refused.
    typeText(title, QStringLiteral("题c"));
    EXPECT_EQ(title->text(), QString(24, u'题') + QStringLiteral("ab"));
    // Removing "b" leaves 49 bytes. Then "c" fits as the 50th and "d" is refused, which gives the
    // ending "ac".
    QTest::keyClick(title, Qt::Key_Backspace);
    typeText(title, QStringLiteral("cd"));
    EXPECT_EQ(title->text(), QString(24, u'题') + QStringLiteral("ac"));
}

// The byte limits apply to typing and must not cut what a file already contains. The text here is
// 80003 bytes in GBK, and it has to come through load and store unchanged in an edit, a memo or
// whatever control holds the element.
TEST(ApplyPage, LongLoadedTextsAreStoredWhole) {
    PageUnderTest p;
    const QString longText = QString(40000, u'长') + QStringLiteral("end");
    XmlDocument doc;
    QByteArray xml = "<applySheet>";
    for (const char* element : {"title", "property", "smplecontent"})
        xml += "<" + QByteArray(element) + ">" + longText.toUtf8() + "</" + QByteArray(element) + ">";
    p.page->loadDocument(loadedSheet(doc, xml + "</applySheet>"));
    XmlDocument out;
    const apply::ApplySheet written = freshSheet(out);
    p.page->storeDocument(written);
    // Compares inside EXPECT_TRUE so that a failure does not print two texts of 40003 characters.
    for (const char* element : {"title", "property", "smplecontent"})
        EXPECT_TRUE(written.textOf(element) == longText) << element;
}

// The main window's client area is 724 pixels wide, of which the page side bar takes 72.
TEST(ApplyPage, FitsTheClientAreaWithoutScrollingSideways) {
    PageUnderTest p;
    p.page->resize(724 - 72, 738);
    p.page->show();
    // Lets the pending show and layout events run first; sizes read before that would not be the
    // final ones.
    QCoreApplication::processEvents();
    const QScrollArea* box = p.page->scrollBox();
    EXPECT_LE(box->widget()->minimumSizeHint().width(), box->viewport()->width());
    // A maximum of 0 means the bar has no range, so nothing lies beyond the right edge of the
    // viewport.
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);

    // Long values do not widen it either.
    const QByteArray longText = QString(200, u'宽').toUtf8();
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><title>" + longText + "</title><property>" + longText +
                                              "</property><prenumber1>" + longText + "</prenumber1></applySheet>"));
    QCoreApplication::processEvents();
    EXPECT_LE(box->widget()->minimumSizeHint().width(), box->viewport()->width());
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
}

// Checked after each switch because changing the viewer mode alters the state of the input
// widgets, and neither direction may bring the typed characters into view.
TEST(ApplyPage, PasswordIsMaskedInEveryMode) {
    PageUnderTest p;
    auto* password = p.page->findChild<QLineEdit*>(QStringLiteral("EDpassword"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    p.page->setViewerMode(true);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    p.page->setViewerMode(false);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

// Two kinds of lock are expected: the title and the memo become read-only, while the combo box,
// check box, grid and picker are disabled. Leaving the mode must not simply unlock everything, as
// the picker has to remain read-only.
TEST(ApplyPage, ViewerMakesEveryFieldReadOnlyAndBack) {
    PageUnderTest p;
    auto* title = p.page->findChild<QLineEdit*>(QStringLiteral("EDtitle"));
    auto* memo = p.page->findChild<fields::GbkMemo*>(QStringLiteral("Mmcontent"));
    auto* combo = p.page->findChild<QComboBox*>(QStringLiteral("CBoxsex"));
    auto* box = p.page->findChild<QCheckBox*>(QStringLiteral("CHBsoldier"));
    auto* grid = p.page->grid(QStringLiteral("GridPerson"));
    auto* picker = p.page->findChild<QLineEdit*>(QStringLiteral("EDguidename"));
    auto* coWith = p.page->findChild<QLineEdit*>(QStringLiteral("EDcoWith"));
    p.page->setViewerMode(true);
    EXPECT_TRUE(title->isReadOnly());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(picker->isEnabled());
    // Ticked while the viewer mode is on, so that leaving the mode has to take the state of
    // EDcoWith from the box as it is now, not from how it stood on entering.
    p.set("CHBCorperate", QStringLiteral("y"));
    p.page->setViewerMode(false);
    EXPECT_FALSE(title->isReadOnly());
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_TRUE(combo->isEnabled() && box->isEnabled() && grid->isEnabled() && picker->isEnabled());
    EXPECT_TRUE(picker->isReadOnly());  // filled from its code list only
    EXPECT_TRUE(coWith->isEnabled());   // follows the co-operation box
}

// Loads values that differ from the defaults, clears the page and stores it into an empty
// document. What arrives there shows both which values clearing restores and which elements an
// empty page leaves out.
TEST(ApplyPage, ClearedPageStoresTheDefaults) {
    PageUnderTest p;
    // The page above was built on the real date, so the 2014 and 2015 dates expected below can
    // come only from work done after this line.
    Clock::setTodayForTests(QDate(2014, 3, 5));
    XmlDocument source;
    p.page->loadDocument(loadedSheet(source, "<applySheet><title>x</title><kind>重点项目</kind>"
                                             "<feebudget><budgetsum>9</budgetsum></feebudget>"
                                             "<feebudget><budgetsum>8</budgetsum></feebudget>"
                                             "<mainTeamer><tname>a</tname></mainTeamer><if_export>y</if_export>"
                                             "</applySheet>"));
    // Four rows more than the 16 the grid starts with, to tell clearing the cells apart from
    // resetting the size.
    p.grid("GridPerson").growTo(20);
    p.page->clearPage();
    EXPECT_EQ(p.grid("GridPerson").rowCount(), 20);  // a grown grid stays grown
    EXPECT_EQ(p.grid("GridPerson").cell(1, 0), QString());
    XmlDocument doc;
    const apply::ApplySheet sheet = freshSheet(doc);
    p.page->storeDocument(sheet);
    // Comes after the store, so that clearing and storing both run on the fixed day. The checks
    // below read only the text already in the document.
    Clock::setTodayForTests(QDate());

    // With today in 2014 the project starts in April of the next year, ends in March 2018, and the
    // four units are the years 2015 to 2018. The plan is six empty stages joined by five "$$$"
    // separators, hence 15 dollar signs.
    const struct {
        const char* element;
        const char* text;
    } expected[] = {
        {"kind", "青年项目"},   {"version", "0"},         {"begindate", "2015-04"}, {"enddate", "2018-03"},
        {"aunit", "2015"},      {"bunit", "2016"},        {"cunit", "2017"},        {"dunit", "2018"},
        {"applydate", "2014-03-05"}, {"title", ""},       {"if_export", "n"},       {"birthday", ""},  // nothing typed, nothing stored
        {"degreeyear", ""}, {"GUIDstr", ""},          {"planstr", ""},          {"plan", "$$$$$$$$$$$$$$$"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(sheet.textOf(e.element), QString::fromUtf8(e.text)) << e.element;
    const QStringList funding = {QStringLiteral("budgetsum=6;aunit=5;bunit=0;cunit=1;dunit=0;")};
    const QString empty = QStringLiteral("budgetsum=;aunit=;bunit=;cunit=;dunit=;");
    // Eight items for the eight grid rows, with defaults in the first and third. Blank rows are
    // stored too, so each item keeps its position.
    const QStringList budget = funding + QStringList{empty} + funding + QStringList{empty, empty, empty, empty, empty};
    EXPECT_EQ(itemsOf(sheet, "feebudget"), budget);
    // The grid has 15 rows, and the caption row is not stored.
    EXPECT_EQ(itemsOf(sheet, "budgetdetail").size(), 14);
    EXPECT_EQ(itemsOf(sheet, "budgetdetail").first(), QStringLiteral("budgetmoney=;finance=;computeby=;"));
    // Unlike the two budget grids, these leave no element at all when they have no content, so the
    // test looks at the names present instead of reading a text, which could create the element.
    const QStringList names = childNames(sheet);
    for (const char* absent : {"preimburse", "keywords", "annex", "abroad", "mainTeamer", "equipment", "project"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(absent))) << absent;
}

// Loads a document with nothing under its root. Fields must end up at their empty value rather
// than at the defaults of a new page, and the document itself gains the elements that were read.
TEST(ApplyPage, RootOnlyFileLoadsEmptyFields) {
    PageUnderTest p;
    XmlDocument doc;
    const apply::ApplySheet sheet = loadedSheet(doc, "<applySheet/>");
    // Fatal on a throw, since a half-finished load would make every check below meaningless.
    ASSERT_NO_THROW(p.page->loadDocument(sheet));
    for (const FieldRow& row : applypage::applyFields()) {
        if (!row.control || !holdsValue(row.kind) || !row.holdsElement())
            continue;
        // Stays null for plain fields. Qt treats a null and an empty QString as equal, so either
        // one passes.
        QString expected;
        if (row.kind == FieldKind::Check)
            expected = QStringLiteral("n");
        else if (row.kind == FieldKind::Masked)
            expected = p.page->findChild<fields::MaskedEdit*>(QString::fromLatin1(row.control))->emptyText();
        else if (std::strcmp(row.control, "LVersion1") == 0)
            expected = QStringLiteral("0");
        EXPECT_EQ(p.text(row.control), expected) << row.control;
    }
    EXPECT_EQ(p.text("EDkind2"), QString());
    // The mask's own characters remain in an empty date: the leading 2, the dash and blanks for
    // the open places, seven characters in all.
    EXPECT_EQ(p.text("MEbegindate"), QStringLiteral("2   -  "));
    EXPECT_EQ(p.grid("Gridbudget").cell(2, 0), QStringLiteral("6"));  // grids keep their defaults
    EXPECT_EQ(p.grid("Gridbudget").cell(0, 4), QStringLiteral("0"));

    // Reading created every text element the file lacked, in the order of reading.
    QStringList read;
    // strcmp() returns non-zero for different texts, so this skips keywords and annex along with
    // the grid elements. They are repeated elements, and reading a list without items adds none.
    for (const char* element : applypage::loadOrder())
        if (!applypage::gridOfTag(element) && std::strcmp(element, "keywords") && std::strcmp(element, "annex"))
            read << QString::fromLatin1(element);
    // Compares the order as well, so a change in the loading sequence shows up here as a change in
    // the file.
    EXPECT_EQ(childNames(sheet), read);
}

// One document with a value for each way a field is encoded: mirrored text, y/n boxes, a list of
// names in one element, repeated elements and joined stages. The second half stores the page again
// to show what survives and what is normalised.
TEST(ApplyPage, LoadingFillsTheControlsOfEachEncoding) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(
        doc, "<applySheet><kind>青年项目</kind><version></version><corperate>y</corperate><soldier>Y</soldier>"
             "<preimburse>国家自然科学基金 无 </preimburse><keywords>k1</keywords><keywords>k2</keywords>"
             "<plan>one$$$two</plan><ards>高级会计师  </ards><birthday>1980-0 </birthday></applySheet>"));
    EXPECT_EQ(p.text("EDkind"), QStringLiteral("青年项目"));
    EXPECT_EQ(p.text("EDkind2"), QStringLiteral("青年项目"));
    // The version element is present but empty, which reads the same as a missing one.
    EXPECT_EQ(p.text("LVersion1"), QStringLiteral("0"));
    EXPECT_EQ(p.text("CHBCorperate"), QStringLiteral("y"));
    EXPECT_TRUE(p.page->control(QStringLiteral("EDcoWith"))->isEnabled());
    // The file has a capital "Y". Only the lower-case letter ticks the box, and the store below
    // then writes "n".
    EXPECT_EQ(p.text("CHBsoldier"), QStringLiteral("n"));
    QStringList ticked;
    for (int box = 1; box <= 7; ++box)
        ticked << p.text(QStringLiteral("CHBPreImburse%1").arg(box).toLatin1().constData());
    // The preimburse text holds two names, each followed by a space, and they match boxes 2 and 7.
    EXPECT_EQ(ticked, (QStringList{"n", "y", "n", "n", "n", "n", "y"}));
    EXPECT_EQ(p.text("EDkeywords2"), QStringLiteral("k2"));
    EXPECT_EQ(p.text("EDkeywords3"), QString());
    EXPECT_EQ(p.grid("GridPlan").cell(1, 1), QStringLiteral("one"));
    EXPECT_EQ(p.grid("GridPlan").cell(2, 1), QStringLiteral("two"));
    EXPECT_EQ(p.grid("GridPlan").cell(3, 1), QString());
    EXPECT_EQ(p.text("CBoxards"), QStringLiteral("高级会计师  "));
    // An incomplete date keeps its blank, as all seven places of the mask are compared.
    EXPECT_EQ(p.text("MEbirthday"), QStringLiteral("1980-0 "));

    XmlDocument out;
    const apply::ApplySheet sheet = freshSheet(out);
    p.page->storeDocument(sheet);
    // Rebuilt from the two ticked boxes, including the space after the last name, so the text
    // equals the one loaded.
    EXPECT_EQ(sheet.preimburse(), QStringLiteral("国家自然科学基金 无 "));
    EXPECT_EQ(sheet.soldier(), QStringLiteral("n"));
    // The file had two stages, but all six are written: one separator between the texts and four
    // more after "two", which is 12 dollar signs.
    EXPECT_EQ(sheet.plan(), QStringLiteral("one$$$two$$$$$$$$$$$$"));
    EXPECT_EQ(sheet.keywords().values(), (QStringList{"k1", "k2"}));
}

// Covers both outcomes for a loaded date. "2014/9/30" and "1985.6" can be rewritten with dashes
// and two-digit months. "1999-04" does not fit MEbegindate, whose empty text already carries a
// leading 2, so it is shown as the tool tip.
TEST(ApplyPage, LoadedDatesShowInTheMasksFormOrStayAsTheyWere) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><applydate>2014/9/30</applydate><begindate>1999-04</begindate>"
                                          "<birthday>1985.6</birthday></applySheet>"));
    EXPECT_EQ(p.text("FMEapplydate"), QStringLiteral("2014-09-30"));
    EXPECT_EQ(p.page->control(QStringLiteral("MEbegindate"))->toolTip(), QStringLiteral("1999-04"));
    XmlDocument out;
    const apply::ApplySheet sheet = freshSheet(out);
    p.page->storeDocument(sheet);
    EXPECT_EQ(sheet.applydate(), QStringLiteral("2014-09-30"));
    // A date the mask cannot show must still be stored as loaded, otherwise opening and saving a
    // file would lose it.
    EXPECT_EQ(sheet.begindate(), QStringLiteral("1999-04"));
    EXPECT_EQ(sheet.birthday(), QStringLiteral("1985-06"));
}

// Storing writes the filled boxes one after the other without holes, but the two groups differ in
// what counts as filled. A keyword of one space is kept, while an annex of blanks is dropped.
// Neither is trimmed.
TEST(ApplyPage, KeywordsAndAnnexesCloseTheirGaps) {
    PageUnderTest p;
    p.set("EDkeywords1", QStringLiteral("a"));
    p.set("EDkeywords3", QStringLiteral(" "));
    p.set("EDannex2", QStringLiteral("  "));
    p.set("EDannex4", QStringLiteral(" 附件 "));
    XmlDocument doc;
    const apply::ApplySheet sheet = freshSheet(doc);
    p.page->storeDocument(sheet);
    EXPECT_EQ(sheet.keywords().values(), (QStringList{"a", " "}));
    EXPECT_EQ(sheet.annex().values(), (QStringList{" 附件 "}));
    // Loads into the same page, whose boxes still hold the old positions. The values must move up
    // to the first boxes, and EDannex4 must be emptied because no item is left for it.
    p.page->loadDocument(sheet);
    EXPECT_EQ(p.text("EDkeywords2"), QStringLiteral(" "));
    EXPECT_EQ(p.text("EDannex1"), QStringLiteral(" 附件 "));
    EXPECT_EQ(p.text("EDannex4"), QString());
}

// Seven parts meet six stage rows. The last row takes the remainder with its separator, "6$$$7",
// so joining the rows again gives the original text.
TEST(ApplyPage, PlanStagesKeepSurplusParts) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><plan>1$$$2$$$3$$$4$$$5$$$6$$$7</plan></applySheet>"));
    EXPECT_EQ(p.grid("GridPlan").cell(6, 1), QStringLiteral("6$$$7"));
    XmlDocument out;
    const apply::ApplySheet sheet = freshSheet(out);
    p.page->storeDocument(sheet);
    EXPECT_EQ(sheet.plan(), QStringLiteral("1$$$2$$$3$$$4$$$5$$$6$$$7"));
}

// A typed stage that would not read back as typed is refused; the cell keeps its text.
TEST(ApplyPage, PlanStagesRefuseWhatWouldSplitThem) {
    const QString separator = QStringLiteral("进度安排中不能含有“$$$”，请修改！");
    const QString dollarEnd = QStringLiteral("进度安排不能以“$”结尾，请修改！");
    // An empty refusal marks text that is accepted. A final "$" is refused because of the
    // separator that follows it: "a$" is stored as "a$$$$", which splits after "a" and leaves "$"
    // to the next stage. A leading one is harmless, since "$$$$a" splits into a separator and
    // "$a".
    const struct {
        const char* typed;
        QString refusal;
    } cases[] = {
        {"a$$$b", separator}, {"a$$$", separator}, {"a$", dollarEnd}, {"a$$", dollarEnd},
        {"$a", {}},           {"a$b", {}},         {"a$$b", {}},
    };
    for (const auto& c : cases) {
        PageUnderTest p;
        fields::StringGrid& plan = p.grid("GridPlan");
        plan.show();
        // Gives the cell a text that a refused entry has to fall back to.
        plan.setCell(2, 1, QStringLiteral("old"));
        typeIntoCell(plan, 2, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(plan.cell(2, 1), c.refusal.isEmpty() ? QString::fromLatin1(c.typed) : QStringLiteral("old")) << c.typed;
        EXPECT_EQ(p.dialogs.messageTexts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << c.typed;
        // Whatever was accepted reads back as typed.
        XmlDocument out;
        const apply::ApplySheet sheet = freshSheet(out);
        p.page->storeDocument(sheet);
        p.page->loadDocument(sheet);
        EXPECT_EQ(plan.cell(2, 1), c.refusal.isEmpty() ? QString::fromLatin1(c.typed) : QStringLiteral("old")) << c.typed;
        // A stage split in the wrong place would show up here, as its remainder would land in the
        // next row.
        EXPECT_EQ(plan.cell(3, 1), QString()) << c.typed;
    }
}

TEST(ApplyPage, AbroadGridGrowsAndWritesDatesWithDashes) {
    PageUnderTest p;
    XmlDocument doc;
    QByteArray xml = "<applySheet>";
    // Four stays against a grid of 4 rows, one of them the captions, so loading has to add a fifth
    // row.
    for (int i = 1; i <= 4; ++i)
        xml += "<abroad><abroadcountry>c" + QByteArray::number(i) +
               "</abroadcountry><goabroaddate>2001/02/0" + QByteArray::number(i) +
               "</goabroaddate><comedate>2002-03-04</comedate></abroad>";
    const apply::ApplySheet sheet = loadedSheet(doc, xml + "</applySheet>");
    p.page->loadDocument(sheet);
    EXPECT_EQ(p.grid("GridAbroad").rowCount(), 5);
    EXPECT_EQ(p.grid("GridAbroad").cell(4, 1), QStringLiteral("2001-02-04"));
    // Loading corrects the dates in the source document as well as in the grid, so a caller must
    // not expect a loaded document to be unchanged.
    EXPECT_EQ(sheet.abroad().item(3).goabroaddate(), QStringLiteral("2001-02-04"));  // the document too
    EXPECT_EQ(sheet.abroad().item(0).abroadreason(), QString());                     // read, so created

    // A stay without a country is not stored (a save refuses it first).
    p.grid("GridAbroad").setCell(2, 0, QString());
    EXPECT_EQ(p.grid("GridAbroad").cell(2, 1), QStringLiteral("2001-02-02"));
    XmlDocument out;
    const apply::ApplySheet written = freshSheet(out);
    p.page->storeDocument(written);
    EXPECT_EQ(written.abroad().count(), 3);
    EXPECT_EQ(p.grid("GridAbroad").cell(2, 1), QStringLiteral("2001-02-02"));  // a store changes no field
}

// Builds a sheet with the given number of equipment items, numbered from 1. The optional totals
// are one more equipment element, told apart by 合计 in its equipID, so they count as an item in the
// document.
QByteArray equipmentXml(int items, bool totals) {
    QByteArray xml = "<applySheet>";
    for (int i = 1; i <= items; ++i)
        xml += "<equipment><equipID>" + QByteArray::number(i) + "</equipID><equipname>e" + QByteArray::number(i) +
               "</equipname></equipment>";
    if (totals)
        xml += "<equipment><equipID>合计</equipID><equipfee>9</equipfee></equipment>";
    return xml + "</applySheet>";
}

// The grid needs a caption row, one row for each item and a last row kept for the totals, and it
// does not go below 12. Ten items fill it exactly, 1 + 10 + 1 = 12, and twelve need 14. The last
// row is kept free even without totals, so eleven items need 13 rows.
TEST(ApplyPage, EquipmentTotalsStayInTheLastRowAndNoItemIsLost) {
    struct Case {
        int items;
        bool totals;
        int rows;
    } cases[] = {{2, true, 12}, {3, false, 12}, {10, true, 12}, {12, true, 14}, {11, false, 13}};
    for (const Case& c : cases) {
        PageUnderTest p;
        XmlDocument doc;
        const apply::ApplySheet sheet = loadedSheet(doc, equipmentXml(c.items, c.totals));
        p.page->loadDocument(sheet);
        const fields::StringGrid& g = p.grid("GridEquipDetail");
        EXPECT_EQ(g.rowCount(), c.rows) << c.items;
        EXPECT_EQ(g.cell(c.items, 1), QStringLiteral("e%1").arg(c.items)) << c.items;
        // With 2 items the totals are in row 11, far below them. Without totals the last row must
        // be blank instead of holding an item.
        EXPECT_EQ(g.cell(g.rowCount() - 1, 0), c.totals ? QStringLiteral("合计") : QString()) << c.items;
        // Taken after loading, which may add missing fields to the items. For that reason only the
        // number of items is compared below, not their text.
        const QStringList before = itemsOf(sheet, "equipment");
        XmlDocument out;
        const apply::ApplySheet written = freshSheet(out);
        p.page->storeDocument(written);
        EXPECT_EQ(written.equipment().count(), c.items + (c.totals ? 1 : 0));
        // Item indexes start at 0, so this is the last real item, the one just before the totals
        // if there are any.
        EXPECT_EQ(written.equipment().item(c.items - 1).equipname(), QStringLiteral("e%1").arg(c.items));
        EXPECT_EQ(itemsOf(written, "equipment").size(), before.size());
    }
}

// The code of a co-operating unit belongs to that unit: a row given another unit loses it,
// and a new row never gets one.
TEST(ApplyPage, UnitCodeStaysWithItsUnit) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(
        doc, "<applySheet><counitcondition><counitname>u1</counitname><counitID>C01</counitID></counitcondition>"
             "<counitcondition><counitname>u2</counitname><counitID>C02</counitID></counitcondition>"
             "<counitcondition><counitname>u3</counitname><counitID>C03</counitID></counitcondition></applySheet>"));
    fields::StringGrid& units = p.grid("GridCounitCondition");
    units.show();
    // The three loaded units fill rows 1 to 3, so a row 4 is needed for the new one.
    units.growTo(5);
    typeIntoCell(units, 1, 0, QStringLiteral("new1"));  // another unit in the row
    units.setCell(3, 0, QStringLiteral("new3"));         // changed from code, as a twin field does
    typeIntoCell(units, 4, 0, QStringLiteral("new4"));  // a row of its own
    XmlDocument out;
    const apply::ApplySheet written = freshSheet(out);
    p.page->storeDocument(written);
    // Keeps the first two fields of each item. Where a code is stored it comes directly after the
    // name; where counitadd follows instead, the counitID element is missing altogether, not just
    // empty.
    QStringList codes;
    for (const QString& line : itemsOf(written, "counitcondition"))
        codes << line.section(u';', 0, 1);
    EXPECT_EQ(codes, (QStringList{"counitname=new1;counitadd=", "counitname=u2;counitID=C02",
                                  "counitname=new3;counitadd=", "counitname=new4;counitadd="}));
}

// The two names are kept in the document state that the page shares, not in a control. Loading
// fills that state and storing writes it back, so the names have to survive a cleared page.
TEST(ApplyPage, CompanionFileNamesFollowTheDocument) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><GUIDstr>a-1.docx</GUIDstr><planstr>p.doc</planstr></applySheet>"));
    EXPECT_EQ(p.state.attachFileName, QStringLiteral("a-1.docx"));
    EXPECT_EQ(p.state.planStr, QStringLiteral("p.doc"));
    XmlDocument out;
    apply::ApplySheet sheet = freshSheet(out);
    p.page->storeDocument(sheet);
    // The two names come first among the stored elements, followed by the first fields of the
    // page.
    EXPECT_EQ(childNames(sheet).mid(0, 7), (QStringList{"GUIDstr", "planstr", "duty", "acceptID", "kind", "guideID", "title"}));
    EXPECT_EQ(sheet.GUIDstr(), QStringLiteral("a-1.docx"));

    // Clearing the page keeps them: the emptied page is saved into the same files.
    p.page->clearPage();
    // freshSheet() resets the document, so the handle from the first store must be replaced before
    // it is used again.
    sheet = freshSheet(out);
    p.page->storeDocument(sheet);
    EXPECT_EQ(sheet.GUIDstr(), QStringLiteral("a-1.docx"));
    EXPECT_EQ(sheet.planstr(), QStringLiteral("p.doc"));
}

// Loading, storing and clearing all change or read the controls from code and must stay silent;
// otherwise a file just opened would count as edited. Only then are a key press and a click sent
// through the widgets.
TEST(ApplyPage, OnlyTheUsersEditsMarkTheDocumentModified) {
    PageUnderTest p;
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    QSignalSpy firstPanel(p.page.get(), &DocumentPage::firstPanelRequested);
    XmlDocument doc;
    const apply::ApplySheet sheet = loadedSheet(doc, "<applySheet><title>t</title><soldier>y</soldier></applySheet>");
    p.page->loadDocument(sheet);
    // Resets the same document that was loaded, so sheet must not be used after this line.
    p.page->storeDocument(freshSheet(doc));
    p.page->clearPage();
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(firstPanel.count(), 2);
    typeText(p.page->control(QStringLiteral("EDtitle")), QStringLiteral("x"));
    // One key may raise the signal more than once, so the count is remembered and the click only
    // has to raise it further.
    const int typed = modified.count();
    EXPECT_GE(typed, 1);
    p.page->findChild<QCheckBox*>(QStringLiteral("CHBsoldier"))->click();
    EXPECT_GT(modified.count(), typed);
}

}  // namespace
