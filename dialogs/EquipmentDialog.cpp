/*
 * Sets up the form for a large instrument as tables and hands them to RecordDialog; the class adds
 * no behaviour of its own. The tables refer to a field by its name string, so a name changed in
 * kFields has to be changed in kColumns, kChecks and kNumbers too: the compiler does not compare
 * them.
 */
#include "dialogs/EquipmentDialog.h"

namespace dialogs {

namespace {

using namespace fields;

// In tab order.
constexpr FieldRow kFields[] = {
    panel("EquipmentPanel"),
    edit("Equipment_name", "仪器设备名称", 50, nullptr),
    edit("Equipment_type", "规格与型号", 50, nullptr),
    edit("Equipment_price", "单价（万元）", 10, nullptr),
    edit("Equipment_nation", "生产国别", 20, nullptr).with(SameLine),
    edit("Equipment_place", "存放地点", 50, nullptr),
    date("Equipment_date", "购买时间", nullptr),
    edit("Equipment_factory", "制造厂家", 50, nullptr),
    edit("Equipment_quantity", "购置台数", 10, nullptr).with(SameLine),
};

// The cells have an order of their own, not the tab order: 单价 is the third entry on the form but
// cell 6, 生产国别 the fourth but cell 3.
constexpr ColumnField kColumns[] = {
    {"Equipment_name", 1},    {"Equipment_type", 2},  {"Equipment_nation", 3},   {"Equipment_factory", 4},
    {"Equipment_date", 5},    {"Equipment_price", 6}, {"Equipment_quantity", 7}, {"Equipment_place", 8},
};

// Two of the eight entries have a message for being left empty; the other six have none.
constexpr EntryCheck kChecks[] = {
    {"Equipment_name", true, "仪器设备名称没有填写！"},
    {"Equipment_price", true, "单价没有填写！"},
};

constexpr NumberField kNumbers[] = {{"Equipment_price", Characters::DigitsAndPoint}, {"Equipment_quantity", Characters::DigitsAndPoint}};

// Enter does not move between its fields.
const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Equipment,
    .name = "FormEquipment",
    .caption = "大型仪器详细信息",
    .prefix = "Equipment",
    .fields = kFields,
    .columns = kColumns,
    .checks = kChecks,
    .numbers = kNumbers,
};

}  // namespace

EquipmentDialog::EquipmentDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

}  // namespace dialogs
