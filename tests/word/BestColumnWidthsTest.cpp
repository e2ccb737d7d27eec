// The widths the column search finds are the best its measure allows: tried against every split
// of a small table's width in the same steps, none costs less (values broken, characters alone
// on a line, free text narrower than six characters a line, the rows' heights). Some tables'
// best split only the exact search finds: the moves from the content widths stop short of it.
#include "WordTestSupport.h"
#include "platform/word/package/ColumnFitting.h"
#include "platform/word/layout/ColumnSplits.h"

#include <gtest/gtest.h>

using namespace wordtest;
using word::columnfitting::Cost;

namespace {

struct Typed {
    const char* bookmark;
    const char* text;
};

const struct {
    const char* source;
    std::initializer_list<Typed> typed;
    int width;  // the table's, in twips
} kTables[] = {
    // An instrument of eleven characters, free text, a unit with a Latin word.
    {"| {a} | {b} | {c} |",
     {{"a", "雨量与水位一体化监测仪"}, {"b", "示范区在线监测数据的采集、整理与质量控制"}, {"c", "Velmora理工大学"}},
     3000},
    // Members beside the work they did, at 9 pt: a unit in each row, a title of six characters.
    {"[head pt=9] | 姓名 | 职称 | 工作单位 | 完成的具体工作 |\n[1..3] | {m#} | {a#} | {u#} | {w#} |",
     {{"m1", "欧阳晓明"}, {"a1", "正高级工程师"}, {"u1", "Velmora市水务科学研究院"}, {"w1", "区域气候模式输出的统计融合与降尺度处理"},
      {"m2", "王芳"}, {"a2", "讲师"}, {"u2", "Velmora市水务科学研究院"}, {"w2", "现场协调"},
      {"m3", "刘洋"}, {"a3", "工程师"}, {"u3", "Velmora市水务科学研究院"}, {"w3", "现场协调"}},
     3900},
    // An instrument with its graduation beside short values and a remark (only the exact search
    // finds its best split).
    {"| 名称 | 单位 | 数量 | 备注 |\n| {n} | {u} | {q} | {r} |",
     {{"n", "翻斗式雨量计（0.2毫米）"}, {"u", "套"}, {"q", "12"}, {"r", "已询价"}},
     3600},
    // A record of two rows set on different grids: a unit across the first two columns, free text
    // across the last two.
    {"[w=2:3:2:3] | {a} | {b} | {c} | {d} |\n[w=2:8] | {e} | {f} |",
     {{"a", "王芳"}, {"b", "讲师"}, {"c", "工程师"}, {"d", "预警系统软件开发"},
      {"e", "Velmora市水务科学研究院"}, {"f", "示范区在线监测站网的布设与日常运行维护"}},
     3200},
    // Where only the exact search finds the best split, the moves from the content widths
    // stopping short of it: the instrument, the free text and the unit of the first table in a
    // wider table, and an instrument with its model in brackets beside short values.
    {"| {a} | {b} | {c} |",
     {{"a", "雨量与水位一体化监测仪"}, {"b", "示范区在线监测数据的采集、整理与质量控制"}, {"c", "Velmora理工大学"}},
     3600},
    {"| 名称 | 单位 | 数量 | 备注 |\n| {n} | {u} | {q} | {r} |",
     {{"n", "生物安全柜（Ⅱ级A2型）"}, {"u", "台"}, {"q", "2"}, {"r", "细胞培养室"}},
     3600},
};

// The table's grid made this wide, in the form's proportions.
void setTableWidth(pugi::xml_node table, int width) {
    int total = 0;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        total += c.attribute("w:w").as_int();
    int given = 0;
    for (pugi::xml_node c = table.child("w:tblGrid").child("w:gridCol"); c; c = c.next_sibling("w:gridCol")) {
        const int w = c.next_sibling("w:gridCol") ? c.attribute("w:w").as_int() * width / total : width - given;
        c.attribute("w:w").set_value(w);
        given += w;
    }
}

// The least cost of every split of width into columns: boundaries on the steps from the left
// edge, the last column what is left.
Cost bestOfEverySplit(const std::function<Cost(const QList<int>&)>& costAt, int columns, int width, int step) {
    Cost best = word::columnfitting::kNever;
    QList<int> widths(columns, 0);
    std::function<void(int, int)> split = [&](int column, int at) {
        if (column + 1 == columns) {
            widths[column] = width - at;
            best = std::min(best, costAt(widths));
            return;
        }
        for (int next = at + step; next < width; next += step) {
            widths[column] = next - at;
            split(column + 1, next);
        }
    };
    split(0, 0);
    return best;
}

TEST(BestColumnWidths, NoSplitInTheSameStepsPrintsBetter) {
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.source);
        Workspace space;
        word::Document doc(space.buildTemplate(QString::fromUtf8(t.source)));
        for (const Typed& typed : t.typed) {
            doc.selection().goTo(QString::fromLatin1(typed.bookmark));
            doc.selection().typeText(QString::fromUtf8(typed.text));
        }
        const pugi::xml_node table = doc.body().child("w:tbl");
        setTableWidth(table, t.width);
        const int columns = int(std::distance(table.child("w:tblGrid").children("w:gridCol").begin(),
                                              table.child("w:tblGrid").children("w:gridCol").end()));
        const word::columnfitting::TableMeasure measure = word::columnfitting::measureOf(doc, table);
        ASSERT_TRUE(measure.costAt);
        ASSERT_GE(measure.step, word::layout::kStep);
        const Cost best = bestOfEverySplit(measure.costAt, columns, t.width, measure.step);
        ASSERT_LT(best, word::columnfitting::kNever);
        const Cost found = measure.costAt(measure.fitted());
        EXPECT_LE(found, best) << "found a table costing " << found << ", every split's best costs " << best;
    }
}

}  // namespace
