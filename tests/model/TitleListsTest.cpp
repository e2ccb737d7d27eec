// The title, level and degree list files the program ships, their reading and the team
// counters that use them.
#include "model/MemberCounts.h"
#include "model/TitleLists.h"
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace model;

// The titles offered for the applicant and the members, as the pages list them (two carry
// trailing blanks there).
const char* const kOfferedTitles[] = {
    "教授", "副教授", "讲师", "助教", "高级讲师", "助理讲师", "教员", "研究员", "副研究员", "助理研究员",
    "研究实习员", "高级实验师", "实验师", "助理实验师", "实验员", "正高级工程师", "高级工程师", "工程师",
    "助理工程师", "技术员", "高级农艺师", "农艺师", "助理农艺师", "农业技术员", "高级兽医师", "兽医师",
    "助理兽医师", "兽医技术员", "高级畜牧师", "畜牧师", "助理畜牧师", "畜牧技术员", "高级经济师", "经济师",
    "助理经济师", "经济员", "高级会计师  ", "会计师", "助理会计师", "会计员", "高级统计师", "统计师",
    "助理统计师", "统计员", "编审", "副编审 ", "编辑", "助理编辑", "技术编辑", "助理技术编辑", "技术设计员",
    "研究馆员", "副研究馆员", "馆员", "助理馆员", "管理员", "主任医师", "副主任医师", "主治医师", "医师",
    "医士", "主任药师", "副主任药师", "主管药师", "药师", "药士", "主任护师", "副主任护师", "主管护师",
    "护师", "护士", "主任技师", "副主任技师", "主管技师", "技师", "技士", "博士后", "博士生", "硕士生"};
const char* const kMemberDegrees[] = {"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"};

QString u(const char* text) { return QString::fromUtf8(text); }

// The lists as the build writes them beside the program.
QString shipped() { return QStringLiteral(SORVANE_BIN_DIR "/Template"); }

void writeList(const QString& dir, const char* name, const QByteArray& bytes) {
    QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TitleLists, ShippedListsHoldEveryOfferedTitleTrimmedWithALevel) {
    const TitleLists lists = readTitleLists(shipped());
    ASSERT_EQ(lists.titles.size(), 79);
    ASSERT_EQ(lists.levels.size(), 79);
    for (qsizetype i = 0; i < 79; ++i) {
        EXPECT_EQ(lists.titles[i], u(kOfferedTitles[i]).trimmed()) << i;
        EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5", "6", "7"}).contains(lists.levels[i])) << i;
    }
    // The grades of a few titles, as the scale reads them.
    const std::pair<const char*, const char*> grades[] = {
        {"教授", "1"},   {"副教授", "2"},  {"讲师", "3"},     {"助教", "4"},     {"研究员", "1"},
        {"助理研究员", "3"}, {"研究实习员", "4"}, {"高级讲师", "2"}, {"高级会计师  ", "2"}, {"副编审 ", "2"},
        {"编审", "1"},   {"主治医师", "3"}, {"技术员", "4"},   {"博士后", "5"},   {"博士生", "6"},
        {"硕士生", "7"}};
    for (const auto& [title, level] : grades)
        EXPECT_EQ(lists.levelOf(u(title)), u(level)) << title;

    const QStringList degrees = readDegreeList(shipped());
    for (const char* degree : kMemberDegrees)
        EXPECT_TRUE(listHolds(degrees, u(degree))) << degree;
}

TEST(TitleLists, LinesEndAnywayAndLookupsTrimAndIgnoreLatinCase) {
    QTemporaryDir dir;
    writeList(dir.path(), kTitleListFile, TextCodec::toGbk(u("教授\r\nSenior Engineer  \n讲师\r助教")));
    writeList(dir.path(), kLevelListFile, TextCodec::toGbk(u("1\r\n2\r\n 3\r\n")));
    const TitleLists lists = readTitleLists(dir.path());
    EXPECT_EQ(lists.titles, QStringList({u("教授"), u("Senior Engineer  "), u("讲师"), u("助教")}));
    EXPECT_EQ(lists.levelOf(u(" 教授 ")), u("1"));
    EXPECT_EQ(lists.levelOf(u("senior engineer")), u("2"));
    EXPECT_EQ(lists.levelOf(u("讲师")), u(" 3"));  // taken as it stands: counts nowhere
    EXPECT_EQ(lists.levelOf(u("助教")), QString());  // no level line
    EXPECT_EQ(lists.levelOf(u("工程师")), QString());
}

// A missing list is named by its full path and what it is, with what brings it back (it comes
// with the program): a reinstall, or the program's Template folder put back.
TEST(TitleLists, AMissingFileIsNamedWithWhatToDo) {
    QTemporaryDir program;
    const QString dir = QDir(program.path()).filePath(u("Template"));
    ASSERT_TRUE(QDir().mkpath(dir));
    writeList(dir, kTitleListFile, "x\r\n");
    const struct {
        std::function<void()> read;
        const char* name;
        const char* what;
    } cases[] = {{[&] { readTitleLists(dir); }, "ards2.ini", "职称的级别列表"}, {[&] { readDegreeList(dir); }, "degree.ini", "学位列表"}};
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.name;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), u("缺少文件“") + QDir::toNativeSeparators(QDir(dir).filePath(u(c.name))) + u("”（") + u(c.what) +
                                       u("）。这个文件随本程序安装在程序的“Template”文件夹中：请重新安装本程序，"
                                         "或把本程序的“Template”文件夹完整地放回程序所在的文件夹“") +
                                       QDir::toNativeSeparators(program.path()) + u("”。"));
        }
    }
}

// A folder standing where a list file should be is named as a folder, not as a missing file: a
// clerk told the file is missing finds it there.
TEST(TitleLists, AFolderInAListFilesPlaceIsNamedAsAFolder) {
    const struct {
        const char* name;
        const char* what;
    } cases[] = {{"ards1.ini", "职称列表"}, {"ards2.ini", "职称的级别列表"}, {"degree.ini", "学位列表"}};
    for (const auto& c : cases) {
        QTemporaryDir program;
        const QString dir = QDir(program.path()).filePath(u("Template"));
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const char* name : {kTitleListFile, kLevelListFile, kDegreeListFile})
            writeList(dir, name, "x\r\n");
        const QString path = QDir(dir).filePath(u(c.name));
        ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
        try {
            readTitleLists(dir);
            readDegreeList(dir);
            ADD_FAILURE() << c.name;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), u(c.what) + u("“") + QDir::toNativeSeparators(path) +
                                       u("”是一个文件夹，不是文件。这个文件随本程序安装在程序的“Template”文件夹中：请移走这个文件夹，"
                                         "再重新安装本程序，或把本程序的“Template”文件夹完整地放回程序所在的文件夹“") +
                                       QDir::toNativeSeparators(program.path()) + u("”。"));
        }
    }
}

TEST(MemberCounts, TeamOfMixedTitlesAndDegrees) {
    TitleLists lists{{u("教授"), u("副教授"), u("讲师"), u("助教"), u("博士生")}, {u("1"), u("2"), u("3"), u("4"), u("6")}};
    const QList<TeamMember> team = {
        {u("甲"), u("副教授"), u("博士学位"), u("日本")},
        {u("乙"), u("讲师 "), u(" 硕士学位"), u("无")},
        {u("丙"), u("工人"), u("博士后"), u("")},        // no listed title, no counted degree
        {u("  "), u("助教"), u("博士生"), u("美国")},     // a name of blanks: its title counts, nothing else
        {u(""), u("教授"), u("博士学位"), u("英国")},     // no name: nothing
        {u("丁"), u("博士生"), u("硕士生"), u(" 无 ")},
    };
    const TitleCounts titles = countTitles(lists, u("教授"), team);
    EXPECT_EQ((std::array{titles.fullHigh, titles.halfHigh, titles.mid, titles.low, titles.other}),
              (std::array{1, 1, 1, 1, 1}));
    EXPECT_EQ(countTitles(lists, QString(), {}).fullHigh, 0);

    const DegreeCounts degrees = countDegrees(u("博士学位"), u("日本"), team);
    EXPECT_EQ((std::array{degrees.people, degrees.doctor, degrees.master, degrees.onDoctor, degrees.onMaster,
                          degrees.returnees}),
              (std::array{5, 2, 1, 0, 1, 2}));
    const DegreeCounts alone = countDegrees(u("博士学位 "), u("无"), {});  // the applicant's degree untrimmed
    EXPECT_EQ((std::array{alone.people, alone.doctor, alone.returnees}), (std::array{1, 0, 0}));
}

}  // namespace
