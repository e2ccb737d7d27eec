/*
 * Computes the values that a fill-table line cannot express and types them into the template. Each
 * function takes a Fill, reads controls or grid cells from its page and writes through its filler,
 * keeping no state between calls. The tables reach these functions through the rule steps, so the
 * bookmark named here has to match the one declared beside the rule.
 */
#include "output/export/ApplyRules.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>

namespace wordexport::applyrules {

namespace {

QString text(const Fill& f, const char* control) { return f.page.printedText(QString::fromLatin1(control)); }

}  // namespace

void period(const Fill& f) {
    f.filler.type(QStringLiteral("begindate"), text(f, "MEbegindate") + QStringLiteral("至") + text(f, "MEenddate"));
}

void parryExpert(const Fill& f) {
    f.filler.type(QStringLiteral("parryexpert"), f.page.isChecked(QStringLiteral("CHBParryExpert"))
                                                     ? QStringLiteral("有回避的专家")
                                                     : QStringLiteral("无回避的专家"));
}

// An empty text types nothing, so without a country "否" stands alone; with one, only the country
// is typed.
void coWith(const Fill& f) {
    const QString country = text(f, "EDcoWith");
    if (country.trimmed().isEmpty())
        f.filler.type(QStringLiteral("coWith"), QStringLiteral("否"));
    f.filler.type(QStringLiteral("coWith"), country);
}

void preImburse(const Fill& f) {
    // Text typed again at a bookmark lands before the earlier text, so counting down makes the
    // captions read in ascending order: with boxes 2 and 5 ticked, 5 is typed first and 2 lands in
    // front of it.
    for (int box = 7; box >= 1; --box) {
        const QString name = QStringLiteral("CHBPreImburse%1").arg(box);
        if (f.page.isChecked(name))
            f.filler.type(QStringLiteral("preimburse"), f.page.caption(name) + QLatin1Char(' '));
    }
}

void keywords(const Fill& f) {
    QStringList words;
    for (int i = 1; i <= 5; ++i)
        words << f.page.text(QStringLiteral("EDkeywords%1").arg(i));
    // Empty edits keep their separators: "a", "", "c", "", "" gives "a", four blanks, "c", four
    // blanks.
    f.filler.type(QStringLiteral("keywords"), words.join(QStringLiteral("  ")));
}

// Searches upwards and stops at the lowest row labelled "合计", leaving out heading row 0. Without
// such a row nothing is typed.
void equipmentTotal(const Fill& f) {
    const QString grid = QStringLiteral("GridEquipDetail");
    for (int row = f.page.rowCount(grid) - 1; row >= 1; --row)
        if (f.page.cell(grid, row, 0).trimmed() == QStringLiteral("合计")) {
            f.filler.type(QStringLiteral("equipfeetotal"), f.page.cell(grid, row, 5));
            return;
        }
}

// Throws before inserting when no path is set or the path is not a file; steps earlier in the
// table have already typed by then.
void companion(const Fill& f) {
    const QString& path = f.context.companionFile;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw AppError(QStringLiteral("包含第四五六项内容的Word文档“%1”没有找到！")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())));
    f.filler.insertFile(QStringLiteral("wordinsert"), path);
}

void studyAim(const Fill& f) {
    f.filler.type(QStringLiteral("studyAim"), text(f, "MMGainFruit") + text(f, "MMTechnicTarget"));
}

namespace {

// The six stages of a plan grid (column 1, rows 1 to 6), each after its period's label.
void typePlanLines(const Fill& f, const QString& grid) {
    // One label per grid row, indexed by row - 1, so the loop bound below must change together
    // with this list.
    static const char* const labels[] = {"2015.04--2015.09：", "2015.10--2016.03：", "2016.04--2016.09：",
                                         "2016.10--2017.03：", "2017.04--2017.09：", "2017.10--2018.03: "};
    QStringList lines;
    for (int row = 1; row <= 6; ++row)
        lines << QString::fromUtf8(labels[row - 1]) + f.page.cell(grid, row, 1);
    // Word takes a carriage return as a paragraph end, so each stage becomes its own paragraph.
    f.filler.type(QStringLiteral("plan"), lines.join(QLatin1Char('\r')));
}

}  // namespace

void plan(const Fill& f) { typePlanLines(f, QStringLiteral("GridPlan")); }

void taskPlan(const Fill& f) { typePlanLines(f, QStringLiteral("GridPlan0")); }

void team(const Fill& f) {
    const QString grid = QStringLiteral("GridTeamCondition");
    QList<QStringList> members;
    // Row 0 is passed over, and so are rows whose first cell is blank.
    for (int row = 1; row < f.page.rowCount(grid); ++row) {
        if (f.page.cell(grid, row, 0).trimmed().isEmpty())
            continue;
        QStringList member;
        // The five columns go over in grid order, which has to be the order teamTables expects:
        // name, education, career, works, results.
        for (int column = 0; column < 5; ++column)
            member << f.page.cell(grid, row, column);
        members << member;
    }
    f.filler.teamTables(QStringLiteral("teamCondition"), members);
}

}  // namespace wordexport::applyrules
