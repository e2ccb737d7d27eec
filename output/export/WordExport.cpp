#include "output/export/WordExport.h"

#include "output/export/ApplyExports.h"
#include "output/export/ReportExports.h"
#include "platform/AppError.h"
#include "platform/FileFailure.h"
#include "platform/word/package/Application.h"
#include "platform/word/package/Protection.h"

#include <QDir>
#include <QFileInfo>

namespace wordexport {

namespace {

// Tried in order; the first that matches is taken.
const ExportKind kExports[] = {
    {DocKind::Apply, "青年项目", "apply.docx", &applySteps},
    {DocKind::Apply, "重点项目", "stressapply.docx", &stressApplySteps},
    {DocKind::Task, nullptr, "task.docx", &taskSteps},
    {DocKind::MidCheck, nullptr, "midcheck.docx", &midCheckSteps},
    {DocKind::CheckApply, nullptr, "checkapply.docx", &checkApplySteps},
    {DocKind::FinishReporting, nullptr, "finishreporting.docx", &finishSteps, true, &finishFixedPlaces},
};

const ExportKind kBudgetBook{DocKind::Apply, nullptr, "plan.docx", &planSteps, false};

// The fill primitive and the two structures of the application, on the word layer.
class DocumentFiller : public Filler {
public:
    explicit DocumentFiller(word::Application& word) : word_(word) {}

    void type(const QString& bookmark, const QString& text) override {
        word::Selection& selection = word_.selection();
        selection.goTo(bookmark);
        selection.typeText(text);
    }

    void insertFile(const QString& bookmark, const QString& path) override {
        word::Selection& selection = word_.selection();
        selection.goTo(bookmark);
        selection.insertFile(path);
    }

    // Per member a table of eight rows: the name and the education beside their labels, then
    // the career, the works and the results each under its label; a paragraph after each.
    void teamTables(const QString& bookmark, const QList<QStringList>& members) override {
        static const QString besideLabels[] = {QStringLiteral("姓名："), QStringLiteral("主要学历：")};
        static const QString aboveLabels[] = {QStringLiteral("研究工作简历："), QStringLiteral("主要论著及出处："),
                                              QStringLiteral("科研成果及获奖情况：")};
        word::Selection& s = word_.selection();
        s.goTo(bookmark);
        for (const QStringList& member : members) {
            s.addTable(8, 1);
            for (int i = 0; i < 2; ++i) {
                s.splitCell();
                s.moveLeft(1);
                s.toggleBold();
                s.typeText(besideLabels[i]);
                s.moveRight(1);
                s.typeText(member.value(i));
                s.moveRight(2);
            }
            for (int i = 0; i < 3; ++i) {
                s.toggleBold();
                s.typeText(aboveLabels[i]);
                s.moveDown(1);
                s.typeText(member.value(2 + i));
                s.moveDown(1);
            }
            s.typeParagraph();
        }
    }

    void growFamily(const QString& stem, int last) override { word_.activeDocument().ensureFamilyRows(stem, last); }
    void emptyPlace(const QString& stem, int number) override { word_.activeDocument().leaveFamilyPlaceEmpty(stem, number); }

private:
    word::Application& word_;
};

}  // namespace

const ExportKind& exportFor(DocKind kind, const QString& projectKind) {
    for (const ExportKind& e : kExports)
        if (e.kind == kind && (!e.projectKind || projectKind == QString::fromUtf8(e.projectKind)))
            return e;
    if (kind == DocKind::Apply)
        throw AppError(QStringLiteral("项目类别“%1”没有对应的Word模板，无法生成WORD文档。").arg(projectKind));
    throw AppError(QStringLiteral("该类文档还不能生成WORD文档。"));
}

const ExportKind& budgetBook() { return kBudgetBook; }

QString budgetBookFile(const Paths& paths, bool unitMode, const QString& planStr) {
    return QDir(paths.tempFilesDir()).filePath(unitMode ? planStr : QStringLiteral("tempplan.docx"));
}

QStringList recordsWithoutPlace(const ExportKind& what, const PageValues& page) {
    QStringList records;
    if (!what.fixedPlaces)
        return records;
    for (const FixedPlaces& places : what.fixedPlaces()) {
        const QString grid = QString::fromLatin1(places.grid);
        // The places are the grid's first rows, whatever they hold.
        for (int row = places.places + 1; row < page.rowCount(grid); ++row)
            if (const QString key = page.cell(grid, row, places.keyColumn).trimmed(); !key.isEmpty())
                records << QStringLiteral("%1 %2第%3名：%4（仍列在“%5”中）")
                               .arg(QString::fromUtf8(places.form), QString::fromUtf8(places.record))
                               .arg(row)
                               .arg(key, QString::fromUtf8(places.alsoIn));
    }
    return records;
}

QString templatePath(const ExportKind& what, const QString& templateDir) {
    const QString path = QDir(templateDir).filePath(QString::fromUtf8(what.templateFile));
    if (!QFileInfo(path).isFile())
        throw AppError(FileFailure::notFound(QStringLiteral("Word模板"), path) + QStringLiteral("。"));
    return path;
}

void exportDocument(const ExportKind& what, const QString& templateDir, const PageValues& page,
                    const ExportContext& context, const QString& target) {
    word::Application word;
    word.setVisible(true);
    word.documents().open(templatePath(what, templateDir));
    DocumentFiller filler(word);
    fill(what.steps(), {filler, page, context});
    word::Document& document = word.activeDocument();
    // A file of the user's own ends on the same page whatever face stands in for SimSun.
    document.fixInsertedLineHeights();
    // Typed text breaks its lines alike whatever face stands in for SimSun.
    document.setSignsInLatinFace();
    // Names, titles and codes typed into a table print on one line where the row has the room.
    document.fitTableColumns();
    // No row of a form's tables runs over a third of a page but where what was typed into it
    // does not fit even at 8 pt.
    document.fitTableRows(document.textHeight() / 3);
    // Every word processor keeps together what a reader does, at the sizes the text prints in.
    document.joinWhereLinesMayNotBreak();
    // A record's number is drawn beside all its rows on every page a long table runs onto.
    document.drawMergedCellsJoined();
    // No heading stays at a page's foot above a field left empty.
    document.keepHeadingsWithWhatFollows();
    if (what.protect)
        document.protect(word::Protection::CommentsOnly, word::protectionPassword());
    document.saveAs(target);  // written beside the target, renamed over it when complete
    document.close();
    word.quit();
}

}  // namespace wordexport
