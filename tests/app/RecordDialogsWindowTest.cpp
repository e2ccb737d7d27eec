// The record grid buttons through the main window: a new report's add opens its dialog
// modal over the window, the row lands in the grid of the report shown, the document counts
// as modified and the figures follow; a delete that is answered No marks nothing.
#include "AppFixture.h"
#include "pages/DocumentPage.h"
#include "pages/FormPage.h"
#include "pages/records/RecordGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class RecordDialogsWindow : public AppFixture {
protected:
    QString u(const char* text) const { return QString::fromUtf8(text); }
    records::RecordGrid* grid(const char* name) const { return window->findChild<records::RecordGrid*>(u(name)); }
    void click(const char* name) const { window->findChild<QPushButton*>(u(name))->click(); }

    // Adds a patent through the dialog that the add button opens.
    void addPatent(const char* addButton) const {
        click(addButton);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Formpatent"));
        EXPECT_EQ(dialog->parentWidget(), window.get());
        for (const auto& [name, text] : {std::pair{"patent_name", "专利"}, {"patent_inventor", "甲"}, {"patent_applyer", "乙"}})
            dialog->findChild<QLineEdit*>(u(name))->setText(u(text));
        for (const auto& [name, item] : {std::pair{"patent_nation", 0}, {"patent_kind", 0}, {"patent_state", 3}})
            dialog->findChild<QComboBox*>(u(name))->setCurrentIndex(item);
        dialog->findChild<QPushButton*>(QStringLiteral("patent_ok"))->click();
        EXPECT_FALSE(dialog->isVisible());
    }
};

TEST_F(RecordDialogsWindow, TheReportShownGetsTheRecordAndCountsAsModified) {
    start(QStringLiteral("personal"));
    action("P2")->trigger();  // a new annual report
    ASSERT_FALSE(window->state().docModified);
    addPatent("GridMidPatent_Add");
    EXPECT_EQ(grid("GridMidPatent")->cell(1, 1), QStringLiteral("专利"));
    EXPECT_TRUE(window->state().docModified);
    auto* annual = static_cast<FormPage*>(window->page(DocKind::MidCheck));
    EXPECT_EQ(annual->fieldText(QStringLiteral("EDMidNumber5")), QStringLiteral("1"));  // granted

    dialogs->answers = {Dialogs::IdNo};  // the annual report is not saved
    action("N28")->trigger();           // a new completion report
    ASSERT_EQ(window->shownPage()->kind(), DocKind::FinishReporting);
    ASSERT_FALSE(window->state().docModified);
    addPatent("Gridfinpatent_add");
    EXPECT_EQ(grid("Gridfinpatent")->cell(1, 1), QStringLiteral("专利"));
    EXPECT_TRUE(window->state().docModified);

    window->state().docModified = false;
    grid("Gridfinpatent")->setCurrentCell(1, 1);
    dialogs->answers = {Dialogs::IdNo};
    click("Gridfinpatent_delete");
    EXPECT_EQ(grid("Gridfinpatent")->rowCount(), 3);
    EXPECT_FALSE(window->state().docModified);
}

}  // namespace
