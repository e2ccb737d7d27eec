/*
 * Describes one record dialog entirely through constant tables and passes them to RecordDialog in
 * a single spec; the class adds no behaviour of its own. The tables refer to a field by its name
 * string, so renaming a field means changing it in each table that lists it.
 */
#include "dialogs/UnpublishedDialog.h"

namespace dialogs {

namespace {

using namespace fields;

// In tab order.
constexpr FieldRow kFields[] = {
    panel("UnpublishPanel"),
    edit("Unpublish_title", "题目", 50, nullptr),
    edit("Unpublish_firstauthor", "第一作者", 50, nullptr),
    edit("Unpublish_firstunit", "第一作者单位", 50, nullptr),
    edit("Unpublish_number", "申请人作者排位", 20, nullptr),
    date("Unpublish_date", "撰写时间", nullptr),
};

// Grid columns 1 to 5 are bound here; column 0 has no field.
constexpr ColumnField kColumns[] = {
    {"Unpublish_title", 1}, {"Unpublish_firstauthor", 2}, {"Unpublish_firstunit", 3},
    {"Unpublish_number", 4}, {"Unpublish_date", 5},
};

constexpr EntryCheck kChecks[] = {{"Unpublish_title", true, "题目没有填写！"}};

// The date field, last in tab order, is left out.
constexpr const char* kEnterMoves[] = {"Unpublish_title", "Unpublish_firstauthor", "Unpublish_firstunit",
                                       "Unpublish_number"};

constexpr NumberField kNumbers[] = {{"Unpublish_number", Characters::Digits}};

const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Unpublished,
    .name = "FormUnpublish",
    .caption = "项目完成撰写论文及学术会议文章（尚未发表）",
    .prefix = "Unpublish",
    .fields = kFields,
    .columns = kColumns,
    .checks = kChecks,
    .enterMoves = kEnterMoves,
    .numbers = kNumbers,
    .sizeable = true,
};

}  // namespace

UnpublishedDialog::UnpublishedDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

}  // namespace dialogs
