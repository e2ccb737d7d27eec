#include "output/checks/MemberGridCheck.h"

#include "model/TitleLists.h"
#include "platform/TextCodec.h"

#include <set>

namespace validity {

namespace {

const QString kMember = QStringLiteral("项目组成员");

// A capital "A" starts a number of another kind, of any length; a resident's number has 15
// or 18 bytes.
bool soundIdentity(const QString& number) {
    const QString n = trimmed(number);
    if (n.startsWith(u'A'))
        return true;
    const int bytes = TextCodec::gbkByteLength(n);
    return bytes == 15 || bytes == 18;
}

}  // namespace

QList<Failure> checkMembers(const MemberGrid& members, const PageValues& page, const QStringList& titles,
                            const QStringList& degrees) {
    const QString grid = QString::fromUtf8(members.grid);
    const QString focus = members.movesFocus ? grid : QString();
    const QString still;  // the title and degree messages never move the focus
    QList<Failure> faults;
    std::set<QString> numbers;
    int counted = 0;
    for (int row = 1, rows = page.rowCount(grid); row < rows; ++row) {
        if (isBlank(page.cell(grid, row, 0)))
            continue;
        const QString name = kMember + page.cell(grid, row, 0);
        ++counted;
        numbers.insert(page.cell(grid, row, 1));  // untrimmed: a blank makes another number
        if (!soundIdentity(page.cell(grid, row, 1))) {
            faults << Failure{name + QStringLiteral("的身份证号错误"), QStringLiteral("身份证"), focus};
            break;
        }
        int missing = -1;
        for (int column : members.completeColumns)
            if (isBlank(page.cell(grid, row, column))) {
                missing = column;
                break;
            }
        if (!model::listHolds(titles, trimmed(page.cell(grid, row, members.titleColumn)))) {
            faults << Failure{name + QStringLiteral("的职称错误，应从下拉选框中选择"), QStringLiteral("职称"), still};
            break;
        }
        if (members.degreeColumn >= 0 && !model::listHolds(degrees, trimmed(page.cell(grid, row, members.degreeColumn)))) {
            faults << Failure{name + QStringLiteral("的学位错误，应从下拉选框中选择"), QStringLiteral("学位"), still};
            break;
        }
        if (missing >= 0) {
            faults << Failure{name + QStringLiteral("的信息不完整，缺少") + page.cell(grid, 0, missing),
                              QStringLiteral("个人信息"), focus};
            break;
        }
    }
    if (static_cast<int>(numbers.size()) < counted)
        faults << Failure{QStringLiteral("成员身份证号有雷同，请核实！"), QStringLiteral("身份证"), focus};
    return faults;
}

QList<Failure> checkMembers(const MemberGrid& members, const PageValues& page, const QString& templateDir) {
    const QStringList titles = model::readListFile(templateDir, model::kTitleListFile);
    const QStringList degrees =
        members.degreeColumn >= 0 ? model::readListFile(templateDir, model::kDegreeListFile) : QStringList();
    return checkMembers(members, page, titles, degrees);
}

}  // namespace validity
