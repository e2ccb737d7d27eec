// The annual report's record grids and its adjustment notice through the main window: a
// grid is recounted when the focus moves on inside the window, not when another window takes
// it; leaving the books runs the books' count; the notice is captioned with the program's title.
#include "CompleteReports.h"
#include "PersonalWindow.h"
#include "pages/finish/FinishPage.h"
#include "pages/midcheck/MidCheckPage.h"

#include <QCheckBox>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class AnnualReportGrids : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        startActive();
        action("P2")->trigger();
        completereports::set(page(), completereports::kAnnualFields, completereports::kAnnualRows);
    }
    MidCheckPage& page() const { return *qobject_cast<MidCheckPage*>(window->page(DocKind::MidCheck)); }
    void focusOn(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void activate(QWidget* w) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

TEST_F(AnnualReportGrids, AGridIsRecountedWhenTheFocusMovesOnInsideTheWindowOnly) {
    records::RecordGrid& papers = *page().recordGrid(QStringLiteral("GridMidPaper"));
    papers.setCell(1, 13, str("很多"));  // citations by others that are no number
    focusOn(&papers);
    dialogs->shown.clear();

    QWidget other;
    activate(&other);
    activate(window.get());
    activate(&other);
    activate(window.get());
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    focusOn(child("EDMidID"));
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().contains(str("很多")));

    // A readable count is written when the grid is left for another control.
    papers.setCell(1, 13, str("4"));
    focusOn(&papers);
    focusOn(child("EDMidID"));
    EXPECT_EQ(page().fieldText(QStringLiteral("EDMidNumber13")), QStringLiteral("5"));
}

// The books of the annual report share the completion report's exit handler: leaving them
// counts the books of the completion page.
TEST_F(AnnualReportGrids, LeavingTheBooksRunsTheBooksCount) {
    auto& finish = *qobject_cast<FinishPage*>(window->page(DocKind::FinishReporting));
    records::RecordGrid& books = *finish.recordGrid(QStringLiteral("Gridfinliterature"));
    books.growTo(4);
    books.setCell(1, 1, str("供水管网水质监测"));
    books.setCell(2, 1, str("城市水安全"));
    ASSERT_EQ(finish.fieldText(QStringLiteral("EDfinalready")), QString());
    focusOn(page().recordGrid(QStringLiteral("GridMidLiterature")));
    focusOn(child("EDMidID"));
    EXPECT_EQ(finish.fieldText(QStringLiteral("EDfinalready")), QStringLiteral("2"));
    EXPECT_EQ(finish.fieldText(QStringLiteral("EDfinfactliterature")), QStringLiteral("2"));
}

TEST_F(AnnualReportGrids, TheAdjustmentNoticeIsCaptionedWithTheProgramsTitle) {
    auto* adjust = qobject_cast<QCheckBox*>(child("CBMidAdjust"));
    ASSERT_TRUE(qobject_cast<QCheckBox*>(child("CBMidPeopleVary"))->isChecked());
    dialogs->shown.clear();
    adjust->click();
    EXPECT_TRUE(adjust->isChecked());
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("若人员发生变更或账号发生变更,则该选项为必选!")});
    EXPECT_EQ(dialogs->shown.first().caption, str("Velmora市Sorvane计划信息录入系统"));
}

}  // namespace
