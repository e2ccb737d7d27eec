// Typing a date into a date picker after a click into it, as after Tab.
#include "pages/fields/DatePicker.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A picker in a shown window beside another field that has the focus first.
class DatePickerTyping : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        picker = new fields::DatePicker(&window);
        layout->addWidget(before);
        layout->addWidget(picker);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QApplication::processEvents();
    }
    void clickText() {
        QLineEdit* edit = picker->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
        QApplication::processEvents();
    }

    QWidget window;
    QLineEdit* before = nullptr;
    fields::DatePicker* picker = nullptr;
};

TEST_F(DatePickerTyping, DigitsTypedAfterAClickSetTheDate) {
    const struct {
        const char* shown;  // "" for an empty picker
        const char* typed;
        QDate expected;
    } cases[] = {
        {"", "20150601", QDate(2015, 6, 1)},
        {"2023-11-20", "20150601", QDate(2015, 6, 1)},
        {"2023-11-20", "2015-06-01", QDate(2015, 6, 1)},
        {"2023-11-20", "2015/6/1", QDate(2015, 6, 1)},
        {"", "2015.06.01", QDate(2015, 6, 1)},
    };
    for (const auto& c : cases) {
        before->setFocus();
        QApplication::processEvents();
        picker->setDateText(QString::fromLatin1(c.shown));
        QSignalSpy edited(picker, &fields::DatePicker::userEdited);
        clickText();
        ASSERT_TRUE(picker->hasFocus()) << c.shown;
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // a part typed short counts on leaving
        EXPECT_EQ(picker->dateText(), c.expected.toString(Qt::ISODate)) << c.shown << " + " << c.typed;
        EXPECT_FALSE(edited.isEmpty()) << c.shown;
    }
}

TEST_F(DatePickerTyping, TypingAfterTabStillWorks) {
    for (const char* shown : {"2023-11-20", ""}) {
        before->setFocus();
        picker->setDateText(QString::fromLatin1(shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(picker->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20150601"));
        EXPECT_EQ(picker->dateText(), QStringLiteral("2015-06-01")) << shown;
    }
}

TEST_F(DatePickerTyping, AFurtherClickChangesThePartItHits) {
    picker->setDateText(QStringLiteral("2023-11-20"));
    clickText();
    QLineEdit* edit = picker->findChild<QLineEdit*>();
    // The day: the last two characters of the text.
    const int dayAt = edit->fontMetrics().horizontalAdvance(QStringLiteral("2023-11-2"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(dayAt + 4, edit->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(picker->currentSection(), QDateTimeEdit::DaySection);
}

// Left and Right choose the part; Up and Down step it within its own range, once a part was
// chosen: the day of a month too short for it is the month's last.
TEST_F(DatePickerTyping, ArrowsStepOnlyThePartChosen) {
    const struct {
        const char* shown;
        std::vector<Qt::Key> keys;
        const char* expected;
    } cases[] = {
        {"2014-06-30", {Qt::Key_Down}, "2013-06-30"},  // the year, selected as Tab entered
        {"2014-06-30", {Qt::Key_Left, Qt::Key_Down}, "2013-06-30"},
        {"2014-06-30", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, "2014-06-30"},  // no 31st: the month stays
        {"2014-06-01", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, "2014-06-01"},
        {"2014-12-15", {Qt::Key_Right, Qt::Key_Up}, "2014-12-15"},  // no 13th month: the year stays
        {"2014-01-31", {Qt::Key_Right, Qt::Key_Up}, "2014-02-28"},
        {"2014-06-15", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}, "2014-05-15"},
        {"", {Qt::Key_Left, Qt::Key_Up}, ""},  // nothing to step
    };
    for (const auto& c : cases) {
        before->setFocus();
        picker->setDateText(QString::fromLatin1(c.shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(picker->hasFocus());
        for (const Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(picker->dateText(), QString::fromLatin1(c.expected)) << c.shown << " " << c.keys.size();
    }
}

// A date deleted and typed again is taken, in a page's picker and in a record's.
TEST_F(DatePickerTyping, ADateDeletedAndTypedAgainIsTaken) {
    for (const bool mayHoldNoDate : {false, true}) {
        picker->setMayHoldNoDate(mayHoldNoDate);
        before->setFocus();
        picker->setDateText(QStringLiteral("2023-11-20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20150601"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(picker->dateText(), QStringLiteral("2015-06-01")) << mayHoldNoDate;
    }
}

// A picker that is the first control of its window to get the focus (no control of the window
// had it before, so no visit of it began): a digit it refuses brings back the date shown before
// the typing, never a blank date.
TEST(DatePickerFirstFocused, KeepsItsDateOnARefusedDigit) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    for (const char* typed : {"201513", "2015" "0230"}) {  // no 13th month; no 30th of February
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* picker = new fields::DatePicker(&window);
        layout->addWidget(picker);
        layout->addWidget(new QLineEdit(&window));
        picker->setDateText(QStringLiteral("2023-11-20"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        ASSERT_TRUE(picker->hasFocus());
        dialogs.shown.clear();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QApplication::processEvents();
        EXPECT_EQ(picker->dateText(), QStringLiteral("2023-11-20")) << typed;
        EXPECT_EQ(dialogs.messageTexts(), QStringList{fields::noSuchDateMessage()}) << typed;
    }
}

}  // namespace
