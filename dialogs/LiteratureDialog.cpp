/*
 * Describes the form for a book as tables and passes them to RecordDialog, with no override of its
 * own. kFields gives the entries and their layout, and the other tables attach cells, messages and
 * permitted characters to them by name. A field added or renamed therefore has to be followed
 * through each table that should know it.
 */
#include "dialogs/LiteratureDialog.h"

namespace dialogs {

namespace {

using namespace fields;

constexpr const char* kRoles[] = {"主编", "编委"};
constexpr const char* kKinds[] = {"独著", "合著", "编著", "译著"};

// In tab order; the year of publication is typed as digits.
constexpr FieldRow kFields[] = {
    panel("LiteraturePanel"),
    edit("Literature_name", "著作名称", 100, nullptr),
    combo("Literature_role", "申请人担任角色", nullptr, kRoles),
    edit("Literature_companyaddress", "出版社地址", 50, nullptr),
    edit("Literature_number", "申请人作者排位", 10, nullptr),
    edit("Literature_ISBN", "国际标准书号ISBN", 50, nullptr).with(SameLine),
    edit("Literature_company", "出版社名称", 50, nullptr),
    edit("Literature_firstauthor", "第一作者", 20, nullptr).with(SameLine),
    combo("Literature_kind", "论著类别", nullptr, kKinds),
    edit("Literature_date", "出版年度", 10, nullptr).with(SameLine),
    edit("Literature_quantity", "印数", 10, nullptr),
    edit("Literature_page", "页数", 10, nullptr).with(SameLine),
};

// Each of the eleven entries has one cell, 1 to 11, in an order that differs from the form: 出版社地址
// is third on the form but cell 9, and 印数 stands before 页数 there but after it here. Renumbering
// would make existing rows read into the wrong fields.
constexpr ColumnField kColumns[] = {
    {"Literature_name", 1},    {"Literature_ISBN", 2},           {"Literature_firstauthor", 3},
    {"Literature_role", 4},    {"Literature_number", 5},         {"Literature_kind", 6},
    {"Literature_date", 7},    {"Literature_company", 8},        {"Literature_companyaddress", 9},
    {"Literature_page", 10},   {"Literature_quantity", 11},
};

// The flag is true for the two edits and false for the combo box; a new check should follow the
// kind of its field.
constexpr EntryCheck kChecks[] = {
    {"Literature_name", true, "著作名称没有填写！"},
    {"Literature_role", false, "申请人担任角色没有填写！"},
    {"Literature_number", true, "申请人作者排位没有填写！"},
};

// The ISBN is left out on purpose of its form: it is commonly written with hyphens and may end in
// X.
constexpr NumberField kNumbers[] = {
    {"Literature_number", Characters::Digits},
    {"Literature_date", Characters::Digits},
    {"Literature_quantity", Characters::Digits},
    {"Literature_page", Characters::Digits},
};

// Enter does not move between its fields.
const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Literature,
    .name = "FormLiterature",
    .caption = "著作详细信息",
    .prefix = "Literature",
    .fields = kFields,
    .columns = kColumns,
    .checks = kChecks,
    .numbers = kNumbers,
};

}  // namespace

LiteratureDialog::LiteratureDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

}  // namespace dialogs
