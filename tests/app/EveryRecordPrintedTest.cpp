// Every record a document holds is on its printed form: lists longer than their forms' rows
// (the applicant's stays abroad among them) are exported through the main window, and each
// record reads in the Word file, in order, under its heading. The lists are found on the pages
// themselves, so that a list no form prints fails.
#include "support/ReaderText.h"
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteDocuments.h"
#include "CompleteReports.h"
#include "pages/apply/ApplyPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/LibreOffice.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kNoPlace = QStringLiteral("以下记录在表格中没有位置");

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list made longer than its form: its first record copied to rows 1..records, each then
// told apart by its key ("合作单位第3条") and, where the grid wants them unique, its
// identity number.
struct LongList {
    const char* grid;
    int keyColumn;
    int records;
    const char* label;
    int identityColumn = -1;
};

// What the form prints for a list: its heading, then every record's key in order.
struct PrintedList {
    const char* heading;
    LongList list;
};

// The most places any form has for the records of a list: its templates' longest range of
// numbered rows ("[1..15]").
int mostPlacesOfAnyForm() {
    static const QRegularExpression range(QStringLiteral("^\\[\\d+\\.\\.(\\d+)"), QRegularExpression::MultilineOption);
    int most = 0;
    const QDir sources(QStringLiteral(SOURCE_DIR "/output/templates"));
    for (const QString& name : sources.entryList({QStringLiteral("*.tpl")})) {
        const QString text = QString::fromUtf8(read(sources.filePath(name)));
        for (auto m = range.globalMatch(text); m.hasNext();)
            most = std::max(most, m.next().captured(1).toInt());
    }
    return most;
}

// A grid of a page holds a list of records, one a row under its headings, unless the page
// labels its rows: labels beside them (the sources of funding) or a column of labels the clerk
// does not type in (a budget's items, a schedule's periods) make its rows fixed items, not
// records. A column of sequence numbers labels nothing.
bool holdsRecords(const fields::StringGrid& grid) {
    if (!grid.verticalHeader()->isHidden())
        return false;
    for (int column = 0; column < grid.fixedColumns(); ++column)
        for (int row = 1; row < grid.rowCount(); ++row)
            if (const QString text = grid.cell(row, column); std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isDigit(); }))
                return false;
    return true;
}

// A list made longer than any form has places for: its first record copied into rows 1 to n,
// each told apart by a key of its own in the first column that holds words (a name, a title)
// and by an identity number of its own; what stood after the list's first records (a gap, the
// rows still empty, a totals row, a record grid's blank row) follows them as it was.
struct LongerList {
    QString grid;
    int keyColumn = -1;
    bool numbered = false;        // a record grid, its column 0 the records' sequence numbers
    QList<QStringList> records;  // rows 1..n
};

bool holdsWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

LongerList lengthened(fields::StringGrid& grid, int n, const QString& tag) {
    LongerList list;
    list.grid = grid.objectName();
    list.numbered = qobject_cast<records::RecordGrid*>(&grid) != nullptr;
    QList<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.cell(row, column);
        rows << cells;
    }
    auto empty = [](const QStringList& cells) { return std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); }); };
    const qsizetype firstEmpty = std::find_if(rows.begin(), rows.end(), empty) - rows.begin();
    if (firstEmpty == 0) {
        ADD_FAILURE() << "the complete document has no record in " << list.grid.toStdString() << ": give it one";
        return list;
    }
    const QStringList first = rows[0];
    for (int c = 0; c < first.size() && list.keyColumn < 0; ++c)
        if (holdsWords(first[c]))
            list.keyColumn = c;
    EXPECT_GE(list.keyColumn, 0) << list.grid.toStdString() << " has no column of words to tell its records apart";
    static const QRegularExpression identity(QStringLiteral("^\\d{17}[\\dX]$"));
    for (int r = 1; r <= n; ++r) {
        QStringList cells = first;
        if (list.numbered)
            cells[0] = QString::number(r);
        if (list.keyColumn >= 0)
            cells[list.keyColumn] = QStringLiteral("%1第%2条").arg(tag).arg(r);
        for (QString& cell : cells)
            if (identity.match(cell).hasMatch())
                cell = cell.left(14) + QString::number(1000 + r);
        list.records << cells;
    }
    const QList<QStringList> rest = rows.mid(firstEmpty);
    grid.growTo(1 + n + int(rest.size()));
    const QList<QStringList> all = list.records + rest;
    for (int row = 1; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.setCell(row, column, all.value(row - 1).value(column));
    return list;
}

// Every list of records of the page, made longer than any form has places for.
QList<LongerList> everyListLengthened(const FormPage& page, int n) {
    static const QString tags = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉");
    QList<LongerList> lists;
    for (fields::StringGrid* grid : page.findChildren<fields::StringGrid*>())
        if (holdsRecords(*grid)) {
            EXPECT_LT(lists.size(), tags.size());
            lists << lengthened(*grid, n, tags.at(lists.size() % tags.size()));
        }
    return lists;
}

// Each record of the list is in the Word file (a line per paragraph, a row's cells on one line
// between tabs), in order, or named in the export's question before anything was written.
// Whatever of its first record prints (its key and its values) prints for every record in the
// same place of its rows, under the same heading.
void expectEveryRecordIn(const QStringList& lines, const LongerList& list, const QString& question) {
    SCOPED_TRACE(list.grid.toStdString());
    if (list.keyColumn < 0 || list.records.size() < 2)
        return;
    QList<int> at;  // the line of each record's key
    QStringList lost;
    for (int r = 0, from = 0; r < list.records.size(); ++r) {
        const QString key = list.records[r][list.keyColumn];
        int line = from;
        while (line < lines.size() && !lines[line].contains(key))
            ++line;
        if (line < lines.size()) {
            at << line;
            from = line + 1;
        } else if (!question.contains(key)) {
            lost << key;
        }
    }
    EXPECT_EQ(lost, QStringList()) << "records neither printed nor named before the export";
    if (at.size() < 2)
        return;
    const int span = at[1] - at[0];
    struct Place {
        int column;
        int line;  // of the record's, from its key's
        int cell;
    };
    QList<Place> places;
    // A figure is a cell of its own; any other value may share its cell (a date joined to
    // another, a title with a degree).
    static const QRegularExpression figure(QStringLiteral("^\\d+$"));
    auto holds = [](const QString& cell, const QString& value) {
        return figure.match(value).hasMatch() ? cell.trimmed() == value : cell.contains(value);
    };
    for (int c = 0; c < list.records[0].size(); ++c) {
        const QString value = list.records[0][c];
        if ((list.numbered && c == 0) || value.trimmed().size() < 2)
            continue;  // a sequence number the form numbers itself, a character found anywhere
        bool found = false;
        for (int o = 0; o < span && !found; ++o) {
            const QStringList cells = lines.value(at[0] + o).split(QLatin1Char('\t'));
            for (int i = 0; i < cells.size() && !found; ++i)
                if (holds(cells[i], value)) {
                    places << Place{c, o, i};
                    found = true;
                }
        }
    }
    EXPECT_GT(places.size(), 1) << "no value of its records prints but their key";
    for (int r = 0; r < at.size(); ++r)
        for (const Place& p : places) {
            const QString cell = lines.value(at[r] + p.line).split(QLatin1Char('\t')).value(p.cell);
            EXPECT_TRUE(holds(cell, list.records[r][p.column]))
                << "record " << r + 1 << ": " << list.records[r][p.column].toStdString() << " is not under its heading, where "
                << cell.toStdString() << " stands";
        }
}

class EveryRecordPrinted : public AppFixture {
protected:
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }

    static QStringList lengthen(const FormPage& page, const LongList& list) {
        auto& grid = *page.findChild<fields::StringGrid*>(QString::fromLatin1(list.grid));
        const bool recordGrid = qobject_cast<records::RecordGrid*>(&grid);
        grid.growTo(std::max(grid.rowCount(), list.records + 1 + (recordGrid ? 1 : 0)));  // a record grid's blank row
        QStringList first;
        for (int column = 0; column < grid.columnCount(); ++column)
            first << grid.cell(1, column);
        QStringList keys;
        for (int row = 1; row <= list.records; ++row) {
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.setCell(row, column, first[column]);
            if (recordGrid)
                grid.setCell(row, 0, QString::number(row));
            keys << QString::fromUtf8(list.label) + QStringLiteral("第%1条").arg(row);
            grid.setCell(row, list.keyColumn, keys.last());
            if (list.identityColumn >= 0)
                grid.setCell(row, list.identityColumn, QStringLiteral("12010119870101%1").arg(1000 + row));
        }
        for (int row = list.records + 1; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.setCell(row, column, QString());
        return keys;
    }
    // Saves the document shown and exports it through the window; the text LibreOffice reads
    // from the Word file.
    QString savedAndExported(const QString& name, const QList<int>& answers = {}) {
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".zip"));
        action("S1")->trigger();
        EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        return exported(name, answers);
    }
    // answers: to the export's questions.
    QString exported(const QString& name, const QList<int>& answers = {}) {
        exportedFile(name, answers);
        return textOf(out.filePath(name + QStringLiteral(".docx")));
    }
    // The Word file written by the export, its question before the success (if it asked one)
    // in question.
    QString exportedFile(const QString& name, const QList<int>& answers = {}, QString* question = nullptr) {
        dialogs->shown.clear();
        dialogs->answers = answers;
        dialogs->fileAnswers << out.filePath(name + QStringLiteral(".docx"));
        action("W1")->trigger();
        dialogs->answers.clear();
        // A question before the success names the records a form has no place for, answered 是.
        const QStringList said = dialogs->messageTexts();
        EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("文档已经成功导出！")) << said.join(u'|').toStdString();
        for (const QString& asked : said.mid(0, said.size() - 1))
            EXPECT_TRUE(asked.startsWith(kNoPlace)) << asked.toStdString();
        if (question)
            *question = said.mid(0, said.size() - 1).join(u'\n');
        return out.filePath(name + QStringLiteral(".docx"));
    }
    QString textOf(const QString& docx) {
        const QStringList texts =
            word::LibreOffice::convert({docx}, QStringLiteral("txt:Text"), out.filePath(QStringLiteral("txt")));
        return readerText(read(texts.value(0)));
    }
    // Each list lengthened on the page shown, then its records found under its heading.
    void expectEveryRecord(const FormPage& shown, std::initializer_list<PrintedList> lists,
                           const std::function<QString()>& printed) {
        QList<QStringList> keys;
        for (const PrintedList& p : lists)
            keys << lengthen(shown, p.list);
        const QString text = printed();
        int i = 0;
        for (const PrintedList& p : lists) {
            SCOPED_TRACE(p.list.grid);
            qsizetype at = text.indexOf(QString::fromUtf8(p.heading));
            EXPECT_GE(at, 0) << "no heading " << p.heading;
            for (const QString& key : keys[i]) {
                const qsizetype found = text.indexOf(key, std::max<qsizetype>(at, 0));
                EXPECT_GE(found, 0) << "missing or out of order: " << key.toStdString();
                at = std::max(at, found);
            }
            ++i;
        }
    }

    QTemporaryDir out;
};

TEST_F(EveryRecordPrinted, ApplicationsPrintEveryMemberUnitAndProject) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    expectEveryRecord(apply,
                      {{"（二）项目负责人情况", {"GridAbroad", 0, 3, "国别"}},
                       {"合作单位情况", {"GridCounitCondition", 0, 5, "合作单位"}},
                       {"二、项目组主要成员", {"GridPerson", 0, 17, "成员", 1}},
                       {"十四、", {"GridOtherNature", 1, 7, "基金项目"}},
                       {"十五、", {"GridOtherProject", 1, 7, "其他项目"}}},
                      [&] { return savedAndExported(QStringLiteral("青年项目")); });

    // The key project's form, reached as an institution's list shows such an item.
    completeapplication::makeKeyProject(apply);
    expectEveryRecord(apply,
                      {{"（二）项目负责人情况", {"GridAbroad", 0, 2, "国别"}},
                       {"合作单位情况", {"GridCounitCondition", 0, 3, "合作单位"}},
                       {"二、项目组主要成员", {"GridPerson", 0, 17, "成员", 1}},
                       {"十四、", {"GridOtherNature", 1, 6, "基金项目"}},
                       {"十五、", {"GridOtherProject", 1, 6, "其他项目"}}},
                      [&] {
                          window->state().docModified = false;
                          return exported(QStringLiteral("重点项目"));
                      });
}

TEST_F(EveryRecordPrinted, BudgetBookPrintsEveryMemberAndUnit) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    completeapplication::makeKeyProject(apply);
    expectEveryRecord(apply,
                      {{"二、项目负责人情况", {"GridAbroad", 0, 3, "国别"}},
                       {"三、申请单位情况", {"GridCounitCondition", 0, 3, "合作单位"}},
                       {"四、项目组主要成员", {"GridPerson", 0, 10, "成员", 1}}},
                      [&] {
                          auto book = std::make_shared<QString>();
                          whenModalShown([book](QWidget* form) {
                              if (auto* label = form->findChild<QLabel*>(QStringLiteral("LabelWordFile")))
                                  *book = label->text();
                              if (auto* discard = form->findChild<QPushButton*>(QStringLiteral("suiButton4")))
                                  discard->click();
                          });
                          apply.findChild<QPushButton*>(QStringLiteral("BTPlan"))->click();
                          QTest::qWait(50);
                          return textOf(*book);
                      });
}

TEST_F(EveryRecordPrinted, ContractAndReportsPrintEveryRecordOfEachList) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    startNew("T1");
    completereports::set(page(DocKind::Task), completereports::kTaskFields, completereports::kTaskRows);
    expectEveryRecord(page(DocKind::Task), {{"二、项目组主要成员", {"GridPerson0", 0, 17, "成员", 1}}},
                      [&] { return savedAndExported(QStringLiteral("任务书")); });

    startNew("P2");
    completereports::set(page(DocKind::MidCheck), completereports::kAnnualFields, completereports::kAnnualRows);
    expectEveryRecord(page(DocKind::MidCheck),
                      {{"项目获得其他资助情况", {"GridMidOtherImburse", 1, 4, "其他资助"}},
                       {"（一）专利", {"GridMidPatent", 1, 4, "专利"}},
                       {"（二）论文和著作", {"GridMidPaper", 1, 6, "论文"}},
                       {"（二）论文和著作", {"GridMidLiterature", 1, 3, "著作"}}},
                      [&] { return savedAndExported(QStringLiteral("年度")); });

    startNew("N28");
    completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields,
                         completereports::kCompletionRows);
    expectEveryRecord(page(DocKind::FinishReporting),
                      {{"（四）专利", {"Gridfinpatent", 1, 6, "专利"}},
                       {"（五）论文和著作", {"Gridfinpaper", 1, 9, "论文"}},
                       {"（五）论文和著作", {"Gridfinliterature", 1, 3, "著作"}},
                       {"（六）学术会议文章", {"Gridfinmeeting", 1, 7, "会议文章"}},
                       {"（七）撰写的论文", {"GridfinUnpublish", 1, 7, "未发表"}},
                       {"五、项目完成单位和主要完成人员", {"Gridfinmember", 0, 13, "成员", 1}},
                       {"四、购置大型仪器设备清单", {"Gridfinequipment", 1, 8, "设备"}},
                       {"六、项目获得后期资助情况", {"GridfinAfterImburse", 1, 5, "后期资助"}}},
                      [&] {
                          // Members 11 to 13 print without a place on the certificate.
                          return savedAndExported(QStringLiteral("结题"), {Dialogs::IdYes});
                      });
}

// Every list of records of every kind of document, found on its page, longer than any form has
// places for: every record prints, each of its values in the place its first record's stands,
// or the export names it before it writes (the completion certificate's members past its ten).
TEST_F(EveryRecordPrinted, EveryListOfEveryKindPrintsEveryRecord) {
    start(QStringLiteral("personal"));
    const int records = mostPlacesOfAnyForm() + 1;
    ASSERT_GT(records, 10);
    const completedocuments::Kind* kinds[] = {&completedocuments::kApplication, &completedocuments::kTask,
                                              &completedocuments::kAnnual, &completedocuments::kAcceptance,
                                              &completedocuments::kCompletion};
    for (const completedocuments::Kind* kind : kinds) {
        SCOPED_TRACE(kind->command);
        startNew(kind->command);
        completedocuments::fill(page(kind->kind), *kind);
        const QList<LongerList> lists = everyListLengthened(page(kind->kind), records);
        EXPECT_FALSE(lists.isEmpty());
        auto expectPrinted = [&](const QString& docx, const QString& question) {
            const QStringList lines = word::documentText(docx).split(QLatin1Char('\n'));
            for (const LongerList& list : lists)
                expectEveryRecordIn(lines, list, question);
        };
        dialogs->fileAnswers << out.filePath(QString::fromLatin1(kind->command) + QStringLiteral(".zip"));
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        QString question;
        const QString docx = exportedFile(QString::fromLatin1(kind->command), {Dialogs::IdYes}, &question);
        expectPrinted(docx, question);
        if (kind->kind == DocKind::Apply) {
            // The key project's form, as an institution's list shows such an item.
            SCOPED_TRACE("重点项目");
            completeapplication::makeKeyProject(static_cast<ApplyPage&>(page(DocKind::Apply)));
            window->state().docModified = false;
            expectPrinted(exportedFile(QStringLiteral("重点项目"), {}, &question), question);
        }
    }
}

// The annual report's conference papers, four added through their dialog after the complete
// report's one: the form prints all five in its table of them, each value under its heading.
TEST_F(EveryRecordPrinted, AnnualReportPrintsEveryConferencePaperUnderItsHeadings) {
    start(QStringLiteral("personal"));
    startNew(completedocuments::kAnnual.command);
    completedocuments::fill(page(DocKind::MidCheck), completedocuments::kAnnual);
    const auto& meetings = *page(DocKind::MidCheck).findChild<fields::StringGrid*>(QStringLiteral("GridMidMeeting"));
    QList<QStringList> printed = {{QStringLiteral("1"), meetings.cell(1, 1), meetings.cell(1, 2), meetings.cell(1, 5), meetings.cell(1, 13)}};
    for (int n = 2; n <= 5; ++n) {
        const QStringList paper = {QString::number(n), QStringLiteral("管网水质预警第%1篇").arg(n), QStringLiteral("作者%1").arg(n),
                                   QStringLiteral("第%1届城市供水学术会议").arg(n), QStringLiteral("出版社%1").arg(n)};
        window->findChild<QPushButton*>(QStringLiteral("GridMidMeeting_Add"))->click();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("FormMeeting"));
        const std::pair<const char*, QString> fields[] = {{"Meeting_title", paper[1]}, {"Meeting_firstauthor", paper[2]},
                                                          {"Meeting_name", paper[3]}, {"Meeting_authorunit", QStringLiteral("Velmora理工大学")},
                                                          {"Meeting_publishunit", paper[4]}};
        for (const auto& [name, text] : fields)
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
        dialog->findChild<QComboBox*>(QStringLiteral("Meeting_property"))->setCurrentIndex(1);
        dialog->findChild<QPushButton*>(QStringLiteral("Meeting_ok"))->click();
        ASSERT_FALSE(dialog->isVisible()) << dialogs->messageTexts().join(u'|').toStdString();
        printed << paper;
    }
    dialogs->fileAnswers << out.filePath(QStringLiteral("年度.zip"));
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QStringList lines = word::documentText(exportedFile(QStringLiteral("年度"))).split(QLatin1Char('\n'));
    const qsizetype heading = lines.indexOf(QStringLiteral("序号\t题名\t第一作者\t会议名称\t出版单位"));
    ASSERT_GE(heading, 0) << "no table of conference papers";
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(lines.value(heading + n).split(QLatin1Char('\t')), printed[n - 1]) << "paper " << n;
}

// A funding record prints every value typed into its dialog, in the order of its rows: name,
// plan and leader; first undertaking unit and issuing body; total, funding and period.
TEST_F(EveryRecordPrinted, FundingRecordsPrintEveryValue) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    const struct {
        const completedocuments::Kind& document;
        const char* grid;
        const char* section;
        const char* next;
        QList<int> answers;  // the completion report's members past the certificate's ten
    } reports[] = {
        {completedocuments::kAnnual, "GridMidOtherImburse", "项目获得其他资助情况", "三、申请变更情况", {}},
        {completedocuments::kCompletion, "GridfinAfterImburse", "六、项目获得后期资助情况", "七、结项材料目录", {Dialogs::IdYes}},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.section);
        startNew(r.document.command);
        completedocuments::fill(page(r.document.kind), r.document);
        const QString text = savedAndExported(QString::fromLatin1(r.document.command), r.answers);
        const qsizetype from = text.indexOf(QString::fromUtf8(r.section));
        const qsizetype to = text.indexOf(QString::fromUtf8(r.next), from);
        ASSERT_GE(from, 0);
        ASSERT_GT(to, from);
        const QString section = text.mid(from, to - from);
        // As the dialog's fields and the grid's columns hold them.
        const auto& grid = *page(r.document.kind).findChild<fields::StringGrid*>(QString::fromLatin1(r.grid));
        qsizetype at = 0;
        for (const int column : {1, 2, 3, 4, 7, 5, 6, 8}) {
            const QString value = grid.cell(1, column);
            ASSERT_FALSE(value.isEmpty()) << column;
            const qsizetype found = section.indexOf(value, at);
            EXPECT_GE(found, 0) << "missing or out of order: " << value.toStdString();
            at = std::max(at, found);
        }
    }
}

// The completion certificate has places for the leader and ten members only: the export names
// the members past them before it asks for a file or writes anything, and the clerk chooses.
TEST_F(EveryRecordPrinted, CertificateNamesTheMembersItHasNoPlaceForBeforeAnythingIsWritten) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    start(QStringLiteral("personal"));
    startNew("N28");
    auto& report = page(DocKind::FinishReporting);
    completereports::set(report, completereports::kCompletionFields, completereports::kCompletionRows);
    ASSERT_EQ(report.findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"))->cell(12, 0), QStringLiteral("蒋琳"));
    dialogs->fileAnswers << out.filePath(QStringLiteral("结题.zip"));
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QString docx = out.filePath(QStringLiteral("结题.docx"));

    // 否, the default: no file asked for, nothing written, no success.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};
    action("W1")->trigger();
    ASSERT_EQ(dialogs->shown.size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    const ScriptedDialogs::Shown question = dialogs->shown[0];
    EXPECT_EQ(question.kind, QStringLiteral("message"));
    EXPECT_EQ(question.flags, Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2);
    // It says where the members still print, so that no clerk takes them for lost.
    for (const char* named : {"项目结题证明", "第11名：卫青（仍列在“五、主要完成人员”中）", "第12名：蒋琳"})
        EXPECT_TRUE(question.text.contains(QString::fromUtf8(named))) << named << " in " << question.text.toStdString();
    EXPECT_FALSE(question.text.contains(QStringLiteral("褚亮"))) << "member 10 has a place";
    EXPECT_FALSE(QFileInfo::exists(docx));

    // 是: written, the certificate naming the leader and members 1 to 10, the report's own
    // table every member.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};
    dialogs->fileAnswers << docx;
    action("W1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), (QStringList{question.text, QStringLiteral("文档已经成功导出！")}));
    const QString text = textOf(docx);
    const qsizetype certificate = text.lastIndexOf(QStringLiteral("项目结题证明"));
    ASSERT_GE(certificate, 0);
    const QString names = text.mid(certificate);
    for (const char* member : {"李明", "王芳", "褚亮"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(member))) << member;
    for (const char* member : {"卫青", "蒋琳"}) {
        EXPECT_FALSE(names.contains(QString::fromUtf8(member))) << member;
        EXPECT_TRUE(text.left(certificate).contains(QString::fromUtf8(member))) << member;
    }

    // Ten members: no question.
    auto& members = *report.findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"));
    for (const int row : {11, 12})
        for (int column = 0; column < members.columnCount(); ++column)
            members.setCell(row, column, QString());
    window->state().docModified = true;
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes, Dialogs::IdYes};  // the files there are replaced
    dialogs->fileAnswers << docx;
    action("W1")->trigger();
    const QStringList said = dialogs->messageTexts();
    EXPECT_EQ(said.value(0), QStringLiteral("该文档已经存在，是否覆盖？"));
    EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("文档已经成功导出！"));
    for (const QString& text : said)
        EXPECT_FALSE(text.startsWith(kNoPlace)) << text.toStdString();
}

}  // namespace
