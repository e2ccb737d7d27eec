/*
 * Reads a member grid row by row and collects at most two messages: one row fault and one repeated
 * number. Within a row the identity number is judged first, then the title, the degree and the
 * empty columns, and the first fault ends the loop. The overload that takes a folder loads the
 * lists and passes them to the one that does the work.
 */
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
    QList<Failure> faults;
    const auto fault = [&](const QString& text, const char* caption, int row, int column) {
        faults << Failure{text, QString::fromUtf8(caption), grid, row, column};
    };
    std::set<QString> numbers;
    int counted = 0;
    int repeated = -1;  // the first member whose number an earlier one has
    for (int row = 1, rows = page.rowCount(grid); row < rows; ++row) {
        if (isBlank(page.cell(grid, row, 0)))
            continue;
        const QString name = kMember + page.cell(grid, row, 0);
        ++counted;
        // untrimmed: a blank makes another number
        if (!numbers.insert(page.cell(grid, row, 1)).second && repeated < 0)
            repeated = row;
        if (!soundIdentity(page.cell(grid, row, 1))) {
            fault(name + QStringLiteral("的身份证号错误"), "身份证", row, 1);
            break;
        }
        // Only noted here, and reported once the title and degree have passed, so a row with a
        // wrong title and an empty column gets the title message.
        int missing = -1;
        for (int column : members.completeColumns)
            if (isBlank(page.cell(grid, row, column))) {
                missing = column;
                break;
            }
        if (!model::listHolds(titles, trimmed(page.cell(grid, row, members.titleColumn)))) {
            fault(name + QStringLiteral("的职称错误，应从下拉选框中选择"), "职称", row, members.titleColumn);
            break;
        }
        if (members.degreeColumn >= 0 && !model::listHolds(degrees, trimmed(page.cell(grid, row, members.degreeColumn)))) {
            fault(name + QStringLiteral("的学位错误，应从下拉选框中选择"), "学位", row, members.degreeColumn);
            break;
        }
        if (missing >= 0) {
            fault(name + QStringLiteral("的信息不完整，缺少") + page.cell(grid, 0, missing), "个人信息", row, missing);
            break;
        }
    }
    // A repeat leaves the set smaller than the count: three members, the second with the first's
    // number, give 2 against 3, and repeated is 2. A row that ended the loop was already counted
    // and inserted, so it can be the repeat too; the rows after it are not compared.
    if (static_cast<int>(numbers.size()) < counted)
        fault(QStringLiteral("成员身份证号有雷同，请核实！"), "身份证", repeated, 1);
    return faults;
}

QList<Failure> checkMembers(const MemberGrid& members, const PageValues& page, const QString& templateDir) {
    const QStringList titles = model::readListFile(templateDir, model::kTitleListFile);
    const QStringList degrees =
        members.degreeColumn >= 0 ? model::readListFile(templateDir, model::kDegreeListFile) : QStringList();
    return checkMembers(members, page, titles, degrees);
}

}  // namespace validity
