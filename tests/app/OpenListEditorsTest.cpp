// The acceptance application's list of documents with a cell still being typed when a
// command runs, and Escape in each of its columns.
#include "AppFixture.h"
#include "pages/CheckApplyPageSupport.h"
#include "pages/checkapply/InformationListGrid.h"
#include "pages/fields/GbkLineEdit.h"

#include <QToolButton>

namespace {

constexpr int kName = 1;   // the document's name
constexpr int kPages = 2;  // its pages

class OpenListEditors : public AppFixture {
protected:
    CheckApplyPage& page() const { return *qobject_cast<CheckApplyPage*>(window->page(DocKind::CheckApply)); }
    checkapplypage::InformationListGrid& list() const { return *page().informationList(); }

    void newFilledApplication() {
        start(QStringLiteral("personal"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        action("N33")->trigger();
        fillEveryField(page());
    }
    // The cell's editor opened as a double click opens it, its text replaced by what is typed.
    fields::GbkLineEdit* typeInto(int row, int column, const QString& text) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
        list().setFocus(Qt::OtherFocusReason);
        list().setCurrentCell(row, column);
        list().editItem(list().item(row, column));
        QApplication::processEvents();
        auto* editor = list().findChild<fields::GbkLineEdit*>();
        if (!editor)
            return nullptr;
        editor->selectAll();
        typeText(editor, text);
        return editor;
    }
    QTemporaryDir out;
};

// A name and a page count typed and not left are saved as they show, by the tool button.
TEST_F(OpenListEditors, ACellStillBeingTypedIsSavedAsItShows) {
    for (const int column : {kName, kPages}) {
        SCOPED_TRACE(column);
        newFilledApplication();
        const QString typed = column == kName ? QStringLiteral("结题报告") : QStringLiteral("37");
        fields::GbkLineEdit* editor = typeInto(1, column, typed);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        const QString zip = out.filePath(QStringLiteral("list%1.zip").arg(column));
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBsave")), Qt::LeftButton);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
        action("N33")->trigger();
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("O1")->trigger();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(list().cell(1, column), typed);
        window.reset();
    }
}

// Escape gives the cell back the text it had, in every column, and so to what a save writes.
TEST_F(OpenListEditors, EscapeGivesTheCellItsTextBack) {
    newFilledApplication();
    for (const int column : {kName, kPages}) {
        SCOPED_TRACE(column);
        const QString before = list().cell(2, column);
        fields::GbkLineEdit* editor = typeInto(2, column, QStringLiteral("99"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(list().cell(2, column), before);
    }
}

}  // namespace
