#pragma once
#include <QString>

class MainWindow;

// Commands that check the shown document or write it out: "数据合法性检查(&I)",
// "生成WORD文档 打印(&W)" and "下载经费预算书".
class OutputCommands {
public:
    explicit OutputCommands(MainWindow& window) : window_(window) {}

    // Runs the page's validity rules and grid checks; reports success only when rules ran.
    void checkData();
    // The Word export of the shown page: a saved, unchanged and valid document is written into
    // the template of its kind under a name the user chooses.
    void exportWord();
    // Saves a copy of the blank budget book under a name the user chooses.
    void downloadBudgetBook();

private:
    // The application's companion file (items four to six) in the work folder.
    QString companionFile() const;

    MainWindow& window_;
};
