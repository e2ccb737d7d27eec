#pragma once

class MainWindow;

// The menu "项目统计" of the unit mode: the project list and the statistics table of the
// open list, shown in the statistics window.
class StatisticsCommands {
public:
    explicit StatisticsCommands(MainWindow& window) : window_(window) {}

    void projectList();      // "项目清单"
    void statisticsTable();  // "项目统计表"

private:
    MainWindow& window_;
};
