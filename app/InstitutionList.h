#pragma once
#include "model/DocumentState.h"

class Workspace;

// The commands on the institution's list in the unit mode: new lists, showing a project
// chosen in the tree, the navigation commands, adding, deleting and exporting the
// applicants' documents. Every command finds a project by its place in the list, never by
// its title.
class InstitutionList {
public:
    explicit InstitutionList(Workspace& workspace) : workspace_(workspace) {}

    void newApplyList();  // "项目申请书(&A)" under "新建单位项目文档(&N)"
    void newTaskList();   // "项目任务合同书(&T)" under "新建单位项目文档(&N)"

    void firstItem();     // "首份文档"
    void previousItem();  // "上一份文档"
    void nextItem();      // "下一份文档"
    void lastItem();      // "末份文档"
    // A node of the project tree chosen by a click or a key: the root (-1) or project index.
    void nodeChosen(int index);

    void addPersonalDocument();     // "添加个人文档"
    void deletePersonalDocument();  // "删除个人文档"
    // True when a project node is selected (it is the one shown); otherwise tells the user
    // so. "导出个人文档" exports the shown page only then.
    bool selectedProjectOrTell();

private:
    void newList(DocKind kind);
    // Moves the selection to a node: the root (-1) or a project, which is shown.
    void moveTo(int index);

    Workspace& workspace_;
};
