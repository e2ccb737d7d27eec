/*
 * Describes the patent dialog as constant tables and passes them to RecordDialog, which builds the
 * form from them, fills it from a grid row, checks it and writes it back. The tables refer to one
 * another by control name, so a control renamed in kFields must be renamed in the other tables
 * too.
 */
#include "dialogs/PatentDialog.h"

namespace dialogs {

namespace {

using namespace fields;

constexpr const char* kNations[] = {"中国", "美国", "日本", "加拿大", "德国", "澳大利亚", "俄罗斯", "法国", "其他"};
constexpr const char* kKinds[] = {"发明专利", "实用新型", "外观设计"};
constexpr const char* kStates[] = {"申请", "受理", "公开", "授权"};

// In tab order: the country comes last.
constexpr FieldRow kFields[] = {
    panel("patentPanel"),
    edit("patent_name", "专利名称", 80, nullptr),
    combo("patent_kind", "专利类别", nullptr, kKinds),
    combo("patent_state", "专利状态", nullptr, kStates).with(SameLine),
    edit("patent_inventor", "发明人", 100, nullptr),
    edit("patent_applyer", "申请人", 50, nullptr),
    edit("patent_applynumber", "申请号", 50, nullptr),
    edit("patent_publicnumber", "公开号", 50, nullptr).with(SameLine),
    edit("patent_passnumber", "批准号", 50, nullptr),
    date("patent_applydate", "申请日期", nullptr),
    date("patent_publicdate", "公开日期", nullptr).with(SameLine),
    date("patent_passdate", "批准日期", nullptr),
    combo("patent_nation", "申请国别", nullptr, kNations),
};

// Column 0 has no entry because RecordDialog::okClicked() writes the record's number there. The
// numbers follow the grid and not the form: patent_nation is the last field but fills column 2.
constexpr ColumnField kColumns[] = {
    {"patent_name", 1},         {"patent_nation", 2},        {"patent_kind", 3},       {"patent_inventor", 4},
    {"patent_applyer", 5},      {"patent_applynumber", 6},   {"patent_publicnumber", 7}, {"patent_passnumber", 8},
    {"patent_state", 9},        {"patent_applydate", 10},    {"patent_publicdate", 11}, {"patent_passdate", 12},
};

// Checked from the top, and the first failure is the one told. With true, a name of blanks alone
// counts as empty.
constexpr EntryCheck kChecks[] = {
    {"patent_name", true, "专利名称没有填写！"},  {"patent_nation", false, "申请国别没有填写！"},
    {"patent_kind", false, "专利类别没有填写！"}, {"patent_state", false, "专利状态没有填写！"},
    {"patent_inventor", true, "发明人没有填写！"}, {"patent_applyer", true, "申请人没有填写！"},
};

// Pick lists need no entry: RecordDialog gives each combo its own key rule before it looks here.
constexpr const char* kEnterMoves[] = {"patent_name",        "patent_inventor",     "patent_applyer",
                                       "patent_applynumber", "patent_publicnumber", "patent_passnumber"};

// RecordDialog keeps a reference to this object, so it must outlive the dialogs; at namespace
// scope it does.
const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Patent,
    .name = "Formpatent",
    .caption = "添加专利详细信息",
    .prefix = "patent",
    .fields = kFields,
    .columns = kColumns,
    .checks = kChecks,
    .enterMoves = kEnterMoves,
};

}  // namespace

PatentDialog::PatentDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

}  // namespace dialogs
