#pragma once
#include "output/statistics/StatisticsWorkbook.h"

class QWidget;
class Workspace;
namespace model {
class Element;
}

// The menu "项目统计" of the unit mode: the project list and the statistics table of the
// open list, each shown in a new statistics window.
class StatisticsCommands {
public:
    StatisticsCommands(Workspace& workspace, QWidget& parent) : workspace_(workspace), parent_(parent) {}

    void projectList();      // "项目清单": application and task-contract lists
    void statisticsTable();  // "项目统计表": application lists only

private:
    // The table of kind over list in a new modal window; a list without items gets a message
    // and no window.
    void show(statistics::TableKind kind, const model::Element& list);

    Workspace& workspace_;
    QWidget& parent_;  // of the statistics windows
};
