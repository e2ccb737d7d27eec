#pragma once
#include "model/DocumentState.h"

#include <QString>

// How each kind's page is laid out in the main window: its notebook caption, its scroll box
// and the panels the page buttons FB0, FB1, ... bring to the top, by name.
struct PageLayout {
    DocKind kind;
    const char* caption;      // "申请书", ...
    const char* scrollBox;    // "SBApply", ...
    const char* panelPrefix;  // panels are named prefix + number
    int firstPanel;           // the number of the panel of FB0
    int panelCount;           // panels with a page button, FB0 .. FB(count-1)

    // Name of the panel of page button n; "" when the kind has none.
    QString panelName(int n) const;
};

// The layout of a kind; nullptr for DocKind::None.
const PageLayout* pageLayout(DocKind kind);
