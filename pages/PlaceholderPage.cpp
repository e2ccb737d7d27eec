/*
 * Builds a page from the kind's layout alone: a scroll box holding a column of empty framed
 * panels. Loading and storing touch nothing, so the element handed to either stays as it was.
 */
#include "pages/PlaceholderPage.h"

#include "pages/PageLayout.h"
#include "pages/PageScrollBox.h"

#include <QFrame>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(DocKind kind, DocumentState& state, QWidget* parent)
    : DocumentPage(state, parent), kind_(kind) {
    // The kind must have a layout: pageLayout gives nullptr for DocKind::None.
    const PageLayout& layout = *pageLayout(kind);
    caption_ = QString::fromUtf8(layout.caption);

    scrollBox_ = new PageScrollBox(QString::fromLatin1(layout.scrollBox), this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    for (int i = 0; i < layout.panelCount; ++i) {
        auto* panel = new QFrame(content);
        // The names follow the layout's own numbering: panel 0 is SIPanel1 for Apply but SIPtask0
        // for Task.
        panel->setObjectName(layout.panelName(i));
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

// With no fields to empty, a clear only asks for the first panel.
void PlaceholderPage::clearPage() { emit firstPanelRequested(); }

void PlaceholderPage::loadDocument(const model::Element&) {}

void PlaceholderPage::storeDocument(const model::Element&) {}
