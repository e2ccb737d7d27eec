// The application page against its description: every control with its kind, caption,
// byte limit, state and element, the combo items, and the orders of reading and writing.
#include "ApplyPageExpected.h"
#include "ApplyPageSupport.h"
#include "BehaviourTables.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using expected::Kind;

// Texts in the expected tables are UTF-8 literals and are converted here before they are compared
// with Qt strings. A null pointer gives a null QString, which equals an empty one.
QString str(const char* text) { return QString::fromUtf8(text); }

// The names carry their namespace because QObject::inherits compares them with the names in the
// meta-object; a subclass passes too. A Kind without a case ends at "", which no widget inherits,
// so its row fails.
const char* className(Kind kind) {
    switch (kind) {
    case Kind::Edit: return "fields::GbkLineEdit";
    case Kind::Memo: return "fields::GbkMemo";
    case Kind::Combo: return "QComboBox";
    case Kind::Masked: return "fields::MaskedEdit";
    case Kind::Check: return "fields::YesNoCheckBox";
    case Kind::Label: return "QLabel";
    case Kind::Grid: return "fields::StringGrid";
    }
    return "";
}

// The text of the labels that caption a control (a check box carries its own).
QString captionOf(const ApplyPage& page, QWidget* control) {
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->text();
    // Labels belong to a control through their buddy, not through their position. Several can
    // share one control, hence the join; none at all gives an empty string.
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->buddy() == control)
            texts << label->text();
    return texts.join(u'|');
}

// The pieces of the expected caption appear in order, and nothing else is shown beside
// them but blanks, a colon and, at the end of a memo's caption, the note on its limit
// ("（限150字）", "（此栏限定150字）").
bool captionMatches(const QString& shown, const char* expectedPieces) {
    // The $ ties the note to the end of the shown text. A bracket that is part of the caption
    // stays, such as "（项目完成时可达到的阶段，具体技术成果等）", which has no 字 before its closing mark.
    static const QRegularExpression limitNote(QStringLiteral("（[^（）]*限[^（）]*字）$"));
    QString rest = shown;
    rest.remove(limitNote);
    qsizetype from = 0;
    for (const QString& piece : str(expectedPieces).split(u'|')) {
        const qsizetype at = rest.indexOf(piece, from);
        if (at < 0)
            return false;
        // Cutting a piece out moves the text behind it to the same position, so the next search
        // starts there and a piece out of order is not found. With "指南代码名称：" the first piece is
        // cut at 0, "名称：" is then found at 0, and nothing is left.
        rest.remove(at, piece.size());
        from = at;
    }
    // The bar is allowed among the leftovers because captionOf puts it between labels.
    for (QChar c : rest)
        if (!c.isSpace() && c != u'：' && c != u':' && c != u'|')
            return false;
    return true;
}

TEST(ApplyPageControls, EachHasItsKindCaptionLimitAndState) {
    PageUnderTest p;
    for (const expected::Control& e : expected::kControls) {
        auto* w = p.page->findChild<QWidget*>(str(e.name));
        // An ASSERT, since the lines below dereference w: a missing control ends the test instead
        // of crashing it.
        ASSERT_NE(w, nullptr) << e.name;
        EXPECT_TRUE(w->inherits(className(e.kind))) << e.name << " is " << w->metaObject()->className();
        if (auto* edit = qobject_cast<fields::GbkLineEdit*>(w)) {
            EXPECT_EQ(edit->maxBytes(), e.maxBytes) << e.name;
        }
        if (auto* memo = qobject_cast<fields::GbkMemo*>(w)) {
            EXPECT_EQ(memo->maxBytes(), e.maxBytes) << e.name;
        }
        if (auto* masked = qobject_cast<fields::MaskedEdit*>(w)) {
            EXPECT_EQ(masked->mask(), str(e.mask)) << e.name;
        }
        // Read-only is asked only of widgets derived from QLineEdit, so RO on a combo row would go
        // unnoticed here.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->isReadOnly(), (e.flags & expected::RO) != 0) << e.name;
        }
        // isEnabled is also false when a parent is disabled, so a row without Off needs enabled
        // ancestors as well.
        EXPECT_EQ(w->isEnabled(), (e.flags & expected::Off) == 0) << e.name;
        if (e.caption) {
            const QString shown = captionOf(*p.page, w);
            EXPECT_TRUE(captionMatches(shown, e.caption)) << e.name << ": " << shown.toStdString();
        }
    }
}

// Goes the other way, from the widgets back to the tables, so a field added to the page without a
// row fails. Labels and grids are not collected, and an extra one passes unnoticed.
TEST(ApplyPageControls, NoDataControlIsLeftOut) {
    PageUnderTest p;
    QSet<QString> listed;
    for (const expected::Control& e : expected::kControls)
        listed.insert(str(e.name));
    // The hidden editors of grid cells hold nothing of their own.
    for (const behaviour::CellChoice& c : behaviour::kCellChoices)
        listed.insert(str(c.name));
    // Let through by name, as kControls has no row for it.
    listed.insert(QStringLiteral("Memo1"));
    QList<QWidget*> fields;
    for (auto* w : p.page->findChildren<fields::GbkLineEdit*>())
        fields << w;
    for (auto* w : p.page->findChildren<fields::MaskedEdit*>())
        fields << w;
    for (auto* w : p.page->findChildren<fields::GbkMemo*>())
        fields << w;
    for (auto* w : p.page->findChildren<fields::YesNoCheckBox*>())
        fields << w;
    for (auto* w : p.page->findChildren<QComboBox*>())
        fields << w;
    for (QWidget* w : fields)
        EXPECT_TRUE(listed.contains(w->objectName())) << w->objectName().toStdString();
}

TEST(ApplyPageControls, CombosOfferTheirItemsInOrder) {
    PageUnderTest p;
    const auto itemsOf = [&](const char* name) {
        QStringList items;
        auto* combo = p.page->findChild<QComboBox*>(str(name));
        // A combo that is not found gives an empty list, so the comparison fails and names it
        // instead of dereferencing null.
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    };
    for (const expected::ComboItems& c : expected::kComboItems) {
        QStringList want;
        for (const char* item : c.items)
            want << str(item);
        EXPECT_EQ(itemsOf(c.combo), want) << c.combo;
    }
    const QStringList enroll = itemsOf("CBoxEnroll");
    ASSERT_EQ(enroll.size(), expected::kEnrollCount);
    // Only the last three of the 21 items are spelled out, and 21 - 3 = 18 is the index of the
    // first of them. The size is asserted before, so a list of another length stops there.
    EXPECT_EQ(enroll.mid(18), (QStringList{str(expected::kEnrollTail[0]), str(expected::kEnrollTail[1]),
                                           str(expected::kEnrollTail[2])}));
}

// The background a field shows: a value label's own fill, an input's base.
QColor shownBackground(const QWidget* w) {
    // A label that does not fill its background gives an invalid QColor, which never equals the
    // grey.
    if (qobject_cast<const QLabel*>(w))
        return w->autoFillBackground() ? w->palette().color(w->backgroundRole()) : QColor();
    // The colour group is named outright, so the result does not depend on whether the window is
    // active.
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

bool isInput(Kind kind) { return kind == Kind::Edit || kind == Kind::Masked || kind == Kind::Memo || kind == Kind::Combo; }

// Every field the user cannot type into looks like a disabled one, in every mode.
TEST(ApplyPageControls, ReadOnlyFieldsShareOneGreyedLook) {
    PageUnderTest p;
    // Read once, before any change of mode, so viewer mode is held to the same colour as a
    // disabled field while editing.
    const QColor grey = shownBackground(p.page->control(QStringLiteral("EDacceptID")));  // disabled
    const auto checkOwnStates = [&](const char* mode) {
        for (const expected::Control& e : expected::kControls) {
            if (!isInput(e.kind) && e.kind != Kind::Label)
                continue;
            const bool readOnly = e.kind == Kind::Label || (e.flags & (expected::RO | expected::Off)) != 0;
            // Comparing two booleans catches both errors: a read-only field that is not grey and
            // an editable one that is.
            EXPECT_EQ(shownBackground(p.page->control(str(e.name))) == grey, readOnly) << mode << " " << e.name;
        }
    };
    checkOwnStates("editing");
    p.page->setViewerMode(true);
    for (const expected::Control& e : expected::kControls) {
        // Check boxes take part here although checkOwnStates passes over them; grids are left out
        // of both.
        if (isInput(e.kind) || e.kind == Kind::Label || e.kind == Kind::Check) {
            EXPECT_EQ(shownBackground(p.page->control(str(e.name))), grey) << "viewer " << e.name;
        }
    }
    p.page->setViewerMode(false);
    // Leaving viewer mode must bring back each field's own look: EDtitle loses the grey again,
    // while EDkind, marked RO, keeps it.
    checkOwnStates("editing again");
}

// Where a widget stands on the page.
QRect placeOf(const QWidget* w, const QWidget* page) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

TEST(ApplyPageControls, HintsAreTooltipsAndUnitsStandRightAfterTheirControl) {
    PageUnderTest p;
    p.page->resize(652, 700);
    // isVisible is false for the children of a hidden page, so the search for units below needs
    // the page shown.
    p.page->show();
    const QList<QLabel*> labels = p.page->findChildren<QLabel*>();
    for (const expected::Tip& tip : expected::kTips) {
        auto* w = p.page->findChild<QWidget*>(str(tip.control));
        ASSERT_NE(w, nullptr) << tip.control;
        EXPECT_EQ(w->toolTip(), str(tip.text)) << tip.control;
        for (QLabel* label : labels) {
            EXPECT_FALSE(label->text().contains(str(tip.text))) << tip.control << " shows its hint as text";
        }
    }
    for (const expected::Unit& unit : expected::kUnits) {
        auto* w = p.page->findChild<QWidget*>(str(unit.control));
        ASSERT_NE(w, nullptr) << unit.control;
        const QRect control = placeOf(w, p.page.get());
        // QRect::right() is left + width - 1: a control at x 100 and 50 wide ends at 149, so its
        // unit may start from 149 to 165. The place matters as much as the text, because 年 stands
        // after four controls.
        const bool besideIt = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            const QRect at = placeOf(label, p.page.get());
            return label->text() == str(unit.text) && label->isVisible() && at.left() >= control.right() &&
                   at.left() - control.right() <= 16 && std::abs(at.center().y() - control.center().y()) <= 6;
        });
        EXPECT_TRUE(besideIt) << unit.control << " lacks \"" << unit.text << "\" right after it";
    }
}

// A value for each text element that its control can show as it is.
QString valueFor(const expected::Control& e) {
    const QString element = str(e.element);
    switch (e.kind) {
    case Kind::Check: return QStringLiteral("y");
    case Kind::Masked: {
        // Keyed by element, with an entry for each Masked row of kControls; a new row without one
        // would get an empty value.
        static const QMap<QString, QString> dates = {
            {"applydate", "2014-09-30"}, {"begindate", "2015-05"}, {"enddate", "2018-02"}, {"birthday", "1985-06"},
            {"degreeyear", "2010"},      {"aunit", "2021"},        {"bunit", "2022"},      {"cunit", "2023"},
            {"dunit", "2024"}};
        return dates.value(element);
    }
    case Kind::Combo:
        // The second item is taken, so a combo that merely stayed on its first one is noticed.
        // CBoxEnroll has no row here and gets the value after the loop.
        for (const expected::ComboItems& c : expected::kComboItems)
            if (QLatin1String(c.combo) == QLatin1String(e.name))
                return str(c.items[1]);
        return str(expected::kEnrollTail[1]);
    default: break;
    }
    if (const behaviour::Filtered* f = behaviour::filteredIn(behaviour::kApplyFiltered, e.name))
        return str(behaviour::keptValue(f->keeps));  // what the field's filter keeps whole
    // The three pairs that the page keeps equal get one value each.
    static const QMap<QString, QString> twins = {
        {"unitadd", "address"}, {"unitpostcode", "postcode"}, {"unitphone", "telephone"}};
    // EDaddress and EDunitadd both get 值-address; with two values, keeping the pair equal would
    // overwrite one and its comparison would fail. Other elements carry their own name, so a
    // mix-up between two fields shows.
    return QStringLiteral("值-") + twins.value(element, element);
}

bool isPlainText(const expected::Control& e) {
    if (!e.element || e.kind == Kind::Grid)
        return false;
    // The first three are each shared by several controls, so one value per control cannot
    // describe them. The version is put into the sheet by hand in the test below.
    for (const char* special : {"keywords", "annex", "preimburse", "version"})
        if (QLatin1String(e.element) == QLatin1String(special))
            return false;
    return true;
}

TEST(ApplyPageControls, EachElementLoadsIntoItsControlAndIsStoredFromIt) {
    PageUnderTest p;
    XmlDocument doc;
    QByteArray xml = "<applySheet><version>4</version>";
    // Values enter the XML unescaped, so valueFor must not return text with < or & in it.
    for (const expected::Control& e : expected::kControls)
        if (isPlainText(e))
            xml += "<" + QByteArray(e.element) + ">" + valueFor(e).toUtf8() + "</" + QByteArray(e.element) + ">";
    p.page->loadDocument(loadedSheet(doc, xml + "</applySheet>"));
    for (const expected::Control& e : expected::kControls) {
        if (isPlainText(e)) {
            EXPECT_EQ(p.text(e.name), valueFor(e)) << e.name;
        }
    }
    EXPECT_EQ(p.text("LVersion1"), QStringLiteral("4"));

    // Storing goes to a separate sheet, so a value still present in the loaded one cannot pass for
    // a stored one.
    XmlDocument out;
    const apply::ApplySheet written = freshSheet(out);
    p.page->storeDocument(written);
    for (const expected::Control& e : expected::kControls) {
        if (isPlainText(e)) {
            EXPECT_EQ(written.textOf(e.element), valueFor(e)) << e.element;
        }
    }
    EXPECT_EQ(written.textOf("version"), QStringLiteral("4"));
}

// The root starts empty, so each child found afterwards was made by reading, in the order of
// reading, with yuanxi first.
TEST(ApplyPageControls, ReadingCreatesTheMissingElementsInLoadOrder) {
    PageUnderTest p;
    XmlDocument doc;
    const apply::ApplySheet sheet = loadedSheet(doc, "<applySheet/>");
    p.page->loadDocument(sheet);
    QStringList read;
    // Names in kLists are dropped because reading them creates nothing; preimburse is not among
    // them and stays expected. strcmp compares the texts, as equal literals need not share an
    // address.
    for (const char* element : expected::kLoadOrder)
        if (std::find_if(std::begin(expected::kLists), std::end(expected::kLists),
                         [&](const char* list) { return std::strcmp(list, element) == 0; }) == std::end(expected::kLists))
            read << str(element);
    EXPECT_EQ(childNames(sheet), read);
}

}  // namespace
