// A field typed into and not yet left when a command runs: a tool button takes no focus and a
// menu item gives it back where it was, so the command must see what leaving the field would
// have shown (the birth month read from the identity number, the equipment's total); so must
// the save offered when the window closes.
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "PersonalWindow.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GbkLineEdit.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kSaved = str("该文档已经保存成功！");  // the close's save says nothing when it succeeds

struct Expected {
    const char* control;  // a field, or a grid with its cell
    int row;
    int column;
    const char* text;
};

class LeftFields : public PersonalWindow {
protected:
    FormPage& newComplete(const char* command, DocKind kind) {
        window->state().docModified = false;  // the document shown before is let go unasked
        startNew(command);
        auto& page = *static_cast<FormPage*>(window->page(kind));
        if (kind == DocKind::Apply)
            completeapplication::fill(static_cast<ApplyPage&>(page));
        else
            completereports::set(page, completereports::kCompletionFields, completereports::kCompletionRows);
        window->state().docModified = true;
        return page;
    }
    // The focus put into a field as a click puts it, and the field's text typed afresh.
    void typeInto(const char* control, const char* text) {
        QWidget* field = child(control);
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(hasFocus(field)) << control;
        auto* edit = qobject_cast<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr) << control;
        edit->selectAll();
        typeText(edit, str(text));
    }
    // A grid cell's in-place editor opened on the cell and its text typed afresh.
    void typeIntoCell(const char* grid, int row, int column, const char* text) {
        auto* g = qobject_cast<fields::StringGrid*>(child(grid));
        ASSERT_NE(g, nullptr) << grid;
        g->setFocus(Qt::MouseFocusReason);
        g->setCurrentCell(row, column);
        g->editItem(g->item(row, column));
        QApplication::processEvents();
        fields::GbkLineEdit* editor = nullptr;
        for (fields::GbkLineEdit* e : g->findChildren<fields::GbkLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr) << grid;
        editor->selectAll();
        typeText(editor, str(text));
    }
    enum class Save { ByToolButton, ByMenu, AtClose };
    // The messages the save showed.
    QStringList save(Save how, const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        if (how == Save::ByToolButton)
            QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBsave")), Qt::LeftButton);
        else if (how == Save::ByMenu)
            action("S1")->trigger();
        else {
            dialogs->answers = {Dialogs::IdYes};
            window->close();
        }
        QApplication::processEvents();
        return dialogs->messageTexts();
    }
    QString shown(const Expected& e) const {
        if (auto* grid = qobject_cast<fields::StringGrid*>(child(e.control)))
            return grid->cell(e.row, e.column);
        return static_cast<FormPage*>(window->page(window->state().curDocType))->fieldText(str(e.control));
    }
    QTemporaryDir out;
};

TEST_F(LeftFields, ACommandSeesWhatLeavingTheFieldWouldShow) {
    const struct {
        const char* command;
        DocKind kind;
        const char* control;
        int row;  // -1: a field, else the grid's cell
        int column;
        const char* typed;
        std::vector<Expected> expected;
    } cases[] = {
        // Born in December 1990: 24 when the project starts in 2015.
        {"A2", DocKind::Apply, "EDIDcard", -1, 0, "120101199012253012",
         {{"MEbirthday", 0, 0, "1990-12"}, {"EDApplyerAge", 0, 0, "24"}}},
        // The first device's price 1.6 becomes 2.6: the total of 2 becomes 3.
        {"A2", DocKind::Apply, "GridEquipDetail", 1, 5, "2.6", {{"GridEquipDetail", 11, 5, "3"}}},
    };
    startActive();
    int file = 0;
    for (const auto& c : cases)
        for (const Save how : {Save::ByToolButton, Save::ByMenu, Save::AtClose}) {
            SCOPED_TRACE(std::string(c.control) + " saved " + std::to_string(static_cast<int>(how)));
            newComplete(c.command, c.kind);
            if (c.row < 0)
                typeInto(c.control, c.typed);
            else
                typeIntoCell(c.control, c.row, c.column, c.typed);
            const QString zip = out.filePath(QStringLiteral("left%1.zip").arg(++file));
            const QStringList saved = how == Save::AtClose ? QStringList{str("当前文档是否保存？")} : QStringList{kSaved};
            EXPECT_EQ(save(how, zip), saved);
            EXPECT_EQ(window->isVisible(), how != Save::AtClose);
            for (const Expected& e : c.expected)
                EXPECT_EQ(shown(e), str(e.text)) << e.control << " on the page";

            if (how == Save::AtClose) {
                window->show();
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            }
            window->state().docModified = false;
            action("A2")->trigger();
            dialogs->fileAnswers << zip;
            EXPECT_TRUE(run("O1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
            for (const Expected& e : c.expected)
                EXPECT_EQ(shown(e), str(e.text)) << e.control << " in the saved file";
        }
}

// A date typed only partly ("2015" and the first digit of a month) shows a text that names
// no date; the command takes the date the picker holds, and the picker shows that date.
TEST_F(LeftFields, ADatePartlyTypedShowsTheDateTheCommandTakes) {
    startActive();
    for (const Save how : {Save::ByToolButton, Save::ByMenu}) {
        newComplete("N28", DocKind::FinishReporting);
        auto* picker = qobject_cast<fields::DatePicker*>(child("DTfindate"));
        ASSERT_NE(picker, nullptr);
        child("EDfintitle1")->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::TabFocusReason);  // the year is selected
        QApplication::processEvents();
        QTest::keyClicks(picker, QStringLiteral("20150"));
        ASSERT_TRUE(hasFocus(picker));
        ASSERT_EQ(picker->text(), QStringLiteral("2015-0-20"));
        const QString zip = out.filePath(QStringLiteral("date%1.zip").arg(static_cast<int>(how)));
        EXPECT_EQ(save(how, zip), QStringList{kSaved});
        EXPECT_EQ(picker->text(), QStringLiteral("2015-04-20"));
        EXPECT_EQ(picker->dateText(), QStringLiteral("2015-04-20"));
    }
}

}  // namespace
