#include "app/StatisticsCommands.h"

#include "app/MainWindow.h"

// The project list and the statistics table come with the statistics window.
void StatisticsCommands::projectList() {}
void StatisticsCommands::statisticsTable() {}
