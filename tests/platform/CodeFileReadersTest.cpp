// The readers of the code lists (indented trees) and of settings files (INI), on GBK text.
#include "platform/AppError.h"
#include "platform/IndentedTree.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"
#include "platform/TextLines.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Splitting keeps empty parts, so a blank line stays in the list as an entry and the parsers can
// count it when they number lines.
QStringList lines(const char* utf8) { return QString::fromUtf8(utf8).split(u'\n'); }

// The tree as "depth:text" lines in tree order.
void flatten(const std::vector<IndentedTree::Node>& nodes, int depth, QStringList& out) {
    for (const IndentedTree::Node& node : nodes) {
        out << QStringLiteral("%1:%2").arg(depth).arg(node.text);
        // Children follow their parent directly, one level deeper and before its next sibling, so
        // the flat list keeps the order of the lines that were read.
        flatten(node.children, depth + 1, out);
    }
}

// Turns a whole tree into one list, so a single comparison covers texts, nesting and order. Roots
// have depth 0.
QStringList shape(const std::vector<IndentedTree::Node>& roots) {
    QStringList out;
    flatten(roots, 0, out);
    return out;
}

// The message of the AppError that work throws ("" when it throws none).
template <typename Work>
QString failureOf(Work work) {
    // Another kind of exception passes through and fails the test. When nothing is thrown the
    // result is empty, so the callers' checks for a file name or line number fail as well.
    try {
        work();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

TEST(IndentedTree, BlanksAndTabsGiveTheDepthAndLinesMayGoBackAnyNumberOfLevels) {
    // Each leading blank or tab adds one level, in whatever mixture: " \tA0101" has two and "
    // \tA010101" three. The empty line and the one of blanks alone make no node. After them " A02"
    // goes from depth 3 back to 1 and becomes a sibling of A01, and B starts a new root.
    const auto roots = IndentedTree::parse(lines("A 计算机科学\n"
                                                 "\tA01 软件\n"
                                                 " \tA0101 形式化方法\n"
                                                 "  \tA010101 模型检验\n"
                                                 "\n"
                                                 "   \n"
                                                 " A02 网络\n"
                                                 "B 通信"),
                                           QStringLiteral("guidecode.ini"));
    EXPECT_EQ(shape(roots), (QStringList{"0:A 计算机科学", "1:A01 软件", "2:A0101 形式化方法", "3:A010101 模型检验",
                                         "1:A02 网络", "0:B 通信"}));
}

TEST(IndentedTree, ALineTooDeepNamesTheFileAndTheLine) {
    struct Case {
        const char* text;
        int badLine;
    };
    const Case cases[] = {
        {"A\n\t\tA01", 2},              // two levels below its parent
        {" A", 1},                      // the first node indented
        {"A\n A1\n\n    A111", 4},      // blank lines count in the numbering
        {"A\n\tA1\nB\n\t \tB11", 4},    // a tab and a blank are one level each
    };
    for (const Case& c : cases) {
        const QString message = failureOf([&] { IndentedTree::parse(lines(c.text), QStringLiteral("list.ini")); });
        EXPECT_TRUE(message.contains(QStringLiteral("list.ini"))) << c.text << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("第%1行").arg(c.badLine))) << c.text << ": " << message.toStdString();
    }
}

TEST(TextLines, GbkLinesLoseTheirLineEndsAndBadBytesNameTheLine) {
    // The line end after the last line must not add a fourth, empty entry. The tab before A01 must
    // survive, because the tree reader takes the depth from it.
    const QByteArray bytes = TextCodec::toGbk(QStringLiteral("A 数学\r\n\tA01 代数\r\nB 化学")) + "\r\n";
    EXPECT_EQ(TextLines::fromGbk(bytes, QStringLiteral("x.ini")), (QStringList{"A 数学", "\tA01 代数", "B 化学"}));
    const QString message =
        failureOf([] { TextLines::fromGbk(QByteArray("A\r\nB\r\nC \xC9\r\n", 10), QStringLiteral("x.ini")); });
    EXPECT_TRUE(message.contains(QStringLiteral("x.ini")) && message.contains(QStringLiteral("第3行"))) << message.toStdString();
}

TEST(IndentedTree, ReadsAGbkFileAndReportsOneItCannotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unitcode.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TextCodec::toGbk(QStringLiteral("GX 高等院校\r\n\tGX01 某大学\r\n")));
    // Closing writes out what QFile still buffers; otherwise readFile could find the file empty or
    // incomplete.
    file.close();
    EXPECT_EQ(shape(IndentedTree::readFile(path)), (QStringList{"0:GX 高等院校", "1:GX01 某大学"}));
    const QString missing = dir.filePath(QStringLiteral("none.ini"));
    EXPECT_TRUE(failureOf([&] { IndentedTree::readFile(missing); }).contains(QStringLiteral("none.ini")));
}

TEST(IniFile, KeysAndSectionsMatchWithoutCaseAndSurroundingBlanks) {
    // The first line holds an "=" and stands before every section, yet gives no error, because the
    // semicolon makes it a comment. Of the two GX01 entries in [section], which differ only in
    // case, the first is kept. "Ab=x=y" is split at its first "=", so the value is "x=y". The GX01
    // under [ Other ] is separate from both.
    const IniFile ini = IniFile::parse(lines("; 单位代码=账号 开户银行:户名\n"
                                             "[section]\n"
                                             "  GX01  =  12345 某银行:某单位  \n"
                                             "gx01=first one holds\n"
                                             "Ab=x=y\n"
                                             "\n"
                                             "[ Other ]\n"
                                             "GX01=elsewhere"),
                                       QStringLiteral("unitbankid.ini"));
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // "(none)" is the default handed to value(), so a row expecting it says that the key or the
    // whole section is absent. Blanks around a name are ignored in the lookup as well as in the
    // file, while the blank inside a value stays.
    const Case cases[] = {
        {"section", "GX01", "12345 某银行:某单位"},
        {"SECTION", "gx01 ", "12345 某银行:某单位"},
        {" section ", " Gx01", "12345 某银行:某单位"},
        {"section", "aB", "x=y"},
        {"other", "gx01", "elsewhere"},
        {"section", "GX02", "(none)"},
        {"nowhere", "GX01", "(none)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("(none)")),
                  QString::fromUtf8(c.value))
            << c.section << "/" << c.key;
    }
    EXPECT_TRUE(ini.contains(QStringLiteral("Section"), QStringLiteral("gx01")));
    // GX0 is only the beginning of GX01, and a key has to match in full.
    EXPECT_FALSE(ini.contains(QStringLiteral("section"), QStringLiteral("GX0")));
}

TEST(IniFile, AMalformedLineNamesTheFileAndTheLine) {
    struct Case {
        const char* text;
        int badLine;
    };
    const Case cases[] = {
        {"[section]\nGX01 12345", 2},  // no "="
        {"[section\nGX01=1", 1},        // unclosed section
        {"GX01=1\n[section]", 1},       // an entry before every section
        {"[section]\n\n = 1", 3},       // no key
    };
    for (const Case& c : cases) {
        const QString message = failureOf([&] { IniFile::parse(lines(c.text), QStringLiteral("unitbankid.ini")); });
        EXPECT_TRUE(message.contains(QStringLiteral("unitbankid.ini"))) << c.text << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("第%1行").arg(c.badLine))) << c.text << ": " << message.toStdString();
    }
}

}  // namespace
