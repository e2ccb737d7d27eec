// Dates typed as digits alone, into masked fields and date pickers entered however the user
// enters them: Tab, Shift+Tab, Enter from the field before, a click, a further click, or a
// check's message that puts the focus there. The digits fill the field from its start; entered
// by the keys, the first digit replaces what the field held.
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

enum class Entry { Tab, Backtab, Enter, Click, FurtherClick };

const char* nameOf(Entry entry) {
    switch (entry) {
    case Entry::Tab: return "Tab";
    case Entry::Backtab: return "Shift+Tab";
    case Entry::Enter: return "Enter";
    case Entry::Click: return "a click";
    case Entry::FurtherClick: return "a further click";
    }
    return "";
}

class KeyboardDates : public KeyboardWindow {
protected:
    // The text of a masked field or a date picker as the document will hold it.
    QString shown(const char* control) const {
        if (auto* masked = qobject_cast<fields::MaskedEdit*>(child(control)))
            return masked->maskedText();
        return qobject_cast<fields::DatePicker*>(child(control))->dateText();
    }
    // The text box of a control, where the mouse clicks.
    QLineEdit* textBox(const char* control) const {
        QWidget* w = child(control);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit;
        return w->findChild<QLineEdit*>();
    }
    void clickAt(const char* control, int x) {
        QLineEdit* box = textBox(control);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
        keyboard::settle();
    }
    void enter(Entry entry, const char* neighbour, const char* control) {
        switch (entry) {
        case Entry::Tab:
        case Entry::Enter:
        case Entry::Backtab:
            child(neighbour)->setFocus(Qt::OtherFocusReason);
            keyboard::settle();
            keyboard::press(entry == Entry::Tab     ? Qt::Key_Tab
                            : entry == Entry::Enter ? Qt::Key_Return
                                                    : Qt::Key_Backtab,
                            entry == Entry::Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case Entry::Click: clickAt(control, textBox(control)->width() - 4); break;  // beyond the digits
        case Entry::FurtherClick:
            clickAt(control, textBox(control)->width() - 4);
            clickAt(control, textBox(control)->fontMetrics().horizontalAdvance(QStringLiteral("20")) + 4);  // inside the year
            break;
        }
    }
};

TEST_F(KeyboardDates, DigitsTypedFillTheFieldFromItsStart) {
    const struct {
        const char* document;
        const char* control;
        const char* before;  // the field Tab or Enter leaves for it
        const char* after;   // the field Shift+Tab leaves for it
        const char* typed;
        const char* expected;
    } cases[] = {
        {"A2", "FMEapplydate", "EDchargedept", nullptr, "20190120", "2019-01-20"},
        {"A2", "FMEapplydate", "EDchargedept", nullptr, "2019-01-20", "2019-01-20"},
        {"A2", "EDdegreeyear", nullptr, nullptr, "2016", "2016"},
        {"N33", "MEfinabegindate", nullptr, "MEfinaenddate", "201803", "2018-03"},
        {"P2", "MEMidBegindate", "CBoxMidKind", "MEMidEnddate", "202510", "2025-10"},
        {"P2", "DTMiddate", "EDMidTel", nullptr, "20190120", "2019-01-20"},
        {"N33", "DTfinadate", nullptr, nullptr, "20190120", "2019-01-20"},
    };
    for (const auto& c : cases)
        for (const Entry entry : {Entry::Tab, Entry::Backtab, Entry::Enter, Entry::Click, Entry::FurtherClick}) {
            const bool byKey = entry == Entry::Tab || entry == Entry::Enter;
            if ((byKey && !c.before) || (entry == Entry::Backtab && !c.after))
                continue;
            if (entry == Entry::FurtherClick && !qobject_cast<fields::DatePicker*>(child(c.control)) && window)
                continue;
            SCOPED_TRACE(std::string(c.control) + " entered by " + nameOf(entry) + ", typed " + c.typed);
            newDocument(c.document);
            enter(entry, entry == Entry::Backtab ? c.after : c.before, c.control);
            ASSERT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
            keyboard::type(str(c.typed));
            EXPECT_EQ(shown(c.control), str(c.expected));
            EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        }
}

// A masked field entered by a page move or by Tab takes the key typed next as its new text, as
// a line field does: one digit is the whole of it, never written over the year it held; Ctrl+Z
// gives that back.
TEST_F(KeyboardDates, AKeyReplacesAMaskedFieldEnteredByAPageMoveOrTab) {
    newDocument("A2");
    const QString first = shown("EDyear1"), second = shown("EDyear2");
    ASSERT_EQ(first.trimmed().size(), 4);
    ASSERT_EQ(second.trimmed().size(), 4);
    for (int page = 0; page < 4 && keyboard::focusedName() != QLatin1String("EDyear1"); ++page)
        menukeys::command({Qt::Key_V, Qt::Key_L});  // 视图 → 下一页
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDyear1"));
    keyboard::type(QStringLiteral("9"));
    EXPECT_EQ(shown("EDyear1"), QStringLiteral("9   "));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown("EDyear1"), first);

    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDyear2"));
    keyboard::type(QStringLiteral("9"));
    EXPECT_EQ(shown("EDyear2"), QStringLiteral("9   "));
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    keyboard::type(QStringLiteral("2019"));
    EXPECT_EQ(shown("EDyear1"), QStringLiteral("2019"));
}

// The check's message puts the focus into the field to correct: the digits typed go in.
TEST_F(KeyboardDates, DigitsTypedAfterACheckGoIntoTheFieldItFocused) {
    newDocument("A2");
    qobject_cast<fields::MaskedEdit*>(child("EDdegreeyear"))->setMaskedText(QString());
    EXPECT_EQ(run("I1"), QStringList{str("毕业年份必须填写")});
    keyboard::settle();
    ASSERT_TRUE(hasFocus("EDdegreeyear"));
    keyboard::type(QStringLiteral("2011"));
    EXPECT_EQ(shown("EDdegreeyear"), QStringLiteral("2011"));
}

}  // namespace
