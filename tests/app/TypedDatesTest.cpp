// What a typed date leaves in the document: a month or day that does not exist is refused
// wherever it is typed (a field without a rule of its own, a grid's date column, a record
// dialog), and a date picker that shows no date stores none.
#include "KeyedDocument.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/records/RecordGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kNoSuchDate = str("填写的日期不存在，请重新填写！");

class TypedDates : public KeyedDocument {
protected:
    void focusInto(const char* control) {
        child(control)->setFocus(Qt::TabFocusReason);
        keyboard::settle();
    }
    // Types into a field; "" picks a list's first item with the arrow key.
    static void fill(QDialog* dialog, const char* control, const char* text) {
        dialog->findChild<QWidget*>(QString::fromLatin1(control))->setFocus(Qt::TabFocusReason);
        keyboard::settle();
        if (*text)
            keyboard::type(str(text));
        else
            keyboard::press(Qt::Key_Down);
    }
    static void clearPicker(QDialog* dialog, const char* picker) {
        dialog->findChild<QWidget*>(QString::fromLatin1(picker))->setFocus(Qt::TabFocusReason);
        keyboard::settle();
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::press(Qt::Key_Delete);
    }
};

// The acceptance application's period has no rule of its own: a 13th month stops the save,
// names the field and puts the focus there.
TEST_F(TypedDates, AFieldWithoutARuleRefusesAMonthThatDoesNotExist) {
    const struct {
        const char* control;
        const char* typed;
        const char* message;
    } cases[] = {
        {"MEfinaenddate", "201813", "终止时间格式填写错误！"},
        {"MEfinabegindate", "201800", "起始时间格式填写错误！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        newDocument("N33");
        for (const auto& [name, text] : {std::pair{"EDfinatitle", "水质监测"}, {"EDfinaunitID", "14JCQNJC08600"},
                                         {"EDfinaunit", "海滨大学"}, {"EDfinaapplyer", "王喆"},
                                         {"EDfinacounit", "无"}, {"EDfinatelephone", "022-27401234"}})
            qobject_cast<QLineEdit*>(child(name))->setText(str(text));
        focusInto("CBfinacheckform");
        keyboard::type(str("会\n"));
        focusInto(c.control);
        keyboard::type(str(c.typed));
        const QString zip = out.filePath(QStringLiteral("accept.zip"));
        saveInto(zip, true);
        EXPECT_EQ(dialogs->messageTexts().value(0), str(c.message));  // then that the save failed
        EXPECT_FALSE(QFile::exists(zip));
        EXPECT_TRUE(hasFocus(c.control));
    }
}

// A grid's date column refuses a day or month that does not exist as Enter ends the edit, and
// the cell gets back the date it had; a date that exists is taken.
TEST_F(TypedDates, AGridsDateColumnRefusesADateThatDoesNotExist) {
    const struct {
        const char* typed;
        const char* kept;
        bool refused;
    } cases[] = {
        {"2019-02-30", "2010-09-01", true},
        {"2019-13-05", "2010-09-01", true},
        {"2019/2/28", "2019-02-28", false},  // stored with "-"
        {"2020-02-29", "2020-02-29", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newDocument("A2");
        fields::StringGrid& abroad = grid("GridAbroad");
        clickCell(abroad, 1, 1);
        dialogs->shown.clear();
        keyboard::type(str(c.typed) + u'\n');
        EXPECT_EQ(abroad.cell(1, 1), str(c.kept));
        EXPECT_EQ(dialogs->messageTexts(), c.refused ? QStringList{kNoSuchDate} : QStringList{});
    }
}

// The annual report's other funding: a 13th month keeps the dialog open with the message.
TEST_F(TypedDates, ARecordDialogRefusesAMonthThatDoesNotExist) {
    newDocument("P2");
    QDialog* dialog = addRecord("GridMidOtherImburse_Add");
    ASSERT_NE(dialog, nullptr);
    fill(dialog, "AfterImburse_name", "国家自然科学基金");
    fill(dialog, "AfterImburse_begindate", "202409");
    fill(dialog, "AfterImburse_enddate", "202513");
    dialog->findChild<QPushButton*>(QStringLiteral("AfterImburse_ok"))->click();
    keyboard::settle();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kNoSuchDate});
    EXPECT_TRUE(dialog->isVisible());
    auto* funding = window->findChild<records::RecordGrid*>(QStringLiteral("GridMidOtherImburse"));
    EXPECT_TRUE(funding->cell(1, 1).isEmpty());
    dialog->reject();
}

// A patent never granted, a meeting without proceedings: the date emptied is stored empty.
TEST_F(TypedDates, APickerShownEmptyStoresNoDate) {
    const struct {
        const char* addButton;
        const char* grid;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* picker;
        int column;
        const char* ok;
    } cases[] = {
        {"GridMidPatent_Add", "GridMidPatent",
         {{"patent_name", "水质监测装置"}, {"patent_inventor", "王喆"}, {"patent_applyer", "海滨大学"},
          {"patent_kind", ""}, {"patent_state", ""}, {"patent_nation", ""}},
         "patent_passdate", 12, "patent_ok"},
        {"GridMidMeeting_Add", "GridMidMeeting",
         {{"Meeting_title", "流域水质"}, {"Meeting_firstauthor", "王喆"}, {"Meeting_authorunit", "海滨大学"},
          {"Meeting_name", "水环境年会"}, {"Meeting_property", ""}},
         "Meeting_publishdate", 14, "Meeting_ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        newDocument("P2");
        QDialog* dialog = addRecord(c.addButton);
        ASSERT_NE(dialog, nullptr);
        for (const auto& [control, text] : c.typed)
            fill(dialog, control, text);
        clearPicker(dialog, c.picker);
        EXPECT_TRUE(dialog->findChild<fields::DatePicker*>(QString::fromLatin1(c.picker))->dateText().isEmpty());
        dialog->findChild<QPushButton*>(QString::fromLatin1(c.ok))->click();
        keyboard::settle();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        ASSERT_FALSE(dialog->isVisible());
        auto* grid = window->findChild<records::RecordGrid*>(QString::fromLatin1(c.grid));
        EXPECT_FALSE(grid->cell(1, 1).isEmpty());
        EXPECT_EQ(grid->cell(1, c.column), QString());
    }
}

}  // namespace
