/*
 * Turns the open list into a table and shows it in a modal window. Both commands do nothing when
 * no list is open, and otherwise hand the document's root to one shared path. The window gets a
 * computed table, not the list, so corrections typed there leave the open list as it was.
 */
#include "app/StatisticsCommands.h"

#include "app/StatisticsWindow.h"
#include "app/Workspace.h"
#include "pages/fields/FocusPlaces.h"
#include "output/statistics/ProjectTables.h"
#include "platform/Dialogs.h"

void StatisticsCommands::projectList() {
    if (workspace_.openList())
        show(statistics::TableKind::ProjectList, model::Element(workspace_.xmlDoc().root()));
}

void StatisticsCommands::statisticsTable() {
    // Task contracts carry no research domain: their lists have no statistics.
    if (const ListKind* list = workspace_.openList(); list && list->kind == DocKind::Apply)
        show(statistics::TableKind::Statistics, model::Element(workspace_.xmlDoc().root()));
}

void StatisticsCommands::show(statistics::TableKind kind, const model::Element& list) {
    const XmlNode& root = list.xml();
    if (statistics::itemCount(root) == 0) {
        Dialogs::inform(QStringLiteral("该单位文档中没有个人文档！"), QStringLiteral("提示"), Dialogs::Ok);
        return;
    }
    const model::CellTable table =
        kind == statistics::TableKind::Statistics ? statistics::statisticsTable(root) : statistics::projectList(root);
    auto* form = new StatisticsWindow(workspace_.paths(), &parent_);
    form->setAttribute(Qt::WA_DeleteOnClose);  // each command makes its own window
    form->showTable(kind, table, statistics::institutionOf(root));
    // Arranged before exec, which returns only once the window is closed and, with
    // WA_DeleteOnClose, deleted: form must not be used after it.
    fields::giveFocusBackOnClose(form);
    form->exec();
}
