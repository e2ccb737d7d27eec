#include "pages/PlaceholderPage.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Notebook caption, scroll box and panel names of each kind, in navigation order.
struct PageLayout {
    DocKind kind;
    const char* caption;
    const char* scrollBox;
    const char* panelPrefix;
    int firstPanel;
    int panelCount;
};

const PageLayout kLayouts[] = {
    {DocKind::Apply, "申请书", "SBApply", "SIPanel", 1, 11},
    {DocKind::Task, "任务合同书", "SBTask", "SIPtask", 0, 5},
    {DocKind::MidCheck, "年度执行情况表", "SBMidCheck", "SIPMid", 0, 4},
    {DocKind::CheckApply, "验收申请", "SBCheckapply", "SIPcheck", 1, 2},
    {DocKind::FinishReporting, "结题报告", "SBFinishReporting", "SIPfinish", 0, 9},
};

const PageLayout& layoutOf(DocKind kind) {
    for (const PageLayout& layout : kLayouts)
        if (layout.kind == kind)
            return layout;
    return kLayouts[0];
}

}  // namespace

PlaceholderPage::PlaceholderPage(DocKind kind, DocumentState& state, QWidget* parent)
    : DocumentPage(state, parent), kind_(kind) {
    const PageLayout& layout = layoutOf(kind);
    caption_ = QString::fromUtf8(layout.caption);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QString::fromLatin1(layout.scrollBox));
    scrollBox_->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    for (int i = 0; i < layout.panelCount; ++i) {
        auto* panel = new QFrame(content);
        panel->setObjectName(QString::fromLatin1(layout.panelPrefix) + QString::number(layout.firstPanel + i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFixedHeight(panelHeight);
        panel->setAutoFillBackground(true);
        panel->setBackgroundRole(QPalette::Base);
        column->addWidget(panel);
        panels_.append(panel);
    }
    scrollBox_->setWidget(content);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollBox_);
}

void PlaceholderPage::clearPage() { emit firstPanelRequested(); }

void PlaceholderPage::loadDocument(const model::Element&) {}

void PlaceholderPage::storeDocument(const model::Element&) {}
