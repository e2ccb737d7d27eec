/*
 * Edits one conference paper through RecordDialog's tables and handles the proceedings cell
 * itself. That cell stands for two controls, the box 是否有会议录 and the name beside it, which no
 * single table entry expresses. showCells derives both from the cell and makeCells folds them back
 * into it, each after RecordDialog has done the table-driven cells. Both rely on kNone meaning
 * that there are no proceedings.
 */
#include "dialogs/MeetingDialog.h"

namespace dialogs {

namespace {

using namespace fields;

constexpr const char* kProperties[] = {"国际", "国内", "行业"};

// In tab order.
constexpr FieldRow kFields[] = {
    panel("MeetingPanel"),
    edit("Meeting_title", "题名", 100, nullptr),
    edit("Meeting_firstauthor", "第一作者", 20, nullptr),
    edit("Meeting_name", "会议名称", 50, nullptr),
    edit("Meeting_scale", "会议规模", 50, nullptr),
    edit("Meeting_place", "会议地点", 50, nullptr).with(SameLine),
    date("Meeting_date", "会议时间", nullptr),
    edit("Meeting_authorunit", "第一作者单位", 50, nullptr),
    check("Meeting_havenote", "是否有会议录", nullptr),
    check("Meeting_embodynote", "是否收录到会议录中", nullptr).with(SameLine),
    edit("Meeting_number", "申请人作者排位", 10, nullptr),
    combo("Meeting_property", "会议性质", nullptr, kProperties).with(SameLine),
    edit("Meeting_note", "会议录名称", 50, nullptr),
    edit("Meeting_publishunit", "出版单位", 50, nullptr),
    date("Meeting_publishdate", "出版日期", nullptr).with(SameLine),
    check("Meeting_label", "是否标注为Velmora市自然科学基金资助", nullptr),
    edit("Meeting_mainunit", "主办单位", 100, nullptr),
    check("Meeting_teyao", "是否大会特邀报告", nullptr),
    check("Meeting_fenzu", "是否分组报告或展示", nullptr).with(SameLine),
};

// Cells 11 and 12 are skipped: 11 is the proceedings cell of the overrides, and 12 belongs to
// kBoxColumns together with 15 to 17. A new column must not reuse a number from any of the three
// places.
constexpr ColumnField kColumns[] = {
    {"Meeting_title", 1},      {"Meeting_firstauthor", 2}, {"Meeting_authorunit", 3},  {"Meeting_number", 4},
    {"Meeting_name", 5},       {"Meeting_date", 6},        {"Meeting_place", 7},       {"Meeting_property", 8},
    {"Meeting_scale", 9},      {"Meeting_mainunit", 10},   {"Meeting_publishunit", 13}, {"Meeting_publishdate", 14},
};

// The word for an unticked box is not uniform: 无 for the first two, 否 for the last two. Rows
// already written hold these words, so they cannot be evened out without converting the rows.
constexpr BoxColumn kBoxColumns[] = {
    {"Meeting_embodynote", 12, "是", "无"},
    {"Meeting_label", 15, "是", "无"},
    {"Meeting_teyao", 16, "是", "否"},
    {"Meeting_fenzu", 17, "是", "否"},
};

// The proceedings' name is open from the start, before the box is ticked.
const BoxOpens kBoxOpens[] = {{"Meeting_havenote", {"Meeting_note"}, {}}};

// As with the other record forms, the flag is true for an edit and false for a combo box, here
// 会议性质.
constexpr EntryCheck kChecks[] = {
    {"Meeting_title", true, "题名没有填写！"},
    {"Meeting_firstauthor", true, "第一作者没有填写！"},
    {"Meeting_authorunit", true, "第一作者单位没有填写！"},
    {"Meeting_name", true, "会议名称没有填写！"},
    {"Meeting_property", false, "会议性质没有填写！"},
};

constexpr NumberField kNumbers[] = {{"Meeting_number", Characters::Digits}};

constexpr int kNoteColumn = 11;
const QString kNone = QStringLiteral("无");

// Enter does not move between its fields.
const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Meeting,
    .name = "FormMeeting",
    .caption = "学术会议文章详细信息",
    .prefix = "Meeting",
    .fields = kFields,
    .columns = kColumns,
    .boxColumns = kBoxColumns,
    .boxOpens = kBoxOpens,
    .checks = kChecks,
    .numbers = kNumbers,
};

}  // namespace

MeetingDialog::MeetingDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

void MeetingDialog::showCells(const QStringList& cells) {
    RecordDialog::showCells(cells);
    const QString note = cells.value(kNoteColumn);
    // An empty cell ticks the box, which matches makeCells: a ticked box with no name typed is
    // written as an empty cell, so it comes back ticked and not as 无.
    setTicked("Meeting_havenote", note != kNone);
    // The marker is kept out of the edit, or it would look like a typed name and be stored as one
    // once the box is ticked.
    setText("Meeting_note", note == kNone ? QString() : note);
}

void MeetingDialog::makeCells(QStringList& cells) const {
    RecordDialog::makeCells(cells);
    // The box decides: a name still in the edit while the box is unticked is not written. The list
    // must already reach cell 11, since indexing does not extend it.
    cells[kNoteColumn] = isTicked("Meeting_havenote") ? text("Meeting_note") : kNone;
}

}  // namespace dialogs
