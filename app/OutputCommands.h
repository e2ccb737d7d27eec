#pragma once
#include <QString>

class QWidget;
class Workspace;

// Commands that check the shown document or write it out: "数据合法性检查(&I)",
// "生成WORD文档 打印(&W)" and "下载经费预算书".
class OutputCommands {
public:
    OutputCommands(Workspace& workspace, QWidget& parent) : workspace_(workspace), parent_(parent) {}

    // Runs the page's validity rules and grid checks; reports success only when rules ran.
    void checkData();
    // The Word export of the shown page: a saved, unchanged and valid document is written into
    // the template of its kind under a name the user chooses; a completion report's technical
    // and work reports are copied beside it, and a copy that fails is reported.
    void exportWord();
    // Saves a copy of the blank budget book under a name the user chooses.
    void downloadBudgetBook();
    // "重点项目编辑预算书": the budget book filled from the application page into its own working
    // file in the work folder (personal: tempplan.docx; unit: the shown project's plan file),
    // then opened in the edit form for the applicant to complete. No check, no file dialog, no
    // protection; never written over the last Word export.
    void exportBudgetBook();

private:
    // The shown application's companion file (items four to six): the applicant's working copy,
    // or the file of the project an institution's list shows.
    QString companionFile() const;
    // The budget book's working file, "" (after telling the user) when there is none.
    QString budgetBookFile() const;

    Workspace& workspace_;
    QWidget& parent_;  // of the budget book's edit form
};
