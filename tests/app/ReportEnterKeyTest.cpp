// Enter on the annual report and the acceptance application, through the main window: as on
// the application and task pages it moves to the next field in the fields that take it, and
// is a line break in the memos that keep it.
#include "PersonalWindow.h"
#include "pages/DocumentPage.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

struct EnterCase {
    const char* control;
    const char* next;  // the field Enter moves to; nullptr: Enter stays in the field
};

class ReportEnterKey : public PersonalWindow {
protected:
    void newDocument(const char* command) {
        startActive();
        startNew(command);
    }
    void check(const EnterCase& c) {
        QWidget* control = child(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(hasFocus(control)) << c.control;
        window->state().docModified = false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (c.next) {
            EXPECT_TRUE(hasFocus(child(c.next)))
                << c.control << " -> " << QApplication::focusWidget()->objectName().toStdString();
            EXPECT_FALSE(window->state().docModified) << c.control;
        } else {
            EXPECT_TRUE(hasFocus(control)) << c.control;
        }
    }
};

TEST_F(ReportEnterKey, EnterMovesOnInTheAnnualReportsFields) {
    newDocument("P2");
    qobject_cast<QAbstractButton*>(child("CBMidImportantReport"))->click();  // opens the report's memo
    const EnterCase cases[] = {
        {"EDMidID", "EDMidName"},
        {"CBoxMidKind", "MEMidBegindate"},
        {"MEMidBegindate", "MEMidEnddate"},
        {"EDMidTel", "DTMiddate"},
        {"DTMiddate", "RBMiddo1"},
        {"RBMiddo1", "CBMidAdjust"},  // the progress choices are one stop
        {"EDMidfee11", "EDMidfee22"},
        {"MMMidImportantReport", "GridMidPatent"},
        {"EDMidBenefit8", "EDMidBenefit9"},
    };
    for (const EnterCase& c : cases)
        check(c);
    // The report's memo takes no line break; the effects' memo does.
    EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(child("MMMidImportantReport"))->toPlainText().contains(u'\n'));
    check({"MMMidEffect", nullptr});
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(child("MMMidEffect"))->toPlainText().contains(u'\n'));
}

TEST_F(ReportEnterKey, EnterMovesOnInTheAcceptanceApplicationsFields) {
    newDocument("N33");
    const EnterCase cases[] = {
        {"EDfinatitle", "EDfinaunitID"},
        {"EDfinacounit", "EDfinatelephone"},
        {"EDfinatelephone", "CBfinacheckform"},
        {"MEfinabegindate", "MEfinaenddate"},
        {"CHBfinacrossproject", "EDfinasubject1"},
    };
    for (const EnterCase& c : cases)
        check(c);
    check({"MMfinaProjectInfo", nullptr});
    // A key typed still counts as a change.
    auto* title = qobject_cast<QLineEdit*>(child("EDfinatitle"));
    title->setFocus();
    window->state().docModified = false;
    typeText(title, QStringLiteral("a"));
    EXPECT_TRUE(window->state().docModified);
}

}  // namespace
