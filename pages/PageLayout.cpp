#include "pages/PageLayout.h"

namespace {

// The application's page holds SIPanel2s after SIPanel2: it has no page button of its own,
// so the buttons go by the panels' names, never by their places on the page.
const PageLayout kLayouts[] = {
    {DocKind::Apply, "申请书", "SBApply", "SIPanel", 1, 11},
    {DocKind::Task, "任务合同书", "SBTask", "SIPtask", 0, 5},
    {DocKind::MidCheck, "年度执行情况表", "SBMidCheck", "SIPMid", 0, 4},
    {DocKind::CheckApply, "验收申请", "SBCheckapply", "SIPcheck", 1, 2},
    {DocKind::FinishReporting, "结题报告", "SBFinishReporting", "SIPfinish", 0, 9},
};

}  // namespace

QString PageLayout::panelName(int n) const {
    if (n < 0 || n >= panelCount)
        return {};
    return QString::fromLatin1(panelPrefix) + QString::number(firstPanel + n);
}

const PageLayout* pageLayout(DocKind kind) {
    for (const PageLayout& layout : kLayouts)
        if (layout.kind == kind)
            return &layout;
    return nullptr;
}
