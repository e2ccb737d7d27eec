#pragma once
#include "pages/fields/FieldTable.h"

#include <QString>
#include <array>
#include <span>

namespace finishpage {

// Every control of the completion report page, panel by panel in the order of the page.
std::span<const fields::FieldRow> finishFields();

// A block of fixed rows of separate controls (persons trained, appraised and awarded
// results, the expert panel): row N is made of the controls whose names end in N. Each
// column is one element of the group's list items, in element order; the first is the key:
// a row is stored only when its key control is not empty.
struct GroupColumn {
    const char* element;
    const char* stem;  // control name without the row number
};
struct RowGroup {
    const char* parent;  // "" for the root, else the single child holding the list
    const char* list;    // the list's item element
    std::span<const GroupColumn> columns;
    int firstRow;
    int lastRow;

    QString control(int column, int row) const;
};
// Persons, appraised results, awarded results, leading experts, member experts.
std::span<const RowGroup> rowGroups();
const RowGroup& rowGroup(const char* list);

// The closing materials: the ten fixed names of the boxes CBoxfinfilelist1 to 10 (each the
// box's caption), and the box that stands for the free text of EDfinfilelistother.
inline constexpr std::array<const char*, 10> kMaterialNames = {
    "验收结题申请表", "工作总结报告", "技术总结报告", "发表论文著作原文（复印件）", "成果查新报告",
    "专利申请（证书）复印件", "测试（检测）报告", "用户应用证明", "成果鉴定证书", "项目结题报告"};
inline constexpr int kOtherMaterialBox = 11;
QString materialBox(int box);  // "CBoxfinfilelist" + box, from 1

// The leader above the member grid: one control per `researchpeople` element from `name`.
struct LeaderField {
    const char* element;
    const char* control;
};
inline constexpr LeaderField kLeaderFields[] = {
    {"name", "EDfinapplyer2"},     {"ID", "EDfinapplyerID"},     {"ards", "CBoxfinapplyerards"},
    {"duty", "EDfinapplyerduty"}, {"unit", "EDfinapplyerunit"}, {"work", "EDfinapplyerwork"},
};

// Items of the combo boxes of the award rows.
inline constexpr const char* kAwardNames[] = {"自然科学奖", "科技进步奖", "技术发明奖", "国际合作奖",
                                              "其它国际（学术）奖"};
inline constexpr const char* kAwardGrades[] = {"国家一等奖", "国家二等奖", "省部级一等奖", "省部级二等奖",
                                               "省部级三等奖"};
// The single plan category a completion report is written for.
inline constexpr const char* kPlanCategory = "Sorvane计划青年基金项目";

}  // namespace finishpage
