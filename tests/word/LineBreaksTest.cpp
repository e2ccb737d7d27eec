// Where printed lines break: only where Unicode's line breaking allows (UAX #14, as ICU's line
// BreakIterator gives it, the tests' own ICU telling), an address after "@" or "/" or before
// "."; lines filled as the word processor fills them; the breaks the export writes into a cell
// on those places, no character of a value alone on a line, a label reckoned whole only with
// the margin bold text and kerning need.
#include "WordTestSupport.h"
#include "support/WordBoundaries.h"
#include "platform/word/package/CellText.h"
#include "platform/word/package/LineJoins.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/CellContent.h"
#include "platform/word/layout/LineFill.h"
#include "platform/word/layout/PrintedLines.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

using word::metrics::Piece;

// A text's lines as they are filled in a width (twips), at 10 pt (an em of 200 twips) unless said.
QStringList filled(const QString& text, int width, int halfPoints = 20) {
    const QList<int> starts = word::layout::layOut({Piece{text, halfPoints}}, width).starts;
    QStringList lines;
    for (qsizetype l = 0; l < starts.size(); ++l)
        lines << text.mid(starts[l], (l + 1 < starts.size() ? starts[l + 1] : text.size()) - starts[l]);
    return lines;
}

TEST(LineBreaks, LinesFillUpToThePlacesUnicodeAllows) {
    const struct {
        const char* text;
        int width;
        const char* lines;  // "/" between
    } cases[] = {
        // A minus sign stays with its number, a number with its unit and sign: the line breaks
        // before the bracket, though "（-" would fit.
        {"超低温冰箱（-80℃，728L）", 1400, "超低温冰箱/（-80℃，/728L）"},
        // A formula's ions stay whole; a line may break after "/".
        {"稻米品质与Na+/K+含量", 1300, "稻米品质与/Na+/K+含量"},
        // A range is kept whole, though Unicode lets a line break after its dash; before a
        // closing sign a line never breaks.
        {"筛选耐盐品种2–3个；", 1500, "筛选耐盐品种/2–3个；"},
        // A number keeps its unit, a standard its number, where the line holds them.
        {"试件尺寸2.4 m×0.8 m，按GB 50011-2010", 2000, "试件尺寸/2.4 m×0.8 m，按/GB 50011-2010"},
        // A geologist's ages, a camera's frames and a motor's turns keep their units too.
        {"年龄精度优于±1.5 Ma（2σ）", 1800, "年龄精度优于/±1.5 Ma（2σ）"},
        {"拍摄速度≥330 fps", 1400, "拍摄速度/≥330 fps"},
        {"电机转速3000 rpm", 1450, "电机转速/3000 rpm"},
        // A model keeps its number ("Exploris 480"); its maker's name may end a line.
        {"质谱仪Orbitrap Exploris 480，", 2500, "质谱仪Orbitrap /Exploris 480，"},
        // A name keeps its number in Roman numerals too ("Basel III", "Infinity II").
        {"资本充足率符合Basel III要求", 2000, "资本充足率符合/Basel III要求"},
        {"液相色谱仪Infinity II，", 1700, "液相色谱仪/Infinity II，"},
        // A blank at a line's end hangs in the margin; a word goes whole to the next line.
        {"PowerEdge R730 server", 1900, "PowerEdge R730 /server"},
        // A run wider than the line is cut where the line runs out.
        {"31010419820303202XXX", 1200, "310104198203/03202XXX"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(filled(text, c.width).join(QLatin1Char('/')), QString::fromUtf8(c.lines)) << c.text;
        // Every place a line is filled up to is one Unicode gives, but where a run is cut.
        const QList<int> allowed = printed::lineStarts(text);
        int at = 0;
        const QStringList lines = filled(text, c.width);
        for (qsizetype l = 0; l + 1 < lines.size() && text != QLatin1String("31010419820303202XXX"); ++l)
            EXPECT_TRUE(allowed.contains(at += int(lines[l].size()))) << c.text << " at " << at;
    }
}

TEST(LineBreaks, AnAddressBreaksAfterItsAtAndSlashesOrBeforeItsDots) {
    for (const char* address : {"zhang.sanfeng@velmora-water.edu.cn", "https://www.vm-secondhospital.cn/kyc/sbgl.html",
                                "chenli.thoracic-surgery@vmchest-hospital.org.cn"}) {
        const QString text = QString::fromUtf8(address);
        ASSERT_TRUE(word::layout::isAddress(text)) << address;
        const word::layout::LineBreaks breaks = word::layout::addressBreaksOf(text);
        QList<int> places;
        for (int i = 1; i < text.size(); ++i)
            if (breaks.before(i))
                places << i;
        EXPECT_EQ(places, printed::addressLineStarts(text)) << address;
        for (const int at : places)
            EXPECT_NE(text[at - 1], QLatin1Char('-')) << address;
    }
    for (const char* other : {"021-55550000", "2015-09", "Na+/K+", "15QA1401234，15QA1401234"})
        EXPECT_FALSE(word::layout::isAddress(QString::fromUtf8(other))) << other;
}

// Values of a clinic, a chemistry laboratory and a machinery workshop in columns too narrow for
// them whatever their widths: each breaks only where Unicode allows (an address at its own
// places), with no character alone on a line.
TEST(LineBreaks, ValuesBreakOnlyWhereUnicodeAllowsWithNoCharacterAlone) {
    const char* const values[] = {"超低温冰箱（-80℃，728L）", "一种测定土壤中Na+/K+含量的离子色谱方法", "生物安全柜（Ⅱ级A2型）",
                                  "cardiology.lab@vm-secondhospital.cn", "高低温试验箱（-40℃～+150℃）"};
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("[w=1:1:1:1:1] | {v0} | {v1} | {v2} | {v3} | {v4} |")));
    for (int i = 0; i < 5; ++i) {
        doc.selection().goTo(QStringLiteral("v%1").arg(i));
        doc.selection().typeText(QString::fromUtf8(values[i]));
    }
    doc.fitTableColumns();
    for (int i = 0; i < 5; ++i) {
        const QString value = QString::fromUtf8(values[i]);
        const QStringList lines = writtenLines(cellOf(doc, QStringLiteral("v%1").arg(i)));
        SCOPED_TRACE(lines.join(QLatin1Char('/')).toStdString());
        EXPECT_EQ(lines.join(QString()), value);
        EXPECT_GT(lines.size(), 1) << "the table has no room for it whole";
        const QList<int> allowed = printed::allowedLineStarts(value);
        int at = 0;
        for (qsizetype l = 0; l + 1 < lines.size(); ++l)
            EXPECT_TRUE(allowed.contains(at += int(lines[l].size()))) << "broken where a line may not break";
        for (const QString& line : lines)
            EXPECT_NE(std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); }), 1)
                << "a character alone on a line";
    }
}

// A label the measure reckons whole has the room bold text and kerning need: in a text width that
// holds it only a few twips wider than it is, it breaks where its words meet, the break written.
TEST(LineBreaks, ALabelIsReckonedWholeOnlyWithTheMarginBoldTextNeeds) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("| 法定代表人 | {v} |")));
    const pugi::xml_node node = doc.body().child("w:tbl").child("w:tr").child("w:tc");
    const word::layout::Content content = word::layout::contentOf(word::celltext::cellOf(doc, node, 0), 8306);
    ASSERT_EQ(content.lines.size(), 1);
    const int whole = 5 * 210;  // five characters of 10.5 pt
    for (const int text : {whole + 10, whole + word::metrics::kCellSlack}) {
        word::layout::WidthRange range;
        const QList<word::layout::Break> breaks = word::layout::breaksOf(content.lines[0], text, range);
        if (text < whole + word::metrics::kCellSlack) {
            ASSERT_EQ(breaks.size(), 1) << text;
            EXPECT_EQ(breaks[0].at, 2);  // "法定/代表人", where its words meet
            EXPECT_TRUE(breaks[0].written);
        } else {
            EXPECT_TRUE(breaks.isEmpty()) << text;
        }
    }
}

// Free text is reckoned as the word processor fills it, so that the measure sees its last line:
// beside a column with room to give, no line of it holds a single character.
TEST(LineBreaks, FreeTextKeepsNoCharacterAloneOnItsLastLine) {
    for (const char* text : {"盐碱地土壤原位监测设备，筛选耐盐品种2–3个；", "稻米品质测定委托第三方检测，申请发明专利2项。"}) {
        for (const int width : {3000, 3400, 3800}) {
            Workspace space;
            word::Document doc(space.buildTemplate(QStringLiteral("| 计算依据 | {f} | 备注 |")));
            doc.selection().goTo(QStringLiteral("f"));
            doc.selection().typeText(QString::fromUtf8(text));
            pugi::xml_node table = doc.body().child("w:tbl");
            int c = 0;
            for (pugi::xml_node col : table.child("w:tblGrid").children("w:gridCol"))
                col.attribute("w:w").set_value(c++ == 1 ? width - 2400 : 1200);
            for (pugi::xml_node cell : table.child("w:tr").children("w:tc"))
                word::tablegrid::setCellWidth(cell, word::tablegrid::gridColumnOf(cell) == 1 ? width - 2400 : 1200);
            doc.fitTableColumns();
            const pugi::xml_node cell = cellOf(doc, QStringLiteral("f"));
            const QString typed = QString::fromUtf8(text);
            const QStringList lines = filled(typed, word::celltext::textWidthOf(cell), 21);
            SCOPED_TRACE(lines.join(QLatin1Char('/')).toStdString());
            for (const QString& line : lines)
                EXPECT_NE(std::count_if(line.begin(), line.end(), [](QChar ch) { return ch.isLetterOrNumber(); }), 1);
        }
    }
}

}  // namespace

// The Word file joins a run a typesetter keeps on one line (a patent number's groups) only where
// a line of its cell holds it with room to spare (its no-break spaces set it a little wider):
// in a line no wider than the run the word processor may break between its groups, not inside
// one ("034567/8.9").
TEST(LineBreaks, ARunKeptOnOneLineIsJoinedOnlyWhereALineHoldsIt) {
    const QString number = QString::fromUtf8("ZL 2022 1 0345678.9");
    const QList<word::celltext::Piece> line{word::celltext::Piece{number, 18, true, false, {}}};
    const QList<int> gaps{3, 8, 10};  // the places after its blanks
    const int whole = word::layout::MeasuredLine({word::metrics::Piece{number, 18}}).reach(0, int(number.size()));
    for (const int room : {whole + 200, whole, whole - 200}) {
        const std::vector<unsigned char> joined = word::linejoins::placesToJoin(line, room);
        const bool all = std::all_of(gaps.begin(), gaps.end(), [&](int at) { return joined[std::size_t(at)] != 0; });
        EXPECT_EQ(all, room > whole) << "room " << room << " of " << whole;
    }
}

// A line set flush left that must end early takes its room after its last character: a tone
// mark typed after its letter stays in the letter's run, as the word processor draws them
// together only there.
TEST(LineBreaks, ALineEndingEarlyTakesItsRoomAfterItsLastCharacterWithItsMarks) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("| {v} |")));
    doc.selection().goTo(QStringLiteral("v"));
    const QString typed = QString(32, QChar(0x6C49)) + QStringLiteral("u\u030C Mw≥50 kg/mol的聚合物");
    doc.selection().typeText(typed);
    doc.joinWhereLinesMayNotBreak();
    const pugi::xml_node p = doc.findBookmarkStart(QStringLiteral("v")).parent();
    QStringList spaced;
    for (pugi::xpath_node r : p.select_nodes(".//w:r[w:rPr/w:spacing]"))
        spaced << word::ooxml::qs(r.node().child("w:t").text().get());
    EXPECT_EQ(spaced, QStringList{QStringLiteral("u\u030C")}) << "the room goes after the line's last character, its mark with it";
}
