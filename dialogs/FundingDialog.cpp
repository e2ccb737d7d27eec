/*
 * Edits one funding record through RecordDialog, driven by the tables in kSpec, and adds what the
 * tables do not cover: a title chosen by report and a period held in one cell but shown in two
 * fields. showCells splits that cell and makeCells joins it, so both have to agree on the
 * separator and the column. Each calls RecordDialog first and then deals with the period, which
 * kColumns leaves out.
 */
#include "dialogs/FundingDialog.h"

namespace dialogs {

namespace {

using namespace fields;

constexpr const char* kTypes[] = {"973计划",
                                  "973前期资助",
                                  "国家攻关",
                                  "省部攻关",
                                  "国家自然科学基金重点项目",
                                  "国家自然科学基金面上项目",
                                  "863计划",
                                  "各部委科技计划",
                                  "各省市科技计划",
                                  "Velmora市各类科技计划",
                                  "其它"};

// In tab order.
constexpr FieldRow kFields[] = {
    panel("AfterImbursePanel"),
    edit("AfterImburse_name", "资助项目名称", 50, nullptr),
    combo("AfterImburse_type", "资助计划类别", nullptr, kTypes),
    edit("AfterImburse_applyer", "负责人", 50, nullptr),
    edit("AfterImburse_firstunit", "第一承担单位", 50, nullptr).with(SameLine),
    edit("AfterImburse_chargeunit", "计划下达单位", 50, nullptr),
    edit("AfterImburse_totalfee", "项目总经费（万元）", 50, nullptr),
    edit("AfterImburse_imbursefee", "其中资助经费（万元）", 50, nullptr).with(SameLine),
    masked("AfterImburse_begindate", "起止年月", "2999-99", nullptr),
    masked("AfterImburse_enddate", "至", "2999-99", nullptr).with(SameLine),
};

// Cells 1 to 7, not in tab order: 计划下达单位 is fifth on the form but cell 7. The two months are
// missing here because they share kPeriodColumn.
constexpr ColumnField kColumns[] = {
    {"AfterImburse_name", 1},      {"AfterImburse_type", 2},     {"AfterImburse_applyer", 3},
    {"AfterImburse_firstunit", 4}, {"AfterImburse_totalfee", 5}, {"AfterImburse_imbursefee", 6},
    {"AfterImburse_chargeunit", 7},
};

// The six plain edits; the combo box and the two masked months are not part of the Enter order.
constexpr const char* kEnterMoves[] = {"AfterImburse_name",       "AfterImburse_applyer",  "AfterImburse_firstunit",
                                       "AfterImburse_chargeunit", "AfterImburse_totalfee", "AfterImburse_imbursefee"};

constexpr NumberField kNumbers[] = {
    {"AfterImburse_totalfee", Characters::DigitsAndPoint},
    {"AfterImburse_imbursefee", Characters::DigitsAndPoint},
};

constexpr int kPeriodColumn = 8;
const QString kTo = QStringLiteral("至");

// The caption is empty because starting() sets the title once it can tell which report the record
// belongs to.
const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Funding,
    .name = "FormAfterImburse",
    .caption = "",
    .prefix = "AfterImburse",
    .fields = kFields,
    .columns = kColumns,
    .enterMoves = kEnterMoves,
    .numbers = kNumbers,
};

}  // namespace

FundingDialog::FundingDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

void FundingDialog::starting() {
    setWindowTitle(target().annual ? QStringLiteral("项目获得其他资助情况") : QStringLiteral("项目获得后期资助情况"));
}

void FundingDialog::showCells(const QStringList& cells) {
    RecordDialog::showCells(cells);
    // Parted at the first "至"; a period without one is all beginning.
    const QString period = cells.value(kPeriodColumn);
    // "2025-03至2026-12" has the separator at 7: the first 7 characters are the beginning, the text
    // from 8 on the end. A separator at 0 is valid too and means an empty beginning, hence the
    // test for below 0.
    const qsizetype to = period.indexOf(kTo);
    setText("AfterImburse_begindate", to < 0 ? period : period.left(to));
    setText("AfterImburse_enddate", to < 0 ? QString() : period.mid(to + kTo.size()));
}

void FundingDialog::makeCells(QStringList& cells) const {
    RecordDialog::makeCells(cells);
    // The months as typed: an end left empty leaves "2025-03至", a period left empty nothing.
    const QString begin = typedText("AfterImburse_begindate");
    const QString end = typedText("AfterImburse_enddate");
    // Indexing does not grow the list, so it must already reach cell 8 here; showCells reads with
    // value(), which gives an empty string for a cell that is not there.
    cells[kPeriodColumn] = begin.isEmpty() && end.isEmpty() ? QString() : begin + kTo + end;
}

}  // namespace dialogs
