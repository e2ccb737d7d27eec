/*
 * Constant tables that describe the acceptance application page: its controls panel by panel, and
 * its document list. The page passes both to its form, and its loading and storing go through them
 * by element name, the last string of a field row. Control names are shared too: the page and the
 * subject picker look controls up by these same strings.
 */
#include "pages/checkapply/CheckApplyFields.h"

namespace checkapplypage {

using namespace fields;

namespace {

constexpr unsigned SL = SameLine;
// Picker also exempts these edits from the page's rule that Enter moves on.
constexpr unsigned PICKED = ReadOnly | Picker;  // filled from the subject-code panel only

constexpr const char* kCheckForms[] = {"会议评审验收"};
constexpr const char* kSubjectTip = "建议在资料查询中查询名称和代码";

// The summary's limit of 1600 fits the caption's 800 characters at two GBK bytes each.
constexpr FieldRow kFields[] = {
    panel("SIPcheck1"),
    title("验收申请书"),
    edit("EDfinatitle", "项目名称", 50, "finatitle"),
    edit("EDfinaunitID", "项目编号", 20, "finaunitID"),
    edit("EDfinaunit", "承担单位", 50, "finaunit"),
    edit("EDfinaapplyer", "负责人姓名", 20, "finaapplyer"),
    edit("EDfinacounit", "协作单位", 50, "finacounit"),
    edit("EDfinatelephone", "联系电话", 20, "finatelephone"),
    combo("CBfinacheckform", "验收形式", "finacheckform", kCheckForms),
    masked("MEfinabegindate", "起止时间", "0000-00", "finabegindate"),
    masked("MEfinaenddate", "至", "0000-00", "finaenddate").with(SL),
    date("DTfinadate", "申请验收日期", "finadate"),
    check("CHBfinacrossproject", "是否交叉学科项目", "finacrossproject").tipped("若有则选中"),
    edit("EDfinasubject1", "所属学科  名称：", 0, "finasubject1").with(PICKED).tipped(kSubjectTip),
    edit("EDfinasubject1_code1", "代码：", 0, "finasubject1_code1").with(PICKED | SL).tipped(kSubjectTip),
    edit("EDfinasubject2", "相关学科  名称：", 0, "finasubject2").with(PICKED),
    edit("EDfinasubject2_code2", "代码：", 0, "finasubject2_code2").with(PICKED | SL),
    memo("MMfinaProjectInfo", "项目完成简况（限800字以内）", 1600, "finaprojectinfo"),

    panel("SIPcheck2"),
    grid("GridfinaInformationList", "提交资料目录"),
};

// Each entry names its column, whereas the headings below go by position and must stay in column
// order 0, 1, 2.
constexpr GridField kListFields[] = {
    {kNumberColumn, "sequencenumber"}, {kNameColumn, "informationname"}, {kPagesColumn, "pagenumber"}};
constexpr const char* kListHeadings[] = {"序号", "资料名称", "页数"};

// Row 0 is the heading, which leaves rows 1 to 9 for documents at first.
constexpr GridSpec kGrids[] = {
    {.control = "GridfinaInformationList", .tag = "informationlist", .columns = 3, .rows = 10, .fixedRows = 1,
     .fixedColumns = 1, .fields = kListFields, .headings = kListHeadings, .firstKeyColumn = kNameColumn,
     .rowsName = "提交资料目录"},
};

}  // namespace

std::span<const FieldRow> checkApplyFields() { return kFields; }

std::span<const GridSpec> checkApplyGrids() { return kGrids; }

}  // namespace checkapplypage
