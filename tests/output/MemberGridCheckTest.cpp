// The grid checks of every kind: their order, and the member grids' tests of identity
// numbers, titles, degrees, completeness and duplicates.
#include "CheckSupport.h"
#include "output/checks/KindChecks.h"
#include "platform/AppError.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace checktest;
using validity::Failure;

namespace {

// Tests the grid checks by spoiling single cells of a sound page and comparing the whole list of
// failures, with message, caption and focused cell. membersOf fetches the member grid's
// description from a kind's check table, and checkMembers applies it to the page. Most tests pass
// the allowed titles and degrees directly as lists; the last one has them read from files in a
// template folder. Expected failures are written as short "text|caption|row,column" strings that
// fault turns into Failure values.
const QStringList kTitles = {u("教授"), u("讲师"), u("工程师"), u("博士生"), u("Professor")};
// Entries must match in full: 博士学位 is accepted, while plain 博士 is reported as a wrong degree.
const QStringList kDegrees = {u("博士学位"), u("硕士学位"), u("学士")};
// The messages for empty fields use these words: an empty column 2 gives 缺少性别.
const QStringList kHeaders = {u("姓名"), u("身份证号"), u("性别"), u("年龄"), u("职称"), u("学位"), u("从事专业"), u("工作单位")};

// Takes the first grid check that describes members; entries for other grids leave that pointer
// null. A kind without a member grid throws, so a test can't go on with a null description.
const validity::MemberGrid& membersOf(DocKind kind) {
    for (const validity::GridCheck& check : validity::checksOf(kind)->gridChecks)
        if (check.members)
            return *check.members;
    throw std::logic_error("no member grid");
}

// A member grid of five rows with three sound members.
CheckPage members(const QString& grid) {
    CheckPage page;
    // Six rows are the header and rows 1 to 5. Rows 3 and 5 stay unset, so the check has to pass
    // over a gap to reach the member in row 4.
    page.rows.insert(grid, 6);
    page.setRow(grid, 0, kHeaders);
    page.setRow(grid, 1, {u("王芳"), u("120101198701011244"), u("女"), u("27"), u("讲师"), u("博士学位"), u("水文学"), u("理工大学")});
    page.setRow(grid, 2, {u("刘洋"), u("120102198811021235"), u("男"), u("26"), u("工程师"), u("硕士学位"), u("给水排水"), u("水务院")});
    page.setRow(grid, 4, {u("陈静"), u("120103199003031226"), u("女"), u("24"), u("博士生"), u("硕士学位"), u("环境工程"), u("理工大学")});
    return page;
}

// Each entry of cells replaces one sound value, and an empty messages list means that no failure
// is expected. An initializer_list doesn't own its elements, so a Case must be brace-initialised
// in place, as the tables here do.
struct Case {
    const char* what;
    std::initializer_list<Value> cells;
    std::initializer_list<const char*> messages;  // each with its caption and the cell it names, "|" between
};

// Rows are tested from the top and the first fault ends that pass, with titles tested before empty
// fields. Shared numbers are looked for separately, so one page can give two failures: with row
// 1's number repeated in row 2 and a wrong title in row 4, the title at 4,4 comes first, then the
// later row of the pair at 2,1. Blanks around a number are ignored when its form is tested, but
// they count when numbers are compared.
const Case kCases[] = {
    {"three sound members", {}, {}},
    {"a gap row with no name is no member", {{"[3,1]", "x"}, {"[3,4]", "无"}}, {}},
    {"a number of a capital A and four digits", {{"[1,1]", "A1234"}}, {}},
    {"a small a", {{"[1,1]", "a1234"}}, {"项目组成员王芳的身份证号错误|身份证|1,1"}},
    {"an 18-character number within blanks", {{"[1,1]", "  120101198701011244 "}}, {}},
    {"a wrong title", {{"[2,4]", "院士"}}, {"项目组成员刘洋的职称错误，应从下拉选框中选择|职称|2,4"}},
    {"a title within blanks, Latin letters in any case", {{"[2,4]", " professor "}}, {}},
    {"a wrong degree", {{"[4,5]", "博士"}}, {"项目组成员陈静的学位错误，应从下拉选框中选择|学位|4,5"}},
    {"an empty sex", {{"[2,2]", " "}}, {"项目组成员刘洋的信息不完整，缺少性别|个人信息|2,2"}},
    {"the first empty column of a row", {{"[1,6]", ""}, {"[1,3]", ""}}, {"项目组成员王芳的信息不完整，缺少年龄|个人信息|1,3"}},
    {"a wrong title before a missing field", {{"[1,7]", ""}, {"[1,4]", "院士"}}, {"项目组成员王芳的职称错误，应从下拉选框中选择|职称|1,4"}},
    {"one number twice", {{"[4,1]", "120101198701011244"}}, {"成员身份证号有雷同，请核实！|身份证|4,1"}},
    {"a leading blank makes another number", {{"[4,1]", " 120101198701011244"}}, {}},
    {"a wrong title after a shared number: both messages",
     {{"[2,1]", "120101198701011244"}, {"[4,4]", "院士"}},
     {"项目组成员陈静的职称错误，应从下拉选框中选择|职称|4,4", "成员身份证号有雷同，请核实！|身份证|2,1"}},
    {"the first fault ends the rows", {{"[1,1]", "123"}, {"[2,4]", "院士"}}, {"项目组成员王芳的身份证号错误|身份证|1,1"}},
};

TEST(MemberGridCheck, EachKindRunsItsGridChecksInItsOrder) {
    const struct {
        DocKind kind;
        std::initializer_list<const char*> steps;
    } kinds[] = {
        {DocKind::Apply, {"Gridbudget", "Gridbudgetdetail", "GridEquipDetail", "GridPerson"}},
        {DocKind::Task, {"Gridbudget0", "Gridbudgetdetail0", "GridPerson0"}},
        {DocKind::MidCheck, {"GridMidPaper"}},  // citations by others that can be counted
        {DocKind::CheckApply, {}},
        {DocKind::FinishReporting, {"EDfinapplyerID", "Gridfinmember", "Gridfinbudgetdetail"}},
    };
    for (const auto& k : kinds) {
        QStringList steps;
        for (const validity::GridCheck& check : validity::checksOf(k.kind)->gridChecks)
            steps << u(check.pageCheck ? check.pageCheck : check.members->grid);
        // An entry without a pageCheck name is taken to be a member check, so its members pointer
        // must be set.
        QStringList expected;
        for (const char* s : k.steps)
            expected << u(s);
        EXPECT_EQ(steps, expected);
    }
}

// A fault "text|caption|row,column" as the check gives it: the grid takes the focus at that cell.
Failure fault(const char* grid, const char* message) {
    // The message must hold exactly these three parts: "...|职称|2,4" gives the caption 职称, row 2
    // and column 4.
    const QStringList parts = u(message).split(u'|');
    const QStringList cell = parts[2].split(u',');
    return Failure{parts[0], parts[1], u(grid), cell[0].toInt(), cell[1].toInt()};
}

TEST(MemberGridCheck, EachFaultGivesItsMessageAndFocusesTheCellItNames) {
    for (const DocKind kind : {DocKind::Apply, DocKind::Task}) {
        const validity::MemberGrid& spec = membersOf(kind);
        for (const Case& c : kCases) {
            CheckPage page = members(u(spec.grid));
            for (const Value& v : c.cells)
                page.set(u(spec.grid) + u(v.name), u(v.text));
            // "[1,1]" becomes "GridPerson[1,1]", which set() stores as a cell because of the
            // bracket. The name must match the page's key exactly, without a blank after the
            // comma.
            QList<Failure> expected;
            for (const char* m : c.messages)
                expected << fault(spec.grid, m);
            EXPECT_EQ(validity::checkMembers(spec, page, kTitles, kDegrees), expected) << spec.grid << ": " << c.what;
        }
    }
}

// The completion report's staff: name, identity number, title, duty, work unit and the work
// done; no degree, and the duty may stay empty.
CheckPage staff() {
    CheckPage page;
    const QString grid = u("Gridfinmember");
    // Five rows are the header and rows 1 to 4, with row 3 left as a gap. The title is in column 2
    // here, not in column 4 as in the other member grids.
    page.rows.insert(grid, 5);
    page.setRow(grid, 0, {u("姓名"), u("身份证号"), u("职称"), u("职务"), u("工作单位"), u("完成的具体工作")});
    page.setRow(grid, 1, {u("王芳"), u("120101198701011244"), u("讲师"), u("室主任"), u("理工大学"), u("数据融合")});
    page.setRow(grid, 2, {u("刘洋"), u("A1234"), u("工程师"), u(""), u("水务院"), u("示范区试验")});
    page.setRow(grid, 4, {u("陈静"), u("120103199003031226"), u("博士生"), u(""), u("理工大学"), u("模型验证")});
    return page;
}

TEST(MemberGridCheck, CompletionStaffNeedTitleAndEveryColumnButTheDuty) {
    // An empty title is reported as a wrong title, not as missing information. With columns 4 and
    // 5 both empty, the lower one is named. The wrong number has 17 characters, one short of 18.
    const Case cases[] = {
        {"an empty duty passes", {}, {}},
        {"a degree-like title is tested against the titles", {{"[1,2]", "博士学位"}}, {"项目组成员王芳的职称错误，应从下拉选框中选择|职称|1,2"}},
        {"an empty title", {{"[2,2]", " "}}, {"项目组成员刘洋的职称错误，应从下拉选框中选择|职称|2,2"}},
        {"an empty work done", {{"[4,5]", ""}}, {"项目组成员陈静的信息不完整，缺少完成的具体工作|个人信息|4,5"}},
        {"an empty work unit before the work done", {{"[1,5]", ""}, {"[1,4]", ""}}, {"项目组成员王芳的信息不完整，缺少工作单位|个人信息|1,4"}},
        {"a wrong number", {{"[4,1]", "12010319900303122"}}, {"项目组成员陈静的身份证号错误|身份证|4,1"}},
        {"one number twice", {{"[4,1]", "A1234"}}, {"成员身份证号有雷同，请核实！|身份证|4,1"}},
    };
    const validity::MemberGrid& spec = membersOf(DocKind::FinishReporting);
    for (const Case& c : cases) {
        CheckPage page = staff();
        for (const Value& v : c.cells)
            page.set(u("Gridfinmember") + u(v.name), u(v.text));
        QList<Failure> expected;
        for (const char* m : c.messages)
            expected << fault("Gridfinmember", m);
        // No degree list: the staff's degrees are never read.
        EXPECT_EQ(validity::checkMembers(spec, page, kTitles, {}), expected) << c.what;
    }
}

// The list files are GBK encoded. ASSERT_TRUE needs a void function and leaves only this helper on
// failure. The file is closed when f goes out of scope, so the text can be read as soon as the
// helper returns.
void writeGbk(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TextCodec::toGbk(text));
}

TEST(MemberGridCheck, ListsAreReadAfreshFromTheTemplateFolder) {
    QTemporaryDir folder;
    const validity::MemberGrid& spec = membersOf(DocKind::Apply);
    const CheckPage page = members(u("GridPerson"));
    EXPECT_THROW(validity::checkMembers(spec, page, folder.path()), AppError);  // no list files

    writeGbk(QDir(folder.path()).filePath(u("degree.ini")), u("博士学位\r\n硕士学位\r\n"));
    writeGbk(QDir(folder.path()).filePath(u("ards1.ini")), u("讲师\r\n工程师\r\n"));
    // 博士生 is not yet in the title file, so only row 4 fails, at its title column.
    EXPECT_EQ(validity::checkMembers(spec, page, folder.path()),
              QList<Failure>{fault("GridPerson", "项目组成员陈静的职称错误，应从下拉选框中选择|职称|4,4")});
    // The same file is written again with 博士生 added; a list kept from the previous call would
    // still report row 4. The last entry also has to count without a line end.
    writeGbk(QDir(folder.path()).filePath(u("ards1.ini")), u("讲师\r\n工程师\r\n博士生"));
    EXPECT_TRUE(validity::checkMembers(spec, page, folder.path()).isEmpty());

    // The completion report's staff need the title list only.
    QTemporaryDir titlesOnly;
    // This folder has no degree.ini, so the check must pass without it.
    writeGbk(QDir(titlesOnly.path()).filePath(u("ards1.ini")), u("讲师\r\n工程师\r\n博士生"));
    EXPECT_TRUE(validity::checkMembers(membersOf(DocKind::FinishReporting), staff(), titlesOnly.path()).isEmpty());
}

}  // namespace
