#include "output/export/FillTable.h"

namespace wordexport {

namespace {

QString name(const char* text) { return QString::fromLatin1(text); }

QString yesNoWord(bool ticked) { return ticked ? QStringLiteral("是") : QStringLiteral("否"); }

void fillFamily(const Step& step, const Fill& target) {
    const QString grid = name(step.control);
    const int last = std::min(step.lastRow, target.page.rowCount(grid) - 1);
    for (int row = step.firstRow; row <= last; ++row) {
        if (step.keyColumn >= 0 && target.page.cell(grid, row, step.keyColumn).trimmed().isEmpty())
            continue;  // a row without its key types nothing, not even empty texts
        const QString number = QString::number(row + step.numberOffset);
        for (const FamilyColumn& c : step.columns)
            target.filler.type(name(c.stem) + number, target.page.cell(grid, row, c.column));
    }
}

}  // namespace

void fill(std::span<const Step> steps, const Fill& target) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Text:
            target.filler.type(name(step.bookmark), target.page.text(name(step.control)));
            break;
        case Step::Kind::YesNo:
            target.filler.type(name(step.bookmark), yesNoWord(target.page.isChecked(name(step.control))));
            break;
        case Step::Kind::Numbered:
            for (int n = step.firstRow; n <= step.lastRow; ++n)
                target.filler.type(name(step.bookmark) + QString::number(n),
                                   target.page.text(name(step.control) + QString::number(n)));
            break;
        case Step::Kind::Family: fillFamily(step, target); break;
        case Step::Kind::Rule: step.rule(target); break;
        case Step::Kind::Part: fill({step.part, step.partSize}, target); break;
        }
    }
}

QStringList bookmarksOf(std::span<const Step> steps) {
    QStringList names;
    auto add = [&names](const QString& n) {
        if (!names.contains(n))
            names.append(n);
    };
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Text:
        case Step::Kind::YesNo: add(name(step.bookmark)); break;
        case Step::Kind::Numbered:
            for (int n = step.firstRow; n <= step.lastRow; ++n)
                add(name(step.bookmark) + QString::number(n));
            break;
        case Step::Kind::Family:
            for (int row = step.firstRow; row <= step.lastRow; ++row)
                for (const FamilyColumn& c : step.columns)
                    add(name(c.stem) + QString::number(row + step.numberOffset));
            break;
        case Step::Kind::Rule:
            for (const char* b : step.ruleBookmarks)
                add(name(b));
            break;
        case Step::Kind::Part:
            for (const QString& b : bookmarksOf({step.part, step.partSize}))
                add(b);
            break;
        }
    }
    return names;
}

}  // namespace wordexport
