// The record grids of the report pages on their side roads, through the main window: an add
// after a cancelled change, two deletes in a row, a change that touches nothing, the figures
// saved with the records, the institution's viewer, and many citations.
#include "CompleteReports.h"
#include "PersonalWindow.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Each test starts on a new annual report and works the buttons as a user would. The add and
// change dialogs do not block: a click returns with the dialog still open, and modal() then finds
// it. An ASSERT inside patent() or paper() leaves only that helper, so the test itself runs on
// after such a failure.
class RecordSideRoads : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        startActive();
        action("P2")->trigger();  // a new annual report
    }
    records::RecordGrid& grid(const char* name) const { return *window->findChild<records::RecordGrid*>(u(name)); }
    void click(const char* name) const { QTest::mouseClick(window->findChild<QPushButton*>(u(name)), Qt::LeftButton); }
    // Null when no modal window is open or when the active one is not a QDialog, so callers check
    // it before they reach for a field.
    QDialog* modal() const { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

    // Fills the patent dialog opened by the button and presses OK.
    void patent(const char* button, const char* name, const char* state = "授权") {
        click(button);
        QDialog* dialog = modal();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("patent_name"))->setText(u(name));
        dialog->findChild<QLineEdit*>(QStringLiteral("patent_inventor"))->setText(u("甲"));
        dialog->findChild<QLineEdit*>(QStringLiteral("patent_applyer"))->setText(u("乙"));
        dialog->findChild<QComboBox*>(QStringLiteral("patent_nation"))->setCurrentIndex(0);
        dialog->findChild<QComboBox*>(QStringLiteral("patent_kind"))->setCurrentIndex(0);
        auto* stateBox = dialog->findChild<QComboBox*>(QStringLiteral("patent_state"));
        // findText gives -1 for a wording the box does not list, which would leave the box without
        // a choice, so state must match an item of the box.
        stateBox->setCurrentIndex(stateBox->findText(u(state)));
        dialog->findChild<QPushButton*>(QStringLiteral("patent_ok"))->click();
        // A hidden dialog shows that OK took the values. The pointer is still read here, so
        // closing must not delete the dialog on the spot.
        ASSERT_FALSE(dialog->isVisible());
    }
    // Fills the paper dialog opened by the button, cited by others as given, and presses OK.
    void paper(const char* button, const char* citedByOthers) {
        click(button);
        QDialog* dialog = modal();
        ASSERT_NE(dialog, nullptr);
        for (const auto& [name, text] : {std::pair{"Paper_name", "论文"}, {"Paper_magazine", "学报"},
                                         {"Paper_author", "甲"}, {"Paper_number", "1"}})
            dialog->findChild<QLineEdit*>(u(name))->setText(u(text));
        // The citation count can be typed only with this box ticked, so the tick comes before the
        // keys.
        dialog->findChild<QCheckBox*>(QStringLiteral("paper_cite"))->click();
        auto* cited = dialog->findChild<QLineEdit*>(QStringLiteral("Paper_citenumber1"));
        ASSERT_TRUE(cited->isEnabled());
        // Typed key by key, not set, so the field's own limits on input apply to the number as
        // they would for a user.
        QTest::keyClicks(cited, u(citedByOthers));
        dialog->findChild<QPushButton*>(QStringLiteral("Paper_ok"))->click();
        ASSERT_FALSE(dialog->isVisible());
    }
    void selectRow(records::RecordGrid& g, int row) const {
        // visualRect is in viewport coordinates, so the click has to go to the viewport and not to
        // the grid itself.
        const QRect cell = g.visualRect(g.model()->index(row, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    }
    // One "number:name" entry for each record, such as "1:甲专利". Records start at grid row 1, so
    // recordRows() is also the last row to read. The number in column 0 is included so that a
    // wrong renumbering after a delete shows up.
    QStringList names(const records::RecordGrid& g) const {
        QStringList out;
        for (int r = 1; r <= g.recordRows(); ++r)
            out << g.cell(r, 0) + QLatin1Char(':') + g.cell(r, 1);
        return out;
    }
    QString figure(const char* name) const {
        return static_cast<FormPage*>(window->page(DocKind::MidCheck))->fieldText(u(name));
    }
};

// Row 1 is still the chosen one when the last add runs. If the cancelled or the refused change
// left its mode behind, 丙专利 would overwrite 甲专利 instead of becoming record 3.
TEST_F(RecordSideRoads, AnAddAfterAChangeAddsARecord) {
    records::RecordGrid& patents = grid("GridMidPatent");
    patent("GridMidPatent_Add", "甲专利");
    patent("GridMidPatent_Add", "乙专利");
    selectRow(patents, 1);
    click("GridMidPatent_Change");
    ASSERT_NE(modal(), nullptr);
    modal()->findChild<QPushButton*>(QStringLiteral("patent_cancal"))->click();
    click("GridMidPaper_Change");  // refused: no paper
    patent("GridMidPatent_Add", "丙专利");
    EXPECT_EQ(names(patents), (QStringList{u("1:甲专利"), u("2:乙专利"), u("3:丙专利")}));
}

TEST_F(RecordSideRoads, DeleteTwiceWithoutChoosingAgain) {
    records::RecordGrid& patents = grid("GridMidPatent");
    patent("GridMidPatent_Add", "甲专利");
    patent("GridMidPatent_Add", "乙专利");
    patent("GridMidPatent_Add", "丙专利");
    selectRow(patents, 2);
    // A delete asks first, so an answer is set before each one.
    dialogs->answers = {Dialogs::IdYes};
    click("GridMidPatent_Delete");
    EXPECT_EQ(names(patents), (QStringList{u("1:甲专利"), u("2:丙专利")}));
    EXPECT_EQ(figure("EDMidNumber1"), QStringLiteral("2"));
    // The record that took the deleted one's place is shown chosen, and a second delete takes it.
    ASSERT_EQ(patents.selectionModel()->selectedRows().size(), 1);
    // Of rows 1 to 3, row 2 was deleted and 丙专利 moved up into it, so the selection stays on row 2.
    EXPECT_EQ(patents.selectionModel()->selectedRows().first().row(), 2);
    dialogs->answers = {Dialogs::IdYes};
    click("GridMidPatent_Delete");
    EXPECT_EQ(names(patents), QStringList{u("1:甲专利")});
    EXPECT_EQ(figure("EDMidNumber1"), QStringLiteral("1"));
}

TEST_F(RecordSideRoads, AnUntouchedChangeKeepsLineBreaksAndLongTexts) {
    records::RecordGrid& patents = grid("GridMidPatent");
    patent("GridMidPatent_Add", "甲专利");
    const QString longName = QString(200, QChar(u'长'));
    // Written straight into the cells, past the dialog, so the row holds a line break and a
    // 200-character text that no one typed there. OK over untouched fields must give both back
    // exactly.
    patents.setCell(1, 1, u("第一行\r\n第二行"));
    patents.setCell(1, 4, longName);
    selectRow(patents, 1);
    click("GridMidPatent_Change");
    ASSERT_NE(modal(), nullptr);
    modal()->findChild<QPushButton*>(QStringLiteral("patent_ok"))->click();
    EXPECT_EQ(patents.cell(1, 1), u("第一行\r\n第二行"));
    EXPECT_EQ(patents.cell(1, 4), longName);
}

TEST_F(RecordSideRoads, SavedFiguresFollowTheSavedRecords) {
    auto& page = *static_cast<FormPage*>(window->page(DocKind::MidCheck));
    // The other fields are filled so that the save is not stopped by an empty one. No rows are
    // passed, so the patents come from the dialogs alone.
    completereports::set(page, completereports::kAnnualFields, {});
    records::RecordGrid& patents = grid("GridMidPatent");
    patent("GridMidPatent_Add", "甲专利");
    patent("GridMidPatent_Add", "乙专利", "申请");
    patent("GridMidPatent_Add", "丙专利");
    selectRow(patents, 1);
    dialogs->answers = {Dialogs::IdYes};
    click("GridMidPatent_Delete");
    // After the delete, row 1 is 乙专利, the one still in the state 申请.
    selectRow(patents, 1);
    click("GridMidPatent_Change");
    auto* state = modal()->findChild<QComboBox*>(QStringLiteral("patent_state"));
    state->setCurrentIndex(state->findText(u("授权")));
    modal()->findChild<QPushButton*>(QStringLiteral("patent_ok"))->click();
    QTemporaryDir out;
    const QString zip = out.filePath(QStringLiteral("a.zip"));
    dialogs->fileAnswers << zip;
    dialogs->shown.clear();
    action("S1")->trigger();
    // The adds marked the report modified, so a cleared mark shows that the save went through.
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    QString xml;
    for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
        if (m.name.endsWith(QLatin1String(".xml")))
            xml = TextCodec::fromGbk(m.data);
    EXPECT_EQ(xml.count(QStringLiteral("<patent>")), 2);
    // Three patents less one leaves 2; a figure not worked out again after the delete would still
    // say 3.
    EXPECT_TRUE(xml.contains(QStringLiteral("<number1>2</number1>"))) << xml.toStdString();
    // Granted patents go from 2 to 1 with the delete and back to 2 when 乙专利 is changed to 授权.
    EXPECT_TRUE(xml.contains(QStringLiteral("<number5>2</number5>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u("甲专利")));

    // The institution opens it: nothing can change its records.
    start(QStringLiteral("unit"));
    dialogs->fileAnswers << zip;
    dialogs->shown.clear();
    action("O1")->trigger();
    ASSERT_EQ(window->state().curFileName, zip) << dialogs->messageTexts().join(u'|').toStdString();
    // The grid is looked up again because patents was taken from the window before start() ran.
    ASSERT_EQ(grid("GridMidPatent").recordRows(), 2);
    for (const char* button : {"GridMidPatent_Add", "GridMidPatent_Change", "GridMidPatent_Delete", "GridMidPaper_Add",
                               "GridMidOtherImburse_Delete"})
        EXPECT_FALSE(window->findChild<QPushButton*>(u(button))->isEnabled()) << button;
    EXPECT_FALSE(grid("GridMidPatent").isEnabled());
}

// Citations by others as the paper dialog takes them (up to 20 digits) add up to their whole
// total on both reports.
TEST_F(RecordSideRoads, ManyCitationsAddUpWhole) {
    struct Report {
        const char* newCommand;
        DocKind kind;
        const char* add;
        const char* figure;
    };
    for (const Report& r : {Report{"P2", DocKind::MidCheck, "GridMidPaper_Add", "EDMidNumber13"},
                            Report{"N28", DocKind::FinishReporting, "Gridfinpaper_add", "EDfinnumber14"}}) {
        // By the second round the annual report holds unsaved papers, so the new report asks about
        // saving it, and No lets it go.
        dialogs->answers = {Dialogs::IdNo};
        startNew(r.newCommand);
        auto& page = *static_cast<FormPage*>(window->page(r.kind));
        dialogs->shown.clear();
        paper(r.add, "2000000000");
        paper(r.add, "2000000000");
        // Each count fits a signed 32-bit integer, but their sum of 4000000000 is above its limit
        // of 2147483647.
        EXPECT_EQ(page.fieldText(u(r.figure)), QStringLiteral("4000000000")) << r.figure;
        paper(r.add, "12345678901");
        // Here the single count is already too large for 32 bits: 4000000000 + 12345678901 =
        // 16345678901.
        EXPECT_EQ(page.fieldText(u(r.figure)), QStringLiteral("16345678901")) << r.figure;
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    }
}

}  // namespace
