// Date pickers by the keyboard: Tab and Shift+Tab leave a picker at once, Left and Right move
// between its year, month and day, and Up and Down change the part the user is in only once
// the user works in the picker; a Down meant for the next field changes no date. A page's
// picker emptied by the user shows its date again when left, and the file holds that date;
// a record dialog's stays empty and stores no date.
#include "KeyedDocument.h"
#include "pages/fields/DatePicker.h"

#include <QLineEdit>
#include <variant>
#include <vector>

namespace {

class KeyboardDatePickers : public KeyedDocument {
protected:
    fields::DatePicker& picker(const char* name) const {
        auto* p = qobject_cast<fields::DatePicker*>(QApplication::activeModalWidget()
                                                        ? QApplication::activeModalWidget()->findChild<QWidget*>(QString::fromLatin1(name))
                                                        : child(name));
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    void expectFocus(const char* control) const {
        const QWidget* w = QApplication::focusWidget();
        QString name;
        for (; w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_")) {
                name = w->objectName();
                break;
            }
        EXPECT_EQ(name, QString::fromLatin1(control));
    }
};

// A patent typed into its dialog: the three dates are passed by one Tab each; the first is
// set by its parts, the second emptied, the third gets a Down meant for the country after it.
TEST_F(KeyboardDatePickers, APatentsDatesTakeOnlyTheKeysMeantForThem) {
    newDocument("P2");
    QDialog* dialog = addRecord("GridMidPatent_Add");
    ASSERT_NE(dialog, nullptr);
    expectFocus("patent_name");
    keyboard::type(str("水质监测装置\t"));
    keyboard::press(Qt::Key_Down);  // 专利类别: 发明专利
    keyboard::type(str("\t"));
    keyboard::press(Qt::Key_Down);  // 专利状态: 申请
    keyboard::type(str("\t王喆\t海滨大学\tCN2014\tP1\tZ9\t"));
    expectFocus("patent_applydate");
    // Today is 2014-06-01: the month one on, the day one on, the month one back.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down})
        keyboard::press(key);
    EXPECT_EQ(picker("patent_applydate").dateText(), QStringLiteral("2014-06-02"));
    keyboard::press(Qt::Key_Tab);
    expectFocus("patent_publicdate");
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::press(Qt::Key_Delete);
    keyboard::press(Qt::Key_Tab);
    expectFocus("patent_passdate");
    EXPECT_EQ(picker("patent_publicdate").dateText(), QString());  // a dialog's emptied picker stays so
    keyboard::press(Qt::Key_Down);  // the year, selected as Tab entered
    EXPECT_EQ(picker("patent_passdate").dateText(), QStringLiteral("2013-06-01"));
    keyboard::press(Qt::Key_Up);
    EXPECT_EQ(picker("patent_passdate").dateText(), QStringLiteral("2014-06-01"));
    keyboard::press(Qt::Key_Tab);
    expectFocus("patent_nation");
    keyboard::press(Qt::Key_Down);  // 中国
    // Shift+Tab goes back through the dates one by one too.
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectFocus("patent_passdate");
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectFocus("patent_publicdate");
    keyboard::press(Qt::Key_Tab);
    keyboard::press(Qt::Key_Tab);
    keyboard::press(Qt::Key_Tab);
    expectFocus("patent_ok");
    keyboard::press(Qt::Key_Space);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(row("GridMidPatent", 1),
              (QStringList{str("水质监测装置"), str("中国"), str("发明专利"), str("王喆"), str("海滨大学"), "CN2014", "P1",
                           "Z9", str("申请"), "2014-06-02", "", "2014-06-01"}));
}

// A page's date: Tab and Shift+Tab pass it at once, the arrows change the part shown selected
// (the year as Tab enters), and the parts typed by arrows are what the file holds.
TEST_F(KeyboardDatePickers, APagesDateIsPassedAtOnceAndChangedByThePartShownSelected) {
    const struct {
        const char* command;
        const char* before;
        const char* picker;
        const char* after;
        const char* element;
        const char* stepped;  // the shown date, its day one on
    } cases[] = {
        {"P2", "EDMidTel", "DTMiddate", "RBMiddo1", "date", "2016-10-09"},
        {"N33", "MEfinaenddate", "DTfinadate", "CHBfinacrossproject", "finadate", "2018-04-11"},
        {"N28", "EDfinchargeunit", "DTfindate", "EDfintitle2", "date", "2018-04-21"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        newReport(c.command);
        const QString shown = picker(c.picker).dateText();
        startIn(c.before);
        keyboard::press(Qt::Key_Tab);
        expectFocus(c.picker);
        keyboard::press(Qt::Key_Up);
        EXPECT_EQ(picker(c.picker).dateText(), QString::number(shown.left(4).toInt() + 1) + shown.mid(4));
        keyboard::press(Qt::Key_Down);
        EXPECT_EQ(picker(c.picker).dateText(), shown);
        keyboard::press(Qt::Key_Tab);
        expectFocus(c.after);
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        expectFocus(c.picker);
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        expectFocus(c.before);
        keyboard::press(Qt::Key_Tab);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
            keyboard::press(key);
        EXPECT_EQ(picker(c.picker).dateText(), QString::fromLatin1(c.stepped));
        const QString zip = out.filePath(QStringLiteral("stepped%1.zip").arg(++n));
        EXPECT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
        EXPECT_EQ(saved(zip, c.element), QString::fromLatin1(c.stepped));
    }
}

// A page's date the user deleted: whatever key leaves it, it shows its date again, and a save
// made while still in it writes that date.
TEST_F(KeyboardDatePickers, APagesEmptiedDateShowsItsDateAgainWhenLeft) {
    const struct {
        const char* command;
        const char* before;
        const char* picker;
        const char* element;
    } cases[] = {
        {"P2", "EDMidTel", "DTMiddate", "date"},
        {"N33", "MEfinaenddate", "DTfinadate", "finadate"},
        {"N28", "EDfinchargeunit", "DTfindate", "date"},
    };
    const auto empty = [] {
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::press(Qt::Key_Delete);
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        newReport(c.command);
        fields::DatePicker& date = picker(c.picker);
        const QString shown = date.dateText();
        ASSERT_FALSE(shown.isEmpty());
        startIn(c.before);
        keyboard::press(Qt::Key_Tab);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
                                             {Qt::Key_Return, Qt::NoModifier}}) {
            expectFocus(c.picker);
            empty();
            ASSERT_TRUE(date.text().trimmed().isEmpty());
            keyboard::press(key, modifiers);
            EXPECT_EQ(date.text(), shown);
            EXPECT_EQ(date.dateText(), shown);
            if (hasFocus(&date))  // Enter stays where the page has no Enter filter on its date
                continue;
            keyboard::press(key == Qt::Key_Backtab ? Qt::Key_Tab : Qt::Key_Backtab,
                            key == Qt::Key_Backtab ? Qt::NoModifier : Qt::ShiftModifier);
        }
        expectFocus(c.picker);
        empty();
        const QString zip = out.filePath(QStringLiteral("emptied%1.zip").arg(++n));
        EXPECT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
        EXPECT_EQ(saved(zip, c.element), shown);
        EXPECT_EQ(date.text(), shown);
    }
}

// A date typed part by part is taken as typed: a part its digits complete moves on by itself,
// and the Right that follows only ends it, as a separator does; a part typed short is ended by
// Right. The file holds the date typed (the report was filled in on 2016-10-08).
TEST_F(KeyboardDatePickers, ADateTypedPartByPartIsTakenAsTyped) {
    const struct {
        std::vector<std::variant<const char*, Qt::Key>> keys;
        const char* date;
    } cases[] = {
        {{"2016", Qt::Key_Right, "11", Qt::Key_Right, "15"}, "2016-11-15"},
        {{"20161115"}, "2016-11-15"},
        {{"2016", Qt::Key_Right, "3", Qt::Key_Right, "5"}, "2016-03-05"},
        {{"2016", Qt::Key_Right, "1", Qt::Key_Right, "5"}, "2016-01-05"},
        {{"2016-10-15"}, "2016-10-15"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        newReport("P2");
        startIn("EDMidTel");
        keyboard::press(Qt::Key_Tab);
        expectFocus("DTMiddate");
        for (const auto& key : c.keys) {
            if (const auto* typed = std::get_if<const char*>(&key))
                keyboard::type(QString::fromLatin1(*typed));
            else
                keyboard::press(std::get<Qt::Key>(key));
        }
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(picker("DTMiddate").dateText(), QString::fromLatin1(c.date));
        const QString zip = out.filePath(QStringLiteral("parts%1.zip").arg(++n));
        EXPECT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
        EXPECT_EQ(saved(zip, "date"), QString::fromLatin1(c.date));
    }
}

}  // namespace
