// What the application page's fields do while the user works on them: twins, the project
// kind, key and change filters, listed combo boxes, the funding boxes, the other-titles
// picker and what marks the document modified.
#include "ApplyPageExpected.h"
#include "ApplyPageSupport.h"
#include "BehaviourSupport.h"
#include "BehaviourTables.h"
#include "GridTyping.h"
#include "pages/fields/GbkMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Linear search by control name. An unlisted control gives nullptr, which the paste test's
// QByteArray would turn into an empty tag name and so into broken XML, so each control in
// kApplyFiltered needs an entry in kControls.
const char* elementOf(const char* control) {
    for (const expected::Control& e : expected::kControls)
        if (std::strcmp(e.name, control) == 0)
            return e.element;
    return nullptr;
}

// For tests that type, click or move the focus: the page must be on screen and active for key and
// focus events to arrive. Tests that only set, load or click check boxes use PageUnderTest alone.
// The base has already built the page when this constructor's body runs.
struct ShownPage : PageUnderTest {
    ShownPage() { showActive(page.get()); }
    QWidget* w(const char* name) const { return page->control(u(name)); }
    // Typed access for calls the plain QWidget lacks. findChild gives nullptr when the name is
    // unknown or the widget is not a W, and the tests dereference the result unchecked.
    template <typename W>
    W* get(const char* name) const { return page->findChild<W*>(u(name)); }
};

TEST(ApplyBehaviour, TwinsFollowEachOtherWhenTypedOrSet) {
    ShownPage p;
    for (const behaviour::Twin& t : behaviour::kApplyTwins) {
        // Both directions are tried, since a link that works only from control to twin would pass
        // a single pass.
        for (const auto& [from, to] : {std::pair{t.control, t.twin}, std::pair{t.twin, t.control}}) {
            auto* edit = p.get<QLineEdit>(from);
            // Begins with digits and a hyphen so that a field filtering its keys still keeps
            // something, and ends with the source's name so that the two directions differ where
            // letters are taken.
            const QString text = QStringLiteral("12-%1").arg(from);
            if (edit->isReadOnly()) {
                p.set(from, text);  // filled by a picker or the load
            } else {
                edit->clear();
                typeText(edit, text);
            }
            // Compared with what the source shows, not with the text sent, because the source may
            // have dropped part of it. Two empty fields would also be equal, hence the second
            // check.
            EXPECT_EQ(p.text(to), p.text(from)) << from << " -> " << to;
            EXPECT_FALSE(p.text(to).isEmpty()) << from;
        }
    }
}

TEST(ApplyBehaviour, ALoadFillsBothTwinsAndTheLaterElementDecides) {
    PageUnderTest p;
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><kind>青年项目</kind><guideID>G1 </guideID><title>题目</title>"
                                          "<address>甲路</address><unitadd>乙路</unitadd><postcode>1</postcode>"
                                          "<unitpostcode>2</unitpostcode><bankID>12-3</bankID><unit>单位</unit></applySheet>"));
    // Address and postcode come twice in the sheet, once for each twin, and the later element
    // overwrites both: 甲路 then 乙路 leaves 乙路 in EDaddress too. The title comes once and still
    // reaches EDtitle2. "G1 " keeps its trailing space.
    const std::pair<const char*, const char*> shown[] = {
        {"EDtitle2", "题目"},   {"EDguideID2", "G1 "}, {"EDaddress", "乙路"}, {"EDunitadd", "乙路"},
        {"EDpostcode", "2"},    {"EDbankID3", "12-3"}, {"EDunitName", "单位"}, {"EDkind2", "青年项目"}};
    for (const auto& [control, text] : shown)
        EXPECT_EQ(p.text(control), u(text)) << control;
}

TEST(ApplyBehaviour, TheCooperatingUnitGoesIntoTheFirstCellAndComesBackOnAClick) {
    ShownPage p;
    fields::StringGrid& units = p.grid("GridCounitCondition");
    typeText(p.w("EDcounit"), QStringLiteral("abc"));
    EXPECT_EQ(units.cell(1, 0), QStringLiteral("abc"));
    typeIntoCell(units, 1, 0, QStringLiteral("xyz"));
    EXPECT_EQ(p.text("EDcounit"), QStringLiteral("abc"));  // not until the grid is clicked
    // The click lands on row 2, column 1, not on the edited cell: a click elsewhere in the grid is
    // enough to copy the first unit back to the cover field.
    QTest::mouseClick(units.viewport(), Qt::LeftButton, {}, units.visualItemRect(units.item(2, 1)).center());
    EXPECT_EQ(p.text("EDcounit"), QStringLiteral("xyz"));

    // After a load the two may differ: the list's first unit is loaded after the cover's.
    XmlDocument doc;
    // 甲 goes to the cover field and from there into the cell, then 乙 overwrites the cell alone.
    // Nothing flows back, because a load involves no click.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><counit>甲</counit><counitcondition><counitname>乙</counitname>"
                                          "</counitcondition></applySheet>"));
    EXPECT_EQ(p.text("EDcounit"), u("甲"));
    EXPECT_EQ(units.cell(1, 0), u("乙"));
    // With no unit list in the sheet, the cell takes the cover's 甲, and the 乙 of the previous load
    // must not survive.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><counit>甲</counit></applySheet>"));
    EXPECT_EQ(units.cell(1, 0), u("甲"));
}

TEST(ApplyBehaviour, TheKindEmptiesTheGuideAndDecidesTheEnterpriseAndCityFunding) {
    PageUnderTest p;
    XmlDocument doc;
    // The order of the elements matters: a change of kind empties the guide fields, so these two
    // survive only because they follow the kind.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><kind>重点项目</kind><guideID>G</guideID><guidename>N</guidename>"
                                          "</applySheet>"));
    EXPECT_EQ(p.text("EDguideID"), u("G"));  // loaded after the kind
    EXPECT_EQ(p.text("EDguidename"), u("N"));
    EXPECT_EQ(p.text("EDkind2"), u("重点项目"));
    const fields::StringGrid& funding = p.grid("Gridbudget");
    EXPECT_EQ((QStringList{funding.cell(2, 0), funding.cell(2, 1), funding.cell(2, 2), funding.cell(2, 3), funding.cell(2, 4)}),
              (QStringList{"", "", "", "", "0"}));

    // Each field first gets a visible text, so that finding it empty after the change of kind
    // proves it was emptied and had not merely been blank all along.
    const char* enterprise[] = {"EDEnrollFund", "EDTotalFund", "EDFundPercent", "EDLastyearEarning",
                                "EDLastyearGain", "EDResearchInstitution", "EDResearchPercent", "CBoxStyle", "CBoxSize"};
    for (const char* name : enterprise)
        p.set(name, QStringLiteral("有"));
    // A check box reads as "y" or "n", so its emptied state is "n" and not an empty string, which
    // is why it stays out of the list above.
    p.set("CHBIf_Institu", QStringLiteral("y"));
    p.set("EDkind", u("一般项目"));
    for (const char* name : enterprise)
        EXPECT_EQ(p.text(name), QString()) << name;
    EXPECT_EQ(p.text("CHBIf_Institu"), u("n"));
    EXPECT_EQ(p.text("EDkind2"), u("一般项目"));
    EXPECT_EQ(p.text("EDguideID"), QString());
    // Emptied does not mean locked: the fields stay open to input under the new kind.
    for (const char* name : enterprise)
        EXPECT_TRUE(p.page->control(u(name))->isEnabled()) << name;

    // The guide is filled again because the last change emptied it. This time the kind is changed
    // through its twin, which must have the same effect as changing EDkind itself.
    p.set("EDguideID", QStringLiteral("G"));
    p.set("EDkind2", u("青年项目"));
    EXPECT_EQ(p.text("EDkind"), u("青年项目"));
    EXPECT_EQ(p.text("EDguideID"), QString());
}

TEST(ApplyBehaviour, KeyFiltersDropWhatTheFieldDoesNotTakeAndMarkOnlyWhatIsTyped) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    for (const behaviour::KeyFiltered& k : behaviour::kApplyKeyFiltered) {
        auto* edit = p.get<QLineEdit>(k.control);
        p.set(k.control, QString());
        // Called for its side effect: marked() also resets the mark, so the next call reports only
        // what happened after this one.
        modified.marked();
        typeText(edit, QStringLiteral("1a-/.x2"));
        // From "1a-/.x2" a digits field keeps 1 and 2, giving "12". With the hyphen allowed it is
        // "1-2", and the slash, point and letters still go. A field that takes nothing stays empty
        // and so must stay unmarked.
        const char* kept = k.lets == behaviour::Lets::Digits ? "12" : k.lets == behaviour::Lets::DigitsAndHyphen ? "1-2" : "";
        EXPECT_EQ(edit->text(), u(kept)) << k.control;
        EXPECT_EQ(modified.marked(), k.lets != behaviour::Lets::Nothing) << k.control;
        // A key refused changes nothing, and marks nothing.
        typeText(edit, QStringLiteral("a"));
        EXPECT_EQ(edit->text(), u(kept)) << k.control;
        EXPECT_FALSE(modified.marked()) << k.control;
    }
    // A read-only field takes nothing, and the key marks nothing either.
    typeText(p.w("EDtotalnum"), QStringLiteral("a"));
    EXPECT_EQ(p.text("EDtotalnum"), QString());
    EXPECT_FALSE(modified.marked());
}

TEST(ApplyBehaviour, EnterMovesToTheNextFieldWithoutMarkingOutsideMemosAndGrids) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    const std::pair<const char*, const char*> moves[] = {
        {"EDtitle", "EDapplyer"},         {"EDsamplenum", "EDsamplecontent"}, {"EDbankID", "CBoxStyle"},
        {"EDguideID", "EDtitle"},         {"CBoxsex", "CHBsoldier"},          {"EDdegreeyear", "EDdegreecollege"},
        {"CHBParryExpert", "CBoxTechDomain"}, {"CHBCorperate", "EDcoWith"}};
    // The last pair moves to EDcoWith, which can take the focus only once this box has enabled it.
    // The click itself marks the document, so the mark is reset before the loop.
    p.get<QCheckBox>("CHBCorperate")->click();  // the country opens
    modified.marked();
    for (const auto& [from, to] : moves) {
        focusOn(p.w(from));
        // The key goes to the widget that really holds the focus, which need not be the named
        // control itself. Events are then processed so that a queued focus move has happened
        // before the check.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), p.w(to)) << from << " -> " << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_FALSE(modified.marked()) << from;
    }
    // Return on CHBCorperate must only move on. Had it toggled the box as well, the field opened
    // above would be closed again.
    EXPECT_TRUE(p.w("EDcoWith")->isEnabled());

    // In a memo Return belongs to the text: it adds a CR LF pair, keeps the focus where it is and
    // counts as a change.
    auto* memo = p.get<fields::GbkMemo>("Mmcontent");
    focusOn(memo);
    typeText(memo, QStringLiteral("a"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->text(), QStringLiteral("a\r\n"));
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_TRUE(modified.marked());
}

TEST(ApplyBehaviour, NumberFieldsTakeAPasteWholeOrNotAtAllButShowLoadedTextsWhole) {
    ShownPage p;
    // One pasted text with the result expected for each kind of filter. An empty result means the
    // whole paste is refused, and it also relies on each paste starting from an empty field.
    struct Paste {
        const char* text;
        const char* digits;
        const char* point;
        const char* hyphen;
    };
    // "12a3" is refused outright and not cut down to "123". "3.5" passes only where a point is
    // allowed, "3,5" nowhere, "010-12" only with the hyphen. White space around the text is no
    // reason to refuse: " 12\n" gives "12" in all three.
    const Paste pastes[] = {{"12a3", "", "", ""},
                            {"3.5", "", "3.5", ""},
                            {"3,5", "", "", ""},
                            {"010-12", "", "", "010-12"},
                            {"x12", "", "", ""},
                            {" 12\n", "12", "12", "12"}};
    QByteArray xml = "<applySheet>";
    for (const behaviour::Filtered& f : behaviour::kApplyFiltered) {
        auto* edit = p.get<QLineEdit>(f.control);
        for (const Paste& paste : pastes) {
            pasteInto(edit, u(paste.text));
            // Read-only is asked first, since such a field takes no paste whatever its filter
            // would allow.
            const char* kept = edit->isReadOnly()                            ? ""  // counted: takes no paste
                               : f.keeps == behaviour::Keeps::Digits           ? paste.digits
                               : f.keeps == behaviour::Keeps::DigitsAndPoint ? paste.point
                                                                            : paste.hyphen;
            EXPECT_EQ(edit->text(), u(kept)) << f.control << " " << paste.text;
        }
        // Builds a sheet that gives each filtered field the very text its paste refused, to show
        // that the filters apply to input and not to loading.
        xml += "<" + QByteArray(elementOf(f.control)) + ">12a3</" + QByteArray(elementOf(f.control)) + ">";
    }
    // A loaded text is shown and stored back whole: a save never shortens a stored value.
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, xml + "<bankID>12a</bankID><sex>xyz</sex></applySheet>"));
    for (const behaviour::Filtered& f : behaviour::kApplyFiltered)
        EXPECT_EQ(p.text(f.control), QStringLiteral("12a3")) << f.control;
    EXPECT_EQ(p.text("EDbankID"), QStringLiteral("12a"));
    EXPECT_EQ(p.text("CBoxsex"), QStringLiteral("xyz"));
}

// A key that begins no item is refused: the box keeps what it showed.
TEST(ApplyBehaviour, ACombosTypedTextThatIsNoItemIsRefused) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    auto* sex = p.get<QComboBox>("CBoxsex");
    typeText(sex->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(sex->currentText(), QString());
    EXPECT_FALSE(modified.marked());  // refused: nothing changed
    typeText(sex->lineEdit(), u("女"));
    EXPECT_EQ(sex->currentText(), u("女"));
    auto* unit = p.get<QComboBox>("CBoxunitproperty");
    // insert() brings the text in as one piece, as a paste does. It matches an item apart from the
    // case of its first letter, and the box keeps it as pasted.
    unit->lineEdit()->insert(u("b.企业"));  // pasted: letter case aside, an item
    EXPECT_EQ(unit->currentText(), u("b.企业"));
    // A typed beginning shows the first item it begins, the rest selected for typing on.
    unit->setEditText(QString());
    // A single "d" shows the whole item with the item's own capital, and the selected remainder is
    // replaced by the next key.
    typeText(unit->lineEdit(), u("d"));
    EXPECT_EQ(unit->currentText(), u("D.高新技术企业"));
    EXPECT_EQ(unit->lineEdit()->selectedText(), u(".高新技术企业"));
    // The x would replace the selection and give "Dx", which begins no item, so both the text and
    // its selection must come back as they were.
    typeText(unit->lineEdit(), u("x"));
    EXPECT_EQ(unit->currentText(), u("D.高新技术企业"));
    EXPECT_EQ(unit->lineEdit()->selectedText(), u(".高新技术企业"));
    auto* title = p.get<QComboBox>("CBoxards");
    // Completes to 副研究员 with 究员 selected. Backspace deletes only that selection, and the 副研 left
    // over is no item by itself, so the box ends up empty.
    typeText(title->lineEdit(), u("副研"));
    EXPECT_EQ(title->currentText(), u("副研究员"));
    QTest::keyClick(title->lineEdit(), Qt::Key_Backspace);  // takes the completion off: no item left
    EXPECT_EQ(title->currentText(), QString());
    focusOn(p.get<QComboBox>("CBoxdegree"));
    QTest::keyClick(p.get<QComboBox>("CBoxdegree"), Qt::Key_Down);  // choosing marks too
    EXPECT_EQ(p.text("CBoxdegree"), u("博士学位"));
    EXPECT_TRUE(modified.marked());
}

TEST(ApplyBehaviour, NoFundingAndTheSourcesExcludeEachOther) {
    PageUnderTest p;
    // The six sources do not exclude one another, so all can be ticked. Ticking the seventh must
    // clear them all, and ticking one source must clear the seventh.
    for (int box = 1; box <= 6; ++box)
        p.page->findChild<QCheckBox*>(QStringLiteral("CHBPreImburse%1").arg(box))->click();
    p.page->findChild<QCheckBox*>(QStringLiteral("CHBPreImburse7"))->click();
    for (int box = 1; box <= 6; ++box)
        EXPECT_EQ(p.text(QStringLiteral("CHBPreImburse%1").arg(box).toLatin1()), u("n")) << box;
    p.page->findChild<QCheckBox*>(QStringLiteral("CHBPreImburse2"))->click();
    EXPECT_EQ(p.text("CHBPreImburse7"), u("n"));
    EXPECT_EQ(p.text("CHBPreImburse2"), u("y"));
}

TEST(ApplyBehaviour, TheOtherTitlesArePickedFromTheListAndItsTicksBelongToTheDocument) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    auto* list = p.get<QListWidget>("CLBotherInfo");
    // first() needs a match, so the text must be exactly that of an entry in the list.
    const auto entry = [&](const char* text) { return list->findItems(u(text), Qt::MatchExactly).first(); };
    const auto ticked = [&] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                out << list->item(i)->text();
        return out;
    };
    focusOn(p.w("EDOtherItem"));
    EXPECT_TRUE(list->isVisible());
    // Ticked in the opposite order to the expected text: the field does not follow the order of
    // ticking.
    entry("硕士生导师")->setCheckState(Qt::Checked);
    entry("博士生导师")->setCheckState(Qt::Checked);
    EXPECT_EQ(p.text("EDOtherItem"), u("博士生导师、硕士生导师"));
    EXPECT_TRUE(modified.marked());
    // Unticking the last entry must leave the field truly empty, with no separator behind.
    entry("硕士生导师")->setCheckState(Qt::Unchecked);
    entry("博士生导师")->setCheckState(Qt::Unchecked);
    EXPECT_EQ(p.text("EDOtherItem"), QString());
    focusOn(p.w("EDtitle"));
    EXPECT_FALSE(list->isVisible());

    // Another document's field decides what is ticked; a piece that is no entry ticks nothing.
    entry("中科院院士")->setCheckState(Qt::Checked);
    XmlDocument doc;
    p.page->loadDocument(loadedSheet(doc, "<applySheet><otheritem>博士生导师、某某</otheritem></applySheet>"));
    EXPECT_EQ(ticked(), QStringList());
    // The ticks are taken from the field when it gains the focus, not during the load, so the list
    // was still unticked just before.
    focusOn(p.w("EDOtherItem"));
    EXPECT_EQ(ticked(), QStringList{u("博士生导师")});
    // The list stays open while it has the focus itself; otherwise going to it to tick an entry
    // would close it.
    focusOn(list);
    EXPECT_TRUE(list->isVisible());
    focusOn(p.w("EDtitle"));
    EXPECT_FALSE(list->isVisible());
}

TEST(ApplyBehaviour, AnOpenedEnterprisesListsAreOfferedWholeAndItsTextsStay) {
    PageUnderTest p;
    XmlDocument doc;
    // 旧类型 is not among the offered styles. It must be shown as loaded and must not be added to the
    // list.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><unitproperty>B.企业</unitproperty><style>旧类型</style>"
                                          "<size>年销售收入500万以下</size></applySheet>"));
    const auto items = [&](const char* name) {
        QStringList out;
        auto* combo = p.page->findChild<QComboBox*>(u(name));
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    EXPECT_EQ(items("CBoxStyle"), (QStringList{"无", "科研型企业", "国有企业", "集体所有制企业", "股份合作企业", "联营企业",
                                               "有限责任公司", "股份有限公司", "私营企业", "港、澳、台商投资企业",
                                               "中外合资经营企业", "中外合作经营企业", "外商独资企业", "其它企业"}));
    EXPECT_EQ(items("CBoxSize"), (QStringList{"年销售收入500万以上", "年销售收入500万以下"}));
    EXPECT_EQ(p.text("CBoxStyle"), u("旧类型"));
    EXPECT_EQ(p.text("CBoxSize"), u("年销售收入500万以下"));
}

TEST(ApplyBehaviour, EveryKindOfUserChangeMarksTheDocumentAndNoLoadClearOrStoreDoes) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    XmlDocument doc;
    // Load, store, clear and set run one after another with a single check at the end: the mark
    // lasts until it is read, so one check covers all four.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><title>t</title><samplenum>3</samplenum><sex>男</sex>"
                                          "<mainTeamer><tname>甲</tname></mainTeamer></applySheet>"));
    p.page->storeDocument(freshSheet(doc));
    p.page->clearPage();
    p.set("EDtitle", QStringLiteral("set"));
    EXPECT_FALSE(modified.marked());

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"edit", [&] { typeText(p.w("EDenglishtitle"), QStringLiteral("a")); }},
        {"masked edit", [&] { typeText(p.w("EDdegreeyear"), QStringLiteral("2")); }},
        {"memo", [&] { typeText(p.w("MMTotalAim"), QStringLiteral("a")); }},
        {"combo", [&] { typeText(p.get<QComboBox>("CBoxfolk")->lineEdit(), u("汉族")); }},
        {"check box", [&] { p.get<QCheckBox>("CHBIf_Institu")->click(); }},
        {"grid cell", [&] { typeIntoCell(p.grid("GridOtherProject"), 1, 1, QStringLiteral("a")); }},
        {"pasted text", [&] { p.get<QLineEdit>("EDduty")->insert(QStringLiteral("b")); }},
    };
    // Reading the mark resets it, so each change has to set it anew and cannot pass on the one
    // before. The label names the failing kind of change.
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(modified.marked()) << what;
    }
    // A key that changes nothing marks nothing.
    typeText(p.w("EDfullhigh"), QStringLiteral("1"));
    EXPECT_FALSE(modified.marked()) << "key in a read-only field";
}

}  // namespace
