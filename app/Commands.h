#pragma once
#include "app/Conversions.h"
#include "app/DocumentLife.h"
#include "app/InstitutionList.h"
#include "app/OutputCommands.h"
#include "app/StatisticsCommands.h"

class PageNavigator;
class QWidget;
class Workspace;

// What only the window does: close itself, open its help, show its about box, and show or
// hide its project tree or put the keys into it.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    virtual void exitCommand() = 0;   // "退出(&E)": asks "确定退出？", then closes the window
    virtual void showHelp() = 0;      // "帮助主题(&C)"
    virtual void showCodeHelp() = 0;  // "代码查询"
    virtual void showAbout() = 0;     // "关于..."
    virtual void toggleProjectTree() = 0;  // "显示项目列表"
    // The keys go on in the project tree, when it is shown, at the node of the project shown.
    virtual void focusProjectTree() = 0;
};

// Every command object of the window, each working on the workspace; the command table's
// handlers reach them here, never through the window.
struct Commands {
    Commands(Workspace& workspace, QWidget& dialogParent, PageNavigator& navigator, WindowCommands& window)
        : life(workspace), list(workspace), conversions(workspace), output(workspace, dialogParent), statistics(workspace, dialogParent),
          navigator(navigator), window(window) {}

    DocumentLife life;
    InstitutionList list;
    Conversions conversions;
    OutputCommands output;
    StatisticsCommands statistics;
    PageNavigator& navigator;
    WindowCommands& window;
};
