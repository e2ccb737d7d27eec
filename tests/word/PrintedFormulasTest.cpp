// Formulas, ions, isotopes and units with their exponents, typed with superscript and subscript
// characters, print raised and lowered under every font set, whole where a line holds them: in a
// narrow centred column, in cells of a list longer than its form, in free text set justified.
// Nothing breaks where Unicode forbids it, no character stands alone on a line, and each value
// is one line of the Word file.
#include "FormTables.h"
#include "PrintedReading.h"
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"

#include <gtest/gtest.h>

using namespace wordtest;
using namespace printed;
using namespace formtables;
using namespace printedreading;

namespace {

// One row of the table below. The initializer lists only refer to their backing arrays, which live
// as long as the namespace-scope kCases does; a copy of a list taken from a temporary row would
// dangle.
struct FormulaCase {
    const char* name;
    const char* source;
    // Each entry pairs a bookmark of the source with the text typed there, so equipID1 fills
    // {equipID1}.
    std::initializer_list<Typed> typed;
    // Runs that must print unbroken on one line. Each is a piece of some typed text, written
    // exactly as typed there, its blank included, as in 10⁻⁶ Pa.
    std::initializer_list<const char*> keep;
    // Handed to exportTable. It stays 0 except for the members case, which passes 5 for its five
    // members.
    int records = 0;
};

const char kStatement[] = "== 三、研究内容\n{content}\n== 四、考核指标\n{indicators}";
// A contract's technical indicators: the unit centred in a narrow column.
const char kTargets[] =
    "[head w=2:8:3:4] | 序号 | 技术指标 | 单位 | 目标值 |\n"
    "[1..4] | # | {tname#} | ^ {tunit#} | ^ {tvalue#} |";

const FormulaCase kCases[] = {
    {"a water laboratory's purchases", kPurchases,
     {{"equipID1", "1"}, {"equipName1", "离子色谱仪（Fe³⁺、SO₄²⁻、NH₄⁺）"}, {"equipunit1", "台"}, {"equipnum1", "1"},
      {"equipprice1", "45.00"}, {"equipfee1", "45.00"}, {"equipremark1", "Ca²⁺/Mg²⁺测定"},
      {"equipID2", "2"}, {"equipName2", "加速器质谱（¹⁴C、²³⁸U/²⁰⁶Pb定年）"}, {"equipunit2", "套"}, {"equipnum2", "1"},
      {"equipprice2", "900.00"}, {"equipfee2", "900.00"}, {"equipremark2", "真空≤10⁻⁶ Pa"}},
     {"Fe³⁺", "SO₄²⁻", "NH₄⁺", "Ca²⁺/Mg²⁺", "¹⁴C", "²³⁸U/²⁰⁶Pb", "10⁻⁶ Pa"}},
    // Lines the export ends early after an ion raised or lowered, its next line a number with its unit.
    {"a water laboratory's purchases, lines ending early after an ion", kPurchases,
     {{"equipID1", "1"}, {"equipName1", "测定SO₄²⁻ GB/T 5750.5-2023方法"}, {"equipunit1", "台"}, {"equipnum1", "1"},
      {"equipprice1", "45.00"}, {"equipfee1", "45.00"}, {"equipremark1", "测定Fe³⁺ 10⁻⁶ mol·L⁻¹以下"},
      {"equipID2", "2"}, {"equipName2", "测定溶液中金属离子浓NH₄⁺ 0.02 mg/L检出限"}, {"equipunit2", "套"}, {"equipnum2", "1"},
      {"equipprice2", "12.00"}, {"equipfee2", "12.00"}, {"equipremark2", "测定NH₄⁺ 0.02 mg/L检出限"}},
     {"SO₄²⁻", "GB/T 5750.5-2023", "10⁻⁶ mol·L⁻¹", "0.02 mg/L", "NH₄⁺", "Fe³⁺"}},
    {"a physics contract's targets", kTargets,
     {{"tname1", "风洞试验段最大风速"}, {"tunit1", "m·s⁻¹"}, {"tvalue1", "≥65"},
      {"tname2", "Fe³⁺检出限"}, {"tunit2", "mol·L⁻¹"}, {"tvalue2", "≤1.0×10⁻⁷"},
      {"tname3", "本底真空度"}, {"tunit3", "Pa"}, {"tvalue3", "≤5×10⁻⁶"},
      {"tname4", "热导率（300 K）"}, {"tunit4", "W·m⁻¹·K⁻¹"}, {"tvalue4", "≥1.2×10³"}},
     {"m·s⁻¹", "mol·L⁻¹", "1.0×10⁻⁷", "5×10⁻⁶", "W·m⁻¹·K⁻¹", "1.2×10³"}},
    {"a chemistry contract's results", kIndicators,
     {{"samplekind", "2"}, {"samplenum", "20"}, {"samplecontent", "Fe³⁺掺杂TiO₂光催化剂20种，降解速率常数k≥0.05 min⁻¹，H₂O₂利用率≥80%"},
      {"swatchkind", "0"}, {"swatchnum", "0"}, {"swatchcontent", "无"},
      {"commkind", "1"}, {"commnum", "1"}, {"commcontent", "SO₄²⁻/NO₃⁻同步去除工艺"},
      {"waynum", "2"}, {"waycontent", "第十届全国环境化学大会（2025，广州）"}},
     {"Fe³⁺", "TiO₂", "0.05 min⁻¹", "H₂O₂", "SO₄²⁻/NO₃⁻"}},
    {"a medicine application's statement", kStatement,
     {{"content", "采用¹²⁵I粒子植入联合¹⁸F-FDG PET/CT评估疗效，测定血清Ca²⁺、Mg²⁺与HCO₃⁻浓度（mmol·L⁻¹），"
                  "按肾小球滤过率eGFR（mL·min⁻¹·1.73 m⁻²）分层，建立aₙ₊₁=2aₙ递推的剂量模型，以x²+y²=r²描述靶区截面。"},
      {"indicators", "完成²³⁵U与²³⁸U同位素比值测定，精度优于5×10⁻⁴；发表SCI论文3篇。"}},
     {"¹²⁵I", "¹⁸F-FDG", "Ca²⁺", "HCO₃⁻", "mmol·L⁻¹", "1.73 m⁻²", "aₙ₊₁=2aₙ", "x²+y²=r²", "²³⁵U", "²³⁸U", "5×10⁻⁴"}},
    {"a geochemistry group's members, more than the form's places", kMembers,
     {{"member1", "周启明"}, {"memberID1", "320102199105238811"}, {"memberards1", "研究员"}, {"memberduty1", "无"},
      {"memberunit1", "Velmora地球化学研究所"}, {"memberwork1", "⁸⁷Sr/⁸⁶Sr与¹⁴³Nd/¹⁴⁴Nd比值测定"},
      {"member2", "李明"}, {"memberID2", "310104198811052218"}, {"memberards2", "副研究员"}, {"memberduty2", "无"},
      {"memberunit2", "Velmora大学化学系"}, {"memberwork2", "Fe²⁺/Fe³⁺比值的穆斯堡尔谱"},
      {"member3", "王芳"}, {"memberID3", "310104199001012345"}, {"memberards3", "讲师"}, {"memberduty3", "无"},
      {"memberunit3", "Velmora大学物理系"}, {"memberwork3", "10⁻⁹ Pa超高真空系统"},
      {"member4", "赵强"}, {"memberID4", "310104199202023456"}, {"memberards4", "工程师"}, {"memberduty4", "无"},
      {"memberunit4", "Velmora海洋研究所"}, {"memberwork4", "δ¹⁸O与δ¹³C测定"},
      {"member5", "孙丽"}, {"memberID5", "310104199303034567"}, {"memberards5", "助理研究员"}, {"memberduty5", "无"},
      {"memberunit5", "Velmora海洋研究所"}, {"memberwork5", "NH₄⁺-N与NO₃⁻-N通量"}},
     {"⁸⁷Sr/⁸⁶Sr", "¹⁴³Nd/¹⁴⁴Nd", "Fe²⁺/Fe³⁺", "10⁻⁹ Pa", "δ¹⁸O", "δ¹³C", "NH₄⁺-N", "NO₃⁻-N"},
     5},
};

// Works in two passes: every case is first exported and its Word file checked, then all files are
// printed together under each font set. The lists files, expected and printed share one index, so
// each case must add exactly one entry to the first two.
TEST(PrintedFormulas, FormulasPrintWholeRaisedAndLowered) {
    if (!canPrint())
        GTEST_SKIP() << kCannotPrint;
    Workspace space;
    struct Expected {
        QString name;
        QStringList typed;
        QStringList labels;
        QStringList keep;
    };
    QList<Expected> expected;
    QStringList files;
    for (const FormulaCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Expected e{QString::fromUtf8(c.name), {}, labelsIn(c.source), {}};
        // Only the texts are kept for the checks; the bookmarks matter to the export alone.
        const QList<std::pair<QString, QString>> typed = typedOf(c.typed);
        for (const auto& entry : typed)
            e.typed << entry.second;
        for (const char* k : c.keep)
            e.keep << QString::fromUtf8(k);
        // The count before the append numbers the file, giving formulas0, formulas1 and so on, so
        // no two cases share a name.
        files << exportTable(space, QStringLiteral("formulas%1").arg(files.size()), c.source, typed, c.records);
        // A non-fatal check, so a failing case still reaches the append below and the indexes stay
        // aligned.
        EXPECT_EQ(notOnOneLine(files.last(), e.typed), QStringList()) << "not each one line of the Word file";
        expected << e;
    }
    QList<QList<Printed>> underEachSet;
    const QStringList missing = underEachFontSet(files, QDir(space.path(QStringLiteral("print"))), kFontSets, [&](const QList<Printed>& printed) {
        // Stored before any check, because the assertion below can leave the lambda early and the
        // set must still take part in the layout comparison.
        underEachSet << printed;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.name.toStdString());
            // value(i) yields an empty Printed when the list is too short, so a missing document
            // fails here rather than being indexed out of range below. The assertion returns from
            // the lambda only, which skips the remaining documents of this font set.
            ASSERT_EQ(printed.value(i).pages.size(), 1);
            PrintedWhole whole{e.typed + e.labels, {}, {}, e.keep, {}};
            // Length is counted in UTF-16 units, each superscript being one: mol·L⁻¹ has 7 and is
            // short, while Fe²⁺/Fe³⁺比值的穆斯堡尔谱 has 17 and is long.
            for (const QString& t : e.typed)
                (t.size() <= 16 ? whole.shortValues : whole.longValues) << t;
            // Copied after the loop, once the short list is filled; long values are left out of
            // this check.
            whole.closeAsTyped = whole.shortValues;
            // The file is read again instead of taking its stored page text, so that raised and
            // lowered characters are read on the line they belong to.
            expectPrintedWhole(asPrinted(readWithShiftedText(printed[i].file)), whole);
        }
    });
    expectSameLayout(underEachSet);
    // Skipping comes last, so the sets that could be printed have been checked, and a failure
    // among them still fails the test.
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
