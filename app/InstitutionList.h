#pragma once
#include "model/DocumentState.h"

#include <QStringList>

class MainWindow;

// The institution's list document in the unit mode: new lists, the project tree and its
// navigation, adding, deleting and exporting the applicants' documents.
class InstitutionList {
public:
    explicit InstitutionList(MainWindow& window) : window_(window) {}

    void newApplyList();  // "项目申请书(&A)" under "新建单位项目文档(&N)"
    void newTaskList();   // "项目任务合同书(&T)" under "新建单位项目文档(&N)"

    void firstItem();     // "首份文档"
    void previousItem();  // "上一份文档"
    void nextItem();      // "下一份文档"
    void lastItem();      // "末份文档"
    void treeClicked();   // a click on the project tree

    // An opened list: the tree gets its root node ("申请书" or "任务合同书") and one node per
    // item title; with items the root is selected (the page shows the first item).
    void showList(DocKind kind, const QStringList& titles);

    void addPersonalDocument();     // "添加个人文档"
    void deletePersonalDocument();  // "删除个人文档"
    void exportPersonalDocument();  // "导出个人文档"

    // "显示项目列表": shows or hides the project tree, the window growing or shrinking by
    // the tree's width.
    void toggleProjectTree();

private:
    MainWindow& window_;
};
