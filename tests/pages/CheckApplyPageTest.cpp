// The acceptance and closure application page through its real widgets: its fields against
// the application's description, loading, storing, the application date, the document
// list, the filters and the modified flag.
#include "CheckApplyPageSupport.h"
#include "StoredDateCases.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The names are handed to QObject::inherits, which compares them with the meta-object's class
// name, so the namespace has to be included. Edit and Subject share a class; what tells them apart
// is that a Subject field is read-only.
const char* className(CheckKind kind) {
    switch (kind) {
    case CheckKind::Edit:
    case CheckKind::Subject: return "fields::GbkLineEdit";
    case CheckKind::Combo: return "QComboBox";
    case CheckKind::Masked: return "fields::MaskedEdit";
    case CheckKind::Date: return "fields::DatePicker";
    case CheckKind::Check: return "fields::YesNoCheckBox";
    case CheckKind::Memo: return "fields::GbkMemo";
    }
    return "";
}

// The text of the label that names the control ("" when none does).
QString labelOf(const CheckApplyPage& page, const QWidget* control) {
    // A label belongs to a control through its buddy, not its position, so the layout can change
    // without touching the tests. The first label with that buddy is used.
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

// Walks kCheckFields, so a field added to that table is checked here without further code.
TEST(CheckApplyPage, EveryFieldStandsWithItsKindLimitAndLabel) {
    CheckApplyUnderTest p;
    EXPECT_EQ(p.page->caption(), QStringLiteral("验收申请"));
    EXPECT_EQ(p.page->scrollBox()->objectName(), QStringLiteral("SBCheckapply"));
    QStringList panels;
    for (QWidget* panel : p.page->panels())
        panels << panel->objectName();
    // Compared as a list, so the order of the panels counts too.
    EXPECT_EQ(panels, (QStringList{"SIPcheck1", "SIPcheck2"}));
    QWidget* form = p.page->findChild<QWidget*>(QStringLiteral("SIPcheck1"));
    for (const CheckField& f : kCheckFields) {
        auto* w = p.get<QWidget>(f.control);
        // Ends the test for a missing control, because the pointer is used in the lines below.
        ASSERT_NE(w, nullptr) << f.control;
        // Accepts subclasses of the named class as well as the class itself.
        EXPECT_TRUE(w->inherits(className(f.kind))) << f.control << " is " << w->metaObject()->className();
        EXPECT_TRUE(form->isAncestorOf(w)) << f.control;
        // A check box carries its own caption and has no separate label. The text need only
        // contain the expected words, so added punctuation does no harm.
        const QString label = f.kind == CheckKind::Check ? qobject_cast<QAbstractButton*>(w)->text() : labelOf(*p.page, w);
        EXPECT_TRUE(label.contains(QString::fromUtf8(f.label))) << f.control << ": " << label.toStdString();
        if (auto* e = qobject_cast<fields::GbkLineEdit*>(w)) {
            EXPECT_EQ(e->isReadOnly(), f.kind == CheckKind::Subject) << f.control;
            // Subject fields have the limit -1, meaning that none is given, and are left out of
            // the comparison.
            if (f.limit >= 0) {
                EXPECT_EQ(e->maxBytes(), f.limit) << f.control;
            }
        }
        if (auto* m = qobject_cast<fields::GbkMemo*>(w)) {
            // The limit counts bytes: 800 characters at two GBK bytes each make the 1600 in the
            // table.
            EXPECT_EQ(m->maxBytes(), f.limit);
        }
        if (auto* m = qobject_cast<fields::MaskedEdit*>(w)) {
            // Four digits, a hyphen and two digits: a year and month such as 2012-01, without a
            // day.
            EXPECT_EQ(m->mask(), QStringLiteral("0000-00")) << f.control;
        }
    }
    auto* forms = p.get<QComboBox>("CBfinacheckform");
    // Must hold before the first item is read.
    ASSERT_EQ(forms->count(), 1);
    EXPECT_EQ(forms->itemText(0), QStringLiteral("会议评审验收"));
    EXPECT_EQ(p.get<QWidget>("CHBfinacrossproject")->toolTip(), QStringLiteral("若有则选中"));
    for (const char* subject : {"EDfinasubject1", "EDfinasubject1_code1"})
        EXPECT_EQ(p.get<QWidget>(subject)->toolTip(), QStringLiteral("建议在资料查询中查询名称和代码")) << subject;

    // The document list: three columns, nine rows under the headings, the numbers fixed.
    const auto& list = p.list();
    EXPECT_TRUE(p.page->findChild<QWidget*>(QStringLiteral("SIPcheck2"))->isAncestorOf(&list));
    EXPECT_EQ(labelOf(*p.page, &list), QStringLiteral("提交资料目录"));
    ASSERT_EQ(list.columnCount(), 3);
    // Row 0 holds the headings, so nine document rows make ten in all.
    EXPECT_EQ(list.rowCount(), 10);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list.cell(0, c), kListHeadings[c]);
        EXPECT_FALSE(list.item(0, c)->flags() & Qt::ItemIsEditable) << c;
        // Column 0 shows the sequence number, which the list sets itself, so it can't be edited
        // even in a document row.
        EXPECT_EQ(bool(list.item(1, c)->flags() & Qt::ItemIsEditable), c > 0) << c;
        EXPECT_EQ(list.item(1, c)->textAlignment(), int(Qt::AlignCenter)) << c;
    }
}

// Fills a page, stores it, checks the written elements, then reads the bytes into a second page
// and compares both pages' snapshots.
TEST(CheckApplyPage, SavedApplicationListsItsElementsInOrderAndLoadsBackWhole) {
    CheckApplyUnderTest p;
    fillEveryField(*p.page);
    // Taken before storing, so the comparison at the end is with what was entered, even if storing
    // were to alter the page.
    const QMap<QString, QString> filled = checkApplySnapshot(*p.page);
    XmlDocument doc;
    const model::Element root = freshApplication(doc);
    p.page->storeDocument(root);
    EXPECT_EQ(savedNames(root), kSavedOrder);
    for (const CheckField& f : kCheckFields)
        if (f.kind != CheckKind::Check) {
            EXPECT_EQ(root.textOf(f.element), p.text(f.control)) << f.element;
        }
    EXPECT_EQ(root.textOf("finacrossproject"), QStringLiteral("y"));
    EXPECT_EQ(root.textOf("finadate"), QStringLiteral("2015-03-09"));
    // Row r was given 10 * r pages, so the numbers 10, 20 and 30 show that each row kept its own
    // values.
    EXPECT_EQ(listItems(root), (QStringList{"sequencenumber=1|informationname=资料1|pagenumber=10",
                                            "sequencenumber=2|informationname=资料2|pagenumber=20",
                                            "sequencenumber=3|informationname=资料3|pagenumber=30"}));

    // A second page with its own state can show just what came from the document. Going through
    // bytes, instead of passing the same tree, also tests the encoding of the Chinese text.
    CheckApplyUnderTest again;
    XmlDocument reread;
    reread.loadFromBytes(doc.toBytes());
    again.page->loadDocument(checkapply::getCheckApply(reread));
    EXPECT_EQ(checkApplySnapshot(*again.page), filled);
}

TEST(CheckApplyPage, AnUntouchedApplicationWritesEveryTextAndNoList) {
    // The day is fixed only while the page is being built and released before storing. Finding
    // 2015-04-02 in the document therefore shows that the date is taken on construction, not on
    // saving.
    Clock::setTodayForTests(QDate(2015, 4, 2));
    CheckApplyUnderTest p;
    Clock::setTodayForTests(QDate());
    XmlDocument doc;
    const model::Element root = freshApplication(doc);
    p.page->storeDocument(root);
    QStringList texts = kSavedOrder;
    // Drops the entry for the list items: with no documents there is no list element at all, while
    // the fields are written even when empty.
    texts.removeLast();
    EXPECT_EQ(savedNames(root), texts);
    const struct {
        const char* element;
        // An untouched period is written as an empty text, not as the blank mask with its hyphen.
        const char* text;
    } written[] = {{"finabegindate", ""}, {"finaenddate", ""}, {"finacrossproject", "n"},
                   {"finadate", "2015-04-02"},   {"finatitle", ""},          {"finacheckform", ""}};
    for (const auto& w : written)
        EXPECT_EQ(root.textOf(w.element), QString::fromUtf8(w.text)) << w.element;
}

TEST(CheckApplyPage, OnlyYTicksTheCrossDisciplineBox) {
    // The match is exact: capital Y and the word yes leave the box unticked, as do n and an empty
    // element.
    for (const char* stored : {"y", "Y", "n", "", "yes"}) {
        CheckApplyUnderTest p;
        XmlDocument doc;
        // The first piece is made a QByteArray because two plain character pointers can't be
        // joined with +.
        p.page->loadDocument(loadedApplication(doc, QByteArray("<finacrossproject>") + stored + "</finacrossproject>"));
        EXPECT_EQ(p.get<QCheckBox>("CHBfinacrossproject")->isChecked(), QByteArray(stored) == "y") << stored;
    }
}

// Describes this page to the date checks shared through StoredDateCases.h: the date's element,
// control and label, the title as a second field, and the functions that build a loaded and an
// empty document.
const DatedDocument kApplicationDate{"finadate", "DTfinadate", "申请验收日期", "EDfinatitle", "finatitle",
                                     &loadedApplication, &freshApplication};

TEST(CheckApplyPage, ApplicationDateReadsEveryFormAndIsWrittenInOne) {
    expectStoredDateForms<CheckApplyUnderTest>(kApplicationDate);
}

TEST(CheckApplyPage, UnreadableDateRefusesTheDocumentBeforeAnythingChanges) {
    CheckApplyUnderTest p;
    // The shared check is given the date and the title, not the list, so a cell is set beforehand
    // and read again afterwards to show that the refused document left the list alone.
    p.list().setCell(4, 1, QStringLiteral("资料"));
    expectUnreadableDateRefused(p, kApplicationDate);
    EXPECT_EQ(p.list().cell(4, 1), QStringLiteral("资料"));
}

// Builds list items numbered from 1, with three times the number as page count, so item 4 is doc4
// with 12 pages. Zero items give no XML, hence an application without a list.
QByteArray listOf(int items) {
    QByteArray xml;
    for (int i = 1; i <= items; ++i)
        xml += "<informationlist><sequencenumber>" + QByteArray::number(i) + "</sequencenumber><informationname>doc" +
               QByteArray::number(i) + "</informationname><pagenumber>" + QByteArray::number(i * 3) +
               "</pagenumber></informationlist>";
    return xml;
}

TEST(CheckApplyPage, TheListGrowsToItsDocumentsAndNeverShrinks) {
    // The rows expected are the larger of ten and the items plus the heading row: 12 items need 13
    // rows, while 9 and 0 fit the ten that are there from the start.
    const struct {
        int items;
        int rows;
    } cases[] = {{12, 13}, {9, 10}, {0, 10}};
    for (const auto& c : cases) {
        // Each case needs a new page: the 13 rows of the first case would otherwise remain and
        // fail the second.
        CheckApplyUnderTest p;
        XmlDocument doc;
        p.page->loadDocument(loadedApplication(doc, listOf(c.items)));
        EXPECT_EQ(p.list().rowCount(), c.rows) << c.items;
        for (int i = 1; i <= c.items; ++i) {
            EXPECT_EQ(p.list().cell(i, 0), QString::number(i));
            EXPECT_EQ(p.list().cell(i, 1), QStringLiteral("doc%1").arg(i));
            EXPECT_EQ(p.list().cell(i, 2), QString::number(i * 3));
        }
        XmlDocument out;
        const model::Element saved = freshApplication(out);
        p.page->storeDocument(saved);
        // Rows left empty are not saved, so the count is that of the documents and not of the
        // rows.
        EXPECT_EQ(listItems(saved).size(), c.items);
        // A shorter document and the clear keep the rows, emptied.
        p.page->loadDocument(loadedApplication(doc, listOf(1)));
        EXPECT_EQ(p.list().rowCount(), c.rows);
        // Row 2 lies past the single document just loaded; text left over from the longer list
        // would show here.
        EXPECT_EQ(p.list().cell(2, 1), QString());
    }
    CheckApplyUnderTest p;
    // The number includes the heading row, so the last document row is 14, the one filled next.
    p.list().growTo(15);
    p.list().setCell(14, 1, QStringLiteral("x"));
    p.list().setCell(14, 0, QStringLiteral("14"));
    p.page->clearPage();
    EXPECT_EQ(p.list().rowCount(), 15);
    // Starts below the headings, which must survive the clearing and are checked after the loop.
    for (int r = 1; r < 15; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(p.list().cell(r, c), QString()) << r << "," << c;
    EXPECT_EQ(p.list().cell(0, 1), QStringLiteral("资料名称"));
}

// An edit anywhere renumbers the whole list. A named row gets its row index, so the 9 in row 3
// becomes 3, and a row without a name loses its number, as the 2 in row 2 does.
TEST(CheckApplyPage, EveryEditNumbersTheNamedRowsByTheirPlace) {
    CheckApplyUnderTest p;
    auto& list = p.list();
    list.setCell(1, 1, QStringLiteral("甲"));
    list.setCell(2, 0, QStringLiteral("2"));  // a number and pages, but no name
    list.setCell(2, 2, QStringLiteral("5"));
    list.setCell(3, 0, QStringLiteral("9"));
    list.setCell(3, 1, QStringLiteral("丙"));
    list.setCurrentCell(5, 2);
    // The edit is in row 5, away from the rows whose numbers are wrong, and enters a page count
    // without a name, so row 5 itself stays unnumbered.
    typeAndEnter(list, QStringLiteral("7"));
    QStringList numbers;
    for (int r = 1; r <= 5; ++r)
        numbers << list.cell(r, 0);
    EXPECT_EQ(numbers, (QStringList{"1", "", "3", "", ""}));
    XmlDocument doc;
    const model::Element saved = freshApplication(doc);
    p.page->storeDocument(saved);
    // Rows 2 and 5 have page counts but no name and are left out. The saved numbers are places in
    // the list, so they run 1, 3 and not 1, 2.
    EXPECT_EQ(listItems(saved), (QStringList{"sequencenumber=1|informationname=甲|pagenumber=",
                                             "sequencenumber=3|informationname=丙|pagenumber="}));
    // A blank name counts as a name.
    list.setCurrentCell(6, 1);
    // The name is not trimmed before it is tested, so a single space is enough to number row 6.
    typeAndEnter(list, QStringLiteral(" "));
    EXPECT_EQ(list.cell(6, 0), QStringLiteral("6"));
}

// Enter steps from (1,1) to (1,2) and then to (2,1), passing over column 0, which can't be edited.
TEST(CheckApplyPage, EnterMovesRightThenDownAndAddsARowPastTheLastCell) {
    CheckApplyUnderTest p;
    auto& list = p.list();
    list.setCurrentCell(1, 1);
    typeAndEnter(list, QStringLiteral("a"));
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.currentColumn(), 2);
    typeAndEnter(list, QStringLiteral("4"));
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.currentColumn(), 1);
    list.setCurrentCell(9, 2);
    // At the last cell (9,2) the list grows from 10 to 11 rows, and the current cell becomes
    // (10,1) in the new row.
    QTest::keyClick(&list, Qt::Key_Return);  // without editing
    EXPECT_EQ(list.rowCount(), 11);
    EXPECT_EQ(list.currentRow(), 10);
    EXPECT_EQ(list.currentColumn(), 1);
    list.setCurrentCell(10, 2);
    // The same from an open editor. The typed text must be in (10,2) after the move, so the commit
    // isn't lost when the row is added.
    typeAndEnter(list, QStringLiteral("8"));
    EXPECT_EQ(list.rowCount(), 12);
    EXPECT_EQ(list.currentRow(), 11);
    EXPECT_EQ(list.cell(10, 2), QStringLiteral("8"));
}

TEST(CheckApplyPage, PageCountsTakeDigitsOnly) {
    CheckApplyUnderTest p;
    auto& list = p.list();
    // Unwanted characters are dropped one by one and the rest kept, so a3b4 leaves 34. The last
    // case types into the name column, which has no such filter.
    const struct {
        int column;
        const char* typed;
        const char* kept;
    } cases[] = {{2, "12页", "12"}, {2, "a3b4", "34"}, {2, "-5", "5"}, {1, "第3册-上", "第3册-上"}};
    for (const auto& c : cases) {
        // Enter has moved the current cell on after the previous case, so it is set back each
        // time. The old text needs no clearing, as typeAndEnter selects it before typing.
        list.setCurrentCell(1, c.column);
        typeAndEnter(list, QString::fromUtf8(c.typed));
        EXPECT_EQ(list.cell(1, c.column), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(CheckApplyPage, TelephoneTakesOnlyItsCharactersButShowsALoadedNumberWhole) {
    CheckApplyUnderTest p;
    auto* phone = p.get<QLineEdit>("EDfinatelephone");
    // A key the field does not take is dropped; a paste is taken whole or refused whole.
    const struct {
        const char* typed;
        const char* pasted;
        const char* kept;
    } typing[] = {{"12a3", "", "123"}, {"", "12a3", ""},          {"", "022-8765 4321", ""},
                  {"", "(022)1", ""},   {"", "022-87654321\n", "022-87654321"}, {"139-0000", "", "139-0000"}};
    for (const auto& t : typing) {
        // Emptied for each case, so that a refused paste is seen as an empty field and not as the
        // text of the case before.
        phone->clear();
        typeText(phone, QString::fromUtf8(t.typed));
        // An empty entry means that the case has no paste.
        if (*t.pasted) {
            QApplication::clipboard()->setText(QString::fromUtf8(t.pasted));
            QTest::keyClick(phone, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(phone->text(), QString::fromUtf8(t.kept)) << t.typed << t.pasted;
    }
    XmlDocument doc;
    // Loading bypasses the filter: brackets, spaces and the extension are shown and, further down,
    // stored unchanged, so opening and saving an old document does not lose its number.
    p.page->loadDocument(loadedApplication(doc, "<finatelephone>(022)8765-4321 转 8</finatelephone>"));
    EXPECT_EQ(p.text("EDfinatelephone"), QStringLiteral("(022)8765-4321 转 8"));
    XmlDocument out;
    const model::Element saved = freshApplication(out);
    p.page->storeDocument(saved);
    EXPECT_EQ(saved.textOf("finatelephone"), QStringLiteral("(022)8765-4321 转 8"));
}

TEST(CheckApplyPage, TheFormOfAcceptanceTakesOnlyItsItem) {
    CheckApplyUnderTest p;
    auto* combo = p.get<QComboBox>("CBfinacheckform");
    // Goes to the combo box's inner line edit, where its typed text arrives. A text that can't
    // become the item is refused.
    typeText(combo->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(combo->currentText(), QString());
    QApplication::clipboard()->setText(QStringLiteral("会议评审验收"));  // pasted whole, it is the item
    QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), QStringLiteral("会议评审验收"));
    XmlDocument doc;
    // This text is not among the items, yet loading must not replace or empty it.
    p.page->loadDocument(loadedApplication(doc, "<finacheckform>函审验收</finacheckform>"));
    EXPECT_EQ(p.text("CBfinacheckform"), QStringLiteral("函审验收"));  // a loaded text stays
}

TEST(CheckApplyPage, EveryChangeByTheUserMarksTheDocumentModified) {
    CheckApplyUnderTest p;
    // The actions run in order on one page and capture it by reference, so later ones see what
    // earlier ones entered.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"edit", [&] { typeText(p.get<QWidget>("EDfinatitle"), QStringLiteral("t")); }},
        {"telephone", [&] { typeText(p.get<QWidget>("EDfinatelephone"), QStringLiteral("1")); }},
        {"period", [&] { typeText(p.get<QWidget>("MEfinabegindate"), QStringLiteral("2")); }},
        {"memo", [&] { typeText(p.get<QWidget>("MMfinaProjectInfo"), QStringLiteral("m")); }},
        {"check box", [&] { p.get<QCheckBox>("CHBfinacrossproject")->click(); }},
        {"date",  // the year chosen, then stepped
         [&] {
             QTest::keyClick(p.get<QWidget>("DTfinadate"), Qt::Key_Left);
             QTest::keyClick(p.get<QWidget>("DTfinadate"), Qt::Key_Up);
         }},
        {"combo box",
         [&] {
             auto* combo = p.get<QComboBox>("CBfinacheckform");
             combo->setCurrentIndex(0);
             // Qt emits textActivated for a choice made by the user, not for setCurrentIndex, so
             // the signal is sent by hand to act as that choice.
             emit combo->textActivated(combo->itemText(0));
         }},
        {"list",
         [&] {
             p.list().setCurrentCell(1, 1);
             typeAndEnter(p.list(), QStringLiteral("d"));
         }},
    };
    for (const auto& c : changes) {
        // A new spy for each action makes every one prove its own report. One action may report
        // more than once, hence at least 1.
        QSignalSpy modified(p.page.get(), &DocumentPage::modified);
        c.change();
        EXPECT_GE(modified.count(), 1) << c.what;
    }
    // Clearing, loading and storing are no changes of the user's.
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    XmlDocument doc;
    // The items, title and short date would all alter fields, so a handler that took loading for
    // user input would be counted here.
    p.page->loadDocument(loadedApplication(doc, listOf(3) + "<finatitle>t</finatitle><finadate>2014-1-1</finadate>"));
    p.page->storeDocument(freshApplication(doc));
    p.page->clearPage();
    EXPECT_EQ(modified.count(), 0);
}

TEST(CheckApplyPage, ClearingEmptiesTheFieldsAndDatesTheApplicationToday) {
    // Stays fixed until after clearPage, because clearing reads the day again; released earlier,
    // the date field would show the real one.
    Clock::setTodayForTests(QDate(2015, 5, 6));
    CheckApplyUnderTest p;
    QSignalSpy firstPanel(p.page.get(), &DocumentPage::firstPanelRequested);
    fillEveryField(*p.page);
    p.page->clearPage();
    Clock::setTodayForTests(QDate());
    // Clearing must also ask once for the first panel to be shown; filling the fields must not.
    EXPECT_EQ(firstPanel.count(), 1);
    for (const CheckField& f : kCheckFields) {
        // Not every cleared field reads as empty: the box gives n, the masked edits give their
        // blanks with the hyphen left standing, and the date gives the fixed day.
        const QString expected = f.kind == CheckKind::Check    ? QStringLiteral("n")
                                 : f.kind == CheckKind::Masked ? QStringLiteral("    -  ")
                                 : f.kind == CheckKind::Date   ? QStringLiteral("2015-05-06")
                                                               : QString();
        EXPECT_EQ(p.text(f.control), expected) << f.control;
    }
}

TEST(CheckApplyPage, TheViewerShowsEveryFieldReadOnly) {
    CheckApplyUnderTest p;
    p.page->setViewerMode(true);
    // These can be made read-only and stay enabled. The property is read by name because an edit
    // and a memo have no common class with isReadOnly; a widget without it would yield false and
    // fail.
    for (const char* name : {"EDfinatitle", "MEfinabegindate", "MMfinaProjectInfo"}) {
        const QWidget* w = p.get<QWidget>(name);
        EXPECT_TRUE(w->property("readOnly").toBool()) << name;
    }
    // These are disabled instead. The subject edit is read-only even outside the viewer, so that
    // state alone would not show the mode.
    for (const char* name : {"CBfinacheckform", "CHBfinacrossproject", "DTfinadate", "EDfinasubject1", "GridfinaInformationList"})
        EXPECT_FALSE(p.get<QWidget>(name)->isEnabled()) << name;
    p.page->setViewerMode(false);
    EXPECT_FALSE(p.get<QLineEdit>("EDfinatitle")->isReadOnly());
    // Leaving the viewer must restore each field's own state, not make every edit writable: the
    // subject stays read-only while the title can be edited again.
    EXPECT_TRUE(p.get<QLineEdit>("EDfinasubject1")->isReadOnly());
    EXPECT_TRUE(p.list().isEnabled());
}

}  // namespace
