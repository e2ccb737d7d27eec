// A document saved, reopened and saved again unchanged: the second save writes the XML bytes
// of the first, for every kind, line breaks typed into a memo or a grid cell and a value of
// blanks only included.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "pages/fields/GbkMemo.h"
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "support/Typing.h"

#include <QPushButton>
#include <span>

namespace {

struct KindCase {
    const char* name;
    const char* newCommand;
    DocKind kind;
    std::span<const completereports::Value> values;  // empty: the complete application
    std::span<const completereports::Row> rows;
    const char* memo;   // a memo of the page that a line break is typed into
    const char* blank;  // a field of the page that only blanks are typed into (every field of
                        // the acceptance application but its memo must be filled)
};

const KindCase kKinds[] = {
    {"Application", "A2", DocKind::Apply, {}, {}, "MMOtherExplain", "MmInfo"},
    {"TaskContract", "T1", DocKind::Task, completereports::kTaskFields, completereports::kTaskRows, "MMsupply",
     "MMterm"},
    {"AnnualReport", "P2", DocKind::MidCheck, completereports::kAnnualFields, completereports::kAnnualRows,
     "MMMidEffect", "EDMidBankUnit"},
    {"AcceptanceApplication", "N33", DocKind::CheckApply, completereports::kAcceptanceFields,
     completereports::kAcceptanceRows, "MMfinaProjectInfo", nullptr},
    {"CompletionReport", "N28", DocKind::FinishReporting, completereports::kCompletionFields,
     completereports::kCompletionRows, "MMfinexplain", "MMfinfactaim"},
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Where two saves first differ, with the text around it; "" when they are equal.
std::string firstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return {};
    const auto around = [i](const QByteArray& bytes) {
        const QByteArray part = bytes.mid(std::max<qsizetype>(0, i - 40), 80);
        try {
            return TextCodec::fromGbk(part).toStdString();
        } catch (const AppError&) {  // cut inside a character
            return part.toHex(' ').toStdString();
        }
    };
    return "at byte " + std::to_string(i) + ":\n" + around(a) + "\n" + around(b);
}

// Two lines typed as a user types them, Enter between.
void typeTwoLines(QWidget* editor, const QString& first, const QString& second) {
    editor->setFocus();
    typeText(editor, first);
    QTest::keyClick(editor, Qt::Key_Return);
    typeText(editor, second);
}

class SaveReopenSave : public AppFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    FormPage& page() const { return *static_cast<FormPage*>(window->page(GetParam().kind)); }

    // The XML members of the document file, by name.
    QList<ZipArchive::MemberData> xmlOf(const QString& zip) const {
        QList<ZipArchive::MemberData> xml;
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            if (m.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                xml << m;
        return xml;
    }
    void run(const char* command, const QString& answer = {}) {
        if (!answer.isEmpty())
            dialogs->fileAnswers << answer;
        dialogs->shown.clear();
        startNew(command);
    }

    // Types a line break into the applicant's education in the research team grid, through
    // the grid's editor of long texts.
    void typeEducationOfTheTeamGrid() {
        auto& apply = static_cast<ApplyPage&>(page());
        fields::StringGrid& team = *apply.grid(QStringLiteral("GridTeamCondition"));
        team.setFocus();
        team.setCurrentCell(1, 1);
        team.editItem(team.item(1, 1));
        auto* memo = apply.findChild<fields::GbkMemo*>(QStringLiteral("Memo1"));
        ASSERT_TRUE(memo && memo->isVisible());
        memo->selectAll();
        typeTwoLines(memo, QStringLiteral("2002-2006 学士"), QStringLiteral("2006-2011 博士"));
        apply.findChild<QPushButton*>(QStringLiteral("FlatButton1"))->click();  // 确定
        ASSERT_TRUE(team.cell(1, 1).contains(QLatin1Char('\n')));
    }

    QTemporaryDir out;
};

TEST_P(SaveReopenSave, SecondSaveWritesTheBytesOfTheFirst) {
    const KindCase& c = GetParam();
    start(QStringLiteral("personal"));
    startNew(c.newCommand);
    if (c.kind == DocKind::Apply)
        completeapplication::fill(static_cast<ApplyPage&>(page()));
    else
        completereports::set(page(), c.values, c.rows);
    auto* memo = page().findChild<fields::GbkMemo*>(QString::fromLatin1(c.memo));
    ASSERT_NE(memo, nullptr);
    memo->selectAll();
    typeTwoLines(memo, QStringLiteral("第一行"), QStringLiteral("second line"));
    if (c.blank) {
        auto* blank = page().findChild<QWidget*>(QString::fromLatin1(c.blank));
        ASSERT_NE(blank, nullptr);
        blank->setFocus();
        QMetaObject::invokeMethod(blank, "selectAll");  // the whole text, replaced
        QTest::keyClicks(blank, QStringLiteral("  "));
        ASSERT_EQ(page().fieldText(QString::fromLatin1(c.blank)), QStringLiteral("  ")) << c.blank;
    }
    if (c.kind == DocKind::Apply)
        typeEducationOfTheTeamGrid();

    const QString zip = out.filePath(QStringLiteral("文档.zip"));
    run("S1", zip);
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QList<ZipArchive::MemberData> first = xmlOf(zip);
    ASSERT_EQ(first.size(), 1);
    ASSERT_TRUE(first[0].data.contains("\r\n")) << "no line break was saved";

    run(c.newCommand);  // another document in between, so the reopen reads everything from the file
    run("O1", zip);
    ASSERT_EQ(window->state().curFileName, zip) << dialogs->messageTexts().join(u'|').toStdString();
    run("S1");
    ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QList<ZipArchive::MemberData> second = xmlOf(zip);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].name, first[0].name);
    EXPECT_EQ(firstDifference(first[0].data, second[0].data), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveReopenSave, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
