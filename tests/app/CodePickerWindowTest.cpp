// The application page's code pickers in the main window: the shipped lists from the
// program folder, and a choice marking the document modified.
#include "AppFixture.h"
#include "pages/fields/CodePanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

TEST_F(AppFixture, PickersReadTheShippedListsAndAChoiceMarksTheDocumentModified) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();  // a new application
    window->clickPageButton(1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_FALSE(window->state().docModified);
    auto* panel = window->findChild<fields::CodePanel*>(QStringLiteral("PanelCode"));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TVcode"));
    ASSERT_TRUE(panel && tree);

    const auto choose = [&](const char* field, const char* entry) {
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(panel->isVisible()) << field;
        const auto found = tree->findItems(QString::fromUtf8(entry), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << entry;
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        panel->okButton()->click();
    };
    const auto text = [&](const char* name) {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    choose("EDsubject1", "A01 数学");
    EXPECT_EQ(text("EDsubject1_code1"), QStringLiteral("A01 "));
    EXPECT_TRUE(window->state().docModified);

    // The unit brings its account from the shipped bank data.
    choose("EDchargeunit", "GX01 Velmora大学");
    EXPECT_EQ(text("EDunit3"), QStringLiteral("Velmora大学"));
    EXPECT_FALSE(text("EDbank").isEmpty());
    EXPECT_TRUE(text("EDbankID").endsWith(u' '));
}

}  // namespace
