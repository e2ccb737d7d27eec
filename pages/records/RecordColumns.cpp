/*
 * Constant tables that pair a grid heading with the name of the child element holding its value.
 * The position in a table is the column number: RecordGrid puts the headings into row 0 and moves
 * cell c to and from the element of entry c, so one entry settles display, loading and storing
 * alike. The functions at the end hand the tables out as spans over static storage.
 */
#include "pages/records/RecordColumns.h"

namespace records {

namespace {

// countPatents reads entries 2, 3 and 9, counted from 0, through the col constants; an entry
// inserted before them shifts the figures unless the constants move too.
constexpr RecordColumn kPatent[] = {
    {"序号", "sequencenumber"}, {"专利名称", "name"},       {"申请国别", "nation"},   {"专利类别", "kind"},
    {"发明人", "inventor"},     {"申请人", "applyer"},      {"专利申请号", "applynumber"}, {"公开号", "publicnumber"},
    {"专利批准号", "passnumber"}, {"专利状态", "state"},    {"申请日期", "applydate"}, {"公开日期", "publicdate"},
    {"批准日期", "passdate"},
};

// The counters read entries 3 (nation), 11 (embody) and 13 (cite1).
constexpr RecordColumn kPaper[] = {
    {"序号", "sequencenumber"},       {"论文名称", "name"},     {"期刊名称", "magazine"},
    {"期刊国别", "nation"},           {"期刊种类", "kind"},     {"发表时间", "date"},
    {"全部作者", "author"},           {"卷期编号", "bianhao"},  {"连续期刊出版号ISSN/CN", "ISSN"},
    {"申请人作者排位", "number"},     {"期刊影响因子", "gene"}, {"三大检索收录情况", "embody"},
    {"收录号", "embodynumber"},       {"他引数", "cite1"},      {"自引数", "cite2"},
    {"是否标注", "label"},            {"是否学位论文", "degree"},
};

// Column 1 is the paper's own title, stored as element title, while element name is the conference
// in column 5. Code that reads col::name therefore gets the title here.
constexpr RecordColumn kMeeting[] = {
    {"序号", "sequencenumber"},        {"题名", "title"},           {"第一作者", "firstauthor"},
    {"第一作者单位", "authorunit"},    {"申请人作者排位", "number"}, {"会议名称", "name"},
    {"会议时间", "date"},              {"会议地点", "place"},       {"会议性质", "property"},
    {"会议规模", "scale"},             {"主办单位", "mainunit"},    {"会议录名称", "note"},
    {"是否收录到会议录中", "embodynote"}, {"出版单位", "publishunit"}, {"出版日期", "publishdate"},
    {"是否标注", "label"},             {"是否大会特邀报告", "teyao"}, {"是否分组报告或展示", "fenzu"},
};

// The grid's order, not the record's: a stored book lists its children in this order.
constexpr RecordColumn kLiterature[] = {
    {"序号", "sequencenumber"},  {"著作名称", "name"},         {"国际标准书号ISBN", "ISBN"},
    {"第一作者", "firstauthor"}, {"申请人角色", "role"},       {"申请人作者排位", "number"},
    {"论著类别", "kind"},        {"出版年度", "date"},         {"出版社名称", "company"},
    {"出版社地址", "companyaddress"}, {"页数", "page"},        {"印数", "quantity"},
};

// Two record tags share this table, since the tag comes from the grid's spec and not from here.
constexpr RecordColumn kFunding[] = {
    {"序号", "sequencenumber"},    {"项目名称", "name"},      {"计划类别", "type"},
    {"负责人", "applyer"},         {"第一承担单位", "firstunit"}, {"项目总经费", "totalfee"},
    {"资助经费", "imbursefee"},    {"计划下达单位", "chargeunit"}, {"起止年月", "beginandenddate"},
};

constexpr RecordColumn kUnpublished[] = {
    {"序号", "sequencenumber"}, {"题目", "title"},          {"第一作者", "firstauthor"},
    {"第一作者单位", "firstunit"}, {"申请人作者排位", "number"}, {"撰写时间", "date"},
};

constexpr RecordColumn kEquipment[] = {
    {"序号", "sequencenumber"}, {"仪器设备名称", "name"}, {"规格与型号", "type"},
    {"生成国别", "nation"},     {"制造厂家", "factory"},  {"购买时间", "date"},
    {"单价（万元）", "price"},  {"购置台数", "quantity"}, {"存放地点", "place"},
};

}  // namespace

// The span takes its length from the array, and the grid its column count from the span.
std::span<const RecordColumn> patentColumns() { return kPatent; }
std::span<const RecordColumn> paperColumns() { return kPaper; }
std::span<const RecordColumn> meetingColumns() { return kMeeting; }
std::span<const RecordColumn> literatureColumns() { return kLiterature; }
std::span<const RecordColumn> fundingColumns() { return kFunding; }
std::span<const RecordColumn> unpublishedColumns() { return kUnpublished; }
std::span<const RecordColumn> equipmentColumns() { return kEquipment; }

}  // namespace records
