/*
 * Creates the code panel inside the page's scroll box and disables its tree, so no code can be
 * chosen.
 */
#include "pages/task/TaskPickers.h"

#include "pages/FormPage.h"
#include "pages/fields/CodePanel.h"

#include <QScrollArea>
#include <QTreeWidget>

namespace taskpage {

void addCodePanel(FormPage& page) {
    auto* panel = new fields::CodePanel({"PanelCode0", "TVcode0", "ButtonOK0", "Buttoncancel0"}, page.scrollBox()->widget());
    panel->tree()->setEnabled(false);
}

}  // namespace taskpage
