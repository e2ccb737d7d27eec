#include "app/StatisticsCommands.h"

#include "app/MainWindow.h"
#include "app/StatisticsWindow.h"
#include "output/statistics/ProjectTables.h"
#include "platform/Dialogs.h"

void StatisticsCommands::projectList() {
    const DocumentState& state = window_.state();
    if (state.curDocType == DocKind::Apply)
        show(statistics::TableKind::ProjectList, state.curApplySheetList);
    else if (state.curDocType == DocKind::Task)
        show(statistics::TableKind::ProjectList, state.curTaskSheetList);
}

void StatisticsCommands::statisticsTable() {
    // Task contracts carry no research domain: their lists have no statistics.
    if (window_.state().curDocType == DocKind::Apply)
        show(statistics::TableKind::Statistics, window_.state().curApplySheetList);
}

void StatisticsCommands::show(statistics::TableKind kind, const model::Element& list) {
    const XmlNode& root = list.xml();
    if (statistics::itemCount(root) == 0) {
        Dialogs::inform(QStringLiteral("该单位文档中没有个人文档！"), QStringLiteral("提示"), Dialogs::Ok);
        return;
    }
    const model::CellTable table =
        kind == statistics::TableKind::Statistics ? statistics::statisticsTable(root) : statistics::projectList(root);
    auto* form = new StatisticsWindow(&window_);
    form->setAttribute(Qt::WA_DeleteOnClose);  // each command makes its own window
    form->showTable(kind, table, statistics::institutionOf(root));
    form->exec();
}
