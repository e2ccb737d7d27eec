// A completion report as large as a long project's full record (3,022 long records, some
// 3 MB of XML) opens through the window whole: every record grid and the member grid show
// every record of their lists, in order, as stored.
#include "AppFixture.h"
#include "LargeReport.h"
#include "pages/finish/FinishGrids.h"
#include "pages/records/RecordGrid.h"

#include <QDir>

namespace {

constexpr int kRecords = 3022;

class LargeReport : public AppFixture {
protected:
    // The record of list whose place in it is i, as a grid shows it: its elements in column order.
    static QStringList expectedRow(int list, int i, const std::vector<const char*>& elements) {
        QStringList texts;
        for (const char* element : elements)
            texts << largereport::fieldText(largereport::firstRecordOf(list, kRecords) + i, element);
        return texts;
    }
    static QStringList shownRow(const fields::StringGrid& grid, int row, int columns) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts << grid.cell(row, c);
        return texts;
    }
    static int listIndex(const char* tag) {
        for (int i = 0; i < int(std::size(largereport::kLists)); ++i)
            if (qstrcmp(largereport::kLists[i].tag, tag) == 0)
                return i;
        return -1;
    }

    QTemporaryDir out;
};

TEST_F(LargeReport, EveryRecordOfThreeThousandLongOnesIsShown) {
    start(QStringLiteral("personal"));
    const QString blanks = QStringLiteral(SORVANE_BIN_DIR "/Template/");
    const QString zip = out.filePath(QStringLiteral("结题报告-赵大明.zip"));
    const qint64 xmlBytes = largereport::write(zip, out.filePath(QStringLiteral("made")), kRecords,
                                               blanks + QStringLiteral("jsbg.docx"), blanks + QStringLiteral("gzbg.docx"));
    ASSERT_GE(xmlBytes, 2'900'000);

    dialogs->fileAnswers << zip;
    dialogs->shown.clear();
    action("O1")->trigger();
    ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    ASSERT_EQ(window->state().curDocType, DocKind::FinishReporting);
    QWidget* page = window->page(DocKind::FinishReporting);

    int checked = 0;
    for (const records::RecordGrid* grid : page->findChildren<records::RecordGrid*>()) {
        const records::RecordGridSpec& spec = grid->spec();
        SCOPED_TRACE(spec.control);
        const int list = listIndex(spec.tag);
        ASSERT_GE(list, 0);
        const int records = largereport::recordsIn(list, kRecords);
        ASSERT_EQ(grid->recordRows(), records);
        std::vector<const char*> elements;
        for (const records::RecordColumn& column : spec.columns)
            elements.push_back(column.element);
        for (int i : {0, records / 2, records - 1})
            EXPECT_EQ(shownRow(*grid, i + 1, int(elements.size())), expectedRow(list, i, elements)) << "record " << i;
        ++checked;
    }
    EXPECT_EQ(checked, 7);  // patents, papers, books, meeting papers, unpublished, equipment, funding

    // The first of the research people leads; the others fill the member grid from row 1.
    const auto* members = page->findChild<fields::StringGrid*>(QString::fromLatin1(finishpage::kMemberGrid));
    ASSERT_NE(members, nullptr);
    const int people = largereport::recordsIn(listIndex("researchpeople"), kRecords);
    ASSERT_GE(members->rowCount(), people);
    const std::vector<const char*> memberColumns = {"name", "ID", "ards", "duty", "unit", "work"};
    EXPECT_EQ(shownRow(*members, people - 1, 6), expectedRow(listIndex("researchpeople"), people - 1, memberColumns));
    EXPECT_TRUE(members->cell(people, 0).isEmpty());
}

}  // namespace
