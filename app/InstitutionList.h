#pragma once
#include "app/ProjectTree.h"
#include "model/DocumentState.h"
#include "model/Element.h"

class MainWindow;
class QTreeWidgetItem;

// The institution's list document in the unit mode: new lists, the project tree and its
// navigation, adding, deleting and exporting the applicants' documents. Every command finds
// a project through its tree node, never by its title.
class InstitutionList {
public:
    explicit InstitutionList(MainWindow& window);

    void newApplyList();  // "项目申请书(&A)" under "新建单位项目文档(&N)"
    void newTaskList();   // "项目任务合同书(&T)" under "新建单位项目文档(&N)"

    void firstItem();     // "首份文档"
    void previousItem();  // "上一份文档"
    void nextItem();      // "下一份文档"
    void lastItem();      // "末份文档"
    void treeClicked();   // a click on the project tree

    // An opened list of kind in the open document: the tree gets its root node ("申请书" or
    // "任务合同书") and one node per item; with items the root is selected and the page
    // shows the first item.
    void showList(DocKind kind);

    // The list item the page shows (the one a save writes the page back into); a null
    // element when the page shows none.
    model::Element shownItem() const;

    void addPersonalDocument();     // "添加个人文档"
    void deletePersonalDocument();  // "删除个人文档"
    void exportPersonalDocument();  // "导出个人文档"

    // "显示项目列表": shows or hides the project tree, the window growing or shrinking by
    // the tree's width.
    void toggleProjectTree();

    // For the adding of personal documents.
    ProjectTree& tree() { return tree_; }
    // True while a list of the kind shown is the open document.
    bool isListOpen() const;
    // Shows a project node's item on the page; the root or no node changes nothing.
    void showNode(const QTreeWidgetItem* node);
    // The pages of a list with items: notebook, side bar and the document commands.
    void showPages();

private:
    void newList(DocKind kind);
    // Selects node and shows its item.
    void moveTo(QTreeWidgetItem* node);
    // The shown application's companion file copied to its working copy; false when missing.
    bool placeShownCompanion() const;
    // The empty list's window: the pages hidden, only adding on.
    void showEmptyList();
    // Deletes from the work folder those of a deleted item's files that no item of the
    // list names (bare file names only).
    void deleteFilesNoItemNames(const QStringList& files) const;
    // With no project node selected tells the user so and returns nullptr.
    QTreeWidgetItem* selectedProjectOrTell() const;

    MainWindow& window_;
    ProjectTree tree_;
    model::Element shown_;
};
