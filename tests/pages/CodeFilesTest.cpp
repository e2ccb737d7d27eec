// The code lists and the bank data shipped in Template/: each parses, in the forms the
// pickers and the statistics rely on.
#include "platform/IndentedTree.h"
#include "platform/IniFile.h"
#include "platform/TextLines.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Reads the lists from the Template folder under the build's binary directory, with no page or
// widget involved. Each list becomes a tree of nodes, which is flattened to check the form of its
// entries and walked level by level where parent and child must agree. Codes cut from the entries
// then tie the files together: guide codes to their domain, and units to the keys of the bank
// file.
QString shipped(const char* name) { return QDir(QStringLiteral(SORVANE_BIN_DIR "/Template")).filePath(QString::fromLatin1(name)); }

// Cuts before the first blank, so "A01 数学" gives "A01" without the blank the pickers keep. An
// entry with no blank comes back whole, from nameOf as well.
QString codeOf(const QString& entry) { return entry.left(entry.indexOf(u' ')); }
QString nameOf(const QString& entry) { return entry.mid(entry.indexOf(u' ') + 1); }

// A parent is added before its children, so the result follows the order of the file; comparing
// two such lists therefore compares order too.
void collect(const std::vector<IndentedTree::Node>& nodes, QStringList& out) {
    for (const IndentedTree::Node& node : nodes) {
        out << node.text;
        collect(node.children, out);
    }
}

QStringList entries(const std::vector<IndentedTree::Node>& roots) {
    QStringList out;
    collect(roots, out);
    return out;
}

// No nodes give 0. A root "A" with a child "A01" gives 1 + (1 + 0) = 2.
int depthOf(const std::vector<IndentedTree::Node>& nodes) {
    int deepest = 0;
    for (const IndentedTree::Node& node : nodes)
        deepest = std::max(deepest, 1 + depthOf(node.children));
    return deepest;
}

// Every entry is a code, one blank and a name.
void expectCodeAndName(const QStringList& list, const char* file) {
    // A leading blank or a second blank after the code fails, while blanks further on in the name
    // are allowed.
    static const QRegularExpression form(QStringLiteral("^\\S+ \\S.*$"));
    // An empty list passes without a check, so the tests also need a check of size or content.
    for (const QString& entry : list) {
        EXPECT_TRUE(form.match(entry).hasMatch()) << file << ": " << entry.toStdString();
    }
}

// The statistics count a project in each research domain whose capital occurs in its guide
// code; the fifteen domains and their capitals, in the statistics' order.
const char* const kDomains[] = {"A 计算机科学",     "B 信息与通信技术", "C 光学与光电子学",   "D 材料科学",
                                "E 自动化科学",     "F 机械学与制造科学", "G 化学与化学工程科学", "H 能源科学",
                                "J 城市建设与建筑材料", "K 环境科学与工程", "L 生物技术",         "M 医学",
                                "N 医药",           "R 生物医学工程",   "S 农业科学"};

TEST(ShippedCodeFiles, GuideListsHoldTheFifteenDomainsAndEachCodeOneDomainCapital) {
    for (const char* file : {"guidecode.ini", "guidecode2.ini"}) {
        const auto roots = IndentedTree::readFile(shipped(file));
        QStringList tops;
        for (const IndentedTree::Node& node : roots)
            tops << node.text;
        QStringList domains;
        for (const char* domain : kDomains)
            domains << QString::fromUtf8(domain);
        EXPECT_EQ(tops, domains) << file;
        const QStringList all = entries(roots);
        expectCodeAndName(all, file);
        for (const IndentedTree::Node& domain : roots) {
            EXPECT_FALSE(domain.children.empty()) << file << ": " << domain.text.toStdString();
            // Only the entries below the domain are taken; the domain's own text was compared
            // above.
            for (const QString& entry : entries(domain.children)) {
                const QString code = codeOf(entry);
                // "A1401" has one capital. A code such as "A14B" would have two, and its project
                // would be counted in two domains.
                const qsizetype capitals = std::count_if(code.begin(), code.end(), [](QChar c) { return c.isUpper(); });
                EXPECT_EQ(capitals, 1) << file << ": " << entry.toStdString();
                // With exactly one capital allowed, starting with the domain's code means that
                // this capital is the domain's own.
                EXPECT_TRUE(code.startsWith(codeOf(domain.text))) << file << ": " << entry.toStdString();
            }
        }
        // Whole entries are compared, so the same name under two different codes is not a repeat.
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << file << " repeats an entry";
    }
}

TEST(ShippedCodeFiles, SubjectCodesAreATwoLevelTree) {
    const auto roots = IndentedTree::readFile(shipped("nationalcode.ini"));
    EXPECT_EQ(depthOf(roots), 2);
    const QStringList all = entries(roots);
    expectCodeAndName(all, "nationalcode.ini");
    EXPECT_TRUE(all.contains(QStringLiteral("A01 数学")));
    // The bounds are loose, leaving room for edits to the list while still catching one that is
    // cut short or swollen.
    EXPECT_GE(all.size(), 50);
    EXPECT_LE(all.size(), 300);
}

TEST(ShippedCodeFiles, TheAcceptanceApplicationsSubjectListsHoldTheNationalSubjectCodes) {
    const auto national = IndentedTree::readFile(shipped("nationalcode.ini"));
    for (const char* file : {"nationalcode1.ini", "nationalcode2.ini"}) {
        const auto roots = IndentedTree::readFile(shipped(file));
        // Flattening loses the levels, so the depth is checked apart from the entries.
        EXPECT_EQ(depthOf(roots), 2) << file;
        EXPECT_EQ(entries(roots), entries(national)) << file;
    }
}

TEST(ShippedCodeFiles, EveryUnitHasItsBankDataAndEveryBankEntryAUnit) {
    const auto roots = IndentedTree::readFile(shipped("unitcode.ini"));
    const IniFile banks = IniFile::readFile(shipped("unitbankid.ini"));
    expectCodeAndName(entries(roots), "unitcode.ini");
    // Account of 8 to 20 digits, one blank, a bank name without blank or colon, a colon, then the
    // holder. A five-digit account fails, and so does an empty value.
    static const QRegularExpression bankValue(QStringLiteral("^\\d{8,20} [^ :]+:[^:]+$"));
    QSet<QString> units;
    // Top-level nodes are groups that must have units below them; only the units are looked up in
    // the bank file.
    for (const IndentedTree::Node& group : roots) {
        EXPECT_FALSE(group.children.empty()) << group.text.toStdString();
        for (const IndentedTree::Node& unit : group.children) {
            const QString value = banks.value(QStringLiteral("section"), codeOf(unit.text));
            EXPECT_TRUE(bankValue.match(value).hasMatch()) << unit.text.toStdString() << ": " << value.toStdString();
            // The holder must be the unit's name exactly. The pattern allows a single colon, so
            // the one matched here is the separator between bank and holder.
            EXPECT_TRUE(value.endsWith(u':' + nameOf(unit.text))) << unit.text.toStdString() << ": " << value.toStdString();
            units.insert(codeOf(unit.text));
        }
    }
    // Keeps the loops above from passing on an empty or shortened unit list.
    EXPECT_GE(units.size(), 24);
    // Each line of the bank file belongs to a listed unit.
    for (const QString& line : TextLines::readGbkFile(shipped("unitbankid.ini"))) {
        const qsizetype equals = line.indexOf(u'=');
        // Section headers without "=" give -1 and are skipped, as are comment lines starting with
        // ";".
        if (equals > 0 && !line.startsWith(u';')) {
            // Blanks around the key are dropped, but case counts: a key "gx01" would not match a
            // unit listed as "GX01".
            EXPECT_TRUE(units.contains(line.left(equals).trimmed())) << line.toStdString();
        }
    }
}

}  // namespace
