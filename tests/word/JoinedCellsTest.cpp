// A record's number merged down beside its rows is drawn as cells joined without a line between
// them: no merge is left, the lines inside a record go, the lines between records stay.
#include "WordTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace wordtest;

bool lineDropped(pugi::xml_node cell, const char* side) {
    return QString::fromUtf8(cell.child("w:tcPr").child("w:tcBorders").child(side).attribute("w:val").value()) ==
           QStringLiteral("nil");
}

TEST(JoinedCells, ARecordsNumberIsDrawnBesideItsRowsWithoutAMerge) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("[w=1:6:3] | 序号 | 名称 | 负责人 |\n"
                                                          "[w=1:9] | ~ | 单位 |\n"
                                                          "[w=1:3:3:3] | ~ | 总经费 | 资助经费 | 起止年月 |\n"
                                                          "[1..2 group=3 w=1:6:3] | # | {n#} | {a#} |\n"
                                                          "[w=1:9] | ~ | {u#} |\n"
                                                          "[w=1:3:3:3] | ~ | {t#} | {f#} | {d#} |")));
    doc.drawMergedCellsJoined();
    const auto xml = mainXml(doc);
    const pugi::xml_node table = bodyOf(*xml).child("w:tbl");
    EXPECT_FALSE(table.select_node(".//w:vMerge"));
    expectConsistentGrid(table);
    // Three heading rows, then two records of three rows each: a line above each group's first
    // row and below its last, none inside.
    int r = 0;
    for (pugi::xml_node row : table.children("w:tr")) {
        SCOPED_TRACE(r);
        const pugi::xml_node number = row.child("w:tc");
        EXPECT_EQ(lineDropped(number, "w:top"), r % 3 != 0);
        EXPECT_EQ(lineDropped(number, "w:bottom"), r % 3 != 2);
        EXPECT_FALSE(lineDropped(number.next_sibling("w:tc"), "w:top"));  // the other cells keep theirs
        ++r;
    }
    EXPECT_EQ(r, 9);
}

}  // namespace
