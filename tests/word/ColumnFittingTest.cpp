// Table columns as wide as what was typed into them needs: names, titles and codes of a row
// print on one line where the row has the room, which free text beside them gives up.
#include "WordTestSupport.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/LineFill.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

constexpr int kMargins = 216;  // a cell's left and right margins
constexpr int kTextWidth = 8306;

// Every row of every table spans the text width, and so does each table's grid.
void expectFullWidth(word::Document& doc) {
    for (pugi::xpath_node t : doc.body().select_nodes("w:tbl")) {
        int grid = 0;
        for (pugi::xml_node c : t.node().child("w:tblGrid").children("w:gridCol"))
            grid += c.attribute("w:w").as_int();
        EXPECT_EQ(grid, kTextWidth);
        for (pugi::xml_node r : t.node().children("w:tr")) {
            int row = 0;
            for (pugi::xml_node c : r.children("w:tc"))
                row += cellWidth(c);
            EXPECT_EQ(row, kTextWidth);
        }
    }
}

struct Typed {
    const char* bookmark;
    const char* text;
    int width;  // twips the text takes on one line (a Chinese character an em), or free text its
                // least measure; 0: not checked
};

// Values from printed forms where they broke inside: an expert's title beside a wide column of
// ages, a specialty, a publisher, a page range and a telephone number, a plan's category, codes
// in a list, units and an instrument, a code of twenty-four characters; free text beside them
// keeps six characters a line, beside a code that may wrap too.
const struct {
    const char* source;
    std::initializer_list<Typed> typed;
    int margins = kMargins;  // a table set at 9 pt has narrower ones
} kCases[] = {
    {"[head w=3:2:3:3:6:4] | 姓名 | 年龄 | 职称 | 职务 | 工作单位 | 从事专业 |\n"
     "[1..2] | {e#} | {o#} | {a#} | {d#} | {u#} | {f#} |\n"
     "[sample] | 欧阳晓明 | 58 | 高级工程师 | 系副主任 | | |",
     {{"e1", "周建华", 3 * 210},
      {"o1", "45", 210},
      {"a1", "正高级工程师", 6 * 210},
      {"d1", "院长", 2 * 210},
      {"u1", "Velmora市环境科学研究院水环境研究所", 0},
      {"f1", "给排水科学与工程", 8 * 210}}},
    {"[head w=474:2900:2000:1500:1500] | 序号 | 论文（著作）\\n名称 | 期刊名称\\n（出版社） | 卷期编号\\n（ISBN） | 发表时间\\n（出版年度） |\n"
     "[1..2] | # | {n#} | {j#} | {v#} | {t#} |\n"
     "[sample] | 7 | | | 978-7-5170-1234-5 | 2016-03 |",
     {{"n1", "城市供水管网水质异常的早期识别与预警方法研究", 0},
      {"j1", "中国水利水电出版社", 9 * 210},
      {"v1", "1021-1030", (8 * 500 + 333) * 21 / 100},
      {"t1", "2016-03", (6 * 500 + 333) * 21 / 100}}},
    {"[w=1:1:1:5] | 联系人 | {man} | 电话 | {phone} |\n| 单位 | {unit} | 邮箱 | {mail} |",
     {{"man", "欧阳王喆明欧阳王喆明", 10 * 210},
      {"phone", "021-55550000", (11 * 500 + 333) * 21 / 100},
      {"unit", "城市供水管网水质", 8 * 210},
      {"mail", "ouyangxm@vaes.org.cn", 0}}},
    // A plan's category of fifteen characters (seven Latin letters, about half an em each) beside a
    // label column twice as wide as its label; a list of contract numbers, each with its comma.
    {"[w=3:4:3:3] | 计划类别 | {sort} | 合同编号 | {id} |",
     {{"sort", "Sorvane计划青年基金项目", (556 + 500 + 333 + 500 + 444 + 500 + 444) * 21 / 100 + 8 * 210},
      {"id", "15QA1401234，15QA1401234，15QA1401234，15QA1401234", (9 * 500 + 2 * 722) * 21 / 100 + 210}}},
    // Units and an instrument of eleven to fifteen characters where the other columns hold less
    // than they were made for.
    {"[head w=3:6:6:3] | 序号 | 名称 | 工作单位 | 备注 |\n[1..2] | {n#} | {e#} | {u#} | {r#} |",
     {{"n1", "1", 0},
      {"e1", "雨量与水位一体化监测仪", 11 * 210},
      {"u1", "Velmora大学环境科学与工程学院", (722 + 444 + 278 + 778 + 500 + 333 + 444) * 21 / 100 + 11 * 210},
      {"r1", "无", 0}}},
    // Free text beside a code of thirty kept whole, and beside titles and short values: of
    // twenty-five characters, it keeps five a line where six would leave the last alone.
    {"[w=17:21:13:9:9:10:13 pt=9] | 项目编号 | 项目名称 | 起止年月 | 负责 | 经费 | 状态 | 进展 |\n"
     "[1..2] | {id#} | {t#} | {d#} | {c#} | {f#} | {s#} | {p#} |",
     {{"id1", "15QA1401234-2015-0042-VWRI-001", 0},
      {"t1", "城市供水管网水质异常早期预警方法与示范应用研究多源", 5 * 180},
      {"d1", "2015.04-2018.03", 0},
      {"p1", "城市供水管网水质异常早期预警方法与示范应用研究多源", 6 * 180}},
     2 * 57},
    // Units beside the work done there: a unit and a short task print whole, the free text beside
    // them keeps six characters a line. A unit of eleven characters and a half: seven Latin
    // letters ("Ve" kerned by 111), a fifth of an em between them and the Chinese text, eight
    // Chinese characters.
    {"[head w=480:820:1880:1120:800:1600:1606 pt=9] | 序号 | 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的具体工作 |\n"
     "[1..2] | # | {m#} | {i#} | {a#} | {d#} | {u#} | {w#} |",
     {{"m1", "王芳", 2 * 180},
      {"i1", "120101198701011244", 18 * 500 * 18 / 100},
      {"a1", "工程师", 3 * 180},
      {"d1", "科长", 2 * 180},
      {"u1", "Velmora市水务科学研究院", (3499 - 111 + 200) * 18 / 100 + 8 * 180},
      {"w1", "预警软件的设计与开发", 10 * 180},
      {"m2", "王芳", 0},
      {"i2", "120101198701011244", 0},
      {"u2", "Velmora理工大学", 0},
      {"w2", "示范区在线监测数据的采集、整理与质量控制", 6 * 180}},
     2 * 57},
    // A code of twenty-four characters never breaks, whatever the free text beside it keeps:
    // seventeen digits, three capitals of 722 and one of 944, three hyphens.
    {"[w=1:1:1:1:1:1] | {c} | {f1} | {f2} | {f3} | {f4} | {f5} |",
     {{"c", "15QA1401234-2015-0042-VW", (17 * 500 + 3 * 722 + 944 + 3 * 333) * 21 / 100},
      {"f1", "城市供水管网水质异常早期预警方法与示范应用研究", 0},
      {"f2", "城市供水管网水质异常早期预警方法与示范应用研究", 0},
      {"f3", "城市供水管网水质异常早期预警方法与示范应用研究", 0},
      {"f4", "城市供水管网水质异常早期预警方法与示范应用研究", 0},
      {"f5", "城市供水管网水质异常早期预警方法与示范应用研究", 0}}},
    // A longer code may wrap: free text beside it keeps six characters a line.
    {"[w=4:1:1:1:1] | {c} | {f1} | {f2} | {f3} | {f4} |",
     {{"c", "1234567890123456789012345678901234567890123456789012345678901234567890", 0},
      {"f1", "城市供水管网水质异常早期预警方法与示范应用研究", 6 * 210},
      {"f2", "城市供水管网水质异常早期预警方法与示范应用研究", 6 * 210},
      {"f3", "城市供水管网水质异常早期预警方法与示范应用研究", 6 * 210},
      {"f4", "城市供水管网水质异常早期预警方法与示范应用研究", 6 * 210}}},
};

TEST(ColumnFitting, NamesTitlesAndCodesKeepToOneLineWhereTheRowHasRoom) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        Workspace space;
        word::Document doc(space.buildTemplate(QString::fromUtf8(c.source)));
        for (const Typed& t : c.typed) {
            doc.selection().goTo(QString::fromLatin1(t.bookmark));
            doc.selection().typeText(QString::fromUtf8(t.text));
        }
        doc.fitTableColumns();
        for (const Typed& t : c.typed) {
            SCOPED_TRACE(t.text);
            if (t.width > 0) {
                EXPECT_GE(cellWidth(cellOf(doc, QString::fromLatin1(t.bookmark))) - c.margins, t.width);
            }
        }
        expectFullWidth(doc);
    }
}

// A team table's labels stand in cells split in halves: beside an education that wraps, the
// label's half gives up what the label does not need, and the education prints on one line.
TEST(ColumnFitting, ACellSplitInHalvesGivesFreeTextBesideItTheRest) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("{teamCondition}")));
    const QString education = QStringLiteral("2002-2006 海滨大学 学士；2006-2011 海滨大学 博士");
    typeTeamTables(doc.selection(), {{QStringLiteral("李明"), education, QStringLiteral("2011年至今 Velmora理工大学 讲师"),
                                      QStringLiteral("无"), QStringLiteral("无")}});
    doc.fitTableColumns();
    const pugi::xml_node row = doc.body().child("w:tbl").child("w:tr").next_sibling("w:tr");
    const pugi::xml_node label = row.child("w:tc");
    // "主要学历：" in bold; the education: 26 digits and signs of Times New Roman, four blanks,
    // thirteen Chinese characters and signs.
    EXPECT_GE(cellWidth(label) - kMargins, 5 * 210);
    EXPECT_GE(cellWidth(label.next_sibling("w:tc")) - kMargins, (16 * 500 + 2 * 333 + 4 * 250) * 21 / 100 + 13 * 210);
    expectFullWidth(doc);
}

// Values in a row of them that runs over its cell (a list of names; a contact's name, telephone
// number and e-mail address) break only between them, each line within the cell.
TEST(ColumnFitting, ValuesInARowOfThemBreakOnlyBetweenThem) {
    const struct {
        const char* widths;
        const char* text;
        int lines;
    } cases[] = {
        {"8:2", "李明 王芳 刘洋 陈静 赵雪 孙浩 欧阳晓明 司马静 郑国强 周建华 吴敏 郑凯 冯雨 钱立 孙一鸣", 2},
        {"3:7", "赵刚 021-55550000 zhaogang@vwri.cn", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Workspace space;
        word::Document doc(space.buildTemplate(QStringLiteral("[w=%1] | {m} | {n} |").arg(QString::fromLatin1(c.widths))));
        doc.selection().goTo(QStringLiteral("m"));
        doc.selection().typeText(QString::fromUtf8(c.text));
        doc.selection().goTo(QStringLiteral("n"));
        doc.selection().typeText(QStringLiteral("三十个字的说明三十个字的说明三十个字的说明三十个字的说明"));
        doc.fitTableColumns();
        const pugi::xml_node cell = cellOf(doc, QStringLiteral("m"));
        const QStringList lines = writtenLines(cell);
        EXPECT_EQ(lines.size(), c.lines) << lines.join(u'|').toStdString();
        // Each line within the cell: a Chinese character 210 twips, a blank 53, a digit or a
        // Latin letter at most 500, a sign 333.
        QStringList values;
        for (const QString& typed : lines) {
            const QString line = typed.trimmed();  // a blank at a line's end takes no room
            int width = 0;
            for (const QChar ch : line)
                width += ch.unicode() >= 0x2E80 ? 210 : ch == u' ' ? 53 : ch.isLetterOrNumber() ? 500 * 21 / 100 : 333 * 21 / 100;
            EXPECT_LE(width, cellWidth(cell) - kMargins) << line.toStdString();
            values += line.split(u' ');
        }
        EXPECT_EQ(values.join(u' '), QString::fromUtf8(c.text)) << "a value broken inside";
    }
}

// Contract numbers in a list joined by "，", longer than their cell: lines break after a sign,
// each code whole with its sign (a word processor would break one inside, "15QA140123/4，").
TEST(ColumnFitting, CodesInAListBreakAfterTheirSigns) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("[w=1:3 pt=14] | 合同编号 | {id} |")));
    const QString codes = QStringLiteral("15QA1401234，15QA1401234，15QA1401234，15QA1401234");
    doc.selection().goTo(QStringLiteral("id"));
    doc.selection().typeText(codes);
    doc.fitTableColumns();
    QStringList lines{QString()};
    for (pugi::xpath_node r : cellOf(doc, QStringLiteral("id")).select_nodes(".//w:r"))
        for (pugi::xml_node x : r.node().children()) {
            if (std::strcmp(x.name(), "w:br") == 0)
                lines << QString();
            else if (std::strcmp(x.name(), "w:t") == 0)
                lines.last() += QString::fromUtf8(x.text().get());
        }
    EXPECT_EQ(lines.join(QString()), codes);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    // At 14 pt a code takes (9 digits of 500, two capitals of 722) * 28 / 100 twips, its sign 280.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("，")));
    EXPECT_LE(lines[0].count(QStringLiteral("15QA1401234")) * ((9 * 500 + 2 * 722) * 28 / 100 + 280),
              cellWidth(cellOf(doc, QStringLiteral("id"))) - kMargins);
}

// A row without the room for all its values keeps its width; what does not fit wraps.
TEST(ColumnFitting, ARowWithoutRoomKeepsTheTableWidth) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("| {a} | {b} | {c} | {d} | {e} |")));
    for (const char* b : {"a", "b", "c", "d", "e"}) {
        doc.selection().goTo(QString::fromLatin1(b));
        doc.selection().typeText(QStringLiteral("欧阳王喆明欧阳王喆明"));
    }
    doc.fitTableColumns();
    expectFullWidth(doc);
}

}  // namespace

namespace {

// Tables where moves of one column's room from the content widths stopped short of what other
// widths give: an instrument whole where each of the other columns gives a little, a short work
// done whole where a unit of more characters breaks instead, and the last character of a work
// done not alone on its line.
const char kCompletionMembers[] =
    "[head w=480:820:1880:1120:800:1600:1606 pt=9] | 序号 | 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的\\n具体工作 |\n"
    "[1..4] | # | {m#} | {i#} | {a#} | {d#} | {u#} | {w#} |\n"
    "[sample] | 15 | 欧阳晓明 | 31010419820303202X | 助理研究员 | 系副主任 | | |";
const char kEquipmentToBuy[] =
    "[w=7:25:6:6:7:11:12] | 序号 | 仪器设备及\\n其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |\n"
    "[1..4] | ^ {n#} | {e#} | ^ {u#} | > {q#} | > {p#} | > {f#} | {r#} |\n"
    "[sample] | 10 | | 台 | 10 | 0.8 | 1.6 | |";

struct Member {
    const char* name;
    const char* title;
    const char* duty;
    const char* unit;
    const char* work;
};
struct Item {
    const char* name;
    const char* unit;
    const char* quantity;
    const char* price;
    const char* fee;
    const char* remark;
};

QList<std::pair<QString, QString>> typedMembers(std::initializer_list<Member> members) {
    QList<std::pair<QString, QString>> typed;
    int row = 0;
    for (const Member& m : members) {
        const QString n = QString::number(++row);
        typed << std::pair{QStringLiteral("m") + n, QString::fromUtf8(m.name)}
              << std::pair{QStringLiteral("i") + n, QStringLiteral("12010119870101124") + n}
              << std::pair{QStringLiteral("a") + n, QString::fromUtf8(m.title)} << std::pair{QStringLiteral("d") + n, QString::fromUtf8(m.duty)}
              << std::pair{QStringLiteral("u") + n, QString::fromUtf8(m.unit)} << std::pair{QStringLiteral("w") + n, QString::fromUtf8(m.work)};
    }
    return typed;
}

QList<std::pair<QString, QString>> typedItems(std::initializer_list<Item> items) {
    QList<std::pair<QString, QString>> typed;
    int row = 0;
    for (const Item& i : items) {
        const QString n = QString::number(++row);
        typed << std::pair{QStringLiteral("n") + n, n} << std::pair{QStringLiteral("e") + n, QString::fromUtf8(i.name)}
              << std::pair{QStringLiteral("u") + n, QString::fromUtf8(i.unit)} << std::pair{QStringLiteral("q") + n, QString::fromUtf8(i.quantity)}
              << std::pair{QStringLiteral("p") + n, QString::fromUtf8(i.price)} << std::pair{QStringLiteral("f") + n, QString::fromUtf8(i.fee)}
              << std::pair{QStringLiteral("r") + n, QString::fromUtf8(i.remark)};
    }
    return typed;
}

TEST(ColumnFitting, WidthsTheMeasureAllowsAreFound) {
    const struct {
        const char* what;
        const char* source;
        QList<std::pair<QString, QString>> typed;
        const char* bookmark;  // the cell of the text checked
        int halfPoints;
        int margins;
        bool whole;  // the text whole, else no character of it alone on a line
    } cases[] = {
        {"a work done beside a unit of the widest", kCompletionMembers,
         typedMembers({{"郑国强", "高级工程师", "室主任", "Velmora市供水集团", "预警系统软件开发"},
                       {"刘洋", "教授", "科长", "Velmora大学环境科学与工程学院", "模型验证"}}),
         "w1", 18, 2 * 57, true},
        {"an instrument with its graduation", kEquipmentToBuy,
         typedItems({{"翻斗式雨量计（0.2毫米）", "台", "3", "9.2", "18.4", "示范区积水点安装"},
                     {"雨量与水位一体化监测仪", "个", "2", "18.8", "8.2", ""},
                     {"在线浊度仪", "个", "4", "6.3", "9.1", "已询价"},
                     {"多参数水质在线监测仪", "个", "11", "14.8", "3.5", "用于数据采集"}}),
         "e1", 21, kMargins, true},
        {"the last character of a work done", kCompletionMembers,
         typedMembers({{"王芳", "讲师", "无", "Velmora市水务科学研究院", "区域气候模式输出的统计融合与降尺度处理"},
                       {"欧阳晓明", "副研究员", "室主任", "Velmora大学环境科学与工程学院", "数据融合方法"}}),
         "w1", 18, 2 * 57, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace space;
        word::Document doc(space.buildTemplate(QString::fromUtf8(c.source)));
        QString checked;
        for (const auto& [bookmark, text] : c.typed) {
            doc.selection().goTo(bookmark);
            if (!text.isEmpty())
                doc.selection().typeText(text);
            if (bookmark == QLatin1String(c.bookmark))
                checked = text;
        }
        doc.fitTableColumns();
        const int text = cellWidth(cellOf(doc, QString::fromLatin1(c.bookmark))) - c.margins;
        if (c.whole) {
            EXPECT_GE(text, word::metrics::textWidth(checked, c.halfPoints)) << checked.toStdString();
        } else {
            const QList<word::metrics::Piece> paragraph{{checked, c.halfPoints}};
            const QList<int> starts = word::layout::layOut(paragraph, text).starts;
            EXPECT_GT(checked.size() - starts.last(), 1) << checked.toStdString() << " in " << text << " twips";
        }
        expectFullWidth(doc);
    }
}

}  // namespace

namespace {

// A title across two columns of the grid (the annual report's other funding: its name over the
// first unit, its kind and leader beside) is measured at the two columns' width: where they hold
// it, it prints whole, no break written as if one column were its room.
TEST(ColumnFitting, AValueAcrossColumnsIsMeasuredAtTheirWholeWidth) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral(
        "[w=2:12:6:6] | 序号 | 项目名称 | 计划类别 | 负责人 |\n[w=2:12:12] | ~ | 第一承担单位 | 计划下达单位 |\n"
        "[w=2:8:8:8] | ~ | 项目总经费（万元） | 资助经费（万元） | 起止年月 |\n"
        "[1..1 group=3 w=2:12:6:6] | # | {n#} | {t#} | {a#} |\n[w=2:12:12] | ~ | {u#} | {c#} |\n"
        "[w=2:8:8:8] | ~ | > {f#} | > {g#} | {d#} |")));
    const QString title = QStringLiteral("高熵合金涂层的激光熔覆制备及其摩擦学性能研究");
    const QList<std::pair<QString, QString>> typed = {
        {QStringLiteral("n1"), title}, {QStringLiteral("t1"), QStringLiteral("面上项目")}, {QStringLiteral("a1"), QStringLiteral("王芳")},
        {QStringLiteral("u1"), QStringLiteral("Velmora大学材料学院")}, {QStringLiteral("c1"), QStringLiteral("国家自然科学基金委员会")},
        {QStringLiteral("f1"), QStringLiteral("58")}, {QStringLiteral("g1"), QStringLiteral("58")}, {QStringLiteral("d1"), QStringLiteral("2022.01-2025.12")}};
    for (const auto& [bookmark, text] : typed) {
        doc.selection().goTo(bookmark);
        doc.selection().typeText(text);
    }
    doc.fitTableColumns();
    const pugi::xml_node cell = cellOf(doc, QStringLiteral("n1"));
    ASSERT_GT(word::tablegrid::gridSpan(cell), 1) << "the title stands across columns of the grid";
    EXPECT_GE(cellWidth(cell) - kMargins, word::metrics::textWidth(title, 21));
    EXPECT_EQ(cell.select_nodes(".//w:br").size(), 0u) << "a break written as if one column were its room";
    expectFullWidth(doc);
}

}  // namespace
