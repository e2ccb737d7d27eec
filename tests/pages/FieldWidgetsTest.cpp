// The shared field widgets, driven as a user drives them.
#include "GridTyping.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/StringGrid.h"
#include "pages/fields/YesNoCheckBox.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

using namespace fields;

namespace {

const QString ten = QStringLiteral("一二三四五六七八九十");  // 20 GBK bytes

TEST(GbkLineEdit, TypingStopsAtTheByteLimit) {
    struct Case {
        int limit;
        QString typed;
        QString expected;
    } cases[] = {
        {20, ten, ten},                                                // exactly the limit
        {20, ten + u'x', ten},                                         // one byte over
        {5, QStringLiteral("ab中文"), QStringLiteral("ab中")},         // a Chinese character counts 2
        {4, QStringLiteral("abcde"), QStringLiteral("abcd")},
        {0, ten + ten, ten + ten},                                     // no limit
    };
    for (const Case& c : cases) {
        GbkLineEdit edit;
        edit.setMaxBytes(c.limit);
        typeText(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.expected) << c.limit;
    }
}

TEST(GbkLineEdit, PasteIsCutAtTheCursor) {
    GbkLineEdit edit;
    edit.setMaxBytes(6);
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("中文字"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("a中文b"));
}

TEST(GbkLineEdit, LoadedTextIsShownWholeAndMayShrinkNotGrow) {
    GbkLineEdit edit;
    edit.setMaxBytes(4);
    edit.setText(ten);
    EXPECT_EQ(edit.text(), ten);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.text(), ten);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), ten.chopped(1));
}

TEST(GbkMemo, TypingCountsLineBreaksAsTwoBytes) {
    GbkMemo memo;
    memo.setMaxBytes(7);
    QTest::keyClicks(&memo, QStringLiteral("ab"));
    QTest::keyClick(&memo, Qt::Key_Return);
    typeText(&memo, QStringLiteral("中文"));  // 2 + 2 + 2 = 6: the second character no longer fits
    EXPECT_EQ(memo.text(), QStringLiteral("ab\r\n中"));
    EXPECT_EQ(GbkMemo::byteLength(memo.text()), 6);
}

TEST(GbkMemo, PasteIsCutAndLoadedTextKeptWhole) {
    GbkMemo memo;
    memo.setMaxBytes(5);
    QApplication::clipboard()->setText(QStringLiteral("一二三"));
    memo.paste();
    EXPECT_EQ(memo.text(), QStringLiteral("一二"));
    memo.setText(QStringLiteral("one\r\ntwo three"));
    EXPECT_EQ(memo.text(), QStringLiteral("one\r\ntwo three"));
}

TEST(MaskedEdit, TextKeepsBlanksForUntypedPositions) {
    struct Case {
        const char* mask;
        QString typed;
        QString expected;
    } cases[] = {
        {"2999-99", {}, QStringLiteral("2   -  ")},
        {"9999-99", {}, QStringLiteral("    -  ")},
        {"9999", {}, QStringLiteral("    ")},
        {"2999-99-99", {}, QStringLiteral("2   -  -  ")},
        {"2999-99", QStringLiteral("015"), QStringLiteral("2015-  ")},
        {"2999-99", QStringLiteral("01504"), QStringLiteral("2015-04")},
        {"9999", QStringLiteral("20"), QStringLiteral("20  ")},
        {"9999", QStringLiteral("2a0"), QStringLiteral("20  ")},
        {"2999-99-99", QStringLiteral("0150401"), QStringLiteral("2015-04-01")},
    };
    for (const Case& c : cases) {
        MaskedEdit edit(QString::fromLatin1(c.mask));
        EXPECT_EQ(edit.emptyText(), MaskedEdit(QString::fromLatin1(c.mask)).maskedText()) << c.mask;
        edit.setCursorPosition(0);
        typeText(&edit, c.typed);
        EXPECT_EQ(edit.maskedText(), c.expected) << c.mask << " " << c.typed.toStdString();
    }
}

TEST(MaskedEdit, TextSetFromCodeKeepsItsBlanks) {
    MaskedEdit edit(QStringLiteral("2999-99"));
    for (const QString& text : {QStringLiteral("2015-04"), QStringLiteral("2   -  "), QStringLiteral("2 1 -0 ")}) {
        edit.setMaskedText(text);
        EXPECT_EQ(edit.maskedText(), text);
    }
    EXPECT_TRUE(edit.isComplete() == false);
    edit.setMaskedText(QString());
    EXPECT_EQ(edit.maskedText(), QStringLiteral("2   -  "));
    edit.setMaskedText(QStringLiteral("2015-04"));
    EXPECT_TRUE(edit.isComplete());
}

// A loaded date in another form is shown in the mask's form; what the mask cannot show is
// kept as it was, shown as the tooltip over a blank mask, until the user types.
TEST(MaskedEdit, LoadedDatesAreReadWhateverTheirSeparators) {
    struct Case {
        const char* mask;
        const char* loaded;
        const char* shown;   // as the edit shows it, blanks for untyped positions
        const char* stored;  // as a document gets it back
    } cases[] = {
        {"2999-99-99", "2014/9/30", "2014-09-30", "2014-09-30"},
        {"2999-99-99", "2014.9.3", "2014-09-03", "2014-09-03"},
        {"2999-99-99", "2014-09-30", "2014-09-30", "2014-09-30"},
        {"2999-99", "2015/4", "2015-04", "2015-04"},
        {"2999-99", "2015-04-01", "2015-04", "2015-04"},
        {"9999-99", "1985.6", "1985-06", "1985-06"},
        {"9999", "2010/5/1", "2010", "2010"},
        {"9999-99", "1980-0 ", "1980-0 ", "1980-0 "},      // the mask's own form, half typed
        {"2999-99", "", "2   -  ", "2   -  "},
        {"2999-99", "1999-04", "2   -  ", "1999-04"},     // the mask's year starts with 2
        {"2999-99-99", "2014-09", "2014-09-  ", "2014-09-  "},  // typed in part, as documents store it
        {"9999-99", "2015", "2015-  ", "2015-  "},
        {"2999-99", "2025-0", "2025-0 ", "2025-0 "},
        {"9999", "20", "20  ", "20  "},
        {"2999-99-99", "2014-02-30", "2014-02-30", "2014-02-30"},
        {"2999-99-99", "30.9.2014", "2   -  -  ", "30.9.2014"},
        {"9999", "九五年", "    ", "九五年"},
    };
    for (const Case& c : cases) {
        MaskedEdit edit(QString::fromLatin1(c.mask));
        edit.setToolTip(QStringLiteral("own tip"));
        edit.setMaskedText(QString::fromUtf8(c.loaded));
        const QString shown = edit.displayText().replace(u'_', u' ');
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.mask << " " << c.loaded;
        EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.stored)) << c.mask << " " << c.loaded;
        const bool kept = shown != QString::fromUtf8(c.stored);
        EXPECT_EQ(edit.toolTip(), kept ? QString::fromUtf8(c.loaded) : QStringLiteral("own tip")) << c.loaded;
        EXPECT_EQ(edit.isComplete(), !shown.contains(u' ')) << c.loaded;
    }
}

// Documents get what was typed: nothing after the last position typed, nothing at all for an
// untouched field; a kept text as it was.
TEST(MaskedEdit, TypedTextLeavesOutTheMasksRest) {
    const struct {
        const char* mask;
        const char* shown;
        const char* typed;
    } cases[] = {
        {"2999-99", "2   -  ", ""},         {"2999-99", "2025-  ", "2025"},       {"2999-99", "2025-03", "2025-03"},
        {"2999-99", "2025-0 ", "2025-0"},   {"2999-99", "2 1 -  ", "2 1"},        {"9999", "20  ", "20"},
        {"9999-99", "    -  ", ""},         {"0000-00", "    -0 ", "    -0"},    {"2999-99-99", "2014-09-  ", "2014-09"},
        {"9999", "九五年", "九五年"},
    };
    for (const auto& c : cases) {
        MaskedEdit edit(QString::fromLatin1(c.mask));
        edit.setMaskedText(QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.typedText(), QString::fromUtf8(c.typed)) << c.mask << " " << c.shown;
    }
}

TEST(MaskedEdit, TypingReplacesAKeptText) {
    MaskedEdit edit(QStringLiteral("9999"));
    edit.setToolTip(QStringLiteral("own tip"));
    QStringList changes;
    QObject::connect(&edit, &MaskedEdit::maskedTextChanged, [&](const QString& text) { changes << text; });
    edit.setMaskedText(QStringLiteral("九五年"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("九五年")});
    edit.setCursorPosition(0);
    typeText(&edit, QStringLiteral("1"));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("1   "));
    EXPECT_EQ(changes.last(), QStringLiteral("1   "));
    EXPECT_EQ(edit.toolTip(), QStringLiteral("own tip"));
    edit.setMaskedText(QStringLiteral("x"));
    edit.setMaskedText(QString());  // a text set from code ends the keeping too
    EXPECT_EQ(edit.maskedText(), QStringLiteral("    "));
    EXPECT_EQ(edit.toolTip(), QStringLiteral("own tip"));
}

// A masked text given back (what Escape does) is the clerk's edit: the field shows it as
// setMaskedText would, and Ctrl+Z brings back what was typed over it, at once where the text
// is one run from the first position.
TEST(MaskedEdit, ATextGivenBackIsAnEditCtrlZUndoes) {
    const struct {
        const char* held;
        bool oneEdit;
    } cases[] = {
        {"2014-09-30", true}, {"2014-09-  ", true}, {"    -  -  ", true}, {"九五年", true},  // kept as it is
        {"20 4-0 -30", false},  // blanks between digits: a run each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        MaskedEdit edit(QStringLiteral("9999-99-99"));
        const QString held = QString::fromUtf8(c.held);
        edit.setMaskedText(held);
        edit.setCursorPosition(0);
        typeText(&edit, QStringLiteral("1999"));
        const QString typed = edit.maskedText();
        ASSERT_NE(typed, held);
        edit.giveBack(held);
        EXPECT_EQ(edit.maskedText(), held);
        EXPECT_TRUE(edit.isModified());
        for (int i = 0; i < 4 && edit.maskedText() != typed; ++i)
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.maskedText(), typed);
        if (c.oneEdit) {
            edit.giveBack(held);
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(edit.maskedText(), typed);
        }
    }
}

TEST(YesNoCheckBox, OnlyLowerYTicks) {
    YesNoCheckBox box;
    for (const char* text : {"Y", "", "yes", "n"}) {
        box.setValue(QString::fromLatin1(text));
        EXPECT_FALSE(box.isChecked()) << text;
        EXPECT_EQ(box.value(), QStringLiteral("n"));
    }
    box.setValue(QStringLiteral("y"));
    EXPECT_EQ(box.value(), QStringLiteral("y"));
}

// Up and Down step through the list from the item the box shows, also when typing showed it.
TEST(ListedCombo, ArrowsStepOnFromTheItemATypedBeginningShows) {
    QComboBox grade;
    grade.setEditable(true);
    grade.addItems({QString::fromUtf8("国家一等奖"), QString::fromUtf8("国家二等奖"), QString::fromUtf8("省部级一等奖"),
                    QString::fromUtf8("省部级二等奖")});
    grade.setCurrentIndex(-1);
    completeListedText(&grade);
    typeText(grade.lineEdit(), QString::fromUtf8("省"));
    ASSERT_EQ(grade.currentText(), QString::fromUtf8("省部级一等奖"));
    QTest::keyClick(&grade, Qt::Key_Down);
    EXPECT_EQ(grade.currentText(), QString::fromUtf8("省部级二等奖"));
    QTest::keyClick(&grade, Qt::Key_Up);
    QTest::keyClick(&grade, Qt::Key_Up);
    EXPECT_EQ(grade.currentText(), QString::fromUtf8("国家二等奖"));
}

TEST(StringGrid, OpeningTheEditorOnALongCellKeepsItWhole) {
    ScriptedDialogs::install();
    StringGrid grid(1, 2, 1, 0);
    grid.show();
    const QString longText = QString(40000, u'x');
    grid.setCell(1, 0, longText);
    grid.setCurrentCell(1, 0);
    grid.editItem(grid.item(1, 0));
    auto* editor = grid.findChild<GbkLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.cell(1, 0) == longText);
}

TEST(StringGrid, EditorLimitCheckAndFixedCells) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    StringGrid grid(2, 3, 1, 1);
    grid.show();
    grid.setEditorMaxBytes(4);
    grid.setCellCheck([](int, int, const QString& text) { return text == QLatin1String("no") ? QStringLiteral("refused") : QString(); });
    int edits = 0;
    QObject::connect(&grid, &StringGrid::cellEdited, [&] { ++edits; });

    typeIntoCell(grid, 1, 1, QStringLiteral("中文字"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("中文"));
    EXPECT_EQ(edits, 2);  // the cell followed each key the limit let through
    typeIntoCell(grid, 1, 1, QStringLiteral("no"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("中文"));  // a refused text gives the cell its text back
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("refused")});

    EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.item(2, 0)->flags() & Qt::ItemIsEditable);
    grid.growTo(5);
    grid.growTo(2);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cell(4, 1), QString());
    EXPECT_FALSE(grid.item(4, 0)->flags() & Qt::ItemIsEditable);
}

// Arrows and Home/End move among the cells below and beside the headings: a heading never
// becomes the current cell, which the grid's commands and typing would then act on.
TEST(StringGrid, ArrowsNeverMakeAHeadingCurrent) {
    StringGrid grid(3, 4, 1, 1);
    grid.show();
    grid.setCurrentCell(2, 2);
    for (const auto& [key, modifiers, row, column] :
         {std::tuple{Qt::Key_Up, Qt::NoModifier, 1, 2}, std::tuple{Qt::Key_Up, Qt::NoModifier, 1, 2},
          std::tuple{Qt::Key_Left, Qt::NoModifier, 1, 1}, std::tuple{Qt::Key_Left, Qt::NoModifier, 1, 1},
          std::tuple{Qt::Key_End, Qt::ControlModifier, 3, 2}, std::tuple{Qt::Key_Home, Qt::ControlModifier, 1, 1},
          std::tuple{Qt::Key_PageDown, Qt::NoModifier, 3, 1}, std::tuple{Qt::Key_PageUp, Qt::NoModifier, 1, 1},
          std::tuple{Qt::Key_Home, Qt::NoModifier, 1, 1}}) {
        QTest::keyClick(&grid, key, modifiers);
        EXPECT_EQ(grid.currentRow(), row) << key;
        EXPECT_EQ(grid.currentColumn(), column) << key;
    }
}

}  // namespace
