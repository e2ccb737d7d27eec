#pragma once

class MainWindow;

// Commands that check the shown document or write it out: "数据合法性检查(&I)",
// "生成WORD文档 打印(&W)" and "下载经费预算书".
class OutputCommands {
public:
    explicit OutputCommands(MainWindow& window) : window_(window) {}

    // Runs the page's validity rules and grid checks; reports success only when rules ran.
    void checkData();
    // The Word export of the shown page.
    void exportWord();
    // Saves a copy of the blank budget book under a name the user chooses.
    void downloadBudgetBook();

private:
    MainWindow& window_;
};
